#include "SettingsWindowsTest.h"

#include "master_files/frmDeleteMember.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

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
    // ZAMORA and ZUNIGA by last name, CRUZ by first name, the two ZZ numbers once each.
    EXPECT_EQ(numbers(w), (QStringList{QStringLiteral("QQ-0003"), QStringLiteral("ZZ-0002"),
                                       QStringLiteral("ZZ-0001")}));
    EXPECT_EQ(w.flexMSHList->TextMatrix(0, 1), QStringLiteral("Name of Member"));
    EXPECT_EQ(w.flexMSHList->TextMatrix(3, 1), QStringLiteral("ZUNIGA, ZENAIDA Q"));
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

} // namespace
