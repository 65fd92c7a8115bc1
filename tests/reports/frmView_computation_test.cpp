// The viewers' entries of the computation windows' side reports, on rows of their own.

#include "ReportsTest.h"

#include "platform/report/ReportPreview.h"
#include "reports/frmView.h"
#include "reports/frmView2.h"

#include <gtest/gtest.h>

// Shows a viewer, records what it displayed and closes it, so that the test can compare caption
// and row count in one line.
class ComputationReports : public ReportsTest
{
protected:
    // The caption and the rows the viewer showed, then closes it.
    template <typename Viewer> std::pair<QString, int> show(Viewer &w)
    {
        // A count of -1 means that the hook did not run or nothing was laid out, which keeps it
        // apart from a report with 0 rows.
        std::pair<QString, int> seen{QString(), -1};
        ui::ModalHost::onNextShown([&](QWidget *) {
            seen.first = w.windowTitle();
            auto *v = w.viewer();
            seen.second = v->isLaidOut() ? int(v->finishLayout()->rows.size()) : -1;
            // Reads the user passed to the first subreport. A viewer without subreports leaves the
            // previous value in place.
            if (!w.subreportSlots().isEmpty())
                subreportUser = w.subreportSlots()
                                    .first()
                                    ->parameterFields()
                                    .find(QStringLiteral("@STRUSERID"))
                                    ->value()
                                    .toString();
            w.close();
        });
        w.Show();
        return seen;
    }
    QString subreportUser;
};

TEST_F(ComputationReports, charges_items_and_maternity_read_their_own_rows)
{
    // Two lines for U1 and one for U2 on the same claim. If the report ignored the user, it would
    // show U2's line as well and miss the expected 4 rows.
    for (const auto &[user, item] : {std::pair{"U1", "A"}, {"U1", "B"}, {"U2", "C"}})
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedChargesWork (IDNum, UserID, RevenueID, "
                           "ItemID, Quantity, "
                           "Amount, ChargeDate) VALUES ('900B', ?, 'PH', ?, 1, 10, ?)"),
            {QLatin1String(user), QLatin1String(item), QDateTime(QDate(2026, 1, 2), QTime(8, 0))});
    ScriptedPrompts prompts;
    frmView charges;
    charges.WhatReport = 1;
    charges.IDNum = QStringLiteral("900B");
    charges.UserID = QStringLiteral("U1");
    // The centre's header, U1's two lines and the centre's total.
    EXPECT_EQ(show(charges), (std::pair{QStringLiteral("Statement of Accounts"), 4}));
    EXPECT_EQ(subreportUser, QStringLiteral("U1"));

    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedSOA (IDNum, RevenueID, ItemID, VLDAAmount) "
                       "VALUES ('900B', 'PH', 'A', 12.5)"));
    frmView items;
    items.WhatReport = 66;
    items.IDNum = QStringLiteral("900B");
    EXPECT_EQ(show(items), (std::pair{QStringLiteral("Benevant Items"), 3}));

    // The procedure takes its 32 values by position, so the order of these appends matters.
    QVariantList record{QStringLiteral("900B"), QStringLiteral("01/02/2026"), QStringLiteral("1"),
                        QStringLiteral("0"),    QStringLiteral("01/02/2026"), QStringLiteral("12"),
                        QStringLiteral(";;;;;")};
    for (const char *v : {"000000000", "00000000000", "", "0", "01/02/2026"})
        record << QLatin1String(v);
    // Ten semicolons separate eleven empty entries, which agrees with the 11 lines expected of the
    // maternity report.
    for (int i = 0; i < 7; ++i)
        record << QStringLiteral(";;;;;;;;;;");
    record << QStringLiteral("01/02/2026 08:00:00");
    for (int i = 0; i < 8; ++i)
        record << QString();
    record << QStringLiteral("01/02/2026") << QStringLiteral("01/02/2026 08:00:00")
           << QStringLiteral("0000000") << QStringLiteral(";;;;;;");
    conn().call(QStringLiteral("Benevant..Medic_SaveMaternity"), record);
    frmView2 maternity;
    maternity.WhatReport = 4;
    maternity.IDNum = QStringLiteral("900B");
    // One line per follow-up consultation.
    EXPECT_EQ(show(maternity), (std::pair{QStringLiteral("Maternity Care Package"), 11}));
    // Checked last, so it covers all three viewers: none of them may have shown a message.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}
