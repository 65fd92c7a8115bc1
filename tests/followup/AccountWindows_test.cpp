/*
 * Drives the member and patient account windows by control name and checks the days counted, the
 * warning at 45 days, the searches and the request sent by the print button. The confinements are
 * written straight into the tables, so each expected total follows from the numbers a test passes
 * in. Requests to open frmView3 end in a list kept by the fixture, where a test reads their
 * values. The patient in work outlives the window that was given it, which the last test relies on
 * and then clears.
 */
#include "FollowupTest.h"
#include "support/WindowRequests.h"

#include "followup/AccountWindows.h"

#include "platform/ui/BoundGrid.h"

#include <QComboBox>

using followup::frmMemberAccount;
using followup::frmPatientAccount;

// Fixture that adds confinements and catches the requests for frmView3. The recorder writes into a
// member of the fixture, so it is registered after the base set-up and removed again before the
// base is torn down.
class Accounts : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        uitest::recordRequests(QStringLiteral("frmView3"), opened);
    }
    void TearDownDb() override
    {
        // The opener is registered for the whole process and refers to the list in this fixture,
        // so it must not outlast the test.
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView3"));
        FollowupTest::TearDownDb();
    }
    // One confinement of `days` days from 10 January of this year, under the member and the
    // patient's hospital number.
    void confinement(const QString &id, const QString &member, const QString &hosp, int days)
    {
        const QDateTime adm(QDate(year, 1, 10), QTime(0, 0));
        // The days used are the difference between the two dates: 45 days from 10 January end on
        // 24 February. Starting this early keeps short stays within one year.
        const QDateTime dcr = adm.addDays(days);
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                           "VALUES (?, ?, ?, ?)"),
            {id, hosp, adm, dcr});
        // Ties the confinement to its member; the member number is also written to tbMedPatient
        // below.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber) VALUES (?, ?)"),
            {id, member});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "AdmissionDate, DischargeDate, MemberNumber, MemberLastName, MemberFirstName) "
                "VALUES (?, ?, 'ZULU', 'ZED', ?, ?, ?, 'ZULU', 'MEMBER')"),
            {id, hosp, adm, dcr, member});
    }
    QList<QVariantMap> opened;
    // The account starts on 1 January of the current year, as the print request shows, so a fixed
    // year here would drop out of the count later.
    const int year = QDate::currentDate().year();
};

// 45 days used warns, 44 do not; the member search that finds one member loads the account
// at once and keeps the typed text.
TEST_F(Accounts, member_window_counts_and_warns_at_45_days)
{
    for (const int days : {44, 45}) {
        SCOPED_TRACE(days);
        // Each round has its own member and hospital number, so the 44 days of the first are not
        // added to the 45 of the second.
        const QString member = QStringLiteral("MX-%1").arg(days);
        confinement(QStringLiteral("98%1").arg(days), member, QStringLiteral("HX%1").arg(days),
                    days);
        frmMemberAccount w;
        w.show();
        uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("Member #"));
        // Typed in small letters, "mx-44", and read back below as "MX-44", so the case of the
        // typed text must not matter to the search.
        uitest::type(&w, QStringLiteral("txtSearch"), member.toLower());
        uitest::PromptScript script;
        // With 44 days the script stays empty, so no prompt is expected. With 45 the warning
        // quotes the admission date, 10 January, unlike the patient window, which quotes the
        // discharge.
        if (days == 45)
            script
                .expect(QStringLiteral(
                            "Warning:Member already consumed the maximum of 45 days since %1.")
                            .arg(db::date::toMdy(QDate(year, 1, 10))),
                        ui::Answer::Ok)
                .title("Warning")
                .icon(ui::Icon::Information);
        uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Return);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), member);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), QString::number(days));
        auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdMemberAccountList"));
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("98%1").arg(days));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("grdSearch")));
    }
}

// Two members found: the pick list shows, a double-click loads the chosen one.
TEST_F(Accounts, member_window_picks_among_several)
{
    confinement(QStringLiteral("9811"), QStringLiteral("MQ-1"), QStringLiteral("HQ1"), 3);
    confinement(QStringLiteral("9812"), QStringLiteral("MQ-2"), QStringLiteral("HQ2"), 5);
    frmMemberAccount w;
    w.show();
    uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("Member #"));
    // The text is the beginning of both member numbers, so the search finds two and the list has
    // three rows with its heading.
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("MQ-"));
    uitest::click(&w, QStringLiteral("cmdSearch"));
    auto *pick = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdSearch"));
    ASSERT_TRUE(pick->isVisible());
    ASSERT_EQ(pick->Rows(), 3);
    // Picks the second member found. The later checks for MQ-2 and 5 days rely on the list keeping
    // the two in the order of their numbers.
    Q_EMIT pick->DblClick(2, 0);
    EXPECT_FALSE(pick->isVisible());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), pick->TextMatrix(2, 0));
    EXPECT_EQ(w.personInWork(), "MQ-2");
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), "5");
}

// The patient window opens on the patient it was given and again on the same one later; its
// warning quotes the discharge date; the print takes the start and the patient in work; a
// search that finds nobody leaves no count and no patient to print.
TEST_F(Accounts, patient_window_opens_on_the_patient_and_prints_the_one_in_work)
{
    confinement(QStringLiteral("9845"), QStringLiteral("MP-1"), QStringLiteral("HP45"), 45);
    {
        frmPatientAccount w;
        // Given before show(), because the window loads the account while it opens.
        w.setHospNum(QStringLiteral("HP45"));
        // The script has to be in place before show() as well: the warning comes up during the
        // opening, with no key pressed or button clicked.
        uitest::PromptScript script;
        script
            .expect(
                QStringLiteral("Warning:Patient already consumed the maximum of 45 days since %1.")
                    .arg(db::date::toMdy(QDate(year, 1, 10).addDays(45))),
                ui::Answer::Ok)
            .title("Warning");
        w.show();
        uitest::processEvents();
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), "45");
    }
    // No hospital number is set on this second window, yet it opens on HP45 and warns again.
    frmPatientAccount w; // from the menu: the same patient
    uitest::PromptScript script;
    script.expect(
        QStringLiteral("Warning:Patient already consumed the maximum of 45 days since %1.")
            .arg(db::date::toMdy(QDate(year, 1, 10).addDays(45))),
        ui::Answer::Ok);
    w.show();
    uitest::processEvents();
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), "HP45");
    EXPECT_EQ(uitest::find<QComboBox>(&w, QStringLiteral("cmbSearch"))->currentText(),
              "Hospital #");
    // The text is changed but no search is run. The print must therefore send HP45, the patient
    // whose account is loaded, and not what the box says.
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("SOMEONE ELSE"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("WhatReport").toInt(), 15);
    EXPECT_EQ(opened[0].value("StartDate").toString(), QStringLiteral("01/01/%1").arg(year));
    EXPECT_EQ(opened[0].value("HospNum").toString(), "HP45");
    // Return runs the search on the new text. It finds nobody, so both the total and the patient
    // in work are emptied, and a later print cannot go out for HP45.
    uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Return);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), "");
    EXPECT_EQ(w.personInWork(), "");
    // Clears the remembered patient, which would otherwise be loaded by the next patient window
    // opened in this process.
    w.setHospNum(QString());
}
