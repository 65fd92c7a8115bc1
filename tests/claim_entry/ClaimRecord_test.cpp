// The claim record service driven without a window: what it stores in each mode, what it
// refuses before writing, and a failing write taking the whole save back. Then the entry
// window telling the service's outcome only once the transaction is over.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/record/ClaimRecord.h"

#include "components/claims/clsBenevant.h"
#include "components/icd10/ICDCodeSearch.h"
#include "platform/db/Connection.h"

#include <QLineEdit>

#include <functional>

namespace {

using claim_record::ClaimInput;
using claim_record::ClaimRecord;
using claim_record::Refusal;
using claim_record::SaveMode;

class ClaimRecordTest : public EntryWindowTest
{
protected:
    void SetUpDb() override
    {
        EntryWindowTest::SetUpDb();
        id = dischargedInPatient();
        doctors = doctorIds(3);
        ASSERT_EQ(doctors.size(), 3);
        ASSERT_FALSE(claim.LoadClaim(conn(), id)) << "the admission has a claim already";
        // The computed claim's row, as a computation window leaves it.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, CaseType) VALUES (?, 'X')"),
            {id});
    }

    // A claim as an entry window fills it: every part given.
    ClaimInput input() const
    {
        ClaimInput in;
        in.patient.idNum = QStringLiteral(" %1 ").arg(id);
        in.patient.lastName = QStringLiteral("RECORD");
        in.patient.firstName = QStringLiteral("ANA");
        in.patient.age = QStringLiteral("3 D");
        in.patient.sex = QStringLiteral("F");
        in.patient.caseType = QStringLiteral("C");
        in.patient.admittedOn = QDate(2024, 3, 1);
        in.patient.admittedAt = QTime(8, 30);
        in.patient.dischargedOn = QDate(2024, 3, 4);
        in.patient.dischargedAt = QTime(10, 0);
        in.patient.admittingDiagnosis = QStringLiteral(" FEVER ");
        in.patient.confinementDays = QStringLiteral("3");
        in.patient.encoderCode = app::EmployeeCode();
        in.member.memberNumber = QStringLiteral("RM-0001");
        in.member.memberType = 2;
        in.member.birthDate = QDate(1980, 4, 5);
        in.diagnoses = {{QStringLiteral("PNEUMONIA"), QStringLiteral("j18.9 "), {}, {}, {}, {}},
                        {QStringLiteral("CATARACT"), QStringLiteral("H26.9"),
                         QStringLiteral("66984"), QStringLiteral("PHACO"),
                         QStringLiteral("03/02/2024"), QStringLiteral("R")}};
        // The twenty-first line's details are kept beside the first twenty.
        while (in.diagnoses.size() < 21)
            in.diagnoses.push_back({});
        in.diagnoses[20] = {
            QStringLiteral("LINE 21"), QString(), QStringLiteral("11111"), QString(), QString(),
            QStringLiteral("L")};
        const char *captions[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others",
                                  "d. O.R. Fee", "e. Outside"};
        for (size_t r = 0; r < 5; ++r)
            in.charges[r].caption = QString::fromLatin1(captions[r]);
        in.charges[0] = {in.charges[0].caption, money("3000.10"), money("2000.05"),
                         money("1000.05")};
        auto line = [](const QString &code, const char *date, const char *actual) {
            return claim_record::DoctorInput{code,
                                             QStringLiteral("VISITS"),
                                             QString::fromLatin1(date),
                                             money(actual),
                                             money("0.01"),
                                             money("0")};
        };
        in.doctors.physicians[0] = line(doctors[0], "03/02/2024", "1500.55");
        in.doctors.physicians[2] = line(doctors[1], "", "800.25");
        in.doctors.surgeons[0] = line(doctors[2], "03/03/2024", "9000");
        in.doctors.cardiologists.emplace();
        (*in.doctors.cardiologists)[0] = line(doctors[1], "03/04/2024", "2500.5");
        claim_record::ConfinementInput &c = in.confinement.emplace();
        c.disposition = QStringLiteral("H");
        c.paidBy = {true, false, true};
        c.drugsOutside = money("250.75");
        c.labOutside = money("999999999999.99");
        in.footerRemarks = QStringLiteral(" FOR REVIEW ");
        claim_record::CaseRateInput &r = in.caseRate.emplace();
        r.firstCode = QStringLiteral(" A91 ");
        r.refiled = true;
        in.transmittalCategory = QStringLiteral("E");
        return in;
    }

