// The entry window's dialogs offscreen: each on its own (type, move, choose, cancel, Esc,
// results after closing) and the entry window's use of each result.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "support/WriteFaults.h"

#include "claim_entry/EntryDialogsDb.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/frmProcedures.h"

#include "platform/ui/BoundGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the entry window's dialogs against a test database, either opened directly or through
// their buttons in frmEntryACR. The fixture seeds medical records and doctor lists; the tests then
// compare the dialogs' results, the entry window's grids and the stored rows. A modal dialog holds
// up the test body until it closes, so the handler that acts inside it is registered with
// onNextWindow before the call that opens it. Tests that use the entry window set
// app::State().CurrentIDNum before constructing it, and expected messages are announced to
// PromptScript before the click that raises them.
class EntryDialogsTest : public EntryWindowTest
{
protected:
    // Medical records of an admission: written diagnosis and procedures, coded lines.
    void medicalRecords(const QString &id, const QString &finalDiagnosis, const QStringList &codes)
    {
        db::Connection &c = conn();
        // APPENDECTOMY is the written procedure and the INSERT below adds two coded ones. The
        // texts differ so that a test can tell which source filled which box.
        entryrows::recordsDiagnoses(c, id, finalDiagnosis, codes, QStringLiteral("APPENDECTOMY"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientICDProcedure (IDNum, Seq, "
                                 "ProcedureCode, Description) "
                                 "VALUES (?, 1, '47.01', 'LAPAROSCOPIC APPENDECTOMY'), (?, 2, "
                                 "'54.11', 'LAPAROTOMY')"),
                  {id, id});
    }
    // The admission's doctor list: (doctor, role) in list order.
    void listDoctors(const QString &id, const QVector<std::pair<QString, QString>> &doctors)
    {
        // Doctors already listed for the admission are removed first, so the list holds exactly
        // the given ones and SortOrder can start at 1 again.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                       {id});
        for (int i = 0; i < doctors.size(); ++i)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, DocType) "
                    "VALUES (?, ?, ?, ?)"),
                {id, i + 1, doctors[i].first, doctors[i].second});
    }
    QStringList listed(const QString &id)
    {
        // Reads through the stored procedure instead of the table, so the entries come in the
        // order that procedure returns. Each is the role, a colon and the doctor's id, which lets
        // one comparison check role, doctor and sequence.
        QStringList out;
        db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_ListActualDoctor"), {id});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("DocType")) + QLatin1Char(':') +
                       rs.text(QStringLiteral("DoctorID"));
        return out;
    }
};

TEST_F(EntryDialogsTest,
       diagnosis_viewer_shows_medical_records_and_keeps_the_first_five_codes_after_closing)
{
    const QString id = inPatient();
    // Six codes meet five result slots, and the first code and the diagnosis text carry outer
    // spaces, so one set of data covers both the cut-off and the trimming.
    medicalRecords(id, QStringLiteral("  DENGUE FEVER; PNEUMONIA  "),
                   {QStringLiteral(" A90 "), QStringLiteral("J18.9"), QStringLiteral("I10"),
                    QStringLiteral("E11.9"), QStringLiteral("K35.8"), QStringLiteral("N39.0")});
    uitest::PromptScript script;
    frmDiagnosis viewer;
    viewer.IDNum = id;
    uitest::onNextWindow<frmDiagnosis>([](frmDiagnosis &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Final Diagnosis from Medical Records"));
        EXPECT_EQ(w.txtAdmDiagnosis->text(), QStringLiteral("FEVER"));
        // The header and all six codes: the grid is not limited to five rows of codes, though the
        // results are.
        EXPECT_EQ(w.grdICD->Rows(), 7);
        EXPECT_EQ(w.grdICD->TextMatrix(1, 0), QStringLiteral("A90"));
        uitest::key(&w, QString(), Qt::Key_Escape);
    });
    viewer.showModal();
    // Read once the window has been left with Escape, which for this viewer does not discard the
    // results. N39.0, the sixth code, has no slot.
    const QStringList expected = {QStringLiteral("A90"), QStringLiteral("J18.9"),
                                  QStringLiteral("I10"), QStringLiteral("E11.9"),
                                  QStringLiteral("K35.8")};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(viewer.ICD(n), expected[n - 1]);
    EXPECT_EQ(viewer.Diag1(), QStringLiteral("DENGUE FEVER; PNEUMONIA"));

    // Fewer than five codes: the rest are empty; no history row: Diag1 empty.
    conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
                   {id});
    conn().execute(
        QStringLiteral(
            "DELETE FROM Patient_Data.tbPatientICDDiagnosis WHERE IDNum = ? AND Seq > 2"),
        {id});
    // This viewer is loaded but not shown, so the results depend on Load() and not on the window
    // being displayed. With Seq 1 and 2 left, ICD2 is still J18.9 and ICD3 has nothing to return.
    frmDiagnosis fewer;
    fewer.IDNum = id;
    fewer.Load();
    EXPECT_EQ(fewer.ICD2(), QStringLiteral("J18.9"));
    EXPECT_EQ(fewer.ICD3(), QString());
    EXPECT_EQ(fewer.Diag1(), QString());
}

