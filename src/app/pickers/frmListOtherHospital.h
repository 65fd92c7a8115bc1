#pragma once

#include "app/pickers/ReadOnlyList.h"

#include <QString>

namespace app {

// "List of Confinement in Other Hospital": the patient's confinements elsewhere for one
// admission. Set IDNum before showing; nothing is read back.
class frmListOtherHospital : public ReadOnlyList
{
    Q_OBJECT
public:
    explicit frmListOtherHospital(QWidget *parent = nullptr);

    QString IDNum;

    ui::BoundGrid *grdOtherHospital;

protected:
    void fill(db::Connection &c) override;
};

} // namespace app
