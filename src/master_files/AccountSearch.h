#pragma once

#include <QString>

class QWidget;

namespace master_files {

// The hospital system's account search as the hospital window uses it: kind 3 searches the
// company accounts. One match is taken at once; several, or an empty criterion, open the
// pick list. True when an account was chosen; CompanyRecord then holds it.
class AccountSearch
{
public:
    struct Record
    {
        QString AccountNumber;
        QString CompanyName;
    };

    bool SearchListing(int kind, const QString &criterion, QWidget *parent = nullptr);
    const Record &CompanyRecord() const { return m_record; }

private:
    Record m_record;
};

} // namespace master_files
