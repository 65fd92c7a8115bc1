/*
 * Tests the window that lists hospital claims for purging, tags them, deletes them and asks for
 * the report of deleted ones. The fixture writes five claims of March 2003 whose payments put them
 * in different lists. A test opens the window, sets the period and searches by kind, then clicks
 * with the expected prompts already scripted. Results are read both from the grid and from the
 * tables, because the grid is a listing that can be older than the database; several tests change
 * the tag behind an open window to show that deletion goes by the stored tag.
 */
#include "SettingsWindowsTest.h"

#include "master_files/frmPurging.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using master_files::frmPurging;

namespace {

// Grid columns that the tests read: the "*" of a tagged row and the claim's IDNum. Row 0 is the
// header, so the data starts at row 1.
constexpr int kMarked = 1, kAdm = 2;

// Claims of 2003 of our own, one of each kind: fully paid, paid above and below the claim,
// denied, unpaid.
class Purging : public SettingsWindowsTest
{
protected:
    // Each claim is for 1000, so the payment alone decides its kind: 1000 is fully paid, 1200
    // refundable, 600 an underpayment. P-FULL is also tagged from the start, which the delete
    // tests rely on.
    void SetUpDb() override
    {
        SettingsWindowsTest::SetUpDb();
        // A fatal assertion in the base set-up returns only from that function, so it has to be
        // checked here before rows are written to a database that may not be ready.
        if (HasFatalFailure())
            return;
        add("P-FULL", "FULL", 1000, 1000, false, true);
        add("P-OVER", "OVER", 1000, 1200);
        add("P-UNDER", "UNDER", 1000, 600);
        add("P-DENY", "DENIED", 1000, 0, true);
        add("P-NONE", "NONE", 1000, 0);
    }
    // Writes one claim with the same confinement dates, 1 to 4 March 2003. The mark goes in as the
    // text "1" or "0", the form in which the queries here compare it.
    void add(const char *id, const char *last, int claimed, int paid, bool denied = false,
             bool tagged = false)
    {
        const QString i = QLatin1String(id);
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "AdmissionDate, "
                "DischargeDate, PaymentDenied, ForPurging) VALUES (?, ?, ?, 'ANA', ?, ?, ?, ?)"),
            {i, QStringLiteral("H") + i, QLatin1String(last),
             QDateTime(QDate(2003, 3, 1), QTime(8, 0)), QDateTime(QDate(2003, 3, 4), QTime(10, 0)),
             denied ? 1 : 0, tagged ? QStringLiteral("1") : QStringLiteral("0")});
        // The amount has to be in tbMedActual before the posting procedure is called for the same
        // claim. The procedure receives only the claim and the user, not the amount.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard) VALUES (?, ?)"),
            {i, claimed});
        conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                    {i, QStringLiteral("CLERK")});
        // A claim paid 0 gets no payment row at all, so the denied and the unpaid claim are seen
        // without any payment rather than with one of zero.
        if (paid > 0)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, "
                                          "Amount, Tax, PaymentOrder) "
                                          "VALUES (?, ?, ?, 0, 1)"),
                           {i, QStringLiteral("OR-") + i, paid});
    }
    // Covers the whole of March 2003, so both the admission and the discharge of the fixture's
    // claims fall inside it.
    void period(frmPurging &w)
    {
        w.DTstart->setDate(QDate(2003, 3, 1));
        w.DTend->setDate(QDate(2003, 3, 31));
    }
    // Runs one search as the user would and returns the IDNums in grid order, so a comparison with
    // a list checks the sorting too. The name is set on each call, empty by default, so that a
    // filter of an earlier search does not linger.
    QStringList search(frmPurging &w, const char *kind, const QString &name = QString())
    {
        uitest::choose(&w, QStringLiteral("cmbPurging"), QLatin1String(kind));
        w.txtName->setText(name);
        uitest::click(&w, QStringLiteral("cmdSearch"));
        return column(w.gridPurging, kAdm);
    }
    // Gives the mark and the last user as one text, such as "1/CLERK". Without COALESCE a null in
    // either column would make the whole concatenation null.
    QString tag(const char *id)
    {
        return one(QStringLiteral(
                       "SELECT COALESCE(ForPurging, '') || '/' || COALESCE(UpdateUserID, '') FROM "
                       "Benevant.tbMedPatient WHERE IDNum = ?"),
                   {QLatin1String(id)})
            .toString();
    }
    bool exists(const char *id)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                     {QLatin1String(id)}) > 0;
    }
    // Selects the claim's row. indexOf counts from 0 and the grid's data from 1, hence the + 1; an
    // id that is not listed gives -1 + 1 = 0, the header row, so the claim must be in the current
    // listing.
    static void choose(frmPurging &w, const char *id)
    {
        w.gridPurging->setRow(int(column(w.gridPurging, kAdm).indexOf(QLatin1String(id))) + 1);
    }
};

