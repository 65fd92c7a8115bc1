// The charge-item deductions of the demo hospital: the pharmacy's bill lines carry the
// pharmacy's location ("20") and the pharmacist who posted them, the other lines their
// department's; three in-patient claims are laid out for the slashing windows: one never
// slashed, one whose computation another clerk saved (with that clerk's work rows), one
// slashed two days ago with charges posted since (late charges).
#include "demo/Demo.h"
#include "procedures/common/ChargeCategory.h"

#include "platform/db/Money.h"

#include <QDateTime>

namespace {

struct Line
{
    const char *revenue, *item, *description;
    double quantity;
    const char *amount; // exact decimal text
    const char *location;
};

// A claim's charge lines: room and board, drugs of the pharmacy, supplies, laboratory,
// x-ray and the operating room.
// clang-format off
const Line kLines[] = {
    {"RB", "R1", "PRIVATE ROOM", 3, "4500.00", "NS"},
    {"PH", "M101", "PARACETAMOL 500MG TAB", 10, "250.00", "20"},
    {"PH", "M205", "CEFUROXIME 750MG VIAL", 4, "1320.00", "20"},
    {"PH", "M310", "PATIENT'S OWN INSULIN PEN", 1, "875.50", "20"},
    {"MS", "S020", "IV SET", 2, "360.00", "CS"},
    {"LB", "L100", "COMPLETE BLOOD COUNT", 1, "280.00", "LB"},
    {"XR", "X010", "CHEST X-RAY PA", 1, "650.00", "XR"},
    {"OR", "OR1", "MINOR OR FEE", 1, "3500.00", "OR"},
};
// clang-format on

} // namespace

