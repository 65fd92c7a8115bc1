#pragma once

// A printing fixture that keeps what each window asks of the report viewer (its properties)
// instead of opening it.

#include "PrintingTest.h"
#include "support/WindowRequests.h"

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
        uitest::recordRequests(QStringLiteral("frmView"), viewer);
    }
    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        PrintingTest::TearDownDb();
    }

    std::vector<QVariantMap> viewer;
};
