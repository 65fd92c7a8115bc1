#pragma once

// A computation window's printouts laid out by the real report viewer and compared with their
// golden files: the viewer is handed what the window asked for, as the main window would.

#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "reports/frmView.h"

#include "app/AppState.h"

#include "../platform/report/Golden.h"

#include <QVariantMap>

#include <memory>

namespace printouts {

// The report templates of the source tree, read through the test's connection, while alive.
class ReportsFolder
{
public:
    ReportsFolder()
    {
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
    }
    ~ReportsFolder()
    {
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
    }
    ReportsFolder(const ReportsFolder &) = delete;
    ReportsFolder &operator=(const ReportsFolder &) = delete;
};

// The viewer's inputs as the window handed them over.
inline void setInputs(frmView &v, const QVariantMap &request)
{
    v.WhatReport = qint16(request.value(QStringLiteral("WhatReport")).toInt());
    v.IDNum = request.value(QStringLiteral("IDNum")).toString();
    v.UserID = request.value(QStringLiteral("UserID")).toString();
    v.PatientName = request.value(QStringLiteral("PatientName")).toString();
    v.TotalDeduction = request.value(QStringLiteral("TotalDeduction")).toString();
    v.TotalPF = request.value(QStringLiteral("TotalPF")).toString();
    v.HospNum = request.value(QStringLiteral("HospNum")).toString();
    v.RoomID = request.value(QStringLiteral("RoomID")).toString();
}

// The report the window asked for, laid out; its dump without the day it ran, compared with
// tests/computation/golden/<name>.txt.
inline void expectGolden(const QVariantMap &request, const QString &name)
{
    SCOPED_TRACE(name.toStdString());
    frmView v;
    setInputs(v, request);
    v.load();
    ASSERT_NE(v.currentReport(), nullptr);
    golden::expectMatches(v.currentReport()->document()->dump(),
                          QStringLiteral("computation/golden/%1.txt").arg(name));
}

// Fixture `Base` with the report templates in reach for each test.
template <typename Base> class Test : public Base
{
protected:
    void SetUpDb() override
    {
        Base::SetUpDb();
        m_folder = std::make_unique<ReportsFolder>();
    }
    void TearDownDb() override
    {
        m_folder.reset();
        Base::TearDownDb();
    }

private:
    std::unique_ptr<ReportsFolder> m_folder;
};

} // namespace printouts
