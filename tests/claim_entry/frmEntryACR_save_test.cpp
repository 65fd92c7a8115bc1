// Saving a claim from the entry window: the rows written, and the window reopened on them.
#include "app/WindowDispatch.h"
#include "claim_entry/EntryWindowTest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

using SaveRoundTripTest = EntryWindowTest;

// Fills the claim entry window as a clerk would, clicks Save or Print, then compares the database
// rows and usually a second window opened on the same admission with what is expected. The
// admission travels through app::State().CurrentIDNum, which has to be set before a frmEntryACR is
// constructed because the window takes no argument. A PromptScript is created ahead of the window
// in the same scope, so it is there for any message box and outlives the window. Table-driven
// cases hold the typed text beside its stored and reopened forms, since these can differ.
struct DoctorCase
{
    int row;          // grid row
    int doctor;       // index into the first doctors of the master; -1 for none
    const char *date; // Date Performed cell as typed
    // Typed into grid columns 3, 4 and 5 in this order. Only the first is followed further, as
    // storedActual and shownActual.
    const char *fees[3];
    const char *docType; // stored role
    int lineNo;          // stored line
    QDate storedDate;
    double storedActual;
    const char *shownDate; // Date Performed after reopening
    const char *shownActual;
};

// An empty date cell has two stored forms here: physician rows 1 and 9 get 01/01/1900, while
// anesthesiologist row 4 gets 12/30/1899. The reopened grid has to show the same distinction, so
// the two values must not be merged into one "no date".
TEST_F(SaveRoundTripTest, a_new_claims_doctor_lines_are_stored_by_role_and_reopen_as_the_rules_say)
{
    const QString id = inPatient();
    const QStringList doctors = doctorIds(3);
    // The cases index this list with 0 to 2, so a shorter list has to stop the test before any
    // lookup.
    ASSERT_EQ(doctors.size(), 3);
    // clang-format off
    const DoctorCase cases[] = {
        // Physician 1 without a date: "no date" is 01/01/1900, and shows so.
        {1, 0, "", {"1500.50", "1000", "500.50"}, "P", 1, QDate(1900, 1, 1), 1500.5, "01/01/1900", "1500.5"},
        {2, 1, "03/05/2024", {"9000", "6000", "3000"}, "S", 1, QDate(2024, 3, 5), 9000, "03/05/2024", "9000"},
        // A new anesthesiologist line without a date holds the date value zero.
        {4, 2, "", {"4000", "2500", "1500"}, "A", 1, QDate(1899, 12, 30), 4000, "12/30/1899", "4000"},
        // A row without a doctor is no doctor line: nothing is stored, and it reopens empty.
        {5, -1, "", {"", "", ""}, "P", 2, QDate(1900, 1, 1), 0, "", ""},
        {9, 0, "", {"800", "", ""}, "P", 9, QDate(1900, 1, 1), 800, "01/01/1900", "800"},
        {3, 1, "03/06/2024", {"2500.5", "2000", "500.5"}, "C", 3, QDate(2024, 3, 6), 2500.5, "03/06/2024", "2500.5"},
    };
    // clang-format on
    app::State().CurrentIDNum = id;
    {
        // The inner block destroys the first window and its script before the rows are read and
        // the second pair is created.
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // The case is about a first save; an already stored claim would follow the rules for
        // changing existing lines instead.
        ASSERT_FALSE(w.StoredClaimFound);
        // Clears whatever the window filled in on opening, so that only the cases below can
        // account for the stored lines.
        for (int r = 1; r <= 16; ++r)
            for (int c = 1; c <= 7; ++c)
                w.doctors.geDoctors->setTextMatrix(r, c, QString());
        for (const DoctorCase &d : cases) {
            // Only the code goes in. Column 2, the name, stays blank, yet DocName and the reopened
            // cell are expected to hold the doctor's name, so the name has to be found from the
            // code.
            w.doctors.geDoctors->setTextMatrix(d.row, 1,
                                               d.doctor < 0 ? QString() : doctors[d.doctor]);
            // For the first case, c = 0 puts "1500.50" in column 3, c = 1 puts "1000" in column 4
            // and c = 2 puts "500.50" in column 5.
            for (int c = 0; c < 3; ++c)
                w.doctors.geDoctors->setTextMatrix(d.row, 3 + c, QString::fromLatin1(d.fees[c]));
            w.doctors.geDoctors->setTextMatrix(d.row, 6,
                                               d.doctor < 0 ? QString() : QStringLiteral("VISITS"));
            w.doctors.geDoctors->setTextMatrix(d.row, 7, QString::fromLatin1(d.date));
        }
        // Save refuses a claim whose confinement days are blank, so the box is filled in to let
        // the doctor lines be reached.
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    for (const DoctorCase &d : cases) {
        SCOPED_TRACE(d.row);
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT DocCode, DocName, DatePerformed, ActualPF FROM Benevant.tbMedDoctors "
                "WHERE IDNum = ? AND DocType = ? AND LineNo = ?"),
            {id, QString::fromLatin1(d.docType), d.lineNo});
        // Has to come before the checks below, which would otherwise index the doctors with -1.
        if (d.doctor < 0) {
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        ASSERT_FALSE(rs.isEmpty());
        EXPECT_EQ(rs.text(QStringLiteral("DocCode")), doctors[d.doctor]);
        EXPECT_EQ(rs.text(QStringLiteral("DocName")), doctorName(doctors[d.doctor]));
        EXPECT_EQ(rs.date(QStringLiteral("DatePerformed")), d.storedDate);
        // Format 'g' with 15 digits drops trailing zeros, so 1500.5 is compared as "1500.5" and
        // 9000 as "9000", with no padding to two decimals.
        EXPECT_EQ(rs.money(QStringLiteral("ActualPF")).toPlainText(),
                  QString::number(d.storedActual, 'g', 15));
    }
    uitest::PromptScript script;
    // This window is never shown: the constructor alone has to load the stored claim into the
    // grid.
    frmEntryACR again;
    ASSERT_TRUE(again.StoredClaimFound);
    for (const DoctorCase &d : cases) {
        SCOPED_TRACE(d.row);
        EXPECT_EQ(again.doctors.geDoctors->TextMatrix(d.row, 1),
                  d.doctor < 0 ? QString() : doctors[d.doctor]);
        EXPECT_EQ(again.doctors.geDoctors->TextMatrix(d.row, 2),
                  d.doctor < 0 ? QString() : doctorName(doctors[d.doctor]));
        // The cell shows the stored amount, not the typed text: "1500.50" comes back as "1500.5".
        EXPECT_EQ(again.doctors.geDoctors->TextMatrix(d.row, 3),
                  QString::fromLatin1(d.shownActual));
        EXPECT_EQ(again.doctors.geDoctors->TextMatrix(d.row, 7), QString::fromLatin1(d.shownDate));
    }
}

