#include "components/claims/ClaimTree.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Text.h"

#include <QStringList>

namespace {

// Writes rows by their key (the table's primary key) in one statement, whatever their
// number: a row that is there is updated, the others inserted. Each entry of `rows` holds the
// key values, then the values of `columns`.
void upsertRows(db::Connection &c, const QString &table, const QStringList &keyColumns,
                const QStringList &columns, const QVector<QVariantList> &rows, const QString &name)
{
    if (rows.isEmpty())
        return;
    const QStringList all = keyColumns + columns;
    QStringList marks;
    for (int i = 0; i < all.size(); ++i)
        marks << QStringLiteral("?");
    const QString tuple = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList tuples;
    db::Params p;
    for (const QVariantList &row : rows) {
        tuples << tuple;
        for (const QVariant &v : row)
            p.add(v);
    }
    QStringList sets;
    for (const QString &col : columns)
        sets << col + QStringLiteral(" = excluded.") + col;
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3 ON CONFLICT (%4) DO UPDATE SET %5")
                  .arg(table, all.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", ")),
                       keyColumns.join(QStringLiteral(", ")), sets.join(QStringLiteral(", "))),
              p, name);
}

void upsert(db::Connection &c, const QString &table, const QStringList &keyColumns,
            const QVariantList &keyValues, const QStringList &columns, const QVariantList &values,
            const QString &name)
{
    upsertRows(c, table, keyColumns, columns, {keyValues + values}, name);
}

QVariant dateValue(const QDate &d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0)))
                       : QVariant(QDateTime(db::date::zeroDateTime()));
}

// The stored discharge text back into a date and time; "01/01/1900" and any text that is
// not a date keep the sentinel.
QDateTime dischargeValue(const QString &text)
{
    if (auto dt = db::date::fromMdyTime(text))
        return *dt;
    return QDateTime(db::date::sentinel1900(), QTime(0, 0));
}

// A stored diagnosis row that holds a diagnosis: its text or its code is not blank.
const QString kDiagnosisWritten =
    QStringLiteral("(TRIM(COALESCE(Diagnosis, '')) <> '' OR TRIM(COALESCE(ICDCode, '')) <> '')");
// A stored diagnosis row that holds nothing at all: no diagnosis, nor the procedure the
// entry window keeps beside it.
const QString kDiagnosisRowEmpty =
    QStringLiteral(
        "(NOT %1 AND TRIM(COALESCE(RVSCode, '')) = '' AND TRIM(COALESCE(RelatedOperation, '')) = "
        "'' "
        "AND TRIM(COALESCE(DateOfOperation, '')) = '' AND TRIM(COALESCE(Laterality, '')) = '')")
        .arg(kDiagnosisWritten);
// A line number past this is no grid row; such a row comes back after the others, unpadded.
constexpr int kMostDiagnosisLines = 999;
// Likewise for a doctor line of a role.
constexpr int kMostDoctorLines = 99;
// The entry windows' own diagnosis writes reach the lines up to this one, beside the grid's.
constexpr int kWindowDiagnosisLines = 20;

int leadingInt(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isDigit())
        ++i;
    return i == 0 ? 0 : text.left(i).toInt();
}

// clang-format off
const QStringList kChargeColumns = {
    QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrugs"), QStringLiteral("ActualXrayLabOthers"),
    QStringLiteral("ActualOR"), QStringLiteral("ActualOutside"),
    QStringLiteral("ClaimRoomBoard"), QStringLiteral("ClaimDrugs"), QStringLiteral("ClaimXrayLabOthers"),
    QStringLiteral("ClaimOR"), QStringLiteral("ClaimOutside"),
    QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrugs"), QStringLiteral("PatientXrayLabOthers"),
    QStringLiteral("PatientOR"), QStringLiteral("PatientOutside"),
};
// clang-format on

std::vector<db::Money *> chargeFields(clsHospitalCharges &h)
{
    return {&h.ActualRoomBoard,
            &h.ActualDrugs,
            &h.ActualXrayLabOthers,
            &h.ActualOR,
            &h.ActualOutside,
            &h.ClaimRoomBoard,
            &h.ClaimDrugs,
            &h.ClaimXrayLabOthers,
            &h.ClaimOR,
            &h.ClaimOutside,
            &h.PatientRoomBoard,
            &h.PatientDrugs,
            &h.PatientXrayLabOthers,
            &h.PatientOR,
            &h.PatientOutside};
}

// Physician lines 3 and 4 are kept as the rows of grid rows 9 and 13 (stored beside the
// claim); the claim's own doctor lines carry no grid row.
constexpr int kPhysician3Row = 9;
constexpr int kPhysician4Row = 13;
// The oldest entry window's grid, without cardiologists, keeps them under rows 7 and 10.
constexpr int kOldPhysician3Row = 7;
constexpr int kOldPhysician4Row = 10;

template <typename Line> void readLine(const db::ResultSet &rs, Line &l)
{
    l.DocCode = rs.text(QStringLiteral("DocCode"));
    l.DocName = rs.text(QStringLiteral("DocName"));
    l.ServicePerformed = rs.text(QStringLiteral("ServicePerformed"));
    l.DatePerformed = rs.date(QStringLiteral("DatePerformed"));
    l.TinNumber = rs.text(QStringLiteral("TinNumber"));
    l.VLDANumber = rs.text(QStringLiteral("VLDANumber"));
    l.ActualPF = rs.money(QStringLiteral("ActualPF"));
    l.BenevantPF = rs.money(QStringLiteral("BenevantPF"));
    l.PatientPF = rs.money(QStringLiteral("PatientPF"));
}