TEST_F(EntryDialogsTest, procedures_viewer_shows_written_and_coded_procedures)
{
    const QString id = inPatient();
    medicalRecords(id, QString(), {});
    frmProcedures viewer;
    viewer.IDNum = id;
    uitest::onNextWindow<frmProcedures>([](frmProcedures &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procedures from Medical Records"));
        EXPECT_EQ(w.txtWrittenProcedure->toPlainText(), QStringLiteral("APPENDECTOMY"));
        // The coded procedures appear as descriptions without their codes, one to a line, in the
        // order of Seq.
        EXPECT_EQ(w.txtICDProcedure->toPlainText(),
                  QStringLiteral("LAPAROSCOPIC APPENDECTOMY\nLAPAROTOMY"));
        uitest::click(&w, QStringLiteral("cmdClose"));
    });
    viewer.showModal();
}

TEST_F(EntryDialogsTest, medical_records_command_fills_codes_only_into_a_grid_without_codes)
{
    // The claim is stored before the window opens because its codes, A91 and H26.9, are the ones
    // that the medical records' A90 and J18.9 must not replace.
    const StoredClaim s = storeClaim(inPatient());
    medicalRecords(s.id, QStringLiteral("DENGUE FEVER;PNEUMONIA"),
                   {QStringLiteral("A90"), QStringLiteral("J18.9")});
    app::State().CurrentIDNum = s.id;
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(1);
    ASSERT_TRUE(w.diagnosis.cmdMedDiag->isEnabled());

    // The stored claim has codes: they stay, the written diagnoses fill column 1.
    uitest::onNextWindow<frmDiagnosis>(
        [](frmDiagnosis &d) { uitest::click(&d, QStringLiteral("cmdClose")); });
    uitest::click(&w, QStringLiteral("cmdMedDiag"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 2), QStringLiteral("A91"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2), QStringLiteral("H26.9"));
    // The written text is split at the semicolon, one diagnosis to a row. This happens even though
    // the codes beside them in column 2 are kept.
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 1), QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 1), QStringLiteral("PNEUMONIA"));

    // No code anywhere in the grid: medical records' codes go into rows 1 to 5.
    for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
        w.diagnosis.geDx->setTextMatrix(r, 2, QString());
    w.diagnosis.geDx->setTextMatrix(3, 2, QString());
    // Leaving the viewer with Escape here, after the Close button above, shows that the command
    // uses the records whichever way the viewer is closed.
    uitest::onNextWindow<frmDiagnosis>(
        [](frmDiagnosis &d) { uitest::key(&d, QString(), Qt::Key_Escape); });
    uitest::click(&w, QStringLiteral("cmdMedDiag"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 2), QStringLiteral("A90"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2), QStringLiteral("J18.9"));
    // There are just two codes on record, so the third row stays empty.
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(3, 2), QString());
}

