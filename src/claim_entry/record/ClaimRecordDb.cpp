/*
 * Reads and writes the database rows behind a claim entry window, through free functions that take
 * the connection and a key and keep no state between calls. Single-row lookups mostly give nullopt
 * when no row is found, which keeps "nothing stored" apart from "stored but blank"; lists come
 * back empty instead. The direct UPDATE statements change existing rows and insert none, so the
 * claim header (tbMedPatient) and the computed claim (tbMedActual) must be stored before their
 * columns are set. Only nextDirectNumber opens a transaction, so a caller that needs several
 * writes to stand or fall together has to hold one around them.
 */
#include "claim_entry/record/ClaimRecordDb.h"

#include "claim_entry/record/ClaimRecord.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace claim_record {

namespace {

// A package ID as the computed claim keeps it: a number, or nothing.
QVariant packageValue(const QString &id)
{
    // toInt gives 0 on failure, so ok decides: " 12 " is stored as 12, while "" or "12A" becomes a
    // null of integer type and not package 0.
    bool ok = false;
    const int v = id.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

// No row gives nullopt, so a claim without a computed row is not taken for one with a blank case
// type.
std::optional<CaseTypeRow> readCaseType(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT CaseType, isPTB FROM Benevant.tbMedActual WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmEntryACR.GetCaseType"));
    if (rs.isEmpty())
        return std::nullopt;
    return CaseTypeRow{rs.text(QStringLiteral("CaseType")),
                       rs.text(QStringLiteral("isPTB"), QStringLiteral("Y"))};
}

// A claim without a footer row and one with blank remarks both give an empty text; the caller
// can't tell them apart.
QString footerRemarks(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("FooterRemarks"));
}

// Blank remarks are sent like others and not skipped, so the procedure is called even when the
// clerk has emptied the box.
void saveFooterRemarks(db::Connection &c, const QString &idNum, const QString &remarks)
{
    c.call(QStringLiteral("Benevant..Medic_SaveFooterRemarks"),
           {idNum.trimmed(), remarks.trimmed()});
}

// The pair holds the code first and its description second.
std::optional<std::pair<QString, QString>> admBenevantType(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_GetAdmBenevantType"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Description")));
}

void updateAdmBenevantType(db::Connection &c, const QString &idNum, const QString &code)
{
    c.call(QStringLiteral("Medic_UpdateAdmBenevantType"), {idNum.trimmed(), code});
}

// The code is bound as given, without the trim the admission numbers get, so a caller with typed
// text has to trim it first.
bool isExistsVLDATable(db::Connection &c, const QString &code)
{
    return !c.query(
                 QStringLiteral("SELECT VLDACode FROM Benevant.tbAdmVLDATable WHERE VLDACode = ?"),
                 {code}, QStringLiteral("isExistsVLDATable"))
                .isEmpty();
}

// nullopt means the claim has no header row yet; a header with no letter gives a value that is
// blank.
std::optional<QString> transmittalCategory(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT TransMemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("Medic_GetTransmittalCategory"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("TransMemberType"));
}

// The number of rows changed is not looked at: for a claim without a header row nothing is stored
// and no sign is given.
void setTransmittalCategory(db::Connection &c, const QString &idNum, const QString &letter)
{
    c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransMemberType = ? WHERE IDNum = ?"),
        {letter, idNum.trimmed()}, QStringLiteral("UpdateTransmittalCategory"));
}

// Blanks around the word are ignored but its case counts: " NEW " is a new claim, "new" is not.
bool isNewDirectClaim(const QString &idNum) { return idNum.trimmed() == QLatin1String("NEW"); }

