#pragma once

#include "platform/ui/TaskWindow.h"

class QGroupBox;
class QPushButton;

namespace db { class Connection; }
namespace ui { class BoundGrid; }

namespace app {

// "Returned To Hospital": the claims the insurer returned to the hospital.
class frmRTHList : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmRTHList(QWidget *parent = nullptr);

    void setConnection(db::Connection *conn) { m_conn = conn; }

    // Opening: reads, numbers and lays out the list; on the first show when not called
    // before. Throws db::DbError.
    void Load();

    QGroupBox *fraList;
    ui::BoundGrid *grdRTH;
    QPushButton *cmdExit;

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection *m_conn = nullptr;
    bool m_loaded = false;
};

} // namespace app
