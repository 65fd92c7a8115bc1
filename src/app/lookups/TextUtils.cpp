#include "app/lookups/TextUtils.h"

#include "platform/ui/BoundGrid.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace app::lookups {

void SetGridSelColor(ui::BoundGrid &grid, [[maybe_unused]] bool entering,
                     [[maybe_unused]] const QColor &colour)
{
    if (grid.Rows() <= grid.FixedRows())
        return;
    grid.setCellForeColor(grid.Row(), grid.Col(),
                          QApplication::palette().color(QPalette::WindowText));
}

void NumericKeyFilter(qint16 &keyCode)
{
    if (keyCode == 46 || (keyCode >= 48 && keyCode <= 57) || keyCode == 8)
        return;
    keyCode = 0;
}

QString SplitNameSuffix(QString &name)
{
    name = name.trimmed();
    static const QStringList suffixes = {QStringLiteral(" JR"), QStringLiteral(" SR"),
                                         QStringLiteral(" III"), QStringLiteral(" II")};
    for (const QString &suffix : suffixes) {
        // Only as a word of its own: "ABC SRI" holds no suffix. A following "." or ","
        // belongs to the suffix ("JR.").
        for (int at = name.indexOf(suffix); at >= 0; at = name.indexOf(suffix, at + 1)) {
            const int end = at + int(suffix.size());
            const QChar next = end < name.size() ? name.at(end) : QChar(QLatin1Char(' '));
            if (next == QLatin1Char(' ') || next == QLatin1Char('.') || next == QLatin1Char(',')) {
                name.truncate(at);
                return suffix.mid(1);
            }
        }
    }
    return QString();
}

void ReplaceText(QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return;
    if (replacement.contains(find, Qt::CaseInsensitive)) {
        // Starting over would find the replacement again and never end.
        text.replace(find, replacement, Qt::CaseInsensitive);
        return;
    }
    // Start over after each replacement, so that a join forms a new occurrence that is
    // removed too ("AABB" less "AB" is ""). The search may resume just before the join,
    // since nothing earlier changed. Each pass can grow the text, so the passes are bounded.
    qsizetype from = 0;
    const qsizetype limit = (text.size() + 1) * 64;
    for (qsizetype passes = 0; passes < limit; ++passes) {
        const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text.replace(at, find.size(), replacement);
        from = std::max<qsizetype>(0, at - find.size() + 1);
    }
}

} // namespace app::lookups
