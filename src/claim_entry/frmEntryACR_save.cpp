// Storing a claim: the window into the claim object, the satellites, and the commands.
#include "claim_entry/frmEntryACR.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "claim_entry/record/EntryChecks.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

// A service date cell: "mm/dd/yyyy" or nothing.
std::optional<QDate> cellDate(const QString &text) { return db::date::fromMdy(text); }

QString mdy(const QDate &d) { return db::date::toMdy(d); }

// The supervisor sign-in of a guarded action, asked only while the hospital asks for it.
bool signedIn(const QString &remark, const QString &idNum, QWidget *parent)
{
    if (!app::Settings().isAllowUserVerification)
        return true;
    return app::RequireSupervisor(remark, idNum, app::SignIn::WhenVerificationOn, parent);
}

} // namespace

// Copies the boxes and grids of the window into the shared claim object, which storeClaim then
// hands to SaveClaim. Nothing is refused here, so checkBeforeStore must have passed first. It has
// to run inside storeClaim's transaction, because its last step already writes to the database.
void frmEntryACR::LoadSaveInfo()
{
    db::Connection &c = app::Db();
    ClaimObject &b = *app::State().claims;
    b.IDNum = txtPatInfo[0]->text().trimmed();
    b.HospitalNumber = txtPatInfo[1]->text();
    b.LastName = txtPatInfo[2]->text();
    b.FirstName = txtPatInfo[8]->text();
    b.MiddleName = txtPatInfo[9]->text();
    b.Member.MemberNumber = txtMemNumber->text();
    // The date pickers hold dates only; the time pickers give the times, so the discharge
    // keeps the time the clerk sees (also for a new in-patient claim).
    const QDateTime admitted(dtpAdm->date(), dpAdmTime->time());
    const QDateTime discharged(dtpDcr->date(), dpDcrTime->time());
    bool inPatient = false;
    // The conversion serves only as a test: the number itself is dropped and the flag tells
    // whether the whole admission number is numeric. "120345" counts as an in-patient; a number
    // with a letter in it, or an empty one, does not, and its discharge is written as mm/dd/yyyy
    // HH:mm:ss below.
    b.IDNum.toLongLong(&inPatient);
    b.AdmissionDate = admitted;
    b.AdmissionTime = dpAdmTime->time().toString(QStringLiteral("HH:mm:ss"));
    b.DischargeTime = dpDcrTime->time().toString(QStringLiteral("HH:mm:ss"));
    if (inPatient)
        b.DischargeDate = claimDateTimeText(discharged);
    else
        b.DischargeDate = db::date::toMdy(dtpDcr->date()) + QLatin1Char(' ') +
                          dpDcrTime->time().toString(QStringLiteral("HH:mm:ss"));
    b.Relationship = GetRelationship();
    b.Condition = GetCondition();
    b.CaseType = GetCase();
    b.IsPTB = GetPTB();
    b.Sex = GetSex();
    const QString age = txtPatInfo[7]->text();
    // An age in days or months is stored as zero years: "3 D" and "5 M" both give "0", while "45"
    // goes through as typed. The test looks for the capital letters.
    b.Age = age.contains(QLatin1Char('D')) || age.contains(QLatin1Char('M')) ? QStringLiteral("0")
                                                                             : age;
    b.Encoder.User.EmployeeCode = app::EmployeeCode();
    b.Street = txtPatInfo[3]->text();
    b.Barangay = txtPatInfo[4]->text();
    b.ZipCode = txtPatInfo[5]->text();
    b.Diagnosis.AdmittingDiagnosis = txtAdmDx->text().trimmed();
    // The member type is the list position counted from 1, as text: the first entry gives "1", and
    // no selection (index -1) gives "0".
    b.Member.MemberType = cmbType->currentIndex() < 0
                              ? QStringLiteral("0")
                              : QString::number(cmbType->currentIndex() + 1);
    b.Member.LastName = txtMember[0]->text();
    b.Member.FirstName = txtMember[7]->text();
    b.Member.MiddleName = txtMember[8]->text();
    b.Member.Street = txtMember[1]->text();
    b.Member.Barangay = txtMember[2]->text();
    b.Member.ZipCode = txtMember[3]->text();
    b.Member.Employer.EmployerNumber = txtEmplrNumber->text();
    b.Member.BirthDate = dtpBday->date();
    b.Member.Employer.EmployerName = txtMember[5]->text();
    b.Member.Employer.EmployerAddress = txtMember[6]->text();

    colFinalDiagnoses &dx = b.Diagnosis.FinalDiagnoses;
    // Row 0 is the header, so grid row r is diagnosis number r. A line the claim already holds is
    // overwritten in place, and one beyond its count is added, which keeps the numbering in step
    // with the grid.
    for (int r = 1; r < geDx->Rows(); ++r) {
        if (dx.Count() < r) {
            dx.Add(r, geDx->TextMatrix(r, 1), QString());
            dx.Item(r).ICDCode = geDx->TextMatrix(r, 2);
        } else {
            dx.Item(r).Diagnosis = geDx->TextMatrix(r, 1);
            dx.Item(r).ICDCode = geDx->TextMatrix(r, 2);
        }
    }

    clsHospitalCharges &h = b.Amounts.HospitalCharges;
    // The table lays the charge fields out as the grid shows them: five kinds of charge down, then
    // actual, hospital claim and patient share across. Grid row 2, column 3 lands in cells[1][2],
    // the patient's drugs. A change in the grid's row order must be made here too.
    db::Money *cells[5][3] = {
        {&h.ActualRoomBoard, &h.ClaimRoomBoard, &h.PatientRoomBoard},
        {&h.ActualDrugs, &h.ClaimDrugs, &h.PatientDrugs},
        {&h.ActualXrayLabOthers, &h.ClaimXrayLabOthers, &h.PatientXrayLabOthers},
        {&h.ActualOR, &h.ClaimOR, &h.PatientOR},
        {&h.ActualOutside, &h.ClaimOutside, &h.PatientOutside}};
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 3; ++col)
            *cells[r - 1][col - 1] = geCharges->amountAt(r, col);

    // The doctors of the grid's codes in one read (the check before the save made it); a
    // blank row asks for nothing.
    clsDoctorMaster *master = app::State().doctorMaster;
    QStringList codes;
    for (int row = 1; row <= 16; ++row)
        codes << geDoctors->TextMatrix(row, 1);
    // checkBeforeStore leaves its doctors in m_checkedDoctors, and they are used up here: the
    // exchange empties the member, so a later call cannot pick up doctors read for an earlier
    // state of the grid. Without them the codes are read again, or nothing is known when there is
    // no doctor master.
    const QHash<QString, clsDoctorMaster::Doctor> known =
        m_checkedDoctors ? *std::exchange(m_checkedDoctors, std::nullopt)
        : master         ? master->LoadMany(codes)
                         : QHash<QString, clsDoctorMaster::Doctor>();
    // Gives the master's name, TIN and VLDA number for the code in a grid row. The key is trimmed
    // and upper-cased, the same form checkBeforeStore looks up; a blank or unknown code gives
    // three empty strings, which then replace what the line held.
    auto doctor = [&](int row) {
        const auto it = known.constFind(geDoctors->TextMatrix(row, 1).trimmed().toUpper());
        struct D
        {
            QString name, tin, vlda;
        } d;
        if (it != known.cend())
            d = {it->DocName, it->TinNumber, it->VLDANumber};
        return d;
    };
    // Physicians 1 and 2.
    colPhysicians &ph = b.Doctors.Physicians;
    const int physicianCount = ph.Count();
    // The claim's physician lines are numbered 1 and 2, but their grid rows are not adjacent to
    // each other by rule, so doctorRow translates role and number into the row.
    for (int k = 1; k <= 2; ++k) {
        const int row = claim_record::doctorRow(claim_record::DoctorRole::Physician, k);
        const auto d = doctor(row);
        const QString dateCell = geDoctors->TextMatrix(row, 7);
        const auto date = cellDate(dateCell);
        if (physicianCount < k) {
            // A new line needs some date, so a cell without a valid one is stored as the 1900
            // sentinel.
            ph.Add(k, d.name, geDoctors->TextMatrix(row, 1), geDoctors->TextMatrix(row, 6),
                   date.value_or(db::date::sentinel1900()), geDoctors->amountAt(row, 3),
                   geDoctors->amountAt(row, 4), geDoctors->amountAt(row, 5), d.tin, d.vlda,
                   QString());
        } else {
            clsPhysicianLine &l = ph.Item(k);
            l.DocName = d.name;
            l.DocCode = geDoctors->TextMatrix(row, 1);
            l.ServicePerformed = geDoctors->TextMatrix(row, 6);
            // An existing line takes the cell's date only when the cell starts with a digit and
            // parses as a date. With a blank cell the line keeps the date it had before.
            if (!dateCell.isEmpty() && dateCell[0].isDigit() && date)
                l.DatePerformed = *date;
            l.ActualPF = geDoctors->amountAt(row, 3);
            l.BenevantPF = geDoctors->amountAt(row, 4);
            l.PatientPF = geDoctors->amountAt(row, 5);
            l.TinNumber = d.tin;
            l.VLDANumber = d.vlda;
        }
    }
    // Shared by surgeons and anesthesiologists, four lines of each. The list is a generic
    // parameter because the two collections are separate members with the same calls; the surgeon
    // flag changes nothing but the handling of a blank date.
    auto others = [&](auto &list, claim_record::DoctorRole role, bool surgeon) {
        const int count = list.Count();
        for (int k = 1; k <= 4; ++k) {
            const int row = claim_record::doctorRow(role, k);
            const auto d = doctor(row);
            const QString dateCell = geDoctors->TextMatrix(row, 7);
            const auto date = cellDate(dateCell);
            // These lines take their fees as double, unlike the physician lines above, which take
            // the grid's money values directly.
            const double fees[3] = {geDoctors->amountAt(row, 3).toDouble(),
                                    geDoctors->amountAt(row, 4).toDouble(),
                                    geDoctors->amountAt(row, 5).toDouble()};
            if (count < k) {
                // The code comes before the name in this Add, the reverse of the order used for
                // Physicians. Swapping them would still compile where both are strings. A missing
                // date becomes the zero date here.
                list.Add(k, geDoctors->TextMatrix(row, 1), d.name, geDoctors->TextMatrix(row, 6),
                         date.value_or(db::date::zeroDate()), fees[0], fees[1], fees[2], d.tin,
                         d.vlda, QString());
            } else {
                auto &l = list.Item(k);
                l.DocName = d.name;
                l.DocCode = geDoctors->TextMatrix(row, 1);
                l.ServicePerformed = geDoctors->TextMatrix(row, 6);
                // Three outcomes for a line that exists: a valid date is stored, a blank cell
                // resets an anesthesiologist's date to the 1900 sentinel, and a blank cell leaves
                // a surgeon's date as it was.
                if (date)
                    l.DatePerformed = *date;
                else if (dateCell.isEmpty() && !surgeon)
                    l.DatePerformed = db::date::sentinel1900();
                l.ActualPF = fees[0];
                l.BenevantPF = fees[1];
                l.PatientPF = fees[2];
                l.TinNumber = d.tin;
                l.VLDANumber = d.vlda;
            }
        }
    };
    others(b.Doctors.Surgeons, claim_record::DoctorRole::Surgeon, true);
    others(b.Doctors.Anesthesiologists, claim_record::DoctorRole::Anesthesiologist, false);
    // This is a database write, not a copy into the object. It is rolled back with the rest when a
    // later step of storeClaim fails.
    claim_record::updateCaseType(c, IDNum(), GetCase());
}

