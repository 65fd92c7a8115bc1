// The case-rate package maintenance on the demo packages: adding from the ICD master,
// the refusals before anything is written, editing the loaded package after a search, a
// duplicate code typed by hand, and the last package number.
#include "master_files/frmBuildCaseRate.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/db/StatementLog.h"
#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class CaseRates : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
    }
    void TearDownDb() override
    {
        app::State().claims.reset();
        app::State().login.reset();
        app::Settings() = m_settings;
    }
    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    int packages()
    {
        return one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedpackage_New")).toInt();
    }
    static void clickRow(ui::BoundGrid *g, int row)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, 2).center());
    }
    static int rowOf(ui::BoundGrid *g, const QString &code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1) == code)
                return r;
        return -1;
    }
    // Fills the three required choices and the two amounts.
    static void complete(frmBuildCaseRate &w, const QString &hospital, const QString &pf)
    {
        w.txtHospital->setText(hospital);
        w.txtPF->setText(pf);
        w.optActive[0]->setChecked(true);
        w.optSurgical[1]->setChecked(true);
        w.optAllowSlashing[1]->setChecked(true);
    }
    app::HospitalSettings m_settings;
};

} // namespace

// New from the ICD master: the code and name come from the look-up, the type turns to
// medical, and the package is stored under the next number with what was entered.
TEST_F(CaseRates, adds_a_package_from_the_icd_master)
{
    const QString icd = one(QStringLiteral(
        "SELECT Code FROM Build_File.tbIcdDiagMain i WHERE NOT EXISTS "
        "(SELECT 1 FROM Benevant.tbmedpackage_New p WHERE p.Code = i.Code) ORDER BY Code"));
    ASSERT_FALSE(icd.isEmpty());
    const QString description = one(
        QStringLiteral("SELECT Description FROM Build_File.tbIcdDiagMain WHERE Code = ?"), {icd});
    const int next =
        one(QStringLiteral("SELECT MAX(PackageID) FROM Benevant.tbmedpackage_New")).toInt() + 1;

    frmBuildCaseRate w;
    w.show();
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_EQ(w.flxPackage->Rows(), packages() + 1);

    uitest::click(w.vkcmdNew);
    EXPECT_TRUE(w.frmSearch->isVisible());
    EXPECT_TRUE(w.addingNewCase());
    uitest::click(w.optICD);
    EXPECT_TRUE(w.optSurgical[1]->isChecked()) << "an ICD code is a medical case";
    uitest::type(w.txtSearchICD, icd);
    uitest::key(w.txtSearchICD, Qt::Key_Return);
    EXPECT_EQ(w.txtDesciption->text(), description);
    uitest::click(w.cmdSearchOK);
    EXPECT_FALSE(w.frmSearch->isVisible());
    EXPECT_EQ(w.txtNewCode->text(), icd);
    EXPECT_EQ(w.txtCaseRate->text(), description.trimmed());

    uitest::type(w.txtHospital, QStringLiteral("12000.50"));
    uitest::type(w.txtPF, QStringLiteral("3000"));
    w.optActive[0]->setChecked(true);
    w.optAllowSlashing[0]->setChecked(true);
    w.chkisACR->setChecked(true);
    uitest::PromptScript script;
    script.expect(QStringLiteral("New Case Rate Successfully Save....!"), ui::Answer::Ok)
        .title(QStringLiteral("Information"));
    uitest::click(w.cmdAdd);

    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT PackageID, Package, Amount, PF, Status, Type, "
                                    "IsAllowSlashing, isacr, canMultiple, "
                                    "MedRoomBoard, PFPercentage, caseratecode FROM "
                                    "Benevant.tbmedpackage_New WHERE Code = ?"),
                     {icd});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer(QStringLiteral("PackageID")), next);
    EXPECT_EQ(rs.text(QStringLiteral("Package")), description.trimmed());
    EXPECT_EQ(rs.money(QStringLiteral("Amount")), db::Money::fromUnits(120005000));
    EXPECT_EQ(rs.money(QStringLiteral("PF")), db::Money::fromUnits(30000000));
    EXPECT_EQ(rs.integer(QStringLiteral("Status")), 1);
    EXPECT_EQ(rs.text(QStringLiteral("Type")), QStringLiteral("M"));
    EXPECT_EQ(rs.integer(QStringLiteral("IsAllowSlashing")), 1);
    EXPECT_EQ(rs.integer(QStringLiteral("isacr")), 1);
    EXPECT_EQ(rs.integer(QStringLiteral("canMultiple")), 0);
    EXPECT_TRUE(rs.isNull(QStringLiteral("MedRoomBoard")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("PFPercentage")));
    EXPECT_EQ(rs.text(QStringLiteral("caseratecode")), QString());

    EXPECT_EQ(w.lblMessage->text(), description.trimmed() + QStringLiteral(" has been added."));
    EXPECT_NE(rowOf(w.flxPackage, icd), -1);
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_FALSE(w.txtCaseRate->isReadOnly()) << "the main fields stay open after an insert";
    EXPECT_TRUE(w.txtPfPercentage->isReadOnly());
}