// Each kind lists its claims of the period (the tagged ones whatever their date), the last
// name matching its beginning in any case; nothing found says so.
TEST_F(Purging, each_kind_lists_its_claims)
{
    uitest::PromptScript prompts;
    frmPurging w;
    open(w);
    EXPECT_EQ(w.cmbPurging->currentText(), QStringLiteral("ALL ITEMS MARKED FOR PURGING"));
    period(w);
    // The expected list is read from the database, not written out, since the demo data adds
    // tagged claims of its own. The ORDER BY states the order the grid must show.
    const QStringList tagged = [&] {
        QStringList ids;
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE ForPurging "
                                        "= '1' ORDER BY LastName, FirstName, IDNum"));
        for (const auto &r : rs.rows())
            ids << r[0].toString();
        return ids;
    }();
    // P-FULL is the only claim tagged by the fixture, so a second one proves that the list also
    // holds tagged claims from outside the fixture. Without it the comparison below could pass on
    // P-FULL alone.
    ASSERT_GT(tagged.size(), 1); // the demo's tagged claims of 2005 and ours
    struct Case
    {
        const char *kind;
        int number;
        QStringList ids;
    };
    // PurgeType is not the place in this table: the marked items are 5, the disapproved claims 4.
    // P-FULL is expected twice, as tagged and as fully paid, while the unpaid P-NONE is in no
    // list, not even under payment.
    const Case cases[] = {{"ALL ITEMS MARKED FOR PURGING", 5, tagged},
                          {"FULLY PAID PATIENTS", 1, {QStringLiteral("P-FULL")}},
                          {"BENEVANT REFUNDABLE", 2, {QStringLiteral("P-OVER")}},
                          {"UNDER PAYMENT", 3, {QStringLiteral("P-UNDER")}},
                          {"DISAPPROVED CLAIMS", 4, {QStringLiteral("P-DENY")}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(search(w, c.kind), c.ids);
        EXPECT_EQ(w.PurgeType(), c.number);
    }
    // The grid still holds the last case of the loop, the disapproved claims, so row 1 is P-DENY.
    EXPECT_EQ(w.gridPurging->TextMatrix(1, 4), QStringLiteral("DENIED, ANA"));
    EXPECT_EQ(w.gridPurging->TextMatrix(1, 5), QStringLiteral("03/01/2003 - 03/04/2003"));
    // " un" finds UNDER: the blank around the typed name is dropped and the case ignored.
    EXPECT_EQ(search(w, "UNDER PAYMENT", QStringLiteral(" un")),
              QStringList{QStringLiteral("P-UNDER")});
    // "NDER" is part of UNDER but not its beginning, so nothing matches. The answer is scripted
    // before the search because the message comes up during the click.
    prompts.expect(QStringLiteral("No record found."), ui::Answer::Ok)
        .title(QStringLiteral("Message"));
    EXPECT_TRUE(search(w, "UNDER PAYMENT", QStringLiteral("NDER")).isEmpty());
}

