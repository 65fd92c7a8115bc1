// Demo rows of the transmittal windows: claims filed and ready for transmittal, a day with
// two numbered batches and claims still without a number, a refiled transmittal and a
// claim ready for refiling, TB-DOTS claims, operating-room records, the counters, two staged
// claims, the log of the day and a letter left in work for one clerk.
#include "demo/Demo.h"

namespace {

QStringList column(db::Connection &c, const QString &sql, const QString &name,
                   const db::Params &params = {})
{
    QStringList out;
    const db::ResultSet rs = c.query(sql, params, name);
    for (const auto &row : rs.rows())
        out << row[0].toString();
    return out;
}

} // namespace

BENEVANT_DEMO_STEP(1100, "transmittals")
{
    db::Connection &c = ctx.conn;
    const QString clerk = ctx.employeeIds.value(0);
    const QDate day = ctx.today.addDays(-7);
    const QDateTime dayStart(day, QTime(0, 0));

    // Every computed claim is filed by the claim entry and so ready for transmittal: a
    // fee-for-service claim by its "Already Filed" box (both marks), a case-rate claim by the
    // store of its window (the filed flag; its transmittal tag stays 0 for the staged list).
    // Statements each served by a key: an OR over a subquery scans the table once per row on
    // a large demo.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TagTransmittal = 1, isFiled = 1 "
                             "WHERE TransDate IS NOT NULL"),
              {}, QStringLiteral("demo filed marks"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1, TagTransmittal = 1 "
                             "WHERE EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = "
                             "Benevant.tbMedPatient.IDNum AND COALESCE(a.PackageID, 1) <= 1)"),
              {}, QStringLiteral("demo computed marks"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1 "
                             "WHERE EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = "
                             "Benevant.tbMedPatient.IDNum AND a.PackageID > 1)"),
              {}, QStringLiteral("demo computed case-rate marks"));
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TransBatch = 1, BatchType = 'O', TransUserID = ? "
            "WHERE TransDate IS NOT NULL"),
        {clerk}, QStringLiteral("demo transmitted marks"));

    // Operating-room charges of every computed claim, and the operating room's record of the
    // claims that have them.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedClaim SET ActualOR = COALESCE((SELECT a.MedOR "
                             "FROM Benevant.tbMedActual a "
                             "WHERE a.IDNum = Benevant.tbMedClaim.IDNum), 0)"),
              {}, QStringLiteral("demo operating-room charges"));
    c.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedClaim (IDNum, ActualOR) SELECT a.IDNum, COALESCE(a.MedOR, "
            "0) "
            "FROM Benevant.tbMedActual a WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbMedClaim m "
            "WHERE m.IDNum = a.IDNum)"),
        {}, QStringLiteral("demo operating-room charges"));
    c.execute(QStringLiteral("INSERT INTO Station.tbORMasterFile (IdNum, OperationDate, "
                             "OperationName) SELECT p.IDNum, "
                             "p.AdmissionDate, 'APPENDECTOMY' FROM Benevant.tbMedPatient p JOIN "
                             "Benevant.tbMedActual a "
                             "ON a.IDNum = p.IDNum WHERE a.MedOR > 0"),
              {}, QStringLiteral("demo operations"));

    // The demo day: the transmitted in-patient claims of the member type with the most
    // in-patient claims, moved onto one day, in two numbered batches and one claim still
    // without a number.
    const QStringList type =
        column(c,
               QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE SUBSTR(IDNum, "
                              "LENGTH(IDNum), 1) NOT IN ('B', 'D') "
                              "GROUP BY MemberType ORDER BY COUNT(*) DESC, MemberType LIMIT 1"),
               QStringLiteral("demo member type of the day"));
    ctx.extra.insert(QStringLiteral("transmittalMemberType"), type.value(0));
    ctx.extra.insert(QStringLiteral("transmittalDay"), day);
    const QStringList sent =
        column(c,
               QStringLiteral(
                   "SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.TransDate IS NOT NULL AND "
                   "p.MemberType = ? "
                   "AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') ORDER BY p.IDNum"),
               QStringLiteral("demo claims of the day"), {type.value(0).toInt()});
    auto tag = c.prepare(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TransDate = ?, TransBatch = 1, BatchType = 'O', "
            "TransUserID = ?, TransmittalNum = ?, IndexNumber = ?, isFiled = 1 WHERE IDNum = ?"),
        QStringLiteral("demo transmittal of the day"));
    demo::Inserter log(c, QStringLiteral("Benevant.tbMedTransmittalLog"),
                       {QStringLiteral("IDNum"), QStringLiteral("EmployeeCode"),
                        QStringLiteral("TransDate"), QStringLiteral("isRefiled"),
                        QStringLiteral("TransBatch"), QStringLiteral("DateLogged")});
    demo::Inserter letter(c, QStringLiteral("Benevant.tbMedTransmittalLetter"),
                          {QStringLiteral("EmployeeCode"), QStringLiteral("LineNo"),
                           QStringLiteral("IDNum"), QStringLiteral("TransDate")});
    for (int i = 0; i < sent.size(); ++i) {
        const bool last = i == sent.size() - 1 && sent.size() > 2;
        const QString number = last    ? QString()
                               : i < 2 ? QStringLiteral("0012")
                                       : QStringLiteral("0013");
        const QString index = last ? QString() : i < 2 ? QStringLiteral("1") : QStringLiteral("2");
        tag->execute({dayStart, clerk, number.isEmpty() ? QVariant() : QVariant(number),
                      index.isEmpty() ? QVariant() : QVariant(index), sent[i]});
        if (!number.isEmpty())
            log.add({sent[i], clerk, dayStart, 0, 1, QDateTime(day, QTime(15, 30))});
        // The letter of the first batch, left in work by the clerk.
        if (i < 2)
            letter.add({clerk, i + 1, sent[i], dayStart});
    }

    // A refiled transmittal of the day, and a claim returned to the hospital ready to be sent
    // again.
    const QStringList refiled =
        column(c,
               QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE isRefiled = 1 AND "
                              "TransDate IS NOT NULL ORDER BY IDNum"),
               QStringLiteral("demo refiled claims"));
    for (int i = 0; i < refiled.size(); ++i) {
        if (i == 0)
            c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TagRefiled = 1, istagrth = "
                                     "1, RefiledDate = ?, "
                                     "RefiledBatch = 1, RefiledNum = '0004' WHERE IDNum = ?"),
                      {dayStart, refiled[i]}, QStringLiteral("demo refiled transmittal"));
        else
            c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TagRefiled = 1, istagrth = "
                                     "1 WHERE IDNum = ?"),
                      {refiled[i]}, QStringLiteral("demo claim to refile"));
    }

    // TB-DOTS patients: the direct filer, and one of the day's claims.
    c.execute(QStringLiteral(
                  "UPDATE Benevant.tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '900001D'"),
              {}, QStringLiteral("demo TB-DOTS claim"));
    if (!sent.isEmpty())
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = ?"),
            {sent.last()}, QStringLiteral("demo TB-DOTS claim"));

    // The counters: the next numbers after the day's.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedIndexNumber SET TransNum = '0014', RefiledNum = "
                             "'5', TransNumFFS = '101', "
                             "RefiledNumFFS = '11', TransNumCaseRate = '201', RefiledNumCaseRate = "
                             "'21', Sequence = '57', "
                             "YearNow = ?"),
              {QString::number(ctx.today.year())}, QStringLiteral("demo transmittal counters"));

    // Two claims gathered for the next batch of that member type.
    const db::ResultSet ready =
        c.query(QStringLiteral(
                    "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, "
                    "COALESCE(p.TrackingNumber, '') AS TrackingNumber, "
                    "CASE WHEN a.PackageID > 1 THEN CAST(a.PackageID AS VARCHAR(20)) ELSE '1' END "
                    "AS PackageID "
                    "FROM Benevant.tbMedPatient p JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
                    "WHERE p.isFiled = 1 AND p.TransDate IS NULL AND p.MemberType = ? ORDER "
                    "BY p.IDNum LIMIT 2"),
                {type.value(0).toInt()}, QStringLiteral("demo ready claims"));
    demo::Inserter stage(c, QStringLiteral("Benevant.Medic_DumpTransmittal"),
                         {QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                          QStringLiteral("MemberName"), QStringLiteral("PackageID"),
                          QStringLiteral("TrackingNumber"), QStringLiteral("isRefiled"),
                          QStringLiteral("MemberType"), QStringLiteral("EmployeeCode"),
                          QStringLiteral("TransDate")});
    for (const auto &row : ready.rows())
        stage.add({row[0],
                   QStringLiteral("%1, %2 %3")
                       .arg(row[1].toString(), row[2].toString(), row[3].toString())
                       .trimmed(),
                   QString(), row[5], row[4], QStringLiteral("0"), type.value(0), clerk,
                   QDateTime(ctx.today, QTime(9, 0))});
}
