// The rule of docs/windows.md on real widgets: a handler that must run when code sets the
// control during a load is bound to the "on change" signal; one that must run only for the
// clerk's own action is bound to the "on clerk's edit" signal. Both go through the one
// guarded bind.

#include "support/Widgets.h"

#include "platform/db/DbError.h"
#include "platform/ui/Bind.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Counts
{
    int onChange = 0;
    int onClerk = 0;
};

class BindingRule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&window);
        txtDays = new QLineEdit(&window);
        txtDays->setObjectName("txtDays");
        chkCashMeds = new QCheckBox("Cash Meds.", &window);
        chkCashMeds->setObjectName("chkCashMeds");
        optYes = new QRadioButton("Yes", &window);
        optYes->setObjectName("optPTBYes");
        optNo = new QRadioButton("No", &window);
        optNo->setObjectName("optPTBNo");
        cmbType = new QComboBox(&window);
        cmbType->setObjectName("cmbType");
        cmbType->addItems({"SSS", "GSIS", "OWWA"});
        for (QWidget *w :
             std::initializer_list<QWidget *>{txtDays, chkCashMeds, optYes, optNo, cmbType})
            l->addWidget(w);
        ui::bind(txtDays, &QLineEdit::textChanged, &window, [this] { ++text.onChange; });
        ui::bind(txtDays, &QLineEdit::textEdited, &window, [this] { ++text.onClerk; });
        ui::bind(chkCashMeds, &QCheckBox::toggled, &window, [this](bool) { ++check.onChange; });
        ui::bind(chkCashMeds, &QCheckBox::clicked, &window, [this] { ++check.onClerk; });
        // An option is "chosen" when it becomes the ticked one; the one left raises nothing.
        ui::bind(optYes, &QRadioButton::toggled, &window,
                 [this](bool on) { option.onChange += on; });
        ui::bind(optYes, &QRadioButton::clicked, &window, [this] { ++option.onClerk; });
        ui::bind(cmbType, &QComboBox::currentIndexChanged, &window,
                 [this](int) { ++combo.onChange; });
        ui::bind(cmbType, &QComboBox::activated, &window, [this](int) { ++combo.onClerk; });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QDialog window;
    QLineEdit *txtDays;
    QCheckBox *chkCashMeds;
    QRadioButton *optYes, *optNo;
    QComboBox *cmbType;
    Counts text, check, option, combo;
};

} // namespace

TEST_F(BindingRule, code_setting_a_control_during_a_load_runs_only_on_change_handlers)
{
    txtDays->setText("5");
    chkCashMeds->setChecked(true);
    optYes->setChecked(true);
    cmbType->setCurrentIndex(1);

    EXPECT_EQ(text.onChange, 1);
    EXPECT_EQ(check.onChange, 1);
    EXPECT_EQ(option.onChange, 1);
    EXPECT_EQ(combo.onChange, 1);
    EXPECT_EQ(text.onClerk + check.onClerk + option.onClerk + combo.onClerk, 0);

    // Setting the value it already has changes nothing and runs nothing.
    txtDays->setText("5");
    chkCashMeds->setChecked(true);
    EXPECT_EQ(text.onChange, 1);
    EXPECT_EQ(check.onChange, 1);
    // The option that is left is not "chosen".
    optNo->setChecked(true);
    EXPECT_EQ(option.onChange, 1);
}

TEST_F(BindingRule, the_clerks_own_edit_runs_both_kinds)
{
    uitest::type(&window, "txtDays", "12");
    uitest::click(&window, "chkCashMeds");
    uitest::click(&window, "optPTBYes");
    uitest::choose(&window, "cmbType", "OWWA");

    EXPECT_EQ(text.onChange, 2); // once per key
    EXPECT_EQ(text.onClerk, 2);
    EXPECT_EQ(check.onChange, 1);
    EXPECT_EQ(check.onClerk, 1);
    EXPECT_EQ(option.onChange, 1);
    EXPECT_EQ(option.onClerk, 1);
    EXPECT_EQ(combo.onChange, 1);
    EXPECT_EQ(combo.onClerk, 1);
}

namespace {

// A helper object of a window: its bound member handlers report to the window.
class Helper : public QObject
{
public:
    using QObject::QObject;
    void fail()
    {
        throw db::DbError(QStringLiteral("SELECT 1 FROM tbGone"),
                          QStringLiteral("no such table: tbGone"));
    }
    QStringList seen;
    void remember(const QString &text) { seen << text; }
};

} // namespace

TEST(GuardedBind, a_failing_handler_shows_the_error_once_and_the_signal_goes_on_to_the_next)
{
    QDialog window;
    auto *box = new QLineEdit(&window);
    auto *helper = new Helper(&window);
    ui::bind(box, &QLineEdit::textChanged, helper, &Helper::fail);
    ui::bind(box, &QLineEdit::textChanged, helper, &Helper::remember);
    int calls = 0;
    ui::bind(box, &QLineEdit::returnPressed, &window, [&] {
        ++calls;
        throw std::runtime_error("disk full");
    });

    uitest::PromptScript script;
    script.expect(QStringLiteral("no such table"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"))
        .icon(ui::Icon::Critical);
    script.expect(QStringLiteral("disk full"), ui::Answer::Ok).title(QStringLiteral("Error"));
    box->setText(QStringLiteral("A"));
    EXPECT_EQ(helper->seen,
              QStringList{QStringLiteral("A")}); // the next handler of the signal still ran
    Q_EMIT box->returnPressed();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].parent, &window); // the helper's window is the box's parent
}
