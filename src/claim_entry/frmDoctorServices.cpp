#include "claim_entry/frmDoctorServices.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmDoctorServices::frmDoctorServices(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmDoctorServices"));
    setWindowTitle(QStringLiteral("Doctors' Services"));
    setEnterMovesToNextField(false);
    auto *top = new QHBoxLayout(this);
    auto *doctors = new QGroupBox(QStringLiteral("Doctors"), this);
    auto *doctorsBox = new QVBoxLayout(doctors);
    grdDoctors = ui::named<ui::BoundGrid>(doctors, QStringLiteral("grdDoctors"));
    doctorsBox->addWidget(grdDoctors);
    top->addWidget(doctors, 2);

    auto *dates = new QGroupBox(QStringLiteral("Dates of Service"), this);
    auto *datesBox = new QVBoxLayout(dates);
    lstDates = ui::named<QListWidget>(dates, QStringLiteral("lstDates"));
    datesBox->addWidget(lstDates, 1);
    dtpService = ui::datePicker(QStringLiteral("dtpService"), dates);
    dtpService->setDate(QDate::currentDate());
    datesBox->addWidget(dtpService);
    auto *dateButtons = new QHBoxLayout;
    cmdAdd = ui::named<QPushButton>(dates, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdRemove =
        ui::named<QPushButton>(dates, QStringLiteral("cmdRemove"), QStringLiteral("&Remove"));
    dateButtons->addWidget(cmdAdd);
    dateButtons->addWidget(cmdRemove);
    datesBox->addLayout(dateButtons);
    cmdClose = ui::named<QPushButton>(dates, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    datesBox->addWidget(cmdClose);
    top->addWidget(dates, 1);
    for (QPushButton *b : {cmdAdd, cmdRemove, cmdClose})
        b->setAutoDefault(false);
    resize(720, 400);

    bind(cmdAdd, &QPushButton::clicked, &frmDoctorServices::cmdAdd_Click);
    bind(cmdRemove, &QPushButton::clicked, &frmDoctorServices::cmdRemove_Click);
    bind(cmdClose, &QPushButton::clicked, std::function<void()>([this] { accept(); }));
    bind(grdDoctors, &ui::BoundGrid::RowColChange, &frmDoctorServices::LoadDates);
    loadOnFirstShow(&frmDoctorServices::Load);
}

void frmDoctorServices::Load()
{
    grdDoctors->Clear();
    grdDoctors->setFormatString(QStringLiteral("<Code|<Doctor's Name|<Category"));
    int rows = 1;
    if (GrdDoctors) {
        for (int r = GrdDoctors->FixedRows(); r < GrdDoctors->Rows(); ++r) {
            const QString code = GrdDoctors->TextMatrix(r, 1).trimmed();
            if (code.isEmpty())
                continue;
            grdDoctors->setRows(rows + 1);
            grdDoctors->setTextMatrix(rows, 0, code);
            grdDoctors->setTextMatrix(rows, 1, GrdDoctors->TextMatrix(r, 2).trimmed());
            grdDoctors->setTextMatrix(rows, 2, GrdDoctors->TextMatrix(r, 0).trimmed());
            ++rows;
        }
    }
    grdDoctors->setColWidth(0, 1000);
    grdDoctors->setColWidth(1, 3200);
    grdDoctors->setColWidth(2, 1800);
    const bool any = rows > 1;
    for (QWidget *w : std::initializer_list<QWidget *>{cmdAdd, cmdRemove, dtpService})
        w->setEnabled(any);
    if (any)
        grdDoctors->setRow(1);
    LoadDates();
}

QString frmDoctorServices::CurrentDoctor() const
{
    const int row = grdDoctors->Row();
    return row >= 1 && row < grdDoctors->Rows() ? grdDoctors->TextMatrix(row, 0) : QString();
}

void frmDoctorServices::LoadDates()
{
    lstDates->clear();
    const QString code = CurrentDoctor();
    if (code.isEmpty())
        return;
    for (const QDate &d : entry_dialogs::serviceDates(app::Db(), IDNum, code))
        lstDates->addItem(db::text::mdy(d));
}

void frmDoctorServices::cmdAdd_Click()
{
    const QString code = CurrentDoctor();
    if (code.isEmpty()) {
        tell(QStringLiteral("Please choose a doctor first."), QStringLiteral("MESSAGE"));
        return;
    }
    if (!app::SignedInWhenAsked(QStringLiteral("Save Doctor Services"), IDNum, this))
        return;
    entry_dialogs::saveServiceDate(app::Db(), IDNum, code, dtpService->date());
    LoadDates();
}

void frmDoctorServices::cmdRemove_Click()
{
    const QString code = CurrentDoctor();
    QListWidgetItem *item = lstDates->currentItem();
    const std::optional<QDate> day = item ? db::date::fromMdy(item->text()) : std::nullopt;
    if (code.isEmpty() || !day) {
        tell(QStringLiteral("Please choose the date of service to remove."),
             QStringLiteral("MESSAGE"));
        return;
    }
    if (!app::SignedInWhenAsked(QStringLiteral("Delete Doctor Services"), IDNum, this))
        return;
    entry_dialogs::removeServiceDate(app::Db(), IDNum, code, *day);
    LoadDates();
}
