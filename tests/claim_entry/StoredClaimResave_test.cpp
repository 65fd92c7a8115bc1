// A stored claim of every generation, opened in the window of its era and saved as it stands:
// every row of the claim stays as it was. What a save writes by its own rules is expected as
// such: the blank lines an earlier save may have left go, an empty value is empty however it
// was kept, the doctors' names are the doctor master's, the computed claim takes the claim's
// case type, and a window without the "Already Filed" box files the claim by storing it.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmOldEntry.h"

#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

using StoredClaimResaveTest = EntryWindowTest;

// The claim tables the windows write, and the rows of each that hold a line.
struct Table
{
    const char *table, *order, *kept;
};
// clang-format off
const Table kTables[] = {
    {"Benevant.tbMedPatient", "IDNum", "1 = 1"},
    {"Benevant.tbMedForm1", "IDNum", "1 = 1"},
    {"Benevant.tbMedActual", "IDNum", "1 = 1"},
    {"Benevant.tbMedDiagnosis", "DiagID",
     "(TRIM(COALESCE(Diagnosis, '')) <> '' OR TRIM(COALESCE(ICDCode, '')) <> '')"},
    {"Benevant.tbMedDoctors", "DocType, LineNo", "TRIM(COALESCE(DocCode, '')) <> ''"},
    {"Benevant.tbMedClaimCharges", "IDNum", "1 = 1"},
    {"Benevant.tbMedConfinementInfo", "IDNum", "1 = 1"},
    {"Benevant.tbMedFooterRemarks", "IDNum", "TRIM(COALESCE(FooterRemarks, '')) <> ''"},
};
// clang-format on

// The rows as compared: an empty value is empty whether it was kept as null or as an empty
// text, and a doctor line's name is left to the check against the master.
QStringList compared(QStringList rows)
{
    static const QRegularExpression null(QStringLiteral("=<null>(?=;|$)"));
    static const QRegularExpression name(QStringLiteral("; DocName=[^;]*"),
                                         QRegularExpression::CaseInsensitiveOption);
    rows.replaceInStrings(null, QStringLiteral("="));
    rows.replaceInStrings(name, QString());
    return rows;
}

// A column's value in a compared row (PostgreSQL names the columns in lower case).
QString columnOf(const QString &row, const QString &column)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?:^|; )%1=([^;]*)").arg(column),
                           QRegularExpression::CaseInsensitiveOption)
            .match(row);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString withColumn(QString row, const QString &column, const QString &value)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?:^|; )%1=([^;]*)").arg(column),
                           QRegularExpression::CaseInsensitiveOption)
            .match(row);
    if (m.hasMatch())
        row.replace(m.capturedStart(1), m.capturedLength(1), value);
    return row;
}

const char *const kForm1 =
    "INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) VALUES (?, 'FORM1-OWN')";

using Opener = std::function<std::unique_ptr<EntryWindow>(const QString &id)>;

template <typename W> Opener byCurrentNumber()
{
    return [](const QString &id) -> std::unique_ptr<EntryWindow> {
        app::State().CurrentIDNum = id;
        return std::make_unique<W>();
    };
}