// What Save refuses writes nothing and keeps the entry as it is.
TEST_F(CaseRates, save_refuses_incomplete_or_unreadable_entries)
{
    struct Case
    {
        const char *code, *hospital, *pf, *hci, *percentage;
        bool chooseAll;
        const char *message;
    };
    // clang-format off
    const Case cases[] = {
        {"", "100", "10", "", "", true, "Unable to save new case without code"},
        {"ZZ1", "100", "10", "", "", false, "Fill up all necessary details."},
        {"ZZ1", "", "10", "", "", true, "Fill up all necessary details."},
        {"ZZ1", ".", "10", "", "", true, "Hospital: \".\" is not an amount."},
        {"ZZ1", "1,000,000,000,000", "10", "", "", true, "Hospital: 1,000,000,000,000 is too large."},
        {"ZZ1", "100", ".", "", "", true, "PF: \".\" is not an amount."},
        {"ZZ1", "100", "-10", "", "", true, "PF: -10 is negative."},
        {"ZZ1", "100", "10", "1.2.3", "", true, "HCI Amount: \"1.2.3\" is not an amount."},
        {"ZZ1", "100", "10", "", "5..", true, "The PFPercentage is not a percentage."},
    };
    // clang-format on
    const int before = packages();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        frmBuildCaseRate w;
        w.show();
        uitest::click(w.vkcmdNew);
        uitest::click(w.cmdNewCaseRate);
        w.txtNewCode->setText(QString::fromLatin1(c.code));
        w.txtCaseRate->setText(QStringLiteral("TEST CASE"));
        if (c.chooseAll)
            complete(w, QString::fromLatin1(c.hospital), QString::fromLatin1(c.pf));
        else {
            w.txtHospital->setText(QString::fromLatin1(c.hospital));
            w.txtPF->setText(QString::fromLatin1(c.pf));
        }
        w.txtHCI->setText(QString::fromLatin1(c.hci));
        w.txtPfPercentage->setText(QString::fromLatin1(c.percentage));
        uitest::PromptScript script;
        // The amount boxes name themselves; the window's own checks have its title.
        const QString message = QString::fromLatin1(c.message);
        if (message.contains(QLatin1Char(':')))
            script.expect(message, ui::Answer::Ok).containing();
        else
            script.expect(message, ui::Answer::Ok).title(QStringLiteral("Information"));
        uitest::click(w.cmdAdd);
        EXPECT_EQ(packages(), before);
        EXPECT_TRUE(w.cmdAdd->isEnabled()) << "the entry stays open";
        EXPECT_EQ(w.txtCaseRate->text(), QStringLiteral("TEST CASE"));
        w.txtNewCode->clear();
        uitest::click(w.cmdCancel);
    }
}

