/*
 * Puts the program's process-wide state into a known condition for each test and restores it
 * afterwards. Setup copies the settings, starts the program, connects the components and registers
 * an opener for each name in kRecorded; those openers append to `opened` and answer according to
 * signInSucceeds and passwordAccepted. The helpers write rows straight into the tables, past the
 * program's own rules, and read single values back. A fixture derived from this one that overrides
 * SetUpDb must call it first and stop when it failed fatally.
 */
#pragma once

// The payment windows on the demo hospital: the clerk logged in, the claims and member-type
// components connected, and the windows they open by name (the viewers, the supervisor
// sign-in, the password dialog) replaced by recorders. One small claim of each kind is added
// with known amounts, so each test reads its figures.

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "components/membertypes/clsBenevantType.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/db/Money.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

class PaymentsTest : public DbTest
{
protected:
    struct Opened
    {
        QString window;
        QVariantMap properties;
    };

    void SetUpDb() override
    {
        // Copied before anything changes the settings, so that TearDownDb can put them back for
        // the next test.
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal failure inside startProgram ends that function only; without this check the
        // setup would go on with a login that may not be there.
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        s.memberTypes = std::make_unique<clsBenevantType>();
        // Taken from the login, so the program has to be started before the member types can
        // connect.
        QString cs = s.login->ConnectionString();
        ASSERT_TRUE(s.memberTypes->InitConnection(cs));
        s.TransactionValidated = true;
        app::Settings().ClientName = QStringLiteral("YBAV");
        for (const char *w : kRecorded) {
            const QString name = QString::fromLatin1(w);
            // The opener keeps a pointer to this fixture, so it must be unregistered before the
            // fixture goes away. The name is captured by value because it is local to one pass of
            // the loop.
            app::WindowDispatch::registerOpener(name, [this, name](const app::WindowRequest &r) {
                Opened o{name, {}};
                for (const auto &[k, v] : r.properties)
                    o.properties.insert(k, v);
                opened.push_back(o);
                app::WindowResult result{true, {}};
                // The sign-in's answer travels through the application state, not through the
                // window result. The flag is read when the window opens, so a test can change it
                // after the setup.
                if (name == QLatin1String("frmTransaction_UserValidation"))
                    app::State().TransactionValidated = signInSucceeds;
                // The password dialog, by contrast, answers through a value in its result.
                if (name == QLatin1String("frmDeletePassword"))
                    result.values.insert(QStringLiteral("OKCharge"), passwordAccepted);
                return result;
            });
        }
        addClaim(kInPatient, QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"));
        // The two SS rows make up the claim of 3000 + 2000 = 5000. The RB row is not part of it: a
        // figure of 5999 would show that it had been counted.
        run(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES "
                           "(?, 'SS', 3000), "
                           "(?, 'SS', 2000), (?, 'RB', 999)"),
            {kInPatient, kInPatient, kInPatient});
    }

    void TearDownDb() override
    {
        for (const char *w : kRecorded)
            app::WindowDispatch::unregisterOpener(QString::fromLatin1(w));
        app::AppState &s = app::State();
        // These objects belong to the whole process; left in place, they would carry this test's
        // login and connection into the next one.
        s.memberTypes.reset();
        s.claims.reset();
        s.login.reset();
        s.TransactionValidated = false;
        app::Settings() = m_settings;
    }

    void run(const QString &sql, const db::Params &p = {}) { conn().execute(sql, p); }
    // First column of the first row as text, or an empty string when there is no row.
    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    // Text that is no whole number becomes 0, and so does an empty result.
    int count(const QString &sql, const db::Params &p = {}) { return one(sql, p).toInt(); }
    db::Money money(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? db::Money() : db::Money::fromVariant(rs.at(0, 0));
    }

    // A stored claim of the member type, discharged on `discharged`.
    void addClaim(const QString &id, const QString &last, const QString &first, int memberType = 1,
                  const QDate &discharged = QDate(2026, 11, 20))
    {
        // The hospital and member numbers are built from the id, as H800001 and M-800001 for
        // 800001, so claims with different ids never share them. Admission is five days before
        // discharge.
        run(QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MemberType, "
                "AdmissionDate, DischargeDate, isClaimStored, MemberNumber, DateOfClaim) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
            {id, QStringLiteral("H") + id, last, first, memberType,
             QDateTime(discharged.addDays(-5), QTime(8, 0)), QDateTime(discharged, QTime(10, 0)),
             QStringLiteral("M-") + id, QDateTime(discharged, QTime(0, 0))});
    }
    void addPayment(const QString &id, const QString &orNumber, double amount, double tax,
                    int order, const QDate &paid = QDate(2026, 11, 25))
    {
        // The order is stored as given and not numbered, so the caller must pass one that is still
        // free on the claim; a repeated one is refused with an error.
        run(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                           "PaymentOrder, DatePaid) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {id, orNumber, amount, tax, order, QDateTime(paid, QTime(0, 0))});
    }
    // A receipt of the cashier under the insurer's account, as the payment lookups find it.
    void addReceipt(const QString &orNumber, double amount,
                    const QString &account = QStringLiteral("VLDA"))
    {
        // The same figure goes into both amount columns. The date is one day before the default
        // payment date of addPayment.
        run(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount, "
                           "CheckAmount, TransDate) "
                           "VALUES (?, ?, 'CP', ?, ?, ?)"),
            {orNumber, account, amount, amount, QDateTime(QDate(2026, 11, 24), QTime(9, 0))});
    }
    void setClient(const QString &code) { app::Settings().ClientName = code; }

    const QString kInPatient = QStringLiteral("800001"); // hospital claim 5000.00
    std::vector<Opened> opened;
    bool signInSucceeds = true;
    bool passwordAccepted = true;

    // Returns copies in the order in which the windows were opened.
    std::vector<Opened> openedOf(const QString &window) const
    {
        std::vector<Opened> out;
        for (const Opened &o : opened)
            if (o.window == window)
                out.push_back(o);
        return out;
    }

private:
    // Setup and teardown both go through this list, so a name added here is recorded and released
    // without further changes.
    static constexpr const char *kRecorded[] = {
        "frmView",           "frmView2",  "frmView3",       "frmTransaction_UserValidation",
        "frmDeletePassword", "frmDenied", "frmReportRange", "frmReportOthers"};
    app::HospitalSettings m_settings;
};
