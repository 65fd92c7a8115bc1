/*
 * Drives the claim entry window from opening to saving, and checks the outcome in a second window
 * or directly in the database. Each test first puts an admission into the shared application
 * state, because the window takes its claim from there when it is constructed. The prompt script
 * is created before the window and lists the messages a step should raise, so expectations have to
 * be added ahead of the action that causes them. Between them the tests cover new claims, the
 * member's own data, unknown doctors, column widths and the limit on amounts.
 */
#include "claim_entry/EntryWindowTest.h"

#include "platform/db/ColumnWidths.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace {

using frmEntryACRTest = EntryWindowTest;

// The first window has no stored claim and fills itself from the hospital's records. The second is
// opened after the first is gone, so what it shows was read back from storage.
TEST_F(frmEntryACRTest, a_new_claim_opens_from_the_hospital_records_and_reopens_as_saved)
{
    const QString id = inPatient();
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), id);
        // Nothing has been typed yet, so a name here can only have come from the admission's
        // records.
        EXPECT_FALSE(w.patientFrame.txtPatInfo[2]->text().isEmpty());
        EXPECT_FALSE(w.StoredClaimFound);
        // The surrounding blanks are there to be lost: this comes back as "FEVER", and the
        // footer's " remarks " as "remarks".
        w.diagnosis.txtAdmDx->setText(QStringLiteral("  FEVER  "));
        // Writing the cells directly bypasses the typing rules, which is how the mark gets into
        // column 7 although that column is locked for typing.
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("DENGUE FEVER"));
        w.diagnosis.geDx->setTextMatrix(1, 2, QStringLiteral("A90"));
        w.diagnosis.geDx->setTextMatrix(1, 7, QStringLiteral("X"));
        // The test leaves the lines between 1 and 22 alone. The entry has to return in row 22 and
        // not move up to the next free line.
        w.diagnosis.geDx->setTextMatrix(22, 1, QStringLiteral("LINE 22"));
        w.diagnosis.geDx->setTextMatrix(22, 3, QStringLiteral("99213"));
        w.charges.geCharges->setTextMatrix(1, 1, QStringLiteral("1500.50"));
        w.charges.txtFooter->setText(QStringLiteral(" remarks "));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    uitest::PromptScript script;
    frmEntryACR again;
    EXPECT_TRUE(again.StoredClaimFound);
    EXPECT_EQ(again.diagnosis.txtAdmDx->text(), QStringLiteral("FEVER"));
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(1, 1), QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(1, 2), QStringLiteral("A90"));
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(1, 7), QStringLiteral("X"));
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(22, 1), QStringLiteral("LINE 22"));
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(22, 3), QStringLiteral("99213"));
    EXPECT_EQ(again.charges.geCharges->TextMatrix(1, 1), QStringLiteral("1500.50"));
    EXPECT_EQ(again.charges.txtFooter->text(), QStringLiteral("remarks"));
}