TEST_F(EntryDialogsTest, member_type_picker_narrows_as_typed_and_returns_only_a_chosen_row)
{
    uitest::PromptScript script;
    {
        frmMedType picker;
        uitest::onNextWindow<frmMedType>([](frmMedType &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Benevant Type"));
            EXPECT_EQ(w.GridMedType->Rows(),
                      8); // header and the seven demo types, in Sequence order
            EXPECT_EQ(w.GridMedType->TextMatrix(1, 1), QStringLiteral("NS"));
            // Row counts include the header: the first search leaves two types and the next leaves
            // one, NI. The text is typed in lower case but still finds Indigent, so case does not
            // matter.
            uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ind"));
            EXPECT_EQ(w.GridMedType->Rows(), 3);
            EXPECT_EQ(w.GridMedType->TextMatrix(1, 1), QStringLiteral("NV"));
            uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ig"));
            EXPECT_EQ(w.GridMedType->Rows(), 2);
            // Down in the search box followed by Return in the grid is the keyboard route to a
            // choice, with no use of the Select button.
            uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Down);
            uitest::key(&w, QStringLiteral("GridMedType"), Qt::Key_Return);
        });
        picker.showModal();
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(picker.VLDACode(), QStringLiteral("NI"));
        EXPECT_EQ(picker.VLDADescription(), QStringLiteral("Indigent"));
    }
    // Down is pressed before leaving, so each round cancels after moving toward a row. The results
    // must stay empty whether the picker is left by Escape or by Cancel.
    for (const bool escape : {false, true}) {
        frmMedType picker;
        uitest::onNextWindow<frmMedType>([escape](frmMedType &w) {
            uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Down);
            if (escape)
                uitest::key(&w, QStringLiteral("GridMedType"), Qt::Key_Escape);
            else
                uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        picker.showModal();
        EXPECT_EQ(picker.VLDACode(), QString()) << escape;
        EXPECT_EQ(picker.VLDADescription(), QString()) << escape;
    }
    // A search that finds nothing leaves one empty row; choosing it is no choice.
    frmMedType none;
    uitest::onNextWindow<frmMedType>([](frmMedType &w) {
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZZZ"));
        // Two rows is also the count for a single match, so the row count alone cannot tell the
        // caller that nothing was found; the empty VLDACode does.
        EXPECT_EQ(w.GridMedType->Rows(), 2);
        uitest::click(&w, QStringLiteral("cmdSelect"));
    });
    none.showModal();
    EXPECT_EQ(none.VLDACode(), QString());
}

TEST_F(EntryDialogsTest, entry_window_member_type_button_applies_a_chosen_type_and_ignores_a_cancel)
{
    const QString id = inPatient();
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(0);
    // The type is remembered instead of being written out as a fixed code, because a cancel has to
    // keep whatever the admission came with.
    const QString before = w.member.txtMedCode->text();
    uitest::onNextWindow<frmMedType>(
        [](frmMedType &p) { uitest::click(&p, QStringLiteral("cmdCancel")); });
    uitest::click(&w, QStringLiteral("cmdHelp"));
    EXPECT_EQ(w.member.txtMedCode->text(), before);
    // A cancel must raise no message, since nothing has been updated.
    EXPECT_EQ(script.shown().size(), 0u);

    // The expectation is in place before the click, because the message comes up while the click
    // is still being handled.
    script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"));
    uitest::onNextWindow<frmMedType>([](frmMedType &p) {
        uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Pens"));
        uitest::click(&p, QStringLiteral("cmdSelect"));
    });
    uitest::click(&w, QStringLiteral("cmdHelp"));
    EXPECT_EQ(w.member.txtMedCode->text(), QStringLiteral("NP"));
    EXPECT_EQ(w.member.txtMedDescription->text(), QStringLiteral("Pensioner"));
    // No save button is clicked in this test: choosing a type writes it to the database at once,
    // so closing the entry window without saving would not take it back.
    EXPECT_EQ(
        first(QStringLiteral(
                  "SELECT VLDACode AS v FROM Benevant.tbMedAdmBenevantType WHERE IDNum = '%1'")
                  .arg(id)),
        QStringLiteral("NP"));
}

