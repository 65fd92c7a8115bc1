// Worked cases of the fee-for-service windows' rules, fed through the real windows offscreen:
// the doctors' pools, the credit memo and the cleared benefits against the charges that count,
// the spread of an allocated statement of account, the role menu, the member-type list
// against keys, and Distribute at opening.

#include "NewComputationWindowTest.h"

#include "app/lookups/GeneralLookups.h"
#include "computation/CaseRateMath.h"
#include "computation/ManualAllocationDb.h"
#include "computation/frmManualComputation.h"

#include "platform/db/StatementLog.h"

#include "support/Prompts.h"
#include "support/StoredRows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

using computation::CaseRateWindow;

namespace {

const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Doctor lines of (tag, actual, insurer) from row 1, each with a name.
void fillDoctors(CaseRateWindow &w, const QVector<std::array<const char *, 3>> &lines)
{
    w.geDoctor->setRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        const auto &l = lines[r - 1];
        w.geDoctor->setTextMatrix(r, 0, QStringLiteral("D%1").arg(r));
        w.geDoctor->setTextMatrix(r, 1, QStringLiteral("DOCTOR %1").arg(r));
        w.geDoctor->setTextMatrix(r, 2, QLatin1String(l[1]));
        w.geDoctor->setTextMatrix(r, 3, QLatin1String(l[2]));
        w.geDoctor->setTextMatrix(r, 4, QLatin1String(l[0]));
    }
}

QStringList doctorColumn(CaseRateWindow &w, int col)
{
    QStringList out;
    for (int r = 1; r < w.geDoctor->Rows(); ++r)
        out << w.geDoctor->TextMatrix(r, col);
    return out;
}

QStringList gridColumn(CaseRateWindow &w, int col, int first, int last)
{
    QStringList out;
    for (int r = first; r <= last; ++r)
        out << w.geCompute->TextMatrix(r, col);
    return out;
}

void choosePackage(CaseRateWindow &w, const QString &name)
{
    const int position = w.cmbPackage[0]->findText(name);
    ASSERT_GE(position, 0);
    w.cmbPackage[0]->setCurrentIndex(position);
    Q_EMIT w.cmbPackage[0]->activated(position);
}

} // namespace

