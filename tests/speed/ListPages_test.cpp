// The lists that read a page at a time, walked as a clerk uses them: the first page is on
// screen while the rows after it cannot be read at all (a read that passes row 100 fails),
// scrolling to the end reads the next page, and at the end the list holds the same rows in
// the same order as the list read whole.
#include "app/WindowDispatch.h"
#include "app/pickers/frmRTHList.h"
#include "followup/AccountWindows.h"
#include "followup/frmBatchUpdateDeniedClaims.h"
#include "followup/frmCancellation.h"
#include "followup/frmNearlyElapsedClaims.h"
#include "followup/frmViewTransmittal.h"
#include "main_window/MainCommands.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "payments/frmORList.h"
#include "transmittal/frmTransmittalReport.h"

#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/db/RowFault.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>

#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int kOurs = 2 * ui::ListPager::PageRows + 50;

class ListPages : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        // The transmittal window lists the member types of the program's component.
        app::AppState &st = app::State();
        st.memberTypes = std::make_unique<clsBenevantType>();
        QString cs = st.login->ConnectionString();
        ASSERT_TRUE(st.memberTypes->InitConnection(cs));
    }
    void TearDownDb() override
    {
        app::State().memberTypes.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::Settings() = m_settings;
    }

public:
    // Claims of our own, numbered so that their number sorts apart from their name: the
    // list's order is told from the order of the rows put in.
    void claims(const QString &extraColumns, const QString &extraValues,
                const std::function<void(const QString &id)> &also = {})
    {
        db::Transaction tx(conn());
        auto insert = conn().prepare(
            QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, "
                           "FirstName, AdmissionDate, DischargeDate, TransDate%1) VALUES (?, ?, "
                           "?, ?, ?, ?, ?%2)")
                .arg(extraColumns, extraValues));
        const QDate sent = QDate::currentDate().addYears(-3);
        for (int i = 0; i < kOurs; ++i) {
            const QString id = QStringLiteral("77%1D").arg(kOurs - i, 4, 10, QLatin1Char('0'));
            // Two claims a name and a day: the number breaks the tie.
            insert->execute({id, QStringLiteral("H") + id,
                             QStringLiteral("ZPAGE%1").arg(i / 2, 4, 10, QLatin1Char('0')),
                             QStringLiteral("ANA"), QDateTime(sent.addDays(-9), QTime(8, 0)),
                             QDateTime(sent.addDays(-5), QTime(9, 0)),
                             QDateTime(sent.addDays(i / 2), QTime(0, 0))});
            if (also)
                also(id);
        }
        tx.commit();
    }

    // Our claims, transmitted on `day` for member type 1.
    void transmittedOn(const QDate &day)
    {
        claims(QString(), QString());
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, "
                                      "MemberType = 1 WHERE IDNum LIKE '77%'"),
                       {QDateTime(day, QTime(0, 0))});
    }
    // The tagging window's received-date list of `day`, searched as the clerk searches it.
    static ui::BoundGrid *openReceivedList(followup::frmViewTransmittal &w, const QDate &day)
    {
        w.setViewType(QStringLiteral("Tagging"));
        w.show();
        uitest::processEvents();
        uitest::find<QDateEdit>(&w, QStringLiteral("dtpDate3"))->setDate(day);
        uitest::click(&w, QStringLiteral("cmdSearch3"));
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdVLDAReceived"));
    }
    // How many of our claims carry `received` as their received date.
    int receivedOn(const QDate &received)
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE IDNum "
                                  "LIKE '77%' AND VLDAReceived = ?"),
                   {QDateTime(received, QTime(0, 0))})
            .at(0, 0)
            .toInt();
    }

    // Our claims, each with its claim form 1.
    void form1s()
    {
        claims(QString(), QString(), [this](const QString &id) {
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber, "
                               "DateEntered) VALUES (?, ?, ?)"),
                {id, QStringLiteral("M-") + id, QDateTime(QDate(2026, 5, 1), QTime(0, 0))});
        });
    }

private:
    app::HospitalSettings m_settings;
};