// Takes the next free number for a direct claim from the one-row counter table. Locking, reading,
// searching and storing the counter share one transaction, so two windows asking at once can't
// both read the same last number.
QString nextDirectNumber(db::Connection &c)
{
    const QString source = QStringLiteral("direct number");
    db::Transaction tx(c);
    // Locks the row for this transaction (SQLite's writer already holds the database).
    if (c.execute(QStringLiteral("UPDATE Benevant.tbMedDirectNumber SET LastNumber = LastNumber"),
                  {}, source) == 0)
        throw db::DbError(source, QStringLiteral("Benevant.tbMedDirectNumber holds no row."));
    // Read only after the update above has taken the lock; read before it, the value could already
    // be out of date.
    qlonglong last =
        c.query(QStringLiteral("SELECT LastNumber FROM Benevant.tbMedDirectNumber"), {}, source)
            .integer(QStringLiteral("LastNumber"));
    QString number;
    // Numbers that a stored claim already bears are skipped. With a last number of 41 the first
    // try is "000042D"; if that is taken, "000043D" follows. Padding never cuts, so 1000000 gives
    // the longer "1000000D".
    do {
        ++last;
        number = QString::number(last).rightJustified(6, QLatin1Char('0')) + QLatin1Char('D');
    } while (!c.query(QStringLiteral("SELECT 1 AS n FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                      {number}, source)
                  .isEmpty());
    // Stores the number that was found free, past the skipped ones, so the next call doesn't try
    // those again.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDirectNumber SET LastNumber = ?"), {last},
              source);
    tx.commit();
    return number;
}

// nullopt means no header row, false a stored answer of 0; any other number counts as yes.
std::optional<bool> tbDotsPatient(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT isTBDotsPatient FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmDirect.LoadSaveTBDots"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.integer(QStringLiteral("isTBDotsPatient")) != 0;
}

// With filed set, the mark goes into the same statement as the answer, so the two can't be stored
// apart. With filed false the isFiled column is left out and keeps its value; this function never
// clears it.
void setTbDotsPatient(db::Connection &c, const QString &idNum, bool tbDots, bool filed)
{
    c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isTBDotsPatient = ?%1 WHERE IDNum = ?")
            .arg(filed ? QStringLiteral(", isFiled = 1") : QString()),
        {tbDots ? 1 : 0, idNum.trimmed()}, QStringLiteral("frmDirect.LoadSaveTBDots"));
}

// The days are stored as given, with no range check here; the caller answers for the number.
void setPatientDays(db::Connection &c, const QString &idNum, int days)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET PatientDays = ? WHERE IDNum = ?"),
              {days, idNum.trimmed()}, QStringLiteral("frmDirect.Save patient days"));
}

// Asks the waiver procedure for what it can fill in on a waiver form; nullopt when it returns no
// row.
std::optional<WaiverPrefill> waiverPrefill(db::Connection &c, const QString &idNum,
                                           const QString &waiverCode)
{
    const db::ProcResult r =
        c.call(QStringLiteral("Benevant..MedicRep_Waiver"), {idNum.trimmed(), waiverCode});
    const db::ResultSet &rs = r.rows;
    if (rs.isEmpty())
        return std::nullopt;
    // Each column is copied only when it isn't null, so a missing amount, exam, reference or date
    // leaves that member at its default instead of turning into a zero or blank value.
    WaiverPrefill p;
    if (!rs.isNull(QStringLiteral("Amount")))
        p.amount = rs.money(QStringLiteral("Amount"));
    if (!rs.isNull(QStringLiteral("ExamName")))
        p.examName = rs.text(QStringLiteral("ExamName"));
    if (!rs.isNull(QStringLiteral("RefNum")))
        p.refNum = rs.text(QStringLiteral("RefNum"));
    if (!rs.isNull(QStringLiteral("Confinement")))
        p.confinement = rs.date(QStringLiteral("Confinement"));
    return p;
}

namespace {

// Reads the row the result set stands on, so a caller with several rows must move to the right one
// first. The members are filled by position and all four are texts: a new order in
// DiagnosisDetails has to be followed here, as the compiler would not notice a swap.
DiagnosisDetails detailsOf(const db::ResultSet &rs)
{
    return DiagnosisDetails{
        rs.text(QStringLiteral("Laterality")), rs.text(QStringLiteral("RVSCode")),
        rs.text(QStringLiteral("RelatedOperation")), rs.text(QStringLiteral("DateOfOperation"))};
}

} // namespace

