// The entry windows build their pages when first shown: a stored claim saved without opening
// them stores every row as it was loaded, a page opened after the load shows what was loaded
// for it, and what the clerk types on a page is saved after switching to another.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowSnapshot.h"
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmOldEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using EntryPagesTest = EntryWindowTest;

// The claim's rows in every table the entry windows store, each row as "column=value" texts;
// the claim's change counter and the moment of its last save are left out.
QStringList claimRows(db::Connection &c, const QString &id)
{
    // In lower case, because the column names are lowered before the look-up. With these two kept
    // in, a save that changed nothing else would still count as a change.
    const QStringList stamped = {QStringLiteral("rowversion"), QStringLiteral("dateencoded")};
    QStringList rows;
    // Table and key column go into the statement text, as placeholders take only values; the key's
    // value is bound.
    auto add = [&](const QString &table, const QString &key, const QString &value) {
        db::ResultSet rs = c.query(
            QStringLiteral("SELECT * FROM Benevant.%1 WHERE %2 = ?").arg(table, key), {value});
        QStringList texts;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            // Each cell carries its column name, so a difference printed by a failing test can be
            // read without the table's layout.
            for (int i = 0; i < rs.columnCount(); ++i)
                if (!stamped.contains(rs.columns()[i].toLower()))
                    cells << rs.columns()[i] + QLatin1Char('=') + rs.value(i).toString();
            texts << table + QStringLiteral(": ") + cells.join(QStringLiteral(", "));
        }
        // The query gives no order, so the rows may come back differently after a save. Sorting
        // makes the list the same for the same rows.
        texts.sort();
        rows << texts;
    };
    for (const char *table :
         {"tbMedPatient", "tbMedActual", "tbMedDiagnosis", "tbMedDoctors", "tbMedClaimCharges",
          "tbMedFooterRemarks", "tbMedConfinementInfo", "tbMedForm1"})
        add(QLatin1String(table), QStringLiteral("IDNum"), id);
    // The member and the employer are keyed by numbers held in the patient row, not by the
    // claim's, so that row is read first to find them.
    const db::ResultSet p =
        c.query(QStringLiteral(
                    "SELECT MemberNumber, EmployerNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id});
    add(QStringLiteral("tbMedMember"), QStringLiteral("MemberNumber"),
        p.text(QStringLiteral("MemberNumber")));
    add(QStringLiteral("tbMedEmployer"), QStringLiteral("EmployerNum"),
        p.text(QStringLiteral("EmployerNum")));
    return rows;
}

// The rows one list has and the other lacks: "-" before only, "+" after only.
QStringList changed(const QStringList &before, const QStringList &after)
{
    // Rows are compared as whole texts, so one changed column gives two entries: the old row with
    // a minus and the new one with a plus.
    QStringList d;
    for (const QString &r : before)
        if (!after.contains(r))
            d << QStringLiteral("- ") + r;
    for (const QString &r : after)
        if (!before.contains(r))
            d << QStringLiteral("+ ") + r;
    return d;
}

enum class Window { CaseRate, Standard, Oldest, Direct };

// Returns the window made but not shown, so a test can decide when to show it and which pages to
// open. Nothing here turns to a page, unlike a clerk's normal round.
std::unique_ptr<EntryWindow> open(Window window, const QString &id)
{
    // The direct window takes its number through its setter after construction. The others read
    // the shared state as they are made, so it is set before the switch.
    if (window == Window::Direct) {
        auto w = std::make_unique<frmDirect>();
        w->setIDNum(id);
        return w;
    }
    app::State().CurrentIDNum = id;
    switch (window) {
    case Window::CaseRate:
        return std::make_unique<frmEntryACR>();
    case Window::Standard:
        return std::make_unique<frmEntry>();
    // Only the oldest window arrives here, since the direct one has already returned; default also
    // gives the function a result on every path.
    default:
        return std::make_unique<frmOldEntry>();
    }
}

// One stored claim and the window to open it in; the text names the case in a failure trace.
struct StoredCase
{
    const char *what;
    Window window;
    const char *id; // empty: the case-rate claim with confinement details, or (the oldest
                    // window) the fixture's stored claim
};

// clang-format off
const StoredCase kStored[] = {
    {"standard, in-patient of every section",  Window::Standard, "2900001"},
    {"standard, out-patient of 8 lines",       Window::Standard, "2900101B"},
    {"direct filing, TB-DOTS and 7 lines",     Window::Direct,   "800001D"},
    {"case rate, entered on the road",         Window::CaseRate, "3100004"},
    {"case rate, confinement details",         Window::CaseRate, ""},
    {"oldest, stored claim",                   Window::Oldest,   ""},
};
// clang-format on

class StoredClaims : public EntryPagesTest
{
protected:
    // The e-claims demo's claim with a cataract pre-authorization, stored, and every other
    // part of its confinement block filled too.
    QString confinementClaim()
    {
        // MIN settles on one claim when several have a pre-authorization, so the same data always
        // gives the same claim.
        const QString id =
            first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Benevant.tbMedConfinementInfo WHERE "
                                 "CataractPreAuth <> ''"));
        // The tests assert StoredClaimFound after opening, so the claim must be marked as stored
        // first.
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
            {id});
        // Each value is one the special page test looks for later: the HemoProcedureDates text,
        // for one, must appear in txtProcedures(0) with chkProcedure(0) ticked. Change a value
        // here and the expected list there must follow.
        conn().execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedConfinementInfo SET isPatientReferred = 1, "
                "NameOfReferralHCI = 'ST. JUDE', ReferralAddress = 'MALOLOS', ReferralReason = "
                "'NO ICU', PatientDisposition = 'R', AccomodationType = 'P', isHemoProcedure = 1, "
                "HemoProcedureDates = '01-02-2024', isChemoProcedure = 1, ChemoProcedureDates = "
                "'01-03-2024', ZBPCode = 'Z001', ABPackageDayZero = ?, MCPPackageSecond = ?, "
                "ENewbornCareEP = '1', ENewbornCareHepaB = '1', TBDotsPackge = 'M', "
                "NewbornCarePackge = 'EN', LaboratoryNumber = 'LAB-9', FilterCardNo = 'FC-12' "
                "WHERE IDNum = ?"),
            {QDateTime(QDate(2024, 1, 2), QTime(0, 0)), QDateTime(QDate(2024, 2, 3), QTime(0, 0)),
             id});
        // Who paid what outside the hospital, on the computed claim.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        // The letters are separate marks: MO must tick optPaidBy(0) and optPaidBy(2) but not (1),
        // while AHC ticks optDocPaidBy(1) alone. The old row was deleted above, so this one is the
        // claim's only row.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, CaseType, PaidBy, "
                                      "DocPaidBy, DrugsOutside, LabOutside) VALUES (?, 'C', 'MO', "
                                      "'AHC', 120.5, 80)"),
                       {id});
        return id;
    }

    // Not a mere look-up: for an empty number it writes rows to the database, so it has to run
    // before the window opens and before any rows are read for comparison.
    QString claimOf(const StoredCase &k)
    {
        // Tests the first character, which is the closing zero when the text is empty.
        if (*k.id)
            return QString::fromLatin1(k.id);
        if (k.window == Window::Oldest) {
            const QString id = inPatient();
            storeClaim(id);
            return id;
        }
        return confinementClaim();
    }
};

