#pragma once

#include <QString>

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace ui {

// A date box named `name` as every window shows one: month/day/year with its calendar
// drop-down. The caller sets its date and limits.
QDateEdit *datePicker(const QString &name, QWidget *parent);
// A time box named `name` on the 24-hour clock, hours and minutes ("14:30").
QTimeEdit *timePicker(const QString &name, QWidget *parent);
// A time box that shows the seconds too ("14:30:05").
void showSeconds(QTimeEdit *box);
// A date box that shows the month and year only ("MM/yyyy").
void showMonthOnly(QDateEdit *box);
// A date box that shows the year only ("yyyy").
void showYearOnly(QDateEdit *box);

} // namespace ui