TEST_F(EntryDialogsTest, order_numbers_stand_for_role_codes)
{
    // The numbers go round P, S and A in groups of three, and each further group raises the
    // suffix. Number 4 starts the second group and gives P2; 10 starts the fourth and gives P4; 12
    // ends it with A4.
    const std::pair<const char *, const char *> cases[] = {{"1", "P"},  {"2", "S"},   {"3", "A"},
                                                           {"4", "P2"}, {"10", "P4"}, {"12", "A4"}};
    for (const auto &[order, role] : cases)
        EXPECT_EQ(entry_dialogs::roleForOrder(QString::fromLatin1(order)),
                  QString::fromLatin1(role))
            << order;
    // The text must match exactly and is not read as a number: a leading space or a leading zero
    // spoils the 1, while 0 and 13 lie just outside the range 1 to 12.
    for (const char *none : {"", "0", "13", " 1", "01", "x"})
        EXPECT_FALSE(entry_dialogs::roleForOrder(QString::fromLatin1(none))) << none;
}

TEST_F(EntryDialogsTest,
       doctor_order_window_stores_roles_and_order_and_the_entry_window_reloads_them)
{
    const QString id = inPatient();
    const QStringList docs = doctorIds(3);
    listDoctors(id, {{docs[0], QStringLiteral("P")},
                     {docs[1], QStringLiteral("S")},
                     {docs[2], QStringLiteral("C")}});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(3);

    // Cancel stores nothing; the grid is rebuilt all the same.
    w.doctors.geDoctors->setTextMatrix(1, 6, QStringLiteral("TYPED BY THE CLERK"));
    uitest::onNextWindow<frmDoctorType>(
        [](frmDoctorType &d) { uitest::key(&d, QString(), Qt::Key_Escape); });
    uitest::click(&w, QStringLiteral("cmdOrder"));
    EXPECT_EQ(listed(id),
              QStringList({QStringLiteral("P:") + docs[0], QStringLiteral("S:") + docs[1],
                           QStringLiteral("C:") + docs[2]}));
    EXPECT_NE(w.doctors.geDoctors->TextMatrix(1, 6), QStringLiteral("TYPED BY THE CLERK"));
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), docs[0]);

    // Swap physician and surgeon; the cardiologist has no order and keeps its role.
    uitest::onNextWindow<frmDoctorType>([&](frmDoctorType &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Update Doctor Type"));
        EXPECT_EQ(d.grdOrder->Rows(), 4);
        EXPECT_EQ(d.grdOrder->TextMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(d.grdOrder->TextMatrix(1, 1), docs[0]);
        EXPECT_EQ(d.grdOrder->TextMatrix(1, frmDoctorType::kOrderCol), QStringLiteral("1"));
        EXPECT_EQ(d.grdOrder->TextMatrix(3, frmDoctorType::kOrderCol), QString());
        EXPECT_FALSE(d.txtPatientName->text().trimmed().isEmpty());
        // The cell with the doctor's id refuses typing, because this window changes a doctor's
        // role and not who is listed.
        EXPECT_FALSE(d.grdOrder->isCellEditable(1, 1));
        // After this line both rows hold order 2 until the next one is typed, so a swap passes
        // through a duplicate that must not be refused during typing.
        uitest::typeInCell(d.grdOrder, 1, frmDoctorType::kOrderCol, QStringLiteral("2"));
        uitest::typeInCell(d.grdOrder, 2, frmDoctorType::kOrderCol, QStringLiteral("1"));
        uitest::click(&d, QStringLiteral("cmdUpdate"));
    });
    uitest::click(&w, QStringLiteral("cmdOrder"));
    // The list now reads C, P, S where it read P, S, C before, so the update changes the sequence
    // as well as the roles.
    EXPECT_EQ(listed(id),
              QStringList({QStringLiteral("C:") + docs[2], QStringLiteral("P:") + docs[1],
                           QStringLiteral("S:") + docs[0]}));
    // The role, not the position in the list, picks the grid row: the cardiologist leads the list
    // but stands in row 3.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), docs[1]); // Physician 1
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(2, 1), docs[0]); // Surgeon 1
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(3, 1), docs[2]); // Cardiologist 1
}