TEST_F(StoredClaimResaveTest, a_stored_claim_of_every_generation_saved_unchanged_keeps_every_row)
{
    // The case-rate era's stored in-patient claim with the most doctor lines (the demo
    // stores no out-patient claim of that era).
    const QString caseRateClaim =
        conn()
            .query(QStringLiteral(
                "SELECT p.IDNum AS v FROM Benevant.tbMedPatient p, Benevant.tbMedHospital h "
                "WHERE p.isClaimStored = 1 AND p.AdmissionDate >= h.ACRFormsImplementationDate "
                "AND p.IDNum NOT LIKE '%B' AND p.IDNum NOT LIKE '%D' ORDER BY (SELECT COUNT(*) "
                "FROM Benevant.tbMedDoctors d WHERE d.IDNum = p.IDNum) DESC, p.IDNum LIMIT 1"))
            .text(QStringLiteral("v"));
    const Opener direct = [](const QString &id) -> std::unique_ptr<EntryWindow> {
        auto w = std::make_unique<frmDirect>();
        w->setIDNum(id);
        return w;
    };
    const struct
    {
        const char *window;
        QString id;
        Opener open;
        bool filesByStore, direct = false;
        // The case-rate window writes the cash-medicines mark of its box on every save.
        bool cashMedsAllowed = false;
        // What the claim holds besides the demo's rows, before it is opened.
        const char *prepare = nullptr;
    } cases[] = {
        {"frmEntryACR", caseRateClaim, byCurrentNumber<frmEntryACR>(), true, false, true},
        // Every section, physicians 3 and 4 and cardiologists beside the claim, 29 lines.
        // A claim form 1 of its own member number, which these windows leave alone.
        {"frmEntry", QStringLiteral("2900001"), byCurrentNumber<frmEntry>(), false, false, false,
         kForm1},
        {"frmEntry", QStringLiteral("2900101B"), byCurrentNumber<frmEntry>(), false, false, false,
         kForm1},
        // Every section, a fifth surgeon, 22 lines; an out-patient claim.
        {"frmOldEntry", QStringLiteral("2800001"), byCurrentNumber<frmOldEntry>(), false, false,
         false, kForm1},
        {"frmOldEntry", QStringLiteral("2800101B"), byCurrentNumber<frmOldEntry>(), false, false,
         false, kForm1},
        // Every doctor row, a seventh diagnosis line the window does not show, and
        // anesthesiologists stored with the zero date.
        {"frmDirect", QStringLiteral("800001D"), direct, true, true, false,
         "UPDATE Benevant.tbMedDoctors SET DatePerformed = '1899-12-30 00:00:00' WHERE IDNum = ? "
         "AND DocType = 'A'"},
        {"frmDirect", QStringLiteral("800005D"), direct, true, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.window) + " " + k.id.toStdString());
        // Where the hospital keeps no cash medicines the standard windows leave the stored
        // mark alone.
        app::Settings().isAllowCashMeds = k.cashMedsAllowed;
        ASSERT_FALSE(k.id.isEmpty());
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = 1 WHERE IDNum = ?"),
            {k.id});
        entryrows::forget(conn(), k.id, {"tbMedForm1"});
        if (k.prepare)
            conn().execute(QString::fromLatin1(k.prepare), {k.id});
        QList<QStringList> before;
        for (const Table &t : kTables)
            before << compared(entryrows::rowsOf(
                conn(), t.table, k.id, QString::fromLatin1(t.order), QString::fromLatin1(t.kept)));
        ASSERT_EQ(before[0].size(), 1);
        QString &header = before[0][0];
        if (k.filesByStore)
            header = withColumn(header, QStringLiteral("isFiled"), QStringLiteral("1"));
        // The computed claim keeps the case type the claim shows.
        for (QString &row : before[2])
            row = withColumn(row, QStringLiteral("CaseType"), columnOf(header, "CaseType"));
        // A direct claim stored without a member is the patient's own: the member is the
        // patient, with no birth date known (the picker's 01/01/1900).
        if (k.direct && columnOf(header, "MemberLastName").isEmpty()) {
            for (const char *c :
                 {"LastName", "FirstName", "MiddleName", "Street", "Barangay", "ZipCode"})
                header = withColumn(header, QStringLiteral("Member") + QLatin1String(c),
                                    columnOf(header, QLatin1String(c)));
            // The date written as the backend gives the admission's timestamp back.
            const QDateTime none(QDate(1900, 1, 1), QTime(0, 0));
            const QString noBirthDate = columnOf(header, "AdmissionDate").contains(QLatin1Char('T'))
                                            ? QVariant(none).toString()
                                            : none.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            header = withColumn(header, QStringLiteral("MemberBirthDate"), noBirthDate);
        }
        {
            uitest::PromptScript script;
            const std::unique_ptr<EntryWindow> w = k.open(k.id);
            w->show();
            ASSERT_TRUE(w->StoredClaimFound);
            uitest::click(w.get(), QStringLiteral("cmdSave"));
            ASSERT_EQ(w->result(), QDialog::Accepted)
                << script.shownTexts().join(' ').toStdString();
        }
        for (int i = 0; i < int(std::size(kTables)); ++i)
            EXPECT_EQ(compared(entryrows::rowsOf(conn(), kTables[i].table, k.id,
                                                 QString::fromLatin1(kTables[i].order),
                                                 QString::fromLatin1(kTables[i].kept))),
                      before[i])
                << kTables[i].table;
        // Each doctor line the window writes is named as the doctor master names its code;
        // a line past the grid's rows stays as it was.
        const db::ResultSet names = conn().query(
            QStringLiteral(
                "SELECT DocCode, DocName FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                "AND TRIM(COALESCE(DocCode, '')) <> '' AND (LineNo <= 4 OR GridRow IS NOT NULL)"),
            {k.id});
        for (const auto &row : names.rows())
            EXPECT_EQ(row[1].toString(), doctorName(row[0].toString()))
                << row[0].toString().toStdString();
    }
}

} // namespace
