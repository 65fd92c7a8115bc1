// The computation saves' doctor lines: written in the same statements for one doctor as for
// twenty, and stored as the one-line procedures store them, one by one.

#include "computation/ComputationDb.h"

#include "platform/db/StatementLog.h"

#include "support/TestDb.h"

namespace {

using computation::DoctorLine;

// Compares the batched writer with the one-line procedures by giving both the same lines under
// different admissions and reading back what each stored.
class DoctorLines : public DbTest
{
protected:
    // With no content loaded, the doctor rows a test finds are those it inserted or wrote itself.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // `count` filled lines; the third names the first doctor again (both lines are kept), and
    // an empty line and a line without fees sit among them.
    static QVector<DoctorLine> linesOf(int count)
    {
        QVector<DoctorLine> out;
        for (int k = 0; k < count; ++k) {
            // The repeated code carries spaces, so it matches D00 only after trimming.
            const QString code = k == 2 ? QStringLiteral(" D00 ")
                                        : QStringLiteral("D%1").arg(k, 2, 10, QLatin1Char('0'));
            const QString tag = k == 0 ? QStringLiteral("P") : QStringLiteral("S%1").arg(k % 5 + 1);
            out.push_back({code, QStringLiteral("DR %1").arg(k),
                           k == 4 ? QString() : QStringLiteral("%1,000.50").arg(k + 1),
                           k == 4 ? QString() : QStringLiteral("%1.25").arg(100 * k), tag});
            // This line has a fee but no doctor, so it must be dropped. It is added beyond
            // `count`: asking for 20 returns 21 lines, of which 20 are stored.
            if (k == 1)
                out.push_back({QString(), QString(), QStringLiteral("9.00"), QString(), QString()});
        }
        return out;
    }

    // What the one-line procedures store for the same lines.
    void storeOneByOne(const QString &id, const QVector<DoctorLine> &lines, bool package)
    {
        // This is the reference behaviour: lines without a code are skipped, codes trimmed, empty
        // fees sent as 0 and thousands separators removed. The batched writer has to reach the
        // same rows from the raw lines.
        for (const DoctorLine &d : lines) {
            if (d.code.trimmed().isEmpty())
                continue;
            const QString actual = d.actual.isEmpty() ? QStringLiteral("0") : d.actual;
            const QString insurer = d.insurer.isEmpty() ? QStringLiteral("0") : d.insurer;
            conn().call(QStringLiteral("Benevant..Medic_SaveDoctorPF"),
                        {id, d.code.trimmed(), QString(insurer).remove(QLatin1Char(',')),
                         QStringLiteral("ENC"), d.tag, QString(actual).remove(QLatin1Char(','))});
            conn().call(QStringLiteral("Benevant..Medic_SaveActualDoctorPF"),
                        {id, d.code.trimmed(), QString(actual).remove(QLatin1Char(',')),
                         QStringLiteral("ENC")});
            // The 900, 600 and 300 must stay equal to the PackageFees in statementsToWrite, or the
            // two sets of package lines will differ.
            if (package)
                conn().call(QStringLiteral("Benevant..Medic_SaveDoctorPF_Package"),
                            {id, d.code.trimmed(), QString(insurer).remove(QLatin1Char(',')),
                             QStringLiteral("ENC"), d.tag, QString(actual).remove(QLatin1Char(',')),
                             QStringLiteral("900.00"), QStringLiteral("600.00"),
                             QStringLiteral("300.00")});
        }
    }

    QStringList stored(const QString &id)
    {
        // Fees are formatted to two decimals so that both ways of writing compare as the same
        // text. A null fee reads as 0.00 and a null user as nothing, which leaves a trailing
        // space.
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT SortOrder, DoctorID, DocType, ActualPF, BenevantPF, UserID FROM "
                           "Benevant.tbMedActualDoctor WHERE IDNum = ? ORDER BY SortOrder"),
            {id});
        for (const auto &r : rs.rows())
            out << QStringLiteral("%1 %2 %3 %4/%5 %6")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(),
                            db::Money::fromVariant(r[3]).format(QStringLiteral("#########0.00")),
                            db::Money::fromVariant(r[4]).format(QStringLiteral("#########0.00")),
                            r[5].toString());
        return out;
    }

    // The package lines, by doctor.
    QStringList packageLines(const QString &id)
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DoctorID, DocType, ActualPF, BenevantPF, TotalPF, FirstCasePF, "
                           "SecondCasePF, UserID FROM Benevant.tbMedActualDoctor_Package WHERE "
                           "IDNum = ? ORDER BY DoctorID"),
            {id});
        for (const auto &r : rs.rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }

    size_t statementsToWrite(const QString &id, const QVector<DoctorLine> &lines,
                             bool package = false)
    {
        // An empty optional tells the writer to leave the package table alone.
        std::optional<computation::savesteps::PackageFees> fees;
        if (package)
            fees =
                computation::savesteps::PackageFees{db::Money::fromVariant(QStringLiteral("900")),
                                                    db::Money::fromVariant(QStringLiteral("600")),
                                                    db::Money::fromVariant(QStringLiteral("300"))};
        // Started only now, so that the count covers writeDoctors alone and not the set-up before
        // it.
        db::StatementCapture capture;
        computation::savesteps::writeDoctors(conn(), id, QStringLiteral("ENC"), lines, fees);
        return capture.statements().size();
    }
};

} // namespace