struct ListCase
{
    const char *name;
    std::function<void(ListPages &, db::Connection &)> fill;
    std::function<std::unique_ptr<QWidget>()> open;
    const char *grid;
    int idColumn;
    // The list read whole, by the same procedure in one read.
    std::function<QStringList(db::Connection &)> whole;
    // The order of our claims in the list: by name and number, newest transmittal first, or
    // by number alone; `prefix` goes before the number as the list shows it.
    enum Order { ByName, NewestFirst, ByNumber } order;
    const char *prefix = "";
    // What the clerk does before the list shows, and the rows the grid holds after the list.
    std::function<void(QWidget &)> drive = {};
    int entryRows = 0;
};

QStringList column(const db::ResultSet &rs, int col)
{
    QStringList out;
    for (const auto &r : rs.rows())
        out << r[col].toString();
    return out;
}

constexpr int kAll = std::numeric_limits<int>::max();

} // namespace

TEST_F(ListPages, each_list_shows_page_one_first_and_reads_on_to_the_whole_list)
{
    const auto tagged = [](ListPages &t, db::Connection &) {
        t.claims(QStringLiteral(", istagrth"), QStringLiteral(", 1"));
    };
    const auto withForm1 = [](ListPages &t, db::Connection &c) {
        t.form1s();
        // A claim form 1 of an admission with no claim yet: after every named one.
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) "
                                 "VALUES ('000001X', 'M-X')"));
    };
    const auto paid = [](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString(), [&c](const QString &id) {
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, "
                                     "DatePaid, PaymentOrder) VALUES (?, ?, 10, ?, 1)"),
                      {id, QStringLiteral("OR") + id, QDateTime(QDate(2026, 5, 1), QTime(0, 0))});
        });
    };
    const auto unpaid = [](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString(), [&c](const QString &id) {
            c.execute(QStringLiteral(
                          "INSERT INTO Benevant.tbMedClaimCharges (IDNum, ClaimOutside) VALUES (?, "
                          "1000)"),
                      {id});
        });
    };
    // Our claims, all transmitted on a day of the demo's own transmittals of member type 1.
    const QDate sentDay =
        db::date::fromVariant(
            conn()
                .query(QStringLiteral("SELECT MIN(TransDate) AS d FROM Benevant.tbMedPatient WHERE "
                                      "COALESCE(MemberType, 1) = 1 AND COALESCE(TransBatch, 1) = 1 "
                                      "AND COALESCE(BatchType, 'O') = 'O'"))
                .at(0, 0))
            .value_or(QDateTime())
            .date();
    ASSERT_TRUE(sentDay.isValid());
    const auto sentTogether = [sentDay](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString());
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ? WHERE IDNum LIKE '77%'"),
            {QDateTime(sentDay, QTime(0, 0))});
    };
    const QVariantList sentArgs = {db::date::toMdy(sentDay), QStringLiteral("1"),
                                   QStringLiteral("1"), 1, QStringLiteral("O")};
    // Our claims of member type 1, transmitted on that day too, or filed for transmittal and
    // not sent yet.
    const QDate oldDay = sentDay;
    const auto sentThatDay = [oldDay](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString());
        c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, MemberType = 1 "
                                 "WHERE IDNum LIKE '77%'"),
                  {QDateTime(oldDay, QTime(0, 0))});
    };
    const auto filedNotSent = [](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString());
        c.execute(QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TransDate = NULL, TagTransmittal = 1, isFiled = 1, "
            "MemberType = 1 "
            "WHERE IDNum LIKE '77%'"));
    };
    const auto viewing = [](const char *type) {
        return [type] {
            auto w = std::make_unique<followup::frmViewTransmittal>();
            w->setViewType(QLatin1String(type));
            return std::unique_ptr<QWidget>(std::move(w));
        };
    };
    const auto claimsOf = [](const QDate &from, const QDate &to, const char *code, int col) {
        return [=](db::Connection &c) {
            return column(c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                                      {db::date::toMdy(from), db::date::toMdy(to),
                                       QLatin1String(code), QStringLiteral("1")}),
                          col);
        };
    };
    // The period's boxes set and its search clicked, on the list's own tab.
    const auto period = [](int tab, const char *from, const char *to, const char *type,
                           const char *button, const QDate &first, const QDate &last) {
        return [=](QWidget &w) {
            uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"))->setCurrentIndex(tab);
            uitest::find<QComboBox>(&w, QLatin1String(type))->setCurrentIndex(0);
            uitest::find<QDateEdit>(&w, QLatin1String(from))->setDate(first);
            if (to)
                uitest::find<QDateEdit>(&w, QLatin1String(to))->setDate(last);
            uitest::click(&w, QLatin1String(button));
            uitest::processEvents();
        };
    };
    // Our claims of member type 1, not transmitted, their deadline 10 days away.
    const auto nearingDeadline = [](ListPages &t, db::Connection &c) {
        t.claims(QString(), QString());
        c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = NULL, MemberType = "
                                 "1, DischargeDate = ? "
                                 "WHERE IDNum LIKE '77%'"),
                  {QDateTime(QDate::currentDate().addDays(-50), QTime(9, 0))});
    };
    const QDate monthStart(oldDay.year(), oldDay.month(), 1);
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
    const QDate filedFrom(2000, 1, 1), filedTo = QDate::currentDate();
    // clang-format off
    const std::vector<ListCase> cases = {
        {"returned claims", tagged, [] { return std::make_unique<app::frmRTHList>(); }, "grdRTH", 1,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims")), 0); },
         ListCase::NewestFirst},
        {"claim form 1 cancellation", withForm1, [] { return std::make_unique<followup::frmCancellation>(); }, "grdCancel", 2,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"), {QString(), 0, kAll}), 2); },
         ListCase::ByName},
        {"candidates for denial", unpaid, [] { return std::make_unique<followup::frmBatchUpdateDeniedClaims>(); }, "grdClaims", 4,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..MedicRep_GetListofDeniedClaims"), {QStringLiteral("1"), 0, kAll}), 4); },
         ListCase::ByName},
        {"receipts of every member type", paid, [] { return std::make_unique<payments::frmORList>(); }, "flexMSHORList", 0,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..Medic_ORListAll"), {QString(), 0, kAll}), 0); },
         ListCase::ByNumber, "OR"},
        {"transmitted on a day", sentTogether, [] { return std::make_unique<transmittal::frmTransmittalReport>(); }, "flexMSHEntry", 1,
         [&](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..MedicTransmittal_List_All"), sentArgs), 0); },
         ListCase::ByNumber, "",
         [sentDay](QWidget &w) {
             uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(0);
             uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))->setDate(sentDay);
         },
         1},
        {"received dates of a day", sentThatDay, viewing("Tagging"), "grdVLDAReceived", 1, claimsOf(oldDay, oldDay, "5", 1),
         ListCase::ByName, "", period(2, "dtpDate3", nullptr, "cmbMedType3", "cmdSearch3", oldDay, oldDay)},
        {"transmitted in a month", sentThatDay, viewing("View"), "grdTransmit", 0, claimsOf(monthStart, monthEnd, "3", 0),
         ListCase::ByName, "", period(0, "dtpDate1", "dtpDate5", "cmbMedType", "cmdSearch", monthStart, monthEnd)},
        {"filed, not transmitted", filedNotSent, viewing("View"), "grdUntransmit", 0, claimsOf(filedFrom, filedTo, "4", 0),
         ListCase::ByName, "", period(1, "dtpDate2", "dtpDate4", "cmbMedType2", "cmdSearch2", filedFrom, filedTo)},
        {"patients found, everyone", [](ListPages &t, db::Connection &) { t.claims(QString(), QString()); },
         [] { return std::make_unique<followup::frmPatientAccount>(); }, "grdSearch", 1,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..Medic_SearchPatientAccount"), {QString(), QStringLiteral("1")}), 1); },
         ListCase::ByName, "H",
         [](QWidget &w) {
             uitest::find<QComboBox>(&w, QStringLiteral("cmbSearch"))->setCurrentIndex(0);
             uitest::click(&w, QStringLiteral("cmdSearch"));
             uitest::processEvents();
         }},
        {"nearly elapsed", nearingDeadline, [] { return std::make_unique<followup::frmNearlyElapsedClaims>(); }, "grdElapsed", 1,
         [](db::Connection &c) { return column(c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"), {QStringLiteral("1"), 0, kAll}), 1); },
         ListCase::ByNumber},
    };
    // clang-format on
    for (const ListCase &k : cases) {
        SCOPED_TRACE(k.name);
        k.fill(*this, conn());
        const QStringList whole = k.whole(conn());
        ASSERT_GT(whole.size(), kOurs);

        std::unique_ptr<QWidget> w = k.open();
        auto *grid = uitest::find<ui::BoundGrid>(w.get(), QLatin1String(k.grid));
        {
            db::RowFaultPast fault(ui::ListPager::PageRows);
            w->resize(900, 500);
            w->show();
            uitest::processEvents();
            if (QLatin1String(k.grid) == QLatin1String("grdClaims")) {
                uitest::click(
                    uitest::find<QRadioButton>(w.get(), QStringLiteral("optUnderPaid(1)")));
                uitest::click(w.get(), QStringLiteral("cmdSearch"));
            }
            if (QLatin1String(k.grid) == QLatin1String("flexMSHORList"))
                uitest::click(w.get(), QStringLiteral("chkAll"));
            if (k.drive)
                k.drive(*w);
            ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 1 + k.entryRows);
            EXPECT_EQ(grid->TextMatrix(1, k.idColumn), whole.first());
        }
        QScrollBar *bar = grid->verticalScrollBar();
        for (int page = 0; page < whole.size() && grid->Rows() - k.entryRows <= whole.size();
             ++page) {
            bar->setValue(bar->maximum());
            uitest::processEvents();
        }
        QStringList shown;
        for (int r = 1; r < grid->Rows() - k.entryRows; ++r)
            shown << grid->TextMatrix(r, k.idColumn);
        EXPECT_EQ(shown, whole);
        if (QLatin1String(k.grid) == QLatin1String("grdElapsed")) {
            EXPECT_EQ(grid->TextMatrix(whole.size(), 0), QString::number(whole.size()));
        }
        // Numbered on through every page, the entry row last.
        if (k.entryRows > 0) {
            EXPECT_EQ(grid->TextMatrix(grid->Rows() - 2, 0), QString::number(whole.size()));
            EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 0), QString::number(whole.size() + 1));
            EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 1), QString());
        }

        // Our claims in the list's own order: by name and then number, or newest first.
        const QString prefix = QLatin1String(k.prefix) + QStringLiteral("77");
        QStringList ours, expected;
        for (const QString &id : shown)
            if (id.startsWith(prefix))
                ours << id;
        for (int i = 0; i < kOurs; ++i) {
            const int day = k.order == ListCase::NewestFirst ? kOurs / 2 - 1 - i / 2 : i / 2;
            // The pair of a day (or name): the lower number first.
            const int a = kOurs - 2 * day, b = kOurs - 2 * day - 1;
            const int number = k.order == ListCase::ByNumber ? i + 1 : i % 2 == 0 ? b : a;
            expected << prefix + QStringLiteral("%1D").arg(number, 4, 10, QLatin1Char('0'));
        }
        EXPECT_EQ(ours, expected);
        if (QLatin1String(k.grid) == QLatin1String("grdCancel")) {
            EXPECT_GT(shown.indexOf(QStringLiteral("000001X")), shown.indexOf(ours.last()));
        }
        for (const char *table :
             {"tbMedPatient", "tbMedForm1", "tbMedClaim", "tbMedClaimCharges", "tbMedPayment"})
            conn().execute(QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum LIKE '77%'")
                               .arg(QLatin1String(table)));
    }
}

