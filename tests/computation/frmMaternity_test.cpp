// The maternity care package record: its stored forms, and the window saving and reloading
// a record offscreen.

#include "ComputationWindowTest.h"
#include "support/WindowRequests.h"

#include "computation/MaternityRecord.h"
#include "computation/frmMaternity.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace mat = computation::maternity;

// Covers the two stored forms that pack many boxes into one text column: a list with semicolons
// between its items, and a row of 0 and 1 characters. Position alone ties an item to its box, so
// the counts must agree.
TEST(MaternityForms, lists_and_flags_split_as_stored)
{
    // The separator stands between items and not after the last, so three empty boxes give two
    // semicolons. The window's six history boxes therefore store five.
    EXPECT_EQ(mat::joinList({QString(), QString(), QString()}), QStringLiteral(";;"));
    // The empty middle item is kept. Dropping it would move "B" from the third box into the
    // second.
    EXPECT_EQ(mat::splitList(QStringLiteral("A;;B"), 3, QStringLiteral("AOG")),
              (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")}));
    // The last box takes what is left; items are not trimmed.
    EXPECT_EQ(mat::splitList(QStringLiteral(" A ;B;C;D"), 3, QStringLiteral("AOG")),
              (QStringList{QStringLiteral(" A "), QStringLiteral("B"), QStringLiteral("C;D")}));
    // Too few items is a fault and is not padded with blanks. The last argument names the column,
    // so the error can say which one is wrong.
    EXPECT_THROW(mat::splitList(QStringLiteral("A;B"), 4, QStringLiteral("AOG")),
                 std::runtime_error);
    EXPECT_EQ(mat::joinFlags({true, false, true}), QStringLiteral("101"));
    // Characters past the expected count are ignored: of "0110" with a count of 3, the first three
    // are read and the fourth is dropped. Too short a text throws instead, as the next check
    // shows.
    EXPECT_EQ(mat::splitFlags(QStringLiteral("0110"), 3, QStringLiteral("Care")),
              (QVector<bool>{false, true, true}));
    EXPECT_THROW(mat::splitFlags(QStringLiteral("01"), 3, QStringLiteral("Care")),
                 std::runtime_error);
    // The text is month first with a 24-hour clock: 4 March at five past two in the afternoon
    // becomes 03/04/2026 14:05:00.
    EXPECT_EQ(mat::dateTimeText(QDate(2026, 3, 4), QTime(14, 5)),
              QStringLiteral("03/04/2026 14:05:00"));
}

// Drives the window on one admission that starts without a maternity record. Report requests are
// captured, so a test can check what would be printed after a save.
class Maternity : public ComputationWindowTest
{
protected:
    void SetUpDb() override
    {
        // A fatal failure inside the base set-up ends that function but not this one, so it has to
        // be tested for before the login and the connection are used.
        ComputationWindowTest::SetUpDb();
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        s.TransactionValidated = true; // as after start-up
        s.patient = std::make_unique<clsPatient>();
        QString cs = s.login->ConnectionString();
        s.patient->OpenConnection(cs);
        // The admission must have no maternity row, or the first opening would load a record
        // instead of starting a new one. Ordering by IDNum makes the choice repeatable.
        id = first(QStringLiteral(
            "SELECT IDNum AS v FROM Patient_Data.tbPatient p WHERE NOT EXISTS (SELECT 1 FROM "
            "Benevant.tbMedMaternity m WHERE m.IDNum = p.IDNum) AND p.DcrDate IS NOT NULL "
            "ORDER BY IDNum"));
        ASSERT_FALSE(id.isEmpty());
        uitest::recordRequests(QStringLiteral("frmView2"), reports);
    }
    // The opener goes before the base is torn down. It writes into this fixture's reports, and the
    // next test runs on a new fixture object.
    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView2"));
        ComputationWindowTest::TearDownDb();
    }
    // The action runs while the dispatch is still in progress, so whatever it did can be checked
    // once this returns. The hook has to be in place before the request is sent.
    void open(const QString &admission, std::function<void(frmMaternity &)> action)
    {
        uitest::onNextWindow<frmMaternity>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmMaternity");
        r.set(QStringLiteral("IDNum"), admission);
        EXPECT_TRUE(app::WindowDispatch::open(r).opened);
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; callers pass
    // literals. The admission number is bound.
    QString stored(const char *column)
    {
        return first(QStringLiteral("SELECT %1 AS v FROM Benevant.tbMedMaternity WHERE IDNum = ?")
                         .arg(QLatin1String(column)),
                     {id});
    }
    // Expects the success message, so it suits only a save that goes through. The refused save in
    // the next test clicks cmdSave directly for that reason.
    void save(frmMaternity &w)
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Saved successfully!"), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdSave"));
    }

    QString id;
};

