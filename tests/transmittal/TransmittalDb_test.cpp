#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalTestRows.h"

#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <limits>

using namespace transmittal;

class TransmittalData : public DbTest
{
protected:
    QString num(const QString &column, const QString &id)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT COALESCE(%1, '<null>') AS v FROM Benevant.tbMedPatient WHERE IDNum = ?")
                .arg(column),
            {id});
        return rs.text(QStringLiteral("v"));
    }
    int logs(const QString &id)
    {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS n FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("n"));
    }
    QStringList claims(int n) { return transmittalrows::untransmittedClaims(conn(), n); }
    static GenerationPlan plan(const QStringList &ids)
    {
        return transmittalrows::plan(ids, QStringLiteral("CLERK"));
    }
};

// The number step of each kind of list, as generation runs it in one transaction.
TEST_F(TransmittalData, the_number_step_of_new_and_reloaded_batches)
{
    TransmittalDb data(conn());
    const QStringList ids = claims(3);
    ASSERT_EQ(ids.size(), 3);
    const QString counter =
        conn()
            .query(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"))
            .text(QStringLiteral("TransNum"));

    // A new refiled batch: the drawn refile number, the first filing's number untouched.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = 'KEEP' WHERE IDNum = ?"),
        {ids[0]});
    GenerationPlan refiled = plan({ids[0]});
    refiled.refiled = true;
    refiled.drawNumber = true;
    refiled.numberRequest.refiled = true;
    GenerationResult r = data.generate(refiled);
    EXPECT_EQ(num(QStringLiteral("RefiledNum"), ids[0]), r.number);
    EXPECT_EQ(num(QStringLiteral("TransmittalNum"), ids[0]), "KEEP");
    EXPECT_EQ(r.letterNumber, r.number);

    // A reloaded list without numbers, "No" to the question: tagged and logged, no number.
    GenerationPlan none = plan({ids[1], ids[2]});
    r = data.generate(none);
    EXPECT_EQ(r.letterNumber, "");
    EXPECT_EQ(num(QStringLiteral("TransmittalNum"), ids[1]), "<null>");
    EXPECT_EQ(logs(ids[1]), 1);

    // A reloaded list whose middle claim has a number: the claims before and after it take it.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = '0077' WHERE IDNum = ?"),
        {ids[1]});
    GenerationPlan reloaded = plan({ids[2], ids[1], ids[0]});
    reloaded.reloadedWithNumbers = true;
    reloaded.lastNumber = QStringLiteral("STALE");
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = NULL WHERE IDNum = ?"),
        {ids[0]});
    r = data.generate(reloaded);
    for (const QString &id : ids)
        EXPECT_EQ(num(QStringLiteral("TransmittalNum"), id), "0077") << id.toStdString();
    EXPECT_EQ(r.lastNumber, "0077");
    EXPECT_EQ(r.letterNumber, "0077");

    // Several numbers in the selection: only tagged, no log row, no index number.
    GenerationPlan several = plan({ids[2]});
    several.numberStep = false;
    several.indexNumbers = true;
    const int before = logs(ids[2]);
    r = data.generate(several);
    EXPECT_EQ(logs(ids[2]), before);
    EXPECT_EQ(num(QStringLiteral("IndexNumber"), ids[2]), "<null>");
    EXPECT_EQ(r.letterNumber, "");
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {ids[2]})
            .date(QStringLiteral("TransDate")),
        QDate(2026, 12, 2));

    // Only the refiled batch drew a number: the counter of first filings never moved.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"))
                  .text(QStringLiteral("TransNum")),
              counter);
}

// Index numbers: the first batch of a window takes the day's next one, later batches of the
// window keep it; ZXOT without a transaction type writes the empty number.
TEST_F(TransmittalData, index_numbers_and_the_empty_number)
{
    TransmittalDb data(conn());
    const QStringList ids = claims(2);
    GenerationPlan first = plan({ids[0]});
    first.drawNumber = true;
    first.indexNumbers = true;
    GenerationResult r = data.generate(first);
    EXPECT_EQ(r.indexNumber, "1");
    EXPECT_EQ(num(QStringLiteral("IndexNumber"), ids[0]), "1");
    GenerationPlan second = plan({ids[1]});
    second.date = QDate(2026, 12, 3);
    second.drawNumber = true;
    second.indexNumbers = true;
    second.indexNumber = r.indexNumber;
    r = data.generate(second);
    EXPECT_EQ(num(QStringLiteral("IndexNumber"), ids[1]), "1");

    GenerationPlan zxot = plan({ids[1]});
    zxot.drawNumber = true;
    zxot.numberRequest = {rules::Scheme::Zxot, false, 5, 2026};
    r = data.generate(zxot);
    EXPECT_EQ(r.number, "");
    EXPECT_EQ(num(QStringLiteral("TransmittalNum"), ids[1]), "");
}