// RUV 250 at 40.00 a unit: an amount of 10,000.00, 3,000.00 for an anesthesiologist. A line
// billed nothing takes the amount, or what is left of the pool when less, and leaves the pool
// as it was; a billed line draws it down. Both in-patient windows of the newer eras.
TEST_F(NewComputationWindow, a_line_billed_nothing_never_draws_its_pool_down)
{
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PCF = 40"));
    app::WindowDispatch::registerOpener(QStringLiteral("frmRVS"), [](const app::WindowRequest &) {
        return app::WindowResult{true,
                                 {{QStringLiteral("TheresSelection"), true},
                                  {QStringLiteral("RVSCode"), QStringLiteral("47562")},
                                  {QStringLiteral("RVSPoints"), 250}}};
    });
    const QVector<std::array<const char *, 3>> lines = {
        {"S", "", ""}, {"S2", "12000.00", ""}, {"S3", "", ""}, {"A", "", ""}, {"A2", "", ""}};
    const QStringList expected{"10000.00", "10000.00", "6000.00", "3000.00", "3000.00"};
    const auto check = [&](CaseRateWindow &w) {
        fillDoctors(w, lines);
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(doctorColumn(w, 3), expected);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    {
        SCOPED_TRACE("fee-for-service");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openNew(eraAdmission(), [&](frmMedComputationNew &w) { check(w); });
    }
    {
        SCOPED_TRACE("case rate");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        open(newAdmission(), [&](frmMedComputationACR &w) { check(w); });
    }
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmRVS"));
}

// Worked fees at 40.00 a unit: RUV 250 gives an amount of 10,000.00 (3,000.00 for an
// anesthesiologist), 450 gives 18,000.00 and 500 gives 20,000.00. A billed fee is paid whole,
// even past the pool, and a fee below the amount is the share as the cell shows it; a line
// billed nothing gets what is left of the pool, 0.00 once billed fees overdrew it, and a billed
// line whose share is above an overdrawn pool is left as it was.
TEST_F(NewComputationWindow, billed_fees_are_paid_whole_and_no_share_goes_below_zero)
{
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PCF = 40"));
    app::Settings().PCF = db::Money::fromUnits(40 * db::Money::Scale);
    int points = 0;
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmRVS"), [&points](const app::WindowRequest &) {
            return app::WindowResult{true,
                                     {{QStringLiteral("TheresSelection"), true},
                                      {QStringLiteral("RVSCode"), QStringLiteral("47562")},
                                      {QStringLiteral("RVSPoints"), points}}};
        });
    struct Case
    {
        const char *what;
        int ruv;
        QVector<std::array<const char *, 3>> lines;
        QStringList expected;
    };
    // clang-format off
    const Case inPatient[] = {
        {"one surgeon billed above an amount past the pool", 450, {{"S", "20000.00", ""}}, {"18000.00"}},
        {"billed nothing once the pool is overdrawn", 450, {{"S", "20000.00", ""}, {"S2", "", ""}},
         {"18000.00", "0.00"}},
        {"the second billed surgeon is paid whole", 250,
         {{"S", "9000", ""}, {"S2", "9000.00", ""}, {"S3", "", ""}}, {"9000", "9000.00", "0.00"}},
        {"a billed surgeon past an overdrawn pool is left", 250,
         {{"S", "12000.00", ""}, {"S2", "12000.00", ""}, {"S3", "5000.00", ""}},
         {"10000.00", "10000.00", ""}},
        {"a share already given is kept, the pool shrinking by the amount", 250,
         {{"S", "12000.00", "500.00"}, {"S2", "", ""}}, {"500.00", "6000.00"}},
        {"anesthesiologists", 250, {{"A", "2000.00", ""}, {"A2", "4000.00", ""}, {"A3", "", ""}},
         {"2000.00", "3000.00", "0.00"}},
    };
    // Only the first surgeon and anesthesiologist; two "S" lines come only from a saved claim.
    const Case outPatient[] = {
        {"billed above the amount, and below his own", 500, {{"S", "25000.00", "0.00"}, {"A", "3000.00", ""}},
         {"20000.00", "3000.00"}},
        {"billed nothing: the pools", 500, {{"S", "", ""}, {"A", "", ""}}, {"16000.00", "5000.00"}},
        {"billed nothing once the pool is overdrawn", 500, {{"S", "25000.00", "0.00"}, {"S", "", ""}},
         {"20000.00", "0.00"}},
    };
    // clang-format on
    const auto check = [&](CaseRateWindow &w, const auto &cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            points = c.ruv;
            fillDoctors(w, c.lines);
            uitest::click(&w, QStringLiteral("cmdRUV"));
            EXPECT_EQ(doctorColumn(w, 3), c.expected);
        }
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    {
        SCOPED_TRACE("fee-for-service");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openNew(eraAdmission(), [&](frmMedComputationNew &w) { check(w, inPatient); });
    }
    {
        SCOPED_TRACE("case rate");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        open(newAdmission(), [&](frmMedComputationACR &w) { check(w, inPatient); });
    }
    {
        SCOPED_TRACE("fee-for-service out-patient");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openOp(eraVisit(), [&](frmMedComputationOPNew &w) { check(w, outPatient); });
    }
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmRVS"));
}

