#pragma once

// The transmittal windows on the demo hospital: the clerk logged in, the claims and
// member-type components connected, and the windows they open by name (the letter viewers,
// the supervisor sign-in) replaced by recorders.

#include "transmittal/TransmittalValues.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "components/membertypes/clsBenevantType.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/db/DateText.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class TransmittalWindowTest : public DbTest
{
protected:
    // One letter shown: what the window set, and the letter's lines as another workstation
    // reads them while the letter shows (so only what was committed).
    struct Letter
    {
        QString window;
        QVariantMap properties;
        QStringList lines;
    };
    struct SignIn
    {
        QString remarks, idnum;
    };

    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        s.memberTypes = std::make_unique<clsBenevantType>();
        QString cs = s.login->ConnectionString();
        ASSERT_TRUE(s.memberTypes->InitConnection(cs));
        s.setMenuRight(226, true);
        s.TransactionValidated = true;
        transmittal::Values() = transmittal::TransmittalValues{};
        for (const char *viewer : {"frmView", "frmView2"}) {
            const QString name = QString::fromLatin1(viewer);
            app::WindowDispatch::registerOpener(name, [this, name](const app::WindowRequest &r) {
                Letter l;
                l.window = name;
                for (const auto &[k, v] : r.properties)
                    l.properties.insert(k, v);
                const db::ResultSet rows =
                    conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedTransmittalLetter "
                                                "WHERE EmployeeCode = ? ORDER BY LineNo"),
                                 {l.properties.value(QStringLiteral("UserID"))});
                for (const auto &row : rows.rows())
                    l.lines << row[0].toString();
                letters.push_back(l);
                if (onLetter)
                    onLetter();
                return app::WindowResult{true, {}};
            });
        }
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns.push_back({r.property(QStringLiteral("Remarks")).toString(),
                                   r.property(QStringLiteral("Idnum")).toString()});
                app::State().TransactionValidated = signInSucceeds;
                return app::WindowResult{true, {}};
            });
    }

    void TearDownDb() override
    {
        for (const char *w : {"frmView", "frmView2", "frmTransaction_UserValidation"})
            app::WindowDispatch::unregisterOpener(QString::fromLatin1(w));
        app::AppState &s = app::State();
        s.memberTypes.reset();
        s.claims.reset();
        s.login.reset();
        s.TransactionValidated = false;
        app::Settings() = m_settings;
    }

    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    QStringList column(const QString &sql, const db::Params &p = {})
    {
        QStringList out;
        const db::ResultSet rs = conn().query(sql, p);
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
    int count(const QString &sql, const db::Params &p = {}) { return one(sql, p).toInt(); }

    // The demo's day of two batches, and its member type (the type with the most claims).
    QDate demoDay() const { return QDate(2026, 11, 24); }
    QString demoType()
    {
        return one(QStringLiteral(
                       "SELECT MemberType FROM Benevant.tbMedPatient WHERE TransDate = ? LIMIT 1"),
                   {QDateTime(demoDay(), QTime(0, 0))});
    }
    // The claim entry stored the claim (the demo's claims are not stored: the entry window's
    // tests start from none).
    void store(const QString &id)
    {
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
            {id});
    }
    // A stored claim of that member type nobody transmitted or staged.
    QString freeClaim()
    {
        const QString id =
            one(QStringLiteral(
                    "SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.TransDate IS NULL AND "
                    "p.MemberType = ? "
                    "AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') AND NOT EXISTS "
                    "(SELECT 1 FROM Benevant.Medic_DumpTransmittal d WHERE d.IDNum = p.IDNum) "
                    "ORDER BY p.IDNum"),
                {demoType().toInt()});
        store(id);
        return id;
    }

    std::vector<Letter> letters;
    std::vector<SignIn> signIns;
    bool signInSucceeds = true;
    std::function<void()> onLetter;

private:
    app::HospitalSettings m_settings;
};