TEST_F(Maternity, a_new_record_opens_at_now_and_saves_its_empty_forms)
{
    // With verification on, a save asks for a sign-in. The fixture answers it from signInAccepts
    // and notes each caption in signIns.
    app::Settings().isAllowUserVerification = true;
    open(id, [&](frmMaternity &w) {
        EXPECT_EQ(w.dtpPrenatalDate->date(), QDate::currentDate());
        EXPECT_EQ(w.dtpDcrDate->date(), QDate::currentDate());
        EXPECT_EQ(w.dtpDeliveryTime->time().second(), 0);
        EXPECT_FALSE(w.optYesNo[0]->isChecked() || w.optYesNo[1]->isChecked());
        // An empty date box still displays the slashes of its mask, yet it is stored as an empty
        // item, as the bare separators in VisitDate show below.
        EXPECT_EQ(w.txtVisitDate[0]->displayText(), QStringLiteral("  /  /  "));
        EXPECT_FALSE(w.lblPatInfo[0]->text().isEmpty());
        EXPECT_EQ(w.lblPatInfo[3]->text(), id);
        // A refused sign-in saves nothing and says nothing.
        signInAccepts = false;
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(first(QStringLiteral(
                            "SELECT COUNT(*) AS v FROM Benevant.tbMedMaternity WHERE IDNum = ?"),
                        {id}),
                  QStringLiteral("0"));
        signInAccepts = true;
        save(w);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // Both attempts asked, the refused one and the accepted one; the first answer is not
    // remembered for the second.
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("Maternity Data Entry- Save"),
                                    QStringLiteral("Maternity Data Entry- Save")}));
    EXPECT_EQ(stored("ObstetricHist"), QStringLiteral(";;;;;"));
    // Eleven visit boxes give ten separators. Every list keeps its full length even when nothing
    // was typed, so that it can be split again on reopening.
    EXPECT_EQ(stored("VisitDate"), QStringLiteral(";;;;;;;;;;"));
    EXPECT_EQ(stored("BP"), QStringLiteral(";;;;;;;;;;"));
    EXPECT_EQ(stored("PospartumRemarks"), QStringLiteral(";;;;;;"));
    EXPECT_EQ(stored("ObstetricRisk"), QStringLiteral("000000000"));
    EXPECT_EQ(stored("MedSurgRisk"), QStringLiteral("00000000000"));
    EXPECT_EQ(stored("PostpartumCare"), QStringLiteral("0000000"));
    EXPECT_EQ(stored("BenefitsAvailment"), QStringLiteral("0"));
    // Printed after the save.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 4);
    EXPECT_EQ(reports[0].value(QStringLiteral("IDNum")).toString(), id);
}

