#include "deductions/NewSlashingDb.h"
#include "deductions/SlashingDispatch.h"
#include "deductions/frmNewSlashing.h"

#include "app/AppState.h"
#include "app/ComputationHost.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"
#include "support/WriteFaults.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"

#include <QProgressBar>
#include <QTest>

namespace {
const QString kChanged = QStringLiteral("Changes have been made! Do you want to save it?");
const QString kSaved = QStringLiteral("Data saved successfully!");

// Stands in for the computation window that opened the slashing window.
class RecordingHost : public app::ComputationHost
{
public:
    explicit RecordingHost(app::ComputationKind kind)
        : m_kind(kind)
    {}
    app::ComputationKind computationKind() const override { return m_kind; }
    QString computeCell(int, int) const override { return {}; }
    void setComputeCell(int, int, const QString &) override { ++cellWrites; }
    void updateComputeDisplay() override {}
    bool recomputeTicked() const override { return false; }
    void clearRecompute() override {}
    void setSaveEnabled(bool on) override { save = on; }
    void setDistributeEnabled(bool on) override { distribute = on; }
    void setPrint34Enabled(bool on) override { print34 = on; }
    void recomputeAfterSlashing() override {}

    std::optional<bool> save, distribute, print34;
    int cellWrites = 0;

private:
    app::ComputationKind m_kind;
};
} // namespace

