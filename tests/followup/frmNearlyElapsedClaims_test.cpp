/*
 * Checks the window that lists claims near their deadline, using three claims discharged 44, 45
 * and 46 days ago. The fixture registers recorders in place of the three windows that the commands
 * open, and each recorder appends the request to opened, so a test clicks a command and then reads
 * there what was asked for. Entries follow the order of the clicks, which is why the tests address
 * them by position.
 */
#include "FollowupTest.h"

#include "followup/frmNearlyElapsedClaims.h"

#include "app/lookups/AdmissionLookups.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/ui/BoundGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using followup::frmNearlyElapsedClaims;

class NearlyElapsed : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        // A fatal failure in the base set-up returns only from that function, so without this
        // check the code below would go on with a half-made fixture.
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        s.memberTypes = std::make_unique<clsBenevantType>();
        QString cs = s.login->ConnectionString();
        ASSERT_TRUE(s.memberTypes->InitConnection(cs));
        for (const char *name : {"frmView", "frmDirect", "frmTransmittalReport"}) {
            const QString window = QString::fromLatin1(name);
            app::WindowDispatch::registerOpener(
                window, [this, window](const app::WindowRequest &r) {
                    QVariantMap m{{QStringLiteral("window"), window}};
                    for (const auto &[k, v] : r.properties)
                        m.insert(k, v);
                    opened << m;
                    return app::WindowResult{true, {}};
                });
        }
        // Discharged 45 days ago: 15 days left; 44 days ago: not yet near.
        const QDate today = conn().serverNow().date();
        add({.id = "700045",
             .last = "AAA",
             .first = "A",
             .memberType = 1,
             .discharged = today.addDays(-45)});
        add({.id = "700044",
             .last = "AAB",
             .first = "B",
             .memberType = 1,
             .discharged = today.addDays(-44)});
        // With 46 days gone and 14 left this claim is near too; only its type keeps it out of the
        // first list.
        add({.id = "700046B",
             .last = "AAC",
             .first = "C",
             .memberType = 2,
             .discharged = today.addDays(-46)});
        // Only this claim has a saved computation. SAVER is the name the print must carry, and the
        // count starts at 0 so that the print's mark shows.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, UserID, CountPrinting) "
            "VALUES ('700045', 500, 'SAVER', 0)"));
    }
    void TearDownDb() override
    {
        for (const char *name : {"frmView", "frmDirect", "frmTransmittalReport"})
            app::WindowDispatch::unregisterOpener(QString::fromLatin1(name));
        app::State().memberTypes.reset();
        FollowupTest::TearDownDb();
    }
    ui::BoundGrid *grid(QWidget &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdElapsed"));
    }
    // Reads column 1 from row 1 on, as row 0 is the heading. An empty list gives one empty string
    // for its blank row, not an empty result.
    QStringList listed(QWidget &w)
    {
        QStringList out;
        for (int r = 1; r < grid(w)->Rows(); ++r)
            out << grid(w)->TextMatrix(r, 1);
        return out;
    }
    void choose(QWidget &w, int index)
    {
        auto *box = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
        box->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand.
        Q_EMIT box->activated(index);
    }
    QList<QVariantMap> opened;
};

