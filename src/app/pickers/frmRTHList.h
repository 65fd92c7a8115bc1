#pragma once

#include "app/pickers/ReadOnlyList.h"

namespace app {

// "Returned To Hospital": the claims the insurer returned to the hospital, numbered.
class frmRTHList : public ReadOnlyList
{
    Q_OBJECT
public:
    explicit frmRTHList(QWidget *parent = nullptr);

    ui::BoundGrid *grdRTH;

protected:
    void fill(db::Connection &c) override;
};

} // namespace app