TEST_F(Maternity, a_saved_record_reopens_as_typed)
{
    open(id, [&](frmMaternity &w) {
        // Only digits are typed; the mask supplies the slashes, so 040626 is stored as 04/06/26.
        uitest::type(w.txtVisitDate[0], QStringLiteral("040626"));
        uitest::type(w.txtVisitDate[3], QStringLiteral("050426"));
        uitest::type(w.txtVisitDate[5], QStringLiteral("12"));  // half typed
        uitest::type(w.txtAOG[1], QStringLiteral("13;14 wks")); // the separator is refused
        uitest::type(w.txtSex, QStringLiteral("female"));
        uitest::type(w.txtObstetricHist[0], QStringLiteral(" 2 "));
        // The box index is the place in the flag text: index 2 of nine gives 001000000, and index
        // 6 of seven gives 0000001.
        w.chkObstetric[2]->setChecked(true);
        w.chkPostPartum[6]->setChecked(true);
        uitest::click(&w, QStringLiteral("optYesNo(1)"));
        // The two pickers are stored together in the one DeliveryDate column, read back below as a
        // single date and time.
        w.dtpDeliveryDate->setDate(QDate(2026, 10, 10));
        w.dtpDeliveryTime->setTime(QTime(14, 5));
        save(w);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(stored("VisitDate"), QStringLiteral("04/06/26;;;05/04/26;;12/  /  ;;;;;"));
    // A semicolon let through here would have split box 1 in two and moved every later item along
    // by one.
    EXPECT_EQ(stored("AOG"), QStringLiteral(";1314 WKS;;;;;;;;;"));
    EXPECT_EQ(stored("Sex"), QStringLiteral("FEMALE"));
    EXPECT_EQ(stored("ObstetricHist"), QStringLiteral("2;;;;;"));
    EXPECT_EQ(stored("ObstetricRisk"), QStringLiteral("001000000"));
    EXPECT_EQ(stored("PostpartumCare"), QStringLiteral("0000001"));
    const QDateTime delivery =
        conn()
            .query(
                QStringLiteral("SELECT DeliveryDate FROM Benevant.tbMedMaternity WHERE IDNum = ?"),
                {id})
            .dateTime(QStringLiteral("DeliveryDate"));
    EXPECT_EQ(delivery, QDateTime(QDate(2026, 10, 10), QTime(14, 5)));

    open(id, [&](frmMaternity &w) {
        EXPECT_EQ(w.txtVisitDate[0]->displayText(), QStringLiteral("04/06/26"));
        EXPECT_EQ(w.txtVisitDate[1]->displayText(), QStringLiteral("  /  /  "));
        EXPECT_EQ(w.txtVisitDate[3]->displayText(), QStringLiteral("05/04/26"));
        EXPECT_EQ(w.txtVisitDate[5]->displayText(), QStringLiteral("12/  /  "));
        EXPECT_EQ(w.txtAOG[1]->text(), QStringLiteral("1314 WKS"));
        EXPECT_TRUE(w.chkObstetric[2]->isChecked());
        EXPECT_FALSE(w.chkObstetric[3]->isChecked());
        EXPECT_TRUE(w.optYesNo[1]->isChecked());
        EXPECT_EQ(w.dtpDeliveryTime->time(), QTime(14, 5));
        // A change not saved is asked about before the window closes.
        uitest::type(w.txtSex, QStringLiteral("m"));
        // The same question is queued twice because the answers are used in order: No leaves the
        // window open, and the second click on Exit gets Yes and closes it.
        uitest::PromptScript script;
        script.expect(
            QStringLiteral(
                "The changes to this record are not saved. Do you want to close this window?"),
            ui::Answer::No);
        script.expect(
            QStringLiteral(
                "The changes to this record are not saved. Do you want to close this window?"),
            ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdExit"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
}

TEST_F(Maternity, a_clerks_change_of_any_kind_is_asked_about_but_a_load_is_not)
{
    // A record with ticks and an option, reopened untouched, closes without a word.
    open(id, [&](frmMaternity &w) {
        uitest::click(&w, QStringLiteral("chkVitalSigns"));
        uitest::click(&w, QStringLiteral("optYesNo(1)"));
        save(w);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    open(id, [&](frmMaternity &w) {
        EXPECT_TRUE(w.chkVitalSigns->isChecked());
        // No prompt is scripted here. Filling the boxes from the stored record must not count as a
        // change, or this exit would ask.
        uitest::click(&w, QStringLiteral("cmdExit"));
        EXPECT_FALSE(w.isVisible());
    });

    // Each entry changes one kind of control. Option 0 is used because option 1 is already stored,
    // so the click makes a real difference.
    const std::pair<const char *, std::function<void(frmMaternity &)>> changes[] = {
        {"check box", [](frmMaternity &w) { uitest::click(&w, QStringLiteral("chkAscertain")); }},
        {"option", [](frmMaternity &w) { uitest::click(&w, QStringLiteral("optYesNo(0)")); }},
        {"diagnosis",
         [](frmMaternity &w) { uitest::type(w.txtAdmDiagnosis, QStringLiteral("G1")); }},
        {"date", [](frmMaternity &w) { w.dtpLMPDate->setDate(QDate(2026, 1, 5)); }},
    };
    for (const auto &[kind, change] : changes) {
        SCOPED_TRACE(kind);
        open(id, [&](frmMaternity &w) {
            // Answering Yes discards the change, so the next kind starts again from the same
            // stored record.
            change(w);
            uitest::PromptScript script;
            script.expect(
                QStringLiteral(
                    "The changes to this record are not saved. Do you want to close this window?"),
                ui::Answer::Yes);
            uitest::click(&w, QStringLiteral("cmdExit"));
        });
    }
}

TEST_F(Maternity, a_faulty_stored_record_is_told_and_opens_at_now)
{
    // The row is written through the procedure because the window itself would store six history
    // items. The seventh value, "1;2", holds two.
    conn().call(QStringLiteral("Benevant..Medic_SaveMaternity"),
                {id,
                 QStringLiteral("01/02/2020"),
                 QStringLiteral("1"),
                 QStringLiteral("0"),
                 QStringLiteral("01/02/2020"),
                 QStringLiteral("12"),
                 QStringLiteral("1;2"),
                 QStringLiteral("000000000"),
                 QStringLiteral("00000000000"),
                 QString(),
                 QStringLiteral("1"),
                 QStringLiteral("01/02/2020"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral(";;;;;;;;;;"),
                 QStringLiteral("01/02/2020 08:00:00"),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QString(),
                 QStringLiteral("01/02/2020"),
                 QStringLiteral("01/02/2020 08:00:00"),
                 QStringLiteral("0000000"),
                 QStringLiteral(";;;;;;")});
    // The script must exist before the opening, since the fault is reported while the record loads
    // and before the action runs.
    uitest::PromptScript script;
    script.expect(QStringLiteral("ObstetricHist holds 2 items where 6 were expected."),
                  ui::Answer::Ok);
    open(id, [&](frmMaternity &w) {
        // Filled before the fault: kept; the pickers then at now.
        EXPECT_EQ(w.txtMenarcheAge->text(), QStringLiteral("12"));
        // The row holds a date in 2020, so today's date shows that the pickers were reset after
        // the fault.
        EXPECT_EQ(w.dtpPrenatalDate->date(), QDate::currentDate());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
}

TEST_F(Maternity, an_out_patient_visit_shows_its_date_twice)
{
    const QString visit = first(
        QStringLiteral("SELECT IDNum AS v FROM Patient_Data.tbOutPatient WHERE AdmDate IS NOT NULL "
                       "ORDER BY IDNum"));
    ASSERT_FALSE(visit.isEmpty());
    open(visit, [&](frmMaternity &w) {
        // Checked first because two empty labels would also pass the comparison that follows.
        EXPECT_FALSE(w.lblPatInfo[1]->text().isEmpty());
        EXPECT_EQ(w.lblPatInfo[1]->text(), w.lblPatInfo[2]->text());
        EXPECT_EQ(w.lblPatInfo[3]->text(), visit);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
}
