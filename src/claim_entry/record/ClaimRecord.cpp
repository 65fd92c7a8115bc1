#include "claim_entry/record/ClaimRecord.h"

#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "claim_entry/record/EntryChecks.h"

#include "components/claims/ClaimTree.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Text.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <type_traits>

namespace claim_record {

namespace {

// A doctors grid row with its line of the input and the caption a refusal names it by.
struct DoctorRowRef
{
    int row;
    const DoctorInput *line;
    QString caption;
};

QVector<DoctorRowRef> doctorRows(const DoctorsInput &d)
{
    static const QString names[] = {QStringLiteral("Physician"), QStringLiteral("Surgeon"),
                                    QStringLiteral("Cardiologist"),
                                    QStringLiteral("Anesthesiologist")};
    const std::array<DoctorInput, 4> *byRole[] = {&d.physicians, &d.surgeons,
                                                  d.cardiologists ? &*d.cardiologists : nullptr,
                                                  &d.anesthesiologists};
    const DoctorRole roles[] = {DoctorRole::Physician, DoctorRole::Surgeon,
                                DoctorRole::Cardiologist, DoctorRole::Anesthesiologist};
    QVector<DoctorRowRef> rows;
    // Grid order: the roles alternate row by row; a line the grid has no row for is none.
    for (int k = 1; k <= 4; ++k)
        for (int r = 0; r < 4; ++r)
            if (const int row = doctorRow(roles[r], k, d.grid); byRole[r] && row > 0)
                rows.push_back({row, &(*byRole[r])[size_t(k - 1)],
                                QStringLiteral("%1 %2").arg(names[r]).arg(k)});
    return rows;
}

// The days a box holds: the whole number its text begins with (blanks skipped), 0 for none.
int leadingDays(const QString &text)
{
    const QString t = text.trimmed();
    int digits = 0;
    while (digits < t.size() && digits < 9 && t[digits].isDigit())
        ++digits;
    return t.left(digits).toInt();
}

// The standard generation (the standard and the oldest windows) has no case-rate codes.
bool standardGeneration(const ClaimInput &in) { return in.caseRate && !in.caseRate->caseRateCodes; }

} // namespace

struct ClaimRecord::Checked
{
    QString idNum;
    int days = 0;
    // The doctor master's rows of the grid's codes, by upper-cased code.
    QHash<QString, clsDoctorMaster::Doctor> doctors;
    // Each diagnosis line's code as stored: trimmed and upper-cased where there is one.
    QVector<QString> codes;
};

ClaimRecord::ClaimRecord(db::Connection &c, ClaimObject &claim, clsDoctorMaster *doctors,
                         const ICDCodeSearch &icd)
    : m_conn(c)
    , m_claim(claim)
    , m_doctors(doctors)
    , m_icd(icd)
{}

std::optional<Refusal> ClaimRecord::check(const ClaimInput &in, SaveMode mode, Checked &out)
{
    using F = Refusal::Field;
    auto refuse = [](F field, const QString &text, int line = 0, int column = 0) {
        return std::optional<Refusal>(Refusal{field, text, line, column});
    };
    out.idNum = in.patient.idNum.trimmed();
    if (out.idNum.isEmpty())
        return refuse(F::AdmissionNumber,
                      QStringLiteral("The claim has no admission number and cannot be saved."));
    if (in.patient.nameRequired && in.patient.lastName.trimmed().isEmpty() &&
        in.patient.firstName.trimmed().isEmpty())
        return refuse(F::PatientName,
                      QStringLiteral("The claim has no patient's name and cannot be saved."));
    // Any text in the days box passes ("0" and "2.5" too); only an empty box is refused.
    out.days = leadingDays(in.patient.confinementDays);
    if (mode == SaveMode::Save && in.patient.daysRequired &&
        in.patient.confinementDays.trimmed().isEmpty())
        return refuse(F::ConfinementDays,
                      QStringLiteral("Unable to save. Please check (Confinement Days)!"));
    // An age kept as typed is text on the claim; only the converted one must read as years.
    if (!in.patient.ageAsTyped && in.patient.ageChecked && !isStorableAge(in.patient.age))
        return refuse(F::Age, QStringLiteral("The Age \"%1\" is not a number. Enter the years, or "
                                             "the days or months as 3 D or 5 M.")
                                  .arg(in.patient.age.trimmed()));
    // Codes of the ICD-10 table, compared upper-cased and stored so; operation dates that
    // are dates.
    auto codesOf = [&in](const DiagnosisInput &d) {
        const QString code = d.icdCode.trimmed().toUpper();
        return in.joinedCodes ? code.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                              : QStringList{code};
    };
    QStringList typed;
    if (in.diagnosisCodeLookup)
        for (const DiagnosisInput &d : in.diagnoses)
            typed << codesOf(d);
    const QSet<QString> valid =
        typed.isEmpty() ? QSet<QString>() : m_icd.ValidDiagnoses(m_conn, typed);
    out.codes.clear();
    for (const DiagnosisInput &d : in.diagnoses)
        out.codes << d.icdCode;
    for (int r = 1; r <= in.diagnoses.size(); ++r) {
        const DiagnosisInput &d = in.diagnoses[r - 1];
        if (in.diagnosisCodeLookup) {
            const QStringList codes = codesOf(d);
            for (const QString &code : codes)
                if (!code.isEmpty() && !valid.contains(code))
                    return refuse(
                        F::DiagnosisCode,
                        QStringLiteral(
                            "The ICD-10 Code \"%1\" of diagnosis %2 is not in the ICD-10 table.")
                            .arg(code)
                            .arg(r),
                        r, 2);
            if (const QString code = codes.join(QLatin1Char(' ')); !code.isEmpty())
                out.codes[r - 1] = code;
        }
        if (!isStorableDate(d.dateOfOperation))
            return refuse(
                F::OperationDate,
                QStringLiteral(
                    "The Date of Operation \"%1\" of diagnosis %2 is not a date (mm/dd/yyyy).")
                    .arg(d.dateOfOperation.trimmed())
                    .arg(r),
                r, 5);
    }
    static const QString chargeColumns[] = {QStringLiteral("Actual Charges"),
                                            QStringLiteral("Hospital Claim"),
                                            QStringLiteral("Patient Claim")};
    for (int r = 1; r <= int(in.charges.size()) && !in.negativeCharges; ++r) {
        const ChargeInput &line = in.charges[size_t(r - 1)];
        const db::Money amounts[] = {line.actual, line.claim, line.patient};
        for (int col = 1; col <= 3; ++col)
            if (amounts[col - 1] < db::Money())
                return refuse(F::Charge,
                              QStringLiteral("The %1 of \"%2\" cannot be negative.")
                                  .arg(chargeColumns[col - 1], line.caption.trimmed()),
                              r, col);
    }
    const QVector<DoctorRowRef> rows = doctorRows(in.doctors);
    for (const DoctorRowRef &d : rows)
        if (!isStorableDate(d.line->datePerformed))
            return refuse(
                F::DoctorDate,
                QStringLiteral("The Date Performed \"%1\" of %2 is not a date (mm/dd/yyyy).")
                    .arg(d.line->datePerformed.trimmed(), d.caption),
                d.row, 7);
    // The doctor master's rows of the codes, read at once; a code it does not know still
    // gives a line, without a name, tax or accreditation number.
    QStringList codes;
    for (const DoctorRowRef &d : rows)
        codes << d.line->code;
    out.doctors = m_doctors ? m_doctors->LoadMany(codes) : decltype(out.doctors)();
    return std::nullopt;
}

void ClaimRecord::applyToClaim(const ClaimInput &in, const Checked &checked)
{
    ClaimObject &b = m_claim;
    const PatientInput &p = in.patient;
    b.IDNum = checked.idNum;
    // The direct window stores its hospital number trimmed (a new claim shows " NEW").
    b.HospitalNumber = in.direct ? p.hospitalNumber.trimmed() : p.hospitalNumber;
    b.LastName = p.lastName;
    b.FirstName = p.firstName;
    b.MiddleName = p.middleName;
    b.Member.MemberNumber = in.member.memberNumber;
    // The discharge keeps the time the clerk sees (also for a new in-patient claim).
    bool inPatient = false;
    b.IDNum.toLongLong(&inPatient);
    b.AdmissionDate = QDateTime(p.admittedOn, p.admittedAt);
    b.AdmissionTime = db::text::time24(p.admittedAt);
    b.DischargeTime = db::text::time24(p.dischargedAt);
    if (inPatient)
        b.DischargeDate = claimDateTimeText(QDateTime(p.dischargedOn, p.dischargedAt));
    else
        b.DischargeDate = db::date::toMdy(p.dischargedOn) + QLatin1Char(' ') + b.DischargeTime;
    b.Relationship = p.relationship;
    b.Condition = p.condition;
    b.CaseType = p.caseType;
    b.IsPTB = p.ptb;
    b.Sex = p.sex;
    b.Age = !p.ageAsTyped && (p.age.contains(QLatin1Char('D')) || p.age.contains(QLatin1Char('M')))
                ? QStringLiteral("0")
                : p.age;
    b.Encoder.User.EmployeeCode = p.encoderCode;
    b.Street = p.street;
    b.Barangay = p.barangay;
    b.ZipCode = p.zipCode;
    b.Diagnosis.AdmittingDiagnosis =
        p.admittingDiagnosisAsTyped ? p.admittingDiagnosis : p.admittingDiagnosis.trimmed();
    const MemberInput &m = in.member;
    b.Member.MemberType = QString::number(m.memberType);
    b.Member.LastName = m.lastName;
    b.Member.FirstName = m.firstName;
    b.Member.MiddleName = m.middleName;
    b.Member.Street = m.street;
    b.Member.Barangay = m.barangay;
    b.Member.ZipCode = m.zipCode;
    b.Member.Employer.EmployerNumber = m.employerNumber;
    b.Member.BirthDate = m.birthDate;
    b.Member.Employer.EmployerName = m.employerName;
    b.Member.Employer.EmployerAddress = m.employerAddress;

    colFinalDiagnoses &dx = b.Diagnosis.FinalDiagnoses;
    for (int r = 1; r <= in.diagnoses.size(); ++r) {
        if (dx.Count() < r)
            dx.Add(r, in.diagnoses[r - 1].diagnosis, QString());
        else
            dx.Item(r).Diagnosis = in.diagnoses[r - 1].diagnosis;
        dx.Item(r).ICDCode = checked.codes[r - 1];
    }

    clsHospitalCharges &h = b.Amounts.HospitalCharges;
    db::Money *cells[5][3] = {
        {&h.ActualRoomBoard, &h.ClaimRoomBoard, &h.PatientRoomBoard},
        {&h.ActualDrugs, &h.ClaimDrugs, &h.PatientDrugs},
        {&h.ActualXrayLabOthers, &h.ClaimXrayLabOthers, &h.PatientXrayLabOthers},
        {&h.ActualOR, &h.ClaimOR, &h.PatientOR},
        {&h.ActualOutside, &h.ClaimOutside, &h.PatientOutside}};
    for (size_t r = 0; r < 5; ++r) {
        *cells[r][0] = in.charges[r].actual;
        *cells[r][1] = in.charges[r].claim;
        *cells[r][2] = in.charges[r].patient;
    }

    auto doctor = [&](const DoctorInput &line) {
        const auto it = checked.doctors.constFind(line.code.trimmed().toUpper());
        struct D
        {
            QString name, tin, vlda;
        } d;
        if (it != checked.doctors.cend())
            d = {it->DocName, it->TinNumber, it->VLDANumber};
        return d;
    };
    // Physicians 1 and 2, surgeons and anesthesiologists travel in the claim. A new line
    // without a date takes 01/01/1900 (physicians) or the date value zero; a line read
    // before keeps its date where the cell gives none, except that an anesthesiologist's
    // empty cell means 01/01/1900.
    auto fill = [&](auto &list, const std::array<DoctorInput, 4> &lines, int count,
                    const QDate &newWithoutDate, auto keepDate) {
        using Line = std::decay_t<decltype(list.Item(1))>;
        const int stored = list.Count();
        for (int k = 1; k <= count; ++k) {
            const DoctorInput &typed = lines[size_t(k - 1)];
            const auto d = doctor(typed);
            const auto date = db::date::fromMdy(typed.datePerformed);
            const bool isNew = stored < k;
            Line fresh;
            Line &l = isNew ? fresh : list.Item(k);
            l.DocName = d.name;
            l.DocCode = typed.code;
            l.ServicePerformed = typed.services;
            if (isNew)
                l.DatePerformed = date.value_or(newWithoutDate);
            else if (const auto kept = keepDate(typed.datePerformed, date))
                l.DatePerformed = *kept;
            l.ActualPF = typed.actualPF;
            l.BenevantPF = typed.insurerPF;
            l.PatientPF = typed.patientPF;
            l.TinNumber = d.tin;
            l.VLDANumber = d.vlda;
            if (isNew)
                list.append(std::move(fresh));
        }
    };
    using Date = std::optional<QDate>;
    // The three-role and direct grids' claims know no 01/01/1900: a new line without a date
    // takes the zero date in every role, and an empty cell keeps a stored line's date.
    const bool threeRoles =
        in.doctors.grid == DoctorGrid::ThreeRoles || in.doctors.grid == DoctorGrid::Direct;
    fill(b.Doctors.Physicians, in.doctors.physicians, 2,
         threeRoles ? db::date::zeroDate() : db::date::sentinel1900(),
         [](const QString &cell, const Date &date) {
             return !cell.isEmpty() && cell[0].isDigit() ? date : std::nullopt;
         });
    fill(b.Doctors.Surgeons, in.doctors.surgeons, 4, db::date::zeroDate(),
         [](const QString &, const Date &date) { return date; });
    fill(b.Doctors.Anesthesiologists, in.doctors.anesthesiologists, 4, db::date::zeroDate(),
         [threeRoles](const QString &cell, const Date &date) {
             if (threeRoles)
                 return date;
             return date || !cell.isEmpty() ? date : Date(db::date::sentinel1900());
         });
}

void ClaimRecord::write(const ClaimInput &in, SaveMode mode, Checked &checked, SaveResult &result)
{
    db::Connection &c = m_conn;
    db::Transaction store(c);
    // A new direct claim is numbered before any statement of it runs, inside the store.
    if (in.direct && isNewDirectClaim(checked.idNum))
        checked.idNum = nextDirectNumber(c);
    const QString &id = checked.idNum;
    result.idNum = id;
    const bool forPrint = mode == SaveMode::SaveForPrint;

    auto diagnoses = [&] {
        // The standard generation stores lines 6 to 20 through its own procedure; the claim
        // object has stored every line already.
        if (standardGeneration(in)) {
            QVector<DiagnosisLine> lines;
            for (int r = 1; r <= in.diagnoses.size(); ++r)
                lines.push_back({in.diagnoses[r - 1].diagnosis, checked.codes[r - 1], {}});
            saveStandardDiagnoses(c, id, lines);
            return;
        }
        QVector<DiagnosisLine> lines;
        for (int r = 1; r <= in.diagnoses.size(); ++r) {
            const DiagnosisInput &d = in.diagnoses[r - 1];
            lines.push_back(
                {d.diagnosis, checked.codes[r - 1],
                 DiagnosisDetails{d.laterality, d.rvsCode, d.relatedOperation, d.dateOfOperation}});
        }
        saveDiagnoses(c, id, lines);
    };
    const DoctorGrid grid = in.doctors.grid;
    auto doctorRow = [&](bool cardiologist, const DoctorInput &d, int row) {
        // A claim opened without its stored lines never showed physicians 3 and 4: an empty
        // row there is nothing the clerk emptied, and what is stored under it stays.
        const bool typed = !d.code.trimmed().isEmpty();
        if (!cardiologist && !typed && !m_claim.OwnsDoctorRow(row))
            return;
        DoctorRowLine line{id,         d.code,      d.services,  db::date::fromMdy(d.datePerformed),
                           d.actualPF, d.insurerPF, d.patientPF, row};
        if (grid != DoctorGrid::WithCardiologists && !line.datePerformed)
            line.datePerformed = db::date::zeroDate();
        saveDoctorRow(c, cardiologist, line);
        if (!cardiologist && typed)
            m_claim.DoctorRowWritten(row);
    };
    // Physicians 3 and 4 are kept beside the claim, as the cardiologists are.
    auto physicians = [&] {
        doctorRow(false, in.doctors.physicians[2],
                  claim_record::doctorRow(DoctorRole::Physician, 3, grid));
        doctorRow(false, in.doctors.physicians[3],
                  claim_record::doctorRow(DoctorRole::Physician, 4, grid));
    };
    // Its own savepoint: a failure is told after the save, which goes on.
    auto footer = [&] {
        if (!in.footerRemarks)
            return;
        try {
            db::Transaction tx(c);
            saveFooterRemarks(c, id, in.footerRemarks->trimmed());
            tx.commit();
        } catch (const db::DbError &e) {
            result.notes << QStringLiteral("Error occured while saving Footer remarks. ") +
                                e.text();
        }
    };

    applyToClaim(in, checked);
    updateCaseType(c, id, in.patient.caseType);
    m_claim.SaveClaim(c);
    if (in.direct)
        diagnoses();
    else if (forPrint) {
        physicians();
        diagnoses();
    } else {
        diagnoses();
        physicians();
    }
    if (in.doctors.cardiologists)
        for (int k = 1; k <= 4; ++k)
            doctorRow(true, (*in.doctors.cardiologists)[size_t(k - 1)],
                      claim_record::doctorRow(DoctorRole::Cardiologist, k));
    if (in.confinement)
        saveConfinement(c, id, *in.confinement);
    if (!forPrint)
        footer();
    if (in.caseRate) {
        const CaseRateInput &r = *in.caseRate;
        OwnColumns v;
        v.caseRateCodes = r.caseRateCodes;
        v.cashMeds = r.cashMeds;
        v.illnessCode = r.illnessCode;
        v.rvs = r.rvs;
        v.firstCode = r.firstCode.trimmed();
        v.secondCode = r.secondCode.trimmed();
        v.firstAddOn = r.firstAddOn.trimmed();
        v.secondAddOn = r.secondAddOn.trimmed();
        v.packageId = r.packageId;
        v.packageIdSecondary = r.packageIdSecondary;
        // Only the case-rate window keeps claim form 1's member number.
        if (r.caseRateCodes)
            v.memberNumber = in.member.memberNumber;
        v.refiled = r.refiled;
        v.storePatientDays = r.storePatientDays;
        v.packageAndRefiled = r.packageAndRefiled;
        v.patientDays = checked.days;
        v.filed = in.filedByStore;
        saveOwnColumns(c, id, v);
    }
    if (forPrint)
        footer();
    if (in.direct) {
        setTbDotsPatient(c, id, in.direct->tbDots, in.filedByStore);
        if (in.direct->storePatientDays && !forPrint)
            setPatientDays(c, id, checked.days);
    }
    if ((!forPrint || in.direct) && in.transmittalCategory)
        setTransmittalCategory(c, id, *in.transmittalCategory);
    if (!forPrint && in.qualityObjective)
        c.call(QStringLiteral("Benevant..sp_Medic_UpdateQualityObjective"),
               {id, in.qualityObjective->userName, QStringLiteral("3"),
                in.qualityObjective->memberNumber.trimmed(), in.qualityObjective->employeeCode});
    if (forPrint && in.printLoggedBy)
        clsBenevant::SavePrintLog(c, id, *in.printLoggedBy);
    store.commit();
}

SaveResult ClaimRecord::save(const ClaimInput &input, SaveMode mode)
{
    SaveResult result;
    Checked checked;
    result.refusal = check(input, mode, checked);
    for (int r = 1; r <= checked.codes.size(); ++r)
        if (checked.codes[r - 1] != input.diagnoses[r - 1].icdCode)
            result.checkedCodes.insert(r, checked.codes[r - 1]);
    if (result.refusal)
        return result;
    const ClaimObject before = m_claim;
    try {
        write(input, mode, checked, result);
    } catch (const db::DbError &e) {
        // Nothing was written; the claim object goes back to what it held.
        m_claim = before;
        result.notes.clear();
        // A claim saved at another workstation meanwhile is told in the clerk's words.
        result.error = dynamic_cast<const StaleClaimError *>(&e)
                           ? e.message()
                           : QStringLiteral("The claim was not saved: %1").arg(e.text());
        return result;
    } catch (...) {
        m_claim = before;
        throw;
    }
    result.saved = true;
    return result;
}

} // namespace claim_record
