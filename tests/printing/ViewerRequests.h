#pragma once

// A printing fixture that keeps what each window asks of the report viewer (its properties)
// instead of opening it.

#include "PrintingTest.h"

#include "app/WindowDispatch.h"

#include <QVariantMap>

#include <vector>

class ViewerRequests : public PrintingTest
{
protected:
    void SetUpDb() override
    {
        PrintingTest::SetUpDb();
        if (HasFatalFailure())
            return;
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                            [this](const app::WindowRequest &r) {
                                                QVariantMap m;
                                                for (const auto &[n, v] : r.properties)
                                                    m.insert(n, v);
                                                viewer.push_back(m);
                                                return app::WindowResult{true, {}};
                                            });
    }
    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        PrintingTest::TearDownDb();
    }

    std::vector<QVariantMap> viewer;
};
