// The demo's claims of the three eras are stored as the entry window stores a claim: opened
// and saved unchanged, every row of the claim stays as it was, but for the blank diagnosis
// rows an earlier save left, which hold no diagnosis and go, and the filed flag: the window
// has no filed box, so its save files the claim.
#include "claim_entry/EntryWindowTest.h"

#include <QRegularExpression>
#include <QSet>

namespace {

using DemoEraClaimsTest = EntryWindowTest;

using entryrows::rowsOf;

TEST_F(DemoEraClaimsTest, a_demo_claim_of_each_era_saved_unchanged_keeps_every_row)
{
    // The stored claims with the most (35) and with no written diagnosis lines, of every era.
    const db::ResultSet claims =
        conn().query(QStringLiteral("SELECT p.IDNum, p.AdmissionDate, (SELECT COUNT(*) FROM "
                                    "Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum "
                                    "AND d.Diagnosis <> '') AS n FROM Benevant.tbMedPatient p "
                                    "WHERE p.isClaimStored = 1 ORDER BY p.IDNum"));
    QStringList ids;
    QSet<QString> kinds;
    const QDate forms = conn()
                            .query(QStringLiteral(
                                "SELECT FormsImplementationDate AS d FROM Benevant.tbMedHospital"))
                            .dateTime(QStringLiteral("d"))
                            .date();
    const QDate caseRate =
        conn()
            .query(QStringLiteral(
                "SELECT ACRFormsImplementationDate AS d FROM Benevant.tbMedHospital"))
            .dateTime(QStringLiteral("d"))
            .date();
    for (const auto &row : claims.rows()) {
        const int n = row[2].toInt();
        const QDate admitted = row[1].toDateTime().date();
        const QString kind = QString::number(admitted < forms      ? 0
                                             : admitted < caseRate ? 1
                                                                   : 2) +
                             QLatin1Char('/') + QString::number(n);
        if ((n == 0 || n == 35) && !kinds.contains(kind)) {
            kinds.insert(kind);
            ids << row[0].toString();
        }
    }
    ASSERT_EQ(ids.size(), 6) << kinds.values().join(QLatin1Char(' ')).toStdString();
    // clang-format off
    const struct { const char *table, *order, *kept = "1 = 1"; } tables[] = {
        {"Benevant.tbMedPatient", "IDNum"},
        {"Benevant.tbMedDiagnosis", "DiagID",
         "(TRIM(COALESCE(Diagnosis, '')) <> '' OR TRIM(COALESCE(ICDCode, '')) <> '')"},
        {"Benevant.tbMedDoctors", "DocType, LineNo", "TRIM(COALESCE(DocCode, '')) <> ''"},
        {"Benevant.tbMedClaimCharges", "IDNum"},
        {"Benevant.tbMedConfinementInfo", "IDNum"},
        {"Benevant.tbMedFooterRemarks", "IDNum"},
        {"Benevant.tbMedActual", "IDNum"},
    };
    // clang-format on
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        QList<QStringList> before;
        for (const auto &t : tables)
            before << rowsOf(conn(), t.table, id, QString::fromLatin1(t.order),
                             QString::fromLatin1(t.kept));
        before[0].replaceInStrings(QRegularExpression(QStringLiteral("; (isfiled)=[^;]*;"),
                                                      QRegularExpression::CaseInsensitiveOption),
                                   QStringLiteral("; \\1=1;"));
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        EXPECT_TRUE(w.StoredClaimFound);
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        for (int i = 0; i < int(std::size(tables)); ++i)
            EXPECT_EQ(rowsOf(conn(), tables[i].table, id, QString::fromLatin1(tables[i].order)),
                      before[i])
                << tables[i].table;
    }
}

} // namespace