// The credit memo moves the bill to the patient and leaves the charges that count as they
// were; a QRV package leaves room and board its share and clears the other rows' share and
// charges that count, their patient paying the bill.
TEST_F(NewComputationWindow, the_memo_keeps_the_actual_column_and_a_qrv_package_clears_it)
{
    const QString id = eraAdmission();
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
                      ui::Answer::Yes);
        script.expect(kExit, ui::Answer::Yes);
        openNew(id, [&](frmMedComputationNew &w) {
            const QStringList actual = gridColumn(w, 4, 1, 5);
            ASSERT_FALSE(actual[4].isEmpty());
            uitest::click(&w, QStringLiteral("chkCM"));
            EXPECT_EQ(gridColumn(w, 2, 1, 5), QStringList(5, QStringLiteral("0.00")));
            EXPECT_EQ(gridColumn(w, 3, 1, 4), gridColumn(w, 1, 1, 4));
            EXPECT_EQ(computation::cellAmountOrZero(w.geCompute->TextMatrix(5, 4)),
                      computation::cellAmountOrZero(actual[4]));
            EXPECT_EQ(gridColumn(w, 4, 1, 4), actual.mid(0, 4));
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
    app::Settings().ClientName = QStringLiteral("QRV");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        choosePackage(w, QStringLiteral("Normal Spontaneous Delivery"));
        EXPECT_EQ(gridColumn(w, 2, 2, 4), QStringList(3, QStringLiteral("0.00")));
        EXPECT_EQ(gridColumn(w, 4, 2, 4), QStringList(3, QStringLiteral("0.00")));
        EXPECT_EQ(gridColumn(w, 3, 2, 4), gridColumn(w, 1, 2, 4));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// 8,183.00 allocated over bills of 2,500.50, 1,800.25 and 4,000.00 (S = 8,300.75). At two
// decimals the drugs' ratio 0.22 would give 1,800.26, past its bill: the row is computed
// again at three (1,775.71) and the refused 1,800.26 still counts, so that pass fails; the
// next pass, at four decimals, gives 0.3012, 0.2169 and 0.4819 and adds up.
TEST_F(NewComputationWindow, a_row_the_spread_lifts_past_its_bill_is_computed_again_finer)
{
    const QString id = eraAdmission();
    app::Settings().ClientName = QStringLiteral("QRV");
    // A package large enough for the allocation.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPackage SET Amount = 20000, PF = 0 "
                                  "WHERE Package = 'Normal Spontaneous Delivery'"));
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        choosePackage(w, QStringLiteral("Normal Spontaneous Delivery"));
        uitest::onNextWindow<frmManualComputation>([&](frmManualComputation &m) {
            computation::ManualAllocationDb soa(conn());
            const std::tuple<const char *, const char *, const char *> items[] = {
                {"RA", "R1", "500.00"}, {"PH", "P1", "5000.00"}, {"LB", "L1", "3183.00"}};
            for (const auto &[revenue, item, amount] : items)
                soa.storeItem(id, QLatin1String(revenue),
                              {QLatin1String(item), QStringLiteral("10"),
                               *db::Money::parse(QLatin1String(amount))},
                              app::EmployeeCode());
            uitest::click(&m, QStringLiteral("cmdExit"));
        });
        uitest::click(&w, QStringLiteral("cmdManual"));
        const QStringList expected{"2464.72", "1774.89", "3943.39"};
        EXPECT_EQ(gridColumn(w, 2, 2, 4), expected);
        EXPECT_EQ(gridColumn(w, 4, 2, 4), expected);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The role menu through its items: the blank item first and untagging, numbers only in order,
// the third doctor's own messages, the fourth and fifth refused without a word.
TEST_F(NewComputationWindow, the_role_menu_gives_numbers_in_order_and_untags)
{
    struct Step
    {
        int row;
        const char *item;
        const char *message; // "" for none
        QStringList tags;    // rows 1 to 4 afterwards
    };
    // clang-format off
    const Step steps[] = {
        {2, "mnuPhysician3", "Physician/Physician2 is  still available!", {"P", "", "S", ""}},
        {2, "mnuSurgeon3", "Surgeon/Surgeon2 is still Available!", {"P", "", "S", ""}},
        {2, "mnuCardio3", "Cardiologist/Cardiologist2 is  still available!", {"P", "", "S", ""}},
        {2, "mnuAnes3", "Anesthesiologist/Anesthesiologist2 is still available!", {"P", "", "S", ""}},
        {2, "mnuPhysician4", "", {"P", "", "S", ""}},
        {2, "mnuSurgeon5", "", {"P", "", "S", ""}},
        {1, "mnuPhysician2", "Physician is still available!", {"P", "", "S", ""}},
        {2, "mnuPhysician2", "", {"P", "P2", "S", ""}},
        {4, "mnuPhysician2", "Physician is still available!", {"P", "P2", "S", ""}},
        {4, "mnuPhysician3", "", {"P", "P2", "S", "P3"}},
        {4, "mnuBlank", "", {"P", "P2", "S", ""}},
        {2, "mnuBlank", "", {"P", "", "S", ""}},
        {4, "mnuAnes2", "Anesthesiologist is still available!", {"P", "", "S", ""}},
        {4, "mnuSurgeon", "This item is already tagged!", {"P", "", "S", ""}},
    };
    // clang-format on
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(eraAdmission(), [&](frmMedComputationNew &w) {
        QStringList names;
        for (QAction *a : w.mnuDoctors->actions())
            names << a->objectName();
        EXPECT_EQ(names.size(), 20);
        EXPECT_EQ(names.mid(0, 9),
                  (QStringList{"mnuBlank", "mnuPhysician", "mnuSurgeon", "mnuCardio", "mnuAnes",
                               "mnuPhysician2", "mnuSurgeon2", "mnuCardio2", "mnuAnes2"}));
        EXPECT_EQ(names.mid(17), (QStringList{"mnuPhysician5", "mnuSurgeon5", "mnuAnes5"}));
        fillDoctors(w, {{"P", "", ""}, {"", "", ""}, {"S", "", ""}, {"", "", ""}});
        for (const Step &s : steps) {
            SCOPED_TRACE(testing::Message() << s.row << ' ' << s.item);
            uitest::PromptScript told;
            if (*s.message)
                told.expect(QLatin1String(s.message), ui::Answer::Ok);
            w.geDoctor->setRow(s.row);
            QAction *item = w.mnuDoctors->findChild<QAction *>(QLatin1String(s.item));
            ASSERT_TRUE(item);
            item->trigger();
            EXPECT_EQ(doctorColumn(w, 4), s.tags);
        }
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The out-patient menu also begins with its blank item, which untags the row.
TEST_F(OpNewComputationWindow, the_out_patient_role_menu_begins_with_the_blank_item)
{
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOp(eraVisit(), [&](frmMedComputationOPNew &w) {
        ASSERT_FALSE(w.mnuDoctors->actions().isEmpty());
        EXPECT_EQ(w.mnuDoctors->actions().first()->objectName(), QStringLiteral("mnuBlank"));
        EXPECT_EQ(w.mnuDoctors->actions().size(), 9);
        fillDoctors(w, {{"P", "", ""}});
        w.geDoctor->setRow(1);
        w.mnuDoctors->actions().first()->trigger();
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 4), QString());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// No key changes the member type, in either twin: an arrow or a letter leaves the pick and the
// computation it made. Distribute waits for compensable rows.
TEST_F(NewComputationWindow, the_member_type_takes_no_keys_and_distribute_waits_at_opening)
{
    app::Settings().isAllowSlashing = true;
    const auto check = [](CaseRateWindow &w) {
        ASSERT_GT(w.cmbType->count(), 1);
        w.cmbType->setFocus();
        const int picked = w.cmbType->currentIndex();
        const QStringList shares = gridColumn(w, 2, 1, 3);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home,
                                  Qt::Key_PageDown, Qt::Key_S, Qt::Key_1}) {
            SCOPED_TRACE(int(key));
            QTest::keyClick(w.cmbType, key);
            EXPECT_EQ(w.cmbType->currentIndex(), picked);
        }
        EXPECT_EQ(gridColumn(w, 2, 1, 3), shares);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    {
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openNew(eraAdmission(), [&](frmMedComputationNew &w) {
            EXPECT_FALSE(w.cmdDistribute->isEnabled());
            EXPECT_FALSE(w.cmdSave->isEnabled());
            check(w);
        });
    }
    {
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        open(newAdmission(), [&](frmMedComputationACR &w) { check(w); });
    }
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOp(eraVisit(), [&](frmMedComputationOPNew &w) { check(w); });
}

// The save hands each filled doctor line to the doctor-line procedures in grid order, the
// fee and role first, then the actual fee; a line without a code is not stored, and a doctor
// named on two lines keeps both, each with its own fees and role.
TEST_F(NewComputationWindow, the_save_stores_each_doctor_line_through_the_line_procedures)
{
    const QString id = eraAdmission();
    std::vector<db::SentStatement> sent;
    openNew(id, [&](frmMedComputationNew &w) {
        fillDoctors(w, {{"P", "1500.00", "800.00"},
                        {"", "9.00", ""},
                        {"S", "", "2500.50"},
                        {"A", "700.00", "300.00"}});
        w.geDoctor->setTextMatrix(2, 0, QString());
        w.geDoctor->setTextMatrix(4, 0, QStringLiteral("D1"));
        db::StatementCapture capture;
        uitest::click(&w, QStringLiteral("cmdSave"));
        sent = capture.statements();
    });
    int actualUpdates = 0;
    for (const db::SentStatement &s : sent)
        if (s.text.contains(QStringLiteral("SET ActualPF = ")))
            ++actualUpdates;
    EXPECT_EQ(actualUpdates, 3);
    QStringList rows;
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT DoctorID, DocType, ActualPF, BenevantPF FROM "
                       "Benevant.tbMedActualDoctor WHERE IDNum = ? ORDER BY SortOrder"),
        {id});
    for (const auto &r : rs.rows())
        rows << QStringLiteral("%1 %2 %3/%4")
                    .arg(r[0].toString(), r[1].toString(),
                         db::Money::fromVariant(r[2]).format(QStringLiteral("0.00")),
                         db::Money::fromVariant(r[3]).format(QStringLiteral("0.00")));
    EXPECT_EQ(rows,
              (QStringList{"D1 P 1500.00/800.00", "D3 S 0.00/2500.50", "D1 A 700.00/300.00"}));
}

// Print Charges shows the hourglass and its status while the statement of accounts is shown,
// Benevant Items its "Generating Report"; both leave the status empty and the pointer default.
TEST_F(NewComputationWindow, the_in_patient_reports_show_their_progress)
{
    QWidget main;
    auto *panel = new QLabel(&main);
    panel->setObjectName(QStringLiteral("sbBenevant.Panels(1)"));
    struct Seen
    {
        int report;
        QString status;
        bool hourglass;
    };
    QVector<Seen> seen;
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmView"), [&](const app::WindowRequest &r) {
            const QCursor *c = QApplication::overrideCursor();
            seen.push_back({r.property(QStringLiteral("WhatReport")).toInt(), panel->text(),
                            c && c->shape() == Qt::WaitCursor});
            return app::WindowResult{true, {}};
        });
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(eraAdmission(), [&](frmMedComputationNew &w) {
        uitest::click(&w, QStringLiteral("cmdCharges"));
        uitest::click(&w, QStringLiteral("cmdMedItems"));
        EXPECT_EQ(panel->text(), QString());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].report, 1);
    EXPECT_EQ(seen[0].status, QStringLiteral("Generating Report"));
    EXPECT_TRUE(seen[0].hourglass);
    EXPECT_EQ(seen[1].report, 66);
    EXPECT_EQ(seen[1].status, QStringLiteral("Generating Report"));
}

