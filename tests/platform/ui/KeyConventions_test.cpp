/*
 * Drives real clicks and key presses into a time picker and a date picker prepared by
 * ui::typeBySections, and checks which section the digits change. The fixture builds one active
 * window with a plain box ahead of the pickers; that box is where Tab starts and where focus
 * returns so that a typed value is taken. Each check therefore sets a known value, enters the
 * picker, types, moves focus away and only then reads the result.
 */
#include "support/Widgets.h"

#include "platform/ui/KeyConventions.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A box, then the entry windows' time picker and date picker.
class Pickers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&window);
        // Qt's default Tab order follows the order of creation, so the box has to be made just
        // before the time picker for Tab to lead there.
        before = new QLineEdit(&window);
        time = new QTimeEdit(&window);
        time->setDisplayFormat("HH:mm:ss");
        date = new QDateEdit(&window);
        date->setDisplayFormat("MM/dd/yyyy");
        l->addWidget(before);
        l->addWidget(time);
        l->addWidget(date);
        ui::typeBySections(time);
        ui::typeBySections(date);
        window.show();
        // Focus moves only count in an active window, so the tests wait for activation; a failed
        // wait here skips the test body.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A click on the picker's text at character `at`.
    static void clickAt(QAbstractSpinBox *picker, int at)
    {
        // Aims at the middle of a character by measuring text: for 22:15:30 and at = 3, x is the
        // width of "22:" plus half the "1" plus 2 pixels.
        QLineEdit *box = picker->findChild<QLineEdit *>();
        const QString shown = box->text();
        const int x = box->fontMetrics().horizontalAdvance(shown.left(at)) +
                      box->fontMetrics().horizontalAdvance(shown.mid(at, 1)) / 2 + 2;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    }

    QDialog window;
    QLineEdit *before = nullptr;
    QTimeEdit *time = nullptr;
    QDateEdit *date = nullptr;
};

} // namespace

TEST_F(Pickers, typed_digits_go_into_the_section_the_clerk_put_the_cursor_in)
{
    struct Case
    {
        const char *what;
        int clickAt; // -1: reached by Tab from the box before
        const char *typed;
        QTime expected;
    } cases[] = {
        {"hour reached by Tab", -1, "08", QTime(8, 15, 30)},
        {"whole time typed after Tab", -1, "084510", QTime(8, 45, 10)},
        {"hour clicked at its start", 0, "08", QTime(8, 15, 30)},
        {"hour clicked on its last digit", 1, "08", QTime(8, 15, 30)},
        {"hour clicked then the rest typed", 0, "091205", QTime(9, 12, 5)},
        {"minutes clicked", 3, "45", QTime(22, 45, 30)},
        {"seconds clicked", 7, "05", QTime(22, 15, 5)},
        {"one digit then on", 0, "7", QTime(7, 15, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting again from 22:15:30 keeps cases apart and shows stray edits: "08" typed into
        // the hour must give 08:15:30, with minutes and seconds unchanged.
        time->setTime(QTime(22, 15, 30));
        before->setFocus();
        if (c.clickAt < 0)
            QTest::keyClick(before, Qt::Key_Tab);
        else
            clickAt(time, c.clickAt);
        // Holds after a click too, because the picker's inner line edit has the picker as its
        // focus proxy.
        ASSERT_EQ(QApplication::focusWidget(), time);
        QTest::keyClicks(time, c.typed);
        // The last section is taken when the picker is left.
        before->setFocus();
        EXPECT_EQ(time->time(), c.expected);
    }
}

TEST_F(Pickers, a_clicked_month_of_a_date_takes_the_typed_digits)
{
    date->setDate(QDate(2024, 11, 20));
    before->setFocus();
    // Character 0 of "11/20/2024" lies in the month.
    clickAt(date, 0);
    QTest::keyClicks(date, "03");
    before->setFocus();
    EXPECT_EQ(date->date(), QDate(2024, 3, 20));
    // The year clicked at its end is typed over whole.
    clickAt(date, 9);
    QTest::keyClicks(date, "2023");
    before->setFocus();
    EXPECT_EQ(date->date(), QDate(2023, 3, 20));
}