// The order of all doctors is stored at once: when one doctor's row cannot be written,
// no doctor's role changes and the window stays open with the failure shown.
TEST_F(EntryDialogsTest, doctor_order_update_is_all_or_nothing)
{
    const QString id = inPatient();
    const QStringList docs = doctorIds(2);
    listDoctors(id, {{docs[0], QStringLiteral("P")}, {docs[1], QStringLiteral("S")}});
    // The condition refuses docs[1] and lets docs[0] through. Without a common transaction docs[0]
    // could therefore be left stored as S while docs[1] keeps its old role.
    testdb::refuseWrites(conn(), testdb::Write::Update, QStringLiteral("Benevant"),
                         QStringLiteral("tbMedActualDoctor"), QStringLiteral("doctor refused"),
                         QStringLiteral("NEW.DoctorID = '%1'").arg(docs[1]));
    uitest::PromptScript script;
    frmDoctorType d;
    d.IDNum = id;
    // show() returns at once, unlike showModal(), so the test can work in the window itself and
    // look at it again after the failed update.
    d.show();
    uitest::typeInCell(d.grdOrder, 1, frmDoctorType::kOrderCol, QStringLiteral("2"));
    uitest::typeInCell(d.grdOrder, 2, frmDoctorType::kOrderCol, QStringLiteral("1"));
    // containing() accepts the expected words as part of a longer message, so the text around the
    // database error does not matter.
    script.expect(QStringLiteral("doctor refused"), ui::Answer::Ok).containing();
    uitest::click(&d, QStringLiteral("cmdUpdate"));
    EXPECT_FALSE(d.Updated());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(listed(id),
              QStringList({QStringLiteral("P:") + docs[0], QStringLiteral("S:") + docs[1]}));
}

TEST_F(EntryDialogsTest, doctor_order_update_waits_for_the_supervisor_when_the_hospital_asks)
{
    const QString id = inPatient();
    const QStringList docs = doctorIds(1);
    listDoctors(id, {{docs[0], QStringLiteral("P")}});
    // The setting makes the update ask for verification, and clearing TransactionValidated makes
    // the test start with no approval given.
    app::Settings().isAllowUserVerification = true;
    app::State().TransactionValidated = false;
    uitest::PromptScript script;
    frmDoctorType d;
    d.IDNum = id;
    d.show();
    uitest::typeInCell(d.grdOrder, 1, frmDoctorType::kOrderCol, QStringLiteral("2"));
    // The next window to open is the sign-in, and Escape declines it. The typed order 2 would have
    // turned P into S, so the unchanged list shows that nothing was written without approval.
    uitest::onNextWindow([](QWidget *signIn) { uitest::key(signIn, QString(), Qt::Key_Escape); });
    uitest::click(&d, QStringLiteral("cmdUpdate"));
    EXPECT_FALSE(d.Updated());
    EXPECT_EQ(listed(id), QStringList{QStringLiteral("P:") + docs[0]});
}