// The patient is the member: "Self" gives the member the patient's birth date, unless one
// was given, and the claim stores its own relationship row for the member himself.
TEST_F(frmEntryACRTest, self_fills_the_members_birth_date_and_stores_the_relationship)
{
    const QString id = inPatient();
    // The expected date is looked up through the patient's hospital number, so the test does not
    // depend on which patient inPatient supplies.
    const QDate born =
        conn()
            .query(QStringLiteral(
                       "SELECT m.BirthDate FROM Patient_Data.tbMaster m JOIN "
                       "Patient_Data.tbPatient p ON p.HospNum = m.HospNum WHERE p.IDNum = ?"),
                   {id})
            .dateTime(QStringLiteral("BirthDate"))
            .date();
    ASSERT_TRUE(born.isValid());
    // 1 January 1900 counts as "not given" and is replaced by the patient's birth date; 3 February
    // 1970 counts as given and has to stay.
    for (const QDate &given : {QDate(1900, 1, 1), QDate(1970, 2, 3)}) {
        SCOPED_TRACE(given.toString().toStdString());
        // The first pass saves a claim under the same admission. Without these deletions the
        // second pass would reopen that claim, with its stored relationship, instead of starting a
        // new one.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedRelationship WHERE IDNum = ?"),
                       {id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // Another relationship is chosen first so that the later click on "Self" is a real change.
        // The date has to be set between the two clicks, as the click on "Self" is what decides
        // whether to replace it.
        uitest::click(&w, QStringLiteral("optRel(1)"));
        w.member.dtpBday->setDate(given);
        uitest::click(&w, QStringLiteral("optRel(0)"));
        EXPECT_EQ(w.member.dtpBday->date(), given == QDate(1900, 1, 1) ? born : given);
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        const db::ResultSet rel = conn().query(
            QStringLiteral("SELECT Relationship FROM Benevant.tbMedRelationship WHERE IDNum = ?"),
            {id});
        // For the member himself the row has to exist, exactly once, with an empty relationship;
        // having no row at all would not do.
        ASSERT_EQ(rel.rowCount(), 1);
        EXPECT_EQ(rel.text(QStringLiteral("Relationship")), QString());
    }
}

TEST_F(frmEntryACRTest, save_stores_a_doctor_code_the_master_does_not_know_without_a_name)
{
    // An admission whose claim was never stored.
    const QString id = inPatient();
    // Runs the query afresh on each call, so the same check serves before and after the save. It
    // asks for the stored flag and not just for a row.
    auto stored = [&] {
        return !conn()
                    .query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum = ? "
                                          "AND isClaimStored = 1"),
                           {id})
                    .isEmpty();
    };
    // Without this the check after the save could pass on a claim that had been stored all along.
    ASSERT_FALSE(stored());
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.patientFrame.txtDays->setText(QStringLiteral("2"));
    w.doctors.geDoctors->setTextMatrix(2, 1, QStringLiteral("NOSUCH"));
    w.doctors.geDoctors->setTextMatrix(2, 2, QStringLiteral("TYPED NAME"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(stored());
    // The line is the code's; name, tax and accreditation numbers come from the master only.
    const db::ResultSet line = conn().query(
        QStringLiteral("SELECT DocCode, COALESCE(DocName, '') || '/' || COALESCE(TinNumber, '') "
                       "|| '/' || COALESCE(VLDANumber, '') AS kept FROM Benevant.tbMedDoctors "
                       "WHERE IDNum = ? AND DocType = 'S' AND LineNo = 1"),
        {id});
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.text(QStringLiteral("DocCode")), QStringLiteral("NOSUCH"));
    // COALESCE turns missing values into empty text, so three empty parts joined by two slashes
    // give "//". Had the typed name been kept, this would read "TYPED NAME//".
    EXPECT_EQ(line.text(QStringLiteral("kept")), QStringLiteral("//"));
}

