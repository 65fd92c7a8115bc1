// What the direct and oldest windows did with the standard window's rules: stored doctor
// roles, locked dates, the claim in work emptied by a refused print, the tracking-number
// setting, refusals and the smaller differences of each window.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmOldEntry.h"

#include "platform/ui/UserSettings.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <tuple>

namespace {

using EntryFaultsTest = EntryWindowTest;

// Opens the direct, oldest and standard entry windows on prepared claims and checks how each one
// loads, saves, prints and guards its fields. A test first arranges the stored rows and settings,
// then shows the window, builds its pages with showEveryPage and acts on controls found by name.
// frmDirect is given its claim through the IDNum property before it is shown, while frmEntry and
// frmOldEntry rely on app::State().CurrentIDNum, set before they are constructed. The checks then
// read the controls, the claim's tables or the shared state.
ui::GridEntry *grid(QWidget *w, const char *name)
{
    return uitest::find<ui::GridEntry>(w, QLatin1String(name));
}

// Each page in turn (a page is built on its first showing), and back to the first.
void showEveryPage(QWidget *w)
{
    auto *tabs = uitest::find<QTabWidget>(w, QStringLiteral("stMed"));
    for (int page = 0; page < tabs->count(); ++page)
        tabs->setCurrentIndex(page);
    tabs->setCurrentIndex(0);
    // Events still queued from building the pages are handled here, before a test reads or clicks
    // a control.
    uitest::processEvents();
}

// The statement must have one placeholder for the claim number and must name its column v, because
// the value is fetched by that name.
QString direct(const char *sql, const QString &id, db::Connection &c)
{
    return c.query(QLatin1String(sql), {id}).text(QStringLiteral("v"));
}

TEST_F(EntryFaultsTest, a_direct_claim_saved_from_an_admission_stores_no_listed_doctors)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    // Removing the claim and its doctor lines makes the window start from the admission instead of
    // reopening a stored claim.
    entryrows::forget(conn(), id, {"tbMedPatient", "tbMedDoctors"});
    const QStringList docs = doctorIds(3);
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"), {id});
    const char *roles[] = {"P", "A", "P2"};
    for (int i = 0; i < 3; ++i)
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, "
                                      "DoctorID, DocType) VALUES (?, ?, ?, ?)"),
                       {id, i + 1, docs[i], QString::fromLatin1(roles[i])});
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setProperty("IDNum", id);
        w.show();
        showEveryPage(&w);
        ui::GridEntry *g = grid(&w, "geDoctors");
        // The doctor cells are checked before saving, so a failure shows whether the listed
        // doctors came in with the load or with the save.
        for (int r = 1; r < g->Rows(); ++r)
            EXPECT_EQ(g->TextMatrix(r, 1), QString()) << "the records give no doctors, row " << r;
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // No line under a role the list did not give it: an anesthesiologist is no physician.
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT DocType, LineNo, DocCode FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                       "AND DocCode <> ''"),
        {id});
    EXPECT_EQ(rs.rowCount(), 0);
}

TEST_F(EntryFaultsTest,
       a_reopened_direct_claims_dates_stay_open_and_a_1900_discharge_is_the_admission)
{
    // This claim has to exist in the test data already, because the UPDATE below would change no
    // row otherwise.
    const QString id = QStringLiteral("800005D");
    const QDateTime admitted(QDate(2024, 6, 10), QTime(8, 30));
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET AdmissionDate = ?, "
                                  "DischargeDate = ? WHERE IDNum = ?"),
                   {admitted, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), id});
    uitest::PromptScript script;
    frmDirect w;
    w.setProperty("IDNum", id);
    w.show();
    showEveryPage(&w);
    for (const char *picker : {"dtpAdm", "dtpDcr", "dpAdmTime", "dpDcrTime"})
        EXPECT_TRUE(uitest::isEnabled(&w, QLatin1String(picker))) << picker;
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dtpAdm"))->date(), admitted.date());
    // The stored discharge is January 1, 1900, but the picker shows June 10, 2024, the same day as
    // the admission.
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dtpDcr"))->date(), admitted.date());
}

TEST_F(EntryFaultsTest, a_direct_claims_1900_discharge_counts_no_days)
{
    app::Settings().IsAllowEditPatientDays = false;
    const QString id = QStringLiteral("800005D");
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET AdmissionDate = ?, "
                                  "DischargeDate = ? WHERE IDNum = ?"),
                   {QDateTime(QDate(2024, 6, 10), QTime(8, 30)),
                    QDateTime(QDate(1900, 1, 1), QTime(0, 0)), id});
    uitest::PromptScript script;
    frmDirect w;
    w.setProperty("IDNum", id);
    w.show();
    showEveryPage(&w);
    // Both dates come out as June 10, 2024, a stay of 0 days. Counting from the stored 1900 date
    // would give a number far below zero.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("0"));
}

