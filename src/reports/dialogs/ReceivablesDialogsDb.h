#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace db {
class Connection;
}

namespace reports {

// What the receivables and underpayment dialogs ask of the database: the preparation of the
// user's receivables and payment rows, their clean-up, the module's users and the companies
// with underpaid claims.
class ReceivablesDialogsDb
{
public:
    explicit ReceivablesDialogsDb(db::Connection &conn)
        : m_conn(conn)
    {}

    // Runs a preparation procedure of Benevant with its text arguments in order.
    void prepare(const QString &procedure, const QVariantList &args) const;
    // Removes the user's receivables rows.
    void clearReceivables(const QString &user) const;
    // The names of the module's users, in the order the server lists them.
    QStringList users() const;
    // "name padded to 100, then a 10-character account" of each company with underpaid claims
    // in the period ("mm/dd/yyyy" texts; two empty texts: no period).
    QStringList companies(const QString &start, const QString &end) const;

    // Told of every procedure call before it runs (tests watch the order and the arguments).
    using CallObserver = std::function<void(const QString &procedure, const QVariantList &args)>;
    static void observeCalls(CallObserver observer);

private:
    void call(const QString &procedure, const QVariantList &args) const;
    QStringList column(const QString &procedure, const QVariantList &args,
                       const QString &name) const;

    db::Connection &m_conn;
};

} // namespace reports