// Patient fields whose stored form differs from the text typed.
TEST_F(SaveRoundTripTest, the_claim_header_keeps_each_field_in_its_stored_form)
{
    // One admission serves all four cases, so from the second case on the window opens on the
    // claim the case before it stored. Each case therefore sets every field it checks.
    const QString id = inPatient();
    struct Case
    {
        // An age given in days or months is stored as "0", while a plain number is kept exactly as
        // typed, spaces included.
        const char *age, *storedAge;
        // The stored number is the list position plus one: position 0 gives 1, position 2 gives 3,
        // and no choice (-1) gives 0.
        int memberType; // list position chosen; -1 none
        int storedMemberType;
        // Index into optCase: 0 is stored as "O", 1 as "I" and 3 as "D". With no option checked
        // the stored text is empty.
        int caseOption; // -1 none
        const char *storedCase;
    } const cases[] = {
        {"3 D", "0", -1, 0, -1, ""},
        {"5 M", "0", 0, 1, 1, "I"},
        {" 7 ", " 7 ", 2, 3, 3, "D"},
        {"34", "34", 1, 2, 0, "O"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.age);
        // Replaces the row with one holding 'X', a value no case expects. The check on this table
        // can then pass only if the save overwrote it, even in the first case, where the result is
        // empty.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, CaseType) VALUES (?, 'X')"),
            {id});
        app::State().CurrentIDNum = id;
        {
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            w.patientFrame.txtPatInfo[7]->setText(QString::fromLatin1(k.age));
            w.patientFrame.txtPatInfo[3]->setText(QStringLiteral(" 12 MABINI ST. "));
            // Padded like the street above, but with the opposite outcome: the diagnosis is stored
            // trimmed as "FEVER", while the street keeps its outer spaces.
            w.diagnosis.txtAdmDx->setText(QStringLiteral("  FEVER  "));
            // An index of -1 clears the combo box, which is how a case leaves the member type
            // unchosen.
            w.patientFrame.cmbType->setCurrentIndex(k.memberType);
            for (QRadioButton *o : w.patientFrame.optCase) {
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusivity is lifted for the moment. Without this an option checked on opening
                // would survive into a case that wants none.
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
            // Without this test, -1 cast to size_t would become a huge index.
            if (k.caseOption >= 0)
                w.patientFrame.optCase[size_t(k.caseOption)]->setChecked(true);
            w.patientFrame.txtDays->setText(QStringLiteral("3"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted);
        }
        const db::ResultSet p =
            conn().query(QStringLiteral("SELECT Age, MemberType, CaseType, Street, "
                                        "AdmittingDiagnosis FROM Benevant.tbMedPatient "
                                        "WHERE IDNum = ?"),
                         {id});
        EXPECT_EQ(p.text(QStringLiteral("Age")), QString::fromLatin1(k.storedAge));
        EXPECT_EQ(p.integer(QStringLiteral("MemberType")), k.storedMemberType);
        EXPECT_EQ(p.text(QStringLiteral("CaseType")), QString::fromLatin1(k.storedCase));
        EXPECT_EQ(p.text(QStringLiteral("Street")), QStringLiteral(" 12 MABINI ST. "));
        EXPECT_EQ(p.text(QStringLiteral("AdmittingDiagnosis")), QStringLiteral("FEVER"));
        // The case type is kept in a second table as well, and the save has to bring both to the
        // same letter.
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT CaseType FROM Benevant.tbMedActual WHERE IDNum = ?"),
                       {id})
                .text(QStringLiteral("CaseType")),
            QString::fromLatin1(k.storedCase));
        uitest::PromptScript script;
        frmEntryACR again;
        // The typed unit is gone after a save: "3 D" reopens as "0".
        EXPECT_EQ(again.patientFrame.txtPatInfo[7]->text(), QString::fromLatin1(k.storedAge));
        EXPECT_EQ(again.patientFrame.txtPatInfo[3]->text(), QStringLiteral(" 12 MABINI ST. "));
    }
}