// Recompute hands the server the shown admission number alone, so the deductions that count
// are those of the user who saved the computation (the server looks that user up).
TEST_F(NewComputationWindow, recompute_passes_the_shown_admission_number_alone)
{
    const QString id = eraAdmission();
    openNew(id, [&](frmMedComputationNew &w) { uitest::click(&w, QStringLiteral("cmdSave")); });
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedUserSetting WHERE EmployeeID = ? AND "
                                  "MenuID = '211'"),
                   {app::EmployeeCode()});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, "
                                  "Status) VALUES (?, '211', 1)"),
                   {app::EmployeeCode()});
    uitest::PromptScript script;
    script.expect(QStringLiteral("Patient Recompute Slashing Successfully Done..!"),
                  ui::Answer::Ok);
    script.expect(kExit, ui::Answer::Yes);
    bool looksUpTheSaver = false;
    openNew(id, [&](frmMedComputationNew &w) {
        ASSERT_TRUE(w.cmdRecompute->isEnabled());
        db::StatementCapture capture;
        uitest::click(&w, QStringLiteral("cmdRecompute"));
        for (const db::SentStatement &s : capture.statements())
            looksUpTheSaver =
                looksUpTheSaver ||
                s.text.contains(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual"));
    });
    EXPECT_TRUE(looksUpTheSaver);
}

