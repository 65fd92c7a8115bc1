// The oldest-generation entry window: its dispatch, its layout, its three-role doctors grid
// (loaded from the doctor list, stored and reopened) and the claim entered by hand, driven
// offscreen and checked against the stored rows.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmOldEntry.h"

#include "app/WindowDispatch.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/ui/ModalHost.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>
#include <set>

namespace {

using OldEntryTest = EntryWindowTest;
using namespace claim_record;

// One row of a placement table: a code from the doctor list, the counter handed over with it, and
// the grid row expected back. Grid rows start at 1, so 0 is free to mean that the function
// returned an empty optional.
struct RowCase
{
    const char *code;
    int counter;
    int row; // 0: no row
};

// Rows follow role and block: block n holds the physician in 3n-2, the surgeon in 3n-1 and the
// anesthesiologist in 3n. So P with counter 4 gives row 10, and counter 6 is held at the fifth
// block, row 13. Surgeons are not held like that: S with counter 5 has no row. A number in the
// code and the counter work together: P2 with counter 2 gives row 4, with counter 1 nothing.
TEST(OldEntryDoctorRows, in_patient_list_codes_take_three_role_rows_up_to_a_fifth)
{
    // clang-format off
    const RowCase cases[] = {
        {"P", 1, 1}, {"P", 2, 4}, {"P", 3, 7}, {"P", 4, 10}, {"P", 5, 13}, {"P", 6, 13},
        {"C", 2, 4}, {"", 3, 7}, {"P2", 2, 4}, {"P2", 1, 0}, {"P3", 3, 7}, {"P4", 4, 10},
        {"P5", 5, 13}, {"P5", 4, 0},
        {"S", 1, 2}, {"S", 4, 11}, {"S", 2, 0}, {"S2", 2, 5}, {"S2", 3, 8}, {"S3", 3, 8},
        {"S4", 4, 11}, {"S5", 5, 14}, {"S5", 4, 0}, {"S", 5, 0},
        {"A", 1, 3}, {"A", 4, 12}, {"A2", 2, 6}, {"A3", 3, 9}, {"A4", 4, 12}, {"A5", 5, 15},
        {"A2", 1, 0},
    };
    // clang-format on
    for (const RowCase &c : cases) {
        // The cases share the same expectation, so a failure would name the same place for each;
        // the trace adds the code and counter that failed.
        SCOPED_TRACE(std::string(c.code) + " counter " + std::to_string(c.counter));
        // An empty optional becomes 0 here, which lets one comparison cover both the cases with a
        // row and those without.
        EXPECT_EQ(listedThreeRoleDoctorRow(QString::fromLatin1(c.code), c.counter).value_or(0),
                  c.row);
    }
    // "C" is a physician here, "S5" and "A5" count with their roles.
    EXPECT_EQ(threeRoleOfCode(QStringLiteral("C")), DoctorRole::Physician);
    EXPECT_EQ(threeRoleOfCode(QStringLiteral("S5")), DoctorRole::Surgeon);
    EXPECT_EQ(threeRoleOfCode(QStringLiteral("A5")), DoctorRole::Anesthesiologist);
}

// The out-patient rule differs in two ways. A numbered code such as S2 counts as a physician, so
// with counter 1 it takes row 1 and not a surgeon's row. The physicians stop at the fourth block:
// P with counter 6 still gives row 10, where the in-patient rule gives 13.
TEST(OldEntryDoctorRows, out_patient_list_has_four_of_each_and_numbered_codes_are_physicians)
{
    // clang-format off
    const RowCase cases[] = {
        {"S", 1, 2}, {"S", 4, 11}, {"S", 5, 0}, {"A", 2, 6}, {"A", 4, 12},
        {"S2", 1, 1}, {"C", 2, 4}, {"P", 4, 10}, {"P", 6, 10},
    };
    // clang-format on
    for (const RowCase &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " counter " + std::to_string(c.counter));
        EXPECT_EQ(
            listedThreeRoleOutPatientDoctorRow(QString::fromLatin1(c.code), c.counter).value_or(0),
            c.row);
    }
    // The general formula that the two list functions above must agree with. For n = 3 it gives
    // physician 7, surgeon 8 and anesthesiologist 9; for n = 5 it ends at 13, 14 and 15, the last
    // rows of the grid.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(doctorRow(DoctorRole::Physician, n, DoctorGrid::ThreeRoles), 3 * n - 2);
        EXPECT_EQ(doctorRow(DoctorRole::Surgeon, n, DoctorGrid::ThreeRoles), 3 * n - 1);
        EXPECT_EQ(doctorRow(DoctorRole::Anesthesiologist, n, DoctorGrid::ThreeRoles), 3 * n);
    }
}

// Goes through the dispatcher instead of constructing the window, so it also covers the
// registration of the window under its name.
TEST_F(OldEntryTest, the_main_windows_request_opens_it_on_the_claim_in_work)
{
    const QString id = inPatient();
    QString opened, shownId;
    // The hook has to be set before the open call. It reads the window while it is up and then
    // closes it; the values are kept in locals because the window is no longer open when they are
    // compared.
    uitest::onNextWindow([&](QWidget *w) {
        opened = w->objectName();
        shownId = uitest::text(w, QStringLiteral("txtPatInfo(0)"));
        w->close();
    });
    uitest::PromptScript script;
    // The close in the hook meets the exit question, as nothing has been saved or printed. The
    // answer is queued before the window opens, because the question comes up inside the open
    // call.
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes)
        .title(QStringLiteral("Benevant"))
        .icon(ui::Icon::Question)
        .buttons(ui::Buttons::YesNo);
    // The number is given twice, in the shared state and in the request, so this does not show
    // which of the two the window reads.
    app::State().CurrentIDNum = id;
    app::WindowRequest r;
    r.window = QStringLiteral("frmOldEntry");
    r.set(QStringLiteral("IDNum"), id);
    ASSERT_TRUE(app::WindowDispatch::open(r).opened);
    EXPECT_EQ(opened, QStringLiteral("frmOldEntry"));
    EXPECT_EQ(shownId, id);
    // Nothing pending means that the exit question was really asked, with the title, icon and
    // buttons set above.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(OldEntryTest, it_opens_with_the_oldest_layout_and_without_the_later_eras_controls)
{
    app::State().CurrentIDNum = inPatient();
    // The online check belongs to later claims even while the hospital uses it.
    app::Settings().ActivatePhase1_2 = true;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    // In Qt a widget on a tab page that is not current counts as not visible, so the pages are
    // brought up once before visibility is asked about.
    entrytest::showEveryPage(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Benevant Data Entry"));
    EXPECT_EQ(w.stMed->count(), 4);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("optRel(0)")), QStringLiteral("None"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdServicesEntry")), QStringLiteral("Serv ices"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdICDSearch")), QStringLiteral("ICD1&0 Search"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdPrintClaim")), QStringLiteral("&Print Form 2"));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdChkMDR")));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("lblTrackingNumber")));
    // These controls must not exist at all, which is stricter than being hidden like the ones just
    // above.
    for (const char *name : {"cmbPackage", "chkrefile", "chkRefiled", "geDx2", "txtICDFirst"})
        EXPECT_EQ(w.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    // Nineteen diagnosis rows, the first five numbered.
    EXPECT_EQ(w.diagnosis.geDx->Rows(), 20);
    // Rows() counts the heading row 0 as well, so 20 stands for data rows 1 to 19. Rows 5 and 6
    // are the two sides of the numbering's end.
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(5, 0), QStringLiteral("5"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(6, 0), QString());
    // A diagnosis holds at most 250 characters, a code 20.
    w.stMed->setCurrentIndex(EntryWindow::kDiagnosisPage);
    // The text goes in through the cell editor because the limit concerns typing. 260 characters
    // are cut to 250 and, in the code column, 25 to 20; the excess is dropped without a refusal.
    uitest::typeInCell(w.diagnosis.geDx, 7, 1, QString(260, QLatin1Char('D')));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(7, 1).size(), 250);
    uitest::typeInCell(w.diagnosis.geDx, 7, 2, QString(25, QLatin1Char('J')));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(7, 2).size(), 20);
    w.stMed->setCurrentIndex(0);
    // Three roles a block, no cardiologists, rows 13 to 15 unlabelled.
    EXPECT_EQ(w.doctors.geDoctors->Rows(), 16);
    // The labels follow the block rule: row 8 is 3*3-1, surgeon 3, and row 12 is 3*4,
    // anesthesiologist 4. The blank at the end of "Surgeon 1 " counts, as the texts are compared
    // exactly. The fifth block has no label, though doctors may still be placed in it.
    const std::pair<int, const char *> labels[] = {
        {1, "Physician 1"},         {2, "Surgeon 1 "}, {3, "Anesthesiologist 1"},
        {4, "Physician 2"},         {8, "Surgeon 3"},  {10, "Physician 4"},
        {12, "Anesthesiologist 4"}, {13, ""},          {15, ""}};
    for (auto [row, label] : labels)
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(row, 0), QLatin1String(label)) << row;
    EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtPatInfo(0)"))->isReadOnly());
    EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtPatInfo(1)"))->isReadOnly());
    EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtMedDescription"))->isReadOnly());
    // The frames by their names: patient, sex, diagnosis, the admitting member type's.
    const std::pair<const char *, const char *> frames[] = {
        {"fraPatInfo", "Patient Information"},
        {"fraPatSex", "Sex"},
        {"fraDx", "Diagnosis"},
        {"Frame1", "Update Admitting Benevant Type"}};
    for (auto [name, title] : frames) {
        // A missing frame gives a null pointer, so the name is asserted before the title is read.
        auto *box = w.findChild<QGroupBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        // The ampersand in a Qt title marks the shortcut letter; it is taken out so that the check
        // holds wherever the shortcut sits.
        EXPECT_EQ(box->title().remove(QLatin1Char('&')), QLatin1String(title)) << name;
    }
}

