#pragma once

#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace db {

// Bound parameters of one statement: positional ("?") in order, or named (":name").
// Money, QDate and QDateTime values are turned into the layer's own text forms.
class Params
{
public:
    Params() = default;
    Params(std::initializer_list<QVariant> positional)
        : m_positional(positional)
    {}
    explicit Params(QVariantList positional)
        : m_positional(std::move(positional))
    {}

    static Params named(std::initializer_list<std::pair<QString, QVariant>> values)
    {
        Params p;
        for (const auto &v : values)
            p.m_named.push_back(v);
        return p;
    }

    Params &add(const QVariant &v)
    {
        m_positional.push_back(v);
        return *this;
    }
    Params &bind(const QString &name, const QVariant &v)
    {
        m_named.push_back({name, v});
        return *this;
    }

    const QVariantList &positional() const { return m_positional; }
    const std::vector<std::pair<QString, QVariant>> &namedValues() const { return m_named; }
    bool isEmpty() const { return m_positional.isEmpty() && m_named.empty(); }

    // Null of text type, for a parameter that is deliberately empty.
    static QVariant null() { return QVariant(QMetaType(QMetaType::QString)); }

private:
    QVariantList m_positional;
    std::vector<std::pair<QString, QVariant>> m_named;
};

} // namespace db