// An in-patient claim with six bill lines: room and board, three drugs (one description with
// an apostrophe), a laboratory line and an operating-room line.
class NewSlashingTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::signInClerk(database(), 0);
        if (HasFatalFailure())
            return;
        app::Settings().isAllowUserVerification = false;
        // As the settings' load leaves it: no sign-in refused yet.
        app::State().TransactionValidated = true;
        app::Settings().ACRFormsImplementationDate = QDateTime(QDate(2013, 2, 1), QTime(0, 0));
        m_signIn = app::WindowDispatch::opener(QStringLiteral("frmTransaction_UserValidation"));
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                app::State().TransactionValidated = signInAccepts;
                return app::WindowResult{true, {}};
            });
        me = app::EmployeeCode();
        id = first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbPatient"));
        for (const char *table :
             {"Benevant.Medic_DumpCompensable", "Benevant.tbMedActual", "Billing.tbBillDailyBill"})
            conn().execute(
                QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {id});
        struct Line
        {
            const char *ref, *code, *revenue, *description, *amount;
        } lines[] = {{"R1", "RB1", "RB", "PRIVATE ROOM", "3000.00"},
                     {"R2", "D1", "PH", "PARACETAMOL", "400.00"},
                     {"R3", "D2", "PH", "MOTHER'S MILK", "250.50"},
                     {"R4", "D3", "PH", "AMOXICILLIN", "1200.00"},
                     {"R5", "L1", "LB", "CBC", "350.00"},
                     {"R6", "OR1", "OR", "MINOR OR", "5000.00"}};
        for (const Line &l : lines)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, "
                    "Description, Quantity, Amount, Discount, RefNum, LocationID) "
                    "VALUES (?, ?, ?, ?, ?, 2, ?, 0, ?, '10')"),
                {id, QDateTime(QDate(2014, 3, 1), QTime(9, 0)), QLatin1String(l.revenue),
                 QLatin1String(l.code), QLatin1String(l.description), QLatin1String(l.amount),
                 QLatin1String(l.ref)});
        admittedOn(QDate(2012, 6, 1));
    }
    void TearDownDb() override
    {
        if (m_signIn)
            app::WindowDispatch::registerOpener(QStringLiteral("frmTransaction_UserValidation"),
                                                m_signIn);
        else
            app::WindowDispatch::unregisterOpener(QStringLiteral("frmTransaction_UserValidation"));
        testdb::signOutClerk();
        app::Settings() = m_settings;
    }

    QString first(const QString &sql, const db::Params &p = {})
    {
        return conn().query(sql, p).text(QStringLiteral("v"));
    }
    void admittedOn(const QDate &day)
    {
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            {QDateTime(day, QTime(8, 0)), id});
    }
    void postedBy(const QString &user)
    {
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES (?, ?)"),
            {id, user});
    }
    // The user's work rows of the claim as an activation makes them, slashed at `when`.
    void workRows(const QString &user, const QDateTime &when)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                "Description, Quantity, Amount, Position, isCompensable, QtyAllowed, "
                "AmountAllowed, "
                "RefNum, LocationID, SlashedDate) SELECT b.IDNum, ?, b.ItemID, b.RevenueID, "
                "b.Description, b.Quantity, b.Amount, CASE b.RevenueID WHEN 'RB' THEN '1' "
                "WHEN 'PH' THEN '2' WHEN 'OR' THEN '4' ELSE '3' END, "
                "CASE WHEN b.ItemID = 'D3' THEN 1 ELSE 0 END, b.Quantity, b.Amount, b.RefNum, "
                "b.LocationID, ? FROM Billing.tbBillDailyBill b WHERE b.IDNum = ?"),
            {user, when, id});
    }
    // Tag, allowed quantity and allowed amount of the user's row of item `code`, as "1/0.00/0.00".
    QString row(const QString &user, const QString &code)
    {
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT isCompensable, QtyAllowed, AmountAllowed "
                                        "FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                                        "AND UserID = ? AND Code = ?"),
                         {id, user, code});
        return QString::number(rs.integer(QStringLiteral("isCompensable"))) + QLatin1Char('/') +
               rs.money(QStringLiteral("QtyAllowed")).format(QStringLiteral("0.00")) +
               QLatin1Char('/') +
               rs.money(QStringLiteral("AmountAllowed")).format(QStringLiteral("0.00"));
    }
    int rowCount(const QString &user)
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.Medic_DumpCompensable WHERE "
                                  "IDNum = ? AND UserID = ?"),
                   {id, user})
            .integer(QStringLiteral("v"));
    }

    app::WindowResult open(std::function<void(frmNewSlashing &)> action,
                           app::ComputationHost *host = nullptr, bool newCircular = false)
    {
        uitest::onNextWindow<frmNewSlashing>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmNewSlashing");
        r.set(QStringLiteral("IDNum"), id)
            .set(QStringLiteral("CaseType"), QStringLiteral("O"))
            .set(QStringLiteral("MedType"), QStringLiteral("2"))
            .set(QStringLiteral("PatientType"), QStringLiteral("INPATIENT"))
            .set(QStringLiteral("NewCircularPatient"), newCircular);
        if (host)
            r.set(QStringLiteral("Host"), QVariant::fromValue(host));
        return app::WindowDispatch::open(r);
    }
    static ui::BoundGrid *items(frmNewSlashing &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdCompensable"));
    }
    static int rowOf(frmNewSlashing &w, const QString &code)
    {
        for (int r = 1; r < items(w)->Rows(); ++r)
            if (items(w)->TextMatrix(r, frmNewSlashing::ColCode) == code)
                return r;
        ADD_FAILURE() << "no row " << code.toStdString();
        return 1;
    }
    static void doubleClick(frmNewSlashing &w, const QString &code)
    {
        ui::BoundGrid *g = items(w);
        const QPoint at = g->cellRect(rowOf(w, code), frmNewSlashing::ColDescription).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    static void space(frmNewSlashing &w, const QString &code)
    {
        items(w)->setRow(rowOf(w, code));
        uitest::key(items(w), Qt::Key_Space);
    }
    static QString panel(frmNewSlashing &w)
    {
        return uitest::text(&w, QStringLiteral("sbSlashing.Panels(3)"));
    }

    QString id, me;
    QStringList signIns;
    bool signInAccepts = true;

private:
    app::HospitalSettings m_settings;
    app::WindowOpener m_signIn;
};