// The filter: the first type at opening, another chosen, or every type once the clerk types;
// rows numbered from 1 whatever the procedure gave; 45 days after discharge is near, 44 not.
TEST_F(NearlyElapsed, lists_by_member_type_and_numbers_the_rows)
{
    frmNearlyElapsedClaims w;
    w.show();
    uitest::processEvents();
    EXPECT_EQ(w.typeCode(), "1");
    EXPECT_TRUE(listed(w).contains("700045"));
    EXPECT_FALSE(listed(w).contains("700044"));
    EXPECT_FALSE(listed(w).contains("700046B"));
    for (int r = 1; r < grid(w)->Rows(); ++r)
        EXPECT_EQ(grid(w)->TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(grid(w)->TextMatrix(0, 4), "Confinement Date");

    choose(w, 1);
    EXPECT_EQ(w.typeCode(), "2");
    EXPECT_TRUE(listed(w).contains("700046B"));
    EXPECT_FALSE(listed(w).contains("700045"));

    // Typing into the box drops the type filter, so the lists of both types appear together.
    QTest::keyClicks(uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->lineEdit(),
                     QStringLiteral("x"));
    EXPECT_EQ(w.typeCode(), "");
    EXPECT_TRUE(listed(w).contains("700045"));
    EXPECT_TRUE(listed(w).contains("700046B"));
    uitest::click(&w, QStringLiteral("cmdPrintElapse"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("WhatReport").toInt(), 76);
    // Asked separately because value() also gives an empty string for a missing key. Report 76
    // must carry the empty type, while report 62 below carries none.
    EXPECT_TRUE(opened[0].contains("strtype"));
    EXPECT_EQ(opened[0].value("strtype").toString(), "");
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(opened[1].value("WhatReport").toInt(), 62);
    EXPECT_FALSE(opened[1].contains("strtype"));
}

// Parts 3 and 4 of the highlighted claim: printed for the user who saved it, the marker set
// before the viewer opens; the entry and transmittal windows open for a listed claim.
TEST_F(NearlyElapsed, acts_on_the_highlighted_claim)
{
    frmNearlyElapsedClaims w;
    w.show();
    uitest::processEvents();
    // listed() begins at grid row 1, so its index 0 is row 1. A claim that is not listed gives -1
    // + 1 = 0, which the next line catches.
    const int row = int(listed(w).indexOf("700045")) + 1;
    ASSERT_GT(row, 0);
    grid(w)->setRow(row);
    uitest::click(&w, QStringLiteral("cmdPart34"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("WhatReport").toInt(), 2);
    EXPECT_EQ(opened[0].value("IDNum").toString(), "700045");
    EXPECT_EQ(opened[0].value("UserID").toString(), "SAVER");
    EXPECT_EQ(opened[0].value("PatientName").toString(),
              app::lookups::GetPatientFullName(QStringLiteral("700045")));
    EXPECT_EQ(one(QStringLiteral(
                  "SELECT CountPrinting FROM Benevant.tbMedActual WHERE IDNum = '700045'")),
              "1");
    uitest::click(&w, QStringLiteral("cmdDataEntry"));
    EXPECT_EQ(opened[1].value("window").toString(), "frmDirect");
    EXPECT_EQ(opened[1].value("IDNum").toString(), "700045");
    uitest::click(&w, QStringLiteral("cmdTransmittal"));
    EXPECT_EQ(opened[2].value("window").toString(), "frmTransmittalReport");
}

// A member type with nothing near its deadline shows no claim of the type before, and the
// claim commands have nothing to act on.
TEST_F(NearlyElapsed, an_empty_list_leaves_nothing_to_act_on)
{
    frmNearlyElapsedClaims w;
    w.show();
    uitest::processEvents();
    auto *box = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
    int empty = -1;
    // Asks the procedure itself which type has no claims, with index 0 standing for code 1, and
    // stops at the first one found.
    for (int i = 0; i < box->count() && empty < 0; ++i)
        if (conn()
                .callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"),
                           {QString::number(i + 1)})
                .isEmpty())
            empty = i;
    if (empty < 0)
        GTEST_SKIP() << "every member type has nearly elapsed claims";
    choose(w, empty);
    EXPECT_EQ(grid(w)->Rows(), 2);
    EXPECT_EQ(grid(w)->TextMatrix(1, 1), "");
    // Even with the blank row highlighted there is no claim number to pass on, so none of the
    // three commands may open a window.
    grid(w)->setRow(1);
    for (const char *command : {"cmdPart34", "cmdDataEntry", "cmdTransmittal"})
        uitest::click(&w, QString::fromLatin1(command));
    EXPECT_TRUE(opened.isEmpty());
}