// Gives the details of one diagnosis line; diagnosisDetailsOfClaim gets those of the whole claim
// with a single query.
std::optional<DiagnosisDetails> diagnosisDetails(db::Connection &c, const QString &idNum,
                                                 const QString &diagId)
{
    // The line number is compared as a number, so the index on (IDNum, DiagID) serves it.
    bool isNumber = false;
    const int line = diagId.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Laterality, RVSCode, RelatedOperation, DateOfOperation FROM "
                               "Benevant.tbMedDiagnosis "
                               "WHERE IDNum = ? AND DiagID = ?"),
                {idNum.trimmed(), line}, QStringLiteral("GetDiagnosisLaterality"));
    if (rs.isEmpty())
        return std::nullopt;
    return detailsOf(rs);
}

// Maps each stored line number to its details. A line without a row has no entry, so the caller
// has to allow for gaps.
QHash<int, DiagnosisDetails> diagnosisDetailsOfClaim(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs =
        c.query(QStringLiteral("SELECT DiagID, Laterality, RVSCode, RelatedOperation, "
                               "DateOfOperation FROM Benevant.tbMedDiagnosis "
                               "WHERE IDNum = ? ORDER BY DiagID"),
                {idNum.trimmed()}, QStringLiteral("GetDiagnosisLaterality"));
    QHash<int, DiagnosisDetails> out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        // Rows without a line number are passed over, and of several rows with the same number the
        // first one returned is kept; a plain insert would let the last one win.
        if (!rs.isNull(QStringLiteral("DiagID")) &&
            !out.contains(rs.integer(QStringLiteral("DiagID"))))
            out.insert(rs.integer(QStringLiteral("DiagID")), detailsOf(rs));
    }
    return out;
}

// Sends the first twenty lines through the procedure and the details of later lines through
// saveDiagnosisDetails. The procedure takes its arguments by field and not by line, hence the six
// lists that are filled side by side and joined afterwards.
void saveDiagnoses(db::Connection &c, const QString &idNum, const QVector<DiagnosisLine> &lines)
{
    // Twenty lines, each field of every line in turn: diagnoses, codes, RVS codes, related
    // operations, operation dates, lateralities.
    constexpr int kLines = 20;
    QStringList fields[6];
    for (int n = 0; n < kLines; ++n) {
        // A claim with fewer lines is filled up with blank ones, since the procedure gets the same
        // number of arguments each time and a short list would shift the fields after it.
        const DiagnosisLine l = n < lines.size() ? lines[n] : DiagnosisLine();
        fields[0] << l.diagnosis;
        fields[1] << l.icdCode;
        fields[2] << l.details.rvsCode;
        fields[3] << l.details.relatedOperation;
        fields[4] << l.details.dateOfOperation;
        fields[5] << l.details.laterality;
    }
    QVariantList args{idNum.trimmed()};
    for (const QStringList &f : fields)
        for (const QString &v : f)
            args << v;
    c.call(QStringLiteral("Benevant..Medic_SaveDiagnosis_New"), args);
    QVector<DiagnosisDetailsLine> beyond;
    for (int n = kLines; n < lines.size(); ++n)
        beyond.push_back({n + 1, lines[n].details});
    saveDiagnosisDetails(c, idNum, beyond);
}

void saveStandardDiagnoses(db::Connection &c, const QString &idNum,
                           const QVector<DiagnosisLine> &lines)
{
    // The texts of lines 6 to 15, their codes, the texts of lines 16 to 20, their codes; a
    // line the window does not have is two empty texts.
    auto field = [&](int line, bool code) {
        // Lines count from 1 and the vector from 0. With seven lines, 6 and 7 are sent as they are
        // and 8 to 20 as empty texts.
        if (line > lines.size())
            return QString();
        return code ? lines[line - 1].icdCode : lines[line - 1].diagnosis;
    };
    QVariantList args{idNum.trimmed()};
    for (const auto &[from, to] : {std::pair{6, 15}, std::pair{16, 20}})
        for (const bool code : {false, true})
            for (int line = from; line <= to; ++line)
                args << field(line, code);
    c.call(QStringLiteral("Benevant..Medic_SaveDiagnosis"), args);
}