QVariant feeValue(db::Money f) { return f.toVariant(); }

const QStringList kDoctorKey = {QStringLiteral("IDNum"), QStringLiteral("DocType"),
                                QStringLiteral("LineNo")};
// clang-format off
const QStringList kDoctorColumns = {
    QStringLiteral("DocCode"),          QStringLiteral("DocName"),
    QStringLiteral("ServicePerformed"), QStringLiteral("DatePerformed"),
    QStringLiteral("ActualPF"),         QStringLiteral("BenevantPF"),
    QStringLiteral("PatientPF"),        QStringLiteral("TinNumber"),
    QStringLiteral("VLDANumber")};
// clang-format on

// One doctor line as upsertRows takes it: its key, then kDoctorColumns.
template <typename Line>
QVariantList doctorLineRow(const QString &idNum, const QString &type, int lineNo, const Line &l)
{
    return {idNum,
            type,
            lineNo,
            l.DocCode,
            l.DocName,
            l.ServicePerformed,
            dateValue(l.DatePerformed),
            feeValue(l.ActualPF),
            feeValue(l.BenevantPF),
            feeValue(l.PatientPF),
            l.TinNumber,
            l.VLDANumber};
}

} // namespace

StaleClaimError::StaleClaimError()
    : db::DbError(
          QStringLiteral("clsBenevant.Save"),
          QStringLiteral("This claim was changed at another workstation since you opened it."))
{}

QString claimDateTimeText(const QDateTime &value)
{
    return value.time() == QTime(0, 0) ? db::text::mdy(value) : db::text::mdyTime(value);
}

bool clsMember::Load(db::Connection &c, const QString &memberNumber)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT * FROM Benevant.tbMedMember WHERE MemberNumber = ?"),
                {memberNumber}, QStringLiteral("clsMember.Load"));
    if (rs.isEmpty())
        return false;
    MemberNumber = rs.text(QStringLiteral("MemberNumber"));
    MemberType = rs.text(QStringLiteral("MemberType"));
    LastName = rs.text(QStringLiteral("LastName"));
    FirstName = rs.text(QStringLiteral("FirstName"));
    MiddleName = rs.text(QStringLiteral("MiddleName"));
    Street = rs.text(QStringLiteral("Street"));
    Barangay = rs.text(QStringLiteral("Barangay"));
    ZipCode = rs.text(QStringLiteral("ZipCode"));
    Province = rs.text(QStringLiteral("TownProvince"));
    BirthDate = rs.isNull(QStringLiteral("BirthDate")) ? db::date::zeroDate()
                                                       : rs.date(QStringLiteral("BirthDate"));
    Employer = clsEmployer();
    Employer.EmployerNumber = rs.text(QStringLiteral("EmployerNum"));
    if (!Employer.EmployerNumber.isEmpty()) {
        const db::ResultSet e = c.query(
            QStringLiteral(
                "SELECT EmployerName, Address FROM Benevant.tbMedEmployer WHERE EmployerNum = ?"),
            {Employer.EmployerNumber}, QStringLiteral("clsMember.Load employer"));
        if (!e.isEmpty()) {
            Employer.EmployerName = e.text(QStringLiteral("EmployerName"));
            Employer.EmployerAddress = e.text(QStringLiteral("Address"));
        }
    }
    return true;
}

void colFinalDiagnoses::Add(int position, const QString &diagnosis, const QString &icdCode)
{
    clsFinalDiagnosisLine l;
    l.DiagID = position;
    l.Diagnosis = diagnosis;
    l.ICDCode = icdCode;
    append(std::move(l));
}

void colPhysicians::Add(int /*position*/, const QString &docName, const QString &docCode,
                        const QString &servicePerformed, const QDate &datePerformed,
                        db::Money actualPF, db::Money benevantPF, db::Money patientPF,
                        const QString &tinNumber, const QString &vldaNumber, const QString &key)
{
    clsPhysicianLine l;
    l.DocName = docName;
    l.DocCode = docCode;
    l.ServicePerformed = servicePerformed;
    l.DatePerformed = datePerformed;
    l.ActualPF = actualPF;
    l.BenevantPF = benevantPF;
    l.PatientPF = patientPF;
    l.TinNumber = tinNumber;
    l.VLDANumber = vldaNumber;
    l.Key = key;
    append(std::move(l));
}

bool clsHospitalCharges::Load(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT * FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"), {idNum},
                QStringLiteral("clsHospitalCharges.Load"));
    Loaded = !rs.isEmpty();
    if (!Loaded)
        return false;
    auto fields = chargeFields(*this);
    for (int i = 0; i < kChargeColumns.size(); ++i)
        *fields[size_t(i)] = rs.money(kChargeColumns[i]);
    return true;
}

db::Money clsComputation::TotalHospitalClaim(db::Connection &c, const QString &idNum) const
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_PaymentHospitalClaim"), {idNum.trimmed()});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("HospitalClaim"));
}