// Stores the diagnosis grid in two parts: the first twenty rows through one call with a fixed
// number of arguments, and the rows after them as separate detail lines. It reads the grid itself,
// not the claim object.
void frmEntryACR::SaveDiagnosisNew()
{
    // "L", "R" or "B" for the first of the three laterality columns marked "X".
    auto laterality = [this](int row) {
        static const QString letters[3] = {QStringLiteral("L"), QStringLiteral("R"),
                                           QStringLiteral("B")};
        // Columns 6, 7 and 8 stand for L, R and B. The first "X" from the left wins, so marks in
        // columns 7 and 8 together give "R"; no mark gives an empty string.
        for (int k = 0; k < 3; ++k)
            if (geDx->TextMatrix(row, 6 + k) == QLatin1String("X"))
                return letters[k];
        return QString();
    };
    QStringList fields[6];
    for (int n = 1; n <= 20; ++n) {
        // Row 0 is the header, so diagnosis n exists only when the grid has at least n + 1 rows:
        // with 4 rows, diagnoses 1 to 3 are filled. The missing ones are padded with empty strings
        // to keep twenty values per field.
        const bool has = geDx->Rows() >= n + 1;
        for (int f = 0; f < 5; ++f)
            fields[f] << (has ? geDx->TextMatrix(n, f + 1) : QString());
        fields[5] << (has ? laterality(n) : QString());
    }
    // The arguments go field by field, not row by row: the admission number, twenty values of
    // column 1, twenty of column 2 and so on, with laterality last, 121 in total. Column 2 of
    // diagnosis 3 is therefore args[23]. The order must match what saveDiagnosisNew expects.
    QVariantList args{txtPatInfo[0]->text().trimmed()};
    for (const QStringList &f : fields)
        for (const QString &v : f)
            args << v;
    db::Connection &c = app::Db();
    claim_record::saveDiagnosisNew(c, args);
    // Details of the rows below the twentieth are kept too, so they come back on reopening.
    QVector<claim_record::DiagnosisDetailsLine> beyond;
    for (int n = 21; n < geDx->Rows(); ++n)
        beyond.push_back({n,
                          {laterality(n), geDx->TextMatrix(n, 3), geDx->TextMatrix(n, 4),
                           geDx->TextMatrix(n, 5)}});
    // Called with an empty list too, when the grid holds twenty diagnoses or fewer.
    claim_record::saveDiagnosisDetails(c, txtPatInfo[0]->text(), beyond);
}

