#pragma once

// The follow-up windows on the demo hospital: the clerk logged in and the claims component
// connected; the supervisor sign-in replaced by a recorder; a few claims of a day of our own.

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/db/DateText.h"

#include <QDate>
#include <QStringList>

class FollowupTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal assertion inside `startProgram` ends only that function, so the failure has to
        // be asked for here before going on.
        if (HasFatalFailure())
            return;
        app::State().TransactionValidated = true;
        // The opener captures this fixture, so it has to be unregistered before the fixture is
        // destroyed; TearDownDb does that first.
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                // The outcome of the sign-in travels in TransactionValidated; the window result is
                // true for a refused sign-in as well.
                app::State().TransactionValidated = signInSucceeds;
                return app::WindowResult{true, {}};
            });
    }

    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmTransaction_UserValidation"));
        app::AppState &s = app::State();
        s.claims.reset();
        s.login.reset();
        s.TransactionValidated = false;
        app::Settings() = m_settings;
    }

    // First column of the first row as text. No row gives "", so a test cannot tell that from a
    // stored empty text.
    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    // "mm/dd/yyyy" of a date column of the claim; "" when null.
    QString dateOf(const QString &column, const QString &id)
    {
        // A placeholder can stand for a value but not for a column name, so the column is put into
        // the text and the claim number is bound.
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT %1 FROM Benevant.tbMedPatient WHERE IDNum = ?").arg(column),
            {id});
        if (rs.isEmpty())
            return QString();
        const auto d = db::date::fromVariant(rs.at(0, 0));
        return d ? db::date::toMdy(d->date()) : QString();
    }

    // A claim header of our own; `sent` is its transmittal date (null: not transmitted).
    struct Claim
    {
        QString id{}, last{}, first{};
        int memberType = 1;
        QDate sent{}, discharged{}, received{}, refiledReceived{};
        bool refiled = false;
    };
    // Missing dates are derived. Sent on 12/20 without a discharge, the claim is discharged on
    // 12/15 and admitted on 12/10; with a discharge on 12/15 it is admitted on 12/12. With neither
    // date all three stay null, since adding days to an invalid QDate gives an invalid one.
    // TagTransmittal and isFiled are 1 even when `sent` is null.
    void add(const Claim &c)
    {
        auto day = [](const QDate &d) {
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
        };
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MiddleName, MemberType, AdmissionDate, DischargeDate, TransDate, TagRefiled, "
                "VLDAReceived, VLDARefiledReceived, RefiledDate, TagTransmittal, isFiled, "
                "MemberNumber, "
                "MemberLastName, MemberFirstName) "
                "VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?)"),
            {c.id, QStringLiteral("H") + c.id, c.last, c.first, c.memberType,
             day(c.discharged.isValid() ? c.discharged.addDays(-3) : c.sent.addDays(-10)),
             day(c.discharged.isValid() ? c.discharged : c.sent.addDays(-5)), day(c.sent),
             c.refiled ? 1 : 0, day(c.received), day(c.refiledReceived),
             c.refiled ? day(c.sent) : QVariant(), QStringLiteral("M-") + c.id, c.last,
             QStringLiteral("MEMBER")});
    }

    // Read when the sign-in is opened, so a test can change it between two actions.
    bool signInSucceeds = true;
    QStringList signIns;

private:
    app::HospitalSettings m_settings;
};