// Updates the details of all given lines in one statement. A line number with no stored row
// changes nothing, since the values are only matched against existing rows.
void saveDiagnosisDetails(db::Connection &c, const QString &idNum,
                          const QVector<DiagnosisDetailsLine> &lines)
{
    // An empty list would leave VALUES with no rows, which is not valid SQL.
    if (lines.isEmpty())
        return;
    // One row of values per line, matched to the stored line by its number.
    QStringList rows;
    db::Params p;
    // The parameters must follow the placeholders: five for each line in the order of column1 to
    // column5, then the admission number, whose placeholder stands in the WHERE clause after the
    // values. Two lines make eleven parameters. The cast gives column1 a number type to compare
    // with DiagID.
    for (const DiagnosisDetailsLine &l : lines) {
        rows << QStringLiteral("(CAST(? AS INTEGER), ?, ?, ?, ?)");
        p.add(l.diagId);
        p.add(l.details.rvsCode);
        p.add(l.details.relatedOperation);
        p.add(l.details.dateOfOperation);
        p.add(l.details.laterality);
    }
    p.add(idNum.trimmed());
    c.execute(
        QStringLiteral("UPDATE Benevant.tbMedDiagnosis AS d SET RVSCode = v.column2, "
                       "RelatedOperation = v.column3, "
                       "DateOfOperation = v.column4, Laterality = v.column5 FROM (VALUES %1) AS v "
                       "WHERE d.IDNum = ? AND d.DiagID = v.column1")
            .arg(rows.join(QStringLiteral(", "))),
        p, QStringLiteral("SaveDiagnosisNew details"));
}

// Any row the procedure returns counts, whatever its fields hold.
bool hasDiagnosis(db::Connection &c, const QString &idNum)
{
    return !c.callQuery(QStringLiteral("Benevant..Medic_GetDiagnosis"), {idNum.trimmed()})
                .isEmpty();
}

// Gives the diagnosis text of the patient's history, from one of two tables depending on the kind
// of admission number. nullopt stands both for a number of another kind and for an admission
// without a history row.
std::optional<QString> patientHistoryText(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // An admission's history by its number: an in-patient's, a visit's, none for another.
    const db::AdmissionKind kind = db::admissionKind(id);
    if (kind != db::AdmissionKind::InPatient && kind != db::AdmissionKind::OutPatient)
        return std::nullopt;
    if (kind == db::AdmissionKind::OutPatient) {
        const db::ResultSet rs =
            c.query(QStringLiteral("SELECT Findings, DiagnosisID1 FROM "
                                   "Patient_Data.tbOutPatientHistory WHERE IDNum = ?"),
                    {id}, QStringLiteral("GetPatientHistory"));
        if (rs.isEmpty())
            return std::nullopt;
        // Only the findings are cut to 250 characters; the code is added after the cut so that it
        // is never lost. Findings of 300 characters with code "A09" give 255 characters, ending in
        // "(A09)".
        QString text = rs.text(QStringLiteral("Findings")).left(250);
        const QString code = rs.text(QStringLiteral("DiagnosisID1"));
        if (!code.isEmpty())
            text += QStringLiteral("(") + code + QStringLiteral(")");
        return text;
    }
    // An in-patient's final diagnosis is returned whole, with no cut and no code added.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
        {id}, QStringLiteral("GetPatientHistory"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("FinalDiagnosis"));
}

// A row without a code stays in the list as an empty text, so that a position in the list still
// matches the row it came from.
QStringList medicalRecordsIcdCodes(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs = c.callQuery(QStringLiteral("Medic_GetDiagnosisNew"), {idNum.trimmed()});
    QStringList codes;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        codes << rs.text(QStringLiteral("ICDCode")).trimmed();
    }
    return codes;
}

// The doctors are listed in the order the procedure returns them, with no filter or sort here.
QVector<ListedDoctor> listActualDoctors(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_ListActualDoctor"), {idNum.trimmed()});
    QVector<ListedDoctor> list;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        list.push_back({rs.text(QStringLiteral("DocType")), rs.text(QStringLiteral("DoctorID"))});
    }
    return list;
}

