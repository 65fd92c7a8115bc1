#include "SettingsWindowsTest.h"

#include "master_files/frmHospInfo.h"

#include "app/pickers/frmSearcher.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/RowFault.h"
#include "platform/ui/ListPager.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>
#include <optional>

using master_files::frmHospInfo;

namespace {

class HospInfo : public SettingsWindowsTest
{
protected:
    static QString box(int i) { return QStringLiteral("txtHospInfo(%1)").arg(i); }
    QString stored(const char *column)
    {
        return one(QStringLiteral("SELECT %1 FROM Benevant.tbMedHospital")
                       .arg(QLatin1String(column)))
            .toString();
    }
};

// What the window shows of the demo hospital, what a save stores (apostrophes as backquotes,
// the PCF as a number, switches off as 0, an emptied date as none) and what the running
// program takes at once; the next opening shows the saved row.
TEST_F(HospInfo, saves_the_row_and_refreshes_the_running_program)
{
    uitest::PromptScript prompts;
    {
        frmHospInfo w;
        open(w);
        EXPECT_EQ(uitest::text(&w, box(0)), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
        EXPECT_EQ(uitest::text(&w, box(5)), QStringLiteral("150.00"));
        EXPECT_EQ(uitest::text(&w, box(6)), QStringLiteral("VLDA-0001"));
        EXPECT_EQ(uitest::text(&w, box(7)),
                  QStringLiteral("VALDUNIA HEALTH INSURANCE CORPORATION"));
        EXPECT_EQ(uitest::text(&w, box(10)), QStringLiteral("DR. ROMEO M. ALCANTARA"));

        uitest::retype(&w, box(0), QStringLiteral("ST. LUKE'S HOSPITAL"));
        uitest::retype(&w, box(5), QStringLiteral("12"));
        uitest::retype(&w, box(11), QStringLiteral("CHIEF OF HOSPITAL"));
        for (const char *c : {"chkPhase1(0)", "chkPhase1(1)", "chkReportDescription"})
            uitest::find<QCheckBox>(&w, QLatin1String(c))->setChecked(false);
        uitest::find<QDateEdit>(&w, QStringLiteral("dtpFormsDate"))->setDate(QDate(2008, 1, 15));
        auto *benefits = uitest::find<QDateEdit>(&w, QStringLiteral("dtpBenefitsDate"));
        benefits->setDate(benefits->minimumDate());
        prompts.expect(
            QStringLiteral(
                "Settings has been successfully saved.  Restart module in order for new settings "
                "to take effect."),
            ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(stored("HospitalName"), QStringLiteral("ST. LUKE`S HOSPITAL"));
    EXPECT_EQ(db::Money::fromVariant(one(QStringLiteral("SELECT PCF FROM Benevant.tbMedHospital")))
                  .toPlainText(),
              QStringLiteral("12"));
    EXPECT_EQ(stored("ActivatePhase1") + stored("ActivatePhase1_2") +
                  stored("isAllowShowReportDescription"),
              QStringLiteral("000"));
    EXPECT_TRUE(one(QStringLiteral("SELECT BenefitsImplementationDate FROM Benevant.tbMedHospital"))
                    .isNull());
    EXPECT_EQ(app::State().claims->HospitalInfo.HospitalName,
              QStringLiteral("ST. LUKE'S HOSPITAL"));
    EXPECT_EQ(app::Settings().PCF, db::Money::fromUnits(12 * db::Money::Scale));
    EXPECT_EQ(app::Settings().AdminTitle, QStringLiteral("CHIEF OF HOSPITAL"));
    EXPECT_EQ(app::Settings().FormsImplementationDate.date(), QDate(2008, 1, 15));

    frmHospInfo again;
    open(again);
    EXPECT_EQ(uitest::text(&again, box(5)), QStringLiteral("12.00"));
    auto *benefits = uitest::find<QDateEdit>(&again, QStringLiteral("dtpBenefitsDate"));
    EXPECT_EQ(benefits->date(), benefits->minimumDate());
    again.setDirty(false);
}

// A PCF that is empty, not an amount, negative or past the range, or beds that are no whole
// number, is refused before the sign-in and before anything is written; a refused sign-in
// writes nothing either.
TEST_F(HospInfo, refuses_bad_numbers_and_a_refused_sign_in_writes_nothing)
{
    app::Settings().isAllowUserVerification = true;
    struct Case
    {
        const char *pcf, *beds, *message;
    };
    const char *emptyMessage = "Enter the PCF as a number, for example 1250.00.";
    const char *bedsMessage = "Enter the number of beds as a whole number.";
    // clang-format off
    const Case cases[] = {
        {"", "50", emptyMessage},
        {"abc", "50", "PCF: \"abc\" is not an amount. Type digits, with or without thousands "
                      "separators and a decimal point (1,234.50)."},
        {"12x", "50", "PCF: \"12x\" is not an amount. Type digits, with or without thousands "
                      "separators and a decimal point (1,234.50)."},
        {"-5", "50", "PCF: -5 is negative. This amount cannot be less than zero."},
        {"1,000,000,000,000", "50", "PCF: 1,000,000,000,000 is too large. An amount can be at "
                                    "most 999,999,999,999.99."},
        {"150", "ten", bedsMessage},
        {"150", "-3", bedsMessage},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pcf + std::string("/") + c.beds);
        uitest::PromptScript prompts;
        frmHospInfo w;
        open(w);
        uitest::retype(&w, box(0), QStringLiteral("CHANGED"));
        uitest::retype(&w, box(3), QLatin1String(c.beds));
        uitest::retype(&w, box(5), QLatin1String(c.pcf));
        // An amount the box refuses is told as the click leaves the box, and again by the save.
        const bool amountBox = QLatin1String(c.message).startsWith(QLatin1String("PCF:"));
        for (int told = 0; told < (amountBox ? 2 : 1); ++told)
            prompts.expect(QLatin1String(c.message), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        w.setDirty(false);
    }
    EXPECT_TRUE(signIns.isEmpty());
    signInSucceeds = false;
    uitest::PromptScript prompts;
    frmHospInfo w;
    open(w);
    uitest::retype(&w, box(0), QStringLiteral("CHANGED"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(signIns, QStringList{QStringLiteral("Update Hospital Info")});
    EXPECT_EQ(stored("HospitalName"), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    w.setDirty(false);
}

// The PCF is typed as every amount is, thousands separators and all, and stored as the
// amount; the running program takes it too.
TEST_F(HospInfo, takes_a_pcf_typed_with_separators)
{
    uitest::PromptScript prompts;
    frmHospInfo w;
    open(w);
    uitest::retype(&w, box(5), QStringLiteral("1,250.50"));
    prompts.expect(
        QStringLiteral(
            "Settings has been successfully saved.  Restart module in order for new settings "
            "to take effect."),
        ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(db::Money::fromVariant(one(QStringLiteral("SELECT PCF FROM Benevant.tbMedHospital"))),
              db::Money::fromUnits(12505 * db::Money::Scale / 10));
    EXPECT_EQ(app::Settings().PCF, db::Money::fromUnits(12505 * db::Money::Scale / 10));
}

// The beds' arrows: never below 0; a text that is no number counts as 0.
TEST_F(HospInfo, the_beds_arrows_count_from_the_number_typed)
{
    uitest::PromptScript prompts;
    frmHospInfo w;
    open(w);
    struct Case
    {
        const char *typed, *arrow, *shown;
    };
    for (const Case &c : {Case{"0", "Down", "0"}, Case{"", "Up", "1"}, Case{"5", "Down", "4"},
                          Case{"12 beds", "Up", "13"}}) {
        SCOPED_TRACE(c.typed);
        uitest::retype(&w, box(3), QLatin1String(c.typed));
        uitest::click(uitest::find(&w, QStringLiteral("upBeds")), QLatin1String(c.arrow));
        EXPECT_EQ(uitest::text(&w, box(3)), QLatin1String(c.shown));
    }
    w.setDirty(false);
}

// The account "..." searches with an empty criterion whatever code is typed: the whole list
// of company accounts; a cancelled list keeps the code and says it does not exist.
TEST_F(HospInfo, the_account_button_lists_every_account_and_a_cancel_is_refused)
{
    uitest::PromptScript prompts;
    frmHospInfo w;
    open(w);
    const int accounts = count(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbCompany"));
    int listed = -1;
    QString criteria = QStringLiteral("unset");
    uitest::onNextWindow<app::frmSearcher>([&](app::frmSearcher &s) {
        criteria = s.Criteria;
        listed = s.grdDispWindow->Rows() - 1;
        uitest::click(&s, QStringLiteral("cmdCancel"));
    });
    prompts.expect(QStringLiteral("Account Code does not exist..."), ui::Answer::Ok)
        .icon(ui::Icon::Critical);
    uitest::click(&w, QStringLiteral("cmdAccountSearch"));
    EXPECT_EQ(criteria, QString());
    EXPECT_EQ(listed, accounts);
    EXPECT_EQ(uitest::text(&w, box(6)), QStringLiteral("VLDA-0001"));
    w.setDirty(false);
}

// A stored newborn package code that several packages begin with opens the package picker
// while the window loads; the package chosen there fills the code and its description.
TEST_F(HospInfo, a_package_code_of_several_packages_opens_the_picker_at_load)
{
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET NewBornPackageID = 'CA'"));
    uitest::PromptScript prompts;
    int listed = 0;
    uitest::onNextWindow<app::frmSearcher>([&](app::frmSearcher &s) {
        listed = s.grdDispWindow->Rows() - 1;
        s.grdDispWindow->setRow(1);
        uitest::click(&s, QStringLiteral("cmdSelect"));
    });
    frmHospInfo w;
    open(w);
    EXPECT_GT(listed, 1);
    EXPECT_EQ(uitest::text(&w, box(9)), QStringLiteral("3"));
    EXPECT_EQ(uitest::text(&w, box(8)), QStringLiteral("Caesarean Section"));
    w.setDirty(false);
}

} // namespace

namespace {

// More company accounts than a page of the account list: kByName whose names begin with "ZQ"
// (one typed in small letters) and whose codes run against their names, and three whose codes
// begin with "ZQ" and whose names sort before every other.
class HospInfoAccounts : public HospInfo
{
protected:
    static constexpr int kByName = 230;
    void SetUpDb() override
    {
        HospInfo::SetUpDb();
        if (HasFatalFailure())
            return;
        db::Transaction tx(conn());
        auto insert = conn().prepare(QStringLiteral(
            "INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES (?, ?)"));
        for (int i = 0; i < kByName; ++i) {
            const QString name = QStringLiteral("ZQ COMPANY %1").arg(i, 3, 10, QLatin1Char('0'));
            insert->execute({code(i), i == 100 ? name.toLower() : name});
        }
        for (int n = 3; n >= 1; --n)
            insert->execute({QStringLiteral("ZQ-%1").arg(n), QStringLiteral("ALPHA %1").arg(n)});
        tx.commit();
    }
    static QString code(int i)
    {
        return QStringLiteral("QZ-%1").arg(1000 - i, 4, 10, QLatin1Char('0'));
    }
    static QStringList byCode()
    {
        return {QStringLiteral("ZQ-1"), QStringLiteral("ZQ-2"), QStringLiteral("ZQ-3")};
    }
    static QStringList byName()
    {
        QStringList codes;
        for (int i = 0; i < kByName; ++i)
            codes << code(i);
        return codes;
    }
    // Runs `search` and, in the account list it opens, shows its first page while no later
    // row can be read, then scrolls to its end and chooses row `chosen`; the codes shown.
    QStringList listed(const std::function<void()> &search, int chosen, QStringList *firstPage)
    {
        std::optional<db::RowFaultPast> fault(std::in_place, ui::ListPager::PageRows);
        QStringList codes;
        uitest::onNextWindow<app::frmSearcher>([&](app::frmSearcher &s) {
            *firstPage = column(s.grdDispWindow, 2);
            fault.reset();
            QScrollBar *bar = s.grdDispWindow->verticalScrollBar();
            for (int i = 0; i < 10; ++i) {
                const int rows = s.grdDispWindow->Rows();
                bar->setValue(bar->maximum());
                uitest::processEvents();
                if (s.grdDispWindow->Rows() == rows)
                    break;
            }
            codes = column(s.grdDispWindow, 2);
            s.grdDispWindow->setRow(chosen);
            uitest::click(&s, QStringLiteral("cmdSelect"));
        });
        search();
        return codes;
    }
};

} // namespace

// The button lists every account a page at a time in name order, whatever the case of the
// name; an account chosen on a later page fills the code and the company.
TEST_F(HospInfoAccounts, the_account_list_reads_a_page_at_a_time_in_name_order)
{
    frmHospInfo w;
    open(w);
    const QStringList whole = byCode() +
                              QStringList{QStringLiteral("A100003"), QStringLiteral("C-0001"),
                                          QStringLiteral("VLDA-0001")} +
                              byName();
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbCompany")), whole.size());
    QStringList firstPage;
    const int chosen = 2 * ui::ListPager::PageRows + 9;
    const QStringList shown =
        listed([&] { uitest::click(&w, QStringLiteral("cmdAccountSearch")); }, chosen, &firstPage);
    EXPECT_EQ(firstPage, whole.mid(0, ui::ListPager::PageRows));
    EXPECT_EQ(shown, whole);
    EXPECT_EQ(uitest::text(&w, box(6)), whole[chosen - 1]);
    EXPECT_EQ(uitest::text(&w, box(7)),
              QStringLiteral("ZQ COMPANY %1").arg(chosen - 7, 3, 10, QLatin1Char('0')));
    w.setDirty(false);
}

// A typed beginning lists the accounts whose code begins with it first, by code, then those
// whose name does, by name, each once.
TEST_F(HospInfoAccounts, a_typed_beginning_lists_codes_then_names)
{
    frmHospInfo w;
    open(w);
    const QStringList whole = byCode() + byName();
    QStringList firstPage;
    const QStringList shown = listed(
        [&] {
            uitest::retype(&w, box(6), QStringLiteral("zq"));
            uitest::key(uitest::find<QLineEdit>(&w, box(6)), Qt::Key_Return);
        },
        2, &firstPage);
    EXPECT_EQ(firstPage, whole.mid(0, ui::ListPager::PageRows));
    EXPECT_EQ(shown, whole);
    EXPECT_EQ(uitest::text(&w, box(6)), QStringLiteral("ZQ-2"));
    EXPECT_EQ(uitest::text(&w, box(7)), QStringLiteral("ALPHA 2"));
    w.setDirty(false);
}
