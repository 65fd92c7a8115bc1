// The mended faults of the claim record, and the client-code branches.
#include "claim_entry/EntryWindowTest.h"

#include "claim_entry/record/AcrClientRules.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

using MendedFaultsTest = EntryWindowTest;

// All four cases use one patient. A null stored answer means two different things, told apart by
// computedRow: a row holding NULL reads as Yes, no row at all as No.
TEST_F(MendedFaultsTest, a_new_claim_shows_the_computed_ptb_answer_as_it_is)
{
    const QString id = dischargedInPatient();
    // The computation stores "Y" for Yes and "N" for No; a null answer reads as "Y"; without
    // a computed row the claim starts at No.
    const struct
    {
        const char *stored;
        bool computedRow;
        bool yes;
    } cases[] = {
        {"Y", true, true}, {"N", true, false}, {nullptr, true, true}, {nullptr, false, false}};
    for (const auto &k : cases) {
        // Both rows are removed in every pass, otherwise the answer of the previous case would
        // still be there when the next one begins.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        if (k.computedRow)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES (?, ?)"),
                {id, k.stored ? QVariant(QString::fromLatin1(k.stored))
                              : QVariant(QMetaType(QMetaType::QString))});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        // The computed answer matters only for a new claim, so the pass stops if the window found
        // a stored one.
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.optPTBYes->isChecked(), k.yes)
            << (k.stored ? k.stored : "null") << " row " << k.computedRow;
        // Both buttons are checked, since an unchecked Yes alone would also fit a window where
        // neither answer is set.
        EXPECT_EQ(w.patientFrame.optPTBNo->isChecked(), !k.yes)
            << (k.stored ? k.stored : "null") << " row " << k.computedRow;
    }
}

TEST_F(MendedFaultsTest, out_patient_diagnosis_lines_after_the_fifth_are_saved_and_come_back)
{
    const QString visit = outPatient();
    app::State().CurrentIDNum = visit;
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("DIAGNOSIS %1").arg(i);
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("0"));
        // The lines go into rows 1 to 8, row 0 being left alone, so nine rows are needed. The grid
        // is only ever enlarged here, never cut.
        if (w.diagnosis.geDx->Rows() < 9)
            w.diagnosis.geDx->setRows(9);
        for (int i = 1; i <= 8; ++i)
            w.diagnosis.geDx->setTextMatrix(i, 1, lines[i - 1]);
        w.diagnosis.geDx->setTextMatrix(7, 2, QStringLiteral("J18.9"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    uitest::PromptScript script;
    // A second window is built on the same visit, so what it holds was read from the database and
    // not left over from the first grid.
    frmEntryACR again;
    ASSERT_TRUE(again.StoredClaimFound);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(again.diagnosis.geDx->TextMatrix(i, 1), lines[i - 1]) << "line " << i;
    EXPECT_EQ(again.diagnosis.geDx->TextMatrix(7, 2), QStringLiteral("J18.9"));
}

TEST_F(MendedFaultsTest, a_sixth_stored_cardiologist_does_not_stop_the_window_and_is_told)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    const QStringList docs = doctorIds(6);
    ASSERT_EQ(docs.size(), 6);
    // The loop writes GridRow 3, 7, 11, 15, 19 and 23, one cardiologist every four rows, with
    // LineNo 100 to 105. The last two are those the message says are not shown.
    for (int i = 0; i < 6; ++i)
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, "
                           "DocCode, DocName, "
                           "ServicePerformed, ActualPF) VALUES (?, 'C', ?, ?, ?, ?, 'ECHO', 500)"),
            {s.id, 100 + i, 3 + 4 * i, docs[i], doctorName(docs[i])});
    app::State().CurrentIDNum = s.id;
    uitest::PromptScript script;
    // The expected message is registered before the window exists, because it comes up while the
    // window opens and not after a click.
    script
        .expect(QStringLiteral(
                    "The claim has 6 stored cardiologists; the doctors grid shows the first four."),
                ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"));
    frmEntryACR w;
    w.show();
    // Pending events are run first, so that work queued by opening the window is finished before
    // the grid is read.
    uitest::processEvents();
    // For k = 0 to 3 the rows are 3, 7, 11 and 15, holding the first four doctors in their stored
    // order.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(3 + 4 * k, 1), docs[k])
            << "cardiologist " << k + 1;
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(3 + 4 * k, 6), QStringLiteral("ECHO"));
    }
    // The claim's own doctor must still be in row 1, not displaced by the cardiologists.
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(1, 1), s.doctors[0]);
}