// The claim form 1 list in pages of any size, the named claims' last page ending anywhere
// (also just at a page's end, where the next page starts with those without a claim), joins
// into the list read whole.
TEST_F(ListPages, claim_form_1_pages_of_any_size_join_into_the_whole_list)
{
    form1s();
    for (const char *id : {"000001X", "000002X", "000003X"})
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) "
                                      "VALUES (?, 'M-X')"),
                       {QString::fromLatin1(id)});
    const auto page = [&](int offset, int count) {
        return column(conn().callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"),
                                       {QString(), offset, count}),
                      2);
    };
    const QStringList whole = page(0, kAll);
    const QStringList names =
        column(conn().callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"),
                                {QString(), 0, kAll}),
               3);
    const int named = int(names.indexOf(QString()));
    ASSERT_GE(named, kOurs);
    // Those without a claim: after the named ones, by number.
    const QStringList unnamed = whole.mid(named);
    QStringList sorted = unnamed;
    sorted.sort();
    EXPECT_EQ(unnamed, sorted);
    EXPECT_TRUE(unnamed.contains(QStringLiteral("000002X")));
    EXPECT_EQ(names.lastIndexOf(QRegularExpression(QStringLiteral(".+"))), named - 1);
    for (const int size : {1, 2, named - 1, named, named + 1, ui::ListPager::PageRows}) {
        SCOPED_TRACE(size);
        QStringList joined;
        for (int offset = 0; offset <= whole.size(); offset += size)
            joined += page(offset, size);
        EXPECT_EQ(joined, whole);
    }
    EXPECT_EQ(page(named, kAll), unnamed);
}

