#pragma once

// The slashing windows on a small claim of their own: an in-patient admission (or an
// out-patient visit) with eight bill lines, a computation window stand-in with a real
// charges grid in either layout, and the windows a slashing window opens by name replaced
// by recorders.

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ComputationHost.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/Prompts.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"
#include "support/WriteFaults.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

using uitest::PromptScript;
#include <vector>

// A computation window as the slashing windows see it: the charges grid geCompute (rows 1 to
// 4 or 1 to 3 and TOTAL; columns 1 actual bill, 2 insurer, 3 patient, 4 actual), the
// recompute box and the three commands.
class TestHost : public QWidget, public app::ComputationHost
{
public:
    explicit TestHost(app::ComputationKind kind)
        : m_kind(kind)
    {
        setObjectName(QStringLiteral("TestHost"));
        auto *l = new QVBoxLayout(this);
        geCompute = new ui::GridEntry(this);
        geCompute->setObjectName(QStringLiteral("geCompute"));
        geCompute->setCols(5);
        geCompute->setRows(deductions::totalRow(kind) + 1);
        l->addWidget(geCompute);
        chkRecompute = new QCheckBox(QStringLiteral("&Refresh"), this);
        l->addWidget(chkRecompute);
        for (QPushButton **b : {&cmdSave, &cmdDistribute, &cmdPrint34}) {
            *b = new QPushButton(this);
            (*b)->setEnabled(false);
            l->addWidget(*b);
        }
    }

    app::ComputationKind computationKind() const override { return m_kind; }
    QString computeCell(int row, int col) const override { return geCompute->TextMatrix(row, col); }
    void setComputeCell(int row, int col, const QString &text) override
    {
        geCompute->setTextMatrix(row, col, text);
    }
    void updateComputeDisplay() override
    {
        ++redraws;
        geCompute->UpdateDisplay();
    }
    bool recomputeTicked() const override { return chkRecompute->isChecked(); }
    void clearRecompute() override { chkRecompute->setChecked(false); }
    void setSaveEnabled(bool on) override { cmdSave->setEnabled(on); }
    void setDistributeEnabled(bool on) override { cmdDistribute->setEnabled(on); }
    void setPrint34Enabled(bool on) override { cmdPrint34->setEnabled(on); }
    void recomputeAfterSlashing() override { ++recomputes; }

    // The actual bill of each category row.
    void bill(std::initializer_list<const char *> amounts)
    {
        int row = 1;
        for (const char *a : amounts)
            geCompute->setTextMatrix(row++, 1, QString::fromLatin1(a));
    }
    QString cell(int row, int col) const { return geCompute->TextMatrix(row, col); }

    ui::GridEntry *geCompute = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QPushButton *cmdSave = nullptr, *cmdDistribute = nullptr, *cmdPrint34 = nullptr;
    int recomputes = 0;
    int redraws = 0;

private:
    app::ComputationKind m_kind;
};