// The three cases run in order on one patient and build on each other: the first stores NS, the
// refused second must leave NS although NG was typed, and the third then stores NG.
TEST_F(MendedFaultsTest, the_admitting_member_type_update_asks_for_the_supervisor_sign_in_when_on)
{
    const QString id = dischargedInPatient();
    // A patient without a row yields an empty string, so the state before the first update can be
    // compared like any other.
    auto stored = [&] {
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT VLDACode FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
            {id});
        return rs.isEmpty() ? QString() : rs.text(QStringLiteral("VLDACode"));
    };
    // The handler has to be registered before the click that opens the sign-in, because a modal
    // window holds up the click until it closes. User and password are captured by value since the
    // handler runs after signInAs has returned.
    auto signInAs = [](const QString &user, const QString &password) {
        uitest::onNextWindow([user, password](QWidget *win) {
            // An empty user stands for a clerk who closes the sign-in without using it.
            if (user.isEmpty()) {
                win->close();
                return;
            }
            uitest::type(win, QStringLiteral("txtUserID"), user);
            uitest::type(win, QStringLiteral("txtAccessCode"), password);
            uitest::click(win, QStringLiteral("cmdOK"));
        });
    };
    // Off: no sign-in. On and refused (window closed): nothing changes. On and signed in.
    const struct
    {
        bool verification;
        const char *user;
        const char *code;
        bool updated;
    } cases[] = {
        {false, nullptr, "NS", true}, {true, "", "NG", false}, {true, "SUPER", "NG", true}};
    for (const auto &k : cases) {
        app::Settings().isAllowUserVerification = k.verification;
        // The validated flag belongs to the shared application state, so it is cleared for each
        // case; a sign-in from one case must not count for the next.
        app::State().TransactionValidated = false;
        app::State().CurrentIDNum = id;
        const QString before = stored();
        uitest::PromptScript script;
        // The message is expected only when the update goes through; the refused case registers
        // none.
        if (k.updated)
            script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok)
                .title(QStringLiteral("MESSAGE"));
        frmEntryACR w;
        w.show();
        // The count is a running total over all modal windows, so it is taken just before the
        // click and only the difference is judged.
        const int shown = ui::ModalHost::shownCount();
        // A null user registers no handler, while an empty one registers a handler that closes the
        // window; the two must not be merged.
        if (k.user)
            signInAs(QString::fromLatin1(k.user), QStringLiteral("super"));
        w.member.txtMedCode->setText(QString::fromLatin1(k.code));
        uitest::click(&w, QStringLiteral("cmdUpdateBenevant"));
        EXPECT_EQ(ui::ModalHost::shownCount() - shown, k.verification ? 1 : 0) << k.code;
        EXPECT_EQ(stored(), k.updated ? QString::fromLatin1(k.code) : before) << k.code;
        if (k.updated) {
            // The description beside the code must follow the update too: NS reads Employed -
            // Private, NG Employed - Government.
            EXPECT_EQ(w.member.txtMedDescription->text(),
                      QString::fromLatin1(QByteArray(k.code) == "NS" ? "Employed - Private"
                                                                     : "Employed - Government"));
        }
    }
}