// Date and time sit in separate pickers but share one column. The save has to join them, and
// reopening has to split them again without loss.
TEST_F(SaveRoundTripTest,
       an_out_patient_visit_stores_admission_and_discharge_with_the_time_pickers_times)
{
    const QString id = outPatient();
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.dtpAdm->setDate(QDate(2024, 3, 4));
        // Seconds other than zero here and in the discharge time make a save that cuts times to
        // the minute fail the test.
        w.patientFrame.dpAdmTime->setTime(QTime(8, 15, 30));
        w.patientFrame.dtpDcr->setDate(QDate(2024, 3, 4));
        w.patientFrame.dpDcrTime->setTime(QTime(17, 45, 10));
        // Zero days is a valid entry for a same-day visit; only a blank box is refused.
        w.patientFrame.txtDays->setText(QStringLiteral("0"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    const db::ResultSet p = conn().query(
        QStringLiteral(
            "SELECT AdmissionDate, DischargeDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {id});
    EXPECT_EQ(p.dateTime(QStringLiteral("AdmissionDate")),
              QDateTime(QDate(2024, 3, 4), QTime(8, 15, 30)));
    EXPECT_EQ(p.dateTime(QStringLiteral("DischargeDate")),
              QDateTime(QDate(2024, 3, 4), QTime(17, 45, 10)));
    uitest::PromptScript script;
    frmEntryACR again;
    // Makes sure the pickers below were filled from the stored claim and not from the admission's
    // own records.
    ASSERT_TRUE(again.StoredClaimFound);
    EXPECT_EQ(again.patientFrame.dtpAdm->date(), QDate(2024, 3, 4));
    EXPECT_EQ(again.patientFrame.dpAdmTime->time(), QTime(8, 15, 30));
    EXPECT_EQ(again.patientFrame.dtpDcr->date(), QDate(2024, 3, 4));
    EXPECT_EQ(again.patientFrame.dpDcrTime->time(), QTime(17, 45, 10));
}

// A stored claim's physician 1, surgeon 1 and anesthesiologist 1 (all dated 03/04/2024)
// with their date cells changed.
TEST_F(SaveRoundTripTest, a_stored_doctor_lines_date_changes_by_the_rule_of_its_role)
{
    // Each case changes one date cell of one role. An emptied cell keeps the old date for P and S
    // but becomes 01/01/1900 for A, and the leading space in the last case makes its text ignored.
    struct Case
    {
        int row;
        const char *docType;
        const char *typed;
        QDate stored;
    } const cases[] = {
        {1, "P", "", QDate(2024, 3, 4)},           // emptied: kept
        {2, "S", "", QDate(2024, 3, 4)},           // emptied: kept
        {4, "A", "", QDate(1900, 1, 1)},           // emptied: no date
        {1, "P", "03/09/2024", QDate(2024, 3, 9)}, // a new date
        {2, "S", "03/09/2024", QDate(2024, 3, 9)},
        {4, "A", "03/09/2024", QDate(2024, 3, 9)},
        {1, "P", " 03/09/2024", QDate(2024, 3, 4)}, // not beginning with a digit: kept
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.docType) + " " + k.typed);
        // The claim is stored anew for each case, because the cases revisit the same roles. The
        // last one needs physician 1 back at 03/04/2024 after an earlier case moved it to
        // 03/09/2024.
        const StoredClaim s = storeClaim(dischargedInPatient());
        app::State().CurrentIDNum = s.id;
        {
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            ASSERT_TRUE(w.StoredClaimFound);
            // If the cell did not start with this date, a "kept" result would prove nothing.
            ASSERT_EQ(w.doctors.geDoctors->TextMatrix(k.row, 7), QStringLiteral("03/04/2024"));
            w.doctors.geDoctors->setTextMatrix(k.row, 7, QString::fromLatin1(k.typed));
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted);
        }
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT DatePerformed FROM Benevant.tbMedDoctors WHERE "
                                        "IDNum = ? AND DocType = ? AND LineNo = 1"),
                         {s.id, QString::fromLatin1(k.docType)});
        EXPECT_EQ(rs.date(QStringLiteral("DatePerformed")), k.stored);
        uitest::PromptScript script;
        frmEntryACR again;
        // The reopened cell follows the stored date and not the typing: a physician's emptied cell
        // shows 03/04/2024 again.
        EXPECT_EQ(again.doctors.geDoctors->TextMatrix(k.row, 7), db::date::toMdy(k.stored));
    }
}

