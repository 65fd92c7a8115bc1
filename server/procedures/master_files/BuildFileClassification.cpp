#include "procedures/components/BuildItemSql.h"

#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The operating-room items (other revenue of section "OR") and the supplies, as the
// classification window lists them. Argument: the search text.
BENEVANT_PROCEDURE("Benevant..MedicBuild_OR", 1)
{
    return db::ProcResult{
        buildfiles::listItems(conn, buildfiles::kOperatingRoomList, args.value(0).toString()), 0};
}

BENEVANT_PROCEDURE("Benevant..MedicBuild_Supplies", 1)
{
    return db::ProcResult{
        buildfiles::listItems(conn, buildfiles::kSuppliesList, args.value(0).toString()), 0};
}

// A not-covered item's classification, one procedure per department. Arguments: the item's
// code and the value ("1" to "4" a type, "A" to "D" a category, "" no type).
#define BNV_NONMED(name, department)                                                               \
    BENEVANT_PROCEDURE(name, 2)                                                                    \
    {                                                                                              \
        buildfiles::storeClassification(conn, department, args.value(0).toString(),                \
                                        args.value(1).toString(), QStringLiteral("N"));            \
        return db::ProcResult();                                                                   \
    }

BNV_NONMED("Benevant..MedicUpdate_CTScanNonMed", QStringLiteral("CT"))
BNV_NONMED("Benevant..MedicUpdate_DrugsSuppliesNonMed", QStringLiteral("INV"))
BNV_NONMED("Benevant..MedicUpdate_HeartStationNonMed", QStringLiteral("HS"))
BNV_NONMED("Benevant..MedicUpdate_LaboratoryNonMed", QStringLiteral("LB"))
BNV_NONMED("Benevant..MedicUpdate_NuclearNOnMed", QStringLiteral("NU"))
BNV_NONMED("Benevant..MedicUpdate_PTNonMed", QStringLiteral("PT"))
BNV_NONMED("Benevant..MedicUpdate_RespiratoryNonMed", QStringLiteral("PA"))
BNV_NONMED("Benevant..MedicUpdate_XrayNonMed", QStringLiteral("XR"))
BNV_NONMED("Benevant..MedicUpdate_UltrasoundNonMed", QStringLiteral("US"))
BNV_NONMED("Benevant..MedicUpdate_OthersNonMed", QStringLiteral("OT"))
BNV_NONMED("Benevant..MedicUpdate_RevenueCentersNonMed", QStringLiteral("RC"))

#undef BNV_NONMED

// Appends one change of a classification. Arguments: item code, section code, employee
// code, remarks; the change is dated by the server.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_InsertBuildFileLog", 4, R"SQL(
INSERT INTO Benevant.tbMedBuildFileLog (ItemID, SectionID, EmployeeCode, Remarks, ChangeDate)
VALUES (?, ?, ?, ?, CURRENT_TIMESTAMP)
)SQL");

namespace {

// The section codes the classification logs under for one department each; the Others'
// rows carry their item's own section ("OR" among them), the revenue centres' their code.
const QStringList kFixedSections = {
    QStringLiteral("CT"), QStringLiteral("INV"), QStringLiteral("HS"),
    QStringLiteral("LB"), QStringLiteral("NU"),  QStringLiteral("PT"),
    QStringLiteral("PA"), QStringLiteral("XR"),  QStringLiteral("US")};

} // namespace

// The changes of one tab of the log window. Arguments: the key (an employee code for mode
// "1", a day "mm/dd/yyyy" for mode "2"), the tab's section code ("OT" the other revenue and
// operating-room rows, "RC" the revenue centres) and the mode. Columns: Code, Description,
// Change Date, User Name, Remarks, oldest first.
BENEVANT_PROCEDURE("Benevant..Medic_GetBuildFileLog", 3)
{
    const QString key = args.value(0).toString().trimmed();
    const QString section = args.value(1).toString().trimmed().toUpper();
    const QString mode = args.value(2).toString().trimmed();

    // A revenue centre's change is logged under its own code, which may also be a section
    // code ("LB"): a row naming a centre under its own code is the centre's.
    const QString centre = QStringLiteral("(COALESCE(l.SectionID, '') = l.ItemID AND EXISTS "
                                          "(SELECT 1 FROM Build_File.tbCoBuildItem r "
                                          "WHERE r.DepartmentID = 'RC' AND r.ItemID = l.ItemID))");
    QVariantList sectionArgs;
    QString department = section;
    QString sectionWhere;
    if (section == QLatin1String("RC")) {
        sectionWhere = centre;
    } else if (section == QLatin1String("OT")) {
        // The Others' rows carry their item's own section ("OR" among them).
        QString fixed;
        for (const QString &s : kFixedSections) {
            fixed += fixed.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            sectionArgs.append(s);
        }
        sectionWhere = QStringLiteral("NOT %1 AND COALESCE(l.SectionID, '') NOT IN (%2) "
                                      "AND EXISTS (SELECT 1 FROM Build_File.tbCoBuildItem o "
                                      "WHERE o.DepartmentID = 'OT' AND o.ItemID = l.ItemID)")
                           .arg(centre, fixed);
    } else {
        sectionArgs = {section};
        sectionWhere = QStringLiteral("l.SectionID = ? AND NOT ") + centre;
    }

    QString keyWhere;
    QVariantList keyArgs;
    if (mode == QLatin1String("1")) {
        keyWhere = QStringLiteral("l.EmployeeCode = ?");
        keyArgs = {key};
    } else {
        // A key that is no date finds nothing.
        const auto day = db::date::fromMdy(key);
        keyWhere = QStringLiteral("l.ChangeDate >= ? AND l.ChangeDate < ?");
        keyArgs = {day ? QDateTime(*day, QTime(0, 0)) : QDateTime(QDate(9999, 12, 31), QTime(0, 0)),
                   day ? QDateTime(day->addDays(1), QTime(0, 0))
                       : QDateTime(QDate(9999, 12, 31), QTime(0, 0))};
    }
    const QVariantList all = QVariantList{department} + sectionArgs + keyArgs;

    const QString sql =
        QStringLiteral("SELECT l.ItemID AS Code, "
                       "COALESCE((SELECT MIN(i.ItemName) FROM Build_File.tbCoBuildItem i WHERE "
                       "i.DepartmentID = ? "
                       "AND i.ItemID = l.ItemID), '') AS Description, "
                       "l.ChangeDate AS \"Change Date\", "
                       "COALESCE(NULLIF(TRIM(COALESCE(p.LastName, '') || "
                       "CASE WHEN COALESCE(p.FirstName, '') = '' THEN '' ELSE ', ' || p.FirstName "
                       "END), ''), l.EmployeeCode, '') AS \"User Name\", "
                       "COALESCE(l.Remarks, '') AS Remarks "
                       "FROM Benevant.tbMedBuildFileLog l "
                       "LEFT JOIN Password.tbpasswordmaster p ON p.EmployeeID = l.EmployeeCode "
                       "WHERE %1 AND %2 ORDER BY l.ChangeDate, l.LogID")
            .arg(sectionWhere, keyWhere);
    return db::ProcResult{conn.query(sql, db::Params(all), source), 0};
}