TEST_F(DoctorLines, one_doctor_or_twenty_take_the_same_statements_and_store_as_line_by_line)
{
    for (const bool package : {false, true}) {
        SCOPED_TRACE(package ? "with package lines" : "without package lines");
        size_t sent[2] = {};
        int k = 0;
        for (const int count : {1, 20}) {
            const QVector<DoctorLine> lines = linesOf(count);
            // The numbers keep the four runs apart in the one database: 101 and 120 without
            // package lines, 151 and 170 with them, and the references 400 higher.
            const QString id = QStringLiteral("%1").arg(100 + count + (package ? 50 : 0));
            const QString reference = QStringLiteral("%1").arg(500 + count + (package ? 50 : 0));
            // A line stored earlier stays first; an earlier package line of a doctor named
            // again is replaced, another doctor's stays.
            for (const QString &admission : {id, reference}) {
                // The earlier line has sort order 3, so new lines must continue from 4 instead of
                // starting over at 1.
                conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, "
                                              "SortOrder, DoctorID, DocType) VALUES (?, 3, 'K1', "
                                              "'C')"),
                               {admission});
                conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor_Package "
                                              "(IDNum, DoctorID, DocType, BenevantPF) VALUES (?, "
                                              "'D00', 'A', 5), (?, 'K1', 'C', 7)"),
                               {admission, admission});
            }
            sent[k++] = statementsToWrite(id, lines, package);
            storeOneByOne(reference, lines, package);
            const QStringList rows = stored(id);
            EXPECT_EQ(rows, stored(reference)) << count;
            // The extra one is the line inserted above; the line without a doctor must not add to
            // the count.
            EXPECT_EQ(rows.size(), count + 1) << count; // every line after the one stored before
            const QStringList packaged = packageLines(id);
            // With twenty lines the package table holds 19 different doctors, since D00 comes
            // twice, plus K1, making 20. With one line it holds D00 and K1. Without package lines
            // the two earlier rows remain.
            EXPECT_EQ(packaged, packageLines(reference)) << count;
            // One package line a doctor: the repeated doctor's is its last line's.
            EXPECT_EQ(packaged.size(), package ? (count == 1 ? 2 : 20) : 2) << count;
        }
        // Equal counts show that the number of statements does not grow with the number of
        // doctors; the limit below also keeps it small, at two, or four with package lines.
        EXPECT_EQ(sent[0], sent[1]);
        EXPECT_LE(sent[1], package ? 4u : 2u);
    }
    // Admission 120 is the run of twenty lines without package lines.
    const QStringList twenty = stored(QStringLiteral("120"));
    ASSERT_GE(twenty.size(), 6);
    EXPECT_EQ(twenty[0], QStringLiteral("3 K1 C 0.00/0.00 "));
    // The doctor named on the first and the third line keeps both, each with its own fees.
    EXPECT_EQ(twenty[1], QStringLiteral("4 D00 P 1000.50/0.25 ENC"));
    // Index 3 is the third filled line, after K1, D00 and D01. Its code was given with spaces and
    // is stored trimmed.
    EXPECT_EQ(twenty[3], QStringLiteral("6 D00 S3 3000.50/200.25 ENC"));
    EXPECT_EQ(twenty[4], QStringLiteral("7 D03 S4 4000.50/300.25 ENC"));
    EXPECT_EQ(twenty[5], QStringLiteral("8 D04 S5 0.00/0.00 ENC"));
    // No filled line: nothing is sent.
    EXPECT_EQ(statementsToWrite(QStringLiteral("130"), {DoctorLine{}}, true), 0u);
}
