// Demo rows of the main window's lists and signals: computed and filed claims, a computed
// out-patient visit, a credit memo, claim forms 1 of confined patients, a direct filer, a
// nearly elapsed claim and an accreditation that runs out in 60 days. The last two are
// placed against the server's own date, since the signals look at it.
#include "demo/Demo.h"

#include "platform/db/Money.h"

#include <QSet>

BENEVANT_DEMO_STEP(600, "computed and filed claims for the main window")
{
    db::Connection &c = ctx.conn;
    const QString clerk = ctx.employeeIds.value(0);
    const QDate serverToday = ctx.serverToday;

    db::ResultSet claims =
        c.query(QStringLiteral("SELECT IDNum, DischargeDate, TransDate FROM Benevant.tbMedPatient "
                               "ORDER BY IDNum"),
                {}, QStringLiteral("demo claim headers"));
    // The lookups step already gave some claims a computation record (with package and
    // case-rate codes); those keep theirs.
    const db::ResultSet computedBefore =
        c.query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedActual"), {},
                QStringLiteral("demo computed claims"));
    QSet<QString> hasActual;
    for (const auto &row : computedBefore.rows())
        hasActual.insert(row[0].toString());
    demo::Inserter actual(c, QStringLiteral("Benevant.tbMedActual"),
                          {QStringLiteral("IDNum"), QStringLiteral("MedRoomBoard"),
                           QStringLiteral("MedDrug"), QStringLiteral("MedOthers"),
                           QStringLiteral("MedOR"), QStringLiteral("isPTB"),
                           QStringLiteral("UserID"), QStringLiteral("DateComputed"),
                           QStringLiteral("HasCreditMemo")});
    auto money = [&](int lo, int hi) {
        return QVariant::fromValue(
            db::Money::fromUnits(qint64(ctx.between(lo, hi)) * db::Money::Scale));
    };
    int n = 0;
    QString firstComputed;
    for (claims.moveFirst(); !claims.eof(); claims.moveNext(), ++n) {
        // Two claims in three have a saved computation.
        if (n % 3 == 2)
            continue;
        const QString id = claims.text(QStringLiteral("IDNum"));
        if (firstComputed.isEmpty())
            firstComputed = id;
        const QDateTime computed =
            claims.dateTime(QStringLiteral("DischargeDate")).addDays(ctx.between(0, 3));
        // The values are drawn either way, so the later steps see the same random stream.
        const QVariantList row = {id,
                                  money(1000, 9000),
                                  money(2000, 15000),
                                  money(500, 6000),
                                  n % 5 == 0 ? money(3000, 20000) : QVariant(),
                                  n % 7 == 0 ? QVariant() : QVariant(QStringLiteral("N")),
                                  clerk,
                                  computed,
                                  n % 11 == 0 ? 1 : 0};
        if (!hasActual.contains(id))
            actual.add(row);
    }
    // Filed with the insurer: the transmitted claims and a few more; some sent again.
    c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1 WHERE TransDate IS NOT NULL"),
        {}, QStringLiteral("demo filed claims"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isRefiled = 1 WHERE IDNum IN "
                             "(SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL "
                             "ORDER BY IDNum DESC LIMIT 2)"),
              {}, QStringLiteral("demo refiled claims"));
    // One claim computed today, so the list's default "computed today" shows a row.
    if (!firstComputed.isEmpty())
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedActual SET DateComputed = ? WHERE IDNum = ?"),
            {QDateTime(serverToday, QTime(8, 0)), firstComputed},
            QStringLiteral("demo computed today"));

    // A computed out-patient visit and a direct-filing claim.
    const QString visit = ctx.outPatientNumbers.value(0);
    if (!visit.isEmpty()) {
        const db::ResultSet v = c.query(
            QStringLiteral("SELECT o.HospNum, o.AdmDate, o.DcrDate, m.LastName, m.FirstName, "
                           "m.MiddleName FROM Patient_Data.tbOutPatient o JOIN "
                           "Patient_Data.tbMaster m ON m.HospNum = o.HospNum WHERE o.IDNum = ?"),
            {visit}, QStringLiteral("demo visit"));
        // clang-format off
        const QVariantList row = {
            visit,      money(500, 900),     money(300, 800), money(100, 500),
            QVariant(), QStringLiteral("N"), clerk,           v.dateTime(QStringLiteral("AdmDate")),
            0};
        // clang-format on
        if (!hasActual.contains(visit))
            actual.add(row);
        demo::Inserter header(c, QStringLiteral("Benevant.tbMedPatient"),
                              {QStringLiteral("IDNum"), QStringLiteral("HospNum"),
                               QStringLiteral("LastName"), QStringLiteral("FirstName"),
                               QStringLiteral("MiddleName"), QStringLiteral("MemberType"),
                               QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate")});
        header.add({visit, v.text(QStringLiteral("HospNum")), v.text(QStringLiteral("LastName")),
                    v.text(QStringLiteral("FirstName")), v.text(QStringLiteral("MiddleName")), 1,
                    v.dateTime(QStringLiteral("AdmDate")), v.dateTime(QStringLiteral("DcrDate"))});
        header.add({QStringLiteral("900001D"), v.text(QStringLiteral("HospNum")),
                    v.text(QStringLiteral("LastName")), v.text(QStringLiteral("FirstName")),
                    v.text(QStringLiteral("MiddleName")), 2,
                    QDateTime(ctx.today.addDays(-30), QTime(9, 0)),
                    QDateTime(ctx.today.addDays(-27), QTime(9, 0))});
    }

    // Claim forms 1 of the two newest confined patients.
    demo::Inserter form1(
        c, QStringLiteral("Benevant.tbMedForm1"),
        {QStringLiteral("IDNum"), QStringLiteral("DateEntered"), QStringLiteral("UserID")});
    db::ResultSet confined =
        c.query(QStringLiteral("SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate IS NULL "
                               "ORDER BY IDNum DESC LIMIT 2"),
                {}, QStringLiteral("demo confined"));
    for (confined.moveFirst(); !confined.eof(); confined.moveNext())
        form1.add(
            {confined.text(QStringLiteral("IDNum")), QDateTime(ctx.today, QTime(10, 0)), clerk});

    // A claim not yet transmitted whose filing deadline is ten days away.
    const db::ResultSet open =
        c.query(QStringLiteral("SELECT MIN(IDNum) AS IDNum FROM Benevant.tbMedPatient "
                               "WHERE TransDate IS NULL AND SUBSTR(IDNum, LENGTH(IDNum), 1) "
                               "NOT IN ('B', 'D')"),
                {}, QStringLiteral("demo untransmitted claim"));
    if (!open.isEmpty() && !open.isNull(QStringLiteral("IDNum"))) {
        const QString id = open.text(QStringLiteral("IDNum"));
        const QDateTime discharged(serverToday.addDays(-50), QTime(10, 0));
        c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET AdmissionDate = ?, "
                                 "DischargeDate = ? WHERE IDNum = ?"),
                  {discharged.addDays(-4), discharged, id},
                  QStringLiteral("demo nearly elapsed claim"));
        c.execute(QStringLiteral(
                      "UPDATE Patient_Data.tbPatient SET AdmDate = ?, DcrDate = ? WHERE IDNum = ?"),
                  {discharged.addDays(-4), discharged, id},
                  QStringLiteral("demo nearly elapsed admission"));
    }

    // A doctor whose accreditation runs out exactly 60 days from the server's today.
    if (!ctx.doctorIds.isEmpty())
        c.execute(
            QStringLiteral(
                "UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = ? WHERE DoctorID = ?"),
            {QDateTime(serverToday.addDays(60), QTime(0, 0)), ctx.doctorIds.value(1)},
            QStringLiteral("demo expiring accreditation"));
}
