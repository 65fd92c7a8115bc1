#pragma once

// Every value a window shows, by control name: texts, checked states, chosen list items,
// dates and times, and every cell of its grids. Two snapshots compare field by field.

#include "platform/ui/GridEntry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMap>
#include <QWidget>

namespace entrytest {

inline QMap<QString, QString> snapshot(QWidget *root)
{
    QMap<QString, QString> values;
    auto named = [](QWidget *w) {
        return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
    };
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        if (named(e) && !qobject_cast<ui::GridEntry *>(e->parentWidget()))
            values[e->objectName()] = e->text();
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (named(b) && b->isCheckable())
            values[b->objectName()] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    for (QComboBox *c : root->findChildren<QComboBox *>())
        if (named(c))
            values[c->objectName()] = c->currentText();
    for (QDateTimeEdit *d : root->findChildren<QDateTimeEdit *>())
        if (named(d))
            values[d->objectName()] = d->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (ui::GridEntry *g : root->findChildren<ui::GridEntry *>())
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (!g->TextMatrix(r, c).isEmpty())
                    values[QStringLiteral("%1(%2,%3)").arg(g->objectName()).arg(r).arg(c)] =
                        g->TextMatrix(r, c);
    return values;
}

// The names whose values differ, with both values, for a readable failure.
inline QStringList differences(const QMap<QString, QString> &before,
                               const QMap<QString, QString> &after)
{
    QStringList out;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &k : keys)
        if (before.value(k) != after.value(k))
            out << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(k, before.value(k), after.value(k));
    return out;
}

} // namespace entrytest
