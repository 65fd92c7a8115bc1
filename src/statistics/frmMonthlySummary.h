#pragma once

#include "app/LazyData.h"

#include "statistics/StatisticsDb.h"

#include "platform/ui/TaskWindow.h"

#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace statistics {

// The monthly summary of activities: the month's census counted by the database for the
// chosen date, corrected by the clerk and printed as report 35.
class frmMonthlySummary : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmMonthlySummary(QWidget *parent = nullptr);
    ~frmMonthlySummary() override;

    // Runs the five sections for `date` ("MM/dd/yyyy"); true when the first returned rows.
    bool GenerateData(const QString &date);
    // Sets the six count boxes to "0"; the director's name stays.
    void ClearText();

    // The summary's month as printed: "MARCH 2011".
    static QString monthText(const QDate &date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void cmdGenerate_Click();
    void cmdPrint_Click();
    void dtDate_Change();
    void recomputeRemaining();
    // The whole number of a count box (empty counts as 0); nothing, after telling the clerk
    // which box it is, when it holds other text.
    std::optional<qint64> countOf(QLineEdit *box, const QString &caption);

    app::LazyData<StatisticsDb> data;

    QLabel *lblTitle, *Label8;
    QDateEdit *dtDate;
    QLineEdit *txtPrevMo, *txtAdmitted, *txtNHIP, *txtDischaged, *txtTotalDischaged, *txtRemaining,
        *txtDirector;
    QProgressBar *progBar1;
    QPushButton *cmdGenerate, *cmdPrint, *cmdExit;
};

} // namespace statistics
