#pragma once

// The in-patient computation window on the demo hospital: the components it reaches
// connected, the settings loaded, and the windows it hands off to stood in for, so that a
// test sees what the window asked of them.

#include "BilledCategories.h"
#include "support/WindowRequests.h"

#include "computation/frmLookUp.h"
#include "computation/frmMedComputationACR.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/ui/GridEntry.h"

#include <QDateTime>
#include <QVariantMap>

class ComputationWindowTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::signInClerk(database(),
                            testdb::Claims | testdb::DoctorMaster | testdb::MemberTypes);
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        app::LoadHospitalSettings(app::Db());
        s.ServerDate = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        // The tests name the settings they rely on.
        app::Settings().isAllowUserVerification = false;
        app::Settings().isAllowSlashing = false;
        app::Settings().isAllowDistributeSlashing = false;
        app::Settings().isAlloSeniorDiscountVlda = false;
        app::Settings().ClientName = QStringLiteral("YBAV");
        reports.clear();
        signIns.clear();
        uitest::recordRequests(QStringLiteral("frmView"), reports);
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                app::State().TransactionValidated = signInAccepts;
                return app::WindowResult{true, {}};
            });
    }
    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmTransaction_UserValidation"));
        testdb::signOutClerk();
        app::Settings() = m_settings;
    }

    QString first(const QString &sql, const db::Params &p = {})
    {
        return conn().query(sql, p).text(QStringLiteral("v"));
    }
    // A discharged case-rate admission without a computation, whose bill is still open and
    // whose patient has no other benefit-bearing confinement, billed 11,300.75 over the four
    // categories.
    QString newAdmission(int skip = 0)
    {
        db::ResultSet rs = conn().query(QStringLiteral(
            "SELECT p.IDNum AS v FROM Patient_Data.tbPatient p WHERE p.DcrDate IS NOT NULL AND "
            "p.AdmDate >= '2013-02-01' "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) "
            "AND NOT EXISTS (SELECT 1 FROM Patient_Data.tbPatient q JOIN Benevant.tbMedActual b ON "
            "b.IDNum = q.IDNum "
            "WHERE q.HospNum = p.HospNum) AND p.InvoiceNumber IS NULL ORDER BY p.IDNum"));
        EXPECT_GT(rs.rowCount(), skip);
        rs.move(skip);
        const QString id = rs.text(QStringLiteral("v"));
        openBill(id);
        testdb::billAdmission(conn(), id, QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
        return id;
    }
    void openBill(const QString &id)
    {
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET BillingDate = NULL WHERE IDNum = ?"),
            {id});
    }
    QString hospNum(const QString &id)
    {
        return first(
            QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbPatient WHERE IDNum = ?"),
            {id});
    }

    // Opens the window as the main window does; `action` runs while it is open.
    app::WindowResult open(const QString &id, std::function<void(frmMedComputationACR &)> action)
    {
        uitest::onNextWindow<frmMedComputationACR>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmMedComputationACR");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }
    // Opens window `name` (a W) as the main window does; `action` runs while it is open.
    template <typename W>
    app::WindowResult openWindow(const QString &name, const QString &id,
                                 std::function<void(W &)> action)
    {
        uitest::onNextWindow<W>(std::move(action));
        app::WindowRequest r;
        r.window = name;
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }
    // Picks row `row` of the picker opened by look-up button `index`, with `count`.
    static void pick(frmMedComputationACR &w, int index, const QString &search,
                     const QString &count = QString())
    {
        uitest::onNextWindow<frmLookUp>([search, count](frmLookUp &p) {
            if (!search.isEmpty())
                uitest::type(&p, QStringLiteral("txtSearch"), search);
            if (!count.isNull())
                uitest::retype(&p, QStringLiteral("txtRepitition"), count);
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(%1)").arg(index));
    }
    static QString cell(frmMedComputationACR &w, int row, int col)
    {
        return w.geCompute->TextMatrix(row, col);
    }

    std::vector<QVariantMap> reports;
    QStringList signIns;
    bool signInAccepts = true;

private:
    app::HospitalSettings m_settings;
};
