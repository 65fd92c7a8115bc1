#pragma once

#include "platform/db/DbError.h"

#include <QString>

namespace db {

// A test switch: while set, reading a row past the first `rows` of any statement fails as a
// connection that broke there would (a DbError), so a test can show that a list is on screen
// from the rows it needs without ever reading the rest. Off (-1) by default; when off a row
// costs one integer test. Not for use across threads.
void setRowFault(int rows);
int rowFault();
// The fault a read meets at the row past the switch's.
DbError rowFaultError(const QString &label);

// Sets the switch for as long as it lives.
class RowFaultPast
{
public:
    explicit RowFaultPast(int rows)
        : m_previous(rowFault())
    {
        setRowFault(rows);
    }
    ~RowFaultPast() { setRowFault(m_previous); }
    RowFaultPast(const RowFaultPast &) = delete;
    RowFaultPast &operator=(const RowFaultPast &) = delete;

private:
    int m_previous;
};

} // namespace db
