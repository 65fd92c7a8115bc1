#include "claim_entry/record/ClaimRecordDb.h"

#include "components/claims/ClaimTree.h"

#include "platform/db/Connection.h"

namespace claim_record {

namespace {

// A package ID as the computed claim keeps it: a number, or nothing.
QVariant packageValue(const QString &id)
{
    bool ok = false;
    const int v = id.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant(QMetaType(QMetaType::Int));
}

bool lastIsDigit(const QString &idNum)
{
    return !idNum.isEmpty() && idNum.back().isDigit();
}

} // namespace

std::optional<CaseTypeRow> readCaseType(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT CaseType, isPTB FROM Benevant.tbMedActual WHERE IDNum = ?"), {idNum},
        QStringLiteral("frmEntryACR.GetCaseType"));
    if (rs.isEmpty())
        return std::nullopt;
    return CaseTypeRow{rs.text(QStringLiteral("CaseType")), rs.text(QStringLiteral("isPTB"), QStringLiteral("Y"))};
}

int savedPatientDays(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT PatientDays FROM tbMedPatient WHERE IDNum = ?"),
                                     {idNum.trimmed()}, QStringLiteral("GetSavedPatientDays"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PatientDays"));
}

QString dischargeDateRaw(db::Connection &c, const QString &idNum)
{
    const QString table = lastIsDigit(idNum) ? QStringLiteral("Patient_Data.tbPatient")
                                             : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet rs = c.query(QStringLiteral("SELECT DcrDate FROM %1 WHERE IDNum = ?").arg(table), {idNum},
                                     QStringLiteral("GetDischargeDateRaw"));
    if (rs.isEmpty() || rs.isNull(QStringLiteral("DcrDate")))
        return QString();
    return claimDateTimeText(rs.dateTime(QStringLiteral("DcrDate")));
}

QString admittingDiagnosis(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"), {idNum.trimmed()},
        QStringLiteral("GetAdmittingDiagnosis"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("AdmDiagnosis"));
}

bool isCashMeds(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT isCashMeds FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                                     {idNum.trimmed()}, QStringLiteral("IsCashMeds"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isCashMeds"));
}

QString admissionTime(db::Connection &c, const QString &idNum)
{
    for (const QString &table : {QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Patient_Data.tbOutPatient")}) {
        const db::ResultSet rs = c.query(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {idNum},
                                         QStringLiteral("GetAdmissionDateTime"));
        if (!rs.isEmpty())
            return rs.dateTime(QStringLiteral("AdmDate")).time().toString(QStringLiteral("HH:mm:ss"));
    }
    return QString();
}

int admissionMemberType(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetMemberType"), {idNum.trimmed()});
    if (rs.isEmpty())
        return 1;
    const int t = rs.integer(QStringLiteral("MemberType"));
    return t == 0 ? 1 : t;
}

bool isHemodialysisPatient(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND IsHemodialysis = 1"), {idNum},
        QStringLiteral("IsHemodialysisPatient"));
    return !rs.isEmpty();
}

QString erFlag(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT ERNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND COALESCE(ERNum, '') <> ''"),
        {idNum}, QStringLiteral("GetERFlag"));
    return rs.isEmpty() ? QString() : QStringLiteral("W/ ER");
}

std::optional<QString> patientRelationship(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Relationship FROM Benevant.tbMedRelationship WHERE IDNum = ?"), {idNum.trimmed()},
        QStringLiteral("LoadPatientRelationship"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("Relationship"));
}

db::Money doctorPF(db::Connection &c, const QString &idNum, const QString &docCode, int mode)
{
    const db::ResultSet rs = c.callQuery(mode == 1 ? QStringLiteral("Medic_GetPF") : QStringLiteral("Medic_GetBenevantPF"),
                                         {idNum, docCode});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Amount"));
}

QString firstCaseRate(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT FirstICDRVS FROM Benevant.tbMedActual WHERE IDNum = ?"),
                                     {idNum}, QStringLiteral("GetFirstCaseRate"));
    const QString code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("FirstICDRVS"));
    return code.isEmpty() ? QStringLiteral("1") : code;
}

QString secondCaseRate(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT SecondICDRVS FROM Benevant.tbMedActual WHERE IDNum = ?"),
                                     {idNum}, QStringLiteral("GetSecondCaseRate"));
    const QString code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("SecondICDRVS"), QStringLiteral("1"));
    return code.isEmpty() ? QStringLiteral("1") : code;
}

