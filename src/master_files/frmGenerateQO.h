#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>
#include <QVector>

class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;

namespace master_files {

// Rebuilds the transmittal quality objective for a span of months and prints it (report 51).
class frmGenerateQO : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmGenerateQO(QWidget *parent = nullptr);
    ~frmGenerateQO() override;

    // The first days of the months from the start's month to the end's, each in its own
    // year; none when the end's month comes before the start's.
    static QVector<QDate> monthsBetween(const QDate &start, const QDate &end);

    QDateEdit *dtpStartDate, *dtpEndDate;
    QProgressBar *pb1;
    QGroupBox *fraButtons;
    QPushButton *cmdGenerate, *cmdPrint, *cmdClose;

private:
    void cmdGenerate_Click();
    void cmdPrint_Click();

    app::LazyData<MasterFilesDb> data;
};

} // namespace master_files
