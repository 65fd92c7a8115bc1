#include "SettingsWindowsTest.h"
#include "support/PrefixMatches.h"

#include "master_files/frmDeleteMember.h"

#include "platform/db/RowFault.h"
#include "platform/ui/ListPager.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

using master_files::frmDeleteMember;

namespace {

class DeleteMember : public SettingsWindowsTest
{
protected:
    void SetUpDb() override
    {
        SettingsWindowsTest::SetUpDb();
        if (HasFatalFailure())
            return;
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName) "
            "VALUES ('ZZ-0001', 'ZUNIGA', 'ZENAIDA', 'Q'), ('ZZ-0002', 'ZAMORA', 'ZOILO', ''), "
            "('QQ-0003', 'CRUZ', 'ZANDRO', '')"));
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName) VALUES "
                           "('E-ZZ1', 'ZENITH FOODS'), ('E-ZZ2', 'ZODIAC MOTORS')"));
    }
    // The numbers listed (an empty search leaves one blank row).
    static QStringList numbers(frmDeleteMember &w)
    {
        QStringList n = column(w.flexMSHList, 0);
        n.removeAll(QString());
        return n;
    }
    void choose(frmDeleteMember &w, const char *number)
    {
        w.flexMSHList->setRow(int(numbers(w).indexOf(QLatin1String(number))) + 1);
    }
    bool member(const char *n)
    {
        return count(QStringLiteral(
                         "SELECT COUNT(*) FROM Benevant.tbMedMember WHERE MemberNumber = ?"),
                     {QLatin1String(n)}) > 0;
    }
};

// Every keystroke searches with the capitals typed so far: a number, a last name or a first
// name beginning with them; an empty box lists nobody and leaves nothing to delete.
TEST_F(DeleteMember, each_keystroke_lists_the_members_beginning_with_the_text)
{
    frmDeleteMember w;
    w.setDeleteType(true);
    open(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Delete Member"));
    EXPECT_EQ(
        w.Frame1->title(),
        QStringLiteral(
            "1. Type few letters of the number, first name or last name of the Valdunia member."));
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("z"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), QStringLiteral("Z"));
    // The two ZZ numbers first, by number, and once though their last names match too; then
    // CRUZ by first name.
    EXPECT_EQ(numbers(w), (QStringList{QStringLiteral("ZZ-0001"), QStringLiteral("ZZ-0002"),
                                       QStringLiteral("QQ-0003")}));
    EXPECT_EQ(w.flexMSHList->TextMatrix(0, 1), QStringLiteral("Name of Member"));
    EXPECT_EQ(w.flexMSHList->TextMatrix(1, 1), QStringLiteral("ZUNIGA, ZENAIDA Q"));
    EXPECT_EQ(w.flexMSHList->TextMatrix(3, 1), QStringLiteral("CRUZ, ZANDRO"));
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("u"));
    EXPECT_EQ(numbers(w), QStringList{QStringLiteral("ZZ-0001")});
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("z"));
    EXPECT_TRUE(numbers(w).isEmpty());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("zz-0002"));
    EXPECT_EQ(numbers(w), QStringList{QStringLiteral("ZZ-0002")});
    w.txtSearch->clear();
    EXPECT_TRUE(numbers(w).isEmpty());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
}

