// What the case-rate computation windows read beyond the claims of the earlier steps: the
// case-rate master's flags and hospital amounts, the codes each case rate covers, the older
// package list's case-rate columns, the relative value scale's tree, the saved multipliers of
// the computed claims, the billing dates of the discharged bills (one account endorsed) and
// one tentative computation.
// It draws nothing from the random source, so the data of the other steps stays as it was.
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

namespace {

bool isEmpty(db::Connection &c, const QString &table)
{
    return c.query(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table), {},
                   QStringLiteral("demo count"))
               .integer(QStringLiteral("n")) == 0;
}

} // namespace

BENEVANT_DEMO_STEP(950, "case-rate computation")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo computation");
    // A case rate's hospital amount is its share without the fee; one case rate may be
    // claimed more than once and one is a Z benefit.
    c.execute(QStringLiteral("UPDATE Benevant.tbmedpackage_New SET MedRoomBoard = COALESCE(Amount, "
                             "0) - COALESCE(PF, 0), "
                             "IsAllowSlashing = 0, isZBenefit = 0, canMultiple = 0"),
              {}, source);
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbmedpackage_New SET canMultiple = 1 WHERE PackageID IN (13, 14)"),
        {}, source);
    c.execute(
        QStringLiteral("UPDATE Benevant.tbmedpackage_New SET isZBenefit = 1 WHERE PackageID = 16"),
        {}, source);
    c.execute(QStringLiteral(
                  "UPDATE Benevant.tbmedpackage_New SET isAllowSecondCR = 0 WHERE PackageID = 5"),
              {}, source);

    auto packages = c.prepare(
        QStringLiteral(
            "UPDATE Benevant.tbMedPackage SET Code = ?, PF = ?, MedRoomBoard = ?, HCIPercentage = "
            "70, "
            "PFPercentage = 30, Status = ?, isACR = ?, isAllowSecondCR = 1, canMultiple = 0 "
            "WHERE PackageID = ?"),
        source);
    for (const demo::DemoPackage &p : demo::kPackages) {
        const db::Money amount = db::Money::fromUnits(qint64(p.amount) * db::Money::Scale);
        const db::Money pf = db::Money::fromUnits(qint64(p.amount) * 3 / 10 * db::Money::Scale);
        packages->execute({QString::fromLatin1(p.code), QVariant::fromValue(pf),
                           QVariant::fromValue(amount - pf), p.active ? 1 : 0, p.caseRate ? 1 : 0,
                           p.id});
    }

    // ICD codes the case rates cover (their own and a sub-code), and RVS codes.
    if (isEmpty(c, QStringLiteral("Benevant.tbMed_MedicalCaseRates"))) {
        demo::Inserter icd(c, QStringLiteral("Benevant.tbMed_MedicalCaseRates"),
                           {QStringLiteral("PackageID"), QStringLiteral("ICDCode"),
                            QStringLiteral("Description")});
        demo::Inserter rvs(c, QStringLiteral("Benevant.tbMed_Procedures"),
                           {QStringLiteral("PackageID"), QStringLiteral("RVSCode"),
                            QStringLiteral("Description")});
        for (const demo::DemoPackage &p : demo::kPackages) {
            const QString code = QString::fromLatin1(p.code);
            if (p.id == 1 || code.isEmpty())
                continue;
            if (code[0].isLetter()) {
                icd.add({p.id, code, QString::fromLatin1(p.name).toUpper()});
                if (!code.contains(QLatin1Char('.')))
                    icd.add(
                        {p.id, code + QStringLiteral(".9"),
                         QString::fromLatin1(p.name).toUpper() + QStringLiteral(", UNSPECIFIED")});
            } else {
                rvs.add({p.id, code, QString::fromLatin1(p.name).toUpper()});
            }
        }
    }

    // The relative value scale's classifications and the demo's procedures under them.
    if (isEmpty(c, QStringLiteral("Benevant.tbMedRVSTree"))) {
        demo::Inserter tree(c, QStringLiteral("Benevant.tbMedRVSTree"),
                            {QStringLiteral("Node_Key"), QStringLiteral("Parent_Key"),
                             QStringLiteral("Kind"), QStringLiteral("Description"),
                             QStringLiteral("SortOrder")});
        // clang-format off
        const struct { const char *key, *parent, *kind, *description; } nodes[] = {
            {"_10", "_0", "C", "Digestive System"},
            {"_11", "_10", "C", "Abdomen, Peritoneum and Omentum"},
            {"_20", "_0", "C", "Maternity Care and Delivery"},
            {"_30", "_0", "C", "Eye and Ocular Adnexa"},
            {"44950", "_10", "P", "Appendectomy"},
            {"47562", "_10", "P", "Laparoscopic Cholecystectomy"},
            {"49505", "_11", "P", "Herniorrhaphy, Inguinal"},
            {"59400", "_20", "P", "Normal Spontaneous Delivery"},
            {"59510", "_20", "P", "Cesarean Section"},
            {"66984", "_30", "P", "Cataract Extraction with IOL"},
        };
        // clang-format on
        int order = 0;
        for (const auto &n : nodes)
            tree.add({QString::fromLatin1(n.key), QString::fromLatin1(n.parent),
                      QString::fromLatin1(n.kind), QString::fromLatin1(n.description), ++order});
    }

    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET FirstMultiplier = 1 WHERE FirstMultiplier IS NULL"),
        {}, source);
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET SecondMultiplier = 1 WHERE SecondMultiplier IS NULL"),
        {}, source);
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET CaseType = 'O' WHERE COALESCE(CaseType, '') = ''"),
        {}, source);

    // Billing closes a bill on the day of discharge; the latest discharged admission without a
    // computation has been endorsed.
    c.execute(
        QStringLiteral(
            "UPDATE Patient_Data.tbPatient SET BillingDate = DcrDate WHERE DcrDate IS NOT NULL"),
        {}, source);
    const db::ResultSet endorsed = c.query(
        QStringLiteral(
            "SELECT MAX(p.IDNum) AS IDNum FROM Patient_Data.tbPatient p WHERE p.DcrDate IS NOT "
            "NULL "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum)"),
        {}, source);
    if (!endorsed.isEmpty() && !endorsed.isNull(QStringLiteral("IDNum")))
        c.execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-000451', isAdjust = 0 "
                "WHERE IDNum = ?"),
            {endorsed.text(QStringLiteral("IDNum"))}, source);

    // The latest computed claim with a surgeon was printed tentatively, with the amounts it
    // was then saved with, by the user who saved it.
    if (isEmpty(c, QStringLiteral("Benevant.Medic_DumpActual")))
        c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpActual (IDNum, UserID, HospNum, ActualRoomBoard, "
                "ActualDrugs, "
                "ActualXrayLabOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, "
                "PatientRoomBoard, "
                "PatientDrugs, PatientXrayLabOthers, PatientOR, CaseType, RVSCode, RUV, "
                "MemberType, isMaximize, "
                "DateDumped) "
                "SELECT a.IDNum, a.UserID, p.HospNum, COALESCE(a.ActualRoomBoard, 0), "
                "COALESCE(a.ActualDrugs, 0), "
                "COALESCE(a.ActualXrayLabOthers, 0), COALESCE(a.ActualOR, 0), "
                "COALESCE(a.MedRoomBoard, 0), "
                "COALESCE(a.MedDrug, 0), COALESCE(a.MedOthers, 0), COALESCE(a.MedOR, 0), "
                "COALESCE(a.ActualRoomBoard, 0) - COALESCE(a.MedRoomBoard, 0), "
                "COALESCE(a.ActualDrugs, 0) - COALESCE(a.MedDrug, 0), "
                "COALESCE(a.ActualXrayLabOthers, 0) - COALESCE(a.MedOthers, 0), "
                "COALESCE(a.ActualOR, 0) - COALESCE(a.MedOR, 0), a.CaseType, COALESCE(a.RVSCode, "
                "''), "
                "COALESCE(a.RUV, 0), '1', 0, a.DateComputed "
                "FROM Benevant.tbMedActual a JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
                "WHERE a.IDNum = (SELECT MAX(d.IDNum) FROM Benevant.tbMedDoctors d JOIN "
                "Benevant.tbMedActual s "
                "ON s.IDNum = d.IDNum WHERE d.DocType = 'S')"),
            {}, source);
    // With it, the doctors' fees its grid showed: those saved, line by line.
    if (isEmpty(c, QStringLiteral("Benevant.Medic_DumpDoctorPF"))) {
        const db::ResultSet doctors =
            c.query(QStringLiteral(
                        "SELECT d.IDNum, u.UserID, d.DocCode, d.DocType, d.ActualPF, d.BenevantPF "
                        "FROM Benevant.tbMedDoctors d JOIN Benevant.Medic_DumpActual u ON u.IDNum "
                        "= d.IDNum "
                        "WHERE COALESCE(d.DocCode, '') <> '' "
                        "ORDER BY d.IDNum, u.UserID, d.DocType, COALESCE(d.GridRow, 0), d.LineNo"),
                    {}, source);
        demo::Inserter fees(c, QStringLiteral("Benevant.Medic_DumpDoctorPF"),
                            {QStringLiteral("IDNum"), QStringLiteral("UserID"),
                             QStringLiteral("LineNo"), QStringLiteral("DocCode"),
                             QStringLiteral("DocTag"), QStringLiteral("ActualPF"),
                             QStringLiteral("BenevantPF")});
        int line = 0;
        for (const auto &row : doctors.rows())
            fees.add({row[0], row[1], ++line, row[2], row[3], row[4], row[5]});
    }
}