namespace {
// Builds the eight arguments of saveDoctorRow from one grid row; their order is part of the call.
// The grid row number goes last, so moving a doctor to another row changes what is stored.
QVariantList doctorRowArgs(ui::GridEntry *g, const QString &idNum, int row)
{
    const QString dateCell = g->TextMatrix(row, 7);
    const auto date = db::date::fromMdy(dateCell);
    // A blank or unreadable date becomes the sentinel text; a readable one is written back through
    // the date type, so the stored text has one format.
    const QString dateText = dateCell.isEmpty() || !date ? db::date::sentinelText() : mdy(*date);
    return {idNum,
            g->TextMatrix(row, 1),
            g->TextMatrix(row, 6),
            dateText,
            g->amountAt(row, 3).toVariant(),
            g->amountAt(row, 4).toVariant(),
            g->amountAt(row, 5).toVariant(),
            row};
}
} // namespace

void frmEntryACR::SavePhysician()
{
    // Grid rows 9 and 13 go through saveDoctorRow with the flag false; SaveCardiologist sends its
    // four rows with true. Both take the values straight from the grid.
    for (int row : {9, 13})
        claim_record::saveDoctorRow(app::Db(), false,
                                    doctorRowArgs(geDoctors, txtPatInfo[0]->text(), row));
}

