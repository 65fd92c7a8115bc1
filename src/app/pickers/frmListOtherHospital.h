#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

class QGroupBox;
class QPushButton;

namespace db { class Connection; }
namespace ui { class BoundGrid; }

namespace app {

// "List of Confinement in Other Hospital": the patient's confinements elsewhere for one
// admission. Set IDNum before showing; nothing is read back.
class frmListOtherHospital : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmListOtherHospital(QWidget *parent = nullptr);

    void setConnection(db::Connection *conn) { m_conn = conn; }

    QString IDNum;

    // Opening: reads and lays out the list; on the first show when not called before.
    // Throws db::DbError.
    void Load();

    QGroupBox *fraList;
    ui::BoundGrid *grdOtherHospital;
    QPushButton *cmdExit;

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection *m_conn = nullptr;
    bool m_loaded = false;
};

} // namespace app