TEST_F(NewSlashingTest, activation_tagging_and_save_write_the_clerks_rows)
{
    uitest::PromptScript script;
    script.expect(QStringLiteral("This item is Viewing only!"), ui::Answer::Ok);
    script.expect(kSaved, ui::Answer::Ok).title(QStringLiteral("MESSAGE"));
    RecordingHost host(app::ComputationKind::InPatientFirst);
    const app::WindowResult result = open(
        [&](frmNewSlashing &w) {
            EXPECT_EQ(panel(w), QStringLiteral("Saving Mode..."));
            EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("fraCompensable")));
            EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("picButton")));
            EXPECT_EQ(items(w)->Rows(), 7);
            EXPECT_EQ(items(w)->cellPictureKind(rowOf(w, QStringLiteral("D1")), 0),
                      ui::CellPicture::Check);
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal1")), QStringLiteral("10,200.50"));
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("0.00"));
            uitest::click(&w, QStringLiteral("cmdActivate"));
            EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdActivate")));
            EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("fraCompensable")));
            EXPECT_EQ(rowCount(me), 6);
            doubleClick(w, QStringLiteral("D3"));
            EXPECT_EQ(items(w)->TextMatrix(rowOf(w, QStringLiteral("D3")), frmNewSlashing::ColTag),
                      QStringLiteral("1"));
            EXPECT_EQ(items(w)->cellPictureKind(rowOf(w, QStringLiteral("D3")), 0),
                      ui::CellPicture::Cross);
            space(w, QStringLiteral("L1"));
            space(w, QStringLiteral("L1"));  // tagged twice: compensable again
            space(w, QStringLiteral("RB1")); // refused
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("1,200.00"));
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal1")), QStringLiteral("9,000.50"));
            // Nothing is written before the save.
            EXPECT_EQ(row(me, QStringLiteral("D3")), QStringLiteral("0/2.00/1200.00"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            uitest::click(&w, QStringLiteral("cmdExit"));
        },
        &host);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(result.flag(QStringLiteral("ViewingOnly")));
    EXPECT_EQ(row(me, QStringLiteral("D3")), QStringLiteral("1/0.00/0.00"));
    EXPECT_EQ(row(me, QStringLiteral("L1")), QStringLiteral("0/2.00/350.00"));
    EXPECT_EQ(row(me, QStringLiteral("RB1")), QStringLiteral("0/2.00/3000.00"));
    // The description is stored without its apostrophe, as it always was.
    EXPECT_EQ(
        first(QStringLiteral(
                  "SELECT Description AS v FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                  "AND Code = 'D2'"),
              {id}),
        QStringLiteral("MOTHERS MILK"));
    // The first-generation window that opened it may save and print now.
    EXPECT_EQ(host.save, std::optional<bool>(true));
    EXPECT_EQ(host.print34, std::optional<bool>(true));
    EXPECT_FALSE(host.distribute.has_value());
}

TEST_F(NewSlashingTest, a_claim_posted_by_another_user_is_viewed_read_only)
{
    postedBy(QStringLiteral("OTHER"));
    workRows(QStringLiteral("OTHER"), QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Items already been post by "), ui::Answer::Yes)
        .containing()
        .title(QStringLiteral("Notice"));
    script
        .expect(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"),
                ui::Answer::Ok)
        .title(QStringLiteral("Slashing Message"));
    RecordingHost host(app::ComputationKind::InPatientFirst);
    const app::WindowResult result = open(
        [&](frmNewSlashing &w) {
            EXPECT_EQ(panel(w), QStringLiteral("Viewing Mode"));
            EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdActivate")));
            EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
            EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdRecompute")));
            // The poster's tag shows, with the poster's slashing.
            EXPECT_EQ(items(w)->cellPictureKind(rowOf(w, QStringLiteral("D3")), 0),
                      ui::CellPicture::Cross);
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("1,200.00"));
            doubleClick(w, QStringLiteral("D1"));
            // The search still runs, for the poster's rows.
            uitest::click(&w, QStringLiteral("OptSearch(2)"));
            EXPECT_EQ(items(w)->Rows(), 4);
            uitest::click(&w, QStringLiteral("cmdExit"));
        },
        &host);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(result.flag(QStringLiteral("ViewingOnly")));
    EXPECT_EQ(host.save, std::optional<bool>(false));
    EXPECT_EQ(host.print34, std::optional<bool>(false));
    EXPECT_EQ(rowCount(me), 0);
    EXPECT_EQ(row(QStringLiteral("OTHER"), QStringLiteral("D1")), QStringLiteral("0/2.00/400.00"));
}