bool clsComputation::Load(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, "
                       "MedRoomBoard, MedDrug, MedOthers, MedOR, RUV, RVSCode FROM "
                       "Benevant.tbMedActual WHERE IDNum = ?"),
        {idNum}, QStringLiteral("clsComputation.Load"));
    if (rs.isEmpty())
        return false;
    ActualRoomBoard = rs.money(QStringLiteral("ActualRoomBoard"));
    ActualDrugs = rs.money(QStringLiteral("ActualDrugs"));
    ActualXrayLabOthers = rs.money(QStringLiteral("ActualXrayLabOthers"));
    ActualOR = rs.money(QStringLiteral("ActualOR"));
    ClaimRoomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    ClaimDrugs = rs.money(QStringLiteral("MedDrug"));
    ClaimXrayLabOthers = rs.money(QStringLiteral("MedOthers"));
    ClaimOR = rs.money(QStringLiteral("MedOR"));
    // The patient pays what the insurer does not.
    PatientRoomBoard = ActualRoomBoard - ClaimRoomBoard;
    PatientDrugs = ActualDrugs - ClaimDrugs;
    PatientXrayLabOthers = ActualXrayLabOthers - ClaimXrayLabOthers;
    PatientOR = ActualOR - ClaimOR;
    RUV = rs.money(QStringLiteral("RUV"));
    RVSCode = rs.text(QStringLiteral("RVSCode"));
    return true;
}

void clsComputation::SaveComputation(db::Connection &c, const SaveArgs &a)
{
    const QString id = a.idNum.trimmed();
    const QString source = QStringLiteral("clsComputation.SaveComputation");
    if (c.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedActual WHERE IDNum = ?"), {id},
                source)
            .isEmpty())
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum) VALUES (?)"), {id},
                  source);
    db::Params p;
    for (const auto *column : {&a.actual, &a.claim})
        for (const db::Money &m : *column)
            p.add(QVariant::fromValue(m));
    p.add(a.hospNum.trimmed())
        .add(a.employeeCode.trimmed())
        .add(c.serverNow())
        .add(QVariant::fromValue(a.ruv));
    p.add(a.rvsCode.trimmed()).add(a.hospitalClaim).add(id);
    // The patient's share is what the insurer leaves of the bill; Load gives it back so.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET ActualRoomBoard = ?, ActualDrugs = ?, "
            "ActualXrayLabOthers = ?, ActualOR = ?, MedRoomBoard = ?, MedDrug = ?, MedOthers = ?, "
            "MedOR = ?, HospNum = ?, UserID = ?, DateComputed = ?, RUV = ?, RVSCode = ?, "
            "HospitalClaim = ? WHERE IDNum = ?"),
        p, source);
}

bool clsHospitalInfo::Load(db::Connection &c)
{
    // The header the hospital keeps with its claim options; a hospital that has not filled
    // its name and address there prints those of its own record.
    const db::ResultSet h = c.query(
        QStringLiteral(
            "SELECT HospitalName, HospitalAddress, AccreditationNo, AuthorizedBeds, Category, "
            "AddressLine1, "
            "AddressLine2, AddressLine3, AddressLine4, AddressLine5 FROM Benevant.tbMedHospital "
            "ORDER BY HospitalID LIMIT 1"),
        {}, QStringLiteral("clsHospitalInfo.Load"));
    const db::ResultSet i =
        c.query(QStringLiteral("SELECT Company, Address1 FROM Patient_Data.tbHospitalInfo ORDER BY "
                               "HospitalID LIMIT 1"),
                {}, QStringLiteral("clsHospitalInfo.Load"));
    if (h.isEmpty() && i.isEmpty())
        return false;
    *this = clsHospitalInfo();
    auto own = [&](const char *column) {
        return h.isEmpty() ? QString() : h.text(QLatin1String(column));
    };
    HospitalName = own("HospitalName");
    Address = own("HospitalAddress");
    if (!i.isEmpty()) {
        if (HospitalName.isEmpty())
            HospitalName = i.text(QStringLiteral("Company"));
        if (Address.isEmpty())
            Address = i.text(QStringLiteral("Address1"));
    }
    AccreditationNo = own("AccreditationNo");
    Beds = own("AuthorizedBeds");
    Category = own("Category");
    AddressLine1 = own("AddressLine1");
    AddressLine2 = own("AddressLine2");
    AddressLine3 = own("AddressLine3");
    AddressLine4 = own("AddressLine4");
    AddressLine5 = own("AddressLine5");
    return true;
}

bool clsSignatory::Load(db::Connection &c)
{
    // The active one of the report signatories; without one, the hospital's administrator.
    const db::ResultSet active =
        c.query(QStringLiteral("SELECT SignatoryName, OfficialCapacity FROM "
                               "Benevant.tbMedSignatory WHERE Status = 'X' "
                               "ORDER BY Code LIMIT 1"),
                {}, QStringLiteral("clsSignatory.Load"));
    if (!active.isEmpty()) {
        SignatoryName = active.text(QStringLiteral("SignatoryName"));
        OfficialCapacity = active.text(QStringLiteral("OfficialCapacity"));
        return true;
    }
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Administrator, AdminTitle FROM Benevant.tbMedHospital ORDER "
                               "BY HospitalID LIMIT 1"),
                {}, QStringLiteral("clsSignatory.Load"));
    if (rs.isEmpty())
        return false;
    SignatoryName = rs.text(QStringLiteral("Administrator"));
    OfficialCapacity = rs.text(QStringLiteral("AdminTitle"));
    return true;
}

void clsActualCharges::Prepare(const QString &idNum, const QString &employeeCode)
{
    m_idNum = idNum.trimmed();
    m_employeeCode = employeeCode.trimmed();
    Amounts = {};
}

bool clsActualCharges::Compute(db::Connection &c, const QString &idNum, const QString &employeeCode,
                               int patientType)
{
    Amounts = {};
    const QString id = idNum.trimmed();
    // Only the admission prepared last is computed, for the user it was prepared for.
    if (id.isEmpty() || id != m_idNum || employeeCode.trimmed() != m_employeeCode)
        return false;
    db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_GetActualCharges"), {id, patientType});
    if (rs.isEmpty())
        return false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int category = rs.text(QStringLiteral("Category")).toInt();
        if (category >= 1 && category <= 4)
            Amounts[size_t(category - 1)] = rs.money(QStringLiteral("Amount"));
    }
    return true;
}

