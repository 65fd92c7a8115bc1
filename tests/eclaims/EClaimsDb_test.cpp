// The export's procedures on the demo day: staging without doubles, the claims query's rows
// and value forms, the file number, and the set-wide detail reads agreeing with the
// per-claim ones.
#include "EClaimsWindowTest.h"

#include "eclaims/EClaimsDb.h"

#include "app/SettingsLoaders.h"

#include "platform/db/Procedures.h"

using eclaims::EClaimsDb;

// Takes the logged-in clerk, the two transmittals 0012 and 0013 and the SQL helpers from
// EClaimsTest; the name of its own groups the tests of the procedures.
class EClaimsProcedures : public EClaimsTest
{
};

TEST_F(EClaimsProcedures, staging_a_day_stages_each_transmittal_once_and_leaves_other_clerks_alone)
{
    EClaimsDb data(conn());
    // Another user's row for the same number goes in first, so the test shows that neither the
    // clerk's staging nor the later clearing touches it.
    data.stage(QStringLiteral("0012"), QStringLiteral("OTHER"));
    data.stage(QStringLiteral("0012"), employee());
    data.stage(QStringLiteral("0012"), employee()); // a second tick of the same number
    EXPECT_EQ(stagedRows(employee()), 1);
    // 0012 is already staged by hand and the call is made twice, so the exact list below proves
    // that the set grows by 0013 alone. staged() returns one entry per row, so a double would show
    // as a repeated number.
    data.stageAll(demoDayText(), employee(), demoType(), 2);
    data.stageAll(demoDayText(), employee(), demoType(), 2);
    EXPECT_EQ(staged(employee()), (QStringList{"0012", "0013"}));
    data.stageAll(demoDayText(), employee(), QString(), 1);
    EXPECT_EQ(staged(employee()),
              (QStringList{"0012", "0013"})); // the claim without a number adds none
    // Gives a member type that is sure to differ from the demo's: 3 becomes 4, and 7 wraps round
    // to 1.
    const QString otherType = QString::number(demoType().toInt() % 7 + 1);
    // The clerk's set is emptied first, as rows left from the calls above would hide whether this
    // call staged anything.
    data.clearStaged(employee());
    data.stageAll(demoDayText(), employee(), otherType, 2);
    EXPECT_EQ(staged(employee()), QStringList{});
    EXPECT_EQ(staged(QStringLiteral("OTHER")), QStringList{"0012"});
    // A date written day first with dots is refused with an exception instead of being taken as a
    // day without claims.
    EXPECT_THROW(data.stageAll(QStringLiteral("24.11.2026"), employee(), QString(), 1),
                 db::DbError);
}