// Two placements of the same twelve list lines are compared: the one made while the window opens,
// and the later refill by LoadDoctorInfo. They differ for the fifth physician, who gets row 13 at
// the opening but row 10 in the refill.
TEST_F(OldEntryTest, listed_doctors_fill_three_role_rows_and_physicians_get_the_period)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    // Without a tbMedPatient row the window finds no stored claim and takes the doctors from the
    // list. The old list lines go too, so the twelve inserted below are the whole list.
    entryrows::forget(conn(), id, {"tbMedPatient", "tbMedDoctors", "tbMedActualDoctor"});
    const QStringList docs = doctorIds(12);
    // docs is indexed up to 11 below, so a database with fewer doctors must stop the test here.
    ASSERT_EQ(docs.size(), 12);
    // clang-format off
    const std::pair<const char *, int> list[] = {   // code, row it takes
        {"P", 1}, {"S", 2}, {"A", 3}, {"P2", 4}, {"S2", 5}, {"A2", 6},
        {"C", 7}, {"P4", 10}, {"P5", 13}, {"S3", 8}, {"S4", 11}, {"S5", 14}};
    // clang-format on
    for (int i = 0; i < 12; ++i)
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, "
                                      "DoctorID, DocType) VALUES (?, ?, ?, ?)"),
                       {id, i + 1, docs[i], QString::fromLatin1(list[i].first)});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    // The constructor itself does the loading: the claim and the grid are checked without show().
    // That is why the current number has to be set before this line.
    frmOldEntry w;
    ASSERT_FALSE(w.StoredClaimFound);
    // The list is not in row order and C carries no number: coming after P and P2 it counts as the
    // third physician and takes row 7. Codes are compared without regard to case.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(list[i].second, 1).toUpper(), docs[i].toUpper())
            << list[i].first;
    // Column 6 holds the services. Physician 1 gets a text starting with DAILY VISIT, physicians 2
    // to 4 get a text without those words, and the fifth gets none.
    EXPECT_TRUE(w.doctors.geDoctors->TextMatrix(1, 6).startsWith(QStringLiteral("DAILY VISIT ")));
    for (int row : {4, 7, 10}) {
        EXPECT_FALSE(w.doctors.geDoctors->TextMatrix(row, 6).isEmpty()) << row;
        EXPECT_FALSE(w.doctors.geDoctors->TextMatrix(row, 6).startsWith(QStringLiteral("DAILY")));
    }
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(13, 6), QString())
        << "the fifth physician gets no period";
    // An empty note list means that no listed doctor was left without a row.
    EXPECT_TRUE(w.LoadNotes.isEmpty()) << w.LoadNotes.join(QLatin1Char('\n')).toStdString();

    // The refill of the doctor order, standing on physician 2's services cell: the code goes
    // into the code cell only, the services cell gets the period.
    const QString period = w.doctors.geDoctors->TextMatrix(4, 6);
    // Columns 1 to 7 are blanked so that whatever stands in row 4 afterwards was written by the
    // refill and not left from the opening. The period was saved just before for the comparison.
    for (int col = 1; col <= 7; ++col)
        w.doctors.geDoctors->setTextMatrix(4, col, QString());
    // The current cell is put on row 4, column 6 on purpose: a refill that wrote the doctor's code
    // through the current cell would spoil the services text, and the check on column 6 would show
    // it.
    w.doctors.geDoctors->setRow(4);
    w.doctors.geDoctors->setCol(6);
    w.LoadDoctorInfo();
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(4, 1).toUpper(), docs[3].toUpper());
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(4, 6), period);
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(14, 1).toUpper(), docs[11].toUpper())
        << "S5 in row 14";

    // The refill places physicians by the order's table: the fourth and the fifth both go to
    // row 10, the fifth over the fourth; row 13 takes no doctor.
    w.doctors.geDoctors->Clear();
    // The grid has to be emptied and set up again before the second refill. The opening had put
    // the fifth physician in row 13, and a doctor left there would make the check for an empty row
    // 13 meaningless.
    w.doctors.DoctorsGrid_Init(w);
    w.LoadDoctorInfo();
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(7, 1).toUpper(), docs[6].toUpper())
        << "C as physician 3";
    // docs[7] is the P4 line and docs[8] the P5 line; the later line of the list wins the row.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(10, 1).toUpper(), docs[8].toUpper()) << "P5 over P4";
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(13, 1), QString());
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(8, 1).toUpper(), docs[9].toUpper()) << "S3";
}

// A stored claim is opened, changed in the second and third block, saved, checked in the tables
// and opened again. This covers both ways a line is kept: surgeon 2 by its line number, physician
// 3 by its grid row.
TEST_F(OldEntryTest, save_keeps_physicians_3_and_4_under_rows_7_and_10_and_reopens_them)
{
    const QString id = inPatient();
    const StoredClaim s = storeClaim(id);
    // The package and the refiled mark are set behind the window, to values the checks near the
    // end look for. A save that rewrote the whole record from its controls would lose them.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = 2 WHERE IDNum = ?"),
                   {id});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TagRefiled = 1 WHERE IDNum = ?"), {id});
    const QStringList docs = doctorIds(4);
    app::State().CurrentIDNum = id;
    {
        // The prompt script is declared before the window, so it is destroyed after it and still
        // answers whatever the window asks until its end. The block ends the window's life before
        // the tables are read.
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        // Opening must find the claim just stored; otherwise the grid would be filled from the
        // doctor list and the checks below would test another path.
        ASSERT_TRUE(w.StoredClaimFound);
        // The stored doctors stand in the three-role rows.
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), s.doctors[0]);
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(2, 1), s.doctors[1]);
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(3, 1), s.doctors[2]);
        w.doctors.geDoctors->setTextMatrix(5, 1, docs[3]); // surgeon 2
        // Row 7 is 3*3-2, physician 3. Row 10, physician 4, is left empty on purpose and must not
        // produce a stored line.
        w.doctors.geDoctors->setTextMatrix(7, 1, docs[3]); // physician 3
        w.doctors.geDoctors->setTextMatrix(7, 3, QStringLiteral("700"));
        w.doctors.geDoctors->setTextMatrix(7, 7, QStringLiteral("03/05/2024"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // Accepted means that the save went through and closed the window. If it did not, the
        // message lists the prompts shown, which usually name the reason.
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    // Finds a physician line by the grid row stored with it. An empty result means that no line
    // was kept for that row.
    auto physicianRow = [&](int row) {
        return conn().query(QStringLiteral("SELECT DocCode, ActualPF, DatePerformed FROM "
                                           "Benevant.tbMedDoctors WHERE IDNum = ? AND DocType = "
                                           "'P' AND GridRow = ?"),
                            {id, row});
    };
    const db::ResultSet third = physicianRow(7);
    ASSERT_FALSE(third.isEmpty());
    EXPECT_EQ(third.text(QStringLiteral("DocCode")).toUpper(), docs[3].toUpper());
    // Money is compared in its smallest units: the 700 typed in column 3 becomes 700 times Scale,
    // so no rounding enters the comparison.
    EXPECT_EQ(third.money(QStringLiteral("ActualPF")),
              db::Money::fromUnits(700 * db::Money::Scale));
    // The grid text 03/05/2024 is read with the month first, giving 5 March and not 3 May.
    EXPECT_EQ(third.date(QStringLiteral("DatePerformed")), QDate(2024, 3, 5));
    EXPECT_TRUE(physicianRow(10).isEmpty()) << "a row without a doctor is no doctor line";
    // Row 9 belongs to anesthesiologist 3 and row 13 to physician 5 in this grid; neither may
    // appear as a physician's line here.
    EXPECT_TRUE(physicianRow(9).isEmpty());
    EXPECT_TRUE(physicianRow(13).isEmpty());
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT DocCode FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                                        "AND DocType = 'S' AND LineNo = 2"),
                         {id})
                  .text(QStringLiteral("DocCode"))
                  .toUpper(),
              docs[3].toUpper())
        << "surgeon 2 is row 5 of this grid";
    // The window has neither package nor refiled mark: both stay as stored.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT PackageID FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("PackageID")),
        2);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT TagRefiled FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("TagRefiled")),
        1);

    uitest::PromptScript script;
    // A fresh window has nothing but the stored rows to go by, so this shows that what was saved
    // leads back to the same grid rows, and that row 10 stays empty.
    frmOldEntry again;
    EXPECT_EQ(again.doctors.geDoctors->TextMatrix(5, 1).toUpper(), docs[3].toUpper());
    EXPECT_EQ(again.doctors.geDoctors->TextMatrix(7, 1).toUpper(), docs[3].toUpper());
    EXPECT_EQ(again.doctors.geDoctors->TextMatrix(7, 7), QStringLiteral("03/05/2024"));
    EXPECT_EQ(again.doctors.geDoctors->TextMatrix(10, 1), QString());
}

