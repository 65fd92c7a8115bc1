// The claim's case-rate packages: none shown and stored for a claim without one, the saved
// package shown again and kept, and one numbering of packages in every table that names them.
#include "claim_entry/EntryWindowTest.h"

#include "app/lookups/ClaimLookups.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Each test builds a claim with computedClaim, opens the entry window on it, presses save and
// reads the two package columns back with storedPackages. The window takes its claim from
// app::State().CurrentIDNum, so a test sets that before constructing the window.
class CaseRateTest : public EntryWindowTest
{
protected:
    // A new claim whose computation names the given codes and no package.
    QString computedClaim(const char *first, const char *second)
    {
        const QString id = dischargedInPatient();
        // Both rows go first: the computed row so that the insert below is the claim's only one,
        // the patient row so that the window meets a claim that has not been stored yet.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        // A null pointer becomes a string-typed null QVariant, so the column receives NULL.
        // Passing it through QString::fromLatin1 would lose the intent to bind "no code"
        // explicitly.
        auto code = [](const char *c) {
            return c ? QVariant(QString::fromLatin1(c)) : QVariant(QMetaType(QMetaType::QString));
        };
        // The package columns are left out of the insert on purpose of the tests: whatever package
        // is stored later was written by the window's save.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, FirstICDRVS, "
                                      "SecondICDRVS, ActualRoomBoard, "
                                      "MedRoomBoard) VALUES (?, ?, ?, 3000, 2000)"),
                       {id, code(first), code(second)});
        return id;
    }
    // The columns come back as QVariant and not as int, because a NULL package and a package 0
    // would both read as 0 after toInt().
    std::pair<QVariant, QVariant> storedPackages(const QString &id)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT PackageID, PackageIDSecondary FROM Benevant.tbMedActual WHERE IDNum = ?"),
            {id});
        return {rs.value(QStringLiteral("PackageID")),
                rs.value(QStringLiteral("PackageIDSecondary"))};
    }
    // ASSERT_EQ needs a function returning void, and its failure leaves only this helper; the
    // calling test carries on with its next statement.
    void save(frmEntryACR &w)
    {
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
};

TEST_F(CaseRateTest, a_claim_without_a_case_rate_shows_none_and_stores_none)
{
    const QString id = computedClaim(nullptr, nullptr);
    // QRV is one of the client codes whose rules label the benefit package, which the total row
    // checked below depends on.
    app::Settings().ClientName = QStringLiteral("QRV");
    app::State().CurrentIDNum = id;
    {
        // The script is declared before the window, so it is destroyed after it and is in place
        // for the window's whole life.
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        for (int i = 0; i < 2; ++i) {
            // A filled list has to be proved first: an index of -1 in an empty combo box would say
            // nothing about whether a package was chosen.
            EXPECT_GT(w.special.cmbPackage[size_t(i)]->count(), 1) << i;
            EXPECT_EQ(w.special.cmbPackage[size_t(i)]->currentIndex(), -1) << i;
            EXPECT_EQ(w.special.cmbPackageID[size_t(i)]->currentText(), QString()) << i;
        }
        // No package chosen is not package "1": the hospital's total row names the package.
        EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 0), QStringLiteral("Benefit Package"));
        save(w);
    }
    const auto [first, second] = storedPackages(id);
    // The test is for NULL itself, since comparing toInt() with 0 would also accept a stored zero.
    EXPECT_TRUE(first.isNull()) << first.toString().toStdString();
    EXPECT_TRUE(second.isNull()) << second.toString().toStdString();
    EXPECT_FALSE(app::lookups::GetPackageID(conn(), id));
}

