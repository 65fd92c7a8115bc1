// The departments' revenue items and their insurer classification: a few items of every
// department, some covered, some not, some never classified; the pharmacy's drugs billed to
// the demo claims (covered drugs), the revenue centres, an operating-room item and a piece of
// equipment under the other revenue, a day of classification changes in the log, and the
// hospital's ICD master.
// It draws nothing from the random source, so the data of the other steps stays as it was.
#include "demo/Demo.h"

// Works in an order that later statements rely on: the hand-written items go in first, because the
// drug insert checks for existing INV rows before adding its own. The copies read
// Billing.tbBillDailyBill, Build_File.tbcoRevenueCode and Benevant.tbMedICD10, so those tables
// need their rows before this step runs; an empty source simply adds nothing.
BENEVANT_DEMO_STEP(1980, "build-file items and their classification")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo build files");
    demo::Inserter items(c, QStringLiteral("Build_File.tbCoBuildItem"),
                         {QStringLiteral("DepartmentID"), QStringLiteral("ItemID"),
                          QStringLiteral("ItemName"), QStringLiteral("IsSupply"),
                          QStringLiteral("Covered"), QStringLiteral("ItemType"),
                          QStringLiteral("Category")});
    // clang-format off
    const struct { const char *dept, *id, *name; int supply; const char *covered, *type, *category; } kItems[] = {
        {"CT", "CT001", "CT SCAN, HEAD (PLAIN)", 0, "M", "3", "A"},
        {"CT", "CT002", "CT SCAN, WHOLE ABDOMEN", 0, "M", "3", "A"},
        {"CT", "CT003", "CT SCAN, CHEST HIGH RESOLUTION", 0, nullptr, nullptr, nullptr},
        {"INV", "SUP001", "SYRINGE 5CC", 1, "M", "2", "B"},
        {"INV", "SUP002", "IV CANNULA G18", 1, "M", "2", "B"},
        {"INV", "SUP003", "ADULT DIAPER", 1, "N", "3", "C"},
        {"HS", "HS001", "ECG 12 LEADS", 0, "M", "3", "A"},
        {"HS", "HS002", "2D ECHO", 0, "N", "3", nullptr},
        {"LB", "LB001", "COMPLETE BLOOD COUNT", 0, "M", "3", "A"},
        {"LB", "LB002", "URINALYSIS", 0, "M", "3", "A"},
        {"LB", "LB003", "LIPID PROFILE", 0, "N", "3", "A"},
        {"NU", "NU001", "THYROID SCAN", 0, "M", "3", "A"},
        {"PT", "PT001", "PHYSICAL THERAPY SESSION", 0, "M", "3", "C"},
        {"PA", "PA001", "NEBULIZATION", 0, "M", "3", "C"},
        {"PA", "PA002", "OXYGEN PER HOUR", 0, nullptr, nullptr, nullptr},
        {"XR", "XR001", "CHEST PA", 0, "M", "3", "A"},
        {"XR", "XR002", "SKULL APL", 0, "M", "3", "A"},
        {"US", "US001", "WHOLE ABDOMEN ULTRASOUND", 0, "M", "3", "A"},
        {"US", "US002", "PELVIC ULTRASOUND", 0, "N", "3", "A"},
        {"OT", "OT001", "AMBULANCE SERVICE", 0, "N", "3", nullptr},
        {"OT", "OT002", "CARDIAC MONITOR USE", 0, "N", "3", nullptr},
        {"OT", "OT003", "OPERATING ROOM FEE, MAJOR", 0, "M", "4", "C"},
        {"OT", "OT004", "MEDICAL CERTIFICATE", 0, nullptr, nullptr, nullptr},
    };
    // clang-format on
    const auto text = [](const char *s) {
        // A null pointer becomes a typed null, so the column holds NULL instead of an empty text.
        // CT003 is null in all three classification columns and so counts as never classified,
        // while HS002 is classified as N and 3 and lacks just its category.
        return s ? QVariant(QString::fromLatin1(s)) : QVariant(QMetaType(QMetaType::QString));
    };
    // Supply is passed as the number 0 or 1; the three classification columns go through the
    // lambda because they may be null.
    for (const auto &i : kItems)
        items.add({QString::fromLatin1(i.dept), QString::fromLatin1(i.id),
                   QString::fromLatin1(i.name), i.supply, text(i.covered), text(i.type),
                   text(i.category)});

    // Gives the OT items their sections. OT004 gets no row here, so one other-revenue item stays
    // without a section.
    demo::Inserter others(c, QStringLiteral("Build_File.tbCoOtherRevenue"),
                          {QStringLiteral("OtherRevenueID"), QStringLiteral("SectionID"),
                           QStringLiteral("OtherSectionID"), QStringLiteral("NM_Compensable")});
    others.add({QStringLiteral("OT001"), QStringLiteral("AMB"), QStringLiteral("SV"),
                QStringLiteral("N")});
    others.add({QStringLiteral("OT002"), QStringLiteral("CCU"), QStringLiteral("EQ"),
                QStringLiteral("N")});
    // The section OR goes with item type 4 of OT003 above, and the log row for OT003 below names
    // the same section.
    others.add(
        {QStringLiteral("OT003"), QStringLiteral("OR"), QStringLiteral("OR"), QStringLiteral("N")});

    // The drugs billed to the claims: covered drugs; the revenue centres as they are.
    c.execute(QStringLiteral("INSERT INTO Build_File.tbCoBuildItem (DepartmentID, ItemID, "
                             "ItemName, IsSupply, Covered, ItemType, Category) "
                             "SELECT 'INV', b.ItemID, MAX(b.Description), 0, 'M', '2', NULL FROM "
                             "Billing.tbBillDailyBill b "
                             "WHERE b.RevenueID = 'PH' AND b.ItemID IS NOT NULL "
                             "AND NOT EXISTS (SELECT 1 FROM Build_File.tbCoBuildItem x WHERE "
                             "x.DepartmentID = 'INV' AND x.ItemID = b.ItemID) "
                             "GROUP BY b.ItemID"),
              {}, source);
    // The revenue centres become items of department RC. The first matching WHEN decides the type:
    // RB gives 1, PH and CS give 2, OR and DR give 4, and the rest fall to 3. ER is therefore type
    // 3, yet it is the one centre marked N.
    c.execute(QStringLiteral(
                  "INSERT INTO Build_File.tbCoBuildItem (DepartmentID, ItemID, ItemName, IsSupply, "
                  "Covered, ItemType, Category) "
                  "SELECT 'RC', RevenueID, ItemName, 0, CASE WHEN RevenueID = 'ER' THEN 'N' ELSE "
                  "'M' END, "
                  "CASE WHEN RevenueID = 'RB' THEN '1' WHEN RevenueID IN ('PH', 'CS') THEN '2' "
                  "WHEN RevenueID IN ('OR', 'DR') THEN '4' ELSE '3' END, NULL FROM "
                  "Build_File.tbcoRevenueCode"),
              {}, source);

    // The hospital's ICD master holds the insurer's codes the claims use.
    c.execute(
        QStringLiteral(
            "INSERT INTO Build_File.tbIcdDiagMain (Code, Description) SELECT ICDCode, Description "
            "FROM Benevant.tbMedICD10 i WHERE NOT EXISTS (SELECT 1 FROM Build_File.tbIcdDiagMain d "
            "WHERE d.Code = i.ICDCode)"),
        {}, source);

    // The emptiness test must come before first(), which may not be called on an empty list.
    const QString user =
        ctx.employeeIds.isEmpty() ? QStringLiteral("DEMO") : ctx.employeeIds.first();
    demo::Inserter log(c, QStringLiteral("Benevant.tbMedBuildFileLog"),
                       {QStringLiteral("ItemID"), QStringLiteral("SectionID"),
                        QStringLiteral("EmployeeCode"), QStringLiteral("Remarks"),
                        QStringLiteral("ChangeDate")});
    // The five log rows share this day and differ in their times, which rise from 9:15 to 11:00.
    const QDate day(2026, 11, 20);
    // The remarks agree with the items as stored above: LB003 is N with type 3, hence Non-Benevant
    // and Others. Change the two together.
    log.add({QStringLiteral("LB003"), QStringLiteral("LB"), user,
             QStringLiteral("Non-Benevant Type was changed under Others"),
             QDateTime(day, QTime(9, 15))});
    // The one row that reports a category change instead of a type change; SUP001 is stored with
    // type 2 and category B.
    log.add({QStringLiteral("SUP001"), QStringLiteral("INV"), user,
             QStringLiteral("Benevant Category was changed under Supplies"),
             QDateTime(day, QTime(9, 20))});
    // For the OT items the log's section is the SectionID given in tbCoOtherRevenue, here OR, and
    // not the department OT.
    log.add({QStringLiteral("OT003"), QStringLiteral("OR"), user,
             QStringLiteral("Benevant Type was changed under OR"), QDateTime(day, QTime(10, 5))});
    log.add({QStringLiteral("OT002"), QStringLiteral("CCU"), user,
             QStringLiteral("Non-Benevant Type was changed under Others"),
             QDateTime(day, QTime(10, 30))});
    // Here the item is itself the code LB, which is no item number in kItems. The remark fits what
    // the revenue centre insert gives an LB centre: covered, with type 3.
    log.add({QStringLiteral("LB"), QStringLiteral("LB"), user,
             QStringLiteral("Benevant Type was changed under Others"),
             QDateTime(day, QTime(11, 0))});
}