// The claim is saved twice: first with nothing typed, then with a name and a diagnosis. The first
// save must leave a row that the second opening accepts as a stored claim.
TEST_F(OldEntryTest, a_claim_the_records_lack_is_stored_as_entered_under_its_number)
{
    const QString id = QStringLiteral("7999991");
    // Rows from an earlier run would make the claim count as stored, so they are removed before
    // the first opening.
    entryrows::forget(conn(), id, {"tbMedPatient", "tbMedDiagnosis", "tbMedDoctors"});
    // The optional keeps two outcomes apart: no row at all, and a row whose last name is blank.
    // The first save must give the second of these.
    const auto lastName = [&] {
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        return rs.isEmpty() ? std::optional<QString>() : rs.text(QStringLiteral("LastName"));
    };
    app::State().CurrentIDNum = id;
    {
        // Saved before anything is typed: nothing is checked, the empty entries are stored
        // as they are and the window closes.
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        // The number is shown although nothing was found under it; the save needs it to file the
        // row.
        EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), id);
        // No days are asked for: blank days never turn their frame red.
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        // Qt sends no change signal when an empty box is cleared. Setting 3 first makes sure that
        // clearing is a change, so any reaction to blank days has had its chance before the
        // colours are checked.
        w.patientFrame.txtDays->clear();
        EXPECT_TRUE(w.patientFrame.txtDays->text().isEmpty());
        EXPECT_NE(w.patientFrame.fraDays->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_NE(w.patientFrame.lblDays->palette().color(QPalette::WindowText), QColor(Qt::red));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
        // Accepted alone would not rule out a warning that was answered on the way, so the list of
        // prompts must be empty too.
        EXPECT_TRUE(script.shownTexts().isEmpty()) << script.shownTexts().join(' ').toStdString();
    }
    ASSERT_TRUE(lastName().has_value());
    // A null and an empty QString compare equal in Qt, so this accepts a stored name that is blank
    // in either way.
    EXPECT_EQ(lastName()->trimmed(), QString());
    {
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        // The row of blanks written by the first save is enough for the claim to be reopened as
        // stored.
        ASSERT_TRUE(w.StoredClaimFound);
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("BYHAND"));
        w.patientFrame.txtDays->clear();
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("FEVER"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    EXPECT_EQ(lastName().value_or(QString()), QStringLiteral("BYHAND"));
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE "
                                          "IDNum = ''"))
                    .isEmpty());
}

// Only N leads to the No option; the other values tried end on Yes. Both options are checked each
// time, and the third case option stands selected whatever the value.
TEST_F(OldEntryTest, a_claim_from_the_records_opens_ptb_no_only_for_the_computations_n)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    for (const char *isPtb : {"N", "Y", ""}) {
        SCOPED_TRACE(isPtb);
        // Prepares the number afresh in each round, so that the window opened next sees this
        // round's value and finds no stored claim.
        entryrows::computedWithoutClaim(conn(), id, isPtb);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmOldEntry w;
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.optPTBNo->isChecked(), QLatin1String(isPtb) == QLatin1String("N"));
        EXPECT_EQ(w.patientFrame.optPTBYes->isChecked(),
                  QLatin1String(isPtb) != QLatin1String("N"));
        EXPECT_TRUE(w.patientFrame.optCase[2]->isChecked());
    }
}

TEST_F(OldEntryTest, the_pick_lists_fill_member_employer_and_zip_codes_and_a_blank_choice_none)
{
    const QString id = inPatient();
    storeClaim(id); // member TM-0001 of employer TE-0001
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedMember SET ZipCode = '3007', BirthDate = "
                                  "'1979-02-03 00:00:00' WHERE MemberNumber = 'TM-0001'"));
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedEmployer SET EmployerName = 'LISTED CO', "
                                  "Address = 'PIER 9' WHERE EmployerNum = 'TE-0001'"));
    // The second argument names the property in which the window looks for the picked value; each
    // list has its own.
    ListStandIn members(QStringLiteral("clsMemberList"), QStringLiteral("MemberNumber"));
    ListStandIn employers(QStringLiteral("clsEmployerList"), QStringLiteral("EmployerNumber"));
    ListStandIn zips(QStringLiteral("clsZipCodeList"), QStringLiteral("ZipCode"));
    QString &memberAnswer = members.value, &employerAnswer = employers.value,
            &zipAnswer = zips.value;
    std::optional<app::WindowRequest> &memberSeen = members.seen, &employerSeen = employers.seen,
                                      &zipSeen = zips.seen;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    ASSERT_GE(w.patientFrame.cmbType->count(), 2);
    // The second entry of the type box, index 1, must reach the member list as TypeID 2.
    w.patientFrame.cmbType->setCurrentIndex(1);

    // Nothing chosen: nothing changes.
    w.member.txtMemNumber->setText(QStringLiteral("TYPED"));
    // No answer has been set yet. The request is recorded all the same, so the check can tell a
    // list that was opened and left from one that was not opened.
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    ASSERT_TRUE(memberSeen);
    EXPECT_EQ(memberSeen->property(QStringLiteral("TypeID")).toString(), QStringLiteral("2"));
    EXPECT_EQ(w.member.txtMemNumber->text(), QStringLiteral("TYPED"));

    memberAnswer = QStringLiteral("TM-0001");
    // One pick fills several boxes: number, first name, zip code and birth date from the member's
    // row, then the employer number and, through it, the employer's name.
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    EXPECT_EQ(w.member.txtMemNumber->text(), QStringLiteral("TM-0001"));
    EXPECT_EQ(w.member.txtMember[7]->text(), QStringLiteral("MARIO"));
    EXPECT_EQ(w.member.txtMember[3]->text(), QStringLiteral("3007"));
    EXPECT_EQ(w.member.dtpBday->date(), QDate(1979, 2, 3));
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("TE-0001"));
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("LISTED CO"));
    EXPECT_TRUE(w.ReturnToEmplrNumber);

    // A text that stands in no table shows which path was taken: a blank choice must leave it,
    // while a pick must replace it from the employer's row with LISTED CO.
    w.member.txtMember[5]->setText(QStringLiteral("CHANGED"));
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    ASSERT_TRUE(employerSeen);
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("CHANGED"));
    employerAnswer = QStringLiteral("TE-0001");
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("LISTED CO"));
    EXPECT_EQ(w.member.txtMember[6]->text(), QStringLiteral("PIER 9"));

    // The patient's list opens on what was typed, the member's unfiltered.
    w.patientFrame.txtPatInfo[5]->setText(QStringLiteral("30"));
    zipAnswer = QStringLiteral("3007");
    uitest::click(&w, QStringLiteral("cmdFindZip"));
    ASSERT_TRUE(zipSeen);
    // The filter is the 30 typed in the patient's zip box, taken before the pick replaces it with
    // 3007.
    EXPECT_EQ(zipSeen->property(QStringLiteral("Filter")).toString(), QStringLiteral("30"));
    EXPECT_EQ(w.patientFrame.txtPatInfo[5]->text(), QStringLiteral("3007"));
    w.member.txtMember[3]->setText(QStringLiteral("12"));
    zipAnswer = QStringLiteral("3008");
    uitest::click(&w, QStringLiteral("cmdMemFindZip"));
    // The member's box held 12 when the button was clicked, yet the list gets no filter. The pick
    // itself is still written back.
    EXPECT_EQ(zipSeen->property(QStringLiteral("Filter")).toString(), QString());
    EXPECT_EQ(w.member.txtMember[3]->text(), QStringLiteral("3008"));
}

// Two things depend on the member type: the caption of the number, for both clients, and the
// category frame, for QRV alone. The types are chosen one after the other in the same window, so
// each change must also undo the one before.
TEST_F(OldEntryTest, the_member_type_names_the_member_number_and_for_qrv_its_category)
{
    app::State().CurrentIDNum = inPatient();
    for (const char *client : {"QRV", "OTHER"}) {
        SCOPED_TRACE(client);
        // The client is set before the window is built, so that the window opens under this
        // round's setting.
        app::Settings().ClientName = QLatin1String(client);
        const bool qrv = QLatin1String(client) == QLatin1String("QRV");
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        // Seen after the opening whatever the member type, for the client that keeps it.
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("fraTrans")), qrv);
        const struct
        {
            const char *type;
            bool shown;
            const char *third;
        } cases[] = {{"GSIS", true, "Indigent"},
                     {"SSS", true, "Self Employed"},
                     {"OWWA", false, "Self Employed"}};
        for (const auto &k : cases) {
            // findText gives -1 for a text that is not listed; choosing that would clear the box
            // and blur the cause, so it is asserted first.
            const int i = w.patientFrame.cmbType->findText(QLatin1String(k.type));
            ASSERT_GE(i, 0) << k.type;
            w.patientFrame.cmbType->setCurrentIndex(i);
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblMember(0)")),
                      QLatin1String(k.type) + QStringLiteral(" #"));
            // The frame needs both conditions: for QRV it is shown with GSIS and SSS and hidden
            // with OWWA, and for the other client it stays hidden throughout.
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("fraTrans")), qrv && k.shown) << k.type;
            if (qrv && k.shown) {
                EXPECT_EQ(w.member.fraTrans->title(),
                          QLatin1String(k.type) + QStringLiteral(" - Transmittal Category"));
                // The third option changes its caption with the type, Indigent for GSIS and Self
                // Employed for SSS. The caption in the OWWA case is not compared, because the
                // frame is hidden then.
                EXPECT_EQ(w.member.optOptions[2]->text(), QLatin1String(k.third));
            }
        }
    }
}