// "C" asks the procedure for the cardiologists alone. The fields are filled by position, and the
// last three are all amounts (actual, insurer, patient), so their order must stay in step with
// StoredDoctorLine.
QVector<StoredDoctorLine> storedCardiologists(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_DoctorInfo"),
                                   {idNum.trimmed(), QStringLiteral("C")});
    QVector<StoredDoctorLine> lines;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        lines.push_back(
            {rs.text(QStringLiteral("DocCode")), rs.text(QStringLiteral("DoctorName")),
             rs.text(QStringLiteral("ServicePerformed")), rs.date(QStringLiteral("DatePerformed")),
             rs.money(QStringLiteral("ActualPF")), rs.money(QStringLiteral("BenevantPF")),
             rs.money(QStringLiteral("PatientPF"))});
    }
    return lines;
}

// Stores one line of the doctors grid. Both procedures take the same eight arguments, so only the
// name differs; the last argument is the grid row the line is kept under.
void saveDoctorRow(db::Connection &c, bool cardiologist, const DoctorRowLine &line)
{
    // A line without a date is sent with the sentinel date text, not with an empty or null date.
    const QString date =
        line.datePerformed ? db::date::toMdy(*line.datePerformed) : db::date::sentinelText();
    c.call(cardiologist ? QStringLiteral("Benevant..Medic_SaveCardiologistInfo")
                        : QStringLiteral("Benevant..Medic_SavePhysicianInfo"),
           {line.idNum.trimmed(), line.code, line.services, date, line.actualPF.toVariant(),
            line.insurerPF.toVariant(), line.patientPF.toVariant(), line.gridRow});
}

// Lists the packages that are active and marked for case rates, by PackageID so that the order is
// the same at each load.
QVector<Package> activeCaseRatePackages(db::Connection &c)
{
    db::ResultSet rs =
        c.query(QStringLiteral("SELECT PackageID, Package, Code FROM Benevant.tbmedpackage_New "
                               "WHERE Status = 1 AND isacr = 1 "
                               "ORDER BY PackageID"),
                {}, QStringLiteral("LoadFirstCaseRates"));
    QVector<Package> list;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        list.push_back({rs.text(QStringLiteral("PackageID")),
                        rs.text(QStringLiteral("Package"), QStringLiteral("1")),
                        rs.text(QStringLiteral("Code"))});
    }
    return list;
}

// Uses the same filter as activeCaseRatePackages, so a code whose package is no longer active is
// not found. Where several active packages share a code, the first by PackageID is taken.
std::optional<Package> caseRatePackageByCode(db::Connection &c, const QString &code)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT PackageID, Package, Code FROM Benevant.tbmedpackage_New "
                               "WHERE Status = 1 AND isacr = 1 AND Code = ? ORDER BY PackageID"),
                {code.trimmed()}, QStringLiteral("LoadFirstCaseRate"));
    if (rs.isEmpty())
        return std::nullopt;
    return Package{rs.text(QStringLiteral("PackageID")),
                   rs.text(QStringLiteral("Package"), QStringLiteral("1")),
                   rs.text(QStringLiteral("Code"))};
}

// Reads the case rates kept on the computed claim. Without a row the result stays at its defaults.
ComputedCaseRates computedCaseRates(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT FirstICDRVS, SecondICDRVS, PackageID, PackageIDSecondary "
                               "FROM Benevant.tbMedActual WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmEntryACR case rates"));
    ComputedCaseRates r;
    if (rs.isEmpty())
        return r;
    // A blank stored code leaves the member at its default, while the packages are set whenever
    // the row exists, even if both are blank. savedPackages thus also tells that the claim has a
    // computed row.
    if (const QString first = rs.text(QStringLiteral("FirstICDRVS")); !first.isEmpty())
        r.firstCode = first;
    if (const QString second = rs.text(QStringLiteral("SecondICDRVS")); !second.isEmpty())
        r.secondCode = second;
    r.savedPackages = std::make_pair(rs.text(QStringLiteral("PackageID")),
                                     rs.text(QStringLiteral("PackageIDSecondary")));
    return r;
}

