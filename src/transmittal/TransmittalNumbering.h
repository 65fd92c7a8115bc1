#pragma once

#include "transmittal/TransmittalRules.h"

#include <QString>

namespace db {
class Connection;
}

namespace transmittal {

// What a draw depends on besides the counters: the scheme of the client, the window's
// "Refiled" box, its transaction type (1 fee for service, 2 case rate, anything else
// neither) and the year of the server date the program keeps.
struct NumberRequest
{
    rules::Scheme scheme = rules::Scheme::Default;
    bool refiled = false;
    int transType = 0;
    int serverYear = 0;
};

// Issues the number of the transmittal being generated and advances its counter in
// Benevant.tbMedIndexNumber. The counter row is locked before it is read and written in the
// same transaction (the caller's, or one of its own), so two workstations drawing at once
// never receive the same number. Throws db::DbError, writing nothing, when the row is
// missing or a counter it needs is empty or not a number; TQWN on a missing row and ZXOT
// without a transaction type issue the empty number instead.
QString TransNumber(db::Connection &c, const NumberRequest &request);

// The integer part of a counter's text read as a number; false when it is none.
bool counterValue(const QString &text, qlonglong *value);

} // namespace transmittal