// The lists of the windows read the marks generation wrote: the day's list by batch kind and
// letter (nulls read as 1 and "O"), the refiled list by the refiled marks, the ready list by
// the filed mark.
TEST_F(TransmittalData, lists_select_claims_by_their_marks)
{
    TransmittalDb data(conn());
    const QStringList ids = claims(3);
    const int type =
        conn()
            .query(QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {ids[0]})
            .integer(QStringLiteral("MemberType"));
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberType = ?, TagTransmittal "
                                  "= 1, isFiled = 1 WHERE IDNum IN (?, ?, ?)"),
                   {type, ids[0], ids[1], ids[2]});
    GenerationPlan hemo = plan({ids[0]});
    hemo.letter = QStringLiteral("H");
    data.generate(hemo);
    GenerationPlan inPatients = plan({ids[1]});
    inPatients.batchKind = 2;
    data.generate(inPatients);
    conn().execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TransBatch = NULL, BatchType = NULL WHERE IDNum = ?"),
        {ids[0]});

    auto listed = [&](const QString &procedure, int view, const QString &letter) {
        QStringList out;
        const db::ResultSet rs =
            data.list(procedure, {QStringLiteral("12/02/2026"), QString::number(type),
                                  QStringLiteral("1"), view, letter});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    };
    EXPECT_EQ(listed(QStringLiteral("MedicTransmittal_List_All"), 1, QStringLiteral("O")),
              QStringList{ids[0]});
    EXPECT_EQ(listed(QStringLiteral("MedicTransmittal_List_IN"), 2, QStringLiteral("O")),
              QStringList{ids[1]});
    EXPECT_EQ(listed(QStringLiteral("MedicTransmittal_List_All"), 1, QStringLiteral("H")),
              QStringList());
    EXPECT_EQ(listed(QStringLiteral("MedicTransmittalRefiled_List"), 1, QStringLiteral("O")),
              QStringList());

    // The ready list: filed, not transmitted, of the member type.
    const QString name =
        conn()
            .query(QStringLiteral("SELECT Name FROM Benevant.tbMedType WHERE code = ?"), {type})
            .text(QStringLiteral("Name"));
    QStringList ready;
    const db::ResultSet rs =
        data.list(QStringLiteral("Benevant..Medic_GetForTransmittalByPeriod"),
                  {QString::number(type), QStringLiteral("01/01/2000"),
                   QStringLiteral("12/31/2026"), 0, std::numeric_limits<int>::max()});
    for (const auto &row : rs.rows())
        ready << row[1].toString();
    EXPECT_TRUE(ready.contains(ids[2]));
    EXPECT_FALSE(ready.contains(ids[0]));
    EXPECT_EQ(rs.columns(),
              (QStringList{"Mark", "Adm #", "Patient Name", "Confinement Date", "Member Number"}));
    EXPECT_FALSE(name.isEmpty());
}

// The case types of two clients: 1 medical (no operation, no operating-room charges), 2
// surgical but the fee-for-service claims of member type 5, 3 those claims only.
TEST_F(TransmittalData, case_types_by_operation_member_type_and_package)
{
    TransmittalDb data(conn());
    struct Case
    {
        const char *what;
        bool orRecord;
        double orCharges;
        int memberType;
        int package; // 0: no computation
        bool medical, surgical, nonPaying;
    };
    // clang-format off
    const Case cases[] = {
        {"no operation", false, 0, 1, 0, true, false, false},
        {"operated on", true, 0, 1, 0, false, true, false},
        {"operating-room charges", false, 1500, 2, 5, false, true, false},
        {"member type 5, fee for service, operated", true, 0, 5, 1, false, false, true},
        {"member type 5, case rate, operated", true, 0, 5, 7, false, true, false},
    };
    // clang-format on
    int n = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const QString id = QStringLiteral("CT%1").arg(++n);
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, MemberType) VALUES (?, ?)"),
            {id, k.memberType});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedClaim (IDNum, ActualOR) VALUES (?, ?)"),
            {id, k.orCharges});
        if (k.orRecord)
            conn().execute(QStringLiteral("INSERT INTO Station.tbORMasterFile (IdNum) VALUES (?)"),
                           {id});
        if (k.package)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, PackageID) VALUES (?, ?)"),
                {id, k.package});
        EXPECT_EQ(data.belongsToCaseType(QStringLiteral("1"), id), k.medical);
        EXPECT_EQ(data.belongsToCaseType(QStringLiteral("2"), id), k.surgical);
        EXPECT_EQ(data.belongsToCaseType(QStringLiteral("3"), id), k.nonPaying);
    }
    // A claim without its charges row is never medical.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, MemberType) VALUES ('CTX', 1)"));
    EXPECT_FALSE(data.belongsToCaseType(QStringLiteral("1"), QStringLiteral("CTX")));
}