// Ties the limits of the boxes and cells to the database: each has to stop at the width of the
// column it is saved in, so that nothing is accepted that the column cannot hold.
TEST_F(frmEntryACRTest, text_boxes_refuse_typing_past_the_width_of_their_columns)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    entrytest::showEveryPage(w);
    // Widths are read from the database and not written down here, so the test follows a change of
    // the schema. A box that is saved in two columns, such as the member's first name, is held to
    // the narrower one.
    auto width = [&](const char *table, const char *column) {
        return db::columnWidth(conn(), QString::fromLatin1(table), QString::fromLatin1(column));
    };
    // clang-format off
    const struct { const char *box; int width; } cases[] = {
        {"txtPatInfo(2)", width("Benevant.tbMedPatient", "LastName")},
        {"txtPatInfo(5)", width("Benevant.tbMedPatient", "ZipCode")},
        {"txtAdmDx", width("Benevant.tbMedPatient", "AdmittingDiagnosis")},
        {"txtMember(7)", std::min(width("Benevant.tbMedPatient", "MemberFirstName"), width("Benevant.tbMedMember", "FirstName"))},
        {"txtEmplrNumber", width("Benevant.tbMedPatient", "EmployerNum")},
        {"txtFooter", width("Benevant.tbMedFooterRemarks", "FooterRemarks")},
        {"txtLaboratoryNumber", width("Benevant.tbMedConfinementInfo", "LaboratoryNumber")},
    };
    // clang-format on
    for (const auto &c : cases) {
        ASSERT_GT(c.width, 0) << c.box;
        // Three characters too many are typed and exactly the column's width has to remain: for a
        // width of 10, 13 are typed and 10 kept.
        uitest::retype(&w, QString::fromLatin1(c.box), QString(c.width + 3, QLatin1Char('W')));
        EXPECT_EQ(uitest::text(&w, QString::fromLatin1(c.box)).size(), c.width) << c.box;
    }
    // And the grids' text cells.
    // clang-format off
    const struct { ui::GridEntry *grid; int page, row, col, width; } cells[] = {
        {w.diagnosis.geDx, 1, 2, 4, width("Benevant.tbMedDiagnosis", "RelatedOperation")},
        {w.diagnosis.geDx, 1, 2, 3, width("Benevant.tbMedDiagnosis", "RVSCode")},
        {w.doctors.geDoctors, 3, 2, 6, width("Benevant.tbMedDoctors", "ServicePerformed")},
    };
    // clang-format on
    for (const auto &c : cells) {
        ASSERT_GT(c.width, 0);
        // The grids lie on different pages, so the page is brought to the front before its cell is
        // typed into.
        w.stMed->setCurrentIndex(c.page);
        uitest::typeInCell(c.grid, c.row, c.col, QString(c.width + 3, QLatin1Char('W')));
        EXPECT_EQ(c.grid->TextMatrix(c.row, c.col).size(), c.width)
            << c.grid->objectName().toStdString() << " " << c.col;
    }
}

// An amount is checked at two points, on leaving the box and again on saving. The second is needed
// because a value can reach the save without its box having been left.
TEST_F(frmEntryACRTest, an_amount_past_the_limit_is_refused_on_leaving_its_box_and_on_save)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    app::State().CurrentIDNum = s.id;
    // Reads the column anew each time. The stored claim starts with 80.00, so that value still
    // being there proves that a refused save wrote nothing.
    auto stored = [&] {
        return conn()
            .query(QStringLiteral("SELECT LabOutside FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {s.id})
            .money(QStringLiteral("LabOutside"));
    };
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(2); // the charges page
    // Refused naming the box, and left as typed.
    script
        .expect(
            QStringLiteral("Lab performed outside, Total Amount: 1,000,000,000,000 is too large"),
            ui::Answer::Ok)
        .containing();
    uitest::retype(&w, QStringLiteral("txtTotalLab"), QStringLiteral("1,000,000,000,000"));
    uitest::key(&w, QStringLiteral("txtTotalLab"), Qt::Key_Return);
    EXPECT_EQ(w.charges.txtTotalLab->text(), QStringLiteral("1,000,000,000,000"));
    // Confirms that the message came up on leaving the box, before the save is tried.
    EXPECT_EQ(script.pending(), 0);

    // Saved without leaving the box: the whole save stops.
    for (const char *typed : {"999999999999.991", "-100"}) {
        // Setting the text directly skips the check made on leaving the box. The two values break
        // different rules: the first is 0.001 above the largest amount, the second is negative.
        w.charges.txtTotalLab->setText(QString::fromLatin1(typed));
        if (w.charges.txtTotalLab->hasFocus()) // the click leaves the box: that tells first
            script
                .expect(QStringLiteral("Lab performed outside, Total Amount: ") +
                            QString::fromLatin1(typed),
                        ui::Answer::Ok)
                .containing();
        // Messages are expected in the order they appear: the box's own, if it has the focus, and
        // then the one from the save, which names the column as well as the box.
        script
            .expect(
                QStringLiteral(
                    "The claim was not saved: LabOutside: Lab performed outside, Total Amount: ") +
                    QString::fromLatin1(typed),
                ui::Answer::Ok)
            .containing();
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(stored().format(), QStringLiteral("80.00"));
    }

    // The largest amount itself is accepted, grouping commas included, and the same window can
    // still save after its earlier attempts were refused.
    w.charges.txtTotalLab->setText(QStringLiteral("999,999,999,999.99"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(stored(), db::Money::maxAmount());
}

} // namespace
