#pragma once

// Doctor lines for the fee rules' tests, written as tables: each line's role tag, actual fee
// and insurer's share as the doctors grid's cells hold them, the doctors coded D1, D2 ... in
// order.

#include "computation/DoctorFeeRule.h"

#include <QStringList>
#include <QVector>

#include <initializer_list>

namespace feelines {

struct Line
{
    const char *tag;
    const char *actual;
    const char *insurer;
};

inline QVector<computation::DoctorLine> lines(std::initializer_list<Line> ls)
{
    QVector<computation::DoctorLine> v;
    int n = 0;
    for (const Line &l : ls)
        v.push_back({QStringLiteral("D%1").arg(++n), QStringLiteral("DR %1").arg(n),
                     QString::fromLatin1(l.actual), QString::fromLatin1(l.insurer),
                     QString::fromLatin1(l.tag)});
    return v;
}

// The insurer's shares of `v` in its order.
inline QStringList shares(const QVector<computation::DoctorLine> &v)
{
    QStringList out;
    for (const computation::DoctorLine &l : v)
        out << l.insurer;
    return out;
}

} // namespace feelines