TEST_F(StoredClaims, saved_without_opening_a_page_every_stored_row_stays_as_it_was)
{
    for (const StoredCase &k : kStored) {
        SCOPED_TRACE(k.what);
        const QString id = claimOf(k);
        ASSERT_FALSE(id.isEmpty());
        // One script covers the three windows of the case, so the texts shown on a failure may
        // include those of an earlier pass.
        uitest::PromptScript script;
        // The claim as the window stores it after the clerk has seen every page (twice: a
        // first save also writes the rows the window keeps and a demo step may not have).
        for (int time = 0; time < 2; ++time) {
            std::unique_ptr<EntryWindow> w = open(k.window, id);
            w->show();
            ASSERT_TRUE(w->StoredClaimFound);
            // Turning to every page builds it, so these saves read from the real controls. The
            // rows they leave are what the save without pages must match.
            for (int page = 0; page < w->stMed->count(); ++page)
                w->stMed->setCurrentIndex(page);
            w->cmdSave->click();
            ASSERT_EQ(w->result(), QDialog::Accepted)
                << script.shownTexts().join(' ').toStdString();
        }
        // Taken only after the second save, when the rows have settled into the form the window
        // itself writes.
        const QStringList before = claimRows(conn(), id);
        // Opened again and saved with only the first page ever shown.
        std::unique_ptr<EntryWindow> w = open(k.window, id);
        w->show();
        // The first page is showing and so is left out; the loop relies on the page constants
        // being consecutive numbers.
        for (int page = EntryWindow::kDiagnosisPage; page <= EntryWindow::kSpecialPage; ++page)
            EXPECT_FALSE(w->pageBuilt(page)) << "page " << page << " built before it was shown";
        w->cmdSave->click();
        // Needed before the comparison: a refused save would leave the rows unchanged and pass for
        // a faithful one.
        ASSERT_EQ(w->result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
        // The save read what the pages held; it built none of them to read it (the
        // direct-filing window checks its amounts in its grids' cells themselves).
        for (int page = EntryWindow::kDiagnosisPage; page <= EntryWindow::kSpecialPage; ++page)
            EXPECT_TRUE(!w->pageBuilt(page) || k.window == Window::Direct)
                << "page " << page << " built by the save";
        // Joined into one text, so a failure lists every row that was lost or added; an empty text
        // means the lists agree.
        EXPECT_EQ(changed(before, claimRows(conn(), id)).join(QLatin1Char('\n')).toStdString(), "");
    }
}

TEST_F(StoredClaims, a_page_opened_after_the_load_shows_what_was_loaded_for_it)
{
    for (const StoredCase &k : kStored) {
        SCOPED_TRACE(k.what);
        const QString id = claimOf(k);
        uitest::PromptScript script;
        std::unique_ptr<EntryWindow> w = open(k.window, id);
        w->show();
        // Each page as the clerk first opens it, against the stored rows.
        QMap<QString, QString> shown;
        // Starts at 1 because page 0 is built when the window is shown.
        for (int page = 1; page < w->stMed->count(); ++page) {
            // Checked just before the page is opened, so what is read next was filled in on
            // opening and not during the load. Pages after the special one may be built earlier.
            EXPECT_FALSE(w->pageBuilt(page) && page <= EntryWindow::kSpecialPage) << page;
            w->stMed->setCurrentIndex(page);
            // Adds this page's controls to those already collected, so the checks below can look
            // up a control without knowing its page.
            shown.insert(entrytest::snapshot(w->stMed->widget(page)));
        }
        const db::ResultSet dx = conn().query(
            QStringLiteral("SELECT Diagnosis, ICDCode FROM Benevant.tbMedDiagnosis WHERE IDNum = "
                           "? ORDER BY DiagID"),
            {id});
        ASSERT_FALSE(dx.isEmpty());
        // At most five lines are compared. For a claim of 8 lines the first five are checked, and
        // for one of 2 lines just those two.
        for (int i = 0; i < std::min(dx.rowCount(), 5); ++i) {
            // Grid rows count from 1 and result rows from 0, so result 0 belongs to geDx(1,1).
            // Surrounding blanks in the stored text are not held against the cell.
            EXPECT_EQ(shown.value(QStringLiteral("geDx(%1,1)").arg(i + 1)),
                      dx.at(i, 0).toString().trimmed())
                << "line " << i + 1;
            EXPECT_EQ(shown.value(QStringLiteral("geDx(%1,2)").arg(i + 1)),
                      dx.at(i, 1).toString().trimmed())
                << "line " << i + 1;
        }
        const db::ResultSet charges = conn().query(
            QStringLiteral("SELECT ActualRoomBoard, ActualDrugs, ClaimRoomBoard, ClaimDrugs, "
                           "PatientDrugs FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
            {id});
        // A claim may have no charges row, and then there is nothing to compare.
        if (!charges.isEmpty()) {
            const std::pair<const char *, const char *> cells[] = {
                {"geCharges(1,1)", "ActualRoomBoard"},
                {"geCharges(2,1)", "ActualDrugs"},
                {"geCharges(1,2)", "ClaimRoomBoard"},
                {"geCharges(2,2)", "ClaimDrugs"},
                {"geCharges(2,3)", "PatientDrugs"}};
            // Both sides are turned into amounts, so a difference in how the cell writes the
            // number, such as 80 and 80.00, does not count.
            for (auto [cell, column] : cells)
                EXPECT_EQ(ui::GridEntry::cellAmount(shown.value(QLatin1String(cell))),
                          charges.money(QLatin1String(column)))
                    << cell;
        }
        EXPECT_EQ(shown.value(QStringLiteral("geDoctors(1,1)")),
                  first(QStringLiteral("SELECT MIN(DocCode) AS v FROM Benevant.tbMedDoctors WHERE "
                                       "IDNum = '%1' AND DocType = 'P' AND LineNo = 1")
                            .arg(id)));
        // The footer is compared for the other three windows only.
        if (k.window != Window::Direct) {
            EXPECT_EQ(shown.value(QStringLiteral("txtFooter")),
                      first(QStringLiteral("SELECT MIN(FooterRemarks) AS v FROM "
                                           "Benevant.tbMedFooterRemarks WHERE IDNum = '%1'")
                                .arg(id))
                          .trimmed());
        }
        // Filling a page sets its controls from code; if that counted as typing, a clerk who only
        // looked would appear to have changed the claim.
        EXPECT_FALSE(w->isDirty()) << "showing the pages is no change";
        w->EntrySaved = true;
    }
}

TEST_F(StoredClaims, the_special_page_shows_the_stored_confinement_block_when_opened)
{
    const QString id = confinementClaim();
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    // Made after the shared number is set, since this window reads it in its constructor.
    frmEntryACR w;
    w.show();
    ASSERT_TRUE(w.StoredClaimFound);
    // Both pages must still be unbuilt, or the values below would not show that a late page gets
    // what the load kept for it.
    ASSERT_FALSE(w.pageBuilt(EntryWindow::kSpecialPage));
    ASSERT_FALSE(w.pageBuilt(EntryWindow::kChargesPage));
    // Opened out of order, the special page first, so no page may depend on an earlier one having
    // been built. The expected values are spread over the pages opened here.
    w.stMed->setCurrentIndex(EntryWindow::kSpecialPage);
    w.stMed->setCurrentIndex(EntryWindow::kChargesPage);
    w.stMed->setCurrentIndex(EntryWindow::kDoctorsPage);
    // Taken of the whole window at once, so one map answers for all pages. Coded columns are
    // spelled out by their controls: M gives optTBDots(1), and EN ticks chkNewbornCP(0) and (1)
    // but not (2).
    const QMap<QString, QString> shown = entrytest::snapshot(&w);
    // clang-format off
    const std::pair<const char *, const char *> expected[] = {
        {"txtCataract", "CPA-301"},         {"txtZBenefit", "Z001"},
        {"chkProcedure(0)", "on"},          {"txtProcedures(0)", "01-02-2024"},
        {"chkProcedure(6)", "on"},          {"txtProcedures(6)", "01-03-2024"},
        {"chkProcedure(1)", "off"},         {"txtProcedures(1)", ""},
        {"dpABPackage(0)", "2024-01-02 00:00:00"},
        {"dpMCPPackage(1)", "2024-02-03 00:00:00"},
        {"chkEssentialNBCare(3)", "on"},    {"chkEssentialNBCare(8)", "on"},
        {"chkEssentialNBCare(0)", "off"},   {"optTBDots(0)", "off"},
        {"optTBDots(1)", "on"},             {"chkNewbornCP(0)", "on"},
        {"chkNewbornCP(1)", "on"},          {"chkNewbornCP(2)", "off"},
        {"txtLaboratoryNumber", "LAB-9"},   {"txtFilterCardNo", "FC-12"},
        {"optPaidBy(0)", "on"},             {"optPaidBy(1)", "off"},
        {"optPaidBy(2)", "on"},             {"optDocPaidBy(0)", "off"},
        {"optDocPaidBy(1)", "on"},          {"optDocPaidBy(2)", "off"},
        {"txtTotalDrugs", "120.5"},         {"txtTotalLab", "80"},
    };
    // clang-format on
    for (auto [control, value] : expected)
        EXPECT_EQ(shown.value(QLatin1String(control)), QLatin1String(value)) << control;
    // A checked procedure's box is open for its dates, as the check's handler leaves it.
    EXPECT_FALSE(uitest::find<QLineEdit>(&w, QStringLiteral("txtProcedures(0)"))->isReadOnly());
    // The counterpart: procedure 1 was not stored, so its box is unticked and its dates stay
    // locked.
    EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtProcedures(1)"))->isReadOnly());
    EXPECT_FALSE(w.isDirty()) << "showing a page is no change";
}

// What the clerk types on a page stays when another page is shown and is saved.
TEST_F(EntryPagesTest, a_value_typed_on_a_page_is_saved_after_switching_pages)
{
    const QString id = QStringLiteral("2900001");
    {
        // The braces close the window before the tables are read, so the checks rest on what was
        // stored and not on an open window.
        uitest::PromptScript script;
        app::State().CurrentIDNum = id;
        frmEntry w;
        w.show();
        w.stMed->setCurrentIndex(EntryWindow::kChargesPage);
        // With the old text selected, the first key replaces it, so the stored value must equal
        // the typed one exactly.
        w.charges.txtFooter->setFocus();
        w.charges.txtFooter->selectAll();
        // Typed key by key instead of set from code, so the window sees the same edits as from a
        // clerk, including whatever marks it as changed.
        QTest::keyClicks(w.charges.txtFooter, QStringLiteral("TYPED ON PAGE 3"));
        // Leaves the charges page with its text still unsaved; the value now has to outlast two
        // more page changes.
        w.stMed->setCurrentIndex(EntryWindow::kDiagnosisPage);
        w.diagnosis.txtAdmDx->setFocus();
        w.diagnosis.txtAdmDx->selectAll();
        QTest::keyClicks(w.diagnosis.txtAdmDx, QStringLiteral("TYPED ON PAGE 2"));
        // Saving from the first page means that neither edited page is showing when the values are
        // collected.
        w.stMed->setCurrentIndex(0);
        EXPECT_TRUE(w.isDirty());
        w.cmdSave->click();
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    EXPECT_EQ(first(QStringLiteral("SELECT FooterRemarks AS v FROM Benevant.tbMedFooterRemarks "
                                   "WHERE IDNum = '2900001'")),
              QStringLiteral("TYPED ON PAGE 3"));
    // The two texts go to different tables, the footer to its own and this one to the patient row,
    // so both must be written by the one save.
    EXPECT_EQ(first(QStringLiteral("SELECT AdmittingDiagnosis AS v FROM Benevant.tbMedPatient "
                                   "WHERE IDNum = '2900001'")),
              QStringLiteral("TYPED ON PAGE 2"));
}

} // namespace