TEST_F(EntryFaultsTest, a_refused_print_leaves_the_claim_in_work_as_it_was)
{
    // An admission the records lack: the print is refused (nothing to store under it).
    const QString inWork = inPatient();
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    for (const char *unknown : {"999998", "999997B"}) {
        SCOPED_TRACE(unknown);
        app::State().CurrentIDNum = QLatin1String(unknown);
        {
            uitest::PromptScript script;
            frmEntry w;
            w.show();
            showEveryPage(&w);
            // An empty text with containing() leaves the wording open: the test asks that a
            // refusal appears, not how it reads.
            script.expect(QString(), ui::Answer::Ok).containing(); // the refusal
            uitest::click(&w, QStringLiteral("cmdPrintClaim"));
            // The second button is clicked just when the first has brought it up, so the refusal
            // may come at either step.
            if (uitest::isShown(&w, QStringLiteral("cmdPrint")))
                uitest::click(&w, QStringLiteral("cmdPrint"));
            // Checked here with the window still open and once more after the closing brace has
            // destroyed it, because either the refusal or the clean-up could empty the claim
            // number.
            EXPECT_EQ(app::State().CurrentIDNum, QLatin1String(unknown));
        }
        EXPECT_EQ(app::State().CurrentIDNum, QLatin1String(unknown)) << "after the window closed";
    }
    // Leaves the shared state on an admission that exists, not on one of the unknown numbers.
    app::State().CurrentIDNum = inWork;
}

TEST_F(EntryFaultsTest, the_oldest_windows_print_leaves_the_tracking_number_setting)
{
    QTemporaryDir dir;
    // The settings go to a file in the temporary folder, which QTemporaryDir deletes when the test
    // ends. The storage is switched again in the last line, while the folder still exists.
    ui::UserSettings::setStorageForTests(dir.filePath(QStringLiteral("user.ini")));
    ui::UserSettings::setPrintTrackingNumberForm2(true);
    const QString id = inPatient();
    storeClaim(id);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        showEveryPage(&w);
        uitest::click(&w, QStringLiteral("cmdPrintClaim"));
        uitest::click(&w, QStringLiteral("cmdPrint"));
        // This shows that the print really took place; without it, an unchanged setting would
        // prove nothing.
        EXPECT_TRUE(printer.seen.has_value());
    }
    // The setting was stored as true and is read back as text, hence the 1.
    EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2Text(), QStringLiteral("1"));
    ui::UserSettings::setStorageForTests(QString());
}

TEST_F(EntryFaultsTest, the_direct_and_oldest_windows_store_a_diagnosis_code_unchecked)
{
    const QString id = inPatient();
    struct Case
    {
        bool oldest;
        QString id;
    } const cases[] = {{true, id}, {false, QStringLiteral("800005D")}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.oldest ? "frmOldEntry" : "frmDirect");
        if (k.oldest)
            storeClaim(id);
        // Set in both rounds, although frmDirect receives its claim through the IDNum property
        // below. The stored code is therefore looked up under k.id and not under this number.
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        // The common base class lets one test body serve both windows. Being declared after
        // script, the window is destroyed first, while the script can still answer a message.
        std::unique_ptr<QDialog> w;
        if (k.oldest)
            w = std::make_unique<frmOldEntry>();
        else {
            w = std::make_unique<frmDirect>();
            w->setProperty("IDNum", k.id);
        }
        w->show();
        showEveryPage(w.get());
        // Row 1 of the grid is the line stored with DiagID 1, and column 2 holds its code.
        grid(w.get(), "geDx")->setTextMatrix(1, 2, QStringLiteral("NOT-A-CODE"));
        uitest::click(w.get(), QStringLiteral("cmdSave"));
        EXPECT_EQ(w->result(), QDialog::Accepted) << "no refusal";
        EXPECT_EQ(direct("SELECT ICDCode AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND "
                         "DiagID = 1",
                         k.id, conn()),
                  QStringLiteral("NOT-A-CODE"));
    }
}

