#pragma once

#include <QColor>
#include <QString>

namespace ui {
class BoundGrid;
}

namespace app::lookups {

// Keeps the current cell of a list grid readable: its text colour becomes the window-text
// colour when the grid has data rows. `entering` and `colour` do not change what it does.
void SetGridSelColor(ui::BoundGrid &grid, bool entering, const QColor &colour);
// Lets through the keys of a decimal number (digits, ".", Backspace); any other becomes 0.
void NumericKeyFilter(qint16 &keyCode);
// Trims the name and cuts a " JR", " SR", " III" or " II" suffix off it (first found in
// that order, case as written) when the suffix stands as a word of its own; returns the
// suffix without its blank, or "".
QString SplitNameSuffix(QString &name);
// Replaces every occurrence of `find` in `text`, ignoring case, until none is left. An empty
// `find` changes nothing; when the replacement itself holds `find`, one pass is made.
void ReplaceText(QString &text, const QString &find, const QString &replacement);

} // namespace app::lookups
