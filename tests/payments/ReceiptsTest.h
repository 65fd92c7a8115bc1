#pragma once

// The receipt reports' windows on the payments fixture, with one more claim (800002) and two
// receipts: ORX100 paying both claims, ORX200 the second claim only.

#include "PaymentsTest.h"

#include "platform/ui/BoundGrid.h"

class ReceiptReports : public PaymentsTest
{
protected:
    void SetUpDb() override
    {
        PaymentsTest::SetUpDb();
        if (HasFatalFailure())
            return;
        addClaim(QStringLiteral("800002"), QStringLiteral("REYES"), QStringLiteral("ANA"), 2);
        addPayment(kInPatient, QStringLiteral("ORX100"), 3000, 0, 1);
        addPayment(QStringLiteral("800002"), QStringLiteral("ORX100"), 700, 0, 1);
        addPayment(QStringLiteral("800002"), QStringLiteral("ORX200"), 90, 0, 2);
    }
    ui::BoundGrid *grid(QWidget &w, const char *name)
    {
        return uitest::find<ui::BoundGrid>(&w, QString::fromLatin1(name));
    }
};