bool clsPayments::Load(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT SUM(Payment) AS Paid FROM Benevant.tbMedDoctors WHERE IDNum = ?"),
        {idNum}, QStringLiteral("clsPayments.Load"));
    TotalPaid = rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Paid"));
    return !rs.isEmpty();
}

void ClaimObject::clearClaim()
{
    // The hospital's header, its signatory and the actual charges prepared last belong to
    // the component, not to the claim.
    const clsHospitalInfo info = HospitalInfo;
    const clsSignatory signatory = Signatory;
    const clsActualCharges actual = ActualCharges;
    *this = ClaimObject();
    HospitalInfo = info;
    Signatory = signatory;
    ActualCharges = actual;
}

QString ClaimObject::PatientName() const
{
    QString name = LastName.trimmed() + QStringLiteral(", ") + FirstName.trimmed();
    if (!MiddleName.trimmed().isEmpty())
        name += QLatin1Char(' ') + MiddleName.trimmed();
    return name == QLatin1String(", ") ? QString() : name.trimmed();
}

bool ClaimObject::LoadClaim(db::Connection &c, const QString &idNumber)
{
    const QString idNum = idNumber.trimmed();
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT * FROM Benevant.tbMedPatient WHERE IDNum = ?"), {idNum},
                QStringLiteral("clsBenevant.Load"));
    clearClaim();
    if (!rs.isEmpty()) {
        m_headerId = rs.text(QStringLiteral("IDNum"));
        m_rowVersion = rs.integer(QStringLiteral("RowVersion"));
    }
    // A row written by another area without the claim's own fields is no stored claim.
    if (rs.isEmpty() || !rs.flag(QStringLiteral("isClaimStored")))
        return false;
    IDNum = rs.text(QStringLiteral("IDNum"));
    HospitalNumber = rs.text(QStringLiteral("HospNum"));
    LastName = rs.text(QStringLiteral("LastName"));
    FirstName = rs.text(QStringLiteral("FirstName"));
    MiddleName = rs.text(QStringLiteral("MiddleName"));
    Street = rs.text(QStringLiteral("Street"));
    Barangay = rs.text(QStringLiteral("Barangay"));
    ZipCode = rs.text(QStringLiteral("ZipCode"));
    Province = rs.text(QStringLiteral("Province"));
    Age = rs.text(QStringLiteral("Age"));
    Sex = rs.text(QStringLiteral("Sex"));
    Relationship = rs.text(QStringLiteral("Relationship"));
    Condition = rs.text(QStringLiteral("PatientCondition"));
    CaseType = rs.text(QStringLiteral("CaseType"));
    IsPTB = rs.flag(QStringLiteral("IsPTB"));
    AdmissionDate = rs.dateTime(QStringLiteral("AdmissionDate"));
    AdmissionTime = db::text::time24(AdmissionDate.time());
    const auto dcr = db::date::fromVariant(rs.value(QStringLiteral("DischargeDate")));
    DischargeDate = dcr ? claimDateTimeText(*dcr) : db::date::sentinelText();
    DischargeTime = dcr ? db::text::time24(dcr->time()) : QStringLiteral("00:00:00");
    Encoder.User.EmployeeCode = rs.text(QStringLiteral("EncoderID"));
    Encoder.DateEncoded = rs.dateTime(QStringLiteral("DateEncoded"));
    Diagnosis.AdmittingDiagnosis = rs.text(QStringLiteral("AdmittingDiagnosis"));
    const QDateTime claimed = rs.isNull(QStringLiteral("DateOfClaim"))
                                  ? Encoder.DateEncoded
                                  : rs.dateTime(QStringLiteral("DateOfClaim"));
    m_dateOfClaim = claimed.isValid() ? claimed.date() : QDate();
    m_isDenied = rs.integer(QStringLiteral("PaymentDenied")) == 1;
    m_isRefunded = rs.flag(QStringLiteral("isRefunded"));
    m_refundDate = m_isRefunded && !rs.isNull(QStringLiteral("RefundDate"))
                       ? rs.date(QStringLiteral("RefundDate"))
                       : QDate();

    // The member as the claim stored it; the windows reload it from the member file.
    Member.MemberNumber = rs.text(QStringLiteral("MemberNumber"));
    Member.MemberType = QString::number(rs.integer(QStringLiteral("MemberType")));
    Member.LastName = rs.text(QStringLiteral("MemberLastName"));
    Member.FirstName = rs.text(QStringLiteral("MemberFirstName"));
    Member.MiddleName = rs.text(QStringLiteral("MemberMiddleName"));
    Member.Street = rs.text(QStringLiteral("MemberStreet"));
    Member.Barangay = rs.text(QStringLiteral("MemberBarangay"));
    Member.ZipCode = rs.text(QStringLiteral("MemberZipCode"));
    Member.Province = rs.text(QStringLiteral("MemberProvince"));
    Member.BirthDate = rs.isNull(QStringLiteral("MemberBirthDate"))
                           ? db::date::zeroDate()
                           : rs.date(QStringLiteral("MemberBirthDate"));
    Member.Employer.EmployerNumber = rs.text(QStringLiteral("EmployerNum"));
    Member.Employer.EmployerName = rs.text(QStringLiteral("EmployerName"));
    Member.Employer.EmployerAddress = rs.text(QStringLiteral("EmployerAddress"));

    // Line n comes back as line n: a blank line between two diagnoses is kept nowhere, so it
    // is put back empty, and blank rows an earlier save left are no lines at all.
    const db::ResultSet dx = c.query(
        QStringLiteral(
            "SELECT DiagID, Diagnosis, ICDCode FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND ") +
            kDiagnosisWritten + QStringLiteral(" ORDER BY DiagID"),
        {idNum}, QStringLiteral("clsBenevant.Load diagnoses"));
    colFinalDiagnoses &lines = Diagnosis.FinalDiagnoses;
    for (int i = 0; i < dx.rowCount(); ++i) {
        const_cast<db::ResultSet &>(dx).move(i);
        clsFinalDiagnosisLine l;
        l.DiagID = dx.integer(QStringLiteral("DiagID"));
        l.Diagnosis = dx.text(QStringLiteral("Diagnosis"));
        l.ICDCode = dx.text(QStringLiteral("ICDCode"));
        m_shownDiagnosisLines.insert(l.DiagID);
        if (l.DiagID > lines.Count() + 1 && l.DiagID <= kMostDiagnosisLines)
            while (lines.Count() + 1 < l.DiagID)
                lines.Add(lines.Count() + 1, QString(), QString());
        lines.append(std::move(l));
    }
    m_storedLinesRead = true;
    Amounts.HospitalCharges.Load(c, idNum);

    // The doctor lines of every role in one read: physicians 1 and 2, surgeons and
    // anesthesiologists by line; physicians 3 and 4 are the rows stored beside the claim.
    db::ResultSet d = c.query(
        QStringLiteral(
            "SELECT * FROM Benevant.tbMedDoctors WHERE IDNum = ? AND DocType IN ('P', 'S', 'A') "
            "ORDER BY DocType, LineNo"),
        {idNum}, QStringLiteral("clsBenevant.Load doctors"));
    std::optional<clsPhysicianLine> extra[2];
    for (int i = 0; i < d.rowCount(); ++i) {
        d.move(i);
        const QString type = d.text(QStringLiteral("DocType"));
        if (!d.isNull(QStringLiteral("GridRow"))) {
            const int row = d.integer(QStringLiteral("GridRow"));
            const bool third = row == kPhysician3Row || row == kOldPhysician3Row;
            const bool fourth = row == kPhysician4Row || row == kOldPhysician4Row;
            if (type == QLatin1String("P") && (third || fourth)) {
                clsPhysicianLine l;
                readLine(d, l);
                extra[third ? 0 : 1] = std::move(l);
            }
            continue;
        }
        // A line keeps its place: the empty lines before it are not stored.
        const int lineNo = d.integer(QStringLiteral("LineNo"));
        if (type != QLatin1String("P") || Doctors.Physicians.Count() < 2)
            m_shownDoctorLines.insert(type + QLatin1Char(':') + QString::number(lineNo));
        const auto padTo = [lineNo](auto &list, int most) {
            using Line = std::decay_t<decltype(list.Item(1))>;
            while (lineNo > list.Count() + 1 && list.Count() + 1 < most)
                list.append(Line());
        };
        if (type == QLatin1String("P")) {
            padTo(Doctors.Physicians, 2);
            if (Doctors.Physicians.Count() < 2) {
                clsPhysicianLine l;
                readLine(d, l);
                Doctors.Physicians.append(std::move(l));
            }
        } else if (type == QLatin1String("S")) {
            padTo(Doctors.Surgeons, kMostDoctorLines);
            clsSurgeonLine l;
            readLine(d, l);
            l.OperationDate = l.DatePerformed;
            Doctors.Surgeons.append(std::move(l));
        } else {
            padTo(Doctors.Anesthesiologists, kMostDoctorLines);
            clsAnesthesiologistLine l;
            readLine(d, l);
            Doctors.Anesthesiologists.append(std::move(l));
        }
    }
    if (extra[0] || extra[1]) {
        while (Doctors.Physicians.Count() < 2)
            Doctors.Physicians.append(clsPhysicianLine());
        for (auto &l : extra)
            Doctors.Physicians.append(l ? std::move(*l) : clsPhysicianLine());
    }
    return true;
}

