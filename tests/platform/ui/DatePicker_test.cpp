#include "platform/ui/DatePicker.h"

#include <gtest/gtest.h>

#include <QDateEdit>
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

TEST(DatePicker, month_or_year_only)
{
    QWidget w;
    QDateEdit *month = ui::datePicker(QStringLiteral("dpMonth"), &w);
    QDateEdit *year = ui::datePicker(QStringLiteral("dpYear"), &w);
    ui::showMonthOnly(month);
    ui::showYearOnly(year);
    for (QDateEdit *d : {month, year})
        d->setDate(QDate(2009, 4, 5));
    EXPECT_EQ(month->text(), QStringLiteral("04/2009"));
    EXPECT_EQ(year->text(), QStringLiteral("2009"));
}

} // namespace