void frmEntryACR::SaveCardiologist()
{
    for (int row : {3, 7, 11, 15})
        claim_record::saveDoctorRow(app::Db(), true,
                                    doctorRowArgs(geDoctors, txtPatInfo[0]->text(), row));
}

void frmEntryACR::SaveFooterRemarks(const QString &idNum, const QString &remarks)
{
    // Its own savepoint: a failure here is told and the rest of the save goes on.
    try {
        db::Transaction tx(app::Db());
        claim_record::saveFooterRemarks(app::Db(), idNum, remarks);
        tx.commit();
    } catch (const db::DbError &e) {
        // The error is not passed on, so storeClaim continues and can still commit the claim
        // without the new remarks.
        tell(QStringLiteral("Error occured while saving Footer remarks. ") +
                 QString::fromUtf8(e.what()),
             QStringLiteral("Error"), ui::Icon::Critical);
    }
}

void frmEntryACR::saveOwnColumns()
{
    claim_record::OwnColumns v;
    v.cashMeds = chkCashMeds->isChecked();
    v.illnessCode = txtIllnessCode->text();
    v.rvs = txtRVS->text();
    v.firstCode = txtICDFirst->text().trimmed();
    v.secondCode = txtICDSecond->text().trimmed();
    v.firstAddOn = txtICDFirstAddOn->text().trimmed();
    v.secondAddOn = txtICDSecondAddOn->text().trimmed();
    v.packageId = cmbPackageID[0]->currentText();
    v.packageIdSecondary = cmbPackageID[1]->currentText();
    v.memberNumber = txtMemNumber->text();
    v.refiled = chkRefiled->isChecked();
    // The days travel together with the setting that permits editing them, so saveOwnColumns can
    // tell whether they are to be stored. Text that is not a number converts to 0.
    v.storePatientDays = app::Settings().IsAllowEditPatientDays;
    v.patientDays = txtDays->text().trimmed().toInt();
    claim_record::saveOwnColumns(app::Db(), txtPatInfo[0]->text(), v);
}