TEST_F(EClaimsProcedures, the_claims_query_gives_one_row_per_staged_claim_in_the_documents_forms)
{
    EClaimsDb data(conn());
    data.stage(QStringLiteral("0012"), employee());
    // 0013 is staged by someone else only, so its claims must stay out of the clerk's rows.
    data.stage(QStringLiteral("0013"), QStringLiteral("OTHER"));
    // claimsOf() sorts by IDNum, so this is the claim expected in the first row, the one the value
    // checks read after moveFirst().
    const QString id = claimsOf(QStringLiteral("0012")).value(0);
    // The values are picked for their written form: a one-digit month, day and hour show that no
    // zero is put in front, and 14:30 shows the change to the 12-hour clock.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET AdmissionDate = ?, "
                                  "DischargeDate = ?, MiddleName = NULL WHERE IDNum = ?"),
                   {QDateTime(QDate(2026, 3, 4), QTime(7, 5)),
                    QDateTime(QDate(2026, 11, 9), QTime(14, 30)), id});
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedClaimCharges SET ActualRoomBoard = "
                                  "1200.50 WHERE IDNum = ?"),
                   {id});

    db::ResultSet rs =
        conn().callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_NEW"), {employee()});
    QStringList ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ids << rs.text("PxID");
    EXPECT_EQ(ids, claimsOf(QStringLiteral("0012")));
    // The loop above ran to the end of the set, so the cursor has to go back before a row is read.
    rs.moveFirst();
    // The number is made of the prefix 123456, the transmittal's day 2026-11-24 as 261124, and
    // 0012 with its zeros as stored. The changed admission and discharge dates play no part in it.
    EXPECT_EQ(rs.text("XMLNum"), "1234562611240012");
    EXPECT_EQ(rs.text("TotalClaims"), QString::number(ids.size()));
    EXPECT_EQ(rs.text("UserName"), "H0301234-CLAIMS");
    EXPECT_EQ(rs.text("HospitalCode"),
              one(QStringLiteral("SELECT AccreditationNo FROM Benevant.tbMedHospital")));
    EXPECT_EQ(rs.text("AdmissionDate"), "3/4/2026");
    EXPECT_EQ(rs.text("AdmissionTime"), "7:05:00 AM");
    EXPECT_EQ(rs.text("DischargeDate"), "11/9/2026");
    EXPECT_EQ(rs.text("DischargeTime"), "2:30:00 PM");
    EXPECT_TRUE(rs.isNull("PatientMiddleName"));           // a null stays null
    EXPECT_EQ(rs.text("HCITotalActualCharges"), "2500.5"); // no grouping, no trailing zeros
    EXPECT_EQ(rs.text("HCIValduniaBenefit"), "2150");
    EXPECT_EQ(rs.text("HCIDiscount"), "150");
    // Only the presence of these columns is checked, so a null value passes.
    for (const char *c : {"FirstDischargeDiagnosis", "HEMOSessionDate", "EnoughBenefitsHCI",
                          "DMSTotalAmount", "MemberSex", "PatientIs"})
        EXPECT_TRUE(rs.hasColumn(QString::fromLatin1(c))) << c;

    // Every demo claim carries its member's PIN and name.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (const char *c : {"MemberNumber", "MemberLastName", "MemberFirstName"})
            EXPECT_FALSE(rs.text(QString::fromLatin1(c)).trimmed().isEmpty())
                << rs.text("PxID").toStdString() << " " << c;

    // Nothing staged: no row.
    data.clearStaged(employee());
    EXPECT_TRUE(conn()
                    .callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_NEW"), {employee()})
                    .isEmpty());
}

TEST_F(EClaimsProcedures, the_file_number_is_prefix_year_month_day_and_the_number_unpadded)
{
    EClaimsDb data(conn());
    EXPECT_EQ(data.xmlNumber(employee(), QStringLiteral("01/09/2014")), "1"); // nothing staged
    // The claim has to be looked up before the update, which takes it out of 0013.
    const QString id = claimsOf(QStringLiteral("0013")).value(0);
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = '7', "
                                  "TransDate = ? WHERE IDNum = ?"),
                   {QDateTime(QDate(2014, 1, 9), QTime(0, 0)), id});
    data.stage(QStringLiteral("7"), employee());
    // Month and day are padded to two digits but the transmittal number isn't: 123456, 14, 01, 09
    // and 7 give 1234561401097.
    EXPECT_EQ(data.xmlNumber(employee(), QStringLiteral("01/09/2014")), "123456"
                                                                        "14"
                                                                        "01"
                                                                        "09"
                                                                        "7");
    // The staged 7 belongs to January 9, so asking for January 10 gives the same "1" as an empty
    // set.
    EXPECT_EQ(data.xmlNumber(employee(), QStringLiteral("01/10/2014")), "1"); // not of that day
    const db::ResultSet rs =
        conn().callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_NEW"), {employee()});
    EXPECT_EQ(rs.text("XMLNum"), "123456140109"
                                 "7"); // the document names the same number
    // Just one claim was moved to transmittal 7.
    EXPECT_EQ(rs.text("TotalClaims"), "1");
}

