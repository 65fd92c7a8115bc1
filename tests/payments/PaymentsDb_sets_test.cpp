// The payments-by-patient selection fills the user's work rows with one statement, however
// many claims the period holds, and stores the rows the claim-by-claim selection stored.
#include "payments/PaymentsDb.h"

#include "support/StoredRows.h"
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <gtest/gtest.h>

using payments::PaymentsDb;

// Reads the whole work table back as text lines and builds the two date arguments that come first
// in each selection call.
class PaymentSelection : public DbTest
{
protected:
    // Takes the rows of all users, not just those a test filled, so a selection that touched
    // ADMIN's or BHEAD's rows would show up as a difference. The ordering by user and claim makes
    // the result comparable line by line with a fixed list; columns are separated by a bar and a
    // null reads as <null>.
    QStringList stored()
    {
        return testdb::storedRows(
            conn(), QStringLiteral("SELECT EmployeeCode, IDnum, PatientName, HospitalClaim, "
                                   "Payments, Balance, Confinement, MemberNumber FROM "
                                   "Benevant.Medic_Underpaid ORDER BY EmployeeCode, IDnum"));
    }
    // The selections take their dates as month-day-year text, not as date values, so the
    // conversion is kept in one place here.
    QVariantList period(const QDate &from, const QDate &to)
    {
        return {db::date::toMdy(from), db::date::toMdy(to)};
    }
};