// Three values that a save could easily lose: an age with a letter, a member type missing from the
// list, and the date of doctor lines that have none.
TEST_F(OldEntryTest, the_copy_keeps_the_typed_age_the_zero_date_and_an_unlisted_member_type)
{
    const QString id = inPatient();
    storeClaim(id);
    // The type is written straight into the stored claim, because the window's list offers no way
    // to choose it.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberType = 9 WHERE IDNum = ?"), {id});
    // With the stored doctor lines gone, the three read back at the end can only come from this
    // save.
    entryrows::forget(conn(), id, {"tbMedDoctors"});
    const QStringList docs = doctorIds(3);
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmOldEntry w;
        // No entry is selected, which is Qt's index -1, and the window keeps a note for the clerk
        // instead of choosing another type.
        EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), -1) << "the list has no member type 9";
        ASSERT_EQ(w.LoadNotes.size(), 1);
        EXPECT_TRUE(w.LoadNotes[0].contains(QStringLiteral("member type 9")));
        w.show();
        // The note is told when the event loop runs after show(), so its answer has to be queued
        // before processEvents.
        script.expect(QStringLiteral("member type 9"), ui::Answer::Ok).containing();
        QCoreApplication::processEvents();
        w.patientFrame.txtPatInfo[7]->setText(QStringLiteral("3 D"));
        // Only the code column is filled; the date column is left empty so that the save has to
        // supply the stored date.
        for (int row = 1; row <= 3; ++row)
            w.doctors.geDoctors->setTextMatrix(row, 1, docs[row - 1]);
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    const db::ResultSet p = conn().query(
        QStringLiteral("SELECT Age, MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    EXPECT_EQ(p.text(QStringLiteral("Age")), QStringLiteral("3 D"));
    // Nothing was selected in the box at the time of saving, so the 9 must have been kept from the
    // stored claim.
    EXPECT_EQ(p.integer(QStringLiteral("MemberType")), 9);
    // The first line of each role carries no grid row, unlike physicians 3 and 4, which are kept
    // under theirs. Lines without a code are left out.
    db::ResultSet d = conn().query(
        QStringLiteral("SELECT DocType, DatePerformed FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                       "AND LineNo = 1 AND GridRow IS NULL AND DocCode <> '' ORDER BY DocType"),
        {id});
    ASSERT_EQ(d.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        d.move(i);
        // 30 December 1899 is day zero of OLE Automation dates, and it is what a doctor line
        // without a date is stored with.
        EXPECT_EQ(d.date(QStringLiteral("DatePerformed")), QDate(1899, 12, 30))
            << d.text(QStringLiteral("DocType")).toStdString();
    }
}

// Two diagnoses meet four codes. For OTHER, row 3 has no diagnosis, so X3 goes up behind X2 as "X2
// X3"; X4 then goes from row 4 into the emptied row 3 as " X4", with the blank still in front. For
// GOTRA each code stays in its own row.
TEST_F(OldEntryTest, medical_records_codes_of_rows_without_a_diagnosis_join_the_row_above)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    entryrows::forget(conn(), id);
    entryrows::recordsDiagnoses(
        conn(), id, QStringLiteral("ALPHA; BETA"),
        {QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3"), QStringLiteral("X4")});
    const struct
    {
        const char *client;
        const char *codes[4]; // column 2 of rows 1 to 4
    } cases[] = {{"OTHER", {"X1", "X2 X3", " X4", ""}}, {"GOTRA", {"X1", "X2", "X3", "X4"}}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.client);
        // The same records serve both rounds and nothing is saved, so the client's name is the one
        // thing that differs between them.
        app::Settings().ClientName = QLatin1String(k.client);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmOldEntry w;
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 1), QStringLiteral("ALPHA"));
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 1), QStringLiteral("BETA"));
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(w.diagnosis.geDx->TextMatrix(r, 2), QLatin1String(k.codes[r - 1])) << r;
    }
}

// An admission and a visit each get 22 stored lines, more than the 19 the grid starts with. The
// admission's grid grows to show them; the visit's shows five and the save must not touch the
// rest.
TEST_F(OldEntryTest, a_reopened_claim_shows_its_saved_diagnosis_lines_a_visit_five_and_keeps_all)
{
    for (const QString &id : {inPatient(), outPatient()}) {
        SCOPED_TRACE(id.toStdString());
        // A number ending in B is a visit; the same rule picks the expected row counts below.
        const bool visit = id.endsWith(QLatin1Char('B'));
        if (visit) {
            // A stored visit: its header is enough to open it.
            entryrows::forget(conn(), id);
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, Age, "
                               "PatientCondition, AdmissionDate, DischargeDate, isClaimStored) "
                               "VALUES (?, 'VISIT', '30', 'D', ?, ?, 1)"),
                {id, QDateTime(QDate(2006, 5, 5), QTime(9, 0)),
                 QDateTime(QDate(2006, 5, 5), QTime(11, 0))});
        } else {
            storeClaim(id);
        }
        entryrows::forget(conn(), id, {"tbMedDiagnosis"});
        // The lines are numbered in their text, so a lost, repeated or shifted line can be
        // recognised after the save.
        for (int n = 1; n <= 22; ++n)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                          "Diagnosis, ICDCode) VALUES (?, ?, ?, '')"),
                           {id, n, QStringLiteral("LINE %1").arg(n)});
        app::State().CurrentIDNum = id;
        // An admission shows every line; a visit its first five, the others kept as stored.
        const int changed = visit ? 2 : 21;
        {
            uitest::PromptScript script;
            frmOldEntry w;
            w.show();
            ASSERT_TRUE(w.StoredClaimFound);
            EXPECT_EQ(w.diagnosis.geDx->TextMatrix(5, 1), QStringLiteral("LINE 5"));
            if (visit) {
                EXPECT_EQ(w.diagnosis.geDx->Rows(), 20);
                for (int r = 6; r < w.diagnosis.geDx->Rows(); ++r)
                    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(r, 1), QString()) << r;
            } else {
                // 22 lines and the heading make 23 rows; the grid may have spare ones beyond.
                EXPECT_GE(w.diagnosis.geDx->Rows(), 23);
                EXPECT_EQ(w.diagnosis.geDx->TextMatrix(22, 1), QStringLiteral("LINE 22"));
            }
            w.diagnosis.geDx->setTextMatrix(changed, 1, QStringLiteral("CHANGED"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
        }
        const db::ResultSet d = conn().query(
            QStringLiteral("SELECT DiagID, Diagnosis FROM Benevant.tbMedDiagnosis WHERE IDNum = ? "
                           "AND Diagnosis <> '' ORDER BY DiagID"),
            {id});
        QStringList lines;
        for (const auto &row : d.rows())
            lines << row[1].toString();
        // The count comes first because the loop below indexes 22 lines. Fewer would mean that the
        // save had deleted lines it did not show.
        ASSERT_EQ(lines.size(), 22);
        for (int n = 1; n <= 22; ++n)
            EXPECT_EQ(lines[n - 1],
                      n == changed ? QStringLiteral("CHANGED") : QStringLiteral("LINE %1").arg(n));
    }
}

// The boxes change the input as it is typed, so the text goes in as keystrokes. In the member's
// zip box the letter and the dash of 30a7-1 are dropped, which leaves 3071.
TEST_F(OldEntryTest, typing_gives_capitals_a_digits_only_member_zip_and_a_pick_only_type)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    const struct
    {
        const char *box, *typed, *shown;
    } cases[] = {{"txtPatInfo(2)", "dela cruz", "DELA CRUZ"},
                 {"txtPatInfo(7)", "3 d", "3 D"},
                 {"txtMember(0)", "santos", "SANTOS"},
                 {"txtMember(3)", "30a7-1", "3071"},
                 {"txtMember(6)", "pier 4", "PIER 4"}};
    for (const auto &k : cases) {
        uitest::find<QLineEdit>(&w, QLatin1String(k.box))->clear();
        uitest::type(&w, QLatin1String(k.box), QLatin1String(k.typed));
        EXPECT_EQ(uitest::text(&w, QLatin1String(k.box)), QLatin1String(k.shown)) << k.box;
    }
    // A Qt combo box normally jumps to the entry that matches what is typed; here the selection
    // must stay where it was.
    const int before = w.patientFrame.cmbType->currentIndex();
    uitest::type(w.patientFrame.cmbType, QStringLiteral("gsis"));
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), before) << "typing picks no member type";
}

// The grid has 15 data rows, five to a role. The fifth surgeon fits in row 14, while a sixth would
// need 3*6-1 = 17, which does not exist.
TEST_F(OldEntryTest, a_stored_fifth_surgeon_takes_row_14_and_a_sixth_is_told_and_kept)
{
    const QString id = inPatient();
    storeClaim(id);
    const QStringList docs = doctorIds(6);
    // The stored claim already has its first surgeon, so the inserted lines run from 2 to 6.
    for (int line = 2; line <= 6; ++line)
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                      "DocCode, DocName, ActualPF) VALUES (?, 'S', ?, ?, ?, 100)"),
                       {id, line, docs[line - 1], doctorName(docs[line - 1])});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    ASSERT_TRUE(w.StoredClaimFound);
    for (int line = 2; line <= 5; ++line)
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(3 * line - 1, 1), docs[line - 1]) << line;
    // The sixth has no row: it overwrites nobody and the clerk is told.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(15, 1), QString());
    // Row 0 is the heading. A missing row taken as 0 would write the sixth code over it, so its
    // text is checked too.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(0, 1), QStringLiteral("Code "));
    ASSERT_EQ(w.LoadNotes.size(), 1);
    EXPECT_TRUE(w.LoadNotes[0].contains(QStringLiteral("1 more doctor line")));
}