TEST_F(NewSlashingTest, only_the_fee_for_service_window_that_opened_it_is_told)
{
    // (new circular, admission day, host kind) -> whether the host's commands are set.
    struct Case
    {
        bool newCircular;
        QDate admitted;
        app::ComputationKind host;
        bool told;
    } cases[] = {
        {false, QDate(2014, 1, 1), app::ComputationKind::InPatientFirst, true},
        {true, QDate(2013, 1, 31), app::ComputationKind::InPatientSecond, true},
        {true, QDate(2013, 2, 1), app::ComputationKind::InPatientCaseRate, false},
        {false, QDate(2014, 1, 1), app::ComputationKind::InPatientSecond, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.admitted.toString(Qt::ISODate).toStdString() +
                     (c.newCircular ? " new" : " first"));
        admittedOn(c.admitted);
        RecordingHost host(c.host);
        // Before the activation only the close box closes the window.
        open([](frmNewSlashing &w) { w.close(); }, &host, c.newCircular);
        EXPECT_EQ(host.save.has_value(), c.told);
        EXPECT_EQ(host.print34.has_value(), c.told);
        EXPECT_EQ(host.cellWrites, 0);
    }
}

TEST_F(NewSlashingTest,
       answering_no_before_a_search_drops_the_changes_and_the_search_shows_one_category)
{
    postedBy(me);
    workRows(me, QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    conn().execute(
        QStringLiteral(
            "DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? AND Code = 'OR1'"),
        {id});
    uitest::PromptScript script;
    script.expect(kChanged, ui::Answer::No).buttons(ui::Buttons::YesNo);
    open([&](frmNewSlashing &w) {
        EXPECT_EQ(panel(w), QStringLiteral("Editing Mode..."));
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("fraCompensable")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdActivate")));
        space(w, QStringLiteral("D1"));
        uitest::click(&w, QStringLiteral("OptSearch(2)"));
        std::vector<QString> codes;
        for (int r = 1; r < items(w)->Rows(); ++r)
            codes.push_back(items(w)->TextMatrix(r, frmNewSlashing::ColCode));
        EXPECT_EQ(codes, (std::vector<QString>{"D3", "D2", "D1"}));
        EXPECT_EQ(items(w)->TextMatrix(rowOf(w, QStringLiteral("D1")), frmNewSlashing::ColTag),
                  QStringLiteral("0"));
        // A category without rows leaves one empty row.
        uitest::click(&w, QStringLiteral("OptSearch(4)"));
        EXPECT_EQ(items(w)->Rows(), 2);
        EXPECT_EQ(items(w)->TextMatrix(1, frmNewSlashing::ColCode), QString());
        uitest::click(&w, QStringLiteral("cmdExit")); // asks nothing more
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(row(me, QStringLiteral("D1")), QStringLiteral("0/2.00/400.00"));
}

TEST_F(NewSlashingTest, a_save_that_fails_part_way_writes_no_row_and_keeps_the_tags)
{
    postedBy(me);
    workRows(me, QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    // The update of the laboratory line is refused, after the drugs' rows were reached.
    testdb::refuseWrites(conn(), testdb::Write::Update, QStringLiteral("Benevant"),
                         QStringLiteral("Medic_DumpCompensable"),
                         QStringLiteral("lab rows are refused"), QStringLiteral("OLD.Code = 'L1'"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("lab rows are refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    // The save the exit offers fails too: the window stays open with the tags.
    script.expect(kChanged, ui::Answer::Yes);
    script.expect(QStringLiteral("lab rows are refused"), ui::Answer::Ok).containing();
    script.expect(kChanged, ui::Answer::No);
    open([&](frmNewSlashing &w) {
        space(w, QStringLiteral("D1"));
        space(w, QStringLiteral("D3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(items(w)->TextMatrix(rowOf(w, QStringLiteral("D1")), frmNewSlashing::ColTag),
                  QStringLiteral("1"));
        uitest::click(&w, QStringLiteral("cmdExit"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(items(w)->cellPictureKind(rowOf(w, QStringLiteral("D1")), 0),
                  ui::CellPicture::Cross);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(row(me, QStringLiteral("D1")), QStringLiteral("0/2.00/400.00"));
    EXPECT_EQ(row(me, QStringLiteral("D3")), QStringLiteral("1/2.00/1200.00"));
}

TEST_F(NewSlashingTest, late_charges_are_listed_and_the_recompute_discards_the_slashing)
{
    postedBy(me);
    workRows(me, QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    workRows(QStringLiteral("OTHER"), QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                  "RevenueID, ItemID, Description, "
                                  "Quantity, Amount, Discount, RefNum) VALUES (?, ?, 'LB', 'L9', "
                                  "'XRAY', 1, 90, 0, 'R9')"),
                   {id, QDateTime(QDate(2014, 3, 3), QTime(10, 0))});
    app::Settings().isAllowUserVerification = true;
    uitest::PromptScript script;
    script
        .expect(QStringLiteral(
                    "Late charges has been found! Charges will be consolidated and it will require "
                    "reslashing of the items.\nAre you sure do you want to recompute charges?"),
                ui::Answer::Yes)
        .title(QStringLiteral("WARNING"))
        .icon(ui::Icon::Critical);
    open([&](frmNewSlashing &w) {
        auto *late = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdLateCharges"));
        ASSERT_EQ(late->Rows(), 2);
        EXPECT_EQ(late->TextMatrix(1, frmNewSlashing::ColCode), QStringLiteral("L9"));
        EXPECT_EQ(late->TextMatrix(0, 2).trimmed(), QStringLiteral("Description"));
        // A refused sign-in deletes nothing.
        signInAccepts = false;
        uitest::click(&w, QStringLiteral("cmdRecompute"));
        EXPECT_EQ(rowCount(me), 6);
        signInAccepts = true;
        uitest::click(&w, QStringLiteral("cmdRecompute"));
        EXPECT_EQ(rowCount(me), 0);
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdActivate")));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("fraCompensable")));
        // The consolidated items are taken up again, the late one with them.
        EXPECT_EQ(items(w)->Rows(), 8);
        uitest::click(&w, QStringLiteral("cmdActivate"));
        EXPECT_EQ(rowCount(me), 7);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("Recompute Slashed Items"),
                                    QStringLiteral("Recompute Slashed Items")}));
    EXPECT_EQ(rowCount(QStringLiteral("OTHER")), 6);
}

TEST_F(NewSlashingTest,
       the_dispatch_opens_it_for_slashing_form_3_and_refills_the_host_unless_only_viewed)
{
    app::Settings().SlashingForm = QStringLiteral("3");
    postedBy(QStringLiteral("OTHER"));
    for (const ui::Answer view : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(view == ui::Answer::Yes ? "viewed" : "own rows");
        uitest::PromptScript script;
        script.expect(QStringLiteral("Items already been post by "), view).containing();
        RecordingHost host(app::ComputationKind::InPatientSecond);
        uitest::onNextWindow<frmNewSlashing>([&](frmNewSlashing &w) {
            EXPECT_EQ(w.Host, &host);
            EXPECT_EQ(w.MedType, QStringLiteral("1"));
            w.close();
        });
        deductions::SlashingRequest q;
        q.host = &host;
        q.idNum = id;
        q.caseType = QStringLiteral("O");
        const deductions::SlashingOutcome outcome = deductions::runSlashing(q);
        EXPECT_TRUE(outcome.opened);
        EXPECT_EQ(outcome.viewingOnly, view == ui::Answer::Yes);
        EXPECT_EQ(outcome.refilled, view == ui::Answer::No);
        // Rows 1 to 4 of the second-generation window's actual column.
        EXPECT_EQ(host.cellWrites, view == ui::Answer::No ? 4 : 0);
        EXPECT_EQ(host.save, std::optional<bool>(view == ui::Answer::No));
    }
}

// A claim of more lines than one statement of the save carries, on either backend.
TEST_F(NewSlashingTest, a_save_of_many_lines_writes_every_line_or_none)
{
    constexpr int kLines = 320;
    std::vector<deductions::NewSlashingDb::Item> items;
    {
        db::Transaction tx(conn());
        for (int i = 0; i < kLines; ++i) {
            deductions::NewSlashingDb::Item item;
            item.code = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
            item.revenueId = QStringLiteral("PH");
            item.refNum = QStringLiteral("MR%1").arg(i);
            item.position = QStringLiteral("2");
            item.tag = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
            item.quantity = db::Money::fromUnits(30000);
            item.amount = db::Money::fromUnits((100 + i) * 10000);
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                    "RefNum, Position, isCompensable, QtyAllowed, AmountAllowed) "
                    "VALUES (?, ?, ?, 'PH', ?, '2', 0, 9, 9)"),
                {id, me, item.code, item.refNum});
            items.push_back(item);
        }
        tx.commit();
    }
    const auto tagged = [&] {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS v FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                       "AND UserID = ? AND isCompensable = 1 AND QtyAllowed = 0"),
                   {id, me})
            .integer(QStringLiteral("v"));
    };
    // The last line is refused: the lines of the statements before it are not kept either.
    testdb::refuseWrites(conn(), testdb::Write::Update, QStringLiteral("Benevant"),
                         QStringLiteral("Medic_DumpCompensable"),
                         QStringLiteral("last line refused"), QStringLiteral("OLD.Code = 'M319'"));
    deductions::NewSlashingDb data(conn());
    EXPECT_THROW(data.save(id, me, items), db::DbError);
    EXPECT_EQ(tagged(), 0);
    testdb::allowWrites(conn(), testdb::Write::Update, QStringLiteral("Benevant"),
                        QStringLiteral("Medic_DumpCompensable"));
    data.save(id, me, items);
    EXPECT_EQ(tagged(), kLines / 2);
    EXPECT_EQ(row(me, QStringLiteral("M318")), QStringLiteral("0/3.00/418.00"));
    EXPECT_EQ(row(me, QStringLiteral("M001")), QStringLiteral("1/0.00/0.00"));
}

TEST_F(NewSlashingTest, update_charges_reloads_the_items_from_the_clerks_rows)
{
    postedBy(me);
    workRows(me, QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    const app::WindowOpener real =
        app::WindowDispatch::opener(QStringLiteral("frmOverMedicationNew"));
    QStringList inputs;
    // Stands in for the allowed-quantity window: it changes the clerk's rows of the claim.
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmOverMedicationNew"), [&](const app::WindowRequest &r) {
            inputs << r.property(QStringLiteral("UserID")).toString()
                   << r.property(QStringLiteral("IDNum")).toString();
            conn().execute(
                QStringLiteral(
                    "UPDATE Benevant.Medic_DumpCompensable SET isCompensable = 1 WHERE IDNum = ? "
                    "AND UserID = ? AND Code = 'L1'"),
                {id, me});
            return app::WindowResult{true, {}};
        });
    open([&](frmNewSlashing &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("1,200.00"));
        uitest::click(&w, QStringLiteral("cmdUpdate"));
        EXPECT_EQ(items(w)->TextMatrix(rowOf(w, QStringLiteral("L1")), frmNewSlashing::ColTag),
                  QStringLiteral("1"));
        EXPECT_EQ(items(w)->cellPictureKind(rowOf(w, QStringLiteral("L1")), 0),
                  ui::CellPicture::Cross);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("1,550.00"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    if (real)
        app::WindowDispatch::registerOpener(QStringLiteral("frmOverMedicationNew"), real);
    else
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmOverMedicationNew"));
    EXPECT_EQ(inputs, (QStringList{me, id}));
}

TEST_F(NewSlashingTest, activating_again_keeps_the_clerks_rows_and_a_failed_activation_writes_none)
{
    // Rows of an earlier opening, no computation saved: the window offers ACTIVATE again.
    workRows(me, QDateTime(QDate(2014, 3, 2), QTime(8, 0)));
    conn().execute(
        QStringLiteral(
            "UPDATE Benevant.Medic_DumpCompensable SET QtyAllowed = 1, AmountAllowed = 200 "
            "WHERE IDNum = ? AND Code = 'D1'"),
        {id});
    open([&](frmNewSlashing &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(rowCount(me), 6);
    EXPECT_EQ(row(me, QStringLiteral("D3")), QStringLiteral("1/2.00/1200.00"));
    EXPECT_EQ(row(me, QStringLiteral("D1")), QStringLiteral("0/1.00/200.00"));

    // A claim whose last line cannot be stored: nothing of the activation stays.
    conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                   {id});
    testdb::refuseWrites(conn(), testdb::Write::Insert, QStringLiteral("Benevant"),
                         QStringLiteral("Medic_DumpCompensable"), QStringLiteral("or line refused"),
                         QStringLiteral("NEW.Code = 'OR1'"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("or line refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    open([&](frmNewSlashing &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        // Still waiting for the activation.
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdActivate")));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("fraCompensable")));
        EXPECT_EQ(uitest::find<QProgressBar>(&w, QStringLiteral("pb1"))->value(), 0);
        w.close();
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(rowCount(me), 0);
}