class SlashingTest : public DbTest
{
protected:
    struct Line
    {
        const char *ref, *code, *revenue, *description, *quantity, *amount, *location;
    };
    // Room and board, two pharmacy drugs (location "20"), supplies of the central supply (a
    // drugs line of the billing), laboratory, x-ray and the operating room.
    static std::vector<Line> lines()
    {
        return {{"R1", "RB1", "RB", "PRIVATE ROOM", "3", "4500.00", "NS"},
                {"R2", "D1", "PH", "PARACETAMOL", "10", "250.00", "20"},
                {"R3", "D2", "PH", "MOTHER'S MILK", "2", "1320.00", "20"},
                {"R4", "S1", "MS", "IV SET", "2", "360.00", "CS"},
                {"R5", "L1", "LB", "CBC", "1", "280.00", "LB"},
                {"R6", "X1", "XR", "CHEST X-RAY", "1", "650.00", "XR"},
                {"R7", "OR1", "OR", "MINOR OR", "1", "3500.00", "OR"}};
    }

    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::signInClerk(database(), testdb::MemberTypes | testdb::Patient);
        if (HasFatalFailure())
            return;
        app::Settings().isAllowUserVerification = false;
        app::State().TransactionValidated = true; // no sign-in since start-up
        app::Settings().SlashingForm = QStringLiteral("2");
        app::Settings().ACRFormsImplementationDate = QDateTime(QDate(2013, 2, 1), QTime(0, 0));
        me = app::EmployeeCode();
        for (const char *w : {"frmTransaction_UserValidation", "frmView", "frmOverMedication",
                              "frmOverMedicationNew", "frmDiagnosis"})
            m_saved.emplace_back(QString::fromLatin1(w),
                                 app::WindowDispatch::opener(QString::fromLatin1(w)));
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                app::State().TransactionValidated = signInAccepts;
                return app::WindowResult{true, {}};
            });
        for (const char *w : {"frmView", "frmDiagnosis"}) {
            const QString name = QString::fromLatin1(w);
            app::WindowDispatch::registerOpener(name, [this, name](const app::WindowRequest &r) {
                QVariantMap m;
                for (const auto &[k, v] : r.properties)
                    m.insert(k, v);
                opened.push_back({name, m});
                return app::WindowResult{true, {}};
            });
        }
        id = value(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data.tbPatient"));
        visit = value(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data.tbOutPatient"));
        for (const QString &n : {id, visit})
            for (const char *table : {"Benevant.Medic_DumpCompensable", "Benevant.tbMedActual",
                                      "Benevant.Medic_Compensable", "Benevant.Medic_DumpCharges",
                                      "Billing.tbBillDailyBill", "Billing.tbBillOPDailyOut"})
                conn().execute(
                    QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)),
                    {n});
        addLines(id, lines());
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            {QDateTime(QDate(2014, 3, 1), QTime(8, 0)), id});
    }
    void TearDownDb() override
    {
        for (const auto &[name, opener] : m_saved) {
            if (opener)
                app::WindowDispatch::registerOpener(name, opener);
            else
                app::WindowDispatch::unregisterOpener(name);
        }
        testdb::signOutClerk();
        app::State().TransactionValidated = false;
        app::Settings() = m_settings;
    }

    void addLines(const QString &n, const std::vector<Line> &ls)
    {
        const QString table = db::isNumericIDNum(n) ? QStringLiteral("Billing.tbBillDailyBill")
                                                    : QStringLiteral("Billing.tbBillOPDailyOut");
        for (const Line &l : ls)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Description, Quantity, "
                    "Amount, Discount, RefNum, LocationID, UserID) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)")
                    .arg(table),
                {n, QDateTime(QDate(2014, 3, 2), QTime(9, 0)), QLatin1String(l.revenue),
                 QLatin1String(l.code), QLatin1String(l.description), QLatin1String(l.quantity),
                 QLatin1String(l.amount), QLatin1String(l.ref), QLatin1String(l.location),
                 QLatin1String(l.revenue) == QLatin1String("PH") ? QStringLiteral("PHARM1") : me});
    }

    // From now on (until allowed again) every row stored into the charge dump fails on the server.
    void refuseChargeDump(bool refuse)
    {
        if (refuse)
            testdb::refuseWrites(conn(), testdb::Write::Insert, QStringLiteral("Benevant"),
                                 QStringLiteral("Medic_DumpCharges"),
                                 QStringLiteral("the charge dump is refused"));
        else
            testdb::allowWrites(conn(), testdb::Write::Insert, QStringLiteral("Benevant"),
                                QStringLiteral("Medic_DumpCharges"));
    }

    QString value(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() || rs.at(0, 0).isNull() ? QString() : rs.at(0, 0).toString();
    }
    int count(const QString &sql, const db::Params &p = {}) { return value(sql, p).toInt(); }
    // "tag/qty/amount" of a line's work row of the user.
    QString workRow(const QString &user, const QString &code)
    {
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT isCompensable, QtyAllowed, AmountAllowed FROM "
                                        "Benevant.Medic_DumpCompensable WHERE IDNum = ? AND "
                                        "UserID = ? AND Code = ?"),
                         {id, user, code});
        if (rs.isEmpty())
            return QStringLiteral("none");
        return QStringLiteral("%1/%2/%3")
            .arg(rs.integer(QStringLiteral("isCompensable")))
            .arg(rs.money(QStringLiteral("QtyAllowed")).toPlainText(),
                 rs.money(QStringLiteral("AmountAllowed")).toPlainText());
    }

    // Runs the computation window's slashing command on `host` and drives the window it opens.
    template <typename W>
    deductions::SlashingOutcome slash(TestHost &host, std::function<void(W &)> action,
                                      const QString &n = {})
    {
        uitest::onNextWindow<W>(std::move(action));
        deductions::SlashingRequest q;
        q.host = &host;
        q.parent = &host;
        q.idNum = n.isEmpty() ? id : n;
        q.caseType = QStringLiteral("O");
        q.memberTypeIndex = 0;
        q.hasActualRecord = true;
        return deductions::runSlashing(q);
    }

    struct Opened
    {
        QString window;
        QVariantMap properties;
    };
    QString id, visit, me;
    QStringList signIns;
    bool signInAccepts = true;
    std::vector<Opened> opened;

private:
    app::HospitalSettings m_settings;
    std::vector<std::pair<QString, app::WindowOpener>> m_saved;
};
