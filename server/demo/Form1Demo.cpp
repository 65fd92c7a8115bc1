// Claim form 1: confinements in other hospitals for the members of the first claims that
// carry a member number (one, two and three lines), so the form's second page and the
// computation windows' list of other confinements show something. It draws nothing from the
// random source, so the data of the other steps stays as it was.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1660, "claim form 1: members' confinements in other hospitals")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo form 1");
    const db::ResultSet members =
        c.query(QStringLiteral("SELECT DISTINCT MemberNumber FROM Benevant.tbMedPatient WHERE "
                               "COALESCE(MemberNumber, '') <> '' "
                               "ORDER BY MemberNumber LIMIT 3"),
                {}, source);
    const char *hospitals[3] = {"ST. RAPHAEL GENERAL HOSPITAL", "CITY MEDICAL CENTER",
                                "PROVINCIAL HOSPITAL"};
    for (int m = 0; m < members.rowCount(); ++m) {
        const QString member = members.at(m, 0).toString();
        if (!c.query(QStringLiteral(
                         "SELECT 1 FROM Benevant.tbVLDAOtherHospital WHERE MemberNumber = ?"),
                     {member}, source)
                 .isEmpty())
            continue;
        for (int line = 1; line <= m + 1; ++line) {
            const QString period = QStringLiteral("%1/03/2025-%1/0%2/2025")
                                       .arg(line * 2, 2, 10, QLatin1Char('0'))
                                       .arg(3 + line);
            c.call(QStringLiteral("Benevant..sp_VLDA_OtherHospital"),
                   {member, period, QString::fromLatin1(hospitals[line - 1]),
                    QString::number(1200 * line), QString::number(850 * line),
                    QStringLiteral("430.50"), line == 3 ? QStringLiteral("5000") : QString(), line,
                    QStringLiteral("600"), line == 3 ? QStringLiteral("3500") : QString(),
                    QString()});
        }
    }
}
