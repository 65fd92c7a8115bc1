#pragma once

#include <QString>

// The monthly summary of activities, carried from the monthly-summary window to the first
// viewer's report 35: one program-wide object, created at its first use and kept until the
// program ends; each value is the text the window set (empty until set).
class clsSummary
{
public:
    static clsSummary &instance()
    {
        static clsSummary s;
        return s;
    }

    QString Month; // the month's full name, a blank and the year, in capitals
    QString PrevMonth, Admitted, NHIP, Discharged, Remaining, Director, TotalDischarges;

private:
    clsSummary() = default;
};
