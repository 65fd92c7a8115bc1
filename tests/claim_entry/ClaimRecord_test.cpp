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

    // The direct window's input: ten doctor rows, no cardiologists, footer, confinement or
    // own columns, and the codes stored as typed.
    ClaimInput directInput() const
    {
        ClaimInput in = input();
        in.doctors.physicians[2] = {};
        in.doctors.cardiologists.reset();
        in.doctors.grid = claim_record::DoctorGrid::Direct;
        in.confinement.reset();
        in.footerRemarks.reset();
        in.caseRate.reset();
        in.diagnosisCodeLookup = false;
        in.direct = ClaimInput::DirectPart{};
        return in;
    }
    // Every row of the claim written before goes, and the claim object forgets it.
    void forgetClaim()
    {
        entryrows::forget(conn(), id,
                          {"tbMedPatient", "tbMedDiagnosis", "tbMedDoctors", "tbMedClaimCharges",
                           "tbMedFooterRemarks", "tbMedConfinementInfo"});
        claim = ClaimObject();
        EXPECT_FALSE(claim.LoadClaim(conn(), id));
    }
    QDate doctorDate(const char *type, int line)
    {
        return conn()
            .query(QStringLiteral("SELECT DatePerformed FROM Benevant.tbMedDoctors WHERE IDNum = "
                                  "? AND DocType = ? AND LineNo = ?"),
                   {id, QString::fromLatin1(type), line})
            .dateTime(QStringLiteral("DatePerformed"))
            .date();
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
        {"no days", [](ClaimInput &in) { in.patient.confinementDays.clear(); },
         F::ConfinementDays, 0, 0, QStringLiteral("Unable to save. Please check (Confinement Days)!")},
        {"blank days", [](ClaimInput &in) { in.patient.confinementDays = QStringLiteral("   "); },
         F::ConfinementDays, 0, 0, QStringLiteral("Unable to save. Please check (Confinement Days)!")},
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

TEST_F(ClaimRecordTest, a_doctor_code_the_master_lacks_gives_a_line_without_name_or_numbers)
{
    ClaimInput in = input();
    in.doctors.anesthesiologists[3].code = QStringLiteral("NOBODY");
    const claim_record::SaveResult r = save(in, SaveMode::Save);
    ASSERT_TRUE(r.saved) << r.error.toStdString();
    EXPECT_FALSE(r.refusal);
    const db::ResultSet line = conn().query(
        QStringLiteral("SELECT DocCode, COALESCE(DocName, '') || '/' || COALESCE(TinNumber, '') "
                       "|| '/' || COALESCE(VLDANumber, '') AS kept FROM Benevant.tbMedDoctors "
                       "WHERE IDNum = ? AND DocType = 'A' AND LineNo = 4"),
        {id});
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.text(QStringLiteral("DocCode")), QStringLiteral("NOBODY"));
    EXPECT_EQ(line.text(QStringLiteral("kept")), QStringLiteral("//"));
    // A code the master knows still brings its name.
    EXPECT_EQ(value("SELECT DocName AS v FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
                    "DocType = 'P' AND LineNo = 1"),
              doctorName(doctors[0]));
}