namespace {

// More patients than the lists once stopped at (500), each confined now, discharged once,
// seen as an out-patient and computed, in names that sort apart from their numbers.
constexpr int kPatients = 520;

void patients(db::Connection &c)
{
    db::Transaction tx(c);
    auto master = c.prepare(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, "
                                           "FirstName, Sex) VALUES (?, ?, ?, 'F')"));
    auto admission = c.prepare(
        QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                       "VALUES (?, ?, ?, ?)"));
    auto visit = c.prepare(QStringLiteral(
        "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES (?, ?, ?)"));
    auto computed = c.prepare(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, DateComputed) VALUES (?, ?)"));
    const QDateTime day(QDate(2025, 3, 1), QTime(8, 0));
    for (int i = 0; i < kPatients; ++i) {
        const QString n = QStringLiteral("%1").arg(kPatients - i, 4, 10, QLatin1Char('0'));
        const QString hosp = QStringLiteral("77H") + n;
        // Two patients a name: the number breaks the tie.
        master->execute({hosp, QStringLiteral("ZPAGE%1").arg(i / 2, 4, 10, QLatin1Char('0')),
                         QStringLiteral("ANA")});
        admission->execute({QStringLiteral("77") + n, hosp, day, QVariant()});
        admission->execute({QStringLiteral("78") + n, hosp, day.addDays(-40), day.addDays(-30)});
        // Two visits and two computations a day.
        visit->execute({QStringLiteral("77%1B").arg(n), hosp, day.addDays(-(i / 2))});
        computed->execute({QStringLiteral("78") + n, day.addDays(-(i / 2))});
        if (i % 4 == 0)
            computed->execute({QStringLiteral("77%1B").arg(n), day.addDays(-i)});
    }
    tx.commit();
}

} // namespace

