/*
 * Checks the date and time boxes by setting a value and reading the text they then show. Each box
 * is made as a child of a plain widget, which deletes it at the end of the test.
 */
#include "platform/ui/DatePicker.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QTimeEdit>
#include <QWidget>

namespace {

TEST(DatePicker, shows_month_day_year_with_its_calendar)
{
    QWidget w;
    QDateEdit *d = ui::datePicker(QStringLiteral("dtpStart"), &w);
    EXPECT_EQ(d->objectName(), QStringLiteral("dtpStart"));
    EXPECT_EQ(d->parentWidget(), &w);
    EXPECT_TRUE(d->calendarPopup());
    d->setDate(QDate(2009, 4, 5));
    EXPECT_EQ(d->text(), QStringLiteral("04/05/2009"));
}

TEST(DatePicker, time_box_shows_hours_and_minutes_on_the_24_hour_clock)
{
    QWidget w;
    QTimeEdit *t = ui::timePicker(QStringLiteral("dtpTime"), &w);
    EXPECT_EQ(t->objectName(), QStringLiteral("dtpTime"));
    EXPECT_EQ(t->parentWidget(), &w);
    // The 15 seconds are there to be left out: 14:30:15 reads 14:30.
    t->setTime(QTime(14, 30, 15));
    EXPECT_EQ(t->text(), QStringLiteral("14:30"));
    t->setTime(QTime(9, 5));
    EXPECT_EQ(t->text(), QStringLiteral("09:05"));
}

TEST(DatePicker, month_or_year_only)
{
    QWidget w;
    QDateEdit *month = ui::datePicker(QStringLiteral("dpMonth"), &w);
    QDateEdit *year = ui::datePicker(QStringLiteral("dpYear"), &w);
    ui::showMonthOnly(month);
    ui::showYearOnly(year);
    // Both boxes get the same date, so 04/2009 and 2009 differ by their display alone.
    for (QDateEdit *d : {month, year})
        d->setDate(QDate(2009, 4, 5));
    EXPECT_EQ(month->text(), QStringLiteral("04/2009"));
    EXPECT_EQ(year->text(), QStringLiteral("2009"));
}

} // namespace