// The visit runs from 9:10 to 14:30 on one day. A discharge time left at 00:00 would lie more than
// nine hours before the admission, so the time is checked in the new claim, in the table and on
// reopening.
TEST_F(MendedFaultsTest, an_emergency_room_visit_keeps_its_discharge_time_through_a_save)
{
    const QString visit = outPatient();
    const QDateTime came(QDate(2024, 6, 3), QTime(9, 10));
    // The visit's own end shows, through the emergency room or not: a picker kept at midnight
    // would store and send a discharge hours before the admission.
    const struct
    {
        bool er;
        const char *shown;
    } cases[] = {{true, "14:30:00"}, {false, "14:30:00"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.er ? "emergency room" : "clinic");
        // The claim saved by the first case is removed, so that the second also starts from the
        // visit's own dates.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {visit});
        // The emergency room number is the only thing that differs between the cases; admission
        // and discharge are written the same both times.
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = ?, DcrDate = "
                                      "?, ERNum = ? WHERE IDNum = ?"),
                       {came, QDateTime(came.date(), QTime(14, 30)),
                        k.er ? QStringLiteral("ER-77") : QString(), visit});
        app::State().CurrentIDNum = visit;
        {
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            ASSERT_FALSE(w.StoredClaimFound);
            // Date and time are held by separate pickers, and the save has to join them into the
            // one DischargeDate read back below.
            EXPECT_EQ(w.patientFrame.dtpDcr->date(), came.date());
            EXPECT_EQ(w.patientFrame.dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")),
                      QString::fromLatin1(k.shown));
            w.patientFrame.txtDays->setText(QStringLiteral("0"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted);
        }
        EXPECT_EQ(conn()
                      .query(QStringLiteral(
                                 "SELECT DischargeDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                             {visit})
                      .dateTime(QStringLiteral("DischargeDate")),
                  QDateTime(came.date(), QTime::fromString(QString::fromLatin1(k.shown),
                                                           QStringLiteral("HH:mm:ss"))));
        uitest::PromptScript script;
        frmEntryACR again;
        // This time comes from the stored claim, whereas the first window took it from the visit.
        EXPECT_EQ(again.patientFrame.dpDcrTime->time().toString(QStringLiteral("HH:mm:ss")),
                  QString::fromLatin1(k.shown));
    }
}

// Eight diagnoses give 9 rows and current row 8. Two give the minimum of 6 rows and row 5,
// although only two rows are filled. Seven with a closing ";" give 8 rows but leave the current
// row at 2.
TEST_F(MendedFaultsTest, the_history_split_leaves_the_current_row_on_the_last_row)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    // A text that ends in its last diagnosis moves to the last of n + 1 rows (at least 6);
    // one that ends with ";" leaves the current row where it was.
    const struct
    {
        const char *text;
        int rows, row;
    } cases[] = {{"A;B;C;D;E;F;G;H", 9, 8},
                 {"FEVER; COUGH", 6, 5},
                 {"FEVER", 6, 5},
                 {"A;B;C;D;E;F;G;", 8, 2}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.text);
        // The grid starts larger than any result, so the row count shows that the split also
        // shrinks it. Row 2 is a start that no moved case ends on.
        w.diagnosis.geDx->setRows(30);
        w.diagnosis.geDx->setRow(2);
        // Both ways of splitting must agree on rows and current row. The second runs on the grid
        // the first has left, with only the current row set back.
        for (bool withCodes : {false, true}) {
            QString text = QString::fromLatin1(k.text);
            withCodes ? w.diagnosis.SplitDiagnosisWithCodes(text)
                      : w.diagnosis.SplitDiagnosisText(text);
            EXPECT_EQ(w.diagnosis.geDx->Rows(), k.rows) << "with codes " << withCodes;
            EXPECT_EQ(w.diagnosis.geDx->Row(), k.row) << "with codes " << withCodes;
            w.diagnosis.geDx->setRow(2);
        }
    }
    // A laterality cell current during the split is not marked by the move.
    w.diagnosis.geDx->setRows(30);
    // The current cell is put in column 7 and blank before the split, so a mark set while the
    // current row moves would show in one of the rows checked below.
    w.diagnosis.geDx->setRow(3);
    w.diagnosis.geDx->setCol(7);
    w.diagnosis.geDx->setTextMatrix(3, 7, QString());
    QString text = QStringLiteral("FEVER; COUGH");
    w.diagnosis.SplitDiagnosisText(text);
    for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(r, 7), QString()) << "row " << r;
}

using ClientBranchesTest = EntryWindowTest;

