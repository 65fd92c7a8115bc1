#pragma once

// The small builders the entry windows' pages share: a titled frame, the date and time
// pickers as the pages show them, a row of option buttons of one group; and the pick list of
// a list component and a stored date-and-time text read back.

#include "claim_entry/PageControl.h"

#include "app/WindowDispatch.h"
#include "platform/db/DateText.h"
#include "platform/ui/ColumnLimit.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/KeyConventions.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QStringList>
#include <QTimeEdit>

#include <array>
#include <initializer_list>
#include <utility>

namespace entry_pages {

inline QGroupBox *frame(QWidget *parent, const QString &name, const QString &title)
{
    return ui::named<QGroupBox>(parent, name, title);
}

inline QDateEdit *shortDate(QWidget *parent, const QString &name)
{
    QDateEdit *d = ui::datePicker(name, parent);
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setDate(kPickerOpening);
    ui::typeBySections(d);
    return d;
}

inline QTimeEdit *timePicker(QWidget *parent, const QString &name)
{
    QTimeEdit *t = ui::timePicker(name, parent);
    ui::showSeconds(t);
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

// What a pick list of a list component gave, empty when the clerk chose none.
inline QString pick(QWidget *parent, const QString &list, const QString &caption,
                    const QString &result, const QList<std::pair<QString, QString>> &inputs)
{
    app::WindowRequest r;
    r.window = list;
    r.caption = caption;
    r.parent = parent;
    for (const auto &[name, value] : inputs)
        r.set(name, value);
    return app::WindowDispatch::open(r).values.value(result).toString();
}

// A text box and the column it is saved into.
struct BoxColumn
{
    QLineEdit *box;
    const char *table, *column;
};

// Each box takes the width of its column; a box of the other generation, or of a page not
// yet built, is not there (under `page` only, when given).
inline void limitToColumns(db::Connection &c, QWidget *page,
                           std::initializer_list<BoxColumn> limits)
{
    for (const auto &l : limits)
        if (l.box && (!page || page->isAncestorOf(l.box)))
            ui::limitToColumn(l.box, c, QLatin1String(l.table), QLatin1String(l.column));
}

// A stored "MM/dd/yyyy hh:mm:ss" text; an invalid moment for one that is none.
inline QDateTime readDateTime(const QString &text)
{
    if (auto dt = db::date::fromMdyTime(text))
        return *dt;
    return {};
}

} // namespace entry_pages