// These expectations depend on the demo data in the database, not on rows prepared here: a change
// to a demo claim's doctors, diagnoses or computation has to be followed in this table.
TEST_F(OldEntryTest, each_demo_row_opens_on_its_load_path)
{
    const struct
    {
        const char *id;
        bool stored;
        std::set<int> doctorRows; // rows of the doctors grid holding a code
        bool told;                // a listed or stored doctor has no row
        bool ptbNo;
        int lastDiagnosis; // last grid row holding a diagnosis
    } cases[] = {
        {"2800001", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}, false, true, 22},
        {"2800002", false, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14}, false, false, 0},
        // The second anesthesiologist's code is not in the doctor master: row 6 stays empty.
        {"2800003", false, {1, 2, 3, 4, 7, 10, 13}, true, false, 0},
        {"2800004", false, {1}, false, true, 2},
        {"2800005", false, {}, false, false, 0},
        // A stored visit of eight lines shows its first five.
        {"2800101B", true, {1, 2}, false, true, 5},
        {"2800102B", false, {1, 2, 3, 5, 8, 11}, true, false, 0},
        {"2800103B", false, {}, false, false, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.id);
        app::State().CurrentIDNum = QLatin1String(k.id);
        uitest::PromptScript script;
        frmOldEntry w;
        EXPECT_EQ(w.StoredClaimFound, k.stored);
        EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), QLatin1String(k.id));
        EXPECT_FALSE(w.patientFrame.txtPatInfo[2]->text().isEmpty());
        // The rows are gathered as a set and compared whole, so a doctor in a row too many fails
        // just as a missing one does.
        std::set<int> rows;
        for (int r = 1; r < w.doctors.geDoctors->Rows(); ++r)
            if (!w.doctors.geDoctors->TextMatrix(r, 1).trimmed().isEmpty())
                rows.insert(r);
        EXPECT_EQ(rows, k.doctorRows);
        EXPECT_EQ(!w.LoadNotes.isEmpty(), k.told) << w.LoadNotes.join(' ').toStdString();
        EXPECT_EQ(w.patientFrame.optPTBNo->isChecked(), k.ptbNo);
        // Keeps the last filled row, not a count, so it would not notice an empty row in between.
        int last = 0;
        for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
            if (!w.diagnosis.geDx->TextMatrix(r, 1).trimmed().isEmpty())
                last = r;
        EXPECT_EQ(last, k.lastDiagnosis);
    }
}

// The joined code makes the full round: from the records into the grid, through the save into the
// claim and back into a new window.
TEST_F(OldEntryTest, a_joined_records_code_is_stored_and_codes_are_stored_as_typed)
{
    const QString id = QStringLiteral("2800004"); // three codes under two written diagnoses
    // The codes are read from the database instead of being written out, so the expectation
    // follows the demo record. They are brought to capitals here, hence the toUpper on the grid's
    // side.
    db::ResultSet rs = conn().query(
        QStringLiteral("SELECT ICDCode FROM Patient_Data.tbPatientICDDiagnosis WHERE IDNum = ? "
                       "ORDER BY Seq"),
        {id});
    QStringList codes;
    for (const auto &row : rs.rows())
        codes << row[0].toString().trimmed().toUpper();
    ASSERT_EQ(codes.size(), 3);
    // The third code has no diagnosis of its own, so it joins the second row after a blank.
    const QString joined = codes[1] + QLatin1Char(' ') + codes[2];
    app::State().CurrentIDNum = id;
    // The window looks no code up: one the ICD-10 table lacks is stored as it stands.
    const QString typed = codes[0] + QStringLiteral(" zz9.99");
    {
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2).toUpper(), joined);
        w.diagnosis.geDx->setTextMatrix(1, 2, typed);
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
        // A code the tables do not know must not even raise a warning.
        EXPECT_EQ(script.shownTexts(), QStringList());
    }
    auto storedCode = [&](int line) {
        return conn()
            .query(
                QStringLiteral(
                    "SELECT ICDCode FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                {id, line})
            .text(QStringLiteral("ICDCode"));
    };
    // Compared without toUpper: the small letters in the typed code must survive the save.
    EXPECT_EQ(storedCode(1), typed);
    EXPECT_EQ(storedCode(2).toUpper(), joined);
    uitest::PromptScript script;
    // This opening reads the stored claim and no longer the records, so the typed code stands in
    // row 1 and the joined one is shown as a single text.
    frmOldEntry w;
    ASSERT_TRUE(w.StoredClaimFound);
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 2), typed);
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2).toUpper(), joined);
}

// The claim has two lines of its own and the records have three. For GOTRA the records' third
// line, GAMMA with X3, shows in row 3, while rows 1 and 2 keep the claim's own texts over ALPHA
// and BETA.
TEST_F(OldEntryTest, for_gotra_a_stored_claim_shows_the_records_diagnoses_under_its_own_lines)
{
    const QString id = inPatient();
    storeClaim(id); // two stored lines
    entryrows::recordsDiagnoses(conn(), id, QStringLiteral("ALPHA; BETA; GAMMA"),
                                {QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3")});
    app::State().CurrentIDNum = id;
    for (const char *client : {"OTHER", "GOTRA"}) {
        app::Settings().ClientName = QLatin1String(client);
        const bool gotra = app::Settings().ClientName == QLatin1String("GOTRA");
        uitest::PromptScript script;
        frmOldEntry oldest;
        frmEntry standard;
        // The pointers go to the common base class, so the oldest and the standard window run
        // through the same checks and must behave alike.
        for (EntryWindow *w : std::initializer_list<EntryWindow *>{&oldest, &standard}) {
            SCOPED_TRACE(std::string(client) + " " + w->objectName().toStdString());
            ASSERT_TRUE(w->StoredClaimFound);
            EXPECT_EQ(w->diagnosis.geDx->TextMatrix(1, 1),
                      QStringLiteral("DENGUE HAEMORRHAGIC FEVER"));
            EXPECT_EQ(w->diagnosis.geDx->TextMatrix(2, 2), QStringLiteral("H26.9"));
            EXPECT_EQ(w->diagnosis.geDx->TextMatrix(3, 1),
                      gotra ? QStringLiteral("GAMMA") : QString());
            EXPECT_EQ(w->diagnosis.geDx->TextMatrix(3, 2),
                      gotra ? QStringLiteral("X3") : QString());
        }
    }
}

// SkipTabFocus is set while the window opens and used up by the first change of page. Later
// changes move the focus to the page's first field.
TEST_F(OldEntryTest, the_first_tab_change_moves_no_focus_and_later_ones_reach_the_first_field)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    w.activateWindow();
    // Focus can only be asked for in an active window, and an offscreen run activates none by
    // itself, so it is done by hand and the events are let through.
    QApplication::setActiveWindow(&w);
    uitest::processEvents();
    // Pending events run first, because a focus change may still be waiting in the queue. Without
    // a focus widget the name is empty, which matches none of the expected fields.
    auto focused = [] {
        uitest::processEvents();
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    };
    ASSERT_EQ(w.stMed->currentIndex(), 0);
    ASSERT_TRUE(w.SkipTabFocus) << "opening on the first page moved no focus";
    w.patientFrame.txtPatInfo[2]->setFocus();
    w.stMed->setCurrentIndex(3);
    EXPECT_FALSE(w.SkipTabFocus);
    EXPECT_EQ(focused(), QStringLiteral("txtPatInfo(2)"));
    // Only the current page is enabled, which keeps the Tab key out of fields on pages that are
    // not in view.
    for (int i = 0; i < w.stMed->count(); ++i)
        EXPECT_EQ(w.stMed->widget(i)->isEnabled(), i == 3) << i;
    // The order matters: page 3 is current at this point, and Qt sends no signal for choosing the
    // current page again. Going 1, 2, 3, 0 makes each step a real change.
    const std::pair<int, const char *> pages[] = {
        {1, "txtAdmDx"}, {2, "geCharges"}, {3, "geDoctors"}, {0, "txtMemNumber"}};
    for (auto [page, field] : pages) {
        w.stMed->setCurrentIndex(page);
        EXPECT_EQ(focused(), QLatin1String(field)) << page;
    }
}

TEST_F(OldEntryTest, without_cash_meds_the_ptb_options_take_the_room_of_the_box)
{
    for (bool cashMeds : {true, false}) {
        SCOPED_TRACE(cashMeds);
        app::Settings().isAllowCashMeds = cashMeds;
        app::State().CurrentIDNum = inPatient();
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        uitest::processEvents();
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("chkCashMeds")), cashMeds);
        // The options are measured against their own parent, because geometry() is given in the
        // parent's coordinates.
        QWidget *frame = w.patientFrame.optPTBYes->parentWidget();
        // Both options inside the frame, side by side; without the box nothing lies beside
        // them but the frame's own margin.
        EXPECT_TRUE(frame->rect().contains(w.patientFrame.optPTBNo->geometry()));
        EXPECT_LT(w.patientFrame.optPTBYes->geometry().right(),
                  w.patientFrame.optPTBNo->geometry().left());
        // The space between the right edge of the No option and the inner edge of the frame. With
        // the box it must hold the box's width; without it, it must be smaller than the box would
        // need. The hidden box is measured by its size hint, as a hidden widget is not laid out.
        const int room =
            frame->contentsRect().right() - w.patientFrame.optPTBNo->geometry().right();
        if (cashMeds)
            EXPECT_GE(room, w.patientFrame.chkCashMeds->width());
        else
            EXPECT_LT(room, w.patientFrame.chkCashMeds->sizeHint().width());
        // Centred in the frame's height, as the box's row no longer holds them up.
        EXPECT_LE(std::abs(w.patientFrame.optPTBYes->geometry().center().y() -
                           frame->contentsRect().center().y()),
                  2);
    }
}

