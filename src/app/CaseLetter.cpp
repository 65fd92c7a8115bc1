/*
 * A letter and its option share an index: with only the third option ticked, i is 2 and "OICD"[2]
 * gives "C". A null option counts as unticked.
 */
#include "app/CaseLetter.h"

#include <QAbstractButton>

namespace app {

QString caseLetter(const QAbstractButton *ordinary, const QAbstractButton *intensive,
                   const QAbstractButton *catastrophic, const QAbstractButton *caseD)
{
    const QAbstractButton *options[] = {ordinary, intensive, catastrophic, caseD};
    for (int i = 0; i < 4; ++i)
        if (options[i] && options[i]->isChecked())
            return QString(QLatin1Char("OICD"[i]));
    return QString();
}

} // namespace app
