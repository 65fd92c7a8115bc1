#pragma once

#include <QLocale>

namespace uitest {

// Makes `locale` the program's default locale for a scope, as a workstation set up that way
// would have it, and puts the one before back.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_before); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    QLocale m_before;
};

// A locale that writes dates day first with dots, a decimal comma and its own month names.
inline QLocale dayFirstLocale() { return QLocale(QLocale::German, QLocale::Germany); }

} // namespace uitest
