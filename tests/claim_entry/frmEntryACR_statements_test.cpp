// The statements of opening and saving a stored claim do not grow with its diagnosis lines:
// the lines' details come in one read, a grid is written in a few statements, and a blank
// doctor row asks for nothing.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/frmEntry.h"

#include "platform/db/Money.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/GridEntry.h"

namespace {

// Measured (SQLite and PostgreSQL alike): what a stored claim's open and save send; the
// save also writes the relationship row and removes the rows of blank diagnosis and doctor
// lines.
constexpr size_t kLoadStatements = 21;
constexpr size_t kSaveStatements = 36;

class EntryStatements : public EntryWindowTest
{
protected:
    // The stored claim with `lines` diagnosis lines, each with its details.
    QString claimWithLines(int lines)
    {
        const StoredClaim s = storeClaim(dischargedInPatient());
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"),
                       {s.id});
        for (int n = 1; n <= lines; ++n)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                          "Diagnosis, ICDCode, RVSCode, "
                                          "RelatedOperation, DateOfOperation, Laterality) VALUES "
                                          "(?, ?, ?, 'A91', ?, '', '', ?)"),
                           {s.id, n, QStringLiteral("DIAGNOSIS %1").arg(n),
                            QStringLiteral("R%1").arg(n),
                            n % 2 ? QStringLiteral("L") : QStringLiteral("R")});
        return s.id;
    }

    struct Counts
    {
        size_t load = 0, save = 0;
        int doctorLookups = 0;
    };
    Counts openAndSave(const QString &id)
    {
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        Counts n;
        std::unique_ptr<frmEntryACR> w;
        {
            db::StatementCapture capture;
            w = std::make_unique<frmEntryACR>();
            w->show();
            n.load = capture.statements().size();
        }
        {
            db::StatementCapture capture;
            uitest::click(w.get(), QStringLiteral("cmdSave"));
            n.save = capture.statements().size();
            // A doctor's own read; blank rows must not ask the master for anything.
            for (const auto &st : capture.statements())
                if (st.text.trimmed().startsWith(QLatin1String("SELECT")) &&
                    st.text.contains(QLatin1String("tbcoDoctor")))
                    ++n.doctorLookups;
        }
        EXPECT_EQ(w->result(), QDialog::Accepted);
        return n;
    }
};

TEST_F(EntryStatements, opening_and_saving_a_claim_send_the_same_statements_whatever_its_lines)
{
    openAndSave(claimWithLines(1)); // the connection reads the column widths once
    const Counts one = openAndSave(claimWithLines(1));
    const Counts none = openAndSave(claimWithLines(0));
    const Counts five = openAndSave(claimWithLines(5));
    const QString id = claimWithLines(29);
    const Counts many = openAndSave(id);
    EXPECT_EQ(none.load, one.load);
    EXPECT_EQ(five.load, one.load);
    EXPECT_EQ(many.load, one.load);
    EXPECT_LE(none.save, one.save); // no code to look up in the ICD-10 table
    EXPECT_EQ(five.save, one.save);
    EXPECT_EQ(many.save, one.save);
    EXPECT_LE(one.load, kLoadStatements);
    EXPECT_LE(many.save, kSaveStatements);
    // The check before the save reads the grid's doctors once; the save takes what it read.
    EXPECT_EQ(many.doctorLookups, 1);

    // The many lines went back as they were, those past the twentieth with their details.
    db::ResultSet rs = conn().query(
        QStringLiteral("SELECT DiagID, Diagnosis, RVSCode, Laterality FROM Benevant.tbMedDiagnosis "
                       "WHERE IDNum = ? AND Diagnosis LIKE 'DIAGNOSIS %' ORDER BY DiagID"),
        {id});
    ASSERT_EQ(rs.rowCount(), 29);
    for (int n : {1, 20, 21, 29}) {
        rs.move(n - 1);
        EXPECT_EQ(rs.integer(QStringLiteral("DiagID")), n);
        EXPECT_EQ(rs.text(QStringLiteral("Diagnosis")), QStringLiteral("DIAGNOSIS %1").arg(n));
        EXPECT_EQ(rs.text(QStringLiteral("RVSCode")), QStringLiteral("R%1").arg(n));
        EXPECT_EQ(rs.text(QStringLiteral("Laterality")),
                  n % 2 ? QStringLiteral("L") : QStringLiteral("R"));
    }
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDiagnosis WHERE "
                                        "IDNum = ? AND DiagID = 29"),
                         {id})
                  .integer(QStringLiteral("n")),
              1);
}

// An admission with no claim yet, opened from its records: the listed doctors' fees come in
// one read, whatever the number of doctors, and each row shows what the computation granted
// its own doctor (a stale line of the claim's own table is not the computation's).
TEST_F(EntryStatements, a_claim_from_the_records_reads_its_doctors_fees_at_once)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    const auto pesos = [](int whole) {
        return QVariant::fromValue(db::Money::fromUnits(whole * db::Money::Scale));
    };
    struct Listed
    {
        const char *type, *doctor;
        int actual, insurer; // -1: the computation left the fees empty
    };
    const Listed all[] = {{"P", "D000", 1500, 500},
                          {"P2", "D001", 700, 100},
                          {"S", "D002", -1, -1},
                          {"C", "D003", 900, 400}};
    const auto openWith = [&](int doctors) {
        for (const char *table :
             {"tbMedPatient", "tbMedActual", "tbMedActualDoctor", "tbMedDoctors"})
            conn().execute(
                QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(table)),
                {id});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB, CaseType) "
                                      "VALUES (?, 'N', 'C')"),
                       {id});
        for (int i = 0; i < doctors; ++i) {
            const Listed &l = all[i];
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, "
                                          "SortOrder, DoctorID, DocType, ActualPF, BenevantPF) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {id, i + 1, QLatin1String(l.doctor), QLatin1String(l.type),
                            l.actual < 0 ? QVariant() : pesos(l.actual),
                            l.insurer < 0 ? QVariant() : pesos(l.insurer)});
        }
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, "
                                      "LineNo, DocCode, ActualPF, BenevantPF) VALUES (?, 'S', 1, "
                                      "'D002', ?, ?)"),
                       {id, pesos(9999), pesos(9999)});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        db::StatementCapture capture;
        auto w = std::make_unique<frmEntry>();
        w->show();
        EXPECT_FALSE(w->StoredClaimFound);
        return std::make_pair(capture.statements().size(), std::move(w));
    };
    openWith(1); // the connection reads the column widths once
    const size_t one = openWith(1).first;
    auto [four, w] = openWith(4);
    EXPECT_EQ(four, one);

    ui::GridEntry *grid = w->doctors.geDoctors;
    const auto rowOf = [grid](const char *doctor) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == QLatin1String(doctor))
                return r;
        return -1;
    };
    struct Shown
    {
        const char *doctor;
        int actual, insurer;
    };
    for (const Shown &e : {Shown{"D000", 1500, 500}, Shown{"D001", 700, 100}, Shown{"D002", 0, 0},
                           Shown{"D003", 900, 400}}) {
        SCOPED_TRACE(e.doctor);
        const int r = rowOf(e.doctor);
        ASSERT_GT(r, 0);
        EXPECT_EQ(grid->amountAt(r, 3), db::Money::fromUnits(e.actual * db::Money::Scale));
        EXPECT_EQ(grid->amountAt(r, 4), db::Money::fromUnits(e.insurer * db::Money::Scale));
        EXPECT_EQ(grid->amountAt(r, 5),
                  db::Money::fromUnits((e.actual - e.insurer) * db::Money::Scale));
    }
}

} // namespace