void ClaimObject::SaveClaim(db::Connection &c)
{
    // A claim is keyed by its admission number; an empty one would store a claim nobody
    // can open again.
    IDNum = IDNum.trimmed();
    if (IDNum.isEmpty())
        throw db::DbError(QStringLiteral("clsBenevant.Save"),
                          QStringLiteral("the claim has no admission number"));

    db::Transaction tx(c);
    const QDateTime now = c.serverNow();
    // The entry window does not carry the town and province into the claim: a claim first
    // stored from the hospital's records keeps the patient's own, so it reopens as shown.
    if (Province.trimmed().isEmpty() && !HospitalNumber.trimmed().isEmpty()) {
        const db::ResultSet m =
            c.query(QStringLiteral("SELECT Province FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                    {HospitalNumber.trimmed()}, QStringLiteral("clsBenevant.Save province"));
        if (!m.isEmpty())
            Province = m.text(QStringLiteral("Province"));
    }
    // clang-format off
    const QStringList headerColumns = {
        QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
        QStringLiteral("MiddleName"), QStringLiteral("Street"), QStringLiteral("Barangay"),
        QStringLiteral("ZipCode"), QStringLiteral("Province"), QStringLiteral("Age"), QStringLiteral("Sex"),
        QStringLiteral("Relationship"), QStringLiteral("PatientCondition"), QStringLiteral("CaseType"),
        QStringLiteral("IsPTB"), QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
        QStringLiteral("EncoderID"), QStringLiteral("DateEncoded"), QStringLiteral("AdmittingDiagnosis"),
        QStringLiteral("MemberNumber"), QStringLiteral("MemberType"), QStringLiteral("MemberLastName"),
        QStringLiteral("MemberFirstName"), QStringLiteral("MemberMiddleName"), QStringLiteral("MemberStreet"),
        QStringLiteral("MemberBarangay"), QStringLiteral("MemberZipCode"), QStringLiteral("MemberProvince"),
        QStringLiteral("MemberBirthDate"), QStringLiteral("EmployerNum"), QStringLiteral("EmployerName"),
        QStringLiteral("EmployerAddress"), QStringLiteral("isClaimStored")};
    // clang-format on
    QDateTime admitted = AdmissionDate;
    if (const QTime t = QTime::fromString(AdmissionTime.trimmed(), QStringLiteral("HH:mm:ss"));
        t.isValid())
        admitted = QDateTime(AdmissionDate.date(), t);
    // clang-format off
    const QVariantList headerValues = {
        HospitalNumber, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, Province, Age, Sex,
        Relationship, Condition, CaseType, IsPTB ? 1 : 0, admitted, dischargeValue(DischargeDate),
        Encoder.User.EmployeeCode, now, Diagnosis.AdmittingDiagnosis, Member.MemberNumber,
        leadingInt(Member.MemberType), Member.LastName, Member.FirstName, Member.MiddleName, Member.Street,
        Member.Barangay, Member.ZipCode, Member.Province, dateValue(Member.BirthDate),
        Member.Employer.EmployerNumber, Member.Employer.EmployerName, Member.Employer.EmployerAddress, 1};
    // clang-format on
    // The header goes first and checks the change counter in the same statement: a claim
    // saved at another workstation since this object read it leaves 0 rows, and the throw
    // rolls back before anything else is written.
    int version = 0;
    if (m_rowVersion && m_headerId == IDNum) {
        QStringList sets;
        db::Params p;
        for (int i = 0; i < headerColumns.size(); ++i) {
            sets << headerColumns[i] + QStringLiteral(" = ?");
            p.add(headerValues[i]);
        }
        p.add(now); // the day of the claim is the day it was first stored
        p.add(IDNum);
        p.add(*m_rowVersion);
        if (c.execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedPatient SET %1, DateOfClaim = COALESCE(DateOfClaim, ?), "
                    "RowVersion = RowVersion + 1 WHERE IDNum = ? AND RowVersion = ?")
                    .arg(sets.join(QStringLiteral(", "))),
                p, QStringLiteral("clsBenevant.Save")) == 0)
            throw StaleClaimError();
        version = *m_rowVersion + 1;
    } else {
        // A claim that had no header row: a row met now was written since it was opened.
        QStringList marks;
        db::Params p;
        p.add(IDNum);
        for (const QVariant &v : headerValues) {
            marks << QStringLiteral("?");
            p.add(v);
        }
        p.add(now);
        if (c.execute(QStringLiteral(
                          "INSERT INTO Benevant.tbMedPatient (IDNum, %1, DateOfClaim, RowVersion) "
                          "VALUES (?, %2, ?, 0) ON CONFLICT (IDNum) DO NOTHING")
                          .arg(headerColumns.join(QStringLiteral(", ")),
                               marks.join(QStringLiteral(", "))),
                      p, QStringLiteral("clsBenevant.Save")) == 0)
            throw StaleClaimError();
    }

    // The member file and the employer file follow the claim's member.
    if (!Member.MemberNumber.trimmed().isEmpty()) {
        upsert(c, QStringLiteral("Benevant.tbMedMember"), {QStringLiteral("MemberNumber")},
               {Member.MemberNumber},
               {QStringLiteral("MemberType"), QStringLiteral("LastName"),
                QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("Street"),
                QStringLiteral("Barangay"), QStringLiteral("ZipCode"),
                QStringLiteral("TownProvince"), QStringLiteral("BirthDate"),
                QStringLiteral("EmployerNum")},
               {leadingInt(Member.MemberType), Member.LastName, Member.FirstName, Member.MiddleName,
                Member.Street, Member.Barangay, Member.ZipCode, Member.Province,
                dateValue(Member.BirthDate), Member.Employer.EmployerNumber},
               QStringLiteral("clsBenevant.Save member"));
    }
    if (!Member.Employer.EmployerNumber.trimmed().isEmpty()) {
        upsert(c, QStringLiteral("Benevant.tbMedEmployer"), {QStringLiteral("EmployerNum")},
               {Member.Employer.EmployerNumber},
               {QStringLiteral("EmployerName"), QStringLiteral("Address")},
               {Member.Employer.EmployerName, Member.Employer.EmployerAddress},
               QStringLiteral("clsBenevant.Save employer"));
    }

    // The admission's own relationship row, "" for the member himself: the lookups prefer
    // it to what the patient's other admissions recorded.
    upsert(c, QStringLiteral("Benevant.tbMedRelationship"), {QStringLiteral("IDNum")}, {IDNum},
           {QStringLiteral("MemberNumber"), QStringLiteral("Relationship")},
           {Member.MemberNumber.trimmed(), Relationship.trimmed()},
           QStringLiteral("clsBenevant.Save relationship"));

    saveDiagnosisLines(c);

    QVariantList charges;
    for (db::Money *m : chargeFields(Amounts.HospitalCharges))
        charges << m->toVariant();
    upsert(c, QStringLiteral("Benevant.tbMedClaimCharges"), {QStringLiteral("IDNum")}, {IDNum},
           kChargeColumns, charges, QStringLiteral("clsBenevant.Save charges"));

    const QVector<QVariantList> doctorRows = saveDoctorLines(c);
    tx.commit();
    m_shownDiagnosisLines.clear();
    for (int i = 1; i <= Diagnosis.FinalDiagnoses.Count(); ++i)
        if (!isBlankDiagnosisLine(Diagnosis.FinalDiagnoses.Item(i)))
            m_shownDiagnosisLines.insert(i);
    m_shownDoctorLines.clear();
    for (const QVariantList &row : doctorRows)
        m_shownDoctorLines.insert(row.value(1).toString() + QLatin1Char(':') +
                                  row.value(2).toString());
    m_headerId = IDNum;
    m_rowVersion = version;
    AdmissionDate = admitted;
    if (!m_dateOfClaim.isValid())
        m_dateOfClaim = now.date();
}

