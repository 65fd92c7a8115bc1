#include "deductions/SlashingDispatch.h"
#include "support/Amounts.h"

#include "deductions/HostPosting.h"
#include "deductions/frmOverMedication.h"

#include "SlashingTest.h"

#include <gtest/gtest.h>

using app::ComputationKind;

// The calling window of a slashing window: patient type × generation × the admission's era,
// the day before and on the case-rate forms date.
TEST(CallingWindow, PatientTypeGenerationAndEra)
{
    const QDate forms(2013, 2, 1);
    const struct
    {
        const char *patientType;
        bool newCircular;
        QDate admitted;
        ComputationKind kind;
    } cases[] = {
        {"INPATIENT", false, forms, ComputationKind::InPatientFirst},
        {"INPATIENT", true, forms.addDays(-1), ComputationKind::InPatientSecond},
        {"INPATIENT", true, forms, ComputationKind::InPatientCaseRate},
        {"OUTPATIENT", false, forms.addDays(400), ComputationKind::OutPatientFirst},
        {"OUTPATIENT", true, forms.addDays(-1), ComputationKind::OutPatientSecond},
        {"OUTPATIENT", true, forms, ComputationKind::OutPatientCaseRate},
        {"OUTPATIENT", true, QDate(),
         ComputationKind::OutPatientSecond}, // no admission date: no era
    };
    for (const auto &c : cases)
        EXPECT_EQ(deductions::callingWindow(QString::fromLatin1(c.patientType), c.newCircular,
                                            c.admitted, forms),
                  c.kind)
            << c.patientType << " " << c.newCircular << " "
            << c.admitted.toString(Qt::ISODate).toStdString();
}

// Where a position lands in each layout, and the TOTAL row.
TEST(CallingWindow, RowsOfTheTwoLayouts)
{
    using deductions::rowOfPosition;
    EXPECT_EQ(rowOfPosition(ComputationKind::InPatientSecond, QStringLiteral("2")), 2);
    EXPECT_EQ(rowOfPosition(ComputationKind::InPatientSecond, QStringLiteral("3")), 3);
    EXPECT_EQ(rowOfPosition(ComputationKind::OutPatientFirst, QStringLiteral("2")), 1);
    EXPECT_EQ(rowOfPosition(ComputationKind::OutPatientFirst, QStringLiteral("3")), 2);
    EXPECT_EQ(rowOfPosition(ComputationKind::OutPatientFirst, QStringLiteral("1")), 0);
    EXPECT_EQ(deductions::totalRow(ComputationKind::InPatientFirst), 5);
    EXPECT_EQ(deductions::totalRow(ComputationKind::OutPatientCaseRate), 4);
    EXPECT_EQ(deductions::slashingWindowFor(QStringLiteral(" 2 ")),
              deductions::SlashingWindow::SlashingNew);
    EXPECT_EQ(deductions::slashingWindowFor(QStringLiteral("3")),
              deductions::SlashingWindow::NewSlashing);
    EXPECT_EQ(deductions::slashingWindowFor(QString()), deductions::SlashingWindow::Slashing);
}

// The allowed amount of a cut quantity: decimals, halves away from zero.
TEST(AllowedAmount, ProportionalToTheAllowedQuantity)
{
    const struct
    {
        const char *quantity, *amount, *allowed, *expected;
    } cases[] = {
        {"10", "250.00", "4", "100.00"}, {"3", "100.00", "1", "33.33"},
        {"3", "100.00", "2", "66.67"},   {"4", "99.99", "2.5", "62.49"},
        {"8", "1.00", "1", "0.13"},      {"2", "0.57", "1", "0.29"},
    };
    for (const auto &c : cases) {
        const auto m = [](const char *t) { return *db::Money::parse(QString::fromLatin1(t)); };
        EXPECT_EQ(deductions::proportionalAmount(m(c.amount), m(c.quantity), m(c.allowed))
                      .format(QStringLiteral("0.00")),
                  QString::fromLatin1(c.expected))
            << c.quantity << " " << c.amount << " " << c.allowed;
    }
}

// Posting reads the host's cells as amounts: "1,250.75" is 1250.75, a blank is 0.
TEST(HostPosting, CellsReadAsFormattedAmounts)
{
    TestHost host(ComputationKind::InPatientSecond);
    host.bill({"", "1,250.75", ""});
    deductions::postCategoryAmount(host, QStringLiteral("2"),
                                   *db::Money::parse(QStringLiteral("1000.25")));
    EXPECT_EQ(host.cell(2, 2), QStringLiteral("1,000.25"));
    EXPECT_EQ(host.cell(2, 3), QStringLiteral("250.50"));
    deductions::postCategoryAmount(host, QStringLiteral("3"), db::Money());
    EXPECT_EQ(host.cell(3, 2), QStringLiteral("0.00"));
    EXPECT_EQ(host.cell(3, 3), QStringLiteral("0.00"));
    deductions::postCategoryAmount(host, QStringLiteral("4"), exact("5"));
    EXPECT_EQ(host.cell(4, 2), QString());
}