// The main window's lists under each tab, opened as a clerk opens them: page one is shown
// while no later row can be read, and scrolling reaches every row the list holds.
TEST_F(ListPages, main_window_lists_show_page_one_first_and_scroll_to_every_row)
{
    patients(conn());
    claims(QString(), QString());
    struct MainCase
    {
        int tab;
        const char *option; // clicked before the list is refreshed
        const char *heading;
        std::function<QStringList(clsBenevant &, db::Connection &)> whole;
    };
    const auto ids = [](const db::ResultSet &rs, const QString &heading) {
        return column(rs, rs.columnIndex(heading));
    };
    using main_window::PatientLists;
    // clang-format off
    const std::vector<MainCase> cases = {
        {0, nullptr, "Admission #", [&](clsBenevant &b, db::Connection &) { return ids(b.ListConfinedPatients(QString(), 0, kAll), PatientLists::AdmissionNumber); }},
        {1, nullptr, "OPD Number", [&](clsBenevant &b, db::Connection &) { return ids(b.ListOutPatients(QString(), 1, 1, 0, kAll), PatientLists::OpdNumber); }},
        {2, nullptr, "Hospital Number", [&](clsBenevant &b, db::Connection &) { return ids(b.ListDischargedPatients(QString(), 1, 0, kAll), PatientLists::HospitalNumber); }},
        {3, "chkRecent", "Admission #", [&](clsBenevant &, db::Connection &c) {
             return ids(c.callQuery(QStringLiteral("Benevant..Medic_PatientComputedInOutList"), {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), 0, kAll}), PatientLists::AdmissionNumber); }},
        {4, "optPT(2)", "Admission #", [&](clsBenevant &, db::Connection &c) {
             return ids(c.callQuery(QStringLiteral("Benevant..Medic_PatientPostedIPList"), {QString(), 1, QString(), QStringLiteral("3"), 0, 0, kAll}), PatientLists::AdmissionNumber); }},
    };
    // clang-format on
    clsBenevant &claimsComponent = *app::State().claims;
    frmBenevant w;
    w.resize(1366, 768);
    for (const MainCase &k : cases) {
        SCOPED_TRACE(k.tab);
        SCOPED_TRACE(k.option ? k.option : "");
        const QStringList whole = k.whole(claimsComponent, conn());
        ASSERT_GT(whole.size(), k.tab == 4 ? kOurs : kPatients);
        ui::BoundGrid *grid = w.lists().list(k.tab);
        {
            db::RowFaultPast fault(ui::ListPager::PageRows);
            w.show();
            uitest::find<QTabWidget>(&w, QStringLiteral("ssTabMed"))->setCurrentIndex(k.tab);
            uitest::processEvents();
            if (k.option)
                uitest::click(&w, QString::fromLatin1(k.option));
            w.menuAction(QStringLiteral("mnuRefresh"))->trigger();
            uitest::processEvents();
            ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 1);
        }
        const int idColumn = grid->resultSet().columnIndex(QString::fromLatin1(k.heading));
        ASSERT_GE(idColumn, 0);
        EXPECT_EQ(grid->TextMatrix(1, idColumn), whole.first());
        QScrollBar *bar = grid->verticalScrollBar();
        for (int page = 0; page < whole.size() && grid->Rows() <= whole.size(); ++page) {
            bar->setValue(bar->maximum());
            uitest::processEvents();
        }
        QStringList shown;
        for (int r = 1; r < grid->Rows(); ++r)
            shown << grid->TextMatrix(r, idColumn);
        EXPECT_EQ(shown, whole);
        EXPECT_EQ(shown.size(), QSet<QString>(shown.begin(), shown.end()).size());
        if (k.tab == 0) {
            // By name, the lower number first within a name.
            QStringList ours, expected;
            for (const QString &id : shown)
                if (id.startsWith(QLatin1String("77")))
                    ours << id;
            for (int i = 0; i < kPatients; ++i)
                expected << QStringLiteral("77%1").arg(
                    i % 2 == 0 ? kPatients - i - 1 : kPatients - i + 1, 4, 10, QLatin1Char('0'));
            EXPECT_EQ(ours, expected);
        }
    }
}

