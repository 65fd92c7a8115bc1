// Rows for the shared classes and pick-lists: claim headers of discharged admissions (some
// returned to the hospital, some late, some paid), the insurer's share already in billing
// for a few, benefit-rate tables and packages when no earlier step gave any.
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"

namespace {

// Fetches at most one row, so the check stays cheap on a full table. The relationship, rate and
// package tables are filled only when it finds them empty, while claim headers, payments and
// billing shares are decided admission by admission. The table name is spliced into the SQL
// because an identifier can't be bound as a parameter, so pass only fixed names.
bool isEmpty(db::Connection &c, const QString &table)
{
    return c
        .query(QStringLiteral("SELECT 1 AS found FROM %1 LIMIT 1").arg(table), {},
               QStringLiteral("demo check ") + table)
        .isEmpty();
}

// Draws a whole-unit amount with no fraction. The cast to qint64 comes before the multiplication
// by the scale, so the product isn't computed in int.
db::Money amount(demo::Context &ctx, int lo, int hi)
{
    return db::Money::fromUnits(qint64(ctx.between(lo, hi)) * db::Money::Scale);
}

} // namespace

// The query's ORDER BY matters because claims are picked by row position. The closing UPDATE takes
// the lowest IDNum with a TransDate in the whole table, so it can mark a header that an earlier
// step wrote.
BENEVANT_DEMO_STEP(500, "claim headers for the pick-lists")
{
    // Every third discharged admission has a claim; admissions an earlier step already
    // gave a claim header keep theirs.
    db::ResultSet adm = ctx.conn.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, p.MemberType, m.LastName, "
            "m.FirstName, "
            "m.MiddleName, CASE WHEN c.IDNum IS NULL THEN 0 ELSE 1 END AS HasClaim, "
            "(SELECT COALESCE(MAX(y.PaymentOrder), 0) FROM Benevant.tbMedPayment y WHERE y.IDNum = "
            "p.IDNum) "
            "AS LastOrder "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = p.IDNum "
            "WHERE p.DcrDate IS NOT NULL ORDER BY p.IDNum"),
        {}, QStringLiteral("demo discharged admissions"));

    // Values are matched to these columns by position, so a change to this list needs the same
    // change in the add call in the loop.
    demo::Inserter header(ctx.conn, QStringLiteral("Benevant.tbMedPatient"),
                          {QStringLiteral("IDNum"), QStringLiteral("HospNum"),
                           QStringLiteral("LastName"), QStringLiteral("FirstName"),
                           QStringLiteral("MiddleName"), QStringLiteral("MemberType"),
                           QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
                           QStringLiteral("TransDate"), QStringLiteral("istagrth"),
                           QStringLiteral("PaymentDenied"), QStringLiteral("LateSubmission")});
    // Read once before the loop, so that rows the loop adds can't change the answer halfway
    // through.
    const bool relationshipsEmpty = isEmpty(ctx.conn, QStringLiteral("Benevant.tbMedRelationship"));
    demo::Inserter relationship(
        ctx.conn, QStringLiteral("Benevant.tbMedRelationship"),
        {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")});
    demo::Inserter payment(ctx.conn, QStringLiteral("Benevant.tbMedPayment"),
                           {QStringLiteral("IDNum"), QStringLiteral("ORNumber"),
                            QStringLiteral("Amount"), QStringLiteral("DatePaid"),
                            QStringLiteral("UserID"), QStringLiteral("PaymentOrder")});
    demo::Inserter share(ctx.conn, QStringLiteral("Billing.tbBillVLDAComputation"),
                         {QStringLiteral("IDNum"), QStringLiteral("HospitalShare"),
                          QStringLiteral("ProfessionalFee"), QStringLiteral("UserID"),
                          QStringLiteral("DateComputed")});
    // On an empty list value(0) gives a default-constructed id instead of reading out of range.
    const QString clerk = ctx.employeeIds.value(0);

    int n = 0;
    for (adm.moveFirst(); !adm.eof(); adm.moveNext()) {
        // Takes rows 0, 3, 6 and so on. The increment runs for skipped rows too, so inside the
        // body n is the row's position counted from one: 1, 4, 7.
        if (n++ % 3 != 0)
            continue;
        const QString id = adm.text(QStringLiteral("IDNum"));
        const QDateTime discharged = adm.dateTime(QStringLiteral("DcrDate"));
        // The draws below depend on this result and on the claims already present, so adding,
        // removing or reordering one shifts the random values that follow.
        const bool transmitted = ctx.chance(0.7);
        // An invalid QVariant stands for a claim not yet sent. When the admission already has a
        // header, that header keeps its own date and this one serves only to date the payment.
        const QVariant transDate =
            transmitted ? QVariant(discharged.addDays(ctx.between(5, 40))) : QVariant();
        if (adm.integer(QStringLiteral("HasClaim")) == 0) {
            // Only a transmitted claim can be marked returned; late submission is drawn
            // independently of that.
            header.add({id, adm.text(QStringLiteral("HospNum")),
                        adm.text(QStringLiteral("LastName")), adm.text(QStringLiteral("FirstName")),
                        adm.text(QStringLiteral("MiddleName")),
                        adm.integer(QStringLiteral("MemberType")),
                        adm.dateTime(QStringLiteral("AdmDate")), discharged, transDate,
                        transmitted && ctx.chance(0.15) ? 1 : 0, 0, ctx.chance(0.1) ? 1 : 0});
            // Member numbers have the shape 12-345678901-2. The middle part starts at 100000000,
            // so it has nine digits without padding.
            if (relationshipsEmpty)
                relationship.add({id,
                                  QStringLiteral("%1-%2-%3")
                                      .arg(ctx.between(10, 99))
                                      .arg(ctx.between(100000000, 999999999))
                                      .arg(ctx.between(0, 9)),
                                  QString()});
        }
        // Being transmitted guarantees that transDate holds a date to count from. With the lower
        // bounds 5 and 30, a payment falls 35 days after discharge at the earliest. The receipt
        // number uses n, so row 4 gives OR700004 and no two payments of one run share a number.
        // LastOrder is 0 without payments, so the first gets order 1.
        if (transmitted && ctx.chance(0.4))
            payment.add({id, QStringLiteral("OR%1").arg(700000 + n),
                         QVariant::fromValue(amount(ctx, 2000, 30000)),
                         transDate.toDateTime().addDays(ctx.between(30, 90)), clerk,
                         adm.integer(QStringLiteral("LastOrder")) + 1}); // the claim's next payment
        // Drawn whether or not the claim was transmitted, and dated on the day of discharge.
        if (ctx.chance(0.2))
            share.add({id, QVariant::fromValue(amount(ctx, 3000, 40000)),
                       QVariant::fromValue(amount(ctx, 500, 8000)), clerk, discharged});
    }
    // The list of returned claims always has a claim to show.
    ctx.conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET istagrth = 1 WHERE IDNum = "
            "(SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL)"),
        {}, QStringLiteral("demo returned claim"));
}

