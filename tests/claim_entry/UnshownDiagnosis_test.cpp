// A claim whose header was written without the claim's own fields opens with empty
// final-diagnosis and doctor grids beside its stored lines: what the clerk types there is
// stored, and every stored line stays with all it holds.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmEntry.h"

#include "platform/db/Money.h"

#include <functional>
#include <memory>

namespace {

using UnshownDiagnosisTest = EntryWindowTest;

// Setting isClaimStored to null makes the window treat the claim as new, so its diagnosis grid
// opens empty while two rows remain in tbMedDiagnosis. A typed line then lands on the number of a
// stored one. The typed runs check that the save makes room for it; the untyped runs check that
// saving an empty grid deletes nothing.
TEST_F(UnshownDiagnosisTest, a_line_typed_over_an_unshown_stored_line_keeps_the_stored_one)
{
    const struct
    {
        const char *window;
        std::function<std::unique_ptr<EntryWindow>()> open;
        // True when the run types a diagnosis into row 1 before saving; false when the grid is
        // saved as empty as it opened.
        bool typed;
    } windows[] = {
        {"frmEntryACR", [] { return std::make_unique<frmEntryACR>(); }, true},
        {"frmEntry", [] { return std::make_unique<frmEntry>(); }, true},
        {"frmEntry", [] { return std::make_unique<frmEntry>(); }, false},
        {"frmEntryACR", [] { return std::make_unique<frmEntryACR>(); }, false},
    };
    for (const auto &win : windows) {
        SCOPED_TRACE(win.window);
        SCOPED_TRACE(win.typed);
        // The claim is stored again in each pass, because the pass before it has saved, and may
        // have added a line.
        const StoredClaim s = storeClaim(dischargedInPatient());
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = NULL WHERE IDNum = ?"),
            {s.id});
        // Reads the lines from the table and not from the window. DiagID is left out of the cells
        // because a kept line may move to another number; its six content columns may not change.
        const auto lines = [&] {
            QStringList out;
            db::ResultSet rs = conn().query(
                QStringLiteral("SELECT Diagnosis, ICDCode, RVSCode, RelatedOperation, "
                               "DateOfOperation, Laterality FROM Benevant.tbMedDiagnosis WHERE "
                               "IDNum = ? AND TRIM(COALESCE(Diagnosis, '')) <> '' ORDER BY DiagID"),
                {s.id});
            for (int i = 0; i < rs.rowCount(); ++i) {
                QStringList cells;
                for (int c = 0; c < 6; ++c)
                    cells << rs.at(i, c).toString();
                out << cells.join(QLatin1Char('|'));
            }
            return out;
        };
        const QStringList stored = lines();
        // The two stored lines are the starting point for the counts 3 and 2 expected after the
        // save.
        ASSERT_EQ(stored.size(), 2);
        // These windows take their claim from CurrentIDNum, so it is set before the window is
        // built.
        app::State().CurrentIDNum = s.id;
        {
            uitest::PromptScript script;
            std::unique_ptr<EntryWindow> w = win.open();
            w->show();
            // Shows that the null mark took effect. Had the claim been found, the stored lines
            // would be in the grid and nothing would be unshown.
            ASSERT_FALSE(w->StoredClaimFound);
            entrytest::showEveryPage(*w);
            // Row 0 holds the headings, so the data rows start at 1.
            for (int r = 1; r < w->diagnosis.geDx->Rows(); ++r)
                ASSERT_TRUE(w->diagnosis.geDx->TextMatrix(r, 1).isEmpty()) << r;
            if (win.typed) {
                // Row 1 is the place of the stored line numbered 1, so this entry competes with
                // DENGUE HAEMORRHAGIC FEVER for it. Column 1 takes the diagnosis and column 2 its
                // ICD code.
                w->diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("TYPHOID FEVER"));
                w->diagnosis.geDx->setTextMatrix(1, 2, QStringLiteral("A01.0"));
            }
            w->patientFrame.txtDays->setText(QStringLiteral("3"));
            uitest::click(w.get(), QStringLiteral("cmdSave"));
            ASSERT_EQ(w->result(), QDialog::Accepted);
        }
        const QStringList after = lines();
        // Two stored lines and one typed make three; without typing the two stay two.
        EXPECT_EQ(after.size(), win.typed ? 3 : 2) << after.join(QLatin1Char('\n')).toStdString();
        // Whole joined lines are compared, so a stored line that kept its diagnosis but lost its
        // operation, date or laterality fails too.
        for (const QString &line : stored)
            EXPECT_TRUE(after.contains(line)) << line.toStdString();
        // Counts the typed line with its code: one means it was stored and not doubled by the
        // renumbering.
        EXPECT_EQ(after.filter(QStringLiteral("TYPHOID FEVER|A01.0")).size(), win.typed ? 1 : 0)
            << after.join(QLatin1Char('\n')).toStdString();
        // The stored lines come back right after the typed one, in their order, with
        // nothing between.
        const QStringList order =
            win.typed ? QStringList{"TYPHOID FEVER", "DENGUE HAEMORRHAGIC FEVER", "CATARACT"}
                      : QStringList{"DENGUE HAEMORRHAGIC FEVER", "CATARACT"};
        // Here the numbers count as well. After a typed run the entries read 1|TYPHOID FEVER,
        // 2|DENGUE HAEMORRHAGIC FEVER, 3|CATARACT; after an untyped one DENGUE HAEMORRHAGIC FEVER
        // is 1 and CATARACT is 2.
        QStringList ids;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DiagID, Diagnosis FROM Benevant.tbMedDiagnosis WHERE IDNum = ? "
                           "AND TRIM(COALESCE(Diagnosis, '')) <> '' ORDER BY DiagID"),
            {s.id});
        for (int i = 0; i < rs.rowCount(); ++i)
            ids << rs.at(i, 0).toString() + QLatin1Char('|') + rs.at(i, 1).toString();
        QStringList expected;
        for (int i = 0; i < order.size(); ++i)
            expected << QString::number(i + 1) + QLatin1Char('|') + order[i];
        EXPECT_EQ(ids, expected);
        {
            // Opened a second time on the same CurrentIDNum: the lines the first opening left
            // unshown now have to appear in the grid.
            uitest::PromptScript script;
            std::unique_ptr<EntryWindow> w = win.open();
            w->show();
            entrytest::showEveryPage(*w);
            // Built in the same number|diagnosis form as the expected list, so grid row and DiagID
            // are held to the same sequence.
            QStringList shown;
            for (int r = 1; r < w->diagnosis.geDx->Rows(); ++r)
                if (!w->diagnosis.geDx->TextMatrix(r, 1).isEmpty())
                    shown << QString::number(r) + QLatin1Char('|') +
                                 w->diagnosis.geDx->TextMatrix(r, 1);
            EXPECT_EQ(shown, expected);
        }
    }
}