// The first of the pair is the main package, the second the secondary one; blank texts mean a
// computed claim stored without them.
std::optional<std::pair<QString, QString>> savedCaseRatePackages(db::Connection &c,
                                                                 const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT PackageID, PackageIDSecondary FROM Benevant.tbMedActual WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("frmEntryACR saved case rates"));
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("PackageID")),
                          rs.text(QStringLiteral("PackageIDSecondary")));
}

// Reads the codes from the claim header, where computedCaseRates reads those of the computed
// claim. saveOwnColumns writes both copies from the same values, so a change to one write needs
// the other.
std::optional<std::pair<QString, QString>> claimCaseRateCodes(db::Connection &c,
                                                              const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral(
                    "SELECT FirstICDRVS, SecondICDRVS FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("GetICDRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("FirstICDRVS")),
                          rs.text(QStringLiteral("SecondICDRVS")));
}

std::optional<std::pair<QString, QString>> claimIllnessAndRvs(db::Connection &c,
                                                              const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT IllnessCode, RVS FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("GetRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("IllnessCode")), rs.text(QStringLiteral("RVS")));
}

// The computed claim's own RVS, which can differ from the one claimIllnessAndRvs reads:
// saveOwnColumns sets RVS on the header only.
std::optional<QString> computedClaimRvs(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT RVS FROM Benevant.tbMedActual WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("GetRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("RVS"));
}

std::optional<QString> form1MemberNumber(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT MemberNumber FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmEntryACR form 1 member"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("MemberNumber"));
}

// Hands over the procedure's rows unread, so the caller has to check for an empty result before
// taking fields from it. The number is passed on untrimmed.
db::ResultSet memberInfo(db::Connection &c, const QString &memberNumber)
{
    return c.callQuery(QStringLiteral("Benevant..Medic_MemberInfo"), {memberNumber});
}

std::optional<std::pair<QString, QString>> employerNameAndAddress(db::Connection &c,
                                                                  const QString &employerNum)
{
    const db::ResultSet e = c.query(
        QStringLiteral(
            "SELECT EmployerName, Address FROM Benevant.tbMedEmployer WHERE EmployerNum = ?"),
        {employerNum}, QStringLiteral("frmEntryACR employer"));
    if (e.isEmpty())
        return std::nullopt;
    return std::make_pair(e.text(QStringLiteral("EmployerName")),
                          e.text(QStringLiteral("Address")));
}

// Returns the procedure's rows as they are. The columns written by saveOutsidePayments lie on the
// computed claim and are read by outsidePayments.
db::ResultSet confinementInfo(db::Connection &c, const QString &idNum)
{
    return c.callQuery(QStringLiteral("Benevant..Medic_GetConfinementInfo"), {idNum.trimmed()});
}

namespace {

// "MHO" for the boxes ticked, "ABC" in place of those not.
QString presence(const std::array<bool, 3> &ticked, const QString &present)
{
    // Each position has its own letter for "not ticked", so the code always has three characters
    // and can be read by position: member and others ticked without hospital gives "MBO", nothing
    // ticked gives "ABC". The text for the ticked boxes must have three letters as well.
    static const QString absent = QStringLiteral("ABC");
    QString code;
    for (int i = 0; i < 3; ++i)
        code += ticked[size_t(i)] ? present[i] : absent[i];
    return code;
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Writes the confinement block through its procedure, then the payments made outside the hospital
// onto the computed claim. These are two separate writes, so a caller that wants both or neither
// needs a transaction around the call.
void saveConfinement(db::Connection &c, const QString &idNum, const ConfinementInput &v)
{
    // Medic_SaveConfinementInfo's arguments, in its order.
    QVariantList args;
    // The arguments go by position, 47 in all: 7 here, 8 procedure marks, 8 procedure dates, the Z
    // benefit, 5 and 4 package dates, 9 newborn care marks and 5 closing texts. A changed array
    // size in ConfinementInput would shift everything after it.
    args << idNum.trimmed() << flag(v.referred) << v.referringHci << v.referringAddress
         << v.referralReason << v.disposition
         << (v.privateAccommodation ? QStringLiteral("P") : QStringLiteral("N"));
    for (bool on : v.procedures)
        args << flag(on);
    for (const QString &dates : v.procedureDates)
        args << dates;
    args << v.zBenefit;
    // A date that isn't set still takes its place in the list, since leaving it out would move the
    // later dates forward.
    for (const QDate &d : v.abPackage)
        args << db::date::toMdy(d);
    for (const QDate &d : v.mcpPackage)
        args << db::date::toMdy(d);
    for (bool on : v.essentialNewbornCare)
        args << flag(on);
    args << v.tbDots << presence(v.newbornCare, QStringLiteral("ENH")) << v.laboratoryNumber
         << v.cataract << v.filterCardNo;
    c.call(QStringLiteral("Benevant..Medic_SaveConfinementInfo"), args);
    saveOutsidePayments(c, idNum,
                        {presence(v.paidBy, QStringLiteral("MHO")),
                         presence(v.doctorPaidBy, QStringLiteral("MHO")), v.drugsOutside,
                         v.labOutside});
}

std::optional<OutsidePayments> outsidePayments(db::Connection &c, const QString &idNum)
{
    const db::ResultSet a =
        c.query(QStringLiteral("SELECT PaidBy, DocPaidBy, DrugsOutside, LabOutside FROM "
                               "Benevant.tbMedActual WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("LoadConfinementInfo"));
    if (a.isEmpty())
        return std::nullopt;
    return OutsidePayments{a.text(QStringLiteral("PaidBy")), a.text(QStringLiteral("DocPaidBy")),
                           a.money(QStringLiteral("DrugsOutside")),
                           a.money(QStringLiteral("LabOutside"))};
}

// Updates the computed claim, which must already have its row; the two codes are stored as given,
// in the three-letter form that presence builds.
void saveOutsidePayments(db::Connection &c, const QString &idNum, const OutsidePayments &v)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PaidBy = ?, DocPaidBy = ?, "
                             "DrugsOutside = ?, LabOutside = ? "
                             "WHERE IDNum = ?"),
              {v.paidBy, v.docPaidBy, v.drugs.toVariant(), v.lab.toVariant(), idNum.trimmed()},
              QStringLiteral("SaveConfinementInfo"));
}

// Writes the columns a window keeps for itself to the claim header, the computed claim and form 1.
// caseRateCodes and packageAndRefiled choose between three kinds of window; a column the window
// doesn't have is left out of the statement, so its stored value stays.
void saveOwnColumns(db::Connection &c, const QString &idNum, const OwnColumns &v)
{
    const QString id = idNum.trimmed();
    // The claim header's own columns in one statement: those of every window, then the
    // case-rate codes or the refiled mark where the window keeps them.
    QStringList columns;
    db::Params p;
    // Adds a column and its value together, which keeps the placeholders and parameters in the
    // same order. The column name goes into the SQL text itself, so it must be a literal from the
    // code and never input.
    auto set = [&](const char *column, const QVariant &value) {
        columns << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        p.add(value);
    };
    // A window without the filed box files its claim with the header's own write.
    if (v.filed)
        columns << QStringLiteral("isFiled = 1");
    // An unset cashMeds leaves the column alone; false is an answer and is stored as 0.
    if (v.cashMeds)
        set("isCashMeds", *v.cashMeds ? 1 : 0);
    set("IllnessCode", v.illnessCode);
    set("RVS", v.rvs);
    if (v.caseRateCodes) {
        set("FirstICDRVS", v.firstCode);
        set("SecondICDRVS", v.secondCode);
        set("FirstICDRVSAddOn", v.firstAddOn);
        set("SecondICDRVSAddOn", v.secondAddOn);
    }
    // Written for a case-rate window whatever packageAndRefiled says, and for a standard window
    // that has the mark. With both flags false the stored mark stays.
    if (v.caseRateCodes || v.packageAndRefiled)
        set("TagRefiled", v.refiled ? 1 : 0);
    // The admission number is added last because its placeholder follows the SET list. That list
    // is never empty, as the illness code and RVS are in it for every window.
    p.add(id);
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET %1 WHERE IDNum = ?")
                  .arg(columns.join(QStringLiteral(", "))),
              p,
              v.caseRateCodes       ? QStringLiteral("frmEntryACR.Save claim header")
              : v.packageAndRefiled ? QStringLiteral("frmEntry.Save claim header")
                                    : QStringLiteral("frmOldEntry.Save claim header"));
    if (v.storePatientDays)
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET PatientDays = ? WHERE IDNum = ?"),
            {v.patientDays, id}, QStringLiteral("frmEntryACR.Save patient days"));
    // A case-rate window stores its codes and both packages here. A window with one package stores
    // PackageID alone and leaves PackageIDSecondary as it was; one with neither doesn't touch the
    // computed claim. A package text that is no number is stored as null and so clears the column.
    if (v.caseRateCodes)
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedActual SET FirstICDRVS = ?, SecondICDRVS = ?, "
                           "FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ?, PackageID = ?, "
                           "PackageIDSecondary = ? WHERE IDNum = ?"),
            {v.firstCode, v.secondCode, v.firstAddOn, v.secondAddOn, packageValue(v.packageId),
             packageValue(v.packageIdSecondary), id},
            QStringLiteral("frmEntryACR.Save computed claim"));
    else if (v.packageAndRefiled)
        c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = ? WHERE IDNum = ?"),
                  {packageValue(v.packageId), id}, QStringLiteral("frmEntry.Save package"));
    // A blank member number is not written, so an empty box can't wipe out the number form 1
    // already holds.
    if (!v.memberNumber.trimmed().isEmpty())
        c.execute(QStringLiteral("UPDATE Benevant.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"),
                  {v.memberNumber, id}, QStringLiteral("frmEntryACR.Save form 1 member"));
}