TEST_F(ClaimRecordTest, any_text_the_days_box_admits_is_saved_as_the_days_it_begins_with)
{
    const struct
    {
        const char *typed;
        int days;
    } cases[] = {{"0", 0}, {"4", 4}, {" 12 ", 12}, {"12.5", 12}, {".", 0}, {"3.", 3}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        ClaimInput in = input();
        in.patient.confinementDays = QString::fromLatin1(k.typed);
        in.caseRate->storePatientDays = true;
        const claim_record::SaveResult r = save(in, SaveMode::Save);
        ASSERT_TRUE(r.saved) << (r.refusal ? r.refusal->text : r.error).toStdString();
        EXPECT_EQ(value("SELECT PatientDays AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  QString::number(k.days));
    }
}

TEST_F(ClaimRecordTest, cash_meds_and_the_form_1_member_are_written_only_where_a_window_keeps_them)
{
    const struct
    {
        const char *window;
        bool caseRateCodes, packageAndRefiled;
        std::optional<bool> cashMeds;
        const char *storedCashMeds, *form1Member;
    } cases[] = {
        {"case rates", true, true, false, "0", "RM-0001"},
        {"standard, cash medicines allowed", false, true, false, "0", "KEPT-01"},
        {"standard, cash medicines not allowed", false, true, std::nullopt, "1", "KEPT-01"},
        {"oldest, cash medicines not allowed", false, false, std::nullopt, "1", "KEPT-01"},
        {"oldest, cash medicines allowed", false, false, false, "0", "KEPT-01"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.window);
        ASSERT_TRUE(save(input(), SaveMode::Save).saved);
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = 1 WHERE IDNum = ?"),
            {id});
        entryrows::forget(conn(), id, {"tbMedForm1"});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) "
                                      "VALUES (?, 'KEPT-01')"),
                       {id});
        ClaimInput in = input();
        in.caseRate->caseRateCodes = k.caseRateCodes;
        in.caseRate->packageAndRefiled = k.packageAndRefiled;
        in.caseRate->cashMeds = k.cashMeds;
        ASSERT_TRUE(save(in, SaveMode::Save).saved);
        EXPECT_EQ(value("SELECT isCashMeds AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  QString::fromLatin1(k.storedCashMeds));
        EXPECT_EQ(value("SELECT MemberNumber AS v FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
                  QString::fromLatin1(k.form1Member));
        // The columns every window writes still are.
        EXPECT_EQ(value("SELECT TRIM(CaseType) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  QStringLiteral("C"));
    }
}

TEST_F(ClaimRecordTest, the_standard_generation_stores_lines_6_to_20_and_leaves_their_details)
{
    // Stored with the details of line 7, as the case-rate window keeps them.
    ClaimInput in = input();
    in.diagnoses[6] = {QStringLiteral("LINE 7"),     QStringLiteral("A91"),
                       QStringLiteral("66984"),      QStringLiteral("PHACO"),
                       QStringLiteral("03/02/2024"), QStringLiteral("R")};
    ASSERT_TRUE(save(in, SaveMode::Save).saved);
    // The standard window has a diagnosis and a code only.
    for (SaveMode mode : {SaveMode::Save, SaveMode::SaveForPrint}) {
        ClaimInput standard = input();
        standard.caseRate->caseRateCodes = false;
        for (claim_record::DiagnosisInput &d : standard.diagnoses)
            d = {d.diagnosis, d.icdCode, {}, {}, {}, {}};
        standard.diagnoses[6] = {
            QStringLiteral("LINE 7 AGAIN"), QStringLiteral("h26.9"), {}, {}, {}, {}};
        standard.diagnoses[19] = {QStringLiteral("LINE 20"), QString(), {}, {}, {}, {}};
        ASSERT_TRUE(save(standard, mode).saved);
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, "
                           "DateOfOperation, Laterality FROM Benevant.tbMedDiagnosis WHERE IDNum "
                           "= ? AND DiagID IN (2, 7, 20, 21) ORDER BY DiagID"),
            {id});
        QStringList lines;
        for (const auto &row : rs.rows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            lines << cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(lines,
                  (QStringList{QStringLiteral("2|CATARACT|H26.9|66984|PHACO|03/02/2024|R"),
                               QStringLiteral("7|LINE 7 AGAIN|H26.9|66984|PHACO|03/02/2024|R"),
                               QStringLiteral("20|LINE 20|||||"),
                               QStringLiteral("21|LINE 21||11111|||L")}));
    }
}

TEST_F(ClaimRecordTest, each_grid_dates_a_new_undated_line_and_a_cleared_stored_date_its_own_way)
{
    using G = claim_record::DoctorGrid;
    const QDate zero(1899, 12, 30), sentinel(1900, 1, 1), stored(2024, 3, 2);
    const struct
    {
        G grid;
        QDate newPhysician, clearedAnesthesiologist;
    } cases[] = {
        {G::WithCardiologists, sentinel, sentinel},
        {G::ThreeRoles, zero, stored},
        {G::Direct, zero, stored},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(int(k.grid));
        forgetClaim();
        ClaimInput in = k.grid == G::Direct ? directInput() : input();
        if (k.grid == G::ThreeRoles) {
            in.doctors.cardiologists.reset();
            in.doctors.grid = G::ThreeRoles;
        }
        in.doctors.physicians[0].datePerformed.clear();
        in.doctors.anesthesiologists[0] = in.doctors.surgeons[0];
        in.doctors.anesthesiologists[0].datePerformed = QStringLiteral("03/02/2024");
        ASSERT_TRUE(save(in, SaveMode::Save).saved);
        EXPECT_EQ(doctorDate("P", 1), k.newPhysician);
        EXPECT_EQ(doctorDate("A", 1), stored);
        // Saved again as it reopens, the date cell left empty.
        in.doctors.anesthesiologists[0].datePerformed.clear();
        in.doctors.physicians[0].datePerformed.clear();
        ASSERT_TRUE(save(in, SaveMode::Save).saved);
        EXPECT_EQ(doctorDate("A", 1), k.clearedAnesthesiologist);
        EXPECT_EQ(doctorDate("P", 1), k.newPhysician) << "a stored line keeps its date";
    }
}

TEST_F(ClaimRecordTest, a_new_direct_claim_stores_its_hospital_number_trimmed)
{
    forgetClaim();
    ClaimInput in = directInput();
    in.patient.idNum = QStringLiteral(" NEW");
    in.patient.hospitalNumber = QStringLiteral(" NEW");
    const claim_record::SaveResult r = save(in, SaveMode::Save);
    ASSERT_TRUE(r.saved) << r.error.toStdString();
    ASSERT_TRUE(r.idNum.endsWith(QLatin1Char('D'))) << r.idNum.toStdString();
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT HospNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {r.idNum})
            .text(QStringLiteral("HospNum")),
        QStringLiteral("NEW"));
}

TEST_F(ClaimRecordTest, a_window_that_looks_no_code_up_stores_the_codes_as_typed)
{
    ClaimInput in = input();
    in.diagnosisCodeLookup = false;
    in.diagnoses[1].icdCode = QStringLiteral("zz9.9");
    const claim_record::SaveResult r = save(in, SaveMode::Save);
    ASSERT_TRUE(r.saved) << (r.refusal ? r.refusal->text : r.error).toStdString();
    EXPECT_TRUE(r.checkedCodes.isEmpty());
    EXPECT_EQ(value("SELECT ICDCode AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND "
                    "DiagID = 2"),
              QStringLiteral("zz9.9"));
    EXPECT_EQ(value("SELECT TRIM(ICDCode) AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND "
                    "DiagID = 1"),
              QStringLiteral("j18.9"));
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
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("FIRST SAVE"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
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
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("SECOND SAVE"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(script.depths, std::vector<int>{0});
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_EQ(w.patientFrame.txtPatInfo[2]->text(), QStringLiteral("SECOND SAVE"));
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
    w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("THIRD SAVE"));
    w.patientFrame.txtDays->setText(QStringLiteral("3"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.depths, std::vector<int>{0});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(lastName(id), QStringLiteral("THIRD SAVE"));
}

} // namespace
