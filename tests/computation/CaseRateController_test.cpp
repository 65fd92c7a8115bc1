// The bill's state both case-rate windows read before a computation: the in-patient window
// compares calendar days, the out-patient window the moments.

#include "computation/CaseRateController.h"

#include <gtest/gtest.h>

using computation::BillingDates;
using computation::BillState;
using computation::CaseRateController;

TEST(BillState, by_day_or_by_moment_with_missing_and_unreadable_dates)
{
    // The server's time is fixed at 09:00 on 1 December 2026, so the outcome never depends on the
    // clock of the machine running the test.
    const QDateTime server(QDate(2026, 12, 1), QTime(9, 0));
    const struct
    {
        const char *what;
        // Kept as a QVariant because the stored value may be null, text or a date. Null, blank and
        // unreadable text all count as not yet closed.
        QVariant billing;
        BillState byDay, byMoment;
    } cases[] = {
        {"null", QVariant(), BillState::Open, BillState::Open},
        {"blank", QStringLiteral("  "), BillState::Open, BillState::Open},
        {"no date", QStringLiteral("closed"), BillState::Open, BillState::Open},
        {"tomorrow", QDateTime(QDate(2026, 12, 2), QTime(8, 0)), BillState::Open, BillState::Open},
        {"later today", QDateTime(QDate(2026, 12, 1), QTime(10, 0)), BillState::Open,
         BillState::Open},
        {"earlier today", QDateTime(QDate(2026, 12, 1), QTime(8, 0)), BillState::Open,
         BillState::ClosedEarlier},
        {"yesterday", QDateTime(QDate(2026, 11, 30), QTime(17, 0)), BillState::ClosedEarlier,
         BillState::ClosedEarlier},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BillingDates dates{c.billing, server};
        // With true only the calendar days are compared, so a bill closed at 08:00 today is still
        // open at 09:00. With false the moments are compared, and the same bill is closed.
        EXPECT_EQ(CaseRateController::billState(dates, true), c.byDay);
        EXPECT_EQ(CaseRateController::billState(dates, false), c.byMoment);
    }
    // No dates at all give Unknown, which differs from a null billing date beside a known server
    // time: that one is Open.
    EXPECT_EQ(CaseRateController::billState(std::nullopt, true), BillState::Unknown);

    // The closing moment comes back for the message.
    QDateTime closed;
    // The optional third argument receives the billing date with its time, here 17:00 of the day
    // before.
    const BillingDates yesterday{QDateTime(QDate(2026, 11, 30), QTime(17, 0)), server};
    ASSERT_EQ(CaseRateController::billState(yesterday, false, &closed), BillState::ClosedEarlier);
    EXPECT_EQ(closed, QDateTime(QDate(2026, 11, 30), QTime(17, 0)));
}