TEST_F(EClaimsProcedures, the_staged_detail_reads_give_each_claim_its_own_rows_in_order)
{
    EClaimsDb data(conn());
    data.stage(QStringLiteral("0012"), employee());
    data.stage(QStringLiteral("0013"), employee());
    const std::unique_ptr<eclaims::HeldClaims> held = data.stagedClaims(employee());
    const QStringList ids = claimsOf(QStringLiteral("0012")) + claimsOf(QStringLiteral("0013"));
    // Stops the test if the claim counts differ, as the comparisons below go through ids claim by
    // claim.
    ASSERT_EQ(held->claims().rowCount(), ids.size());
    int rows = 0;
    for (int kind : {1, 2, 3, 4, 6}) {
        for (const QString &id : ids) {
            // This result set hides the fixture's one() method inside the loop. It is the
            // per-claim read that the set-wide read has to match.
            const db::ResultSet one =
                conn().callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_Multiple"),
                                 {id, QString::number(kind)});
            const eclaims::DetailRows d = held->details(id, kind);
            // The sizes must agree before the loop below indexes d.rows by the row numbers of the
            // per-claim set.
            ASSERT_EQ(d.rows.size(), one.rowCount()) << id.toStdString() << " kind " << kind;
            rows += one.rowCount();
            for (int r = 0; r < one.rowCount(); ++r)
                for (int c = 0; c < one.columnCount(); ++c)
                    EXPECT_EQ(d.rs->at(d.rows[r], c), one.at(r, c))
                        << one.columns()[c].toStdString();
        }
    }
    // If every read came back empty, the comparisons above would pass without checking a value.
    EXPECT_GT(rows, 0);
    // Every kind the document reads has rows in the demo.
    for (int kind : {1, 2, 3, 6}) {
        int n = 0;
        for (const QString &id : ids)
            n += held->details(id, kind).rows.size();
        EXPECT_GT(n, 0) << "kind " << kind;
    }
    // A kind the procedure doesn't know is an error, not an empty result.
    EXPECT_THROW(conn().callQuery(QStringLiteral("BENEVANT..MedicRep_PatientXML_Multiple"),
                                  {ids.value(0), QStringLiteral("5")}),
                 db::DbError);
}

TEST_F(EClaimsProcedures, the_export_settings_load_with_the_hospital_settings_at_start_up)
{
    // startProgram ran the start-up loaders on the demo hospital.
    const app::HospitalSettings &s = app::Settings();
    EXPECT_EQ(s.XMLNumPrefix, "123456");
    EXPECT_EQ(
        s.HospitalMailingAddress,
        one(QStringLiteral("SELECT HospitalMailingAddress FROM Benevant.tbMedEClaimsSetting")));
    // one() returns an empty string when there is no row, so the equality above could hold with
    // nothing loaded.
    EXPECT_FALSE(s.HospitalMailingAddress.isEmpty());
    EXPECT_EQ(s.InsurerWebAddress, "https://eclaims.valdunia.example/documents");
    EXPECT_EQ(s.InsurerUserName, "H0301234-CLAIMS");
    for (const char *ok : {"123456", "000000"})
        EXPECT_TRUE(app::IsValidXMLNumPrefix(QString::fromLatin1(ok))) << ok;
    // A valid prefix is exactly six digits. The last two samples have six characters, so they fail
    // on the letter and the space, not on length.
    for (const char *bad : {"", "12345", "1234567", "12345a", " 12345"})
        EXPECT_FALSE(app::IsValidXMLNumPrefix(QString::fromLatin1(bad))) << bad;
    // Six characters again, the last an Arabic-Indic digit, which a Unicode-aware digit test such
    // as QChar::isDigit would accept.
    EXPECT_FALSE(app::IsValidXMLNumPrefix(QString::fromUtf8("12345٣"))); // a digit, not 0-9
}