// Each status and scope over the demo hospital's payments, one user's rows beside another's.
TEST_F(PaymentSelection, stores_the_rows_the_claim_by_claim_selection_stored)
{
    PaymentsDb data(conn());
    // Wide enough for every confinement in the expected list, which runs from 2004 to 2026, so the
    // runs below differ by status, scope and user and not by date.
    const QVariantList all = period(QDate(2000, 1, 1), QDate(2040, 12, 31));
    // clang-format off
    const std::vector<std::pair<QString, QVariantList>> runs = {
        {QStringLiteral("MedicRep_GetPaymentUnderPaidAll"), all + QVariantList{QStringLiteral("1"), QStringLiteral("U1")}},
        {QStringLiteral("MedicRep_GetPaymentOverPaidAll"), all + QVariantList{QStringLiteral("1"), QStringLiteral("U2")}},
        {QStringLiteral("MedicRep_GetPaymentFullyPaidAll"), all + QVariantList{QStringLiteral("1"), QStringLiteral("U3")}},
        {QStringLiteral("MedicRep_GetPaymentUnderPaidByCompany"), all + QVariantList{QStringLiteral("1"), QStringLiteral("U4"), QStringLiteral("2")}},
        {QStringLiteral("MedicRep_GetPaymentUnderPaidAllByIndividual"), all + QVariantList{QStringLiteral("3"), QStringLiteral("U5")}},
        // Run again: the user's rows are replaced, not added to.
        {QStringLiteral("MedicRep_GetPaymentUnderPaidAll"), all + QVariantList{QStringLiteral("1"), QStringLiteral("U1")}},
    };
    // clang-format on
    for (const auto &[procedure, args] : runs)
        data.runSelection(procedure, args);
    // What the claim-by-claim selection stored (ADMIN's and BHEAD's rows are the demo's). The
    // paid road claim of a patient born 1955 is filed under his grown child's number.
    const QStringList expected = {
        // clang-format off
        "ADMIN|100001|O'NEIL, ROBERTO SANTOS|5300|16773|-11473|11/29/2005-12/01/2005|<null>",
        "ADMIN|100006|SORIANO, TERESITA SANTOS|10167|21181|-11014|12/11/2009-12/18/2009|<null>",
        "ADMIN|100009|REYES, CARMEN SALAZAR|5700|5896|-196|12/31/2023-01/07/2024|190000205894",
        "ADMIN|100017|LIM, JUAN TOMAS|6100|6478|-378|05/26/2014-05/30/2014|<null>",
        "ADMIN|100025|O'NEIL, JOSEFINA RIVERA|6500|17981|-11481|06/10/2009-06/13/2009|<null>",
        "ADMIN|100032|VILLANUEVA, DANILO DEL ROSARIO|0|4750|-4750|09/21/2026-09/30/2026|<null>",
        "ADMIN|100033|LOPEZ, LOURDES MERCADO|6900|20420|-13520|06/02/2016-06/08/2016|<null>",
        "ADMIN|100041|OCAMPO, RAMON GONZALES|7300|9886|-2586|12/18/2006-12/19/2006|<null>",
        "ADMIN|100042|CRUZ, ROSARIO VALDEZ|9613|21670|-12057|07/04/2008-07/10/2008|<null>",
        "BHEAD|100012|FLORES, MARIA TOMAS|24114|0|24114|11/17/2014-11/24/2014|<null>",
        "BHEAD|100018|CASTRO, ANA LOPEZ|32292|0|32292|02/21/2017-02/25/2017|<null>",
        "BHEAD|100027|REYES, CARMEN SALAZAR|2400|0|2400|09/15/2016-09/18/2016|19-500000001-1",
        "BHEAD|100030|OCAMPO, RAMON GONZALES|16544|0|16544|04/18/2021-04/24/2021|<null>",
        "BHEAD|100036|NAVARRO, EDUARDO ANDRADA|15606|0|15606|07/18/2015-07/27/2015|<null>",
        "BHEAD|100039|RIVERA, JUAN PASCUAL|0|0|0|01/03/2025-01/12/2025|<null>",
        "U1|100024|VALDEZ, LOURDES VILLANUEVA|19020|11742|7278|07/05/2010-07/11/2010|<null>",
        "U1|100049|CASTILLO, LIZA ANDRADA|7400|5622|1778|04/15/2020-04/18/2020|<null>",
        "U1|100054|RIVERA, GLORIA GONZALES|18277|12522|5755|06/09/2016-06/15/2016|<null>",
        "U2|100001|O'NEIL, ROBERTO SANTOS|5300|16773|-11473|11/29/2005-12/01/2005|<null>",
        "U2|100006|SORIANO, TERESITA SANTOS|10167|21181|-11014|12/11/2009-12/18/2009|<null>",
        "U2|100009|REYES, CARMEN SALAZAR|5700|5896|-196|12/31/2023-01/07/2024|190000205894",
        "U2|100017|LIM, JUAN TOMAS|6100|6478|-378|05/26/2014-05/30/2014|<null>",
        "U2|100025|O'NEIL, JOSEFINA RIVERA|6500|17981|-11481|06/10/2009-06/13/2009|<null>",
        "U2|100032|VILLANUEVA, DANILO DEL ROSARIO|0|4750|-4750|09/21/2026-09/30/2026|<null>",
        "U2|100033|LOPEZ, LOURDES MERCADO|6900|20420|-13520|06/02/2016-06/08/2016|<null>",
        "U2|100041|OCAMPO, RAMON GONZALES|7300|9886|-2586|12/18/2006-12/19/2006|<null>",
        "U2|100042|CRUZ, ROSARIO VALDEZ|9613|21670|-12057|07/04/2008-07/10/2008|<null>",
        "U2|3100009|SALAZAR, WILFREDO ONG|8235.5|8735.5|-500|10/15/2026-10/19/2026|190000055433",
        "U2|HD0001B|OCAMPO, RAMON GONZALES|0|2600|-2600|11/08/2004-11/08/2004|<null>",
        "U3|3100008|BAUTISTA, ROLANDO SY|8235.5|8235.5|0|10/14/2026-10/18/2026|290000118785",
        // clang-format on
    };
    // Joined into one text, so order and number of rows count too and a failure shows the lists
    // against each other. U4 and U5 have no line: their runs must store nothing. U1 ran twice and
    // must still have three rows. The balance is claim less payments, as in 5300 - 16773 = -11473
    // for 100001.
    EXPECT_EQ(stored().join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// A period of one over-paid claim and the whole demo hospital's send as many statements.
TEST_F(PaymentSelection, sends_as_many_statements_for_many_claims_as_for_one)
{
    PaymentsDb data(conn());
    // Gives the number of statements one over-paid selection for U1 sends over the given period.
    // Only the period varies between calls, so a difference in the count comes from the number of
    // claims.
    const auto select = [&](const QDate &from, const QDate &to) {
        return testdb::statementsOf([&] {
            data.runSelection(QStringLiteral("MedicRep_GetPaymentOverPaidAll"),
                              period(from, to) +
                                  QVariantList{QStringLiteral("1"), QStringLiteral("U1")});
        });
    };
    // Counts U1's rows only, because the demo's ADMIN and BHEAD rows are in the same table. It is
    // called outside select, so its own query is not part of the counts compared.
    const auto rows = [&] {
        return conn()
            .query(QStringLiteral(
                "SELECT COUNT(*) AS n FROM Benevant.Medic_Underpaid WHERE EmployeeCode = 'U1'"))
            .integer(QStringLiteral("n"));
    };
    // The count of this first call is dropped: it includes work done once only, which would make
    // the one-claim figure higher than the later one and break the comparison.
    select(QDate(2005, 11, 1), QDate(2005, 12, 31)); // reads the work table's column widths
    const int forOne = select(QDate(2005, 11, 1), QDate(2005, 12, 31));
    // The one claim is 100001, confined from 11/29/2005 to 12/01/2005. Two runs have stored it by
    // now, and it is still one row because each run replaces the user's rows.
    EXPECT_EQ(rows(), 1);
    const int forMany = select(QDate(2000, 1, 1), QDate(2040, 12, 31));
    // The same eleven over-paid claims that U2 gets in the test above. Together with the single
    // row before, this shows that the two runs really differ in size; without the row checks, two
    // empty selections would pass as equal.
    EXPECT_EQ(rows(), 11);
    EXPECT_EQ(forMany, forOne);
    EXPECT_LE(forMany, 5); // its transaction, the read, the old rows out, the new in
}