// With slashing on and compensable rows of the clerk, a ticked case enables Save, Part 3 and 4
// and Distribute; client TQWN gets Distribute alone.
TEST_F(NewComputationWindow, compensable_rows_enable_the_commands_and_tqwn_distributes_first)
{
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("2");
    struct Case
    {
        const char *client;
        bool saves, distributes;
    };
    const Case cases[] = {{"YBAV", true, true}, {"TQWN", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        const QString id = eraAdmission();
        conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, "
                                      "Code, RevenueID, Amount, Position, isCompensable) "
                                      "VALUES (?, ?, 'I1', 'PH', 100, '2', 1)"),
                       {id, app::EmployeeCode()});
        app::Settings().ClientName = QLatin1String(c.client);
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openNew(id, [&](frmMedComputationNew &w) {
            ASSERT_FALSE(w.GetCase().isEmpty());
            EXPECT_EQ(w.cmdSave->isEnabled(), c.saves);
            EXPECT_EQ(w.cmdPrint34->isEnabled(), c.saves);
            EXPECT_EQ(w.cmdDistribute->isEnabled(), c.distributes);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
}

namespace {

// Chooses `item` of the role menu the right button opens on the current doctor row; an empty
// `item` closes the menu without a choice.
void roleMenu(CaseRateWindow &w, const QString &item)
{
    QTimer::singleShot(0, [item] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->close();
        if (item.isEmpty())
            return;
        for (QAction *a : menu->actions())
            if (a->objectName() == item) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no item " << qPrintable(item);
    });
    Q_EMIT w.geDoctor->MouseUp(2, 0, 0, 0);
}

void registerRvsPick(int points)
{
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmRVS"), [points](const app::WindowRequest &) {
            return app::WindowResult{true,
                                     {{QStringLiteral("TheresSelection"), true},
                                      {QStringLiteral("RVSCode"), QStringLiteral("47562")},
                                      {QStringLiteral("RVSPoints"), points}}};
        });
}

} // namespace

