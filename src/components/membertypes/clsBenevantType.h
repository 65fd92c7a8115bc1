#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Money.h"

#include <QString>

#include <memory>
#include <vector>

// One entry of the member-type list.
class clsMemberTypeLine
{
public:
    int TypeID = 0; // the member-type code: the entry's position plus one
    QString Description;
};

// The member types in list order; positions run from 1.
class colMemberTypes
{
public:
    int Count() const { return int(m_lines.size()); }
    // Throws std::out_of_range outside 1..Count.
    const clsMemberTypeLine &Item(int position) const { return m_lines.at(size_t(position - 1)); }
    void clear() { m_lines.clear(); }
    void append(clsMemberTypeLine line) { m_lines.push_back(std::move(line)); }

private:
    std::vector<clsMemberTypeLine> m_lines;
};

// First-generation rates of one case type for the loaded member type.
class clsCaseRates
{
public:
    db::Money RoomBoardPerDay;
    db::Money DrugsCeiling;
    db::Money XrayLabOthersCeiling;
};
using clsCaseRatesA = clsCaseRates;
using clsCaseRatesB = clsCaseRates;
using clsCaseRatesC = clsCaseRates;

class clsORRate
{
public:
    db::Money Amount;
};

// Operating-room ceilings by case type: position 1 A, 2 B, 3 C, 4 D. Empty for a member
// type without operating-room rates.
class colORRates
{
public:
    int Count() const { return int(m_items.size()); }
    const clsORRate &Item(int position) const { return m_items.at(size_t(position - 1)); }
    void clear() { m_items.clear(); }
    void append(clsORRate r) { m_items.push_back(r); }

private:
    std::vector<clsORRate> m_items;
};

// The member-type component: the list of member types (list position plus one is the code)
// and, per member type, its letter heading and first-generation rates.
class clsBenevantType
{
public:
    clsBenevantType();
    ~clsBenevantType();
    clsBenevantType(const clsBenevantType &) = delete;
    clsBenevantType &operator=(const clsBenevantType &) = delete;

    // Connects and reads the list of member types. False when the databases cannot be
    // reached or the member-type tables are missing; throws db::DbError on a text that is no
    // connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    db::Connection *Connection() const { return m_conn.get(); }

    const colMemberTypes &MemberTypes() const { return m_types; }

    // Loads one member type by its code ("1", "2", ...). True when it exists: Description,
    // the address lines and the rates below then describe it. False leaves them unchanged.
    bool Load(const QString &code);

    QString Description;
    QString Address1;
    QString Address2;
    clsCaseRatesA OrdinaryRates;
    clsCaseRatesB IntensiveRates;
    clsCaseRatesC CatastrophicRates;
    colORRates ORRates;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
    colMemberTypes m_types;
};
