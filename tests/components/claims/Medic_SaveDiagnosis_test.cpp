// Diagnosis lines 6 to 20 stored beside the claim object's lines, where the claim object
// reads them back; and the claim's filed mark.
#include "components/claims/clsBenevant.h"

#include "support/TestDb.h"

namespace {

class StandardEntryProcedures : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // A claim whose object holds `lines` diagnosis lines "Dx n" / "C n".
    void storeClaim(const QString &id, int lines)
    {
        ClaimObject b;
        if (b.LoadClaim(conn(), id))
            b.Diagnosis.FinalDiagnoses.clear();
        b.IDNum = id;
        b.LastName = QStringLiteral("SANTOS");
        b.AdmissionDate = QDateTime(QDate(2012, 6, 4), QTime(9, 0));
        for (int n = 1; n <= lines; ++n)
            b.Diagnosis.FinalDiagnoses.Add(n, QStringLiteral("Dx %1").arg(n),
                                           QStringLiteral("C %1").arg(n));
        b.SaveClaim(conn());
    }
    // The 31 arguments of lines 6 to 20, from a line -> (text, code) function.
    template <typename F> QVariantList argsOf(const QString &id, F line)
    {
        QVariantList a{id};
        for (int n = 6; n <= 15; ++n)
            a << line(n).first;
        for (int n = 6; n <= 15; ++n)
            a << line(n).second;
        for (int n = 16; n <= 20; ++n)
            a << line(n).first;
        for (int n = 16; n <= 20; ++n)
            a << line(n).second;
        return a;
    }
    // What the claim object reads back: "n:text/code" per line.
    QStringList loaded(const QString &id)
    {
        ClaimObject b;
        EXPECT_TRUE(b.LoadClaim(conn(), id));
        QStringList out;
        for (int n = 1; n <= b.Diagnosis.FinalDiagnoses.Count(); ++n) {
            const auto &l = b.Diagnosis.FinalDiagnoses.Item(n);
            out << QStringLiteral("%1:%2/%3").arg(n).arg(l.Diagnosis, l.ICDCode);
        }
        return out;
    }
    int filed(const QString &id)
    {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(isFiled, 0) AS v FROM Benevant.tbMedPatient "
                                  "WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("v"));
    }
};

using Line = std::pair<QString, QString>;

} // namespace

TEST_F(StandardEntryProcedures, lines_6_to_20_are_stored_where_the_claim_reads_them)
{
    const QString id = QStringLiteral("120001");
    storeClaim(id, 29);
    // Every argument lands on its own line: text n and code n differ for each line.
    conn().call(QStringLiteral("Benevant..Medic_SaveDiagnosis"),
                argsOf(QStringLiteral(" 120001 "), [](int n) {
                    return Line{QStringLiteral("Text %1").arg(n), QStringLiteral("K%1").arg(n)};
                }));
    const QStringList lines = loaded(id);
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[4], QStringLiteral("5:Dx 5/C 5"));
    for (int n = 6; n <= 20; ++n)
        EXPECT_EQ(lines[n - 1], QStringLiteral("%1:Text %1/K%1").arg(n));
    EXPECT_EQ(lines[20], QStringLiteral("21:Dx 21/C 21")) << "lines past 20 are the claim's";
    EXPECT_EQ(lines[28], QStringLiteral("29:Dx 29/C 29"));
}

TEST_F(StandardEntryProcedures, a_resave_keeps_the_lines_it_was_not_given)
{
    const QString id = QStringLiteral("120002B");
    storeClaim(id, 29);
    // An out-patient window shows five lines: the claim object stores those, the procedure
    // is given blanks for lines 6 to 20, and every stored line stays.
    storeClaim(id, 5);
    conn().call(QStringLiteral("Benevant..Medic_SaveDiagnosis"),
                argsOf(id, [](int) { return Line{}; }));
    EXPECT_EQ(loaded(id).size(), 29);
    EXPECT_EQ(loaded(id)[11], QStringLiteral("12:Dx 12/C 12"));

    // A line with only a code, or only a text, is a line; blanks around the key are no key.
    conn().call(QStringLiteral("Benevant..Medic_SaveDiagnosis"),
                argsOf(QStringLiteral("120002B "), [](int n) {
                    if (n == 7)
                        return Line{QString(), QStringLiteral("J18.9")};
                    if (n == 16)
                        return Line{QStringLiteral("Anaemia"), QString()};
                    return Line{QStringLiteral("  "), QString()};
                }));
    const QStringList lines = loaded(id);
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[6], QStringLiteral("7:/J18.9"));
    EXPECT_EQ(lines[15], QStringLiteral("16:Anaemia/"));
    EXPECT_EQ(lines[7], QStringLiteral("8:Dx 8/C 8"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDiagnosis "
                                        "WHERE IDNum = ? AND DiagID = 7"),
                         {id})
                  .integer(QStringLiteral("n")),
              1)
        << "an updated line is not inserted again";
}

TEST_F(StandardEntryProcedures, the_filed_mark_is_stored_only_on_a_stored_claim)
{
    const QString id = QStringLiteral("120003");
    storeClaim(id, 1);
    const int version =
        conn()
            .query(QStringLiteral("SELECT RowVersion FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("RowVersion"));
    const struct
    {
        QVariant status;
        int stored;
    } cases[] = {{1, 1}, {0, 0}, {QStringLiteral("1"), 1}, {-1, 1}, {QStringLiteral("0"), 0}};
    for (const auto &c : cases) {
        const db::ProcResult r =
            conn().call(QStringLiteral("Benevant..Medic_UpdatePatientFiledStatus"),
                        {QStringLiteral(" 120003 "), c.status});
        EXPECT_EQ(r.affected, 1) << c.status.toString().toStdString();
        EXPECT_EQ(filed(id), c.stored) << c.status.toString().toStdString();
    }
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT RowVersion FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("RowVersion")),
        version)
        << "the mark never makes an open claim stale";

    // No claim yet: nothing is written, not even a header, and the caller learns it.
    const db::ProcResult none = conn().call(
        QStringLiteral("Benevant..Medic_UpdatePatientFiledStatus"), {QStringLiteral("120099"), 1});
    EXPECT_EQ(none.affected, 0);
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum = "
                                          "'120099'"))
                    .isEmpty());
}
