/*
 * Rebuilds one confinement row per save: the column list fixes both the order in which arguments
 * are read and the order of the INSERT, while a column's name prefix decides how its value is
 * converted. The old row is deleted just before the new one goes in, so nothing from the earlier
 * save is carried over.
 */
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

#include <QStringList>

namespace {
// Columns in the order of the 46 values after the admission number.
// clang-format off
const QStringList kColumns = {
    "isPatientReferred", "NameOfReferralHCI", "ReferralAddress", "ReferralReason", "PatientDisposition",
    "AccomodationType", "isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
    "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure", "HemoProcedureDates",
    "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates", "BTProcedureDates",
    "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates", "ZBPCode", "ABPackageDayZero",
    "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG", "ABPackageOthers", "MCPPackageFirst",
    "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth", "ENewbornCareIDON", "ENewbornCareEStSC",
    "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN", "ENewbornCareVkA", "ENewbornCareBCGV",
    "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB", "TBDotsPackge", "NewbornCarePackge", "LaboratoryNumber",
    "CataractPreAuth", "FilterCardNo"};
// clang-format on
} // namespace

// Stores an admission's confinement details, replacing the block stored before. Flags come
// as "1"/"0", dates as "mm/dd/yyyy".
BENEVANT_PROCEDURE("Benevant..Medic_SaveConfinementInfo", 47)
{
    const QString idNum = args.value(0).toString().trimmed();
    db::Params values;
    values.add(idNum);
    // Column i takes argument i + 1, because argument 0 is the admission number; reordering the
    // list therefore shifts which argument lands in which column.
    for (int i = 0; i < kColumns.size(); ++i) {
        const QString col = kColumns[i];
        const QString v = args.value(i + 1).toString();
        // The prefix test is case-sensitive: "isHemoProcedure" becomes 1 or 0, while
        // "HemoProcedureDates" falls to the last branch and is stored as the text given. A package
        // date that fromMdy cannot read becomes the 1900 sentinel.
        if (col.startsWith(QLatin1String("is")))
            values.add(v == QLatin1String("1") ? 1 : 0);
        else if (col.startsWith(QLatin1String("ABPackage")) ||
                 col.startsWith(QLatin1String("MCPPackage")))
            values.add(
                QDateTime(db::date::fromMdy(v).value_or(db::date::sentinel1900()), QTime(0, 0)));
        else
            values.add(v);
    }
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedConfinementInfo WHERE IDNum = ?"),
                 {idNum}, source);
    QStringList marks;
    // Runs one past the 46 columns, giving 47 marks, since IDNum leads the INSERT.
    for (int i = 0; i <= kColumns.size(); ++i)
        marks << QStringLiteral("?");
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedConfinementInfo (IDNum, %1) VALUES (%2)")
                     .arg(kColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values, source);
    return {};
}