QString footerRemarks(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("FooterRemarks"));
}

void saveFooterRemarks(db::Connection &c, const QString &idNum, const QString &remarks)
{
    c.call(QStringLiteral("Benevant..Medic_SaveFooterRemarks"), {idNum.trimmed(), remarks.trimmed()});
}

std::optional<std::pair<QString, QString>> admBenevantType(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetAdmBenevantType"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Description")));
}

void updateAdmBenevantType(db::Connection &c, const QString &idNum, const QString &code)
{
    c.call(QStringLiteral("Medic_UpdateAdmBenevantType"), {idNum, code});
}

bool isExistsVLDATable(db::Connection &c, const QString &code)
{
    return !c.query(QStringLiteral("SELECT VLDACode FROM Benevant.tbAdmVLDATable WHERE VLDACode = ?"), {code},
                    QStringLiteral("isExistsVLDATable"))
                .isEmpty();
}

std::optional<QString> transmittalCategory(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT TransMemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {idNum},
        QStringLiteral("Medic_GetTransmittalCategory"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("TransMemberType"));
}

void setTransmittalCategory(db::Connection &c, const QString &idNum, const QString &letter)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransMemberType = ? WHERE IDNum = ?"), {letter, idNum},
              QStringLiteral("UpdateTransmittalCategory"));
}

std::optional<DiagnosisDetails> diagnosisDetails(db::Connection &c, const QString &idNum, const QString &diagId)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Laterality, RVSCode, RelatedOperation, DateOfOperation FROM Benevant.tbMedDiagnosis "
                       "WHERE IDNum = ? AND CAST(DiagID AS VARCHAR(10)) = ?"),
        {idNum.trimmed(), diagId}, QStringLiteral("GetDiagnosisLaterality"));
    if (rs.isEmpty())
        return std::nullopt;
    return DiagnosisDetails{rs.text(QStringLiteral("Laterality")), rs.text(QStringLiteral("RVSCode")),
                            rs.text(QStringLiteral("RelatedOperation")), rs.text(QStringLiteral("DateOfOperation"))};
}

void saveDiagnosisNew(db::Connection &c, const QVariantList &args121)
{
    c.call(QStringLiteral("Benevant..Medic_SaveDiagnosis_New"), args121);
}

bool hasDiagnosis(db::Connection &c, const QString &idNum)
{
    return !c.callQuery(QStringLiteral("Benevant..Medic_GetDiagnosis"), {idNum.trimmed()}).isEmpty();
}

std::optional<QString> patientHistoryText(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.endsWith(QLatin1Char('B'))) {
        const db::ResultSet rs = c.query(
            QStringLiteral("SELECT Findings, DiagnosisID1 FROM Patient_Data.tbOutPatientHistory WHERE IDNum = ?"), {id},
            QStringLiteral("GetPatientHistory"));
        if (rs.isEmpty())
            return std::nullopt;
        QString text = rs.text(QStringLiteral("Findings")).left(250);
        const QString code = rs.text(QStringLiteral("DiagnosisID1"));
        if (!code.isEmpty())
            text += QStringLiteral("(") + code + QStringLiteral(")");
        return text;
    }
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"), {id},
        QStringLiteral("GetPatientHistory"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("FinalDiagnosis"));
}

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

QVector<ListedDoctor> listActualDoctors(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_ListActualDoctor"), {idNum});
    QVector<ListedDoctor> list;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        list.push_back({rs.text(QStringLiteral("DocType")), rs.text(QStringLiteral("DoctorID"))});
    }
    return list;
}

QVector<StoredDoctorLine> storedCardiologists(db::Connection &c, const QString &idNum)
{
    db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_DoctorInfo"), {idNum, QStringLiteral("C")});
    QVector<StoredDoctorLine> lines;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        lines.push_back({rs.text(QStringLiteral("DocCode")), rs.text(QStringLiteral("DoctorName")),
                         rs.text(QStringLiteral("ServicePerformed")), rs.date(QStringLiteral("DatePerformed")),
                         rs.money(QStringLiteral("ActualPF")), rs.money(QStringLiteral("BenevantPF")),
                         rs.money(QStringLiteral("PatientPF"))});
    }
    return lines;
}