    static db::Money money(const char *text)
    {
        return *db::Money::fromDecimalText(QString::fromLatin1(text));
    }

    claim_record::SaveResult save(const ClaimInput &in, SaveMode mode)
    {
        ClaimRecord record(conn(), claim, app::State().doctorMaster, icd);
        return record.save(in, mode);
    }

    QString value(const QString &sql) { return conn().query(sql, {id}).text(QStringLiteral("v")); }
    QString value(const char *sql) { return value(QString::fromLatin1(sql)); }
    int rows(const char *table)
    {
        return value(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.%1 WHERE IDNum = ?")
                         .arg(QLatin1String(table)))
            .toInt();
    }
    // The rows of the claim in every table the save writes.
    QList<int> everyRow()
    {
        QList<int> n;
        for (const char *t : {"tbMedPatient", "tbMedDiagnosis", "tbMedDoctors", "tbMedClaimCharges",
                              "tbMedConfinementInfo", "tbMedFooterRemarks"})
            n << rows(t);
        return n;
    }

    QString id;
    QStringList doctors;
    ClaimObject claim;
    ICDCodeSearch icd;
};

TEST_F(ClaimRecordTest, each_mode_stores_the_claim_and_the_parts_the_window_gave)
{
    struct Case
    {
        const char *what;
        SaveMode mode;
        const char *days;
        bool bare; // no cardiologists, confinement, footer, own columns or category
        const char *category;
    } const cases[] = {
        {"save", SaveMode::Save, "3", false, "E"},
        {"save for print: no days asked, no category", SaveMode::SaveForPrint, "", false, ""},
        {"a window without the optional parts", SaveMode::Save, "3", true, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (const char *t : {"tbMedPatient", "tbMedDiagnosis", "tbMedDoctors", "tbMedClaimCharges",
                              "tbMedFooterRemarks", "tbMedConfinementInfo"})
            conn().execute(
                QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(t)),
                {id});
        ASSERT_FALSE(claim.LoadClaim(conn(), id));
        ClaimInput in = input();
        in.patient.confinementDays = QString::fromLatin1(k.days);
        if (k.bare) {
            in.doctors.cardiologists.reset();
            in.confinement.reset();
            in.footerRemarks.reset();
            in.caseRate.reset();
            in.transmittalCategory.reset();
        }
        const claim_record::SaveResult r = save(in, k.mode);
        ASSERT_TRUE(r.saved) << r.error.toStdString();
        EXPECT_FALSE(r.refusal);
        EXPECT_EQ(r.notes, QStringList());
        EXPECT_EQ(conn().transactionDepth(), 0);
        EXPECT_EQ(r.checkedCodes.value(1), QStringLiteral("J18.9"));

        EXPECT_EQ(value("SELECT LastName || '/' || Age || '/' || MemberType || '/' || "
                        "AdmittingDiagnosis AS v FROM Benevant.tbMedPatient WHERE IDNum = ? "
                        "AND isClaimStored = 1"),
                  QStringLiteral("RECORD/0/2/FEVER"));
        EXPECT_EQ(value("SELECT CaseType AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  QStringLiteral("C"));
        // Codes as the table writes them; the details of the line past the twentieth.
        EXPECT_EQ(value("SELECT ICDCode AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND "
                        "DiagID = 1"),
                  QStringLiteral("J18.9"));
        EXPECT_EQ(value("SELECT RVSCode || Laterality AS v FROM Benevant.tbMedDiagnosis WHERE "
                        "IDNum = ? AND DiagID = 21"),
                  QStringLiteral("11111L"));
        EXPECT_EQ(conn()
                      .query(QStringLiteral("SELECT ActualRoomBoard AS v FROM "
                                            "Benevant.tbMedClaimCharges WHERE IDNum = ?"),
                             {id})
                      .money(QStringLiteral("v")),
                  money("3000.10"));
        // The doctors in the claim and beside it, fees to the cent.
        auto fee = [&](const char *type, int line) {
            const db::ResultSet rs = conn().query(
                QStringLiteral("SELECT ActualPF FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
                               "DocType = ? AND LineNo = ?"),
                {id, QString::fromLatin1(type), line});
            return rs.isEmpty() ? std::optional<db::Money>() : rs.money(QStringLiteral("ActualPF"));
        };
        EXPECT_EQ(fee("P", 1), money("1500.55"));
        EXPECT_EQ(fee("P", 9), money("800.25"));
        EXPECT_EQ(fee("S", 1), money("9000"));
        EXPECT_EQ(fee("C", 3), k.bare ? std::optional<db::Money>() : money("2500.5"));
        EXPECT_EQ(rows("tbMedConfinementInfo"), k.bare ? 0 : 1);
        EXPECT_EQ(rows("tbMedFooterRemarks"), k.bare ? 0 : 1);
        if (!k.bare) {
            EXPECT_EQ(value("SELECT PatientDisposition AS v FROM Benevant.tbMedConfinementInfo "
                            "WHERE IDNum = ?"),
                      QStringLiteral("H"));
            const db::ResultSet a = conn().query(
                QStringLiteral("SELECT PaidBy, DrugsOutside, LabOutside, "
                               "FirstICDRVS FROM Benevant.tbMedActual WHERE IDNum = ?"),
                {id});
            EXPECT_EQ(a.text(QStringLiteral("PaidBy")), QStringLiteral("MBO"));
            EXPECT_EQ(a.money(QStringLiteral("DrugsOutside")), money("250.75"));
            EXPECT_EQ(a.money(QStringLiteral("LabOutside")), db::Money::maxAmount());
            EXPECT_EQ(a.text(QStringLiteral("FirstICDRVS")), QStringLiteral("A91"));
            EXPECT_EQ(value("SELECT FooterRemarks AS v FROM Benevant.tbMedFooterRemarks WHERE "
                            "IDNum = ?"),
                      QStringLiteral("FOR REVIEW"));
        }
        EXPECT_EQ(value("SELECT TransMemberType AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  QString::fromLatin1(k.category));
        // The object remembers the stored claim: saving it again is no stale save.
        EXPECT_TRUE(save(in, k.mode).saved);
    }
}

TEST_F(ClaimRecordTest, a_refusal_names_the_field_and_leaves_nothing_written)
{
    using F = Refusal::Field;
    struct Case
    {
        const char *what;
        std::function<void(ClaimInput &)> change;
        F field;
        int line, column;
        QString text;
    };
    // clang-format off
    const Case cases[] = {
        {"no admission number", [](ClaimInput &in) { in.patient.idNum = QStringLiteral("  "); },
         F::AdmissionNumber, 0, 0, QStringLiteral("The claim has no admission number and cannot be saved.")},
        {"a new claim without a name", [](ClaimInput &in) {
             in.patient.nameRequired = true;
             in.patient.lastName = QStringLiteral(" ");
             in.patient.firstName.clear();
         },
         F::PatientName, 0, 0, QStringLiteral("The claim has no patient's name and cannot be saved.")},
        {"days not a number", [](ClaimInput &in) { in.patient.confinementDays = QStringLiteral("x"); },
         F::ConfinementDays, 0, 0, QStringLiteral("Please enter the number of confinement days.")},
        {"negative days", [](ClaimInput &in) { in.patient.confinementDays = QStringLiteral("-1"); },
         F::ConfinementDays, 0, 0, QStringLiteral("Please enter the number of confinement days.")},
        {"age in words", [](ClaimInput &in) { in.patient.age = QStringLiteral(" ten "); },
         F::Age, 0, 0, QStringLiteral("The Age \"ten\" is not a number. Enter the years, or the days or months as 3 D or 5 M.")},
        {"code not in the table", [](ClaimInput &in) { in.diagnoses[1].icdCode = QStringLiteral("zz9.9"); },
         F::DiagnosisCode, 2, 2, QStringLiteral("The ICD-10 Code \"ZZ9.9\" of diagnosis 2 is not in the ICD-10 table.")},
        {"operation date", [](ClaimInput &in) { in.diagnoses[1].dateOfOperation = QStringLiteral("02/30/2024"); },
         F::OperationDate, 2, 5, QStringLiteral("The Date of Operation \"02/30/2024\" of diagnosis 2 is not a date (mm/dd/yyyy).")},
        {"negative patient claim", [](ClaimInput &in) { in.charges[3].patient = -money("0.01"); },
         F::Charge, 4, 3, QStringLiteral("The Patient Claim of \"d. O.R. Fee\" cannot be negative.")},
        {"cardiologist date", [](ClaimInput &in) { (*in.doctors.cardiologists)[1].datePerformed = QStringLiteral("13/01/2024"); },
         F::DoctorDate, 7, 7, QStringLiteral("The Date Performed \"13/01/2024\" of Cardiologist 2 is not a date (mm/dd/yyyy).")},
        {"unknown doctor", [](ClaimInput &in) { in.doctors.anesthesiologists[3].code = QStringLiteral(" nobody "); },
         F::DoctorCode, 16, 1, QStringLiteral("The doctor code nobody of Anesthesiologist 4 is not in the doctors' master file.")},
    };
    // clang-format on
    const QList<int> before = everyRow();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ClaimInput in = input();
        k.change(in);
        conn().resetStatementCount();
        const claim_record::SaveResult r = save(in, SaveMode::Save);
        EXPECT_FALSE(r.saved);
        ASSERT_TRUE(r.refusal);
        EXPECT_EQ(r.refusal->field, k.field);
        EXPECT_EQ(r.refusal->text, k.text);
        EXPECT_EQ(r.refusal->line, k.line);
        EXPECT_EQ(r.refusal->column, k.column);
        EXPECT_TRUE(r.error.isEmpty());
        // At most the read of the codes was sent: no transaction, no write.
        EXPECT_EQ(conn().transactionDepth(), 0);
        EXPECT_LE(conn().statementCount(), 1u);
        EXPECT_EQ(everyRow(), before);
        EXPECT_TRUE(claim.LastName.isEmpty()) << "the claim object took the refused input";
    }
    // Save for print stores without the days.
    ClaimInput in = input();
    in.patient.confinementDays.clear();
    EXPECT_TRUE(save(in, SaveMode::SaveForPrint).saved);
    // Only a claim made now needs the name: one stored before is saved as it stands.
    ClaimInput unnamed = input();
    unnamed.patient.lastName.clear();
    unnamed.patient.firstName.clear();
    EXPECT_TRUE(save(unnamed, SaveMode::Save).saved);
}

TEST_F(ClaimRecordTest, a_failing_write_takes_the_save_back_and_a_failing_footer_is_a_note)
{
    const QList<int> before = everyRow();
    // The confinement block comes after the claim, its diagnoses and doctors.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedConfinementInfo"));
    for (SaveMode mode : {SaveMode::Save, SaveMode::SaveForPrint}) {
        const claim_record::SaveResult r = save(input(), mode);
        EXPECT_FALSE(r.saved);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("The claim was not saved: ")))
            << r.error.toStdString();
        EXPECT_TRUE(r.notes.isEmpty());
        EXPECT_EQ(conn().transactionDepth(), 0);
        EXPECT_EQ(rows("tbMedPatient"), before[0]);
        EXPECT_EQ(rows("tbMedDoctors"), before[2]);
        EXPECT_EQ(rows("tbMedDiagnosis"), before[1]);
        EXPECT_TRUE(claim.LastName.isEmpty()) << "the claim object keeps the rolled-back save";
        EXPECT_EQ(claim.Doctors.Physicians.Count(), 0);
    }

    // Without the footer table the rest of the save goes through, and the clerk is told.
    ClaimInput in = input();
    in.confinement.reset();
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedFooterRemarks"));
    for (SaveMode mode : {SaveMode::Save, SaveMode::SaveForPrint}) {
        const claim_record::SaveResult r = save(in, mode);
        ASSERT_TRUE(r.saved) << r.error.toStdString();
        ASSERT_EQ(r.notes.size(), 1);
        EXPECT_TRUE(
            r.notes[0].startsWith(QStringLiteral("Error occured while saving Footer remarks. ")))
            << r.notes[0].toStdString();
        EXPECT_EQ(value("SELECT LastName AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  QStringLiteral("RECORD"));
    }
}

// A prompt script that notes whether the window's connection held a transaction when each
// box was shown.
class PromptsAfterCommit : public uitest::PromptScript
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        depths.push_back(app::Db().transactionDepth());
        return PromptScript::message(request);
    }
    std::vector<int> depths;
};

class ClaimRecordWindowTest : public EntryWindowTest
{
protected:
    void SetUpDb() override
    {
        EntryWindowTest::SetUpDb();
        // The window's connection gives up on another workstation's lock after a second.
        testdb::signOutClerk();
        db::ConnectionInfo info = database().info();
        info.lockWaitSeconds = 1;
        testdb::signInClerk(info, testdb::Claims | testdb::DoctorMaster | testdb::MemberTypes |
                                      testdb::Patient | testdb::IcdSearch);
    }
    QString lastName(const QString &id)
    {
        return conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName"));
    }
};

TEST_F(ClaimRecordWindowTest, the_window_tells_a_lock_and_a_footer_failure_after_the_transaction)
{
    const QString id = dischargedInPatient();
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.txtPatInfo[2]->setText(QStringLiteral("FIRST SAVE"));
        w.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    ASSERT_EQ(lastName(id), QStringLiteral("FIRST SAVE"));

    // Another workstation holds the claim's header row: the save waits, gives up, and the
    // window says so once nothing is held any more.
    {
        PromptsAfterCommit script;
        script.expect(db::LockWaitOver, ui::Answer::Ok).containing().title(QStringLiteral("Error"));
        frmEntryACR w;
        w.show();
        auto other = database().connect();
        db::Transaction holding(*other);
        other->execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET LastName = 'HOLDER' WHERE IDNum = ?"),
            {id});
        w.txtPatInfo[2]->setText(QStringLiteral("SECOND SAVE"));
        w.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(script.depths, std::vector<int>{0});
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(w.txtPatInfo[2]->text(), QStringLiteral("SECOND SAVE"));
    }
    EXPECT_EQ(lastName(id), QStringLiteral("FIRST SAVE"));

    // The footer's own failure is told after the commit of the rest.
    PromptsAfterCommit script;
    frmEntryACR w;
    w.show();
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedFooterRemarks"));
    script.expect(QStringLiteral("Error occured while saving Footer remarks. "), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    w.txtPatInfo[2]->setText(QStringLiteral("THIRD SAVE"));
    w.txtDays->setText(QStringLiteral("3"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.depths, std::vector<int>{0});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(lastName(id), QStringLiteral("THIRD SAVE"));
}

} // namespace
