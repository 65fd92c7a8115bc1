// The list components' pick lists: the rows follow the typed text (number or name prefix,
// the member type when given), a page at a time; Select gives the chosen code, Cancel gives
// nothing.
#include "components/common/ComponentPickList.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/zipcodes/clsZipCodeList.h"

#include "support/PrefixMatches.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/db/RowFault.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

#include <functional>
#include <limits>
#include <optional>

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
    static constexpr qint64 kAll = std::numeric_limits<int>::max();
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
        EXPECT_EQ(codes(members.Members(QString::fromLatin1(c.typed), QString::fromLatin1(c.type),
                                        0, kAll)),
                  c.codes)
            << c.typed;
    EXPECT_EQ(codes(employers.Employers(QStringLiteral("o'p"), 0, kAll)),
              QStringList{QStringLiteral("E-PK2")});
    EXPECT_EQ(codes(zips.ZipCodes(QStringLiteral("malo"), 0, kAll)),
              QStringList{QStringLiteral("3000")});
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

namespace {

constexpr int kByCode = testdb::kMatchesByCode;

class PickerPages : public PickLists
{
protected:
    void SetUpDb() override
    {
        PickLists::SetUpDb();
        testdb::addPrefixMatches(conn());
    }

    // The codes as each picker must list them for "zq".
    static QStringList expected(bool member) { return testdb::prefixMatchOrder(member); }

    struct Picker
    {
        const char *name;
        bool member;
        std::function<db::ResultSet(const QString &, qint64, qint64)> rows;
        std::function<QString(const QString &filter)> show;
    };
    std::vector<Picker> pickers()
    {
        return {
            {"members", true,
             [this](const QString &t, qint64 o, qint64 n) {
                 return members.Members(t, QString(), o, n);
             },
             [this](const QString &f) { return members.ShowList(f, QString()); }},
            {"employers", false,
             [this](const QString &t, qint64 o, qint64 n) { return employers.Employers(t, o, n); },
             [this](const QString &f) {
                 Q_UNUSED(f);
                 return employers.ShowList();
             }},
            {"zip codes", false,
             [this](const QString &t, qint64 o, qint64 n) { return zips.ZipCodes(t, o, n); },
             [this](const QString &f) { return zips.ShowList(f); }},
        };
    }
};

QStringList shownCodes(ui::BoundGrid *grid)
{
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, 0);
    return out;
}

} // namespace

// Each picker opens on its first page while no later row can be read, scrolls on through
// every match once in its order, and Select on the last one gives that one.
TEST_F(PickerPages, each_picker_shows_a_page_and_scrolls_to_its_last_match)
{
    for (const Picker &p : pickers()) {
        SCOPED_TRACE(p.name);
        const QStringList whole = expected(p.member);
        ASSERT_GT(whole.size(), 500);
        QStringList shown;
        int firstRows = 0;
        std::optional<db::RowFaultPast> fault(std::in_place, ui::ListPager::PageRows);
        uitest::onNextWindow<ComponentPickList>([&](ComponentPickList &w) {
            auto *grid = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdList"));
            // The employer picker opens empty: the clerk types.
            if (w.txtSearch->text().isEmpty())
                uitest::type(w.txtSearch, QStringLiteral("zq"));
            uitest::processEvents();
            firstRows = grid->Rows() - 1;
            fault.reset();
            QScrollBar *bar = grid->verticalScrollBar();
            for (int page = 0; page < 10 && grid->Rows() <= whole.size(); ++page) {
                bar->setValue(bar->maximum());
                uitest::processEvents();
            }
            shown = shownCodes(grid);
            grid->setRow(grid->Rows() - 1);
            uitest::click(&w, QStringLiteral("cmdSelect"));
        });
        EXPECT_EQ(p.show(QStringLiteral("zq")), whole.last());
        EXPECT_EQ(firstRows, ui::ListPager::PageRows);
        EXPECT_EQ(shown, whole);
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    }
}

// Pages of any size, also ending just where the rows found by code end, join into the whole
// list; a page past the end is empty.
TEST_F(PickerPages, pages_of_any_size_join_into_the_whole_list)
{
    for (const Picker &p : pickers()) {
        SCOPED_TRACE(p.name);
        const QStringList whole = expected(p.member);
        EXPECT_EQ(codes(p.rows(QStringLiteral(" zq "), 0, kAll)), whole);
        for (const int size : {1, 7, kByCode - 1, kByCode, kByCode + 1, ui::ListPager::PageRows}) {
            SCOPED_TRACE(size);
            QStringList joined;
            for (int offset = 0; offset < whole.size(); offset += size)
                joined += codes(p.rows(QStringLiteral("zq"), offset, size));
            EXPECT_EQ(joined, whole);
        }
        EXPECT_EQ(p.rows(QStringLiteral("zq"), whole.size(), 100).rowCount(), 0);
        EXPECT_EQ(p.rows(QStringLiteral("zq"), 0, 0).rowCount(), 0);
    }
}

// A search that finds nothing after one that found a full page empties the list to one blank
// row under its headings; Select there chooses nothing and the window stays open.
TEST_F(PickerPages, a_search_without_a_match_empties_the_list)
{
    for (const Picker &p : pickers()) {
        SCOPED_TRACE(p.name);
        QStringList headings;
        int rows = 0;
        QString left;
        bool stayedOpen = false;
        uitest::onNextWindow<ComponentPickList>([&](ComponentPickList &w) {
            auto *grid = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdList"));
            uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("zq"));
            EXPECT_EQ(grid->Rows(), ui::ListPager::PageRows + 1);
            uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("zqzz"));
            rows = grid->Rows();
            left = grid->TextMatrix(1, 0);
            headings << grid->TextMatrix(0, 0) << grid->TextMatrix(0, 1);
            // Scrolling the empty list reads nothing more.
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            uitest::processEvents();
            uitest::click(&w, QStringLiteral("cmdSelect"));
            stayedOpen = w.isVisible();
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        EXPECT_EQ(p.show(QString()), QString());
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(left, QString());
        EXPECT_FALSE(headings.first().isEmpty());
        EXPECT_FALSE(headings.last().isEmpty());
        EXPECT_TRUE(stayedOpen);
    }
}

// The keyboard reaches the next page as scrolling does: Down from the box into the list,
// Ctrl+End to the last row read, Down onto the first row of the page that read, and Enter
// there chooses it.
TEST_F(PickerPages, the_keyboard_walks_on_into_the_next_page)
{
    const QStringList whole = expected(true);
    int rowsAtEnd = 0;
    uitest::onNextWindow<ComponentPickList>([&](ComponentPickList &w) {
        auto *grid = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdList"));
        uitest::processEvents();
        uitest::key(w.txtSearch, Qt::Key_Down);
        EXPECT_EQ(grid->Row(), 1);
        uitest::key(grid, Qt::Key_End, Qt::ControlModifier);
        uitest::processEvents();
        EXPECT_EQ(grid->Row(), ui::ListPager::PageRows);
        rowsAtEnd = grid->Rows() - 1;
        uitest::key(grid, Qt::Key_Down);
        EXPECT_EQ(grid->Row(), ui::ListPager::PageRows + 1);
        uitest::key(grid, Qt::Key_Return);
    });
    EXPECT_EQ(members.ShowList(QStringLiteral("zq"), QString()), whole[ui::ListPager::PageRows]);
    EXPECT_EQ(rowsAtEnd, 2 * ui::ListPager::PageRows);
}