QString storedDiagnosisCondition() { return kDiagnosisWritten; }

bool isBlankDiagnosisLine(const clsFinalDiagnosisLine &line)
{
    return line.Diagnosis.trimmed().isEmpty() && line.ICDCode.trimmed().isEmpty();
}

QVector<QVariantList> ClaimObject::saveDoctorLines(db::Connection &c) const
{
    // The doctor lines in one statement. Physician lines 3 and 4 belong to the rows stored
    // beside the claim. A line without a doctor is no doctor of the claim: it is not stored,
    // and the row of a line that has been emptied goes (the load keeps the places by LineNo).
    QVector<QVariantList> doctorRows;
    QStringList emptied;
    db::Params emptiedKeys;
    emptiedKeys.add(IDNum);
    const auto line = [&](const QString &type, int i, const auto &l) {
        if (!l.DocCode.trimmed().isEmpty()) {
            doctorRows << doctorLineRow(IDNum, type, i, l);
            return;
        }
        if (!m_shownDoctorLines.contains(type + QLatin1Char(':') + QString::number(i)))
            return; // never shown: whatever is stored there stays
        emptied << QStringLiteral("(DocType = ? AND LineNo = ?)");
        emptiedKeys.add(type);
        emptiedKeys.add(i);
    };
    for (int i = 1; i <= Doctors.Physicians.Count(); ++i) {
        if (i == 3 || i == 4)
            continue;
        line(QStringLiteral("P"), i, Doctors.Physicians.Item(i));
    }
    for (int i = 1; i <= Doctors.Surgeons.Count(); ++i)
        line(QStringLiteral("S"), i, Doctors.Surgeons.Item(i));
    for (int i = 1; i <= Doctors.Anesthesiologists.Count(); ++i)
        line(QStringLiteral("A"), i, Doctors.Anesthesiologists.Item(i));
    keepUnshownDoctorLines(c, doctorRows);
    // One statement whatever the lines hold.
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ? AND GridRow IS "
                             "NULL AND (%1)")
                  .arg(emptied.isEmpty() ? QStringLiteral("1 = 0")
                                         : emptied.join(QStringLiteral(" OR "))),
              emptiedKeys, QStringLiteral("clsBenevant.Save doctors"));
    upsertRows(c, QStringLiteral("Benevant.tbMedDoctors"), kDoctorKey, kDoctorColumns, doctorRows,
               QStringLiteral("clsBenevant.Save doctors"));
    return doctorRows;
}