// A saved computation takes its row out of the confined list; the save may also take the
// admission out of the list's statement (here: it was discharged meanwhile) or leave it in.
// Either way scrolling on shows every other patient once and skips none.
TEST_F(ListPages, rows_taken_out_by_saved_computations_skip_no_later_row)
{
    patients(conn());
    const QStringList whole =
        column(app::State().claims->ListConfinedPatients(QString(), 0, kAll), 4 /* Admission # */);
    ASSERT_GT(whole.size(), 2 * ui::ListPager::PageRows);
    frmBenevant w;
    w.resize(1366, 768);
    w.show();
    w.lists().LoadLists(0);
    ui::BoundGrid *grid = w.lists().list(0);
    const int idColumn = grid->resultSet().columnIndex(main_window::PatientLists::AdmissionNumber);
    ASSERT_GE(idColumn, 0);
    ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 1);
    QString discharge;
    const char *windows[] = {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR"};
    for (const char *name : windows)
        app::WindowDispatch::registerOpener(
            QString::fromLatin1(name), [&](const app::WindowRequest &) {
                if (!discharge.isEmpty())
                    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET "
                                                  "DcrDate = AdmDate WHERE IDNum = ?"),
                                   {discharge});
                return app::WindowResult{true, {{QStringLiteral("SavedEntry"), true}}};
            });
    QStringList takenOut;
    for (const int row : {3, 10}) {
        grid->setRow(row);
        const QString id = grid->TextMatrix(row, idColumn);
        discharge = row == 3 ? id : QString();
        takenOut << id;
        w.commands().mnuAutomaticComputation_Click();
    }
    for (const char *name : windows)
        app::WindowDispatch::unregisterOpener(QString::fromLatin1(name));
    QScrollBar *bar = grid->verticalScrollBar();
    for (int page = 0; page < 10; ++page) {
        bar->setValue(bar->maximum());
        uitest::processEvents();
    }
    QStringList shown, expected = whole;
    for (int r = 1; r < grid->Rows(); ++r)
        shown << grid->TextMatrix(r, idColumn);
    for (const QString &id : std::as_const(takenOut))
        expected.removeOne(id);
    EXPECT_EQ(shown, expected);
}