// Changes the case type alone; the isPTB mark that readCaseType returns with it is left as stored.
void updateCaseType(db::Connection &c, const QString &idNum, const QString &caseType)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET CaseType = ? WHERE IDNum = ?"),
              {caseType, idNum.trimmed()}, QStringLiteral("frmEntryACR.LoadSaveInfo case type"));
}

// Reads tbMedPackage, not the tbmedpackage_New table of the case-rate lists. The query has no code
// column, so the code of each entry is empty.
QVector<Package> activeBenefitPackages(db::Connection &c)
{
    db::ResultSet rs =
        c.query(QStringLiteral("SELECT PackageID, Package FROM Benevant.tbMedPackage "
                               "WHERE Status = 1 ORDER BY PackageID"),
                {}, QStringLiteral("frmEntry.LoadPackages"));
    QVector<Package> list;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        list.push_back({rs.text(QStringLiteral("PackageID")).trimmed(),
                        rs.text(QStringLiteral("Package"), QStringLiteral("1")), QString()});
    }
    return list;
}

// Can set the filed mark or take it back, unlike the writes above that only set it. The result is
// false when the procedure reports no row changed.
bool updatePatientFiledStatus(db::Connection &c, const QString &idNum, bool filed)
{
    return c.call(QStringLiteral("Benevant..Medic_UpdatePatientFiledStatus"),
                  {idNum.trimmed(), filed ? 1 : 0})
               .affected > 0;
}

// Both marks come from one read of the header, so they belong to the same state of the claim;
// nullopt means there is no header row.
std::optional<ClaimTags> claimTags(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral(
                    "SELECT TagTransmittal, TagRefiled FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmEntry.Form_Load tags"));
    if (rs.isEmpty())
        return std::nullopt;
    return ClaimTags{rs.flag(QStringLiteral("TagTransmittal")),
                     rs.flag(QStringLiteral("TagRefiled"))};
}

// Takes the claim off the list by marking its form 2 as printed; nothing is deleted, and calling
// it again changes nothing.
void removeFromUnprintedList(db::Connection &c, const QString &idNum)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"),
              {idNum.trimmed()}, QStringLiteral("frmEntry unprinted list"));
}

} // namespace claim_record