TEST_F(EntryFaultsTest, the_oldest_window_derives_the_patients_share_once_it_has_loaded)
{
    const QString id = inPatient();
    for (const bool derived : {true, false}) {
        SCOPED_TRACE(derived);
        app::Settings().isAllowEntryAutomaticCompute = derived;
        app::Settings().isAllowCashMeds = false;
        storeClaim(id); // room and board 3000 actual, 2000 claimed
        // Subtracting claimed from actual does not give 7 here, so the number shows whether the
        // cell was loaded from the claim or derived by the window.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedClaimCharges SET PatientRoomBoard = 7 "
                                      "WHERE IDNum = ?"),
                       {id});
        // The stored claim's own PTB answer: No.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET IsPTB = 0 WHERE IDNum = ?"),
                       {id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        showEveryPage(&w);
        ui::GridEntry *g = grid(&w, "geCharges");
        // With the setting on, 3000 actual less 2000 claimed gives 1000 and replaces the stored 7;
        // with it off, the 7 stays.
        EXPECT_EQ(g->amountAt(1, 3), *db::Money::parse(QLatin1String(derived ? "1000" : "7")));
        EXPECT_EQ(g->amountAt(5, 3), *db::Money::parse(QStringLiteral("50")))
            << "the outside purchases are never derived";
    }
}

TEST_F(EntryFaultsTest, the_standard_windows_place_names_are_filled_only_by_the_window)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    showEveryPage(&w);
    // The number in brackets is part of the control's name, so the lookup takes the whole text.
    for (const char *place : {"txtPatInfo(6)", "txtMember(4)"})
        EXPECT_FALSE(uitest::isEnabled(&w, QLatin1String(place))) << place;
}

TEST_F(EntryFaultsTest,
       the_direct_window_upper_cases_the_employer_number_and_fills_the_places_itself)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setProperty("IDNum", QStringLiteral("NEW"));
    w.show();
    showEveryPage(&w);
    // Letters are raised while the hyphen and the digit pass unchanged, so te-9 reads TE-9.
    uitest::type(&w, QStringLiteral("txtEmplrNumber"), QStringLiteral("te-9"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtEmplrNumber")), QStringLiteral("TE-9"));
    // The place names are filled only by the window.
    for (const char *place : {"txtPatInfo(6)", "txtMember(4)"})
        EXPECT_FALSE(uitest::isEnabled(&w, QLatin1String(place))) << place;
}

TEST_F(EntryFaultsTest, the_direct_windows_tb_dots_frame_keeps_its_access_key_and_none_is_shared)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setProperty("IDNum", QStringLiteral("NEW"));
    w.show();
    showEveryPage(&w);
    // In a Qt title the ampersand marks the access key, so this frame answers to Alt+T.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("fraTBDots")), QStringLiteral("&TBDOTS"));
    // "&Patient Information" would share P with "&Print Form 2": the one-letter rule wins.
    QStringList titles;
    // The box is looked for by its title. Found without an ampersand, it has no access key and
    // leaves P to the print command.
    for (const QGroupBox *box : w.findChildren<QGroupBox *>())
        titles << box->title();
    EXPECT_TRUE(titles.contains(QStringLiteral("Patient Information")))
        << titles.join(QStringLiteral(" | ")).toStdString();
    // No letter shared, with either option frame shown or none.
    for (const char *command : {"", "cmdPrintClaim", "cmdWaiver", "cmdPrintClaim"}) {
        SCOPED_TRACE(command);
        // The empty entry checks the window before a frame is opened. The others go print, waiver,
        // print, so that each frame is also reached from the other.
        if (*command)
            uitest::click(&w, QLatin1String(command));
        // Just the controls on view are compared, so the two option frames may use the same letter
        // as long as they are not open together.
        EXPECT_EQ(uitest::sharedAltLetters(&w, uitest::Controls::Shown), QStringList());
    }
}

TEST_F(EntryFaultsTest, the_direct_window_goes_from_the_print_frame_straight_to_the_waiver_and_back)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setProperty("IDNum", QStringLiteral("NEW"));
    w.show();
    showEveryPage(&w);
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    ASSERT_TRUE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    // The order of the pairs matters: each round starts with the frame that the step before it
    // opened, first print and then waiver.
    for (const auto &[command, frame, other] :
         {std::tuple{"cmdWaiver", "fraWaiver", "fraPrint"},
          std::tuple{"cmdPrintClaim", "fraPrint", "fraWaiver"}}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(uitest::isShown(&w, QLatin1String(command)))
            << "the other frame's command stays within reach";
        uitest::click(&w, QLatin1String(command));
        EXPECT_TRUE(uitest::isShown(&w, QLatin1String(frame)));
        EXPECT_FALSE(uitest::isShown(&w, QLatin1String(other)));
    }
}

TEST_F(EntryFaultsTest, the_oldest_windows_hospital_number_cannot_be_typed_over)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    showEveryPage(&w);
    // A read-only QLineEdit refuses typing but still lets its text be selected and copied, which a
    // disabled one would not.
    EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtPatInfo(1)"))->isReadOnly());
}

} // namespace
