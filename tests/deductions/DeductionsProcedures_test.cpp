/*
 * Calls the stored deduction procedures directly for one admission and reads the tables back.
 * Compensable items go into Medic_DumpCompensable first, and the 22-field charge dump is then
 * drawn from them, so they must be stored before the dump is read or rebuilt.
 * Medic_InsertDumpCharges stores single dump lines, while Medic_RebuildChargeDump does the whole
 * job on the server and fills Medic_Compensable as well. The admission id, the clerk me and the
 * helpers count and value come from the SlashingTest base. The case type of an admission is tested
 * apart from this chain.
 */
#include "SlashingTest.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

class DeductionsProceduresTest : public SlashingTest
{
};

// The charge dump's 22 fields: a tagged drugs line gives the insurer nothing, the rest their
// allowed amount; only drugs and others carry a posted amount. Stored as given, an apostrophe
// kept, the three amounts a line may lack stored as 0.
TEST_F(DeductionsProceduresTest, ChargeDumpFieldsAndTheirStorage)
{
    const db::ResultSet rows =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetCompensableNew"), {id});
    ASSERT_EQ(rows.rowCount(), 7);
    ASSERT_EQ(rows.columnCount(), 14);
    // Thirteen values per row, in the order the insert takes them, which is not the order of the
    // columns read: column 5 goes in before 3 and 4. Seven rows make 91 values in one call.
    QVariantList args;
    for (int r = 0; r < rows.rowCount(); ++r)
        args << rows.at(r, 1) << rows.at(r, 2) << rows.at(r, 5) << rows.at(r, 3) << rows.at(r, 4)
             << rows.at(r, 6) << id << me << rows.at(r, 8) << rows.at(r, 10) << QStringLiteral("O")
             << QStringLiteral("1") << rows.at(r, 11);
    conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), args);
    conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), args); // never doubled
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id}),
        7);
    // Here isCompensable = 1 marks a slashed line, whatever the name suggests. D2 gets the mark
    // together with an allowed quantity and amount of 0, so its 1320 must drop out of the posted
    // sum below.
    conn().execute(
        QStringLiteral(
            "UPDATE Benevant.Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, "
            "AmountAllowed = 0 WHERE IDNum = ? AND Code = 'D2'"),
        {id});

    db::ResultSet dump =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetDumpChargesNew"), {id});
    ASSERT_EQ(dump.columnCount(), 22);
    EXPECT_EQ(dump.columns().value(20), QStringLiteral("VLDA AMount"));
    db::Money posted, vlda;
    for (dump.moveFirst(); !dump.eof(); dump.moveNext()) {
        if (dump.text(QStringLiteral("Position")) == QLatin1String("2"))
            posted += dump.money(QStringLiteral("VLDA Amount2"));
        if (dump.text(QStringLiteral("code")) == QLatin1String("RB1")) {
            EXPECT_TRUE(dump.isNull(QStringLiteral("VLDA Amount2")));
            vlda = dump.money(QStringLiteral("VLDA AMount"));
        }
    }
    EXPECT_EQ(posted.toPlainText(), QStringLiteral("610")); // 250 + 360, the slashed 1320 out
    EXPECT_EQ(vlda.toPlainText(), QStringLiteral("4500"));

    // The call at() takes the row number itself, so row 0 can still be read after the loop has run
    // to the end.
    QVariantList line;
    for (int c = 0; c < 22; ++c)
        line << dump.at(0, c);
    line[1] = QStringLiteral("MOTHER'S MILK");
    line[19] = QVariant();
    line[20] = QVariant();
    line[21] = QVariant();
    // With the earlier rows gone, the one row read back below has to be the line just inserted.
    conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCharges WHERE IDNum = ?"), {id});
    conn().call(QStringLiteral("Benevant..Medic_InsertDumpCharges"), line);
    const db::ResultSet stored =
        conn().query(QStringLiteral("SELECT Description, TotalAmount, VLDAAmount, VLDAAmount2 FROM "
                                    "Benevant.Medic_DumpCharges WHERE IDNum = ?"),
                     {id});
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.text(QStringLiteral("Description")), QStringLiteral("MOTHER'S MILK"));
    for (const char *c : {"TotalAmount", "VLDAAmount", "VLDAAmount2"}) {
        // Null is ruled out apart from the value, so the zero checked next is a stored 0 and not a
        // missing amount.
        EXPECT_FALSE(stored.isNull(QLatin1String(c))) << c;
        EXPECT_TRUE(stored.money(QLatin1String(c)).isZero()) << c;
    }

    // The server-side rebuild stores the same rows the two procedures would.
    conn().call(QStringLiteral("Benevant..Medic_RebuildChargeDump"), {id});
    // The MOTHER'S MILK line inserted by hand must have given way: a rebuild that only added its
    // seven rows would leave 8.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCharges WHERE IDNum = ?"),
              {id}),
        7);
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT SUM(VLDAAmount2) FROM Benevant.Medic_DumpCharges WHERE IDNum = ? "
                        "AND Position = '2'"),
                    {id})
                  .toDouble(),
              610.0);
    // The compensable items of drugs, others and the operating room, the slashed one marked.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_Compensable WHERE IDNum = ?"),
              {id}),
        6);
    EXPECT_EQ(value(QStringLiteral("SELECT ItemID FROM Benevant.Medic_Compensable WHERE IDNum = ? "
                                   "AND isCompensable = 1"),
                    {id}),
              QStringLiteral("D2"));
}