TEST_F(EntryDialogsTest, icd_search_lists_as_typed_and_the_entry_window_takes_the_chosen_code)
{
    uitest::PromptScript script;
    // Both ways out are tried after a search has been typed. Valid() is what tells the caller a
    // cancel from a choice, and the code must be empty as well.
    for (const bool escape : {false, true}) {
        frmICDSearch search;
        uitest::onNextWindow<frmICDSearch>([escape](frmICDSearch &s) {
            uitest::type(&s, QStringLiteral("txtSearch"), QStringLiteral("A9"));
            if (escape)
                uitest::key(&s, QString(), Qt::Key_Escape);
            else
                uitest::click(&s, QStringLiteral("cmdCancel"));
        });
        search.showModal();
        EXPECT_FALSE(search.Valid());
        EXPECT_EQ(search.ICDCode(), QString());
    }

    app::State().CurrentIDNum = inPatient();
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(1);
    // The chosen code goes into the grid's current row, so the row has to be set before the button
    // is clicked.
    w.diagnosis.geDx->setRow(3);
    uitest::onNextWindow<frmICDSearch>([](frmICDSearch &s) {
        uitest::type(&s, QStringLiteral("txtSearch"), QStringLiteral("a9"));
        // Without this check an empty list would let the loop below pass without comparing a
        // single code.
        ASSERT_GT(s.grdICD->Rows(), 1);
        for (int r = 1; r < s.grdICD->Rows(); ++r)
            EXPECT_TRUE(s.grdICD->TextMatrix(r, 0).startsWith(QStringLiteral("A9"))) << r;
        // Down and Return take the first match, A90. The entry window then puts the code in column
        // 2 and its description in column 1 of the same row.
        uitest::key(&s, QStringLiteral("txtSearch"), Qt::Key_Down);
        uitest::key(&s, QStringLiteral("grdICD"), Qt::Key_Return);
    });
    uitest::click(&w, QStringLiteral("cmdICDSearch"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(3, 2), QStringLiteral("A90"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(3, 1),
              QStringLiteral("Dengue fever [classical dengue]"));

    // Moving to an empty row means that a code left over from the first search would show up here
    // after the cancel.
    w.diagnosis.geDx->setRow(4);
    uitest::onNextWindow<frmICDSearch>(
        [](frmICDSearch &s) { uitest::click(&s, QStringLiteral("cmdCancel")); });
    uitest::click(&w, QStringLiteral("cmdICDSearch"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(4, 2), QString());
}

TEST_F(EntryDialogsTest, doctor_services_lists_the_grid_doctors_and_stores_their_dates)
{
    const QString id = outPatient();
    app::State().CurrentIDNum = id;
    const QStringList docs = doctorIds(2);
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    w.stMed->setCurrentIndex(3);
    // The doctor column is emptied first, so that the services window finds just the two doctors
    // placed below, in grid rows 1 and 4.
    for (int r = 1; r < w.doctors.geDoctors->Rows(); ++r)
        w.doctors.geDoctors->setTextMatrix(r, 1, QString());
    w.doctors.geDoctors->setTextMatrix(1, 1, docs[0]);
    w.doctors.geDoctors->setTextMatrix(1, 2, QStringLiteral("FIRST DOCTOR"));
    w.doctors.geDoctors->setTextMatrix(4, 1, docs[1]);
    uitest::onNextWindow<frmDoctorServices>([&](frmDoctorServices &s) {
        // The header and two doctors: grid rows without a doctor are left out, so the doctor from
        // grid row 4 stands in row 2 here.
        EXPECT_EQ(s.grdDoctors->Rows(), 3);
        EXPECT_EQ(s.grdDoctors->TextMatrix(1, 1), QStringLiteral("FIRST DOCTOR"));
        EXPECT_EQ(s.CurrentDoctor(), docs[0]);
        s.dtpService->setDate(QDate(2024, 3, 5));
        uitest::click(&s, QStringLiteral("cmdAdd"));
        uitest::click(&s, QStringLiteral("cmdAdd")); // the same date is kept once
        s.dtpService->setDate(QDate(2024, 3, 4));
        uitest::click(&s, QStringLiteral("cmdAdd"));
        EXPECT_EQ(s.lstDates->count(), 2);
        // The dates are kept in ascending order, not in the order they were added: March 4 came
        // last but stands first. Row 1, removed below, is therefore March 5.
        EXPECT_EQ(s.lstDates->item(0)->text(), QStringLiteral("03/04/2024"));
        s.lstDates->setCurrentRow(1);
        uitest::click(&s, QStringLiteral("cmdRemove"));
        EXPECT_EQ(s.lstDates->count(), 1);
        // Each doctor has a separate list of dates, so moving to the second doctor shows an empty
        // one while the first doctor's date is kept.
        s.grdDoctors->setRow(2);
        EXPECT_EQ(s.lstDates->count(), 0);
        uitest::click(&s, QStringLiteral("cmdClose"));
    });
    uitest::click(&w, QStringLiteral("cmdServicesEntry"));
    // Read from the database without any save in the entry window: the remaining date outlived
    // both the change of doctor and the closing of the window.
    EXPECT_EQ(entry_dialogs::serviceDates(conn(), id, docs[0]), QVector<QDate>{QDate(2024, 3, 4)});
    // Unlike cmdOrder, this command does not rebuild the doctor grid, so a name that was put there
    // without being stored stays.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 2), QStringLiteral("FIRST DOCTOR"));
}

} // namespace
