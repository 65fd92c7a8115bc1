// The rule of docs/windows.md on real widgets: a handler that must run when code sets the
// control during a load is bound to the "on change" signal; one that must run only for the
// clerk's own action is bound to the "on clerk's edit" signal.

#include "support/Widgets.h"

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
        for (QWidget *w : std::initializer_list<QWidget *>{txtDays, chkCashMeds, optYes, optNo, cmbType})
            l->addWidget(w);
        using namespace ui::bindings;
        onChange(txtDays, &window, [this] { ++text.onChange; });
        onClerkEdit(txtDays, &window, [this] { ++text.onClerk; });
        onChange(chkCashMeds, &window, [this](bool) { ++check.onChange; });
        onClerkClick(chkCashMeds, &window, [this] { ++check.onClerk; });
        onChosen(optYes, &window, [this] { ++option.onChange; });
        onClerkClick(optYes, &window, [this] { ++option.onClerk; });
        onChange(cmbType, &window, [this](int) { ++combo.onChange; });
        onClerkChoice(cmbType, &window, [this](int) { ++combo.onClerk; });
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