// Short form for reading a property of a request by a plain name.
QVariant property(const app::WindowRequest &r, const char *name)
{
    return r.property(QLatin1String(name));
}

// The print frame holds the paper and nothing of the later forms, also where the client's
// later forms have their pay-to options.
TEST_F(OldEntryTest, the_print_frame_offers_no_pay_options_even_for_their_client)
{
    app::Settings().ClientName = QStringLiteral("ZVEO");
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    {
        frmEntry standard; // the client's standard window has them: the fixture is one
        standard.show();
        uitest::click(&standard, QStringLiteral("cmdPrintClaim"));
        ASSERT_TRUE(uitest::isShown(&standard, QStringLiteral("optDC(0)")));
    }
    frmOldEntry w;
    w.show();
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    ASSERT_TRUE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("OptPrint(0)")));
    for (const char *name : {"optPS(0)", "optPS(1)", "optDC(0)", "optDC(1)", "optHemo(1)",
                             "chkHideDoctor", "chkprintTrackingNumberForm2"})
        EXPECT_FALSE(uitest::isShown(&w, QLatin1String(name))) << name;
}

// Covers the exit question in three states: before any print it is asked, after a print that
// failed it is no longer asked, and after one that went through neither.
TEST_F(OldEntryTest, print_stores_and_prints_the_first_sheet_and_a_failed_print_asks_no_question)
{
    const QString id = inPatient();
    storeClaim(id);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    {
        // Before any Print the question is asked, and No keeps the window open.
        frmOldEntry w;
        w.show();
        script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::No);
        // close() returns false when the window refuses to close, which is what answering No must
        // lead to.
        EXPECT_FALSE(w.close());
        EXPECT_EQ(script.pending(), 0);
        // A doctor's date that is no date: nothing is stored or printed, yet Print has
        // already let the window close without the question.
        w.doctors.geDoctors->setTextMatrix(1, 7, QStringLiteral("02/30/2024"));
        uitest::click(&w, QStringLiteral("cmdPrintClaim"));
        script.expect(QStringLiteral("02/30/2024"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdPrint"));
        EXPECT_FALSE(printed);
        EXPECT_EQ(script.pending(), 0);
        // The number of prompts is taken before closing, because earlier ones stay in the list; an
        // unchanged count shows that closing asked nothing.
        const size_t before = script.shown().size();
        EXPECT_TRUE(w.close()) << script.shownTexts().join(' ').toStdString();
        EXPECT_EQ(script.shown().size(), before) << "closing asked after the failed print";
    }
    frmOldEntry w;
    w.show();

    const struct
    {
        int paper; // OptPrint index
        bool maternity;
    } cases[] = {{1, false}, {1, true}, {0, false}, {0, true}};
    for (const auto &k : cases) {
        // Gives the four combinations the labels 0 to 3: paper 1 with maternity is 3, paper 0
        // without it is 0.
        SCOPED_TRACE(k.paper * 2 + int(k.maternity));
        // The request of the round before is cleared; otherwise the assertion after the click
        // would pass on an old one.
        printed.reset();
        // "&Print Form 2" opens the frame; a print that went through hides it.
        if (!uitest::isShown(&w, QStringLiteral("fraPrint")))
            uitest::click(&w, QStringLiteral("cmdPrintClaim"));
        w.OptPrint[size_t(k.paper)]->setChecked(true);
        // Set in both directions each round, because the same window is used throughout and keeps
        // the previous round's mark.
        w.chkMaternity->setChecked(k.maternity);
        uitest::click(&w, QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printed);
        // Always the first sheet: the printer makes it form 3 to 6 by paper and maternity.
        EXPECT_EQ(property(*printed, "PaperOption").toInt(), k.paper);
        EXPECT_EQ(property(*printed, "VariantOption").toInt(), 0);
        EXPECT_EQ(property(*printed, "Maternity").toBool(), k.maternity);
        EXPECT_FALSE(property(*printed, "HideDoctor").toBool()) << "the doctors are printed";
    }
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(w.close()) << "after a stored print the window closes without the question";
}

// Enter in a fee column leaves the fees as typed; only UVQ's Enter in a share column makes
// the actual fee the sum of the two shares.
TEST_F(OldEntryTest, enter_in_a_doctors_fee_column_changes_only_uvqs_actual_fee)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    const struct
    {
        const char *client;
        int col;
        const char *actual, *insurer, *patient;
    } cases[] = {
        {"", 3, "7", "300", "200"},         {"", 4, "7", "300", "200"},
        {"", 5, "7", "300", "200"},         {"UVQ", 3, "7", "300", "200"},
        {"UVQ", 4, "500.00", "300", "200"}, {"UVQ", 5, "500.00", "300", "200"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.client) + " column " + std::to_string(k.col));
        app::Settings().ClientName = QLatin1String(k.client);
        uitest::PromptScript script;
        frmOldEntry w;
        // Each case gets a new window on the same stored claim and nothing is saved, so no fee
        // carries over from one case to the next.
        w.show();
        w.stMed->setCurrentIndex(3);
        ui::GridEntry *g = w.doctors.geDoctors;
        // The entries are made on a row that holds a doctor, the stored physician in row 1.
        ASSERT_FALSE(g->TextMatrix(1, 1).isEmpty());
        const QString typed[] = {QStringLiteral("7"), QStringLiteral("300"), QStringLiteral("200")};
        // All three fees are in place before Enter is pressed in one of them. The actual fee of 7
        // is far from the shares' sum, so a recalculation to 300 + 200 = 500.00 cannot be missed.
        for (int c = 3; c <= 5; ++c)
            g->setTextMatrix(1, c, typed[c - 3]);
        // The cell is given the value it already holds, so any difference in the row comes from
        // the handling of Enter and not from a new figure.
        uitest::typeInCell(g, 1, k.col, typed[k.col - 3]);
        EXPECT_EQ(g->TextMatrix(1, 3), QLatin1String(k.actual));
        EXPECT_EQ(g->TextMatrix(1, 4), QLatin1String(k.insurer));
        EXPECT_EQ(g->TextMatrix(1, 5), QLatin1String(k.patient));
    }
}

TEST_F(OldEntryTest, the_totals_count_the_outside_purchases_also_for_xpbs_cash_meds)
{
    app::Settings().ClientName = QStringLiteral("XPB");
    app::Settings().isAllowCashMeds = true;
    const QString id = inPatient();
    storeClaim(id); // actual charges 3000, 5000.50, 1200, 0 and 150 outside
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = 1 WHERE IDNum = ?"), {id});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    entrytest::showEveryPage(w);
    // The case needs cash meds to be on for this claim; without the mark the total would be tested
    // under the ordinary rule.
    ASSERT_TRUE(w.patientFrame.chkCashMeds->isChecked());
    w.stMed->setCurrentIndex(2);
    // Row 6 is the total: 3000 + 5000.50 + 1200 + 0 + 150 = 9350.50, with the outside purchases of
    // row 5 included.
    EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 1), QStringLiteral("9350.50"));
    uitest::typeInCell(w.charges.geCharges, 5, 1, QStringLiteral("200"));
    // Row 5 goes from 150 to 200, so the total rises by 50 to 9400.50 as soon as the cell is
    // entered.
    EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 1), QStringLiteral("9400.50"));
}

// Neither Save nor Print checks the entries: the patient claim the grid derives below 0 and
// an age as typed are stored as they are.
TEST_F(OldEntryTest, save_stores_a_derived_negative_patient_claim_and_the_age_as_typed)
{
    // The grid is to work out the patient's share by itself, so automatic computing is switched on
    // before the window opens.
    app::Settings().isAllowEntryAutomaticCompute = true;
    app::Settings().isAllowDirectAutomaticCompute = true;
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    {
        frmOldEntry w;
        w.show();
        entrytest::showEveryPage(w);
        w.stMed->setCurrentIndex(2);
        uitest::typeInCell(w.charges.geCharges, 1, 1, QStringLiteral("1500"));
        uitest::typeInCell(w.charges.geCharges, 1, 2, QStringLiteral("1600"));
        // The patient's share is the actual charge less the claimed one: 1500 - 1600 = -100.00. It
        // is asserted in the grid first, so that a failure below points to the save and not to the
        // calculation.
        ASSERT_EQ(w.charges.geCharges->TextMatrix(1, 3), QStringLiteral("-100.00"));
        w.patientFrame.txtPatInfo[7]->setText(QStringLiteral("2Y"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    const db::ResultSet charges =
        conn().query(QStringLiteral("SELECT ActualRoomBoard, ClaimRoomBoard, PatientRoomBoard FROM "
                                    "Benevant.tbMedClaimCharges WHERE IDNum = ?"),
                     {id});
    ASSERT_FALSE(charges.isEmpty());
    EXPECT_EQ(charges.money(QStringLiteral("ActualRoomBoard")),
              db::Money::fromUnits(1500 * db::Money::Scale));
    EXPECT_EQ(charges.money(QStringLiteral("ClaimRoomBoard")),
              db::Money::fromUnits(1600 * db::Money::Scale));
    // The negative amount must arrive with its sign, not be cut to zero.
    EXPECT_EQ(charges.money(QStringLiteral("PatientRoomBoard")),
              db::Money::fromUnits(-100 * db::Money::Scale));
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT Age FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id})
            .text(QStringLiteral("Age")),
        QStringLiteral("2Y"));
}

