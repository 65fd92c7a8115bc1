#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <stdexcept>

// An exact amount from its decimal text ("2000.26", "-200"): the tests' amounts never pass
// through a binary fraction. A text that is no amount throws.
inline db::Money exact(const char *text)
{
    const auto m = db::Money::fromDecimalText(QString::fromLatin1(text));
    if (!m)
        throw std::invalid_argument(text);
    return *m;
}
