#pragma once

// The small builders the entry windows' pages share: a titled frame, the date and time
// pickers as the pages show them, a row of option buttons of one group.

#include "claim_entry/PageControl.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/KeyConventions.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStringList>
#include <QTimeEdit>

#include <array>

namespace entry_pages {

inline QGroupBox *frame(QWidget *parent, const QString &name, const QString &title)
{
    return ui::named<QGroupBox>(parent, name, title);
}

inline QDateEdit *shortDate(QWidget *parent, const QString &name)
{
    auto *d = ui::named<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setDate(kPickerOpening);
    ui::typeBySections(d);
    return d;
}

inline QTimeEdit *timePicker(QWidget *parent, const QString &name)
{
    auto *t = ui::named<QTimeEdit>(parent, name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    ui::typeBySections(t);
    return t;
}

// Option buttons of one group in a row.
template <typename Option, size_t N>
void optionRow(QGroupBox *box, std::array<Option, N> &opts, const QString &name,
               const QStringList &captions)
{
    auto *lay = new QHBoxLayout(box);
    for (size_t i = 0; i < N; ++i) {
        opts[i] = ui::named<QRadioButton>(box, ui::arrayName(name, int(i)), captions[int(i)]);
        lay->addWidget(opts[i]);
    }
}

} // namespace entry_pages