TEST_F(OldEntryTest, the_days_are_counted_from_the_dates_even_where_the_hospital_edits_them)
{
    app::Settings().IsAllowEditPatientDays = true;
    const QString id = inPatient();
    storeClaim(id);
    // 99 is a mark that the dates are not expected to give, so it shows at once which source the
    // days came from.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET PatientDays = 99 WHERE IDNum = ?"), {id});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry standard; // keeps the saved days: the fixture holds them
    EXPECT_EQ(uitest::text(&standard, QStringLiteral("txtDays")), QStringLiteral("99"));
    frmOldEntry w;
    w.show();
    // The expected figure is worked out from the dates the window itself shows: the days from
    // admission to discharge.
    EXPECT_EQ(w.patientFrame.txtDays->text(),
              QString::number(w.patientFrame.dtpAdm->date().daysTo(w.patientFrame.dtpDcr->date())));
    // Without this line the check above could pass by accident, if the dates happened to lie 99
    // days apart.
    EXPECT_NE(w.patientFrame.txtDays->text(), QStringLiteral("99"));
}

TEST_F(OldEntryTest, a_hemodialysis_visit_opens_from_its_record_without_the_esrd_diagnosis)
{
    const QString id = outPatient();
    ASSERT_FALSE(id.isEmpty());
    entryrows::forget(conn(), id);
    // Marks the visit as hemodialysis in the hospital's own record; the claim rows were removed so
    // that the window has to open from it.
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbOutPatient SET IsHemodialysis = 1 WHERE IDNum = ?"),
        {id});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    {
        frmEntry standard; // the standard window's override, so the fixture is one
        ASSERT_EQ(standard.diagnosis.txtAdmDx.text(), QStringLiteral("ESRD ON HD"));
    }
    frmOldEntry w;
    w.show();
    entrytest::showEveryPage(w);
    EXPECT_EQ(w.diagnosis.txtAdmDx->text(), QString())
        << "a visit's admitting diagnosis opens empty";
    // The first row may hold something else, so it is compared with the override's texts and not
    // with an empty cell.
    EXPECT_NE(w.diagnosis.geDx->TextMatrix(1, 1), QStringLiteral("ESRD ON HD"));
    EXPECT_NE(w.diagnosis.geDx->TextMatrix(1, 2), QStringLiteral("N-18.0"));
}

TEST_F(OldEntryTest, update_stores_the_admitting_member_type_without_the_supervisor)
{
    // Verification is on and nobody has been validated, the state in which a supervisor's sign-in
    // could be expected.
    app::Settings().isAllowUserVerification = true;
    app::State().TransactionValidated = false;
    const QString id = dischargedInPatient();
    entryrows::forget(conn(), id);
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    w.member.txtMedCode->setText(QStringLiteral("ns"));
    const int shown = ui::ModalHost::shownCount();
    // Should a sign-in appear after all, it is closed at once so that the run does not hang; the
    // unchanged window count below then fails and tells of it.
    uitest::onNextWindow([](QWidget *win) { win->close(); }); // a sign-in, were one asked
    script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdUpdateBenevant"));
    EXPECT_EQ(ui::ModalHost::shownCount(), shown);
    // The hook was not used up when all went well, so it is removed before it can close the next
    // window that opens.
    ui::ModalHost::clearHooks();
    // The rows of this number were deleted beforehand, so exactly one means that the update stored
    // it once.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedAdmBenevantType "
                                        "WHERE IDNum = ?"),
                         {id})
                  .integer(QStringLiteral("n")),
              1);
}

// The status line as each message of the store is shown.
class StatusAtPrompt : public uitest::PromptScript
{
public:
    // Null until the test hands over the window's label; messages before that are answered but not
    // recorded.
    QLabel *status = nullptr;
    QStringList seen;
    // The status is read before the message is passed on, since the window may change it once the
    // answer is back. The answer itself still comes from the script's queue.
    ui::Answer message(const ui::PromptRequest &request) override
    {
        if (status)
            seen << status->text();
        return PromptScript::message(request);
    }
};

TEST_F(OldEntryTest, save_shows_that_it_is_saving_while_it_stores)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    StatusAtPrompt script;
    frmOldEntry w;
    w.show();
    // Set once the window exists, as the label is part of it, so that just the messages from here
    // on are recorded.
    script.status = w.lblStatus;
    // A date that is no date is refused by the store, which tells it while saving.
    w.doctors.geDoctors->setTextMatrix(1, 7, QStringLiteral("02/30/2024"));
    script.expect(QStringLiteral("02/30/2024"), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("cmdSave"));
    // Comparing the whole list also fixes the number of messages: one, shown while the status
    // still spoke of saving.
    EXPECT_EQ(script.seen, QStringList{QStringLiteral("Saving Entries...")});
    // The store has ended: the status is emptied, and the window stays with the entries.
    EXPECT_TRUE(w.lblStatus->text().isEmpty()) << w.lblStatus->text().toStdString();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OldEntryTest, none_copies_the_patients_name_and_address_into_the_empty_member_boxes_only)
{
    const QString id = inPatient();
    entryrows::forget(conn(), id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    ASSERT_FALSE(w.StoredClaimFound);
    // Another relation is chosen first, so that the click on None further down is a real change of
    // the selection.
    uitest::click(&w, QStringLiteral("optRel(1)"));
    // Some places in the array hold no box, hence the null check. The boxes are emptied because
    // the copy goes into empty ones only.
    for (QLineEdit *box : w.member.txtMember)
        if (box)
            box->clear();
    w.member.txtMember[0]->setText(QStringLiteral("TYPED"));
    const QDate none(1900, 1, 1);
    // A date that is easy to recognise: if it is unchanged after the click, no birth date was
    // copied.
    w.member.dtpBday->setDate(none);
    const auto patient = [&](int i) { return w.patientFrame.txtPatInfo[size_t(i)]->text(); };
    // The patient must have a last name; otherwise a copy over the typed one could go unnoticed.
    ASSERT_FALSE(patient(2).isEmpty());
    uitest::click(&w, QStringLiteral("optRel(0)"));
    // Street, barangay, zip code, place, first and middle name; the typed last name stays.
    const std::pair<int, int> copies[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    // The two arrays are numbered differently: member boxes 1 to 4 take patient boxes 3 to 6, and
    // 7 and 8 take 8 and 9. Box 0 is left out, as it already holds a text.
    for (auto [m, p] : copies)
        EXPECT_EQ(w.member.txtMember[size_t(m)]->text(), patient(p)) << m;
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("TYPED"));
    // No birth date is copied, nor the employer.
    EXPECT_EQ(w.member.dtpBday->date(), none);
    EXPECT_EQ(w.member.txtMember[5]->text(), QString());
}

TEST_F(OldEntryTest, the_opening_prepares_the_work_data_also_for_a_claim_nobody_computed)
{
    // No computation: the claim's user is empty, and the work data is prepared under it.
    const auto workRows = [&](const QString &id) {
        return entryrows::rowsOf(conn(), "Benevant.tbMedTempActual", id, QStringLiteral("Category"),
                                 QStringLiteral("UserID = ''"));
    };
    for (const QString &id : {inPatient(), outPatient()}) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_FALSE(id.isEmpty());
        entryrows::forget(conn(), id, {"tbMedActual", "tbMedTempActual"});
        // A total left from an earlier opening goes.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, "
                                      "Category, Amount) VALUES (?, '', '9', 999)"),
                       {id});
        app::State().CurrentIDNum = id;
        QStringList opened;
        {
            uitest::PromptScript script;
            frmOldEntry w;
            // The rows are read while the window is still open, before the direct calls below
            // write them anew.
            opened = workRows(id);
        }
        // What the server's two steps give the admission under an empty user.
        const QString noUser = QStringLiteral("");
        // The expected rows are made by the server itself, by calling the same two steps directly
        // after the opening, so no amounts have to be written out here. The first step has to come
        // before the second.
        conn().call(QStringLiteral("Benevant..Medic_CreateTempTable"), {id, noUser});
        // The form of the number picks the procedure: digits alone are an admission, while a
        // visit's number ends in a letter.
        conn().call(db::isNumericIDNum(id) ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                                           : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
                    {id, noUser});
        EXPECT_EQ(opened, workRows(id));
        for (const QString &row : opened)
            EXPECT_FALSE(row.contains(QStringLiteral("Amount=999"))) << row.toStdString();
    }
}

} // namespace

// An out-patient visit opened from its record is discharged when it ended, ER or not (a
// picker left at midnight would send a discharge before the admission); a visit without an
// end recorded is discharged at the time it began.
TEST_F(OldEntryTest, an_out_patient_visit_is_discharged_when_it_ended)
{
    const QString id = outPatient();
    ASSERT_FALSE(id.isEmpty());
    // The visit begins at 20:15 so that a discharge left at midnight would lie clearly before it
    // on the same day.
    const QDateTime began(QDate(2006, 8, 14), QTime(20, 15));
    const struct
    {
        QVariant ended;
        QTime shown;
    } cases[] = {{QDateTime(began.date(), QTime(21, 0)), QTime(21, 0)},
                 {QVariant(), QTime(20, 15)}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.shown.toString().toStdString());
        // The claim rows are removed in each round, so that the window opens from the visit's
        // record and reads the end set just below.
        entryrows::forget(conn(), id, {"tbMedPatient", "tbMedDoctors", "tbMedActualDoctor"});
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = ?, DcrDate = "
                                      "?, ERNum = NULL WHERE IDNum = ?"),
                       {began, k.ended, id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmOldEntry w;
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.dtpDcr->date(), began.date());
        EXPECT_EQ(w.patientFrame.dpDcrTime->time(), k.shown);
        // Date and time are joined before comparing, as both fall on the same day. Equal times are
        // allowed: the visit without an end shows 20:15 for both.
        EXPECT_GE(QDateTime(w.patientFrame.dtpDcr->date(), w.patientFrame.dpDcrTime->time()),
                  QDateTime(w.patientFrame.dtpAdm->date(), w.patientFrame.dpAdmTime->time()));
    }
}

