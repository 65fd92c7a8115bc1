/*
 * Drives the deferred-claims window by its control names against the test database and checks the
 * return mark it leaves on the claim in Benevant.tbMedPatient. Set-up puts a connected clsPatient
 * into the shared application state before a window is opened, and tear-down removes it. A test
 * adds a claim, hands its number to the window, shows it and clicks; the result is then read back
 * from the table or from a newly opened window, so that what is checked is what was stored.
 * Sign-ins are answered and recorded by the base fixture.
 */
#include "FollowupTest.h"

#include "followup/frmDeferredClaims.h"

#include "app/lookups/AdmissionLookups.h"
#include "components/patient/clsPatient.h"

#include "support/ScopedLocale.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using followup::frmDeferredClaims;

class DeferredClaims : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        // A fatal assertion in the base set-up returns from that function only, so without this
        // check the lines below would run on a half-built state.
        if (HasFatalFailure())
            return;
        app::State().patient = std::make_unique<clsPatient>();
        QString cs = app::State().login->ConnectionString();
        app::State().patient->OpenConnection(cs);
    }
    void TearDownDb() override
    {
        // Taken down in the reverse order of set-up: the patient got its connection after the base
        // class was ready.
        app::State().patient.reset();
        FollowupTest::TearDownDb();
    }
    void open(frmDeferredClaims &w, const QString &id)
    {
        // The number has to be there before show(), as opening is what fills the controls.
        w.IDNum = id;
        w.show();
        uitest::processEvents();
    }
    QString mark(const QString &id)
    {
        // A NULL in a concatenation would make the whole string NULL, so each column has a
        // substitute. '-' stands for NULL and differs from an empty string: an untouched claim
        // reads "0/-/-".
        return one(QStringLiteral(
                       "SELECT COALESCE(istagrth, 0) || '/' || COALESCE(RTHDate, '-') || '/' || "
                       "COALESCE(RTHRemarks, '-') FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id});
    }
    QDate pickerDate(QWidget &w)
    {
        return uitest::find<QDateEdit>(&w, QStringLiteral("dtpRTH"))->date();
    }
    // Well before today, so a picker showing today cannot have taken its date from the claim.
    const QDate sent = QDate::currentDate().addDays(-40);
};

// Mark, update and untag one claim: each opening shows the state the last one left.
TEST_F(DeferredClaims, marks_updates_and_removes_the_return)
{
    add({.id = "Q1", .last = "ALPHA", .first = "ANA", .sent = sent});
    const QString today = db::date::toMdy(QDate::currentDate());
    {
        frmDeferredClaims w;
        open(w, QStringLiteral("Q1"));
        EXPECT_EQ(pickerDate(w), QDate::currentDate());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdSave")), "&Save");
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdUntaggedRTH")));
        // The blanks around the text are there to be trimmed: "no signature" is what the table
        // must hold.
        uitest::type(&w, QStringLiteral("txtRTHRemarks"), QStringLiteral("  no signature  "));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(mark("Q1"), "1/" + today + "/no signature");
    // Runs the procedure anew at each call and collects its first column, so the same check serves
    // before and after the mark is removed.
    auto returned = [this] {
        QStringList ids;
        const db::ResultSet rs = conn().callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims"));
        for (const auto &row : rs.rows())
            ids << row[0].toString();
        return ids;
    };
    EXPECT_TRUE(returned().contains("Q1")); // the main window's signal sees it
    {
        frmDeferredClaims w;
        open(w, QStringLiteral("Q1"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdSave")), "&Update");
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdUntaggedRTH")));
        EXPECT_EQ(uitest::find<QPlainTextEdit>(&w, QStringLiteral("txtRTHRemarks"))->toPlainText(),
                  "no signature");
        // Day and month are both below 13 and differ, so a swapped order would show as 04/03/2026
        // instead of 03/04/2026.
        uitest::find<QDateEdit>(&w, QStringLiteral("dtpRTH"))->setDate(QDate(2026, 3, 4));
        uitest::find<QPlainTextEdit>(&w, QStringLiteral("txtRTHRemarks"))
            ->setPlainText(QStringLiteral("wrong PIN"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    }
    EXPECT_EQ(mark("Q1"), "1/03/04/2026/wrong PIN");
    {
        frmDeferredClaims w;
        open(w, QStringLiteral("Q1"));
        EXPECT_EQ(pickerDate(w), QDate(2026, 3, 4));
        uitest::click(&w, QStringLiteral("cmdUntaggedRTH"));
    }
    // Removing the mark also sets the date and the remarks back to NULL, which is why the next
    // opening offers today and an empty text again.
    EXPECT_EQ(mark("Q1"), "0/-/-");
    EXPECT_FALSE(returned().contains("Q1"));
    frmDeferredClaims w;
    open(w, QStringLiteral("Q1"));
    EXPECT_EQ(pickerDate(w), QDate::currentDate());
    EXPECT_EQ(uitest::find<QPlainTextEdit>(&w, QStringLiteral("txtRTHRemarks"))->toPlainText(), "");
}

// A refused sign-in writes nothing and the window still closes; Close writes nothing, and
// asks first once something was changed.
TEST_F(DeferredClaims, refused_sign_in_and_close_write_nothing)
{
    add({.id = "Q2", .last = "ALPHA", .first = "ANA", .sent = sent});
    app::Settings().isAllowUserVerification = true;
    signInSucceeds = false;
    {
        frmDeferredClaims w;
        open(w, QStringLiteral("Q2"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
        // Comparing the whole list also proves that the one click asked once.
        EXPECT_EQ(signIns, QStringList{QStringLiteral("Save - Deferred Claims")});
    }
    frmDeferredClaims w;
    open(w, QStringLiteral("Q2"));
    uitest::type(&w, QStringLiteral("txtRTHRemarks"), QStringLiteral("x"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Close without saving the changes?"), ui::Answer::Yes)
            .title("MESSAGE");
        uitest::click(&w, QStringLiteral("cmdClose"));
    }
    EXPECT_FALSE(w.isVisible());
    // One check covers both windows, since neither the refused save nor the close may have
    // written.
    EXPECT_EQ(mark("Q2"), "0/-/-");
}

// The patient panel: an in-patient admission with its dates, an out-patient visit with its
// visit date twice, each "MM/dd/yyyy" also on a workstation whose locale writes dates
// day first.
TEST_F(DeferredClaims, shows_the_admission_or_the_visit)
{
    const uitest::ScopedLocale dayFirst(uitest::dayFirstLocale());
    // Takes whichever admission and visit the database holds. MIN over an empty table gives NULL,
    // which the assertions below are there to catch.
    const QString inpatient = one(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data.tbPatient"));
    const QString visit = one(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data.tbOutPatient"));
    ASSERT_FALSE(inpatient.isEmpty());
    ASSERT_FALSE(visit.isEmpty());
    clsPatient &p = *app::State().patient;
    {
        p.Admission().OpenAdmission(inpatient);
        ASSERT_TRUE(p.Admission().Found);
        const QString admitted = db::date::toMdy(p.Admission().AdmissionDate.date());
        // Ten characters is a full "MM/dd/yyyy". Without this an empty date could match an empty
        // label and the test would prove nothing.
        ASSERT_EQ(admitted.size(), 10);
        const QString name = p.Admission().Patient.LastName.trimmed();
        frmDeferredClaims w;
        open(w, inpatient);
        EXPECT_TRUE(uitest::text(&w, QStringLiteral("lblName")).startsWith(" " + name + ", "));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblAdmDate")), " " + admitted);
        const QString discharged = app::lookups::GetDischargeDate(inpatient);
        // A label with a date carries a leading blank, but with no discharge it is wholly empty.
        // The visit's labels further down have no leading blank.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDcrDate")),
                  discharged.isEmpty() ? QString() : " " + discharged);
    }
    ASSERT_TRUE(p.OutPatient().OpenOutPatient(visit));
    const QString day = db::date::toMdy(p.OutPatient().AdmissionDate.date());
    ASSERT_EQ(day.size(), 10);
    frmDeferredClaims w;
    open(w, visit);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblAdmDate")), day);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDcrDate")), day);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblIDNum")), p.OutPatient().IDNumber);
}