// Runs the checks that need no transaction and tells the clerk about the first one that fails. On
// success it also leaves the doctors it read in m_checkedDoctors for LoadSaveInfo. Saving passes
// true for checkDays; printing passes false, so a claim can be printed before its days are
// entered.
bool frmEntryACR::checkBeforeStore(bool checkDays)
{
    if (txtPatInfo[0]->text().trimmed().isEmpty()) {
        tell(QStringLiteral("The claim has no admission number and cannot be saved."),
             QStringLiteral("MESSAGE"), ui::Icon::Information);
        return false;
    }
    bool ok = false;
    const int days = txtDays->text().trimmed().toInt(&ok);
    // Zero days are accepted; an empty box, text or a negative number is not. The first page is
    // brought forward before the focus is set, because the box has to be visible to take it.
    if (checkDays && (!ok || days < 0)) {
        tell(QStringLiteral("Please enter the number of confinement days."),
             QStringLiteral("MESSAGE"), ui::Icon::Information);
        stMed->setCurrentIndex(0);
        txtDays->setFocus();
        return false;
    }
    if (!refuseUnstorable())
        return false;
    // Every doctor code of the grid must be a doctor of the doctor master (read at once).
    clsDoctorMaster *master = app::State().doctorMaster;
    QStringList codes;
    for (int row = 1; row <= 16; ++row)
        codes << geDoctors->TextMatrix(row, 1);
    // One read covers the sixteen rows. Without a doctor master the set is empty, and any code in
    // the grid is then refused below.
    m_checkedDoctors = master ? master->LoadMany(codes) : QHash<QString, clsDoctorMaster::Doctor>();
    const QHash<QString, clsDoctorMaster::Doctor> &known = *m_checkedDoctors;
    for (int row = 1; row <= 16; ++row) {
        const QString code = geDoctors->TextMatrix(row, 1).trimmed();
        if (code.isEmpty())
            continue;
        if (!known.contains(code.toUpper())) {
            tell(QStringLiteral("The doctor code %1 of %2 is not in the doctors' master file.")
                     .arg(code, geDoctors->TextMatrix(row, 0).trimmed()),
                 QStringLiteral("MESSAGE"), ui::Icon::Information);
            stMed->setCurrentIndex(3);
            return false;
        }
    }
    return true;
}