// The case type of an admission: stored once, replaced after.
TEST_F(DeductionsProceduresTest, PatientCaseTypeIsInsertedThenReplaced)
{
    EXPECT_TRUE(
        conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientCaseType"), {id}).isEmpty());
    conn().call(QStringLiteral("Benevant..Medic_InsertUpdatePatientCase"),
                {id, QStringLiteral("I")});
    conn().call(QStringLiteral("Benevant..Medic_InsertUpdatePatientCase"),
                {id, QStringLiteral("D")});
    const db::ResultSet rs =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientCaseType"), {id});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("CaseType")), QStringLiteral("D"));
}

// Items past one statement's share are all stored, once, and a second call adds none.
TEST_F(DeductionsProceduresTest, ManyItemsInOneCallAreStoredOnce)
{
    QVariantList args;
    // Each item again has 13 values, 1235 in all. Codes and last values differ from item to item,
    // so no two items are duplicates, and the amounts run from 0.25 to 94.25.
    for (int i = 0; i < 95; ++i)
        args << QStringLiteral("C%1").arg(i) << QStringLiteral("ITEM %1").arg(i) << 1
             << QStringLiteral("%1.25").arg(i) << QStringLiteral("LB") << QStringLiteral("3") << id
             << me << QString() << QStringLiteral("LB") << QStringLiteral("O")
             << QStringLiteral("1") << QStringLiteral("M%1").arg(i);
    conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), args);
    conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), args);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id}),
        95);
    // 95 * 94 / 2 is 4465 and 95 * 0.25 is 23.75, together 4488.75. Quarters are exact in a
    // double, so plain equality works here.
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT SUM(AmountAllowed) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id})
            .toDouble(),
        95 * 94 / 2 + 95 * 0.25);
    // A single value is no full group of 13, so the call has to fail.
    EXPECT_THROW(conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), {id}),
                 db::DbError);
}

// Two drug lines at the columns' largest allowed amount give an insurer's share no amount
// column holds: the rebuild names the sum and writes nothing, the earlier rows kept.
TEST_F(DeductionsProceduresTest, AShareSumPastTheAmountRangeIsNamedAndNothingIsWritten)
{
    QVariantList args;
    // Each amount is accepted on its own; the two together come to 1999999999999.98.
    for (int i = 0; i < 2; ++i)
        args << QStringLiteral("BIG%1").arg(i) << QStringLiteral("ITEM %1").arg(i) << 1
             << QStringLiteral("999999999999.99") << QStringLiteral("PH") << QStringLiteral("2")
             << id << me << QString() << QStringLiteral("PH") << QStringLiteral("O")
             << QStringLiteral("1") << QStringLiteral("R%1").arg(i);
    conn().call(QStringLiteral("Benevant..Medic_InsertCompensableNew"), args);
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, "
                                  "Amount) VALUES (?, ?, '2', 999)"),
                   {id, me});
    // Joins the item count and the temporary total as count/sum, read afresh at each call, so one
    // comparison shows a change in either.
    const auto stored = [&] {
        return value(QStringLiteral(
                         "SELECT COUNT(*) FROM Benevant.Medic_Compensable WHERE IDNum = ?"),
                     {id}) +
               QLatin1Char('/') +
               value(QStringLiteral("SELECT SUM(Amount) FROM Benevant.tbMedTempActual WHERE "
                                    "IDNum = ?"),
                     {id});
    };
    const QString before = stored();
    for (const char *procedure :
         {"Benevant..Medic_AutoComputeCompensable", "Benevant..Medic_RebuildChargeDump"}) {
        SCOPED_TRACE(procedure);
        // Medic_AutoComputeCompensable is given the admission and the clerk,
        // Medic_RebuildChargeDump the admission alone; the ending of the name tells them apart.
        QVariantList call{id};
        if (QLatin1String(procedure).endsWith(QLatin1String("Compensable")))
            call << me;
        // Caught by hand because the message is checked too; ADD_FAILURE reports a call that
        // returns without throwing.
        try {
            conn().call(QString::fromLatin1(procedure), call);
            ADD_FAILURE() << "the share was written";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.message().contains(
                QStringLiteral("The insurer's share of the Drugs charges comes to ")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Nothing was saved.")));
        }
        // Checked after each procedure, so the first has to leave both tables as they were before
        // the second starts.
        EXPECT_EQ(stored(), before);
    }
}