// The picker's fee-for-service and case-rate lists split the ready claims by the package of
// their computation: none, no package, or 1 and below is fee for service; above 1 a case rate.
TEST_F(TransmittalData, the_picker_splits_ready_claims_by_their_computations_package)
{
    struct Case
    {
        const char *id;
        bool computed;
        QVariant package;
        bool operated;
    };
    // clang-format off
    const Case cases[] = {
        {"PK1", false, QVariant(), false},
        {"PK2", true, QVariant(), false},
        {"PK3", true, 0, false},
        {"PK4", true, 1, true},
        {"PK5", true, 2, true},
        {"PK6", true, 37, false},
    };
    // clang-format on
    for (const Case &k : cases) {
        const QString id = QString::fromLatin1(k.id);
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                      "FirstName, MemberType, isFiled) VALUES (?, 'ZZPACKAGE', ?, "
                                      "2, 1)"),
                       {id, id});
        if (k.computed)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, PackageID) VALUES (?, ?)"),
                {id, k.package});
        if (k.operated)
            conn().execute(QStringLiteral("INSERT INTO Station.tbORMasterFile (IdNum) VALUES (?)"),
                           {id});
    }
    TransmittalDb data(conn());
    auto listed = [&](const QString &procedure, const QVariantList &args) {
        QStringList out;
        const db::ResultSet rs = data.list(procedure, args);
        for (const auto &row : rs.rows())
            if (row[1].toString().startsWith(QLatin1String("PK")))
                out << row[1].toString();
        return out;
    };
    const int all = std::numeric_limits<int>::max();
    EXPECT_EQ(listed(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"),
                     {QStringLiteral("GSIS"), 0, all}),
              (QStringList{"PK1", "PK2", "PK3", "PK4"}));
    EXPECT_EQ(listed(QStringLiteral("Benevant..Medic_GetForTransmittal_CaseService"),
                     {QStringLiteral("GSIS"), 0, all}),
              (QStringList{"PK5", "PK6"}));
    // Surgical (operated on) and of the package asked for: 1 fee for service, 2 case rate.
    EXPECT_EQ(listed(QStringLiteral("Benevant..Medic_GetForTransmittal_New"),
                     {QStringLiteral("2"), 1, 0, all}),
              QStringList{"PK4"});
    EXPECT_EQ(listed(QStringLiteral("Benevant..Medic_GetForTransmittal_New"),
                     {QStringLiteral("2"), 2, 0, all}),
              QStringList{"PK5"});
    // A page of the fee-for-service list: the second and third of them.
    QStringList page;
    const db::ResultSet fee =
        data.list(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"),
                  {QStringLiteral("GSIS"), 0, all});
    for (const auto &row : fee.rows())
        page << row[1].toString();
    const qsizetype first = page.indexOf(QStringLiteral("PK1"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(listed(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"),
                     {QStringLiteral("GSIS"), int(first) + 1, 2}),
              (QStringList{"PK2", "PK3"}));
}

// A reprinted letter names the numbers of the filing it records: the refiled numbers of a
// refiled batch, the first filing's otherwise; each number once, in letter order.
TEST_F(TransmittalData, a_letter_names_each_number_of_the_filing_it_records)
{
    const QStringList ids = claims(3);
    ASSERT_EQ(ids.size(), 3);
    const char *first[] = {"T-2", "T-1", "T-2"};
    const char *refiled[] = {"R-7", "", "R-7"};
    for (int i = 0; i < 3; ++i)
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = ?, "
                                      "RefiledNum = ? WHERE IDNum = ?"),
                       {QString::fromLatin1(first[i]), QString::fromLatin1(refiled[i]), ids[i]});
    TransmittalDb data(conn());
    for (const bool refiledLetter : {false, true}) {
        SCOPED_TRACE(refiledLetter);
        data.recordReprint(ids, QStringLiteral("CLERK"), QDate(2026, 11, 24), refiledLetter, 1);
        db::ResultSet lines = conn().callQuery(
            QStringLiteral("Benevant..MedicRep_TransmittalLetter"), {QStringLiteral("CLERK")});
        ASSERT_EQ(lines.rowCount(), 3);
        QStringList own;
        for (lines.moveFirst(); !lines.eof(); lines.moveNext())
            own << lines.text(QStringLiteral("TransmittalNum"));
        lines.moveFirst();
        EXPECT_EQ(own, refiledLetter ? QStringList({"R-7", "", "R-7"})
                                     : QStringList({"T-2", "T-1", "T-2"}));
        EXPECT_EQ(lines.text(QStringLiteral("TransmittalNumbers")),
                  refiledLetter ? "R-7" : "T-2, T-1");
    }
}