BENEVANT_DEMO_STEP(1400, "charge-item deductions")
{
    db::Connection &c = ctx.conn;
    const QString pharmacist = ctx.employeeIds.value(2, ctx.employeeIds.value(0));
    // Every earlier pharmacy line is the pharmacy's; the rest belong to their revenue's department.
    for (const char *table : {"Billing.tbBillDailyBill", "Billing.tbBillOPDailyOut"}) {
        const QString t = QString::fromLatin1(table);
        c.execute(
            QStringLiteral("UPDATE %1 SET LocationID = '20', UserID = ? WHERE RevenueID = 'PH'")
                .arg(t),
            {pharmacist}, QStringLiteral("demo deductions"));
        c.execute(
            QStringLiteral(
                "UPDATE %1 SET LocationID = (SELECT r.LocationID FROM Build_File.tbcoRevenueCode r "
                "WHERE r.RevenueID = %1.RevenueID) WHERE LocationID IS NULL")
                .arg(t),
            {}, QStringLiteral("demo deductions"));
    }

    // Three admissions of the core step without a saved computation, the last ones.
    QStringList picked;
    for (int i = int(ctx.admissionNumbers.size()) - 1; i >= 0 && picked.size() < 3; --i) {
        const QString n = ctx.admissionNumbers.at(i);
        if (c.query(QStringLiteral("SELECT 1 AS x FROM Benevant.tbMedActual WHERE IDNum = ?"), {n},
                    QStringLiteral("demo deductions"))
                .isEmpty())
            picked << n;
    }
    if (picked.size() < 3 || ctx.employeeIds.size() < 2)
        return;
    const QString fresh = picked.at(0);
    const QString posted = picked.at(1);
    const QString late = picked.at(2);
    const QString clerk = ctx.employeeIds.value(0);
    const QString otherClerk = ctx.employeeIds.value(1);

    demo::Inserter bill(
        c, QStringLiteral("Billing.tbBillDailyBill"),
        {QStringLiteral("IDNum"), QStringLiteral("TransDate"), QStringLiteral("RevenueID"),
         QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Quantity"),
         QStringLiteral("Amount"), QStringLiteral("Discount"), QStringLiteral("RefNum"),
         QStringLiteral("LocationID"), QStringLiteral("UserID")});
    demo::Inserter dump(c, QStringLiteral("Benevant.Medic_DumpCompensable"),
                        {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("Code"),
                         QStringLiteral("Description"), QStringLiteral("RevenueID"),
                         QStringLiteral("Quantity"), QStringLiteral("Amount"),
                         QStringLiteral("Position"), QStringLiteral("RefNum"),
                         QStringLiteral("LocationID"), QStringLiteral("isCompensable"),
                         QStringLiteral("QtyAllowed"), QStringLiteral("AmountAllowed"),
                         QStringLiteral("isHMO"), QStringLiteral("SlashedDate")});
    const QDateTime charged(ctx.today.addDays(-5), QTime(9, 0));
    const QDateTime slashed(ctx.today.addDays(-2), QTime(14, 0));
    int ref = 0;
    auto position = [](const QString &revenue) {
        if (revenue == QLatin1String("RB"))
            return QStringLiteral("1");
        if (revenue == QLatin1String("PH") || revenue == QLatin1String("MS"))
            return QStringLiteral("2");
        if (revenue == QLatin1String("OR"))
            return QStringLiteral("4");
        return QStringLiteral("3");
    };
    for (const QString &id : {fresh, posted, late}) {
        for (const Line &l : kLines) {
            const QString refNum = QStringLiteral("DD%1").arg(++ref, 6, 10, QLatin1Char('0'));
            const QString revenue = QString::fromLatin1(l.revenue);
            const QString location = QString::fromLatin1(l.location);
            const db::Money amount = *db::Money::fromDecimalText(QString::fromLatin1(l.amount));
            bill.add({id, charged, revenue, QString::fromLatin1(l.item),
                      QString::fromLatin1(l.description), l.quantity, amount.toVariant(),
                      db::Money().toVariant(), refNum, location,
                      revenue == QLatin1String("PH") ? pharmacist : clerk});
            if (id == fresh)
                continue;
            // The posted claim's rows are the other clerk's, with the cefuroxime slashed; the
            // late claim's the clerk's own.
            const QString user = id == posted ? otherClerk : clerk;
            const bool tagged = id == posted && QLatin1String(l.item) == QLatin1String("M205");
            dump.add({id, revenue == QLatin1String("PH") ? pharmacist : user,
                      QString::fromLatin1(l.item),
                      QString::fromLatin1(l.description).remove(QLatin1Char('\'')), revenue,
                      l.quantity, amount.toVariant(), position(revenue), refNum, location,
                      tagged ? 1 : 0, tagged ? 0.0 : l.quantity,
                      tagged ? db::Money().toVariant() : amount.toVariant(), 0, slashed});
        }
    }
    // Charges posted after the late claim's slashing.
    bill.add({late, QDateTime(ctx.today.addDays(-1), QTime(8, 30)), QStringLiteral("PH"),
              QStringLiteral("M420"), QStringLiteral("OMEPRAZOLE 40MG VIAL"), 2,
              db::Money::fromUnits(540 * db::Money::Scale).toVariant(), db::Money().toVariant(),
              QStringLiteral("DD%1").arg(++ref, 6, 10, QLatin1Char('0')), QStringLiteral("20"),
              pharmacist});
    bill.add({late, QDateTime(ctx.today.addDays(-1), QTime(10, 0)), QStringLiteral("LB"),
              QStringLiteral("L230"), QStringLiteral("SERUM POTASSIUM"), 1,
              db::Money::fromUnits(310 * db::Money::Scale).toVariant(), db::Money().toVariant(),
              QStringLiteral("DD%1").arg(++ref, 6, 10, QLatin1Char('0')), QStringLiteral("LB"),
              clerk});
    // The other clerk saved the posted claim's computation, with the actual charges of its bills
    // as every saved computation carries them.
    const QString category = procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    c.execute(QStringLiteral(
                  "INSERT INTO Benevant.tbMedActual (IDNum, UserID, ActualRoomBoard, ActualDrugs, "
                  "ActualXrayLabOthers, ActualOR) "
                  "SELECT ?, ?, "
                  "COALESCE(SUM(CASE WHEN x.Category = '1' THEN x.Amount END), 0), "
                  "COALESCE(SUM(CASE WHEN x.Category = '2' THEN x.Amount END), 0), "
                  "COALESCE(SUM(CASE WHEN x.Category = '3' THEN x.Amount END), 0), "
                  "COALESCE(SUM(CASE WHEN x.Category = '4' THEN x.Amount END), 0) "
                  "FROM (SELECT %1 AS Category, COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) AS "
                  "Amount "
                  "FROM Billing.tbBillDailyBill b WHERE b.IDNum = ?) x")
                  .arg(category),
              {posted, otherClerk, posted}, QStringLiteral("demo deductions"));
    ctx.extra.insert(QStringLiteral("deductions.fresh"), fresh);
    ctx.extra.insert(QStringLiteral("deductions.posted"), posted);
    ctx.extra.insert(QStringLiteral("deductions.late"), late);
}