// A package loaded from the list stays the one Edit and Save change after a search has
// replaced the list; its code and number never change.
TEST_F(CaseRates, edit_updates_the_loaded_package_after_a_search)
{
    const QString code =
        one(QStringLiteral("SELECT Code FROM Benevant.tbmedpackage_New ORDER BY Package LIMIT 1"));
    const QString id = one(
        QStringLiteral("SELECT PackageID FROM Benevant.tbmedpackage_New WHERE Code = ?"), {code});
    frmBuildCaseRate w;
    w.show();
    clickRow(w.flxPackage, rowOf(w.flxPackage, code));
    EXPECT_EQ(w.selectedPackageCode(), code);
    EXPECT_TRUE(w.cmdEdit->isEnabled());

    // Search by code for one that matches nothing: the list keeps one empty row.
    w.chkSeachOption->setChecked(true);
    uitest::type(w.txtSearch, QStringLiteral("no'such"));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("nosuch")) << "an apostrophe cannot be typed";
    uitest::key(w.txtSearch, Qt::Key_Return);
    EXPECT_EQ(w.flxPackage->Rows(), 2);
    EXPECT_TRUE(w.flxPackage->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(w.cmdEdit->isEnabled());

    uitest::click(w.cmdEdit);
    EXPECT_TRUE(w.txtNewCode->isReadOnly());
    w.txtCaseRate->setText(QStringLiteral("  RENAMED PACKAGE "));
    w.txtHospital->setText(QStringLiteral("5000"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Case Rate Successfully updated....!"), ui::Answer::Ok);
    uitest::click(w.cmdAdd);
    EXPECT_EQ(
        one(QStringLiteral("SELECT Package FROM Benevant.tbmedpackage_New WHERE PackageID = ?"),
            {id}),
        QStringLiteral("RENAMED PACKAGE"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT Code FROM Benevant.tbmedpackage_New WHERE PackageID = ?"), {id}),
        code);
    EXPECT_EQ(w.lblMessage->text(), QStringLiteral("  RENAMED PACKAGE  has been updated."));
    EXPECT_EQ(w.flxPackage->Rows(), packages() + 1) << "the whole list again";
}

// A code typed by hand that is already a package is warned of and still saved; the last
// package number is refused.
TEST_F(CaseRates, duplicate_code_warns_and_the_last_number_is_refused)
{
    const QString code = one(
        QStringLiteral("SELECT Code FROM Benevant.tbmedpackage_New ORDER BY PackageID LIMIT 1"));
    const int before = packages();
    {
        frmBuildCaseRate w;
        w.show();
        uitest::click(w.vkcmdNew);
        uitest::click(w.cmdNewCaseRate);
        uitest::PromptScript script;
        script.expect(QStringLiteral("Case Rate Code is already in the list.."), ui::Answer::Ok)
            .icon(ui::Icon::Critical);
        uitest::type(w.txtNewCode, code);
        uitest::key(w.txtNewCode, Qt::Key_Return);
        EXPECT_EQ(w.txtNewCode->text(), code);
        w.txtCaseRate->setText(QStringLiteral("SECOND OF A CODE"));
        complete(w, QStringLiteral("100"), QStringLiteral("10"));
        script.expect(QStringLiteral("New Case Rate Successfully Save....!"), ui::Answer::Ok);
        uitest::click(w.cmdAdd);
    }
    EXPECT_EQ(packages(), before + 1);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedpackage_New WHERE Code = ?"),
                  {code}),
              QStringLiteral("2"));

    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbmedpackage_New (PackageID, Code, Package, Amount, PF, Status) "
        "VALUES (32767, 'LASTNO', 'LAST NUMBER', 1, 0, 0)"));
    frmBuildCaseRate w;
    w.show();
    uitest::click(w.vkcmdNew);
    uitest::click(w.cmdNewCaseRate);
    w.txtNewCode->setText(QStringLiteral("NEWONE"));
    w.txtCaseRate->setText(QStringLiteral("NO ROOM"));
    complete(w, QStringLiteral("100"), QStringLiteral("10"));
    uitest::PromptScript script;
    script.expect(
        QStringLiteral("No package number is left: the packages are numbered up to 32767."),
        ui::Answer::Ok);
    uitest::click(w.cmdAdd);
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedpackage_New WHERE Code = 'NEWONE'")),
        QStringLiteral("0"));

    // Closing with what was typed asks first.
    w.txtCaseRate->setFocus();
    uitest::type(w.txtCaseRate, QStringLiteral("X"));
    script.expect(
        QStringLiteral(
            "The changes to this package are not saved. Do you want to close this window?"),
        ui::Answer::No);
    uitest::click(w.cmdClose);
    EXPECT_TRUE(w.isVisible());
}