// The computed list of both kinds: its in-patients, then its out-patients, in pages of any
// size, a page also starting just at, or past, the last in-patient.
TEST_F(ListPages, computed_pages_of_any_size_join_in_patients_and_out_patients)
{
    patients(conn());
    const auto page = [&](int offset, int count) {
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_PatientComputedInOutList"),
                             {QString(), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("0"), offset, count});
        return column(rs, rs.columnIndex(main_window::PatientLists::AdmissionNumber));
    };
    const QStringList whole = page(0, kAll);
    int inPatients = 0;
    while (inPatients < whole.size() && !whole[inPatients].endsWith(QLatin1Char('B')))
        ++inPatients;
    ASSERT_GE(inPatients, kPatients);
    ASSERT_GE(whole.size() - inPatients, kPatients / 4);
    for (int i = inPatients; i < whole.size(); ++i)
        EXPECT_TRUE(whole[i].endsWith(QLatin1Char('B'))) << whole[i].toStdString();
    for (const int size : {1, 7, inPatients - 1, inPatients, inPatients + 1, 100}) {
        SCOPED_TRACE(size);
        QStringList joined;
        for (int offset = 0; offset <= whole.size(); offset += size)
            joined += page(offset, size);
        EXPECT_EQ(joined, whole);
    }
    EXPECT_EQ(page(inPatients + 3, kAll), whole.mid(inPatients + 3));
}

// The transmitted claims of a day: a number typed for the next transmittal is looked for in
// the whole list, also in the pages not read yet, and found on its line.
TEST_F(ListPages, the_transmitted_list_finds_a_typed_number_on_a_page_not_read_yet)
{
    const QDate day = QDate::currentDate().addYears(-3);
    claims(QString(), QString());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ? WHERE IDNum LIKE '77%'"),
        {QDateTime(day, QTime(0, 0))});
    transmittal::frmTransmittalReport w;
    w.show();
    uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(0);
    uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))->setDate(day);
    uitest::processEvents();
    ui::BoundGrid *grid = w.flexMSHEntry;
    ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), "770001D");

    // "Refiled" on and off opens the entry.
    uitest::click(&w, QStringLiteral("chkRefiled"));
    uitest::click(&w, QStringLiteral("chkRefiled"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("770230D is already in line number 230."), ui::Answer::Ok);
        uitest::retype(&w, QStringLiteral("txtAdmNum"), QStringLiteral("770230D"));
        uitest::key(&w, QStringLiteral("txtAdmNum"), Qt::Key_Return);
    }
    // The window lists the day afresh after its word: page one again.
    EXPECT_EQ(grid->Rows(), ui::ListPager::PageRows + 2);
    EXPECT_EQ(grid->TextMatrix(100, 1), "770100D");
    // Nothing of the number was written: it stays the day's transmitted claim.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = "
                                        "'770230D'"))
                  .at(0, 0)
                  .toDateTime()
                  .date(),
              day);
}

