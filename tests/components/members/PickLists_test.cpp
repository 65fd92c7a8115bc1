// The list components' pick lists: the rows follow the typed text (number or name prefix,
// the member type when given), Select gives the chosen code, Cancel gives nothing.
#include "components/common/ComponentPickList.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/zipcodes/clsZipCodeList.h"

#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/ui/BoundGrid.h"

#include <QLineEdit>

namespace {

class PickLists : public DbTest
{
protected:
    void SetUpDb() override
    {
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MemberType) "
            "VALUES ('PK-001', 'PICKWELL', 'ANNA', 1), ('PK-002', 'PICKWELL', 'BEN', 2), "
            "('PK-003', 'ZAPATA', 'PICK', 1)"));
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName) "
                           "VALUES ('E-PK1', 'PICKLE FACTORY'), ('E-PK2', 'O''PICK TRADING')"));
        QString cs = conn().connectionString();
        ASSERT_TRUE(members.InitConnection(cs));
        ASSERT_TRUE(employers.InitConnection(cs));
        ASSERT_TRUE(zips.InitConnection(cs));
    }
    static QStringList codes(const db::ResultSet &rs)
    {
        QStringList out;
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
    clsMemberList members;
    clsEmployerList employers;
    clsZipCodeList zips;
};

} // namespace

TEST_F(PickLists, rows_match_a_number_or_name_prefix_and_the_member_type)
{
    struct Case
    {
        const char *typed, *type;
        QStringList codes;
    };
    // clang-format off
    const Case cases[] = {
        {"pick", "", {QStringLiteral("PK-001"), QStringLiteral("PK-002"), QStringLiteral("PK-003")}},
        {"pick", "1", {QStringLiteral("PK-001"), QStringLiteral("PK-003")}},
        {" PK-002 ", "", {QStringLiteral("PK-002")}},
        {"", "", {}},
        {"pick%", "", {}},
        {"PICKWELL', '", "", {}},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(codes(members.Members(QString::fromLatin1(c.typed), QString::fromLatin1(c.type))),
                  c.codes)
            << c.typed;
    EXPECT_EQ(codes(employers.Employers(QStringLiteral("o'p"))),
              QStringList{QStringLiteral("E-PK2")});
    EXPECT_EQ(codes(zips.ZipCodes(QStringLiteral("malo"))), QStringList{QStringLiteral("3000")});
}

TEST_F(PickLists, select_gives_the_chosen_code_and_cancel_nothing)
{
    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &w) {
        EXPECT_EQ(w.txtSearch->text(), QStringLiteral("zap"));
        uitest::click(&w, QStringLiteral("cmdSelect"));
    });
    EXPECT_EQ(members.ShowList(QStringLiteral("zap"), QString()), QStringLiteral("PK-003"));

    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &w) {
        uitest::type(w.txtSearch, QStringLiteral("pickle"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(employers.ShowList(), QString());

    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &w) {
        uitest::type(w.txtSearch, QStringLiteral("3000"));
        uitest::click(&w, QStringLiteral("cmdSelect"));
    });
    EXPECT_EQ(zips.ShowList(QString()), QStringLiteral("3000"));
}