namespace {

// Server-side stand-ins for what a save can meet: another workstation's row under the very
// number being inserted (code RACE), and a refusal of any other kind (code REFUSED).
void raceAndRefuse(db::Connection &c)
{
    if (c.backend() == db::Backend::Sqlite) {
        c.execute(QStringLiteral(
            "CREATE TRIGGER Benevant.test_package_race BEFORE INSERT ON tbmedpackage_New "
            "WHEN NEW.Code = 'RACE' BEGIN INSERT INTO tbmedpackage_New (PackageID, Code, Package) "
            "VALUES (NEW.PackageID, 'OTHER WORKSTATION', 'OTHER'); END"));
        c.execute(QStringLiteral(
            "CREATE TRIGGER Benevant.test_package_refuse BEFORE INSERT ON tbmedpackage_New "
            "WHEN NEW.Code = 'REFUSED' BEGIN SELECT RAISE(ABORT, 'packages are refused'); END"));
        return;
    }
    c.execute(QStringLiteral(
        "CREATE FUNCTION Benevant.test_package_race() RETURNS trigger LANGUAGE plpgsql AS $fn$ "
        "BEGIN "
        "IF NEW.Code = 'REFUSED' THEN RAISE EXCEPTION 'packages are refused'; END IF; "
        "IF NEW.Code = 'RACE' AND pg_trigger_depth() = 1 THEN INSERT INTO "
        "Benevant.tbmedpackage_New "
        "(PackageID, Code, Package) VALUES (NEW.PackageID, 'OTHER WORKSTATION', 'OTHER'); END IF; "
        "RETURN NEW; END $fn$"));
    c.execute(QStringLiteral(
        "CREATE TRIGGER test_package_race BEFORE INSERT ON Benevant.tbmedpackage_New "
        "FOR EACH ROW EXECUTE FUNCTION Benevant.test_package_race()"));
}

int insertsOfPackages(const std::vector<db::SentStatement> &sent)
{
    int n = 0;
    for (const db::SentStatement &s : sent)
        if (s.text.trimmed().startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive) &&
            s.text.contains(QLatin1String("tbmedpackage_new"), Qt::CaseInsensitive))
            ++n;
    return n;
}

} // namespace

// The insert tries the next number again only when its number was taken meanwhile; any other
// failure reaches the clerk after the one try, and nothing is stored either way.
TEST_F(CaseRates, the_insert_tries_again_only_when_its_number_is_taken)
{
    raceAndRefuse(conn());
    struct Case
    {
        const char *code;
        int tries;
        const char *shown;
    };
    const Case cases[] = {{"REFUSED", 1, "packages are refused"},
                          {"RACE", 5, "case-rate package insert"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const int before = packages();
        frmBuildCaseRate w;
        w.show();
        uitest::click(w.vkcmdNew);
        uitest::click(w.cmdNewCaseRate);
        w.txtNewCode->setText(QString::fromLatin1(c.code));
        w.txtCaseRate->setText(QStringLiteral("A PACKAGE"));
        complete(w, QStringLiteral("100"), QStringLiteral("10"));
        db::StatementCapture capture;
        {
            uitest::PromptScript script;
            script.expect(QString::fromLatin1(c.shown), ui::Answer::Ok)
                .containing()
                .title(QStringLiteral("Error"));
            uitest::click(w.cmdAdd);
        }
        EXPECT_EQ(insertsOfPackages(capture.take()), c.tries);
        EXPECT_EQ(packages(), before);
        EXPECT_EQ(w.txtNewCode->text(), QString::fromLatin1(c.code))
            << "the entry stays to be saved again";
    }
    // Without the race the same entry is stored under the next number at the first try.
    const int next =
        one(QStringLiteral("SELECT MAX(PackageID) FROM Benevant.tbmedpackage_New")).toInt() + 1;
    frmBuildCaseRate w;
    w.show();
    uitest::click(w.vkcmdNew);
    uitest::click(w.cmdNewCaseRate);
    w.txtNewCode->setText(QStringLiteral("CALM"));
    w.txtCaseRate->setText(QStringLiteral("A PACKAGE"));
    complete(w, QStringLiteral("100"), QStringLiteral("10"));
    db::StatementCapture capture;
    uitest::PromptScript script;
    script.expect(QStringLiteral("New Case Rate Successfully Save....!"), ui::Answer::Ok);
    uitest::click(w.cmdAdd);
    EXPECT_EQ(insertsOfPackages(capture.take()), 1);
    EXPECT_EQ(
        one(QStringLiteral("SELECT PackageID FROM Benevant.tbmedpackage_New WHERE Code = 'CALM'"))
            .toInt(),
        next);
}