// Client FYRADE's fees: a first physician, surgeon or anesthesiologist tagged from the menu
// gets its fixed fee (250.00 a day, 40 and 12 a unit of the RUV rounded half to even), and a
// row billed nothing takes its share as its fee. A later right-click adds the fee the row was
// loaded with, or the share it first got, to the share (one decimal); Enter on a row billed
// nothing makes the fee twice the share. Client XPB: the RVS pick changes no share.
TEST_F(NewComputationWindow, client_fees_of_the_role_menu_enter_and_the_rvs)
{
    app::Settings().ClientName = QStringLiteral("FYRADE");
    app::Settings().isAllowUpdateDoctorPF = true;
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PCF = 30"));
    const QString id = eraAdmission();
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"), {id});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, DoctorID, "
                                  "ActualPF, BenevantPF, DocType, SortOrder) "
                                  "VALUES (?, ?, 1500, 800, 'C', 1)"),
                   {id, doctor});
    // RUV 13 at 30.00 a unit: an amount of 390.00, which FYRADE's rule never writes.
    registerRvsPick(13);
    struct Step
    {
        int row;
        const char *item;                  // "" closes the menu; "enter" presses Enter on the row
        const char *actual, *share, *base; // columns 2, 3 and 5 of the row afterwards
    };
    // clang-format off
    const Step steps[] = {
        // The loaded cardiologist: 1,500.00 loaded plus its 800.00 share, one decimal.
        {1, "", "2300.0", "800.00", "1500"},
        {2, "mnuPhysician", "750.00", "750.00", ""}, // three days at 250.00
        {3, "mnuSurgeon", "520.00", "520.00", ""},   // 40 × 13, not the amount 390.00
        {4, "mnuAnes", "156.00", "156.00", ""},      // 12 × 13, not 117.00
        {2, "", "1500.0", "750.00", "750"},          // the share it first got, added
        {5, "enter", "2400.00", "1200.00", "1200.00"},
    };
    // clang-format on
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        ASSERT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        ASSERT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdRUV"));
        ASSERT_EQ(w.lblRUV->text(), QStringLiteral(" 13"));
        w.geDoctor->setRows(6);
        for (int r = 2; r <= 5; ++r) {
            w.geDoctor->setTextMatrix(r, 0, QStringLiteral("D%1").arg(r));
            w.geDoctor->setTextMatrix(r, 1, QStringLiteral("DOCTOR %1").arg(r));
        }
        w.geDoctor->setTextMatrix(5, 2, QStringLiteral("0.00"));
        w.geDoctor->setTextMatrix(5, 3, QStringLiteral("1200.00"));
        for (const Step &s : steps) {
            SCOPED_TRACE(testing::Message() << s.row << ' ' << s.item);
            w.geDoctor->setRow(s.row);
            if (QLatin1String(s.item) == QLatin1String("enter")) {
                w.geDoctor->setCol(2);
                Q_EMIT w.geDoctor->KeyPress(13);
            } else {
                roleMenu(w, QLatin1String(s.item));
            }
            EXPECT_EQ(w.geDoctor->TextMatrix(s.row, 2), QLatin1String(s.actual));
            EXPECT_EQ(w.geDoctor->TextMatrix(s.row, 3), QLatin1String(s.share));
            EXPECT_EQ(w.geDoctor->TextMatrix(s.row, 5), QLatin1String(s.base));
        }
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // XPB: the pick leaves every share as it was.
    app::Settings().ClientName = QStringLiteral("XPB");
    registerRvsPick(250);
    uitest::PromptScript xpb;
    xpb.expect(kExit, ui::Answer::Yes);
    openNew(eraAdmission(), [&](frmMedComputationNew &w) {
        fillDoctors(w, {{"S", "", ""}, {"S2", "12000.00", "100.00"}, {"A", "", ""}});
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(doctorColumn(w, 3), (QStringList{"", "100.00", ""}));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmRVS"));
}

// The save's client rules, a claim that is not the hospital's with the patient's bill unpaid:
// XPB records the computation step of its quality objective; KZV clears the doctors through
// its own procedure as well; an unpaid bill stops the save unless the account is a company's,
// which for RWYF only the company list confirms and for the others an account that is no
// number stands for.
TEST_F(NewComputationWindow, the_save_follows_the_clients_own_rules)
{
    struct Case
    {
        const char *client;
        const char *account;
        bool listedCompany;
        bool saved;
        bool qualityStep;
        bool deletesDoctors;
    };
    // clang-format off
    const Case cases[] = {
        {"YBAV", "ACME-1", false, true, false, false},
        {"YBAV", "20001", true, false, false, false},
        {"RWYF", "ACME-1", false, false, false, false},
        {"RWYF", "20001", true, true, false, false},
        {"XPB", "ACME-1", false, true, true, false},
        {"KZV", "ACME-1", false, true, false, true},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.client << ' ' << k.account);
        app::Settings().ClientName = QLatin1String(k.client);
        const QString id = eraAdmission();
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedQualityObjective WHERE IDNum = ?"),
                       {id});
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = ? WHERE IDNum = ?"),
            {QLatin1String(k.account), id});
        conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbCompany WHERE AccountNum = ?"),
                       {QLatin1String(k.account)});
        if (k.listedCompany)
            conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbCompany (AccountNum, "
                                          "Company) VALUES (?, 'ACME TRADING')"),
                           {QLatin1String(k.account)});
        std::vector<db::SentStatement> sent;
        uitest::PromptScript script;
        if (!k.saved)
            script.expect(QStringLiteral("This patient has an unpaid bill! "), ui::Answer::Ok);
        openNew(id, [&](frmMedComputationNew &w) {
            fillDoctors(w, {{"P", "1500.00", "800.00"}});
            uitest::click(&w, QStringLiteral("optPTB(0)"));
            db::StatementCapture capture;
            uitest::click(&w, QStringLiteral("cmdSave"));
            sent = capture.statements();
            EXPECT_EQ(w.SavedEntry(), k.saved);
            if (w.isVisible()) {
                uitest::PromptScript leaving;
                leaving.expect(kExit, ui::Answer::Yes);
                uitest::click(&w, QStringLiteral("cmdCancel"));
            }
        });
        EXPECT_EQ(computations(id), k.saved ? 1 : 0);
        EXPECT_EQ(
            testdb::storedRows(conn(),
                               QStringLiteral("SELECT Step, UserName FROM "
                                              "Benevant.tbMedQualityObjective WHERE IDNum = ?"),
                               {id}),
            k.qualityStep ? QStringList{QStringLiteral("COMPUTATION|") +
                                        app::lookups::GetUserName(conn(), app::EmployeeCode())}
                          : QStringList());
        bool deleted = false;
        for (const db::SentStatement &s : sent)
            deleted = deleted || (s.text.contains(QStringLiteral("tbMedActualDoctor")) &&
                                  s.text.contains(QStringLiteral("TRIM(")));
        EXPECT_EQ(deleted, k.deletesDoctors);
    }
}
