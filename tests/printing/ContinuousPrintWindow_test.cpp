// The continuous print windows of computed and of filed claims: the search, the marks of
// what was printed, the type-ahead and the report each claim prints on.
#include "ViewerRequests.h"

#include "printing/ClaimFormData.h"
#include "printing/ContinuousPrintData.h"
#include "printing/ContinuousPrintWindow.h"

#include "support/Prompts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace printing;

class ContinuousPrint : public ViewerRequests
{
protected:
    // A computed claim of patient `last`, parts 3 and 4 printed `count` times, filed with
    // form 2 when `filed`.
    void computed(const QString &id, const QString &last, int count, bool filed = false)
    {
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, RoomID) VALUES (?, 'HT-9', ?, 'R-7')"),
                       {id, QDateTime(QDate(2020, 1, 2), QTime(8, 0))});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "AdmissionDate, isForm2Printed) VALUES (?, 'HT-9', ?, 'ANA', ?, ?)"),
            {id, last, QDateTime(QDate(2020, 1, 2), QTime(8, 0)), filed ? 1 : 0});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID, "
                                      "CountPrinting, FirstICDRVS) VALUES (?, 'CLERK', ?, '1')"),
                       {id, count});
    }
    QTableWidget *grid(QWidget &w)
    {
        return w.findChild<QTableWidget *>(QStringLiteral("grdPrint"));
    }
    void search(QWidget &w, const QString &text)
    {
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString mark(QWidget &w, int row) { return grid(w)->item(row, 8)->text(); }
    void click(QWidget &w, int row) { Q_EMIT grid(w)->cellClicked(row, 2); }
};

TEST_F(ContinuousPrint, search_kind_follows_the_text)
{
    EXPECT_EQ(continuous::searchKind(QStringLiteral("990501")), QStringLiteral("2"));
    EXPECT_EQ(continuous::searchKind(QStringLiteral("DELA")), QStringLiteral("1"));
    EXPECT_EQ(continuous::searchKind(QStringLiteral("1234B")), QStringLiteral("1"));
    computed(QStringLiteral("990501"), QStringLiteral("ZAMORA"), 0);
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("  99050  "), false).rowCount(), 1);
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("ZAM"), false).rowCount(), 1);
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("ZAM"), true).rowCount(), 0); // not filed
}

TEST_F(ContinuousPrint, marks_of_the_computed_claims_window)
{
    computed(QStringLiteral("990510"), QStringLiteral("ZUBIRI"), 1);
    computed(QStringLiteral("990511"), QStringLiteral("ZUNIGA"), 2);
    frmContinuousPrint w;
    search(w, QStringLiteral("ZU"));
    ASSERT_EQ(grid(w)->rowCount(), 2);
    EXPECT_EQ(mark(w, 0), QStringLiteral("1"));
    EXPECT_EQ(mark(w, 1), QStringLiteral("0"));
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("2"));
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("1")); // printed once
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET CountPrinting = 2 WHERE IDNum = '990510'"));
    click(w, 0);
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
    // Print with nothing selected does nothing; then the selected claims, in order.
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    EXPECT_TRUE(viewer.empty());
    click(w, 0);
    click(w, 1);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(viewer.size(), 2u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("IDNum")).toString(), QStringLiteral("990510"));
    EXPECT_EQ(viewer[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(viewer[0].value(QStringLiteral("ReportType")).toInt(), 0);
    EXPECT_EQ(viewer[0].value(QStringLiteral("RoomID")).toString(), QStringLiteral("R-7"));
    EXPECT_EQ(viewer[1].value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
    EXPECT_EQ(mark(w, 0), QStringLiteral("2")); // the computed window keeps them selected
    EXPECT_EQ(data::CountPrinting(conn(), QStringLiteral("990511")), 1);
}

TEST_F(ContinuousPrint, the_filed_claims_window_unselects_on_the_second_click_and_after_printing)
{
    computed(QStringLiteral("990520"), QStringLiteral("ZALDIVAR"), 1, true);
    frmFiledClaimsPrint w;
    search(w, QStringLiteral("ZAL"));
    ASSERT_EQ(grid(w)->rowCount(), 1);
    click(w, 0);
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
    click(w, 0);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("TotalDeduction")).toString(), QString());
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
}

TEST_F(ContinuousPrint, type_ahead_needs_six_rows)
{
    for (int i = 0; i < 6; ++i)
        computed(QStringLiteral("99053%1").arg(i), QStringLiteral("ZETA%1").arg(QChar('A' + i)), 0);
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = '990535'"));
    frmContinuousPrint w5;
    search(w5, QStringLiteral("ZETA"));
    ASSERT_EQ(grid(w5)->rowCount(), 5);
    w5.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("ZETAD"));
    EXPECT_NE(grid(w5)->currentRow(), 3);

    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID, CountPrinting) "
                                  "VALUES ('990535', 'CLERK', 0)"));
    frmContinuousPrint w6;
    search(w6, QStringLiteral("ZETA"));
    ASSERT_EQ(grid(w6)->rowCount(), 6);
    auto *box = w6.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    box->setText(QStringLiteral("ZETAD"));
    EXPECT_EQ(grid(w6)->currentRow(), 3);
    box->setText(QStringLiteral("990532"));
    EXPECT_EQ(grid(w6)->currentRow(), 2);
    box->setText(QString());
    EXPECT_EQ(grid(w6)->currentRow(), 0);
}

TEST_F(ContinuousPrint, report_choice_depends_on_the_claim_alone)
{
    computed(QStringLiteral("990540"), QStringLiteral("ZETA"), 0);
    computed(QStringLiteral("990541"), QStringLiteral("ZETA"), 0);
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET FirstICDRVS = '4' WHERE IDNum = '990540'"));
    for (const char *id : {"990540", "990541"})
        conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_Compensable (IDNum, Position, "
                                      "isCompensable, isDistribute) VALUES (?, '2', 0, 1)"),
                       {QString::fromLatin1(id)});
    struct Case
    {
        bool setting;
        const char *client, *id;
        int report, type;
    };
    for (const Case k :
         {Case{false, "TQWN", "990540", 2, 0}, Case{true, "TQWN", "990540", 2, 1},
          Case{true, "TQWN", "990541", 61, 0}, Case{true, "YBAV", "990540", 61, 0}}) {
        app::Settings().isAllowDistributeSlashing = k.setting;
        app::Settings().ClientName = QString::fromLatin1(k.client);
        continuous::ClaimReport r;
        r.ReportType = 7; // what an earlier claim left
        continuous::chooseReport(conn(), QString::fromLatin1(k.id), r);
        EXPECT_EQ(r.WhatReport, k.report) << k.client << k.id;
        EXPECT_EQ(r.ReportType, k.type) << k.client << k.id;
    }
}