void ClaimObject::saveDiagnosisLines(db::Connection &c) const
{
    // Line n is kept under DiagID n; a blank line is no diagnosis, and the row of a line
    // that has been emptied goes. The table has no key to upsert on: the lines that are
    // there are updated in one statement, the missing ones inserted in another.
    const int count = Diagnosis.FinalDiagnoses.Count();
    keepUnshownDiagnosisLines(c, std::max(count, kWindowDiagnosisLines));
    if (count == 0)
        return;
    QStringList tuples;
    QStringList goneMarks;
    db::Params lines;
    db::Params gone{IDNum};
    for (int i = 1; i <= count; ++i) {
        const clsFinalDiagnosisLine &l = Diagnosis.FinalDiagnoses.Item(i);
        if (isBlankDiagnosisLine(l)) {
            // Only a line the window showed can have been emptied by the clerk.
            if (m_shownDiagnosisLines.contains(i)) {
                goneMarks << QStringLiteral("?");
                gone.add(i);
            }
            continue;
        }
        tuples << QStringLiteral("(CAST(? AS INTEGER), ?, ?)");
        lines.add(i);
        lines.add(l.Diagnosis);
        lines.add(l.ICDCode);
    }
    // One statement whatever the lines hold: the rows of the emptied lines go, and so do the
    // empty rows an earlier save left among the window's lines, which hold nothing to lose.
    gone.add(count);
    c.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND (%1 OR (DiagID "
                       "BETWEEN 1 AND ? AND %2))")
            .arg(goneMarks.isEmpty()
                     ? QStringLiteral("1 = 0")
                     : QStringLiteral("DiagID IN (%1)").arg(goneMarks.join(QStringLiteral(", "))),
                 kDiagnosisRowEmpty),
        gone, QStringLiteral("clsBenevant.Save diagnoses"));
    if (tuples.isEmpty())
        return;
    const QString values = tuples.join(QStringLiteral(", "));
    db::Params update = lines;
    update.add(IDNum);
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedDiagnosis AS d SET Diagnosis = v.column2, ICDCode = v.column3 "
            "FROM (VALUES %1) AS v WHERE d.IDNum = ? AND d.DiagID = v.column1")
            .arg(values),
        update, QStringLiteral("clsBenevant.Save diagnoses"));
    db::Params insert;
    insert.add(IDNum);
    for (const QVariant &v : lines.positional())
        insert.add(v);
    insert.add(IDNum);
    c.execute(QStringLiteral(
                  "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                  "SELECT ?, v.column1, v.column2, v.column3 FROM (VALUES %1) AS v "
                  "WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbMedDiagnosis d WHERE d.IDNum = ? "
                  "AND d.DiagID = v.column1)")
                  .arg(values),
              insert, QStringLiteral("clsBenevant.Save diagnoses"));
}

