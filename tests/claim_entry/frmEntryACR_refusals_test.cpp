// What the entry window cannot store is refused before anything is written, with a message
// naming the field; closing it with changes not saved asks first.
#include "claim_entry/EntryWindowTest.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

using RefusalsTest = EntryWindowTest;

TEST_F(RefusalsTest, the_save_refuses_what_the_claim_cannot_store_naming_the_field)
{
    const QString id = inPatient();
    struct Case
    {
        const char *what;
        // Makes one wrong entry in a window that is already shown, so that the refusal can be put
        // down to that field.
        std::function<void(frmEntryACR &)> enter;
        QString message;
        // For an entry on one of the tabs this is the tab that holds it, brought to the front by
        // the refusal. The age lies outside the tabs, so there the current page must not change.
        int page; // the page shown after the refusal; -1: the page stays
    };
    // clang-format off
    const Case cases[] = {
        {"age in words", [](frmEntryACR &w) { w.patientFrame.txtPatInfo[7]->setText(QStringLiteral("thirty")); },
         QStringLiteral("The Age \"thirty\" is not a number. Enter the years, or the days or "
                        "months as 3 D or 5 M."),
         -1},
        {"age in small-letter days",
         [](frmEntryACR &w) { w.patientFrame.txtPatInfo[7]->setText(QStringLiteral("3 d")); },
         QStringLiteral("The Age \"3 d\" is not a number. Enter the years, or the days or months "
                        "as 3 D or 5 M."),
         -1},
        {"code not in the table",
         [](frmEntryACR &w) { w.diagnosis.geDx->setTextMatrix(2, 2, QStringLiteral(" zz9.9")); },
         QStringLiteral("The ICD-10 Code \"ZZ9.9\" of diagnosis 2 is not in the ICD-10 table."), 1},
        {"operation date",
         [](frmEntryACR &w) { w.diagnosis.geDx->setTextMatrix(3, 5, QStringLiteral("31/02/2024")); },
         QStringLiteral(
             "The Date of Operation \"31/02/2024\" of diagnosis 3 is not a date (mm/dd/yyyy)."),
         1},
        {"negative claim",
         [](frmEntryACR &w) { w.charges.geCharges->setTextMatrix(2, 2, QStringLiteral("-50.00")); },
         QStringLiteral("The Hospital Claim of \"b. Drugs & Medicines\" cannot be negative."), 2},
        {"claim above the actual charge",
         [](frmEntryACR &w) {
             // The charges page is brought up first because this case types into the cells instead
             // of setting their text. Typing 100 as the charge and 300 as the claim leaves the
             // patient 100 - 300 = -200, so the refusal names the Patient Claim, a cell that
             // nobody typed in.
             w.stMed->setCurrentIndex(2);
             uitest::typeInCell(w.charges.geCharges, 3, 1, QStringLiteral("100"));
             uitest::typeInCell(w.charges.geCharges, 3, 2, QStringLiteral("300"));
         },
         QStringLiteral("The Patient Claim of \"c. Xray/Lab/Others\" cannot be negative."), 2},
        {"date performed",
         [](frmEntryACR &w) { w.doctors.geDoctors->setTextMatrix(2, 7, QStringLiteral("13/45/2024")); },
         QStringLiteral(
             "The Date Performed \"13/45/2024\" of Surgeon 1 is not a date (mm/dd/yyyy)."),
         3},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one patient, and each opens a new window on it. That works because no
        // refused save leaves a stored claim for the next case to find.
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        k.enter(w);
        // Read after the entry, since a case may itself have changed the page.
        const int pageBefore = w.stMed->currentIndex();
        // Expected only now, after the entry is made, so the message belongs to the save and not
        // to the typing.
        script.expect(k.message, ui::Answer::Ok).title(QStringLiteral("MESSAGE"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // Nothing left in the script means that the message was really shown, not merely that the
        // save failed.
        EXPECT_EQ(script.pending(), 0);
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.stMed->currentIndex(), k.page < 0 ? pageBefore : k.page);
        // Looks for the stored mark and not for the row alone, so a header without that mark does
        // not count as a saved claim.
        EXPECT_TRUE(conn()
                        .query(QStringLiteral("SELECT 1 AS v FROM Benevant.tbMedPatient WHERE "
                                              "IDNum = ? AND isClaimStored = 1"),
                               {id})
                        .isEmpty());
    }

    // What it can store: an age in months, a code typed in small letters (stored as the
    // table writes it), a date performed.
    app::State().CurrentIDNum = id;
    {
        // The script expects nothing here, as this save should go through without a message.
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        // An age in months is accepted in this form and stored as 0 years, as the query below
        // shows.
        w.patientFrame.txtPatInfo[7]->setText(QStringLiteral("5 M"));
        // Small letter and trailing blank are both put right: "j18.9 " is stored as "J18.9".
        w.diagnosis.geDx->setTextMatrix(1, 2, QStringLiteral("j18.9 "));
        w.diagnosis.geDx->setTextMatrix(1, 5, QStringLiteral("03/04/2024"));
        w.doctors.geDoctors->setTextMatrix(2, 7, QStringLiteral("03/05/2024"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // Stops here if the save was refused, because the rows read below would not be there to
        // judge.
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    // DiagID 1 is the grid row filled above; the join brings the age from the header into the same
    // row.
    const db::ResultSet dx =
        conn().query(QStringLiteral("SELECT d.ICDCode, p.Age FROM Benevant.tbMedDiagnosis d JOIN "
                                    "Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
                                    "WHERE d.IDNum = ? AND d.DiagID = 1"),
                     {id});
    EXPECT_EQ(dx.text(QStringLiteral("ICDCode")), QStringLiteral("J18.9"));
    EXPECT_EQ(dx.text(QStringLiteral("Age")), QStringLiteral("0"));
}

TEST_F(RefusalsTest, closing_with_changes_not_saved_asks_first)
{
    app::State().CurrentIDNum = inPatient();
    const QString question = QStringLiteral(
        "The claim has changes that are not saved. Close this window and lose them?");
    const struct
    {
        const char *how;
        // The three ways must behave alike. Esc is sent to a field and not to the window, as it
        // would come from a clerk in the middle of typing.
        std::function<void(frmEntryACR &)> close;
    } ways[] = {
        {"Esc",
         [](frmEntryACR &w) { QTest::keyClick(w.patientFrame.txtPatInfo[2], Qt::Key_Escape); }},
        {"Cancel", [](frmEntryACR &w) { uitest::click(&w, QStringLiteral("cmdCancel")); }},
        {"close box", [](frmEntryACR &w) { w.close(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        {
            // Nothing changed: it closes without a question.
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            way.close(w);
            EXPECT_FALSE(w.isVisible());
        }
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        uitest::type(&w, QStringLiteral("txtPatInfo(2)"), QStringLiteral("X"));
        // An unchanged window closes without a question, so the rest of the test would mean
        // nothing if the typing had not marked the claim as changed.
        ASSERT_TRUE(w.isDirty());
        // No comes first, so that the same window, with the text still in it, can be closed a
        // second time with Yes.
        script.expect(question, ui::Answer::No)
            .title(QStringLiteral("MESSAGE"))
            .buttons(ui::Buttons::YesNo)
            .icon(ui::Icon::Question);
        way.close(w);
        EXPECT_TRUE(w.isVisible()) << "No keeps the window and what was typed";
        EXPECT_TRUE(w.patientFrame.txtPatInfo[2]->text().endsWith(QLatin1Char('X')));
        // The question must come again: an earlier No does not settle the matter for the next
        // attempt.
        script.expect(question, ui::Answer::Yes);
        way.close(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
        // Both questions were asked, one for each attempt to close.
        EXPECT_EQ(script.pending(), 0);
    }
}

} // namespace