// The same situation for doctors: the claim holds three of them, the window does not find it
// stored, and a fourth is typed as physician 1.
TEST_F(UnshownDiagnosisTest, a_doctor_typed_over_an_unshown_stored_doctor_keeps_the_stored_one)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = NULL WHERE IDNum = ?"),
        {s.id});
    // Rows with a GridRow are kept beside the claim and are left out here. LineNo is not among the
    // cells, since a stored physician may move down a line.
    const auto doctors = [&] {
        QStringList out;
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DocType, DocCode, ServicePerformed, ActualPF, BenevantPF FROM "
                           "Benevant.tbMedDoctors WHERE IDNum = ? AND GridRow IS NULL AND "
                           "TRIM(COALESCE(DocCode, '')) <> '' ORDER BY DocType, LineNo"),
            {s.id});
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << rs.at(i, c).toString();
            // The two fees pass through Money, so the comparison does not hang on how the database
            // writes a number.
            for (int c = 3; c < 5; ++c)
                cells << db::Money::fromVariant(rs.at(i, c)).toDecimalText();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    const QStringList stored = doctors();
    ASSERT_EQ(stored.size(), 3);
    // A fourth doctor to type in. value(3) gives an empty string when the list is shorter, which
    // the next check catches.
    const QString typed = doctorIds(4).value(3);
    ASSERT_FALSE(typed.isEmpty());
    app::State().CurrentIDNum = s.id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        entrytest::showEveryPage(w);
        // Physician 1, which the opening may have filled from the admission's records.
        w.doctors.geDoctors->setTextMatrix(1, 1, typed);
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    const QStringList after = doctors();
    EXPECT_EQ(after.size(), 4) << after.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : stored)
        EXPECT_TRUE(after.contains(line)) << line.toStdString();
    // Matches type and code only, because the opening may already have put other details into the
    // physician's row.
    EXPECT_EQ(after.filter(QStringLiteral("P|%1|").arg(typed)).size(), 1)
        << after.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Adds the line numbers to the doctor check: a moved physician takes the next line, a physician