// Looks for values the database could not hold as typed, in the order age, diagnoses, charges,
// doctors. It stops at the first one, opens its page and puts the cursor on it, so the clerk
// corrects one value at a time.
bool frmEntryACR::refuseUnstorable()
{
    auto refuse = [this](const QString &text, int page, QWidget *control) {
        tell(text, QStringLiteral("MESSAGE"), ui::Icon::Information);
        stMed->setCurrentIndex(page);
        control->setFocus();
        return false;
    };
    // The grid's cell of the refused value becomes its current cell (column first, so that
    // the move enters no laterality cell).
    auto onCell = [](ui::GridEntry *g, int row, int col) {
        g->setCol(col);
        g->setRow(row);
        return g;
    };
    if (!claim_record::isStorableAge(txtPatInfo[7]->text()))
        return refuse(
            QStringLiteral("The Age \"%1\" is not a number. Enter the years, or the days or months "
                           "as 3 D or 5 M.")
                .arg(txtPatInfo[7]->text().trimmed()),
            stMed->currentIndex(), txtPatInfo[7]);
    // The diagnosis lines: codes of the ICD-10 table (compared upper-cased, and stored so),
    // operation dates that are dates.
    const ICDCodeSearch own;
    // The application's shared search is used when there is one; the local object stands in for it
    // otherwise and has to live as long as the reference below.
    const ICDCodeSearch *shared = app::State().icdSearch;
    const ICDCodeSearch &icd = shared ? *shared : own;
    QStringList codes;
    for (int r = 1; r < geDx->Rows(); ++r)
        codes << geDx->TextMatrix(r, 2);
    // The codes are checked in one query before the loop, which then only compares against the
    // set.
    const QSet<QString> valid = icd.ValidDiagnoses(app::Db(), codes);
    for (int r = 1; r < geDx->Rows(); ++r) {
        const QString code = geDx->TextMatrix(r, 2).trimmed().toUpper();
        if (!code.isEmpty() && !valid.contains(code))
            return refuse(
                QStringLiteral("The ICD-10 Code \"%1\" of diagnosis %2 is not in the ICD-10 table.")
                    .arg(code)
                    .arg(r),
                1, onCell(geDx, r, 2));
        // The trimmed, upper-cased code is written back to the grid, so " a09 " becomes "A09"
        // before LoadSaveInfo and SaveDiagnosisNew read it. Rows already passed keep this form
        // even when a later value is refused.
        if (!code.isEmpty())
            geDx->setTextMatrix(r, 2, code);
        if (!claim_record::isStorableDate(geDx->TextMatrix(r, 5)))
            return refuse(
                QStringLiteral(
                    "The Date of Operation \"%1\" of diagnosis %2 is not a date (mm/dd/yyyy).")
                    .arg(geDx->TextMatrix(r, 5).trimmed())
                    .arg(r),
                1, onCell(geDx, r, 5));
    }
    static const QStringList chargeColumns = {QString(), QStringLiteral("Actual Charges"),
                                              QStringLiteral("Hospital Claim"),
                                              QStringLiteral("Patient Claim")};
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 3; ++col)
            if (geCharges->amountAt(r, col) < db::Money())
                return refuse(QStringLiteral("The %1 of \"%2\" cannot be negative.")
                                  .arg(chargeColumns[col], geCharges->TextMatrix(r, 0)),
                              2, onCell(geCharges, r, col));
    for (int row = 1; row <= 16; ++row)
        if (!claim_record::isStorableDate(geDoctors->TextMatrix(row, 7)))
            return refuse(
                QStringLiteral("The Date Performed \"%1\" of %2 is not a date (mm/dd/yyyy).")
                    .arg(geDoctors->TextMatrix(row, 7).trimmed(),
                         geDoctors->TextMatrix(row, 0).trimmed()),
                3, onCell(geDoctors, row, 7));
    return true;
}

// Writes the claim and its satellites as one unit and returns true only after the commit. Callers
// close the window or open the print form on that result, so a failed save leaves the window open
// with the clerk's entries.
bool frmEntryACR::storeClaim(bool forPrint)
{
    db::Connection &c = app::Db();
    clsBenevant &claims = *app::State().claims;
    // Taken before LoadSaveInfo changes the shared object. A rollback restores the database but
    // not memory, so the catch block needs this copy.
    const ClaimObject before = claims;
    try {
        db::Transaction tx(c);
        LoadSaveInfo();
        claims.SaveClaim(c);
        // Saving and printing store the same satellites in a different order; printing also leaves
        // out the transmittal category.
        if (forPrint) {
            SavePhysician();
            SaveDiagnosisNew();
        } else {
            SaveDiagnosisNew();
            SavePhysician();
        }
        SaveCardiologist();
        SaveConfinementInfo();
        if (!forPrint)
            SaveFooterRemarks(txtPatInfo[0]->text().trimmed(), txtFooter->text().trimmed());
        saveOwnColumns();
        if (forPrint)
            SaveFooterRemarks(txtPatInfo[0]->text().trimmed(), txtFooter->text().trimmed());
        if (!forPrint && claim_record::rules::usesTransmittalCategory())
            UpdateTransmittalCategory(IDNum());
        tx.commit();
    } catch (const db::DbError &e) {
        // Nothing was written; the claim object goes back to what it held.
        static_cast<ClaimObject &>(claims) = before;
        // A claim saved at another workstation meanwhile is told in the clerk's words.
        const QString text =
            dynamic_cast<const StaleClaimError *>(&e)
                ? e.message()
                : QStringLiteral("The claim was not saved: %1").arg(QString::fromUtf8(e.what()));
        tell(text, QStringLiteral("Error"), ui::Icon::Critical);
        return false;
    }
    // Reached only after the commit, so a failed save keeps the window marked as changed.
    setDirty(false);
    return true;
}

