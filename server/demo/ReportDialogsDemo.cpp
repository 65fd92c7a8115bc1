// The report names and descriptions the parameter dialogs show above their buttons, for the
// report identifiers the reports-and-logbooks window opens them with.
#include "demo/Demo.h"

// Fills Benevant.tbReportsDescription from a fixed table compiled into the step, one inserted row
// per report. Unlike steps that derive their rows from earlier demo data, it runs no query and
// takes only the connection from ctx, so its content is the same on every run. The table is walked
// once from top to bottom, and each entry goes through a single inserter whose column list sets
// the order of the values. Adding a report takes one more entry in the table; the loop needs no
// change.
BENEVANT_DEMO_STEP(1900, "report names of the parameter dialogs")
{
    // Entries are brace-initialised by position, so the field order here must match the order of
    // the values in the table below. Description and name have the same type, so swapping them
    // would still compile and store each text in the other's column.
    struct Row
    {
        // Each number appears once in the table, in ascending order with gaps. The loop does not
        // look for duplicates, so a new entry needs a number not used yet.
        int id;
        // The longer sentence comes before the short title, the same order as the inserter's
        // columns. Both pointers refer to string literals, which live as long as the program, so
        // nothing has to be freed.
        const char *description;
        const char *name;
    };
    // clang-format off
    static const Row rows[] = {
        {20, "Insurer deductions of the discharged inpatients, claim by claim", "Benevant Deductions (In-Patient)"},
        {21, "Insurer deductions of the outpatient visits, claim by claim", "Benevant Deductions (Out-Patient)"},
        {24, "Insurer deductions of the discharged inpatients, totals by member type", "Benevant Deductions Summary (In-Patient)"},
        {25, "Insurer deductions of the outpatient visits, totals by member type", "Benevant Deductions Summary (Out-Patient)"},
        {27, "Payments received from the insurer in the period, by member type", "VLDA Summary of Payment"},
        {29, "Official receipts of the period with the claims they paid", "Payment Register"},
        {30, "Claims paid short of the benefit claimed, per official receipt", "Schedule of Underpayment per OR"},
        {34, "Claims paid below the amount claimed", "Underpaid Claims"},
        {35, "Claims paid above the amount claimed", "Overpaid Claims"},
        {36, "Claims paid in full", "Fully Paid Claims"},
        {37, "Transmitted claims with no payment yet", "Unpaid Claims"},
        {39, "Claims paid below the amount claimed, updated payments", "Underpaid Claims (Updated)"},
        {40, "Claims paid above the amount claimed, updated payments", "Overpaid Claims (Updated)"},
        {41, "Claims paid in full, updated payments", "Fully Paid Claims (Updated)"},
        {42, "Transmitted claims with no payment yet, updated payments", "Unpaid Claims (Updated)"},
        {73, "Receivables of the year by member type", "Aging Report (Yearly)"},
        {75, "Receivables of the year, all member types", "Aging Report All (Yearly)"},
        {84, "Claims denied or returned by the insurer in the period", "Denied Claims"},
        {93, "Claims transmitted in the month, claim by claim", "Details of Monthly Transmittal"},
        {94, "Claims transmitted in the month, totals", "Summary of Monthly Transmittal"},
        {97, "Yearly counts for the health department", "DOH Yearly Report"},
        {98, "Figures for the renewal of the hospital's accreditation", "VLDA Licensing Report"},
        {100, "Patients with insurer claims of one doctor", "Doctors Patient With Valdunia per Doctor"},
        {103, "Admissions of members in the period, numbered", "Admission Logbook"},
        {127, "Patients discharged on the day", "Discharge on the Day"},
        {139, "Payments of the month by member type", "Payment Summary Report"},
        {141, "Inpatients of the day with insurer claims", "Daily Census (In-Patient)"},
        {142, "Outpatients of the day with insurer claims", "Daily Census (Out-Patient)"},
        {144, "Insurer receivables of the inpatients", "Benevant Receivable (In-Patient)"},
        {145, "Insurer receivables of the outpatients", "Benevant Receivable (Out-Patient)"},
        {149, "All insurer receivables of the period", "Total Benevant Receivable"},
        {150, "Claims, payments and balances of the period", "General Ledger"},
        {152, "Claims not yet transmitted, by their last day of submission", "Untransmitted Claims by Last Day"},
        {155, "Claims of the period by classification", "Classification of Benevant Claims"},
        {157, "Monthly totals of claims and payments", "Monthly Summary Report"},
        {164, "Collections received in the period", "Payment Collection Received"},
        {171, "Refunds due to members that nobody has claimed", "VLDA Unclaimed Refunds"},
        {174, "Tax withheld from the insurer's payments", "Withholding Tax"},
        {175, "Difference between package rates and payments", "Difference on Package"},
        {176, "Payments of package claims", "Package Payment"},
        {177, "Package claims paid above the package rate", "Over Payment (Package)"},
        {178, "Doctors' fees collected on package claims", "Doctors Receivable (Package)"},
    };
    // clang-format on
    demo::Inserter names(
        ctx.conn, QStringLiteral("Benevant.tbReportsDescription"),
        {QStringLiteral("ReportID"), QStringLiteral("Description"), QStringLiteral("Name")});
    // The values follow the inserter's column order: ReportID, Description, Name. The number is
    // passed as plain decimal text without padding, so the first entry gives "20", "Insurer
    // deductions of the discharged inpatients, claim by claim" and "Benevant Deductions
    // (In-Patient)". The texts are decoded as UTF-8, so an accented letter added to the table
    // needs this source saved in that encoding.
    for (const Row &r : rows)
        names.add(
            {QString::number(r.id), QString::fromUtf8(r.description), QString::fromUtf8(r.name)});
}