// Tagging asks, then tags or untags by the row's mark and records who; No changes nothing,
// and neither does a refused sign-in.
TEST_F(Purging, tagging_toggles_the_mark_and_records_the_user)
{
    // With verification on, each attempt to tag goes through a sign-in, which the fixture records
    // in signIns.
    app::Settings().isAllowUserVerification = true;
    uitest::PromptScript prompts;
    frmPurging w;
    open(w);
    period(w);
    search(w, "BENEVANT REFUNDABLE");
    choose(w, "P-OVER");
    const QString question =
        QStringLiteral("Are sure you want to Tag/Untaged this record for purging?");
    prompts.expect(question, ui::Answer::Yes).title(QStringLiteral("QUESTION"));
    uitest::click(&w, QStringLiteral("cmdTag"));
    EXPECT_EQ(tag("P-OVER"), QStringLiteral("1/CLERK"));
    EXPECT_EQ(w.gridPurging->TextMatrix(1, kMarked), QStringLiteral("*"));
    // After No the window also reports "Cancelled", so two prompts are scripted for one click. The
    // mark written by the first click must survive.
    prompts.expect(question, ui::Answer::No);
    prompts.expect(QStringLiteral("Cancelled"), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdTag"));
    EXPECT_EQ(tag("P-OVER"), QStringLiteral("1/CLERK"));
    prompts.expect(question, ui::Answer::Yes);
    // Return in the grid does the same as the Tag button. The row is marked by now, so this time
    // Yes untags it: "1" becomes "0", while the user stays recorded.
    uitest::key(w.gridPurging, Qt::Key_Return);
    EXPECT_EQ(tag("P-OVER"), QStringLiteral("0/CLERK"));
    EXPECT_EQ(w.gridPurging->TextMatrix(1, kMarked), QString());
    // No question is scripted for this click: the sign-in comes first, and a refused one ends the
    // action before anything is asked.
    signInSucceeds = false;
    uitest::click(&w, QStringLiteral("cmdTag"));
    EXPECT_EQ(tag("P-OVER"), QStringLiteral("0/CLERK"));
    // Four attempts give four sign-ins: the Yes, the No, the Return key and the refused one. The
    // one answered No counts as well, since its sign-in came before the question.
    EXPECT_EQ(signIns, QStringList(4, QStringLiteral("Tag Selected")));
}

// A tagged claim goes whole and its purge is recorded; an untagged row is left without a word;
// a claim untagged at another workstation since the listing is left and reported.
TEST_F(Purging, deletes_a_claim_only_while_it_is_tagged)
{
    uitest::PromptScript prompts;
    frmPurging w;
    open(w);
    period(w);
    search(w, "FULLY PAID PATIENTS");
    choose(w, "P-FULL");
    prompts.expect(QStringLiteral("Permanently delete this record?"), ui::Answer::No)
        .title(QStringLiteral("Message"));
    prompts.expect(QStringLiteral("Cancelled"), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(exists("P-FULL"));
    // Three prompts follow one click, in this order: the question, the success message and then
    // "No record found.", because the list is searched again and P-FULL was the only fully paid
    // claim of the period.
    prompts.expect(QStringLiteral("Permanently delete this record?"), ui::Answer::Yes);
    prompts.expect(QStringLiteral("FULL, ANA was successfully deleted"), ui::Answer::Ok);
    prompts.expect(QStringLiteral("No record found."), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_FALSE(exists("P-FULL"));
    // The claim's rows in the amount and payment tables must go along with the patient row, or
    // they would be left without a claim.
    for (const char *table : {"tbMedActual", "tbMedPayment"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.%1 WHERE IDNum = 'P-FULL'")
                            .arg(QLatin1String(table))),
                  0)
            << table;
    EXPECT_EQ(
        one(QStringLiteral("SELECT PurgedBy FROM Benevant.tbMedPurgeLog WHERE IDNum = 'P-FULL'"))
            .toString(),
        QStringLiteral("CLERK"));

    search(w, "UNDER PAYMENT");
    uitest::click(&w, QStringLiteral("cmdDelete")); // not tagged: nothing asked, nothing done
    EXPECT_TRUE(exists("P-UNDER"));
    // Tags the claim directly in the table, and the search after it brings the mark into the grid.
    // The second UPDATE then removes the tag without a new search, so the grid still shows a mark
    // the database no longer has.
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedPatient SET ForPurging = '1' WHERE IDNum = 'P-UNDER'"));
    search(w, "UNDER PAYMENT");
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedPatient SET ForPurging = '0' WHERE IDNum = 'P-UNDER'"));
    // The question is still asked, as the listed row looks tagged; only the deletion itself finds
    // the tag gone.
    prompts.expect(QStringLiteral("Permanently delete this record?"), ui::Answer::Yes);
    prompts.expect(
        QStringLiteral("UNDER, ANA is no longer tagged for purging and was not deleted."),
        ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(exists("P-UNDER"));
}

// "Delete All" purges the listed rows still tagged, counts them and names the ones another
// workstation untagged; with none tagged the count is 0.
TEST_F(Purging, delete_all_counts_the_purged_and_names_the_left)
{
    // With P-FULL tagged by the fixture, three of its claims are now marked, besides those of the
    // demo data.
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedPatient SET ForPurging = '1' WHERE IDNum IN ('P-OVER', 'P-UNDER')"));
    uitest::PromptScript prompts;
    frmPurging w;
    open(w);
    period(w);
    const QStringList listed = search(w, "ALL ITEMS MARKED FOR PURGING");
    ASSERT_TRUE(listed.contains(QStringLiteral("P-OVER")));
    // Untagged after the search, so P-OVER stays in the listing with its old mark and must be
    // skipped by the deletion.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET ForPurging = '0' WHERE IDNum = 'P-OVER'"));
    prompts.expect(QStringLiteral("Permanently delete this all marked record?"), ui::Answer::Yes);
    // One listed claim is left out, hence size - 1: with 5 rows listed the message counts 4 and
    // names P-OVER.
    prompts
        .expect(QStringLiteral(
                    "%1  Record Deleted!\n\nNo longer tagged for purging, not deleted: P-OVER")
                    .arg(listed.size() - 1),
                ui::Answer::Ok)
        .title(QStringLiteral("Message"));
    // The listing is refreshed after the deletion and is empty now: the purged claims are gone and
    // P-OVER is no longer tagged.
    prompts.expect(QStringLiteral("No record found."), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDeleteAll"));
    EXPECT_TRUE(exists("P-OVER"));
    EXPECT_FALSE(exists("P-UNDER"));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE ForPurging = '1'")),
        0);

    // P-OVER is listed here as refundable but carries no mark. The question is asked all the same,
    // then the count is 0, and the claim is not named as left behind because it was not marked
    // when listed.
    search(w, "BENEVANT REFUNDABLE");
    prompts.expect(QStringLiteral("Permanently delete this all marked record?"), ui::Answer::Yes);
    prompts.expect(QStringLiteral("0  Record Deleted!"), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDeleteAll"));
    EXPECT_TRUE(exists("P-OVER"));
}

// "Deleted Rep." is for the one user of the setting (compared as text) and asks for report 26
// of the period.
TEST_F(Purging, the_deleted_report_is_for_the_user_of_the_setting)
{
    // Fixes the starting point: the setting names ADMIN while the tests work as CLERK, so the
    // button must be hidden in the first window.
    EXPECT_EQ(one(QStringLiteral("SELECT PurgeReportEmployeeCode FROM Benevant.tbMedHospital"))
                  .toString(),
              QStringLiteral("ADMIN"));
    {
        frmPurging w;
        open(w);
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdReport")));
    }
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedHospital SET PurgeReportEmployeeCode = 'CLERK'"));
    // A new window is opened after the setting has changed to CLERK; the first one was closed at
    // the end of its block.
    frmPurging w;
    open(w);
    period(w);
    uitest::click(&w, QStringLiteral("cmdReport"));
    // The request is collected in reports, where its values can be read. The period travels as
    // text in the form "MM/dd/yyyy", taken from the two date fields.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 26);
    EXPECT_EQ(reports[0].value(QStringLiteral("StartDate")).toString(),
              QStringLiteral("03/01/2003"));
    EXPECT_EQ(reports[0].value(QStringLiteral("EndDate")).toString(), QStringLiteral("03/31/2003"));
}

// An upgraded hospital row without the setting's value takes the default "0419".
TEST_F(Purging, the_setting_defaults_to_0419)
{
    // The column is left out of the INSERT, so the value read back comes from the table's default.
    // It has to be text: as a number it would lose its leading zero and no longer equal "0419".
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedHospital (HospitalID) VALUES (99)"));
    EXPECT_EQ(
        one(QStringLiteral(
                "SELECT PurgeReportEmployeeCode FROM Benevant.tbMedHospital WHERE HospitalID = 99"))
            .toString(),
        QStringLiteral("0419"));
}

} // namespace
