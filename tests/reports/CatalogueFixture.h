#pragma once

// What the tests of the viewers' catalogues share: loading an entry and reading back what it
// opened, and the demo hospital with a clerk logged in.

#include "ReportsTest.h"

#include "reports/ReportViewerWindow.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/login/clsCurrentUser.h"
#include "platform/report/Document.h"
#include "platform/report/ReportPreview.h"
#include "support/StartedProgram.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>

// The message a viewer shows for an entry that opens nothing.
inline const QString kUnable =
    QStringLiteral("Unable to open the report! Please contact EDP personell for assistance.");

// What one load of a viewer left: the template opened ("" when none), the caption, the
// database logged on to, the subreports, the boxes shown, and what the viewer's check said
// beforehand.
struct Loaded
{
    QString name, caption, logon;
    QStringList messages, subreports;
    std::optional<QString> told;
};

// Loads the viewer's current entry, the boxes answered from `prompts`.
inline Loaded loadViewer(ReportViewerWindow &w, ScriptedPrompts &prompts)
{
    Loaded out;
    out.told = w.cannotShow(w);
    w.load();
    out.messages = prompts.shown;
    out.name = w.currentReport() ? w.currentReport()->name() : QString();
    out.caption = w.windowTitle();
    out.logon = w.logonDatabase();
    for (report::Report *s : w.subreportSlots())
        out.subreports << s->name();
    return out;
}

// Loads the viewer's current entry; a question it asks fails the test.
inline Loaded loadViewer(ReportViewerWindow &w)
{
    ScriptedPrompts prompts;
    return loadViewer(w, prompts);
}

// The value the viewer gave a parameter, with the type it was given as; nothing when it gave
// none.
inline std::optional<QVariant> given(report::Report &r, const QString &name)
{
    report::ParameterField *p = r.parameterFields().find(name);
    if (!p || !p->hasCurrentValue())
        return std::nullopt;
    return p->currentValues().last();
}

// The value the template reads for a parameter the viewer gave (a date given as empty text
// reads as its default); nothing when it gave none or there is no report.
inline std::optional<QVariant> readValue(report::Report *r, const QString &name)
{
    report::ParameterField *p = r ? r->parameterFields().find(name) : nullptr;
    if (!p || !p->hasCurrentValue())
        return std::nullopt;
    return p->value();
}

// One column of the detail rows the viewer lays out (its table holds the group rows too).
inline QStringList detailColumn(ReportViewerWindow &w, int column = 0)
{
    const auto doc = w.viewer()->finishLayout();
    QStringList out;
    for (int i = 0; i < int(doc->rows.size()); ++i)
        if (doc->rowKinds.isEmpty() || doc->rowKinds.value(i) == report::Document::RowKind::Detail)
            out << doc->rows[i].value(column).toString();
    return out;
}

// How many detail rows a laid-out report holds.
inline int detailRows(const report::Document &doc)
{
    if (doc.rowKinds.isEmpty())
        return int(doc.rows.size());
    return int(
        std::count(doc.rowKinds.begin(), doc.rowKinds.end(), report::Document::RowKind::Detail));
}

// The demo hospital as start-up leaves it, the clerk CLERK logged in and the templates of the
// source tree; the hospital settings and the program's state are put back after each test.
class CatalogueTest : public DbTest
{
protected:
    void SetUpDb() final
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        m_settings = app::Settings();
        m_rth = app::State().IsRTHReport;
        app::State().IsRTHReport = false; // as start-up leaves it
        SetUpViewer();
    }
    void TearDownDb() final
    {
        TearDownViewer();
        app::Settings() = m_settings;
        app::State().IsRTHReport = m_rth;
        ReportViewerWindow::environment().programFolder.clear();
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        app::State().claims.reset();
        app::State().login.reset();
    }

    // A test's own set-up once the clerk is logged in, and its clean-up before the program's.
    virtual void SetUpViewer() {}
    virtual void TearDownViewer() {}

    static Loaded load(ReportViewerWindow &w, ScriptedPrompts &prompts)
    {
        return loadViewer(w, prompts);
    }
    static Loaded load(ReportViewerWindow &w) { return loadViewer(w); }

    QString clerkCode() const { return app::State().login->EmployeeCode(); }
    QString clerkName() const { return app::State().login->EmployeeName(); }

    // A claim of its own, T-1 of member type 3: discharged late on 03/04/2030, transmitted
    // on 03/20, its charges of 1,750 posted as the computation's save posts them (the
    // hospital claim every receivable reads); `column` holds `value` besides.
    void postClaim(const char *column, const QVariant &value)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MemberType, AdmissionDate, DischargeDate, TransDate, %1) VALUES "
                "('T-1', 'H-T1', 'TESTA', 'ANA', 3, ?, ?, ?, ?)")
                .arg(QLatin1String(column)),
            {QDateTime(QDate(2030, 3, 1), QTime(8, 0)), QDateTime(QDate(2030, 3, 4), QTime(23, 30)),
             QDateTime(QDate(2030, 3, 20), QTime(10, 0)), value});
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
            "VALUES ('T-1', 1000, 500, 250, 0)"));
        conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                    {QStringLiteral("T-1"), QStringLiteral("CLERK")});
    }
    // The admissions a report's procedure lists, in its order.
    QStringList claimIds(const char *procedure, const QVariantList &args)
    {
        const db::ResultSet rs = conn().callQuery(QLatin1String(procedure), args);
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << rs.at(i, rs.columnIndex(QStringLiteral("IDNum"))).toString();
        return out;
    }
    // The spreadsheet a viewer offers today under `title` in the program folder, set to `dir`.
    static QString offeredExport(const QTemporaryDir &dir, const QString &title)
    {
        ReportViewerWindow::environment().programFolder = dir.path();
        return dir.filePath(title + QDate::currentDate().toString(QStringLiteral("MMddyyyy")) +
                            QStringLiteral(".xls"));
    }

private:
    app::HospitalSettings m_settings;
    bool m_rth = false;
};

// The checks each catalogue table makes of a loaded entry.
namespace catalogue {

// The entry opened without a box and the viewer's check found nothing against it.
inline void expectOpened(const Loaded &l)
{
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(l.told) << l.told.value_or(QString()).toStdString();
}

// The entry opened nothing, said so, and the viewer's check said so beforehand.
inline void expectRefused(const Loaded &l)
{
    EXPECT_EQ(l.messages, QStringList{kUnable});
    EXPECT_EQ(l.told, kUnable);
}

// Loads a row of a catalogue table in `w` (its report and type, then its inputs; none: the
// window's inputs stay from the row before) and checks it opened template `name` ("" for
// none) under `caption`.
template <class Viewer>
Loaded loadRow(Viewer &w, int report, qint16 type, const std::function<void(Viewer &)> &inputs,
               const char *name, const char *caption)
{
    w.WhatReport = qint16(report);
    w.ReportType = type;
    if (inputs)
        inputs(w);
    const Loaded l = loadViewer(w);
    EXPECT_EQ(l.name, QLatin1String(name));
    EXPECT_EQ(l.caption, QLatin1String(caption));
    return l;
}

// The parameter was given `value` as a `type`.
inline void expectGiven(report::Report &r, const char *name, const QVariant &value, int type)
{
    SCOPED_TRACE(name);
    const auto v = given(r, QLatin1String(name));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->typeId(), type);
    EXPECT_EQ(*v, value);
}

} // namespace catalogue