TEST_F(CaseRateTest, the_saved_package_is_shown_on_reopening_and_a_save_keeps_it)
{
    // The clerk picks packages other than those of the codes the computation gave.
    const struct
    {
        // The codes are what the computation stored, the chosen names what the clerk picks, and
        // the ids what the save must write. A null chosenSecond goes with idSecond 0, which stands
        // for "expect NULL" and is never compared as an id.
        const char *first, *second, *chosenFirst, *chosenSecond;
        int idFirst, idSecond;
    } cases[] = {
        {"A91", "J18.9", "Appendectomy", "Essential Hypertension", 6, 12},
        {"A91", nullptr, "Caesarean Section", nullptr, 3, 0},
    };
    // In the first case code A91 proposes Dengue Haemorrhagic Fever, the clerk picks Appendectomy,
    // and PackageID must become 6 while the claim's code is still A91. Showing Dengue again on
    // reopening would mean the code had won over the saved choice.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.chosenFirst);
        const QString id = computedClaim(k.first, k.second);
        app::State().CurrentIDNum = id;
        {
            uitest::PromptScript script;
            frmEntryACR w;
            w.show();
            EXPECT_EQ(w.special.cmbPackage[0]->currentText(),
                      QStringLiteral("Dengue Haemorrhagic Fever"))
                << "by its code";
            uitest::choose(&w, QStringLiteral("cmbPackage(0)"), QString::fromLatin1(k.chosenFirst));
            // With no second choice the combo box is left untouched; in that case the second code
            // is null as well, so nothing proposes a package for it.
            if (k.chosenSecond)
                uitest::choose(&w, QStringLiteral("cmbPackage(1)"),
                               QString::fromLatin1(k.chosenSecond));
            save(w);
        }
        // Round 0 reads what the clerk's save stored, then reopens the claim and saves it
        // unchanged. Round 1 reads the result of that second save, so a package lost or reset by
        // merely reopening and saving shows up there.
        for (int round = 0; round < 2; ++round) {
            const auto [first, second] = storedPackages(id);
            EXPECT_EQ(first.toInt(), k.idFirst) << "round " << round;
            if (k.idSecond) {
                EXPECT_EQ(second.toInt(), k.idSecond) << "round " << round;
            } else {
                EXPECT_TRUE(second.isNull()) << "round " << round;
            }
            uitest::PromptScript script;
            frmEntryACR again;
            again.show();
            // The package must come from a stored claim here; a window that took the claim for a
            // new one would propose packages by code again.
            ASSERT_TRUE(again.StoredClaimFound);
            EXPECT_EQ(again.special.cmbPackage[0]->currentText(),
                      QString::fromLatin1(k.chosenFirst))
                << "round " << round;
            EXPECT_EQ(again.special.cmbPackage[1]->currentText(),
                      k.chosenSecond ? QString::fromLatin1(k.chosenSecond) : QString())
                << "round " << round;
            // The name the window shows is the name the older package table gives.
            EXPECT_EQ(app::lookups::GetPackageDescription(conn(), id),
                      QString::fromLatin1(k.chosenFirst));
            save(again);
        }
    }
}

TEST_F(CaseRateTest, a_package_id_names_one_package_in_every_table)
{
    // The left join keeps a case-rate package that has no partner in the older table, so the loop
    // still compares it; an inner join would silently drop it.
    db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT n.PackageID, n.Package AS CaseRate, o.Package AS Older FROM "
        "Benevant.tbmedpackage_New n "
        "LEFT JOIN Benevant.tbMedPackage o ON o.PackageID = n.PackageID ORDER BY n.PackageID"));
    // The loop passes without checking anything on an empty result, so a minimum number of
    // packages is required first.
    ASSERT_GT(rs.rowCount(), 5);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        EXPECT_EQ(rs.text(QStringLiteral("Older")), rs.text(QStringLiteral("CaseRate")))
            << "package " << rs.integer(QStringLiteral("PackageID"));
    // "None" is package 1 of the older table and no case rate.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT Package FROM Benevant.tbMedPackage WHERE PackageID = 1"))
            .text(QStringLiteral("Package")),
        QStringLiteral("NONE"));
    EXPECT_TRUE(conn()
                    .query(QStringLiteral(
                        "SELECT 1 AS v FROM Benevant.tbmedpackage_New WHERE PackageID = 1"))
                    .isEmpty());
    // The demo's computed claims name the packages of their codes.
    db::ResultSet claims = conn().query(QStringLiteral(
        "SELECT a.IDNum, n.Code, a.FirstICDRVS FROM Benevant.tbMedActual a "
        "JOIN Benevant.tbmedpackage_New n ON n.PackageID = a.PackageID ORDER BY a.IDNum"));
    // The inner join on PackageID leaves out claims without a package, so at least one must remain
    // for the comparison of codes to mean something.
    ASSERT_GT(claims.rowCount(), 0);
    for (claims.moveFirst(); !claims.eof(); claims.moveNext())
        EXPECT_EQ(claims.text(QStringLiteral("Code")), claims.text(QStringLiteral("FirstICDRVS")))
            << claims.text(QStringLiteral("IDNum")).toStdString();
}

} // namespace
