/*
 * Gathers the menu IDs of two windows into one compile-time table, so that both passes over the
 * menus and the rights rows work from the same facts. Each row ties a text ID to an item of one
 * window, its place in the menu tree and its treatment. The numeric list of flag-setting IDs is
 * derived from that table by the compiler: one pass counts the flagged rows to size the array, a
 * second fills it, and the flag-only ID closes it. The reset exceptions are a separate, hand-kept
 * test on window and item name and don't follow from a row's pass value.
 */
#pragma once

#include <QString>

#include <array>
#include <span>

namespace rights {

// The two windows whose menu items the rights govern.
enum class RightsWindow { Main, ReportList };

// What the installation pass (Initialize_MenuVisibility) does to an item before the menu
// table is applied.
enum class Pass {
    // The item carries its own hidden state, apart from that of its parent. ID 2 lies under ID 1
    // and both are Hide, so showing the Data Entry menu again doesn't by itself bring Direct
    // Filing back; that item has to be shown as well.
    Hide,      // hidden
    // Used for IDs 18, 124 and 221. The entry keeps its place in the menu, so undoing this takes
    // enabling the item, not showing it; a step that handles visibility alone would leave it
    // greyed out.
    Disable,   // disabled instead, left visible
    // The hidden menu need not be the direct parent. ID 44 lies under mnuDedSummary, itself Keep,
    // and that one lies under mnuMedDedClaims2, which is Hide. Since the item's own state isn't
    // changed, it comes back into view along with the menus above it. Changing an ancestor from
    // Hide to something else therefore also exposes the Keep items below it.
    Keep,      // left as it is (it lies under a menu the pass hides)
    // Carried by IDs 22, 123, 175, 208 and 209. ID 123 is a menu of the menu bar, so no parent
    // hides it and the Options menu stays in view after the pass, while its children are disabled
    // (124) or hidden (125 to 128). The other four lie under menus that are Hide, so they are out
    // of reach until those are shown again.
    Untouched, // never touched by the pass
};

// One menu ID of the menu table and the rights table: the item it names and how the two
// passes treat it.
struct MenuItemId
{
    // An exact text match means "1" isn't matched by "01" or by " 1", and sorting the keys as text
    // would put "10" before "2". Flagged rows are also turned into numbers further down, so their
    // IDs must consist of decimal digits alone. The IDs have gaps and each window has its own run
    // of rows, so a row's position never stands in for its ID: "110" directly follows "37".
    const char *id; // the key as both tables store it; compared exactly as text
    // Needed to find the item, because object names are unique only within a window at best:
    // mnuReports is ID 20 in the main window and ID 188 in the report list. A lookup by item name
    // alone could reach the wrong menu.
    RightsWindow window;
    // Not a key to the table, even together with the window: IDs 212 and 214 both name
    // mnuPaymentAPVPosted in the report list. A search that stops at the first match by name finds
    // 212 and never gets to 214, so start from the ID when the exact row matters. This and the
    // other text members point at string literals, which live as long as the program, and the
    // struct owns nothing.
    const char *item; // the item's object name
    // The ampersand marks the letter that serves as keyboard mnemonic in Qt menus, so it isn't
    // part of the text the user reads. Captions repeat freely, as "&Underpaid Claims" does in
    // several submenus, and can't identify an item. Some hold spaces at an end, as those of IDs 87
    // and 186 do, which matters when comparing them with other text.
    const char *caption;
    // Names an item of the same window. The parent's row may come later than the child's: ID 38
    // lies under mnuReports, which is ID 188 in that window, and ID 48 lies under mnuPaySummary,
    // which is ID 185. Code that builds the tree in one run through the table can't count on the
    // parent already being there. An empty text, not a null pointer, marks the top level, so test
    // the content and not the pointer.
    const char *under; // parent item; "" for a menu of the menu bar
    // Chosen for each item by hand and not worked out from the parent. Two children of one menu
    // can differ: under mnuReprinting, ID 15 is Hide and ID 16 is Keep. When an item is moved to
    // another parent, this value has to be looked at again, above all Keep, which relies on a
    // hidden menu further up.
    Pass pass;
    // Set on IDs 1, 4, 6, 9, 13, 19, 22, 25, 28 and 37. Turning it on for another row is enough to
    // enlarge the derived ID list, since both the count and the contents are taken from this
    // member. It also moves the entries after that row by one place, so code that refers to the
    // list by position would have to follow.
    bool flag; // a rights row also sets the ID's MenuRightFlags entry
    // Items that must all be visible when a menu-table row is read for it to apply.
    std::array<const char *, 2> onlyWhile{};
    // False for ID 205 alone: the pass hides mnuUnallocatedPayment and a menu-table row for "205"
    // doesn't bring it back. For the other rows onlyWhile still decides, and there the order of
    // reading counts. ID 147 needs mnuPatientLedger visible, which the pass hides, so its row
    // applies only once that menu has been shown again. Unused onlyWhile slots are null and must
    // be skipped. This member has no default, so a row that stops before it compiles with false
    // and silently ignores the menu table.
    bool menuTable; // false: a menu-table row changes nothing
};

// Every menu ID that names an item: the main window's, then the reports-and-logbooks
// window's, in menu-ID order. The admin area's rights and the demo generator's rights rows
// both read this one list.
// clang-format off
inline constexpr MenuItemId kMenuItemIds[] = {
    {"1", RightsWindow::Main, "mnuDataEntry", "Data Entr&y", "", Pass::Hide, true, {}, true},
    {"2", RightsWindow::Main, "mnuDirect", "&Direct Filing", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"3", RightsWindow::Main, "mnuBenevantDataEntry", "&Benevant Data Entry", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"4", RightsWindow::Main, "mnuAutomaticComputation", "&Automatic Computation", "mnuDataEntry", Pass::Hide, true, {}, true},
    {"5", RightsWindow::Main, "mnuSlashing", "Slashin&g for Pharmacy", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"6", RightsWindow::Main, "mnuForm1", "Benevant Form &1 Entry", "mnuDataEntry", Pass::Hide, true, {}, true},
    {"7", RightsWindow::Main, "mnuF1Cancellation", "Form 1 &Cancellation", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"8", RightsWindow::Main, "mnuVLDAClaimReceived", "&VLDA Received Date of Claims", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"9", RightsWindow::Main, "mnuVLDAReceived", "&Individual Tagging", "mnuVLDAClaimReceived", Pass::Hide, true, {}, true},
    {"10", RightsWindow::Main, "mnuVLDABatchReceived", "&By Batch", "mnuVLDAClaimReceived", Pass::Keep, false, {}, true},
    {"11", RightsWindow::Main, "mnuRTHClaims", "Returned to &Hospital Claims", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"12", RightsWindow::Main, "mnuBatchPayment", "Batch Payme&nt Entry", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"13", RightsWindow::Main, "mnuPaymentEntry", "&Payment Entry", "mnuDataEntry", Pass::Hide, true, {}, true},
    {"14", RightsWindow::Main, "mnuReprinting", "Reprinting Part &3 and 4", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"15", RightsWindow::Main, "mnuBatchPrinting", "&Computed Claims Only", "mnuReprinting", Pass::Hide, false, {}, true},
    {"16", RightsWindow::Main, "mnuReprintP34", "&With Form 2", "mnuReprinting", Pass::Keep, false, {}, true},
    {"17", RightsWindow::Main, "mnuTransmittedClaims", "View &Transmitted Claims", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"18", RightsWindow::Main, "mnuPreviousMemberAvailment", "V&iew Previous Member Availment", "mnuDataEntry", Pass::Disable, false, {}, true},
    {"19", RightsWindow::Main, "mnuReason", "&Reason for Underpayment", "mnuDataEntry", Pass::Hide, true, {}, true},
    {"20", RightsWindow::Main, "mnuReports", "&Reports", "", Pass::Hide, false, {}, true},
    {"21", RightsWindow::Main, "mnuSOA", "&Statement of Accounts", "mnuReports", Pass::Hide, false, {}, true},
    {"22", RightsWindow::Main, "mnuSOAComplete", "&SOA Complete", "mnuSOA", Pass::Untouched, true, {}, true},
    {"23", RightsWindow::Main, "mnuVLDA", "&VLDA Summary", "mnuSOA", Pass::Hide, false, {}, true},
    {"24", RightsWindow::Main, "mnuSOAMaternity", "&Maternity SOA", "mnuSOA", Pass::Hide, false, {}, true},
    {"25", RightsWindow::Main, "mnuForm3", "&Form III and IV", "mnuReports", Pass::Hide, true, {}, true},
    {"26", RightsWindow::Main, "mnuOldFormat", "&Old Format", "mnuForm3", Pass::Hide, false, {}, true},
    {"27", RightsWindow::Main, "mnuNewFormat", "&New Format", "mnuForm3", Pass::Keep, false, {}, true},
    {"28", RightsWindow::Main, "mnuBenevantClaim", "Benevant &Claim (Form II)", "mnuReports", Pass::Hide, true, {}, true},
    {"29", RightsWindow::Main, "mnuPPFNew", "&Pre-printed Format (New)", "mnuBenevantClaim", Pass::Hide, false, {}, true},
    {"30", RightsWindow::Main, "mnuSFNew", "&Standard Format (New)", "mnuBenevantClaim", Pass::Hide, false, {}, true},
    {"31", RightsWindow::Main, "mnuMaternity", "&Maternity Care Package", "mnuBenevantClaim", Pass::Hide, false, {}, true},
    {"32", RightsWindow::Main, "mnuPPFormOld", "Pre-printed &Format (Old)", "mnuBenevantClaim", Pass::Hide, false, {}, true},
    {"33", RightsWindow::Main, "mnuStandardForm2", "Standard Format (&Old)", "mnuBenevantClaim", Pass::Keep, false, {}, true},
    {"34", RightsWindow::Main, "mnuPart5", "&Part V", "mnuReports", Pass::Hide, false, {}, true},
    {"35", RightsWindow::Main, "mnuPartVStandard", "&Standard Format", "mnuPart5", Pass::Hide, false, {}, true},
    {"36", RightsWindow::Main, "mnuPartVBlank", "&Blank Form", "mnuPart5", Pass::Keep, false, {}, true},
    {"37", RightsWindow::Main, "mnuTransmittalReport", "&Transmittal Report", "mnuReports", Pass::Hide, true, {}, true},
    {"110", RightsWindow::Main, "mnuMMHR", "&Mandatory Monthly  Report Hospital", "mnuReports", Pass::Hide, false, {}, true},
    {"116", RightsWindow::Main, "mnuReportAndLogBooks", "&Reports And Logbooks", "", Pass::Hide, false, {}, true},
    {"123", RightsWindow::Main, "mnuOptions", "Op&tions", "", Pass::Untouched, false, {}, true},
    {"124", RightsWindow::Main, "mnuBuildFilesClassification", "&Build Files Classification", "mnuOptions", Pass::Disable, false, {}, true},
    {"125", RightsWindow::Main, "mnuBuildFileLogs", "Build &File Logs", "mnuOptions", Pass::Hide, false, {}, true},
    {"126", RightsWindow::Main, "mnuCompenseMed", "&Compensable Medicine", "mnuOptions", Pass::Hide, false, {}, true},
    {"127", RightsWindow::Main, "mnuHospitalInfo", "&Hospital Information", "mnuOptions", Pass::Hide, false, {}, true},
    {"128", RightsWindow::Main, "mnuSignatories", "&Signatories", "mnuOptions", Pass::Hide, false, {}, true},
    {"144", RightsWindow::Main, "mnuPatientLedger", "Patient &Ledger", "mnuReports", Pass::Hide, false, {}, true},
    {"145", RightsWindow::Main, "mnuHemoLedger", "&Hemodialysis Ledger", "mnuPatientLedger", Pass::Hide, false, {}, true},
    {"146", RightsWindow::Main, "mnuChemoLedger", "&Chemotherapy Ledger", "mnuPatientLedger", Pass::Hide, false, {}, true},
    {"147", RightsWindow::Main, "mnuRadioLedger", "&Radiotherapy Ledger", "mnuPatientLedger", Pass::Keep, false, {"mnuPatientLedger"}, true},
    {"167", RightsWindow::Main, "mnuPurging", "P&urging", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"177", RightsWindow::Main, "mnuClaimForm3", "Claim Form &3 (Patient's Clinical Record)", "mnuReports", Pass::Hide, false, {}, true},
    {"187", RightsWindow::Main, "mnuTBDotsTransmittalReport", "TB-&DOTS Transmittal Report", "mnuReports", Pass::Hide, false, {}, true},
    {"196", RightsWindow::Main, "mnuMaternityEntry", "&Maternity Data Entry", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"208", RightsWindow::Main, "mnuCF3MCP", "&Maternity Care Package", "mnuClaimForm3", Pass::Untouched, false, {}, true},
    {"209", RightsWindow::Main, "mnuCF3NonMCP", "&Non-Maternity Care Package", "mnuClaimForm3", Pass::Untouched, false, {}, true},
    {"210", RightsWindow::Main, "mnuViewResults", "View &Exam Results", "mnuDataEntry", Pass::Hide, false, {}, true},
    {"221", RightsWindow::Main, "mnuPreviousPatientAvailment", "Vie&w Previous Patient Availment", "mnuDataEntry", Pass::Disable, false, {}, true},
    {"222", RightsWindow::Main, "mnuPart4and5", "Part &4 and 5", "mnuReports", Pass::Hide, false, {}, true},
    {"38", RightsWindow::ReportList, "mnuMedDedClaims2", "&Benevant Deductions/Claims Report", "mnuReports", Pass::Hide, false, {}, true},
    {"39", RightsWindow::ReportList, "mnuDetailed", "&Detailed", "mnuMedDedClaims2", Pass::Hide, false, {}, true},
    {"40", RightsWindow::ReportList, "mnuDedInpatient", "&In-Patient", "mnuDetailed", Pass::Hide, false, {}, true},
    {"41", RightsWindow::ReportList, "mnuDedOutPatient", "&Out-Patient", "mnuDetailed", Pass::Hide, false, {}, true},
    {"42", RightsWindow::ReportList, "mnuMedDedClaims", "&All", "mnuDetailed", Pass::Keep, false, {}, true},
    {"43", RightsWindow::ReportList, "mnuDedSummary", "&Summary", "mnuMedDedClaims2", Pass::Keep, false, {}, true},
    {"44", RightsWindow::ReportList, "mnuDedSummaryInPatient", "&In-Patient", "mnuDedSummary", Pass::Keep, false, {}, true},
    {"45", RightsWindow::ReportList, "mnuDedSummaryOutPatient", "&Out-Patient", "mnuDedSummary", Pass::Keep, false, {}, true},
    {"46", RightsWindow::ReportList, "mnuMedDedSummary", "&All", "mnuDedSummary", Pass::Keep, false, {}, true},
    {"47", RightsWindow::ReportList, "mnuPaymentSummaryVLDA", "&Summary of Payment", "mnuPaymentSummary", Pass::Hide, false, {}, true},
    {"48", RightsWindow::ReportList, "mnuPS", "&Summary Report", "mnuPaySummary", Pass::Keep, false, {}, true},
    {"49", RightsWindow::ReportList, "mnuPaymentRegister", "Payment Regis&ter", "mnuReports", Pass::Hide, false, {}, true},
    {"50", RightsWindow::ReportList, "mnuSkedperOR", "&Schedule Of Underpayment Per OR", "mnuReports", Pass::Hide, false, {}, true},
    {"51", RightsWindow::ReportList, "mnuDMD", "Daily Benevant Deductions", "mnuReports", Pass::Hide, false, {}, true},
    {"52", RightsWindow::ReportList, "mnuRS", "Receivable Status", "mnuReports", Pass::Hide, false, {}, true},
    {"53", RightsWindow::ReportList, "mnuAS", "&Aging Support", "mnuRS", Pass::Hide, false, {}, true},
    {"54", RightsWindow::ReportList, "mnuUnderPaid", "&Underpaid Claims", "mnuAS", Pass::Hide, false, {}, true},
    {"55", RightsWindow::ReportList, "mnuOverPaidClaims", "&Overpaid Claims", "mnuAS", Pass::Hide, false, {}, true},
    {"56", RightsWindow::ReportList, "mnuFullyPaid", "&Fullypaid Claims", "mnuAS", Pass::Hide, false, {}, true},
    {"57", RightsWindow::ReportList, "mnuUnpaid", "Un&paid Claims", "mnuAS", Pass::Keep, false, {}, true},
    {"58", RightsWindow::ReportList, "mnuUpdate", "&Updated", "mnuRS", Pass::Keep, false, {}, true},
    {"59", RightsWindow::ReportList, "mnuUnderpaidUpdated", "&Underpaid Claims", "mnuUpdate", Pass::Hide, false, {}, true},
    {"60", RightsWindow::ReportList, "mnuOverPaidUpdated", "&Overpaid Claims", "mnuUpdate", Pass::Hide, false, {}, true},
    {"61", RightsWindow::ReportList, "mnuFullyPaidUpdated", "&Fullypaid Claims", "mnuUpdate", Pass::Hide, false, {}, true},
    {"62", RightsWindow::ReportList, "mnuUpaidUpdated", "Un&paid Claims", "mnuUpdate", Pass::Keep, false, {}, true},
    {"63", RightsWindow::ReportList, "mnuPossibleMed", "&Possible Benevant Charges", "mnuRS", Pass::Hide, false, {}, true},
    {"64", RightsWindow::ReportList, "mnuPMCUnpaid", "&Unpaid Claims", "mnuPossibleMed", Pass::Hide, false, {}, true},
    {"65", RightsWindow::ReportList, "mnuPMCUnpaidbyYear", "Unpaid &By Year", "mnuPossibleMed", Pass::Keep, false, {"mnuPossibleMed"}, true},
    {"66", RightsWindow::ReportList, "mnuMedicPaymentAccount", "&Benevant Payment", "mnuRS", Pass::Hide, false, {}, true},
    {"67", RightsWindow::ReportList, "mnuMedicpaymentUnpaid", "&Underpaid Claims", "mnuMedicPaymentAccount", Pass::Hide, false, {}, true},
    {"68", RightsWindow::ReportList, "mnuMedicpaymentOverpaid", "&Overpaid Claims", "mnuMedicPaymentAccount", Pass::Hide, false, {}, true},
    {"69", RightsWindow::ReportList, "mnuMedicpaymentFullypaid", "&Fullypaid Claims", "mnuMedicPaymentAccount", Pass::Keep, false, {"mnuMedicPaymentAccount"}, true},
    {"70", RightsWindow::ReportList, "mnuMedicPaymentByPx", "&Med. Payment by Patient", "mnuRS", Pass::Hide, false, {}, true},
    {"71", RightsWindow::ReportList, "mnuMedicPaymentByPxIndividual", "By &Indvidual", "mnuMedicPaymentByPx", Pass::Keep, false, {}, true},
    {"72", RightsWindow::ReportList, "mnuMedicPaymentByPxIndividualUnderpaid", "&Underpaid Claims", "mnuMedicPaymentByPxIndividual", Pass::Keep, false, {}, true},
    {"73", RightsWindow::ReportList, "mnuMedicPaymentByPxIndividualOverpaid", "&Overpaid Claims", "mnuMedicPaymentByPxIndividual", Pass::Keep, false, {}, true},
    {"74", RightsWindow::ReportList, "mnuMedicPaymentByPxIndividualFullypaid", "&Fullypaid Claims", "mnuMedicPaymentByPxIndividual", Pass::Keep, false, {"mnuMedicPaymentByPxIndividual"}, true},
    {"75", RightsWindow::ReportList, "mnuMedicPaymentByPxCompany", "By &Company", "mnuMedicPaymentByPx", Pass::Keep, false, {}, true},
    {"76", RightsWindow::ReportList, "mnuMedicPaymentByPxCompanyUnderpaid", "&Underpaid Claims", "mnuMedicPaymentByPxCompany", Pass::Hide, false, {}, true},
    {"77", RightsWindow::ReportList, "mnuMedicPaymentByPxCompanyOverpaid", "&Overpaid Claims", "mnuMedicPaymentByPxCompany", Pass::Hide, false, {}, true},
    {"78", RightsWindow::ReportList, "mnuMedicPaymentByPxCompanyFullypaid", "&Fullypaid Claims", "mnuMedicPaymentByPxCompany", Pass::Keep, false, {"mnuRS", "mnuMedicPaymentByPxCompany"}, true},
    {"79", RightsWindow::ReportList, "mnuMedicPaymentByPxAll", "&Both", "mnuMedicPaymentByPx", Pass::Keep, false, {"mnuMedicPaymentByPx"}, true},
    {"80", RightsWindow::ReportList, "mnuMedicPaymentByPxUnpaid", "&Underpaid Claims", "mnuMedicPaymentByPxAll", Pass::Keep, false, {}, true},
    {"81", RightsWindow::ReportList, "mnuMedicPaymentByPxOverpaid", "&Overpaid Claims", "mnuMedicPaymentByPxAll", Pass::Keep, false, {}, true},
    {"82", RightsWindow::ReportList, "mnuMedicPaymentByPxFullypaid", "&Fullypaid Claims", "mnuMedicPaymentByPxAll", Pass::Keep, false, {"mnuMedicPaymentByPx", "mnuMedicPaymentByPxAll"}, true},
    {"83", RightsWindow::ReportList, "mnuMedicPaymentIndividualAccount", "Med. Payment by &Individual Account", "mnuRS", Pass::Hide, false, {}, true},
    {"84", RightsWindow::ReportList, "mnuMedicpaymentbyIndividuaUnderpaid", "&Underpaid Claims", "mnuMedicPaymentIndividualAccount", Pass::Hide, false, {}, true},
    {"85", RightsWindow::ReportList, "mnuMedicpaymentbyIndividualOverpaid", "&Overpaid Claims", "mnuMedicPaymentIndividualAccount", Pass::Hide, false, {}, true},
    {"86", RightsWindow::ReportList, "mnuMedicpaymentbyIndividualFullypaid", "&Fullypaid Claims", "mnuMedicPaymentIndividualAccount", Pass::Keep, false, {"mnuMedicPaymentIndividualAccount"}, true},
    {"87", RightsWindow::ReportList, "mnuMedicPaymentByCompany", "Med. Payment by &Company ", "mnuRS", Pass::Keep, false, {}, true},
    {"88", RightsWindow::ReportList, "mnuMedicpaymentbyCompanyUnderpaid", "&Underpaid Claims", "mnuMedicPaymentByCompany", Pass::Keep, false, {}, true},
    {"89", RightsWindow::ReportList, "mnuMedicpaymentbyCompanyOverpaid", "&Overpaid Claims", "mnuMedicPaymentByCompany", Pass::Keep, false, {}, true},
    {"90", RightsWindow::ReportList, "mnuMedicpaymentbyCompanyFullypaid", "&Fullypaid Claims", "mnuMedicPaymentByCompany", Pass::Keep, false, {"mnuMedicPaymentByCompany"}, true},
    {"91", RightsWindow::ReportList, "mnuAgingReport", "&Aging Report", "mnuReports", Pass::Hide, false, {}, true},
    {"92", RightsWindow::ReportList, "mnuARMemberType", "&by Member Type", "mnuAgingReport", Pass::Hide, false, {}, true},
    {"93", RightsWindow::ReportList, "mnuARMTY", "&Yearly (NEW)", "mnuARMemberType", Pass::Keep, false, {}, true},
    {"94", RightsWindow::ReportList, "mnuARAll", "&All Patients", "mnuAgingReport", Pass::Keep, false, {}, true},
    {"95", RightsWindow::ReportList, "mnuARAPY", "&Yearly", "mnuARAll", Pass::Keep, false, {}, true},
    {"96", RightsWindow::ReportList, "mnuYearlyGroupedAging", "Yearly (&Grouped)", "mnuARAll", Pass::Keep, false, {}, true},
    {"97", RightsWindow::ReportList, "mnuYearlyAgingSummary", "Yearly (&Summary)", "mnuARAll", Pass::Keep, false, {}, true},
    {"98", RightsWindow::ReportList, "mnuARTrasmittalDate", "By Transmittal &Date", "mnuAgingReport", Pass::Keep, false, {}, true},
    {"99", RightsWindow::ReportList, "mnuARTDMemberType", "&By MemberType (Yearly)", "mnuARTrasmittalDate", Pass::Keep, false, {}, true},
    {"100", RightsWindow::ReportList, "mnuARTDAPYearly", "&All Patient (Yearly)", "mnuARTrasmittalDate", Pass::Keep, false, {}, true},
    {"101", RightsWindow::ReportList, "mnuARTDAPYearlyGrouped", "All Patient (Yearly &Grouped)", "mnuARTrasmittalDate", Pass::Keep, false, {}, true},
    {"102", RightsWindow::ReportList, "mnuARTDAPYearlySummary", "All &Patient (Yearly Summary)", "mnuARTrasmittalDate", Pass::Keep, false, {"mnuAgingReport", "mnuARTrasmittalDate"}, true},
    {"103", RightsWindow::ReportList, "mnuVLDALansing", "VLDA Lapsing Sc&heduler", "mnuReports", Pass::Hide, false, {}, true},
    {"104", RightsWindow::ReportList, "mnuDenied", "&Denied Claims", "mnuReports", Pass::Hide, false, {}, true},
    {"105", RightsWindow::ReportList, "mnuRefund", "&Refunded Claims", "mnuReports", Pass::Hide, false, {}, true},
    {"106", RightsWindow::ReportList, "mnuBlankForm2", "Blan&k Form", "mnuReports", Pass::Hide, false, {}, true},
    {"107", RightsWindow::ReportList, "mnuBFNF", "&Form 2 New Format", "mnuBlankForm2", Pass::Keep, false, {}, true},
    {"108", RightsWindow::ReportList, "mnuBFOF", "Form &2 Old Format", "mnuBlankForm2", Pass::Keep, false, {}, true},
    {"109", RightsWindow::ReportList, "mnuBlankForm4", "Form &IV", "mnuBlankForm2", Pass::Keep, false, {}, true},
    {"111", RightsWindow::ReportList, "mnuSummVLDAUnderpaid", "Summary &of VLDA Underpayment", "mnuReports", Pass::Hide, false, {}, true},
    {"112", RightsWindow::ReportList, "mnuMonthlyTransmittalRep", "&Monthly Transmittal Report", "mnuReports", Pass::Hide, false, {}, true},
    {"113", RightsWindow::ReportList, "mnuDetailTransmittalRep", "&Details of Monthly Transmittal", "mnuMonthlyTransmittalRep", Pass::Keep, false, {}, true},
    {"114", RightsWindow::ReportList, "mnuSummaryTransmittalRep", "&Summary of Monthly Transmittal", "mnuMonthlyTransmittalRep", Pass::Keep, false, {}, true},
    {"115", RightsWindow::ReportList, "mnuMonthlyTransmittalList", "&Monthly Transmittal List", "mnuMonthlyTransmittalRep", Pass::Keep, false, {}, true},
    {"117", RightsWindow::ReportList, "mnuDOHYearly", "DOH &Yearly Report", "mnuReports", Pass::Hide, false, {}, true},
    {"118", RightsWindow::ReportList, "mnuVLDALicensing", "VLDA Licensing Report", "mnuReports", Pass::Hide, false, {}, true},
    {"119", RightsWindow::ReportList, "mnuDocPatientWithVlda", "Doctors Patient &With Valdunia", "mnuReports", Pass::Hide, false, {}, true},
    {"120", RightsWindow::ReportList, "mnuDocPatientWithVldaPerDoc", "Doctors Patient With Valdunia per Doctor", "mnuReports", Pass::Hide, false, {}, true},
    {"121", RightsWindow::ReportList, "mnuQaulity", "&Quality Objective Report", "mnuReports", Pass::Hide, false, {}, true},
    {"122", RightsWindow::ReportList, "mnuClaimStatus", "Claim Status", "mnuReports", Pass::Hide, false, {}, true},
    {"130", RightsWindow::ReportList, "mnuLogBooks", "&Logbooks", "", Pass::Hide, false, {}, true},
    {"131", RightsWindow::ReportList, "mnuNewVLDA", "&NEW VLDA LogBook", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"132", RightsWindow::ReportList, "mnuNewVLDAAdm", "&Admission Logbook", "mnuNewVLDA", Pass::Hide, false, {}, true},
    {"133", RightsWindow::ReportList, "mnuERLogbook", "&Emergency Room Logbook", "mnuNewVLDA", Pass::Keep, false, {}, true},
    {"134", RightsWindow::ReportList, "mnuBenevanLogBook", "&Benevant LogBook", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"135", RightsWindow::ReportList, "mnuBenevantLogBook", "&Detailed", "mnuBenevanLogBook", Pass::Keep, false, {}, true},
    {"137", RightsWindow::ReportList, "mnuLabLogbook", "&Laboratory Logbook", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"138", RightsWindow::ReportList, "mnuXrayLogBook", "&X-Ray LogBook", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"139", RightsWindow::ReportList, "mnuORLogbook", "&Operating Room Logbook", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"140", RightsWindow::ReportList, "mnuDailyClaims", "&Patient With Benevant Claims (Daily Discharges)", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"141", RightsWindow::ReportList, "mnuDailyClaimsLogbook", "Patient &With Benevant Claims (LogBook)", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"142", RightsWindow::ReportList, "mnuHospConsultants", "List of Hospital &Consultants", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"143", RightsWindow::ReportList, "mnuSummary", "Monthly Summary of &Activities", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"148", RightsWindow::ReportList, "mnulistledger", "List of Pati&ent Ledger", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"149", RightsWindow::ReportList, "mnulistHemo", "&List of Hemodialysis Patient", "mnulistledger", Pass::Hide, false, {}, true},
    {"150", RightsWindow::ReportList, "mnuListChemo", "List of &Chemotherapy Patient", "mnulistledger", Pass::Hide, false, {}, true},
    {"151", RightsWindow::ReportList, "mnulistRadio", "List &of Radiotherapy Patient", "mnulistledger", Pass::Keep, false, {"mnulistledger"}, true},
    {"152", RightsWindow::ReportList, "mnuFiledMedClaims", "&Filed Benevant Claims", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"153", RightsWindow::ReportList, "mnuFiledMedClaimsIn", "&Inpatient", "mnuFiledMedClaims", Pass::Hide, false, {}, true},
    {"154", RightsWindow::ReportList, "mnuFiledMedClaimsOut", "&Outpatient", "mnuFiledMedClaims", Pass::Keep, false, {"mnuFiledMedClaims"}, true},
    {"155", RightsWindow::ReportList, "mnuDailyDischarge", "&Discharge on the Day", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"156", RightsWindow::ReportList, "mnuMonitoring", "&Monitoring Report", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"157", RightsWindow::ReportList, "mnuUntaggedClaims", "Untagged &VLDA Claims", "mnuMonitoring", Pass::Hide, false, {}, true},
    {"158", RightsWindow::ReportList, "mnuUnprintedClaims", "Unprinted &Claims", "mnuMonitoring", Pass::Hide, false, {}, true},
    {"159", RightsWindow::ReportList, "mnuUnprintedClaimOut", "&Inpatient", "mnuUnprintedClaims", Pass::Hide, false, {}, true},
    {"160", RightsWindow::ReportList, "mnuUnprintedClaimIN", "&Outpatient", "mnuUnprintedClaims", Pass::Keep, false, {"mnuUnprintedClaims"}, true},
    {"161", RightsWindow::ReportList, "mnuUntransmittedClaims", "&Unacted/Untransmitted  Claims", "mnuMonitoring", Pass::Keep, false, {"mnuMonitoring"}, true},
    {"162", RightsWindow::ReportList, "mnuUntransmittedClaimsIN", "&Inpatient", "mnuUntransmittedClaims", Pass::Keep, false, {}, true},
    {"163", RightsWindow::ReportList, "mnuUntransmittedClaimsOP", "&Outpatient", "mnuUntransmittedClaims", Pass::Keep, false, {"mnuMonitoring"}, true},
    {"164", RightsWindow::ReportList, "mnuGenerateQO", "&Generate Quality Objective", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"165", RightsWindow::ReportList, "mnuMonthlyStatistical", "Monthly &Statistical Report", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"166", RightsWindow::ReportList, "mnuRefundCompany", "Re&fundable Patients ", "mnuReports", Pass::Hide, false, {}, true},
    {"168", RightsWindow::ReportList, "mnuPaymentSum", "&Payment Summary Report", "mnuPaySummary", Pass::Hide, false, {}, true},
    {"169", RightsWindow::ReportList, "mnuDMC", "Daily Benevant Summary", "mnuReports", Pass::Hide, false, {}, true},
    {"170", RightsWindow::ReportList, "mnuDMCIP", "&In-Patient", "mnuDMC", Pass::Hide, false, {}, true},
    {"171", RightsWindow::ReportList, "mnuDMCOP", "&Out-Patient", "mnuDMC", Pass::Keep, false, {"mnuDMC"}, true},
    {"172", RightsWindow::ReportList, "mnuDoctorsReceivable", "Doctors Receivable", "mnuReports", Pass::Hide, false, {}, true},
    {"173", RightsWindow::ReportList, "mnuDocIn", "&In - Patient", "mnuDoctorsReceivable", Pass::Hide, false, {}, true},
    {"174", RightsWindow::ReportList, "mnuDocOut", "&Out - Patient", "mnuDoctorsReceivable", Pass::Hide, false, {}, true},
    {"175", RightsWindow::ReportList, "mnuPaymentSumDoc", "Payment Summary For &Doctors", "mnuDoctorsReceivable", Pass::Untouched, false, {}, true},
    {"176", RightsWindow::ReportList, "mnuDoctorsAll", "Payment Summary (SSS/OWWA/&GSIS)", "mnuDoctorsReceivable", Pass::Keep, false, {"mnuDoctorsReceivable"}, true},
    {"178", RightsWindow::ReportList, "mnuTotalRec", "Total Benevant Receivable", "mnuReports", Pass::Hide, false, {}, true},
    {"179", RightsWindow::ReportList, "mnuGeneralLedger", "&General Ledger", "mnuReports", Pass::Hide, false, {}, true},
    {"180", RightsWindow::ReportList, "mnuMonthlyOR", "Monthly OR &Reports", "mnuLogBooks", Pass::Hide, false, {}, true},
    {"181", RightsWindow::ReportList, "mnuNotYetTransmitted", "List of &Untransmitted Claims", "mnuReports", Pass::Hide, false, {}, true},
    {"182", RightsWindow::ReportList, "mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient &and In-Patient)", "mnuNotYetTransmitted", Pass::Hide, false, {}, true},
    {"183", RightsWindow::ReportList, "mnuSortedbyDoctor", "&Sorted by Doctor", "mnuNotYetTransmitted", Pass::Keep, false, {"mnuNotYetTransmitted"}, true},
    {"184", RightsWindow::ReportList, "mnuClassBenevantClaims", "Classification of Benevant Claims", "mnuReports", Pass::Hide, false, {}, true},
    {"185", RightsWindow::ReportList, "mnuPaySummary", "&Payment Summary Report", "mnuReports", Pass::Hide, false, {}, true},
    {"186", RightsWindow::ReportList, "mnuSummValdunia", " Monthly Summary Report - Valdunia", "mnuReports", Pass::Hide, false, {}, true},
    {"188", RightsWindow::ReportList, "mnuReports", "&Reports", "", Pass::Hide, false, {}, true},
    {"189", RightsWindow::ReportList, "mnuDailyVLDACensus", "Daily VLDA C&ensus", "mnuReports", Pass::Hide, false, {}, true},
    {"190", RightsWindow::ReportList, "mnuDailyMedCensusIP", "&Inpatient", "mnuDailyVLDACensus", Pass::Keep, false, {"mnuDailyVLDACensus"}, true},
    {"191", RightsWindow::ReportList, "mnuDailyMedCensusOP", "&Outpatient", "mnuDailyVLDACensus", Pass::Hide, false, {"mnuDailyVLDACensus"}, true},
    {"192", RightsWindow::ReportList, "mnuControlAndRefund", "&Control And Refund", "mnuReports", Pass::Hide, false, {}, true},
    {"193", RightsWindow::ReportList, "mnuBenevantLogBookSum", "&Summary", "mnuBenevanLogBook", Pass::Keep, false, {"mnuBenevantLogBook"}, true},
    {"194", RightsWindow::ReportList, "mnuMonthlyPDPS", "Monthly VLDA Deduction and Payment Summary", "mnuReports", Pass::Hide, false, {}, true},
    {"195", RightsWindow::ReportList, "mnuPaymentSumByOR", "Payment Summary By OR &Number", "mnuReports", Pass::Hide, false, {}, true},
    {"197", RightsWindow::ReportList, "mnuBlankForm1", "Form &1 New Format", "mnuBlankForm2", Pass::Keep, false, {}, true},
    {"198", RightsWindow::ReportList, "mnuUnReceivedClaims", "Unreceived Cl&aims", "mnuMonitoring", Pass::Keep, false, {"mnuMonitoring"}, true},
    {"199", RightsWindow::ReportList, "mnuPaymentCollection", "Payment Collect&ion Received", "mnuReports", Pass::Hide, false, {}, true},
    {"200", RightsWindow::ReportList, "mnuSpecialReports", "&Special Reports", "", Pass::Hide, false, {}, true},
    {"201", RightsWindow::ReportList, "mnuBackLog", "Claims &in Progress Report", "mnuSpecialReports", Pass::Hide, false, {}, true},
    {"202", RightsWindow::ReportList, "mnuClaimsPayment", "&Claims Payment Performance", "mnuSpecialReports", Pass::Hide, false, {}, true},
    {"203", RightsWindow::ReportList, "mnuUnpaidRep", "&Unpaid Report", "mnuSpecialReports", Pass::Hide, false, {}, true},
    {"204", RightsWindow::ReportList, "mnuUnderPaidRep", "Under Paid &Report", "mnuSpecialReports", Pass::Hide, false, {}, true},
    {"205", RightsWindow::ReportList, "mnuUnallocatedPayment", "Unallocated &Payment Report", "mnuSpecialReports", Pass::Hide, false, {}, false},
    {"206", RightsWindow::ReportList, "mnuCEWSPatientList", "CEWS Patient List", "mnuReports", Pass::Hide, false, {}, true},
    {"207", RightsWindow::ReportList, "mnuUnclaimRefunds", "&VLDA Unclaimed Refunds", "mnuSpecialReports", Pass::Keep, false, {}, true},
    {"212", RightsWindow::ReportList, "mnuPaymentAPVPosted", "Payments Per APV", "mnuReports", Pass::Hide, false, {}, true},
    {"213", RightsWindow::ReportList, "mnuPFPackage", "&Package", "mnuDoctorsReceivable", Pass::Hide, false, {}, true},
    {"214", RightsWindow::ReportList, "mnuPaymentAPVPosted", "Payments Per APV", "mnuReports", Pass::Hide, false, {}, true},
    {"215", RightsWindow::ReportList, "mnuRPA", "Valdunia Ad&justment", "mnuReports", Pass::Hide, false, {}, true},
    {"216", RightsWindow::ReportList, "mnuMembership", "Summary of VLDA Patients Based on Membership Category", "mnuReports", Pass::Hide, false, {}, true},
    {"217", RightsWindow::ReportList, "mnuSPO", "Summary of Patients with Operations", "mnuReports", Pass::Hide, false, {}, true},
    {"218", RightsWindow::ReportList, "mnuCreditMemo", "Credit Memo Report", "mnuReports", Pass::Hide, false, {}, true},
    {"219", RightsWindow::ReportList, "mnuClaimsWithoutPayments", "Claims Without Payments", "mnuReports", Pass::Hide, false, {}, true},
    {"220", RightsWindow::ReportList, "mnuCF2Tracking", "Claim Form &2 Print Tracking", "mnuReports", Pass::Hide, false, {}, true},
    {"224", RightsWindow::ReportList, "mnuServicePatients", "Service Patients", "mnuReports", Pass::Hide, false, {}, true},
    {"225", RightsWindow::ReportList, "mnuServicePatientsList", "Cover Letter of Service Patients", "mnuReports", Pass::Hide, false, {}, true},
};
// clang-format on

inline std::span<const MenuItemId> menuItemIds() { return kMenuItemIds; }

// The menu ID that sets a rights flag alone (the transmittal window's Delete button).
inline constexpr const char *kFlagOnlyMenuId = "226";

// The menu IDs whose rights rows set a flag of the program state: the flagged items' in
// menu-ID order, then the flag-only ID.
inline constexpr std::size_t kFlagMenuIdCount = [] {
    // Starts at one to reserve the slot for kFlagOnlyMenuId, which has no row in the table and
    // would not be counted by the loop. Starting at zero would leave the array one element short,
    // and storing the last ID would then fail to compile.
    std::size_t n = 1;
    // Goes through the rows of both windows with the same test on flag that the filling loop uses.
    // The two conditions have to stay alike: if this one counted more rows than the other stores,
    // the spare slots at the end of the array would stay zero without any error.
    for (const MenuItemId &e : kMenuItemIds)
        n += e.flag ? 1 : 0;
    // With the present table this gives 10 flagged rows plus 1, so 11. The value is the length of
    // a std::array and must be a constant expression, which is why the count is made in a step of
    // its own before the array type can be named.
    return n;
}();
// Yields 1, 4, 6, 9, 13, 19, 22, 25, 28, 37, 226. The lambda is called on the spot, and constexpr
// makes the compiler run it, so nothing is computed at start-up and other static objects may read
// the array while they are being initialised. The entries are numbers although the table's keys
// are text, so a rights row's key has to be converted before it is compared with them.
inline constexpr std::array<int, kFlagMenuIdCount> kFlagMenuIds = [] {
    // A small parser of its own, because the conversion must run during compilation, where
    // QString::toInt can't be used. It checks nothing: a character other than a digit isn't
    // refused but goes into the sum. "1a" would give 1 * 10 + ('a' - '0') = 59 in ASCII, a
    // plausible but wrong ID.
    const auto number = [](const char *id) {
        // The zero start also makes an empty ID come out as 0, and leading zeros vanish, so "07"
        // and "7" would give the same number although the tables treat them as different keys.
        int n = 0;
        // Reads the digits from the left until the terminating null, shifting what it has by one
        // decimal place each time. For "226" n goes 2, then 2 * 10 + 2 = 22, then 22 * 10 + 6 =
        // 226. The pointer is the lambda's own copy, so moving it leaves the table's id as it was.
        // It must not be null, since it is dereferenced at once.
        for (; *id; ++id)
            n = n * 10 + (*id - '0');
        // An ID too large for int never gets this far: signed overflow isn't allowed in a constant
        // expression, so the build stops instead of giving a wrapped number.
        return n;
    };
    // The braces set each element to zero, as a constexpr object may not end up holding
    // indeterminate values. Each of these zeros is replaced below while the count and the filling
    // agree, so a 0 in the finished list would mean that the two have come apart.
    std::array<int, kFlagMenuIdCount> ids{};
    // The next free slot, not the row number. It moves on only when a flagged row is stored: ID 4
    // is the fourth row but goes to slot 1, right after ID 1 in slot 0.
    std::size_t i = 0;
    // Table order becomes list order, with no sorting afterwards. The main window's rows come
    // first, so a flag set on a report-list row such as "38" would be placed after 37, but a later
    // main-window row such as "110" would come before it. The list is ascending now because the
    // flagged rows all belong to the main window; a binary search would depend on that staying so.
    for (const MenuItemId &e : kMenuItemIds)
        if (e.flag)
            ids[i++] = number(e.id);
    // By now i equals the number of flagged rows, 10, which is the last index of the 11 elements.
    // An index past the end would be rejected during compilation. This ID must stay out of the
    // table as a flagged row, or it would be listed twice.
    ids[i] = number(kFlagOnlyMenuId);
    // The array is returned by value and becomes the constant itself, so it keeps no tie to the
    // lambda's locals or to the strings the numbers were read from.
    return ids;
}();

// Items the rights reset (Initialize_Menu) does not disable: they go back to the state
// the window gave them instead.
inline bool keepsDesignEnabled(RightsWindow window, const QString &item)
{
    // The window is tested first, so for the report list the answer is false whatever the item is
    // called. Names are compared whole and with case, and an empty or unknown name gives false,
    // which means the reset disables it. Both items are Pass::Untouched in the table, but that
    // value can't replace this test: IDs 175, 208 and 209 carry it too and are still disabled by
    // the reset. Renaming either item in the table means changing the literal here as well, since
    // nothing links the two.
    return window == RightsWindow::Main &&
           (item == QLatin1String("mnuOptions") || item == QLatin1String("mnuSOAComplete"));
}

} // namespace rights