// Sign-in comes first, then the checks, then the store; a refusal at any step leaves the window
// open. The dialog is accepted only when the claim was stored.
void frmEntryACR::cmdSave_Click()
{
    if (!signedIn(QStringLiteral("Save CF2"), IDNum(), this))
        return;
    if (!checkBeforeStore(true))
        return;
    if (storeClaim(false))
        accept();
}

void frmEntryACR::cmdPrint_Click()
{
    // The number in the box becomes the window's admission number first, because the sign-in and
    // the case type update in LoadSaveInfo go by IDNum().
    setIDNum(txtPatInfo[0]->text());
    if (!signedIn(QStringLiteral("Print CF2"), IDNum(), this))
        return;
    if (!checkBeforeStore(false))
        return;
    // The form is asked for by admission number, so the claim must be stored before the print
    // window opens.
    if (!storeClaim(true))
        return;
    // The form type by paper and sheet; sheet #1 also by the maternity package, which only
    // it tells the form (sheets #2 and #3 leave the last print's choice).
    const bool prePrinted = OptPrint[0]->isChecked();
    const int sheet = optHemo[0]->isChecked() ? 1 : optHemo[1]->isChecked() ? 2 : 3;
    const bool maternity = chkMaternity->isChecked();
    int formType = 0;
    // Sheet 1 gives 3 or 4, or 5 or 6 with maternity, the higher number being the pre-printed
    // paper. For sheets 2 and 3 it is the other way round: 9 and 11 are pre-printed, 10 and 12
    // plain. Sheet 3 on plain paper is 11 + 1 = 12.
    if (sheet == 1)
        formType = maternity ? (prePrinted ? 6 : 5) : (prePrinted ? 4 : 3);
    else
        formType = (sheet == 2 ? 9 : 11) + (prePrinted ? 0 : 1);
    app::WindowRequest r;
    r.window = QStringLiteral("PrintClaimFormII");
    r.parent = this;
    r.set(QStringLiteral("PrePrinted"), prePrinted);
    if (sheet == 1)
        r.set(QStringLiteral("PrintFromEntry"), maternity);
    r.set(QStringLiteral("PayToText"), optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor")
                                                             : QStringLiteral("Pay to the Chief"))
        .set(QStringLiteral("PFLabelText"),
             optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service"))
        .set(QStringLiteral("TransactionDatesText"), QString())
        .set(QStringLiteral("ShowTrackingNumber"), chkprintTrackingNumberForm2->isChecked())
        .set(QStringLiteral("IDNum"), txtPatInfo[0]->text().trimmed())
        .set(QStringLiteral("FormType"), formType)
        .set(QStringLiteral("HideDoctor"), chkHideDoctor->isChecked());
    app::WindowDispatch::open(r);
}

void frmEntryACR::cmdCancel_Click() { reject(); }

void frmEntryACR::cmdUpdateBenevant_Click()
{
    if (!signedIn(QStringLiteral("Update Admitting Benevant Type"), IDNum(), this))
        return;
    // Writes at once and on its own, outside storeClaim, so cancelling the window afterwards does
    // not undo it. The reload that follows shows what is now stored.
    claim_record::updateAdmBenevantType(app::Db(), IDNum().trimmed(),
                                        txtMedCode->text().trimmed().toUpper());
    tell(QStringLiteral("Membership updated."), QStringLiteral("MESSAGE"), ui::Icon::Information);
    LoadAdmBenevantType();
}

void frmEntryACR::txtMedCode_Enter()
{
    // A code found in the table is stored straight away, still subject to the sign-in; an unknown
    // or unfinished one opens the help instead.
    if (claim_record::isExistsVLDATable(app::Db(), txtMedCode->text()))
        cmdUpdateBenevant_Click();
    else
        cmdHelp_Click();
}
