#pragma once

#include <QString>

class QAbstractButton;

namespace app {

// The case type's letter from the four case-type options of a computation or slashing
// window: "O" ordinary, "I" intensive, "C" catastrophic, "D" case D, for the first of them
// ticked in that order; "" when none is.
QString caseLetter(const QAbstractButton *ordinary, const QAbstractButton *intensive,
                   const QAbstractButton *catastrophic, const QAbstractButton *caseD);

} // namespace app