// The warning's No keeps the member; Yes deletes it and lists again. A member named by claims
// or by claim form 1 records is refused, saying why. Both modes sign in as "Delete Member".
TEST_F(DeleteMember, deletes_only_members_and_employers_nobody_names)
{
    app::Settings().isAllowUserVerification = true;
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) VALUES ('F-1', 'ZZ-0002')"));
    // A member of the member file that a claim names.
    const QString claimed =
        one(QStringLiteral("SELECT MIN(p.MemberNumber) FROM Benevant.tbMedPatient p JOIN "
                           "Benevant.tbMedMember m ON m.MemberNumber = p.MemberNumber"))
            .toString();
    ASSERT_FALSE(claimed.isEmpty());
    uitest::PromptScript prompts;
    {
        frmDeleteMember w;
        w.setDeleteType(true);
        open(w);
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZZ"));
        choose(w, "ZZ-0001");
        const QString warning =
            QStringLiteral("Are you sure you want to delete this Valdunia member?");
        prompts.expect(warning, ui::Answer::No)
            .title(QStringLiteral("WARNING"))
            .icon(ui::Icon::Critical);
        uitest::click(&w, QStringLiteral("cmdDelete"));
        EXPECT_TRUE(member("ZZ-0001"));
        prompts.expect(warning, ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdDelete"));
        EXPECT_FALSE(member("ZZ-0001"));
        EXPECT_EQ(numbers(w), QStringList{QStringLiteral("ZZ-0002")});
        choose(w, "ZZ-0002");
        prompts.expect(warning, ui::Answer::Yes);
        prompts.expect(
            QStringLiteral("This member is named by claim form 1 records and cannot be deleted."),
            ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdDelete"));
        EXPECT_TRUE(member("ZZ-0002"));
        uitest::retype(&w, QStringLiteral("txtSearch"), claimed);
        choose(w, claimed.toLatin1().constData());
        prompts.expect(warning, ui::Answer::Yes);
        prompts.expect(QStringLiteral("This member is named by claims and cannot be deleted."),
                       ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdDelete"));
        EXPECT_TRUE(member(claimed.toLatin1().constData()));
    }
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET EmployerNum = 'E-ZZ2' WHERE IDNum = "
                       "(SELECT MIN(IDNum) FROM Benevant.tbMedPatient)"));
    frmDeleteMember w;
    w.setDeleteType(false);
    open(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Delete Employer"));
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("Z"));
    EXPECT_EQ(numbers(w), (QStringList{QStringLiteral("E-ZZ1"), QStringLiteral("E-ZZ2")}));
    EXPECT_EQ(w.flexMSHList->TextMatrix(0, 0), QStringLiteral("Employer #"));
    choose(w, "E-ZZ2");
    const QString warning = QStringLiteral("Are you sure you want to delete this employer?");
    prompts.expect(warning, ui::Answer::Yes);
    prompts.expect(QStringLiteral("This employer is named by claims and cannot be deleted."),
                   ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    choose(w, "E-ZZ1");
    prompts.expect(warning, ui::Answer::Yes);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(numbers(w), QStringList{QStringLiteral("E-ZZ2")});
    EXPECT_EQ(signIns, QStringList(6, QStringLiteral("Delete Member")));
}

// More members and employers beginning with "ZQ" than a page, and than the 500 the list once
// stopped at (testdb::addPrefixMatches).
class DeleteMemberPages : public DeleteMember
{
protected:
    void SetUpDb() override
    {
        DeleteMember::SetUpDb();
        if (HasFatalFailure())
            return;
        testdb::addPrefixMatches(conn());
    }

    static QStringList expected(bool members) { return testdb::prefixMatchOrder(members); }

    // Scrolls to the end of the rows shown until no page comes (at most `pages` times).
    static void scrollToEnd(frmDeleteMember &w, int pages)
    {
        uitest::scrollToEnd(w.flexMSHList, pages);
    }
};

// In both modes the list opens on its first page while no later row can be read, and
// scrolling reaches every match once, in order, with no cap.
TEST_F(DeleteMemberPages, the_list_shows_a_page_and_scrolls_through_every_match_once)
{
    for (const bool members : {true, false}) {
        SCOPED_TRACE(members ? "members" : "employers");
        const QStringList whole = expected(members);
        ASSERT_GT(whole.size(), 500);
        frmDeleteMember w;
        w.setDeleteType(members);
        open(w);
        {
            db::RowFaultPast fault(ui::ListPager::PageRows);
            uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("zq"));
        }
        EXPECT_EQ(numbers(w), whole.mid(0, ui::ListPager::PageRows));
        EXPECT_TRUE(w.cmdDelete->isEnabled());
        EXPECT_EQ(w.flexMSHList->Row(), 1);
        scrollToEnd(w, 10);
        const QStringList shown = numbers(w);
        EXPECT_EQ(shown, whole);
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        // The names stay beside their numbers on the later pages.
        const int last = w.flexMSHList->Rows() - 1;
        EXPECT_EQ(w.flexMSHList->TextMatrix(last, 1),
                  members ? QStringLiteral(", ZQG")
                          : testdb::matchCode("ZQL", testdb::kMatchesByName / 2 - 1));
        // Typing on starts a fresh first page.
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("l"));
        EXPECT_EQ(numbers(w), whole.mid(testdb::kMatchesByCode, ui::ListPager::PageRows));
    }
}