// An in-patient's discharge: the date picker's date with the discharge time picker's time.
TEST_F(SaveRoundTripTest, an_in_patient_discharge_keeps_its_date_and_time_through_a_save)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    app::State().CurrentIDNum = s.id;
    // Declared outside the block because the pickers are read before the save and compared after
    // that window is gone.
    QDate dcrDate;
    QTime dcrTime;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        dcrDate = w.patientFrame.dtpDcr->date();
        dcrTime = w.patientFrame.dpDcrTime->time();
        // No field is touched before the click, so any change in the two stored values comes from
        // loading and saving alone.
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    const db::ResultSet p = conn().query(
        QStringLiteral(
            "SELECT AdmissionDate, DischargeDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {s.id});
    EXPECT_EQ(p.dateTime(QStringLiteral("AdmissionDate")), s.admitted);
    EXPECT_EQ(p.dateTime(QStringLiteral("DischargeDate")), s.discharged);
    // The pickers must already have shown the right moment before the save; otherwise a wrong
    // value could pass by being wrong both times.
    EXPECT_EQ(QDateTime(dcrDate, dcrTime), s.discharged);
    uitest::PromptScript script;
    frmEntryACR again;
    EXPECT_EQ(again.patientFrame.dtpDcr->date(), dcrDate);
    EXPECT_EQ(again.patientFrame.dpDcrTime->time(), dcrTime);
}

// Save checks the confinement days and stores the transmittal category; Print stores the
// claim and its footer remarks whatever the days box holds, and never the category.
TEST_F(SaveRoundTripTest, print_stores_without_the_days_check_and_without_the_transmittal_category)
{
    app::Settings().ClientName = QStringLiteral("QRV");
    const QString id = inPatient();
    // One column of the admission's row; empty when there is no row.
    auto column = [&](const char *sql) {
        // The queries name their column v so that one helper can read them all. An empty result
        // means either no row or an empty value, which is why the stored flag is checked
        // separately from the category.
        const db::ResultSet rs = conn().query(QString::fromLatin1(sql), {id});
        return rs.isEmpty() ? QString() : rs.text(QStringLiteral("v"));
    };
    const struct
    {
        // Selects the button to click. The remaining fields are the typed days, whether a claim
        // row is expected, and the expected TransMemberType.
        bool print;
        const char *days;
        bool stored;
        const char *category;
    } cases[] = {
        {false, "", false, ""}, // refused: nothing written
        {true, "", true, ""},
        {false, "3", true, "S"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.print ? "print " : "save ") + k.days);
        // Each case has to start without a claim or footer, or the rows printed by the second case
        // would be taken for the work of the third.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedFooterRemarks WHERE IDNum = ?"),
                       {id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        // A refused save expects the days message and a print expects the dispatch's message. The
        // successful save adds no expectation, since it should raise no prompt.
        if (!k.stored)
            script
                .expect(QStringLiteral("Unable to save. Please check (Confinement Days)!"),
                        ui::Answer::Ok)
                .title(QStringLiteral("MESSAGE"));
        else if (k.print)
            // The printing is not linked into this test program: the dispatch says so.
            script.expect(app::WindowDispatch::notAvailableText(QStringLiteral("PrintClaimFormII")),
                          ui::Answer::Ok);
        frmEntryACR w;
        w.show();
        // findText returns -1 when the entry is missing, which would leave the box without a
        // choice; the assertion on the current text catches that.
        w.patientFrame.cmbType->setCurrentIndex(
            w.patientFrame.cmbType->findText(QStringLiteral("SSS")));
        ASSERT_EQ(w.patientFrame.cmbType->currentText(), QStringLiteral("SSS"));
        w.patientFrame.txtDays->setText(QString::fromLatin1(k.days));
        w.charges.txtFooter->setText(QStringLiteral("  PRINTED  "));
        uitest::click(&w, k.print ? QStringLiteral("cmdPrint") : QStringLiteral("cmdSave"));
        // Only the third case closes the window as accepted. Printing stores the claim too, but
        // stored && !print is false for it, so the window must not report acceptance.
        EXPECT_EQ(w.result() == QDialog::Accepted, k.stored && !k.print);
        EXPECT_EQ(column("SELECT IDNum AS v FROM Benevant.tbMedPatient WHERE IDNum = ? AND "
                         "isClaimStored = 1"),
                  k.stored ? id : QString());
        // The same member type is chosen in all three cases, so the empty category after a print
        // comes from the button used and not from a missing choice.
        EXPECT_EQ(column("SELECT TransMemberType AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  QString::fromLatin1(k.category));
        // The footer is typed with spaces around it and stored trimmed. After the refused save
        // there must be no footer row either.
        EXPECT_EQ(
            column("SELECT FooterRemarks AS v FROM Benevant.tbMedFooterRemarks WHERE IDNum = ?"),
            k.stored ? QStringLiteral("PRINTED") : QString());
    }
}

// The town and province are not copied from the window; a claim first stored from the
// hospital's records still reopens with the patient's own, and a stored one keeps its text.
TEST_F(SaveRoundTripTest, a_new_claim_reopens_with_the_town_and_province_it_showed)
{
    const QString id = inPatient();
    const QString hospNum =
        conn()
            .query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("HospNum"));
    // Gives the hospital's record a known province before the first window reads it.
    conn().execute(
        QStringLiteral(
            "UPDATE Patient_Data.tbMaster SET Province = 'CEBU CITY, CEBU' WHERE HospNum = ?"),
        {hospNum});
    app::State().CurrentIDNum = id;
    // The first pass stores a new claim from the hospital's records; the second opens that stored
    // claim after the record has changed to MANDAUE CITY. Both have to show CEBU CITY, CEBU.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        EXPECT_EQ(w.StoredClaimFound, pass == 1);
        EXPECT_EQ(w.patientFrame.txtPatInfo[6]->text(), QStringLiteral("CEBU CITY, CEBU"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        // In the second pass this also shows that saving again did not pull the changed province
        // from the hospital's record.
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT Province FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {id})
                .text(QStringLiteral("Province")),
            QStringLiteral("CEBU CITY, CEBU"));
        // The hospital's record changing later leaves the stored claim's text.
        conn().execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbMaster SET Province = 'MANDAUE CITY' WHERE HospNum = ?"),
            {hospNum});
    }
}