void ClaimObject::keepUnshownDiagnosisLines(db::Connection &c, int reach) const
{
    // A claim opened before its own fields were stored shows none of its stored lines, and
    // the window writes its lines by their numbers: when a line typed there would land on
    // one of them, the stored lines this object never showed move, in their order and with
    // all they hold, to the lines just after the last one the window writes, so they come
    // back next to them, in one statement.
    if (m_storedLinesRead)
        return; // every stored line within reach was shown
    bool typedOver = false;
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT DiagID FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND NOT ") +
            kDiagnosisRowEmpty + QStringLiteral(" ORDER BY DiagID"),
        {IDNum}, QStringLiteral("clsBenevant.Save diagnoses"));
    int lastWritten = 0;
    for (int i = 1; i <= Diagnosis.FinalDiagnoses.Count(); ++i)
        if (!isBlankDiagnosisLine(Diagnosis.FinalDiagnoses.Item(i)))
            lastWritten = i;
    QList<int> unshown;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int id = rs.at(i, 0).toInt();
        if (m_shownDiagnosisLines.contains(id) || unshown.contains(id))
            continue;
        unshown << id;
        typedOver = typedOver || (id >= 1 && id <= std::min(reach, lastWritten) &&
                                  !isBlankDiagnosisLine(Diagnosis.FinalDiagnoses.Item(id)));
    }
    if (!typedOver)
        return;
    QStringList tuples;
    db::Params p;
    int next = lastWritten;
    for (const int id : unshown) {
        while (m_shownDiagnosisLines.contains(next + 1))
            ++next;
        tuples << QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER))");
        p.add(id);
        p.add(++next);
    }
    p.add(IDNum);
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDiagnosis AS d SET DiagID = v.column2 FROM "
                             "(VALUES %1) AS v WHERE d.IDNum = ? AND d.DiagID = v.column1")
                  .arg(tuples.join(QStringLiteral(", "))),
              p, QStringLiteral("clsBenevant.Save diagnoses"));
}

void ClaimObject::keepUnshownDoctorLines(db::Connection &c,
                                         const QVector<QVariantList> &doctorRows) const
{
    // As with the diagnoses: a doctor typed on a line that holds a stored doctor this object
    // never showed moves the role's unshown doctors, in their order and all they hold kept,
    // to the lines just after the role's last typed one.
    if (m_storedLinesRead || doctorRows.isEmpty())
        return;
    QSet<QString> typed;
    QHash<QString, int> lastTyped;
    for (const QVariantList &row : doctorRows) {
        const QString type = row.value(1).toString();
        typed.insert(type + QLatin1Char(':') + row.value(2).toString());
        lastTyped[type] = std::max(lastTyped.value(type), row.value(2).toInt());
    }
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT DocType, LineNo FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
                       "GridRow IS NULL AND DocType IN ('P', 'S', 'A') AND "
                       "TRIM(COALESCE(DocCode, '')) <> '' ORDER BY DocType, LineNo"),
        {IDNum}, QStringLiteral("clsBenevant.Save doctors"));
    QHash<QString, QList<int>> unshown;
    QSet<QString> typedOver;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString type = rs.at(i, 0).toString().trimmed().toUpper();
        const int line = rs.at(i, 1).toInt();
        const QString key = type + QLatin1Char(':') + QString::number(line);
        if (m_shownDoctorLines.contains(key))
            continue;
        unshown[type] << line;
        if (typed.contains(key))
            typedOver.insert(type);
    }
    if (typedOver.isEmpty())
        return;
    // A line is unique within its role: the moved lines step aside under negative numbers
    // first, so no move lands on a line another has not left yet.
    QStringList aside;
    QStringList tuples;
    db::Params p;
    db::Params q;
    for (const QString &type : typedOver) {
        int next = lastTyped.value(type);
        for (const int line : unshown.value(type)) {
            aside << QStringLiteral("(DocType = ? AND LineNo = ?)");
            p.add(type);
            p.add(line);
            while (m_shownDoctorLines.contains(type + QLatin1Char(':') + QString::number(next + 1)))
                ++next;
            tuples << QStringLiteral("(?, CAST(? AS INTEGER), CAST(? AS INTEGER))");
            q.add(type);
            q.add(-line);
            q.add(++next);
        }
    }
    p.add(IDNum);
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDoctors SET LineNo = -LineNo WHERE (%1) AND "
                             "IDNum = ? AND GridRow IS NULL")
                  .arg(aside.join(QStringLiteral(" OR "))),
              p, QStringLiteral("clsBenevant.Save doctors"));
    q.add(IDNum);
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDoctors AS d SET LineNo = v.column3 FROM "
                             "(VALUES %1) AS v WHERE d.IDNum = ? AND d.GridRow IS NULL AND "
                             "d.DocType = v.column1 AND d.LineNo = v.column2")
                  .arg(tuples.join(QStringLiteral(", "))),
              q, QStringLiteral("clsBenevant.Save doctors"));
}