// Each row of the table is one client's full set of answers, so a rule that leaks to another
// client fails as surely as one that is missing. QRV, for instance, turns on the package label and
// the transmittal category and nothing else.
TEST_F(ClientBranchesTest, each_client_code_switches_its_own_rules_and_no_other)
{
    // Columns: admission time (in-patient), discharge (in-patient), discharge time
    // (out-patient), keeps stored discharge, benefit-package label, transmittal category,
    // diagnosis codes split, patient history skipped, patient history reread.
    // clang-format off
    const struct { const char *client; std::array<bool, 9> rules; } cases[] = {
        {"RWYF", {false, true, true, true, false, false, false, false, false}},
        {"KZV", {true, true, true, false, false, false, false, false, false}},
        {"TQWN", {false, true, true, false, false, false, false, false, false}},
        {"UVQ", {false, true, true, false, false, false, false, true, false}},
        {"KWO", {false, true, true, false, false, false, false, false, false}},
        {"XPB", {false, false, true, false, false, false, true, false, false}},
        {"OQRV", {false, false, true, false, false, false, false, false, false}},
        {"QRV", {false, false, false, false, true, true, false, false, false}},
        {"EXBNT", {false, false, false, false, true, false, false, false, false}},
        {"FYRADE", {false, false, false, false, false, false, false, false, true}},
        {"YBAV", {false, false, false, false, false, false, false, false, false}},
    };
    // clang-format on
    namespace r = claim_record::rules;
    for (const auto &k : cases) {
        // The rules read the client name when they are called, so changing the setting is enough
        // and no window is needed.
        app::Settings().ClientName = QString::fromLatin1(k.client);
        // The calls stand in the order of the table's columns; a new rule has to be added at the
        // same position in both.
        const std::array<bool, 9> got = {r::inPatientAdmissionTimeEditable(),
                                         r::inPatientDischargeEditable(),
                                         r::outPatientDischargeTimeEditable(),
                                         r::keepsStoredDischarge(),
                                         r::labelsBenefitPackage(),
                                         r::usesTransmittalCategory(),
                                         r::splitsDiagnosisCodes(),
                                         r::skipsPatientHistory(),
                                         r::rereadsPatientHistory()};
        EXPECT_EQ(got, k.rules) << k.client;
    }
}

// For each client one window is opened on an in-patient and one on an out-patient, since the same
// pickers follow different rules for the two.
TEST_F(ClientBranchesTest, the_window_enables_pickers_and_shows_client_frames_by_client)
{
    const QString inId = inPatient();
    const QString outId = outPatient();
    const struct
    {
        const char *client;
        bool admTime, dcrDate, outDcrTime, transFrame;
    } cases[] = {{"KZV", true, true, true, false},
                 {"RWYF", false, true, true, false},
                 {"XPB", false, false, true, false},
                 {"QRV", false, false, false, true},
                 {"YBAV", false, false, false, false}};
    for (const auto &k : cases) {
        app::Settings().ClientName = QString::fromLatin1(k.client);
        {
            // The inner scope destroys the in-patient window and its script before those for the
            // out-patient are built.
            app::State().CurrentIDNum = inId;
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            EXPECT_FALSE(w.patientFrame.dtpAdm->isEnabled()) << k.client;
            EXPECT_EQ(w.patientFrame.dpAdmTime->isEnabled(), k.admTime) << k.client;
            // dcrDate is checked through the discharge time picker of the in-patient. For XPB that
            // picker is disabled here, yet enabled for an out-patient below.
            EXPECT_EQ(w.patientFrame.dpDcrTime->isEnabled(), k.dcrDate) << k.client;
            // isVisible() is false for anything in a window not yet shown, so this check has
            // meaning only after show().
            if (!k.transFrame) {
                EXPECT_FALSE(w.member.fraTrans->isVisible()) << k.client;
            }
        }
        app::State().CurrentIDNum = outId;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // The admission date can be edited for an out-patient under all five clients, the opposite
        // of the in-patient check above.
        EXPECT_TRUE(w.patientFrame.dtpAdm->isEnabled()) << k.client;
        EXPECT_EQ(w.patientFrame.dpDcrTime->isEnabled(), k.outDcrTime) << k.client;
    }
}

} // namespace