void saveDoctorRow(db::Connection &c, bool cardiologist, const QVariantList &args8)
{
    c.call(cardiologist ? QStringLiteral("Benevant..Medic_SaveCardiologistInfo")
                        : QStringLiteral("Benevant..Medic_SavePhysicianInfo"),
           args8);
}

QVector<Package> activeCaseRatePackages(db::Connection &c)
{
    db::ResultSet rs = c.query(
        QStringLiteral("SELECT PackageID, Package, Code FROM Benevant.tbmedpackage_New WHERE Status = 1 AND isacr = 1 "
                       "ORDER BY PackageID"),
        {}, QStringLiteral("LoadFirstCaseRates"));
    QVector<Package> list;
    for (int i = 0; i < rs.rowCount(); ++i) {
        rs.move(i);
        list.push_back({rs.text(QStringLiteral("PackageID")), rs.text(QStringLiteral("Package"), QStringLiteral("1")),
                        rs.text(QStringLiteral("Code"))});
    }
    return list;
}

std::optional<Package> caseRatePackageByCode(db::Connection &c, const QString &code)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT PackageID, Package, Code FROM Benevant.tbmedpackage_New "
                       "WHERE Status = 1 AND isacr = 1 AND Code = ? ORDER BY PackageID"),
        {code.trimmed()}, QStringLiteral("LoadFirstCaseRate"));
    if (rs.isEmpty())
        return std::nullopt;
    return Package{rs.text(QStringLiteral("PackageID")), rs.text(QStringLiteral("Package"), QStringLiteral("1")),
                   rs.text(QStringLiteral("Code"))};
}

std::optional<std::pair<QString, QString>> claimCaseRateCodes(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT FirstICDRVS, SecondICDRVS FROM Benevant.tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()},
        QStringLiteral("GetICDRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS")));
}

std::optional<std::pair<QString, QString>> claimIllnessAndRvs(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT IllnessCode, RVS FROM Benevant.tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()},
        QStringLiteral("GetRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("IllnessCode")), rs.text(QStringLiteral("RVS")));
}

std::optional<QString> computedClaimRvs(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT RVS FROM Benevant.tbMedActual WHERE IDNum = ?"),
                                     {idNum.trimmed()}, QStringLiteral("GetRVSInfo"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("RVS"));
}

std::optional<QString> form1MemberNumber(db::Connection &c, const QString &idNum)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT MemberNumber FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
                                     {idNum.trimmed()}, QStringLiteral("frmEntryACR form 1 member"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("MemberNumber"));
}

void saveOwnColumns(db::Connection &c, const QString &idNum, const OwnColumns &v)
{
    const QString id = idNum.trimmed();
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = ?, IllnessCode = ?, RVS = ?, FirstICDRVS = ?, "
                             "SecondICDRVS = ?, FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ?, TagRefiled = ? WHERE IDNum = ?"),
              {v.cashMeds ? 1 : 0, v.illnessCode, v.rvs, v.firstCode, v.secondCode, v.firstAddOn, v.secondAddOn,
               v.refiled ? 1 : 0, id},
              QStringLiteral("frmEntryACR.Save claim header"));
    if (v.storePatientDays)
        c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET PatientDays = ? WHERE IDNum = ?"), {v.patientDays, id},
                  QStringLiteral("frmEntryACR.Save patient days"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET FirstICDRVS = ?, SecondICDRVS = ?, FirstICDRVSAddOn = ?, "
                             "SecondICDRVSAddOn = ?, PackageID = ?, PackageIDSecondary = ? WHERE IDNum = ?"),
              {v.firstCode, v.secondCode, v.firstAddOn, v.secondAddOn, packageValue(v.packageId),
               packageValue(v.packageIdSecondary), id},
              QStringLiteral("frmEntryACR.Save computed claim"));
    if (!v.memberNumber.trimmed().isEmpty())
        c.execute(QStringLiteral("UPDATE Benevant.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"), {v.memberNumber, id},
                  QStringLiteral("frmEntryACR.Save form 1 member"));
}

void updateCaseType(db::Connection &c, const QString &idNum, const QString &caseType)
{
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET CaseType = ? WHERE IDNum = ?"), {caseType, idNum},
              QStringLiteral("frmEntryACR.LoadSaveInfo case type"));
}

} // namespace claim_record