// A satellite that cannot be stored takes the whole save back: no claim, no satellite.
TEST_F(SaveRoundTripTest, a_failing_satellite_leaves_nothing_stored_and_the_window_open)
{
    const QString id = inPatient();
    // The table dropped below is left out on purpose, since counting its rows after the drop would
    // itself fail.
    const char *tables[] = {"tbMedPatient", "tbMedDoctors", "tbMedDiagnosis", "tbMedFooterRemarks",
                            "tbMedActual"};
    // Returns one count per table in the order of the list, so a single comparison covers all of
    // them and a failure shows which table differs.
    auto rows = [&] {
        QStringList counts;
        for (const char *table : tables)
            counts << conn()
                          .query(QStringLiteral(
                                     "SELECT COUNT(*) AS n FROM Benevant.%1 WHERE IDNum = ?")
                                     .arg(QLatin1String(table)),
                                 {id})
                          .text(QStringLiteral("n"));
        return counts;
    };
    // Taken before the window opens, so the test does not depend on the tables being empty for
    // this admission.
    const QStringList before = rows();
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    // Only the fixed beginning of the message is given; containing() allows for the error text
    // that follows the colon.
    script.expect(QStringLiteral("The claim was not saved: "), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    frmEntryACR w;
    w.show();
    w.patientFrame.txtDays->setText(QStringLiteral("3"));
    w.charges.txtFooter->setText(QStringLiteral("LOST?"));
    // The confinement details come after the claim, its diagnoses and doctors.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedConfinementInfo"));
    // The table is dropped after the window has opened, so the failure falls in the save and not
    // in loading.
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(rows(), before);
    // Equal counts would not reveal a row updated in place, so the stored flag is checked as well.
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum = ? "
                                          "AND isClaimStored = 1"),
                           {id})
                    .isEmpty());
}