// kept under a grid row of his own keeps number 9, and a second save changes nothing more.
TEST_F(UnshownDiagnosisTest, moved_doctors_come_back_once_in_order_and_rows_beside_stay)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    // Physician 3, kept beside the claim under its grid row.
    const QString third = doctorIds(5).value(4);
    ASSERT_FALSE(third.isEmpty());
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                  "GridRow, DocCode, DocName, ServicePerformed, ActualPF, "
                                  "BenevantPF, PatientPF) VALUES (?, 'P', 9, 9, ?, ?, 'ROUNDS', "
                                  "1500, 1000, 500)"),
                   {s.id, third, doctorName(third)});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = NULL WHERE IDNum = ?"),
        {s.id});
    // LineNo is read this time and rows with a GridRow are included. Sorting by DocType puts the
    // anesthesiologist first, then the physicians, then the surgeon.
    const auto doctors = [&] {
        QStringList out;
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DocType, LineNo, DocCode, ServicePerformed FROM "
                           "Benevant.tbMedDoctors WHERE IDNum = ? AND "
                           "TRIM(COALESCE(DocCode, '')) <> '' ORDER BY DocType, LineNo"),
            {s.id});
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << rs.at(i, c).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    const QString typed = doctorIds(4).value(3);
    ASSERT_FALSE(typed.isEmpty());
    app::State().CurrentIDNum = s.id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        entrytest::showEveryPage(w);
        w.doctors.geDoctors->setTextMatrix(1, 1, typed);
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    // The stored physician comes right after the typed one, as physician 2; physician 3 and
    // the surgeon and anesthesiologist nobody typed over stay where they were.
    const QStringList expected{
        QStringLiteral("A|1|%1|GENERAL").arg(s.doctors[2]),
        QStringLiteral("P|1|%1|").arg(typed),
        QStringLiteral("P|2|%1|DAILY VISITS").arg(s.doctors[0]),
        QStringLiteral("P|9|%1|ROUNDS").arg(third),
        QStringLiteral("S|1|%1|PHACOEMULSIFICATION").arg(s.doctors[1]),
    };
    // The service of the typed physician is cut off before comparing, since the opening may have
    // filled it from the admission. Sections 0 to 2 are type, line and code, so P|1|code|VISIT
    // would become P|1|code| and match the expected entry.
    QStringList after = doctors();
    for (QString &l : after)
        if (l.startsWith(QStringLiteral("P|1|")))
            l = l.section(QLatin1Char('|'), 0, 2) + QLatin1Char('|');
    EXPECT_EQ(after, expected);
    // Saved again as it reopens: every doctor is shown and stored once.
    const QStringList before = doctors();
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // The first save has marked the claim as stored, so this opening loads the doctors into
        // the grid.
        ASSERT_TRUE(w.StoredClaimFound);
        entrytest::showEveryPage(w);
        int shown = 0;
        // Looks through the whole grid, because a doubled physician could turn up in any row.
        for (int r = 1; r < w.doctors.geDoctors->Rows(); ++r)
            shown += w.doctors.geDoctors->TextMatrix(r, 1) == s.doctors[0] ? 1 : 0;
        EXPECT_EQ(shown, 1) << "the moved physician is shown once";
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    // Compared with the untrimmed rows read before this opening, so the typed physician's service
    // has to survive as well.
    EXPECT_EQ(doctors(), before);
}

} // namespace

namespace {

// A print stores the claim and leaves the window open: a line typed afterwards over a line
// the print moved on moves it on again.
TEST_F(UnshownDiagnosisTest, a_save_after_a_print_keeps_the_lines_the_print_moved_on)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = NULL WHERE IDNum = ?"),
        {s.id});
    // Takes the printer's place while the test runs and records the request, so the print command
    // goes through without a real print.
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    app::State().CurrentIDNum = s.id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        entrytest::showEveryPage(w);
        // This line takes number 1 at the print, which pushes the stored lines to 2 and 3.
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("TYPHOID FEVER"));
        w.diagnosis.geDx->setTextMatrix(1, 2, QStringLiteral("A01.0"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printer.seen);
        // The window has to be the same one for the second entry, because it is what it knows
        // after the print that is being tested.
        ASSERT_TRUE(w.isVisible());
        // Number 2 now belongs to DENGUE HAEMORRHAGIC FEVER, moved there by the print, so this
        // entry collides with a stored line a second time.
        w.diagnosis.geDx->setTextMatrix(2, 1, QStringLiteral("MALARIA"));
        w.diagnosis.geDx->setTextMatrix(2, 2, QStringLiteral("B54"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    QStringList lines;
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, "
                       "DateOfOperation, Laterality FROM Benevant.tbMedDiagnosis WHERE IDNum = ? "
                       "AND TRIM(COALESCE(Diagnosis, '')) <> '' ORDER BY DiagID"),
        {s.id});
    for (int i = 0; i < rs.rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << rs.at(i, c).toString();
        lines << cells.join(QLatin1Char('|'));
    }
    // From 1 DENGUE, 2 CATARACT the print makes 1 TYPHOID, 2 DENGUE, 3 CATARACT, and the save puts
    // MALARIA at 2 and moves the others to 3 and 4. CATARACT carries its operation, date and side
    // through both moves.
    EXPECT_EQ(lines, (QStringList{"1|TYPHOID FEVER|A01.0||||", "2|MALARIA|B54||||",
                                  "3|DENGUE HAEMORRHAGIC FEVER|A91||||",
                                  "4|CATARACT|H26.9|66984|PHACOEMULSIFICATION|03/04/2024|R"}));
}

} // namespace