// A member chosen on a later page is the one deleted; the list is then read afresh from its
// first page.
TEST_F(DeleteMemberPages, deletes_the_member_chosen_on_a_later_page)
{
    const QStringList whole = expected(true);
    const int at = 2 * ui::ListPager::PageRows + 17;
    const QString chosen = whole[at];
    frmDeleteMember w;
    w.setDeleteType(true);
    open(w);
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZQ"));
    scrollToEnd(w, 2);
    ASSERT_GT(w.flexMSHList->Rows(), at + 1);
    w.flexMSHList->setRow(at + 1);
    EXPECT_EQ(w.flexMSHList->TextMatrix(at + 1, 0), chosen);
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("Are you sure you want to delete this Valdunia member?"),
                   ui::Answer::Yes);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_FALSE(member(chosen.toLatin1().constData()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedMember WHERE "
                                   "MemberNumber LIKE 'ZQ%' OR MemberNumber LIKE 'QZ%' OR "
                                   "MemberNumber LIKE 'QY%' OR MemberNumber LIKE 'QX%'")),
              whole.size() - 1);
    QStringList rest = whole;
    rest.removeAt(at);
    EXPECT_EQ(numbers(w), rest.mid(0, ui::ListPager::PageRows));
    scrollToEnd(w, 10);
    EXPECT_EQ(numbers(w), rest);
}

// A search that finds nobody after one that filled a page empties the list to one blank row
// under its headings and leaves nothing to delete.
TEST_F(DeleteMemberPages, a_search_without_a_match_empties_the_list)
{
    for (const bool members : {true, false}) {
        SCOPED_TRACE(members ? "members" : "employers");
        frmDeleteMember w;
        w.setDeleteType(members);
        open(w);
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZQ"));
        ASSERT_EQ(w.flexMSHList->Rows(), ui::ListPager::PageRows + 1);
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZZ"));
        EXPECT_EQ(w.flexMSHList->Rows(), 2);
        EXPECT_EQ(w.flexMSHList->TextMatrix(1, 0), QString());
        EXPECT_EQ(w.flexMSHList->TextMatrix(0, 1),
                  members ? QStringLiteral("Name of Member") : QStringLiteral("Name of Employer"));
        EXPECT_FALSE(w.cmdDelete->isEnabled());
    }
}

// A search whose read fails says so once and leaves the list shown before, the clerk's row
// and what scrolling reads with it; the next keystroke reads afresh.
TEST_F(DeleteMemberPages, a_failed_search_leaves_the_list_shown_before)
{
    const QStringList whole = expected(true);
    frmDeleteMember w;
    w.setDeleteType(true);
    open(w);
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ZQ"));
    w.flexMSHList->setRow(5);
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("could not be read"), ui::Answer::Ok).containing();
    {
        db::RowFaultPast fault(ui::ListPager::PageRows / 2);
        uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("L"));
    }
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_EQ(numbers(w), whole.mid(0, ui::ListPager::PageRows));
    EXPECT_EQ(w.flexMSHList->Row(), 5);
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    scrollToEnd(w, 1);
    EXPECT_EQ(numbers(w), whole.mid(0, 2 * ui::ListPager::PageRows));
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("ZQL"));
    EXPECT_EQ(numbers(w), whole.mid(testdb::kMatchesByCode, ui::ListPager::PageRows));
}

} // namespace
