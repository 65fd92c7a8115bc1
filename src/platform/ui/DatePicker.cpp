/*
 * Builds date and time boxes with a fixed display format, and swaps that format on a box that
 * already exists.
 */
#include "platform/ui/DatePicker.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace ui {

QDateEdit *datePicker(const QString &name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QTimeEdit *timePicker(const QString &name, QWidget *parent)
{
    auto *t = new QTimeEdit(parent);
    t->setObjectName(name);
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

void showSeconds(QTimeEdit *box) { box->setDisplayFormat(QStringLiteral("HH:mm:ss")); }

// Changes only what is shown: date() still returns a full date, with a day in it.
void showMonthOnly(QDateEdit *box) { box->setDisplayFormat(QStringLiteral("MM/yyyy")); }

void showYearOnly(QDateEdit *box) { box->setDisplayFormat(QStringLiteral("yyyy")); }

} // namespace ui