class DispatchTest : public SlashingTest
{
};

// The choice by SlashingForm with each window's own deletes and inputs; a window not
// chosen is never opened, and the actual column is refilled unless the clerk only viewed.
TEST_F(DispatchTest, EachFormOpensItsWindowWithItsDeletesAndInputs)
{
    std::vector<app::WindowRequest> requests;
    bool viewing = false;
    // The three windows stood in for while the test runs, however it ends.
    struct Restore
    {
        std::vector<std::pair<QString, app::WindowOpener>> saved;
        ~Restore()
        {
            for (const auto &[name, opener] : saved) {
                if (opener)
                    app::WindowDispatch::registerOpener(name, opener);
                else
                    app::WindowDispatch::unregisterOpener(name);
            }
        }
    } restore;
    auto &saved = restore.saved;
    for (const char *w : {"frmSlashingNew", "frmSlashing", "frmNewSlashing"}) {
        const QString name = QString::fromLatin1(w);
        saved.emplace_back(name, app::WindowDispatch::opener(name));
        app::WindowDispatch::registerOpener(name, [&](const app::WindowRequest &r) {
            requests.push_back(r);
            return app::WindowResult{true, {{QStringLiteral("ViewingOnly"), viewing}}};
        });
    }
    auto rows = [&](const char *location) {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE "
                                    "IDNum = ? AND LocationID = ?"),
                     {id, QLatin1String(location)});
    };
    auto fill = [&] {
        conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                       {id});
        for (const char *location : {"20", "LB"})
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                    "RefNum, LocationID) VALUES (?, ?, 'X', 'PH', 'R', ?)"),
                {id, me, QLatin1String(location)});
    };
    TestHost host(ComputationKind::OutPatientSecond);
    deductions::SlashingRequest q;
    q.host = &host;
    q.idNum = id;
    q.caseType = QStringLiteral("C");
    int firstChosen = 0;
    q.selectFirstMemberType = [&] { ++firstChosen; };

    app::Settings().SlashingForm = QStringLiteral("2");
    fill();
    host.chkRecompute->setChecked(true);
    EXPECT_TRUE(deductions::runSlashing(q).refilled);
    EXPECT_EQ(rows("20"), 1);
    EXPECT_EQ(rows("LB"), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].window, QStringLiteral("frmSlashingNew"));
    EXPECT_EQ(requests[0].property(QStringLiteral("MedType")).toString(), QStringLiteral("0"));
    EXPECT_EQ(requests[0].property(QStringLiteral("PatientType")).toString(),
              QStringLiteral("OUTPATIENT"));
    EXPECT_EQ(requests[0].property(QStringLiteral("Department")).toString(),
              QStringLiteral("BILLING"));
    EXPECT_TRUE(requests[0].property(QStringLiteral("Refreshed")).toBool());
    EXPECT_TRUE(requests[0].property(QStringLiteral("NewCircularPatient")).toBool());
    EXPECT_EQ(requests[0].property(QStringLiteral("Host")).value<app::ComputationHost *>(), &host);
    EXPECT_FALSE(host.cmdSave->isEnabled());
    EXPECT_EQ(host.recomputes, 1);

    // Any other form: no saved computation of an out-patient claim starts it afresh.
    app::Settings().SlashingForm = QStringLiteral("1");
    fill();
    host.chkRecompute->setChecked(false);
    q.hasActualRecord = false;
    viewing = true;
    const auto viewed = deductions::runSlashing(q);
    EXPECT_TRUE(viewed.viewingOnly);
    EXPECT_FALSE(viewed.refilled);
    EXPECT_EQ(rows("20") + rows("LB"), 0);
    EXPECT_EQ(requests.back().window, QStringLiteral("frmSlashing"));
    EXPECT_EQ(requests.back().property(QStringLiteral("MedType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(firstChosen, 1);
    EXPECT_TRUE(host.cmdSave->isEnabled());
    EXPECT_EQ(host.recomputes, 1);

    app::Settings().SlashingForm = QStringLiteral("3");
    fill();
    viewing = false;
    EXPECT_TRUE(deductions::runSlashing(q).refilled);
    EXPECT_EQ(requests.back().window, QStringLiteral("frmNewSlashing"));
    EXPECT_EQ(rows("20") + rows("LB"), 2);
    EXPECT_EQ(host.recomputes, 2);
}