// Two workstations on one claim: the later save is refused, the earlier one stands, and the
// clerk's typing stays on screen until the claim is reopened.
TEST_F(SaveRoundTripTest, a_claim_saved_at_another_workstation_meanwhile_is_not_overwritten)
{
    const QString id = dischargedInPatient();
    storeClaim(id);
    // Reads the database afresh on each call, so it can be used both after the refused save and
    // after the accepted one.
    auto lastName = [&] {
        return conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName"));
    };
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral(
                        "This claim was changed at another workstation since you opened it."),
                    ui::Answer::Ok)
            .title(QStringLiteral("Error"));
        frmEntryACR w;
        w.show();
        ASSERT_TRUE(w.StoredClaimFound);

        // The other desk has its own connection, and it loads and saves only after the window has
        // opened. This order makes the window's copy the outdated one; the other way round there
        // would be no conflict.
        auto otherDesk = database().connect();
        ClaimObject other;
        ASSERT_TRUE(other.LoadClaim(*otherDesk, id));
        other.LastName = QStringLiteral("OTHER DESK");
        other.SaveClaim(*otherDesk);

        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("TYPED HERE"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // Shows that the expected message really appeared, so the refusal below is not due to some
        // other cause.
        EXPECT_EQ(script.pending(), 0);
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(w.patientFrame.txtPatInfo[2]->text(), QStringLiteral("TYPED HERE"));
        EXPECT_EQ(lastName(), QStringLiteral("OTHER DESK"));
    }
    uitest::PromptScript script;
    // Reopening picks up the other desk's version, and a save based on that version goes through.
    // This is the clerk's way out of the refusal: reopen, then type the change again.
    frmEntryACR again;
    again.show();
    EXPECT_EQ(again.patientFrame.txtPatInfo[2]->text(), QStringLiteral("OTHER DESK"));
    again.patientFrame.txtPatInfo[2]->setText(QStringLiteral("TYPED AGAIN"));
    again.patientFrame.txtDays->setText(QStringLiteral("3"));
    uitest::click(&again, QStringLiteral("cmdSave"));
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(lastName(), QStringLiteral("TYPED AGAIN"));
}

} // namespace
