// The doctors page's own work: the admission's listed doctors and cardiologists into the
// grid, the fees by the case type as the clerk edits, and the page's commands.
#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "claim_entry/EntryDialogsDb.h"
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"
#include "claim_entry/EntryWindowPages.h"
#include "claim_entry/OnlineCheckWait.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/frmProcedures.h"
#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "claim_entry/record/OnlineCheck.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/patient/clsPatient.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <cmath>

namespace entry_pages {

using claim_record::DoctorRole;

namespace {

constexpr int kEnter = 13;

} // namespace

void DoctorsPage::LoadListedDoctors(EntryWindow &w, bool outPatient, bool fromOrder)
{
    db::Connection &c = app::Db();
    const QVector<claim_record::ListedDoctor> list = claim_record::listActualDoctors(c, w.IDNum());
    clsDoctorMaster *master = app::State().doctorMaster;
    if (list.isEmpty()) {
        if (outPatient || fromOrder)
            return;
        const clsAdmission &adm = app::State().patient->Admission();
        if (adm.AttendingDoctor1.code.isEmpty())
            return;
        geDoctors.setTextMatrix(1, 1, adm.AttendingDoctor1.code);
        geDoctors.setTextMatrix(1, 2, adm.AttendingDoctor1.CompleteName);
        const QString code = geDoctors.TextMatrix(1, 1);
        geDoctors.setTextMatrix(1, 5,
                                db::text::plain(app::lookups::GetDoctorPF(c, w.IDNum(), code, 1)));
        geDoctors.setTextMatrix(
            1, 3, db::text::plain(geDoctors.amountAt(1, 4) + geDoctors.amountAt(1, 5)));
        if (claim_record::rules::splitsDiagnosisCodes()) {
            const QDate end =
                adm.DischargeDate.date() == db::date::zeroDate()
                    ? QDate::currentDate()
                    : readDateTime(app::lookups::GetDischargeDateRaw(c, w.IDNum())).date();
            geDoctors.setTextMatrix(1, 6,
                                    db::text::mdy(adm.AdmissionDate.date()) + QStringLiteral("-") +
                                        db::text::mdy(end));
        } else {
            geDoctors.setTextMatrix(1, 6, QStringLiteral("Daily Visit"));
        }
        return;
    }
    // The doctor master's rows of the listed doctors, in one read.
    QStringList codes;
    for (const claim_record::ListedDoctor &d : list)
        codes << d.doctorId;
    const QHash<QString, clsDoctorMaster::Doctor> known =
        master ? master->LoadMany(codes) : QHash<QString, clsDoctorMaster::Doctor>();
    // Every listed doctor's fees, in one read.
    const auto fees = app::lookups::GetDoctorFees(c, w.IDNum());
    int counters[4] = {1, 1, 1, 1};
    int unplaced = 0;
    for (const claim_record::ListedDoctor &d : list) {
        const DoctorRole role = w.listedDoctorRole(d.docType, outPatient);
        int &counter = counters[int(role)];
        const std::optional<int> row = w.listedDoctorRow(d.docType, outPatient, counter);
        ++counter;
        // A doctor no rule places is left out; it never lands on another doctor's row.
        if (!row) {
            ++unplaced;
            continue;
        }
        const auto doctor = known.constFind(d.doctorId.trimmed().toUpper());
        if (doctor == known.cend())
            continue;
        const int r = *row;
        fillListedDoctorRow(fees, r, doctor->DocCode, doctor->DocName);
        if (!outPatient && w.isPhysicianRow(r) && geDoctors.TextMatrix(r, 6).isEmpty()) {
            const QString dates = db::text::mdy(w.patientFrame.dtpAdm->date()) +
                                  QStringLiteral("-") +
                                  db::text::mdy(w.patientFrame.dtpDcr->date());
            geDoctors.setTextMatrix(r, 6, r == 1 ? QStringLiteral("DAILY VISIT ") + dates : dates);
        }
    }
    if (unplaced > 0)
        w.LoadNotes
            << QStringLiteral(
                   "%1 doctor(s) of the admission's doctor list have no row of their own in the "
                   "doctors grid and were left out; set their order with the doctor order command.")
                   .arg(unplaced);
}

void DoctorsPage::geDoctors_KeyPress(EntryWindow &w, int key)
{
    const int row = geDoctors->Row(), col = geDoctors->Col();
    if (key != kEnter || row < 1)
        return;
    auto cell = [this, row](int c) { return geDoctors->amountAt(row, c); };
    switch (col) {
    case 1:
        enterDoctorCode(row);
        break;
    case 3: {
        // The insurer's share the case type allows: a daily rate up to a ceiling.
        static const int rates[4][2] = {{500, 2000}, {600, 3600}, {700, 5600}, {800, 8000}};
        int k = 3;
        for (int i = 0; i < 3; ++i)
            if (w.patientFrame.optCase[size_t(i)]->isChecked())
                k = i;
        const db::Money actual = cell(3);
        // The days as a number (a part day counts), times the whole daily rate.
        const db::Money days = ui::GridEntry::cellAmount(w.patientFrame.txtDays->text());
        const db::Money byDays = days * rates[k][0];
        const db::Money ceiling = db::Money::fromUnits(qint64(rates[k][1]) * db::Money::Scale);
        db::Money share = byDays > actual ? actual : byDays;
        if (share > ceiling)
            share = ceiling;
        geDoctors->setTextMatrix(row, 4, db::text::plain(share));
        break;
    }
    case 4:
        geDoctors->setTextMatrix(row, 5, db::text::plain(cell(3) - cell(4)));
        break;
    case 5:
        geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
        break;
    default:
        break;
    }
    if (app::clients::actualFeeIsTheTwoShares() && (col == 4 || col == 5))
        geDoctors->setTextMatrix(row, 3, db::text::plain(cell(4) + cell(5)));
}

void DoctorsPage::LoadCardiologistInfo(EntryWindow &w)
{
    db::Connection &c = app::Db();
    const QVector<claim_record::StoredDoctorLine> stored =
        claim_record::storedCardiologists(c, w.IDNum());
    if (!stored.isEmpty()) {
        for (int i = 1; i <= stored.size() && i <= 4; ++i) {
            const auto &l = stored[i - 1];
            const int row = claim_record::doctorRow(claim_record::DoctorRole::Cardiologist, i);
            geDoctors.setTextMatrix(row, 1, l.docCode);
            if (l.docCode.isEmpty())
                continue;
            geDoctors.setTextMatrix(row, 2, l.docName);
            const std::pair<int, db::Money> fees[] = {
                {3, l.actualPF}, {4, l.benevantPF}, {5, l.patientPF}};
            for (auto [col, fee] : fees)
                if (fee > db::Money())
                    geDoctors.setTextMatrix(row, col, db::text::exact(fee));
            geDoctors.setTextMatrix(row, 6, l.servicePerformed);
            geDoctors.setTextMatrix(row, 7, db::text::mdy(l.datePerformed));
        }
        // The grid has four cardiologist rows; further stored lines stay stored.
        if (stored.size() > 4)
            w.LoadNotes << QStringLiteral("The claim has %1 stored cardiologists; the doctors grid "
                                          "shows the first four.")
                               .arg(stored.size());
        return;
    }
    clsDoctorMaster *master = app::State().doctorMaster;
    const QVector<claim_record::ListedDoctor> listed =
        claim_record::listActualDoctors(c, w.IDNum());
    // The doctor master's rows of the listed cardiologists, in one read.
    QStringList codes;
    for (const claim_record::ListedDoctor &d : listed)
        if (claim_record::isCardiologistCode(d.docType))
            codes << d.doctorId;
    const QHash<QString, clsDoctorMaster::Doctor> known =
        master ? master->LoadMany(codes) : QHash<QString, clsDoctorMaster::Doctor>();
    if (codes.isEmpty())
        return;
    const auto fees = app::lookups::GetDoctorFees(c, w.IDNum());
    int k = 1;
    for (const claim_record::ListedDoctor &d : listed) {
        if (!claim_record::isCardiologistCode(d.docType))
            continue;
        const auto row = claim_record::listedCardiologistRow(d.docType, k);
        ++k;
        const auto doctor = known.constFind(d.doctorId.trimmed().toUpper());
        if (!row || doctor == known.cend())
            continue;
        fillListedDoctorRow(fees, *row, doctor->DocCode, doctor->DocName);
    }
}

void DoctorsPage::cmdOrder_Click(EntryWindow &w)
{
    frmDoctorType order(&w);
    order.IDNum = w.IDNum();
    ui::ModalHost::exec(order);
    // Rebuilt from the stored doctors whether or not the order was changed.
    geDoctors->Clear();
    DoctorsGrid_Init(w);
    w.LoadDoctorInfo();
    w.setDirty();
}

void DoctorsPage::cmdServicesEntry_Click(EntryWindow &w)
{
    frmDoctorServices services(&w);
    services.IDNum = w.patientFrame.txtPatInfo[0]->text();
    services.GrdDoctors = geDoctors;
    ui::ModalHost::exec(services);
    w.setDirty();
}

void DoctorsPage::Command1_Click(EntryWindow &w)
{
    frmProcedures viewer(&w);
    viewer.IDNum = w.IDNum();
    ui::ModalHost::exec(viewer);
}

} // namespace entry_pages
