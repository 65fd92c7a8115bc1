// Demo rows of the operating room's monthly report: its sections, and the section that
// performs each of the operating room's items.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1920, "operating-room sections and the items each performs")
{
    db::Connection &c = ctx.conn;
    demo::Inserter sections(
        c, QStringLiteral("Build_File.tbCoSection"),
        {QStringLiteral("SectionID"), QStringLiteral("SectionName"), QStringLiteral("RevenueID")});
    sections.add({QStringLiteral("01"), QStringLiteral("GENERAL SURGERY"), QStringLiteral("OR")});
    sections.add(
        {QStringLiteral("02"), QStringLiteral("OBSTETRICS AND GYNECOLOGY"), QStringLiteral("OR")});
    sections.add({QStringLiteral("03"), QStringLiteral("ORTHOPEDICS"), QStringLiteral("OR")});
    // The delivery room is a department of its own, not a section of the operating room.
    sections.add({QStringLiteral("01"), QStringLiteral("DELIVERY ROOM"), QStringLiteral("DR")});
    c.execute(
        QStringLiteral("INSERT INTO Build_File.tbCoSectionItem (RevenueID, SectionID, ItemID) "
                       "SELECT DISTINCT 'OR', '01', ItemID FROM Billing.tbBillDailyBill "
                       "WHERE RevenueID = 'OR' AND ItemID IS NOT NULL"),
        {}, QStringLiteral("demo operating-room section items"));
}
