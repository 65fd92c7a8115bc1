#include "master_files/frmBuildFileLogs.h"

#include "master_files/BuildFilesDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/pickers/SearchBoxKeys.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmBuildFileLogs", app::propertyOpener<frmBuildFileLogs>());

namespace {

struct LogTab
{
    const char *caption;
    const char *section;
};

// clang-format off
const LogTab kLogTabs[frmBuildFileLogs::kTabs] = {
    {"&A. CT-Scan", "CT"},        {"&B. Drugs", "INV"},          {"&C. HeartStation", "HS"},
    {"&D. Laboratory", "LB"},     {"&E. Nuclear Med", "NU"},     {"&F. Physical Therapy", "PT"},
    {"&G. Respiratory", "PA"},    {"&H. Xray", "XR"},            {"&I. Ultrasound", "US"},
    {"&J. Others", "OT"},         {"&K. Revenue Centers", "RC"},
};
// clang-format on

const QString kHeader = QStringLiteral("<Code|<Description|<Change Date|<User Name|<Remarks");

} // namespace

frmBuildFileLogs::frmBuildFileLogs(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmBuildFileLogs"));
    setWindowTitle(QStringLiteral("Build File Logs"));
    setEnterMovesToNextField(false);
    auto *layout = new QVBoxLayout(this);
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    layout->addWidget(sstabBF);

    for (int i = 0; i < kTabs; ++i) {
        auto *page = new QWidget(sstabBF);
        auto *grid = new QGridLayout(page);

        auto *fd =
            new QGroupBox(QString(24, QLatin1Char(' ')) + QStringLiteral("Search by Date"), page);
        fd->setObjectName(QStringLiteral("fraDate(%1)").arg(i));
        auto *dateRow = new QHBoxLayout(fd);
        QDateEdit *date = ui::datePicker(QStringLiteral("dtpDate(%1)").arg(i), fd);
        date->setDate(QDate(2008, 7, 19));
        auto *dateButton = new QPushButton(QStringLiteral("Search"), fd);
        dateButton->setObjectName(QStringLiteral("cmdDate(%1)").arg(i));
        dateButton->setAutoDefault(false);
        dateRow->addWidget(date, 1);
        dateRow->addWidget(dateButton);
        auto *dateBox = new QCheckBox(QStringLiteral("Activate"), page);
        dateBox->setObjectName(QStringLiteral("chkDate(%1)").arg(i));

        auto *fe = new QGroupBox(
            QString(25, QLatin1Char(' ')) + QStringLiteral("Search by Employee No."), page);
        fe->setObjectName(QStringLiteral("fraSearch(%1)").arg(i));
        auto *empRow = new QHBoxLayout(fe);
        auto *box = new QLineEdit(fe);
        box->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        box->setMaxLength(20);
        app::SearchBoxKeys::install(box, app::SearchBoxKeys::Apostrophe::Keep);
        auto *empButton = new QPushButton(QStringLiteral("Search"), fe);
        empButton->setObjectName(QStringLiteral("cmdSearch(%1)").arg(i));
        empButton->setAutoDefault(false);
        empRow->addWidget(box, 1);
        empRow->addWidget(empButton);
        auto *empBox = new QCheckBox(QStringLiteral("Activate"), page);
        empBox->setObjectName(QStringLiteral("chkEmp(%1)").arg(i));

        auto *fl = new QGroupBox(i == 0 ? QStringLiteral("List of Logs") : QString(), page);
        fl->setObjectName(QStringLiteral("fraList(%1)").arg(i));
        auto *listLayout = new QVBoxLayout(fl);
        auto *list = new ui::BoundGrid(fl);
        list->setObjectName(QStringLiteral("flexMSHList(%1)").arg(i));
        list->setMinimumSize(900, 360);
        listLayout->addWidget(list);

        grid->addWidget(dateBox, 0, 0);
        grid->addWidget(fd, 1, 0);
        grid->addWidget(empBox, 0, 1);
        grid->addWidget(fe, 1, 1);
        grid->addWidget(fl, 2, 0, 1, 2);
        grid->setRowStretch(2, 1);
        sstabBF->addTab(page, QLatin1String(kLogTabs[i].caption));

        // Nothing is searched until one of the two filters is switched on.
        fd->setEnabled(false);
        fe->setEnabled(false);

        fraDate.append(fd);
        fraSearch.append(fe);
        fraList.append(fl);
        dtpDate.append(date);
        cmdDate.append(dateButton);
        cmdSearch.append(empButton);
        chkDate.append(dateBox);
        chkEmp.append(empBox);
        txtSearch.append(box);
        flexMSHList.append(list);
        Grid_Init(i);

        bind(dateBox, &QCheckBox::toggled, [this, i](bool on) {
            fraDate[i]->setEnabled(on);
            if (on) {
                fraSearch[i]->setEnabled(false);
                chkEmp[i]->setChecked(false);
            }
        });
        bind(empBox, &QCheckBox::toggled, [this, i](bool on) {
            fraSearch[i]->setEnabled(on);
            if (on) {
                txtSearch[i]->setFocus();
                fraDate[i]->setEnabled(false);
                chkDate[i]->setChecked(false);
            }
        });
        bind(dateButton, &QPushButton::clicked, [this, i] { search(i); });
        bind(empButton, &QPushButton::clicked, [this, i] { search(i); });
        bind(box, &QLineEdit::returnPressed, [this, i] { search(i); });
    }
}

void frmBuildFileLogs::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    ui::TaskWindow::keyPressEvent(event);
}

void frmBuildFileLogs::search(int tab)
{
    LoadLogs(tab);
    Grid_Init(tab);
}

void frmBuildFileLogs::LoadLogs(int tab)
{
    const bool byEmployee = chkEmp[tab]->isChecked();
    const QString key =
        byEmployee ? txtSearch[tab]->text().trimmed() : db::text::mdy(dtpDate[tab]->date());
    db::ResultSet rows = master_files::BuildFilesDb(app::Db()).buildFileLog(
        key, QLatin1String(kLogTabs[tab].section),
        byEmployee ? QStringLiteral("1") : QStringLiteral("2"));
    ui::BoundGrid *grid = flexMSHList[tab];
    if (rows.rowCount() == 0) {
        grid->Clear();
        return;
    }
    grid->setEnabled(true);
    grid->setResultSet(std::move(rows));
}

void frmBuildFileLogs::Grid_Init(int tab)
{
    ui::BoundGrid *grid = flexMSHList[tab];
    if (grid->Cols() < 5)
        grid->setCols(5);
    grid->setFormatString(kHeader);
    const int widths[] = {800, 2500, 1200, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, widths[c]);
}