BENEVANT_DEMO_STEP(510, "benefit rates and packages")
{
    // Rate dates of the second generation and of the case-rate era; member types 1 to 6,
    // case types O, I, C, D. Only when no earlier step filled the tables.
    const QList<QDate> rateDates = {QDate(2009, 4, 5), ctx.caseRateImplementationDate};
    if (isEmpty(ctx.conn, QStringLiteral("Benevant.tbMedNewRates"))) {
        demo::Inserter rates(ctx.conn, QStringLiteral("Benevant.tbMedNewRates"),
                             {QStringLiteral("Type"), QStringLiteral("Category"),
                              QStringLiteral("AppliedDate"), QStringLiteral("RoomAndBoard"),
                              QStringLiteral("Drugs"), QStringLiteral("Others")});
        // The position in this list also sets the price, so reordering it changes the rates.
        const QStringList categories = {QStringLiteral("O"), QStringLiteral("I"),
                                        QStringLiteral("C"), QStringLiteral("D")};
        for (int d = 0; d < rateDates.size(); ++d)
            for (int type = 1; type <= 6; ++type)
                for (int c = 0; c < categories.size(); ++c) {
                    // Member types 5 and 6 have no rates of their own: they fall back to 1.
                    if (type >= 5)
                        continue;
                    // Each category step adds 100 and the later date adds 50: D on the second date
                    // gives 300 + 300 + 50 = 650.
                    const qint64 base = (300 + 100 * c + 50 * d) * db::Money::Scale;
                    // The base is already scaled, so the addition per member type must be scaled
                    // too. For type 2 with base 650, drugs come to 6500 + 2000 = 8500 and others
                    // to 3900; only drugs vary by type.
                    rates.add(
                        {QString::number(type), categories[c], QDateTime(rateDates[d], QTime(0, 0)),
                         QVariant::fromValue(db::Money::fromUnits(base)),
                         QVariant::fromValue(
                             db::Money::fromUnits(base * 10 + type * 1000 * db::Money::Scale)),
                         QVariant::fromValue(db::Money::fromUnits(base * 6))});
                }
    }
    if (isEmpty(ctx.conn, QStringLiteral("Benevant.tbMedNewORRates"))) {
        demo::Inserter bands(ctx.conn, QStringLiteral("Benevant.tbMedNewORRates"),
                             {QStringLiteral("Type"), QStringLiteral("FromRUV"),
                              QStringLiteral("ToRUV"), QStringLiteral("AppliedDate"),
                              QStringLiteral("RUVRate")});
        // The three arrays run in parallel, and the loop's literal 4 must match their length. Each
        // band starts one above the end of the previous one, so whole values from 0 to 500 fall in
        // exactly one band.
        const int from[] = {0, 31, 81, 201};
        const int to[] = {30, 80, 200, 500};
        const int rate[] = {1200, 2400, 4800, 9600};
        // Types 1 and 2 get equal rates. An RUV of 100 falls in the third band: 4800 on the first
        // date, 5100 on the second.
        for (int d = 0; d < rateDates.size(); ++d)
            for (int type = 1; type <= 2; ++type)
                for (int b = 0; b < 4; ++b)
                    bands.add({QString::number(type), from[b], to[b],
                               QDateTime(rateDates[d], QTime(0, 0)),
                               QVariant::fromValue(db::Money::fromUnits(qint64(rate[b] + 300 * d) *
                                                                        db::Money::Scale))});
    }
    if (isEmpty(ctx.conn, QStringLiteral("Benevant.tbMedPackage"))) {
        demo::Inserter packages(
            ctx.conn, QStringLiteral("Benevant.tbMedPackage"),
            {QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Amount")});
        // The ids come from the shared list because the case-rate computation step finds these
        // rows by PackageID and splits the same amount, for instance 10000 into a fee of 3000 and
        // a hospital part of 7000.
        for (const demo::DemoPackage &p : demo::kPackages)
            packages.add(
                {p.id, QString::fromLatin1(p.name),
                 QVariant::fromValue(db::Money::fromUnits(qint64(p.amount) * db::Money::Scale))});
    }
}
