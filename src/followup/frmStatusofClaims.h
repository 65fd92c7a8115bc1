/*
 * Keeps a period as two plain texts and lists its claims when the window is first shown.
 */
#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QPushButton;

namespace ui {
class BoundGrid;
}

namespace followup {

// The follow-up dates of the claims of a period, read-only, with its report.
class frmStatusofClaims : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString StartDate READ StartDate WRITE setStartDate)
    Q_PROPERTY(QString EndDate READ EndDate WRITE setEndDate)
public:
    explicit frmStatusofClaims(QWidget *parent = nullptr);
    ~frmStatusofClaims() override;

    QString StartDate() const { return m_start; }
    // Only stores the text: the list is not read again, while the report takes the value held when
    // Print is clicked.
    void setStartDate(const QString &v) { m_start = v; }
    QString EndDate() const { return m_end; }
    void setEndDate(const QString &v) { m_end = v; }

protected:
private:
    void Form_Load();

    app::LazyData<FollowupDb> data;
    QString m_start, m_end;

    // Assigned in the constructor and owned by the window through its layout.
    ui::BoundGrid *grdClaimStatus;
    QPushButton *cmdPrint, *cmdExit;
};

} // namespace followup
