#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <array>

namespace db {
class Connection;
}

namespace app {

// The insurer's benefit ceilings that apply to one claim: room and board, drugs, other
// charges and the operating-room rate of each relative-value band. Loaded once per
// computation; every value read belongs to the last load.
class clsNewRates
{
public:
    explicit clsNewRates(db::Connection *conn = nullptr)
        : m_conn(conn)
    {}

    // The program-wide instance.
    static clsNewRates &instance();

    db::Money RoomandBoardRates() const { return m_roomAndBoard; }
    db::Money OtherRates() const { return m_others; }
    db::Money DrugRates() const { return m_drugs; }
    // Operating-room rate rows of the member type over every rate date.
    int ORRatesCount() const { return m_orCount; }
    // Index 1 to 4: the bands 0-30, 31-80, 81-200, 201-500; 0 and 5 read 0. Any other index
    // throws std::out_of_range.
    db::Money ORRates(int index) const;

    // caseType "O", "I", "C" or "D"; memberType the admission's member-type index as text;
    // appliedDate "MM/DD/YYYY" or "". True when a ceilings row was found. Every value is
    // cleared first, so nothing of an earlier claim survives a load that finds no row.
    bool LoadNewRates(const QString &caseType, const QString &memberType,
                      const QString &appliedDate);

private:
    bool HasNewRatesRow(const QString &category, const QString &type);
    void LoadORRatesCount(const QString &type);
    db::Money GetORBandRate(int fromRUV, int toRUV, const QString &appliedDate);
    db::Connection &conn() const;

    db::Connection *m_conn;
    db::Money m_roomAndBoard;
    db::Money m_drugs;
    db::Money m_others;
    int m_orCount = 0;
    std::array<db::Money, 6> m_orRates{};
};

} // namespace app