// The received dates of a day: a name typed in the search is found on a page not read yet,
// and "Select All" ticks every claim of the day, the pages not read yet and the hidden last
// claim (received already) too, so the save dates them all.
TEST_F(ListPages, the_received_list_searches_and_selects_past_the_pages_read)
{
    const QDate day = QDate::currentDate().addYears(-3);
    transmittedOn(day);
    // The last by name.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = ? WHERE IDNum "
                                  "= '770002D'"),
                   {QDateTime(day.addDays(3), QTime(0, 0))});
    followup::frmViewTransmittal w;
    ui::BoundGrid *grid = openReceivedList(w, day);
    ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 1);

    uitest::type(&w, QStringLiteral("txtSearch3"), QStringLiteral("ZPAGE0120"));
    EXPECT_EQ(grid->Row(), 241);
    EXPECT_TRUE(grid->TextMatrix(241, 2).startsWith(QStringLiteral("ZPAGE0120")));
    // The rows read with the search are marked as the first page: unticked, the received one
    // hidden, an empty row under it.
    ASSERT_EQ(grid->Rows(), kOurs + 2);
    EXPECT_EQ(grid->TextMatrix(kOurs, 1), "770002D");
    EXPECT_TRUE(grid->isGridRowHidden(kOurs));
    EXPECT_EQ(grid->TextMatrix(200, 9), "0");

    uitest::find<QDateEdit>(&w, QStringLiteral("dtpReceived"))->setDate(day.addDays(5));
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    for (int r : {1, 101, 241, kOurs})
        EXPECT_EQ(grid->TextMatrix(r, 9), "1") << r;
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(receivedOn(day.addDays(5)), kOurs);
}

// "Select All" on a fresh list reads the pages not read yet before it ticks.
TEST_F(ListPages, select_all_on_the_received_list_ticks_every_claim_of_the_day)
{
    const QDate day = QDate::currentDate().addYears(-3);
    transmittedOn(day);
    followup::frmViewTransmittal w;
    ui::BoundGrid *grid = openReceivedList(w, day);
    ASSERT_EQ(grid->Rows(), ui::ListPager::PageRows + 1);
    uitest::find<QDateEdit>(&w, QStringLiteral("dtpReceived"))->setDate(day.addDays(4));
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    ASSERT_EQ(grid->Rows(), kOurs + 1);
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(receivedOn(day.addDays(4)), kOurs);
}

// The claims nearing their deadline in pages of any size join into the list read whole, the
// count column numbered on from the rows skipped; the main window's check reads one claim.
TEST_F(ListPages, nearly_elapsed_pages_of_any_size_join_into_the_whole_list)
{
    claims(QString(), QString());
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = NULL, "
                                  "DischargeDate = ? WHERE IDNum LIKE '77%'"),
                   {QDateTime(QDate::currentDate().addDays(-50), QTime(9, 0))});
    const auto page = [&](int offset, int count) {
        const db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"), {QString(), offset, count});
        QStringList out;
        for (const auto &r : rs.rows())
            out << r[0].toString() + QLatin1Char(' ') + r[1].toString();
        return out;
    };
    const QStringList whole = page(0, kAll);
    ASSERT_GE(whole.size(), kOurs);
    EXPECT_EQ(whole.last().section(QLatin1Char(' '), 0, 0), QString::number(whole.size()));
    EXPECT_EQ(
        whole.size(),
        conn().callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims")).rowCount());
    for (const int size : {1, 7, ui::ListPager::PageRows}) {
        SCOPED_TRACE(size);
        QStringList joined;
        for (int offset = 0; offset <= whole.size(); offset += size)
            joined += page(offset, size);
        EXPECT_EQ(joined, whole);
    }
    EXPECT_EQ(page(0, 1), whole.mid(0, 1));
}