TEST_F(OldEntryTest, the_filed_box_stores_only_the_clerks_change_and_the_charges_report_clears)
{
    // Runs a query for one claim number and returns its column n, so each query passed in must
    // name its result n.
    const auto n = [&](const QString &sql, const QString &id) {
        return conn().query(sql, {id}).integer(QStringLiteral("n"));
    };
    const QString filed =
        QStringLiteral("SELECT isFiled AS n FROM Benevant.tbMedPatient WHERE IDNum = ?");
    const QString work = QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedChargesWork "
                                        "WHERE IDNum = ? AND UserID = '%1'")
                             .arg(app::EmployeeCode());
    for (const QString &id : {QStringLiteral("2800001"), QStringLiteral("2800101B")}) {
        SCOPED_TRACE(id.toStdString());
        const QString billTable = id.endsWith(QLatin1Char('B'))
                                      ? QStringLiteral("Billing.tbBillOPDailyOut")
                                      : QStringLiteral("Billing.tbBillDailyBill");
        // The report's lines are compared with this count. COALESCE is needed because a NULL
        // RevenueID compared with 'SS' is neither true nor false in SQL, and such lines would drop
        // out of the count.
        const int billed = n(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ? AND "
                                            "COALESCE(RevenueID, '') <> 'SS'")
                                 .arg(billTable),
                             id);
        ASSERT_GT(billed, 0) << "the demo bills the admission";
        // The two marks are made to disagree, so the box shows which of them it follows.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1, "
                                      "TagTransmittal = 0 WHERE IDNum = ?"),
                       {id});
        // -1 cannot be a count, so it would show that the report was never opened.
        int linesWhileShown = -1;
        std::optional<app::WindowRequest> viewed;
        // Stands in for the report window and counts the work rows while the report is up, the
        // only time they exist. It captures this round's locals by reference, so it must be
        // unregistered before the round ends.
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                            [&](const app::WindowRequest &r) {
                                                viewed = r;
                                                linesWhileShown = n(work, id);
                                                return app::WindowResult{true, {}};
                                            });
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmOldEntry w;
        w.show();
        // The filed flag, whatever the transmittal tag says; opening writes nothing.
        EXPECT_TRUE(w.patientFrame.chkFiled->isChecked());
        EXPECT_EQ(n(filed, id), 1);
        uitest::click(&w, QStringLiteral("chkFiled"));
        // The click writes at once, with no Save in between: off gives 0, and the second click
        // gives 1 again.
        EXPECT_EQ(n(filed, id), 0);
        uitest::click(&w, QStringLiteral("chkFiled"));
        EXPECT_EQ(n(filed, id), 1);
        uitest::click(&w, QStringLiteral("cmdCharges"));
        // Taken out before the assertion below, because a failing assertion leaves the test and
        // would leave an opener behind that refers to variables that are gone.
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        ASSERT_TRUE(viewed);
        EXPECT_EQ(viewed->property(QStringLiteral("WhatReport")).toInt(), 1);
        EXPECT_EQ(viewed->property(QStringLiteral("IDNum")).toString(), id);
        EXPECT_EQ(viewed->property(QStringLiteral("UserID")).toString(), app::EmployeeCode());
        // The visit's bill through its own procedure, gone again once the report is closed.
        EXPECT_EQ(linesWhileShown, billed);
        // The work rows must be gone once the button's action has ended, or the next report of
        // this user would start with old lines.
        EXPECT_EQ(n(work, id), 0);
        EXPECT_TRUE(w.lblStatus->text().isEmpty());
        EXPECT_TRUE(script.shownTexts().isEmpty()) << script.shownTexts().join(' ').toStdString();
    }
}

TEST_F(OldEntryTest, the_written_final_diagnosis_is_read_by_the_form_of_the_number)
{
    // An admission's own history, a visit's findings with its first code, none for another
    // form of number (even where a history row carries it).
    const struct
    {
        const char *id;
        std::optional<QString> read;
    } cases[] = {
        {"7000001", QStringLiteral("PNEUMONIA; FEVER")},
        {"7000001B", QStringLiteral("PNEUMONIA(J18.9)")},
        {"7000001D", std::nullopt},
        {"70000X1", std::nullopt},
    };
    // Each number gets a row in both history tables, so nothing but the form of the number decides
    // which is read. The visit's text is put together from the findings and the first code:
    // PNEUMONIA(J18.9).
    for (const auto &k : cases) {
        SCOPED_TRACE(k.id);
        const QString id = QLatin1String(k.id);
        // Rows left from an earlier run are deleted first, so that each table holds exactly one
        // row for the number.
        conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
                       {id});
        conn().execute(
            QStringLiteral("DELETE FROM Patient_Data.tbOutPatientHistory WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, "
                                      "FinalDiagnosis) VALUES (?, 'PNEUMONIA; FEVER')"),
                       {id});
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, "
                                      "Findings, DiagnosisID1) VALUES (?, 'PNEUMONIA', 'J18.9')"),
                       {id});
        EXPECT_EQ(claim_record::patientHistoryText(conn(), id), k.read);
    }
}

TEST_F(OldEntryTest, a_print_that_fails_on_the_server_is_told_in_a_plain_box)
{
    const QString id = inPatient();
    storeClaim(id);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    // The failure is put into the print log, the step that has to succeed before the printer is
    // called.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedPrintLog"),
                          QStringLiteral("the disk is full"));
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    w.show();
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    // The failure's own text, OK only, under the program's title.
    script.expect(QStringLiteral("the disk is full"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Benevant"))
        .icon(ui::Icon::None)
        .buttons(ui::Buttons::Ok);
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(script.pending(), 0);
    // An empty request shows that the printer was not reached, and the entries do not count as
    // saved.
    EXPECT_FALSE(printer.seen);
    EXPECT_FALSE(w.EntrySaved);
    // Save's failure is told as every window tells one.
    script.expect(QStringLiteral("the disk is full"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"))
        .icon(ui::Icon::Critical);
    // Save does not have to pass through the print log, so the doctor lines are made to fail as
    // well.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedDoctors"),
                          QStringLiteral("the disk is full"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(script.pending(), 0) << script.shownTexts().join(' ').toStdString();
    // A failed save leaves the window open with its entries, so that the clerk can try again.
    EXPECT_TRUE(w.isVisible());
    // Print had already let the window close unasked.
    EXPECT_TRUE(w.close());
}

TEST_F(OldEntryTest, a_visits_member_from_the_records_gives_the_name_address_and_employer_only)
{
    db::Connection &c = conn();
    const QString id = outPatient();
    ASSERT_FALSE(id.isEmpty());
    entryrows::forget(c, id, {"tbMedPatient", "tbMedActual", "tbMedForm1", "tbMedRelationship"});
    // The member is not tied to the visit but to the patient, so the hospital number is needed to
    // reach the patient's master record.
    const QString hospNum =
        c.query(
             QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
             {id})
            .text(QStringLiteral("v"));
    // The two keys belong to this case; rows left from an earlier run would clash with the inserts
    // below.
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedMember WHERE MemberNumber = 'TM-0703'"));
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedEmployer WHERE EmployerNum = 'TE-0703'"));
    c.execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName, "
        "MemberType, EmployerNum, Street, Barangay, ZipCode, TownProvince, BirthDate) VALUES "
        "('TM-0703', 'VISITOR', 'VERA', 'TRES', 1, 'TE-0703', '7 RIZAL AVE.', 'POBLACION', '', "
        "'DAVAO CITY', '1975-02-03 00:00:00')"));
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName, "
                             "Address) VALUES ('TE-0703', 'HARBOUR WORKS', 'WHARF 2, DAVAO')"));
    // This links the pieces: the visit leads to the patient, the patient to the member number, and
    // the member to the employer.
    c.execute(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET SSSGSIS = 'TM-0703' WHERE HospNum = ?"),
        {hospNum});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmOldEntry w;
    // The birth date as the constructor leaves it, kept to show that opening the claim does not
    // replace it with the member's.
    const QDate before = w.member.dtpBday->date();
    w.show();
    ASSERT_FALSE(w.StoredClaimFound);
    const std::pair<const char *, const char *> shown[] = {{"txtMember(0)", "VISITOR"},
                                                           {"txtMember(1)", "7 RIZAL AVE."},
                                                           {"txtMember(2)", "POBLACION"},
                                                           {"txtMember(5)", "HARBOUR WORKS"},
                                                           {"txtMember(6)", "WHARF 2, DAVAO"},
                                                           {"txtMemNumber", ""},
                                                           {"txtMember(7)", ""},
                                                           {"txtMember(8)", ""},
                                                           {"txtEmplrNumber", ""}};
    // The member's row does hold a number, a first name and a middle name, so the empty boxes show
    // that these were left out on purpose and not for want of data.
    for (auto [name, text] : shown)
        EXPECT_EQ(uitest::text(&w, QLatin1String(name)), QLatin1String(text)) << name;
    // Rules out that the date was already the member's before show(), in which case the next
    // comparison would pass without proving anything.
    EXPECT_NE(w.member.dtpBday->date(), QDate(1975, 2, 3));
    EXPECT_EQ(w.member.dtpBday->date(), before);
}
