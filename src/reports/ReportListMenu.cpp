/*
 * Holds the report menus as one constant table in which the effect of each item is stored as data
 * instead of code. Small builders make the cells: to() describes a window and the inputs to hand
 * it, and the route builders wrap none, one or two such targets with a kind, a visibility and a
 * few flags. Nothing here opens a window, tests the client or looks at a date; a row records the
 * choice for whoever reads the table. reportListMenu() builds the table on its first call and
 * returns the same one from then on.
 */
#include "reports/ReportListMenu.h"

#include <initializer_list>

namespace reports {

namespace {

using Inputs = std::initializer_list<std::pair<const char *, QVariant>>;

// Turns a window name and a braced list of name/value pairs into a target that owns its data. The
// list is only a view of temporaries that end with the calling expression, so the pairs are copied
// before the return and the list itself must not be kept. Without a list, as in
// to("frmReportNew"), the target carries the window name and no inputs.
ReportTarget to(const char *window, Inputs inputs = {})
{
    ReportTarget t;
    // The name is not checked here, so a misspelt window compiles and builds a row like any other.
    // ReportType is numbered separately for each window: 15 belongs to mnuARMTY with
    // frmReportOthersNew and to mnuBackLog with frmReport. Pointing a row at another window
    // therefore means looking up its number again.
    t.window = QString::fromLatin1(window);
    // Pairs are appended in the order written, and none is merged or dropped.
    // mnuMonthlyTransmittalList gives Caption twice, first "Reprint Transmittal" and last "Monthly
    // Transmittal Report", so its target holds five pairs and a reader that applies them in turn
    // ends on the second caption. A name with a dot, such as chkViewAll.Enabled, is kept whole and
    // not split here.
    for (const auto &[name, value] : inputs)
        t.inputs.emplace_back(QString::fromLatin1(name), value);
    // The values still have the type they were written with. frmReportDate, frmReportWPatienttype
    // and frmMedPaymentByPatient are given ReportType as a string, such as "D" or "2", while the
    // other windows that take it are given a number; a new row should follow the form its window
    // already uses. A false is kept as well: isUpdated false is a pair of its own and not the same
    // as leaving isUpdated out.
    return t;
}

// Common base of the route builders, which reach it directly or through open(). It sets the kind
// and the visibility and leaves the rest at the defaults of ReportRoute, so a field added there
// with a good default needs no change in the rows.
ReportRoute route(ReportRoute::Kind kind, Shown shown = Shown::Normal)
{
    ReportRoute r;
    // The kind decides which other fields mean something. Open fills first alone, ByClient fills
    // client, first and second, BeforeFormsDate fills first and second, and SubMenu, Separator and
    // Nothing fill none of them. A reader has to look at the kind before it uses a target.
    r.kind = kind;
    // Visibility is a property of this row alone and is not passed down to the rows beneath it, so
    // items under a hidden heading have to state their own.
    r.shown = shown;
    return r;
}

// Marks a heading whose items are the deeper rows that follow it, up to the next row at the
// heading's own level or above. The route holds no list of children, so position in the table is
// all that ties them together. mnuAS at level 2 owns the level 3 rows from mnuUnderPaid to
// mnuUnpaidClaimsNewFormat, and mnuUpdate, again at level 2, ends the group.
ReportRoute subMenu(Shown shown = Shown::Normal)
{
    // mnuAPerType is the one heading that passes a visibility other than Normal; the five rows
    // below it are wrapped in outOfSight() to match.
    return route(ReportRoute::Kind::SubMenu, shown);
}

// A dividing line between groups. The rows that use it, ep13 and mnusep17, have a name and the
// caption "-" in the usual columns, but the kind already marks them, so a reader need not test the
// caption. There is no visibility to choose: a divider is Normal.
ReportRoute separator() { return route(ReportRoute::Kind::Separator); }

// An item without an action: no target is stored and a reader must not expect one.
// mnuControlAndRefund uses it in plain view, while the two "&Monthly" rows, mnuARMTM and mnuARAPM,
// are hidden. Unlike a subMenu() row, it has no deeper rows after it.
ReportRoute nothing(Shown shown = Shown::Normal)
{
    // The two hidden rows pass Hidden, not the HiddenAndDisabled that outOfSight() sets. These are
    // distinct values that a reader can treat differently, so one should not be exchanged for the
    // other as if they were equal.
    return route(ReportRoute::Kind::Nothing, shown);
}

using RthFlag = ReportRoute::RthFlag;

// One target, the same for every client and date. Untouched asks for no change of the flag, which
// is not the same as Clear. Two rows depart from it, both opening frmReport with DescriptionType
// 84: mnuDenied passes Clear with ReportType 6 and mnuRTH passes Set with ReportType 8. Each
// states the flag outright, so neither depends on what an earlier choice left behind.
ReportRoute open(ReportTarget target, RthFlag rth = RthFlag::Untouched)
{
    // Visibility is Normal at this point; an item that opens a window but must stay hidden gets
    // its visibility afterwards, by passing the finished route through outOfSight().
    ReportRoute r = route(ReportRoute::Kind::Open);
    // The parameter is this function's own copy, so its strings and inputs can be moved out, and
    // it must not be read after this line. second keeps its default, as an Open route has no
    // alternative.
    r.first = std::move(target);
    // Written for the default argument too, so an Open row does not depend on what ReportRoute
    // itself starts with. The ByClient and BeforeFormsDate builders do not set this field.
    r.rth = rth;
    // A target does not identify a row. mnuDailyMedCensusIP and mnuDMCIP both open frmReportDate
    // with ReportType "D", and only the second adds DescriptionType 141. Captions do not identify
    // one either, since "&Underpaid Claims" stands under several headings; use the item's name to
    // find a row.
    return r;
}

// An Open route that also asks for the busy pointer. mnuHospConsultants uses it, for frmView with
// WhatReport 30; the other frmView rows, those with WhatReport 40, use plain open(). The wish is
// only recorded: no cursor changes while the table is built.
ReportRoute openBusy(ReportTarget target)
{
    // Going through open() keeps the kind at Open, so a reader needs no extra case for such a row,
    // and rth becomes Untouched because no flag is passed on.
    ReportRoute r = open(std::move(target));
    r.busyPointer = true;
    return r;
}

// A route of an item that the design keeps hidden and disabled.
ReportRoute outOfSight(ReportRoute r)
{
    // Works on its own copy and replaces the visibility alone, so the kind, target and flags from
    // the inner builder survive. For mnuACaseRate, open() gives kind Open, visibility Normal and
    // frmReportOthers with ReportType 43 and PatientType 1; this line turns Normal into
    // HiddenAndDisabled and leaves the rest.
    r.shown = Shown::HiddenAndDisabled;
    // The rows wrapped this way share ReportType 43 and differ in PatientType, 1 to 5. Their
    // targets stay complete, so bringing one back into view takes removing the wrapper from the
    // row and also giving its heading mnuAPerType the visibility Normal.
    return r;
}

// Stores both outcomes of a choice that depends on the client and leaves the decision to the
// reader of the route, so the table is the same everywhere. Three codes occur: KZV in
// mnuPaymentSummaryVLDA, QRV in mnuPS, mnuNewVLDAAdm and mnuLabLogbook, and XPB in the four rows
// from mnuUnderPaid to mnuUnpaid.
ReportRoute byClient(const char *client, ReportTarget forClient, ReportTarget forOthers)
{
    // The client changes what opens, not whether the item is seen: the visibility is Normal for
    // both sides.
    ReportRoute r = route(ReportRoute::Kind::ByClient);
    // The code is kept exactly as written, capitals included. Nothing checks here that it names a
    // known client; one that matches nobody would leave the second target for everyone.
    r.client = QString::fromLatin1(client);
    // Both targets have the same type, so swapped arguments still compile. The named client comes
    // first: in mnuNewVLDAAdm, QRV gets frmReportLogQRV with ReportType 1, and the others get
    // frmReportLogNew with ReportType 1 and DescriptionType 103.
    r.first = std::move(forClient);
    // The two sides number their reports independently. For mnuOverPaidClaims, XPB gets ReportType
    // "4", a string, and the others get the number 2; for mnuUnpaid it is "1" against 4. A number
    // cannot be carried over from one side to the other.
    r.second = std::move(forOthers);
    return r;
}

// Stores two targets split by a date that the row does not contain: the first applies before that
// date, the second from it onwards. Moving the date therefore needs no edit of the table. mnuBFNF
// is the one row with this route: PrintBlankForm with FormNumber 2 earlier, frmView2 with
// WhatReport 2 afterwards.
ReportRoute beforeFormsDate(ReportTarget before, ReportTarget fromThen)
{
    // The table is built once and kept, so a date test made here would freeze the answer of the
    // first call, and a program left running past the date would stay on the earlier target.
    // Storing both sides lets the test be made when the item is chosen.
    ReportRoute r = route(ReportRoute::Kind::BeforeFormsDate);
    // As in byClient(), the compiler does not notice a swap; the earlier target belongs in first.
    r.first = std::move(before);
    // Each target needs its complete inputs, because nothing is filled in from the other side.
    // Even the input names differ in mnuBFNF: FormNumber for one window, WhatReport for the other.
    r.second = std::move(fromThen);
    return r;
}

} // namespace

// Returns a reference to one table that lives until the program ends. The first call builds it,
// and C++ makes sure this happens once even if several threads arrive together. Row order carries
// meaning: the leading number is the nesting level, 0 for "&Reports", "&Logbooks" and "&Special
// Reports", and a deeper row belongs to the nearest row above it that is one level lower. Moving a
// heading thus means moving its whole block, and from one row to the next the level may rise by
// one at most, though it can fall by several.
const QVector<ReportMenuEntry> &reportListMenu()
{
    // clang-format off
    static const QVector<ReportMenuEntry> entries = {
        ReportMenuEntry{0, "mnuReports", "&Reports", subMenu()},
        ReportMenuEntry{1, "mnuDailyVLDACensus", "Daily VLDA C&ensus", subMenu()},
        ReportMenuEntry{2, "mnuDailyMedCensusIP", "&Inpatient", open(to("frmReportDate", {{"ReportType", QStringLiteral("D")}}))},
        ReportMenuEntry{2, "mnuDailyMedCensusOP", "&Outpatient", open(to("frmReportDate", {{"ReportType", QStringLiteral("E")}}))},
        ReportMenuEntry{1, "mnuControlAndRefund", "&Control And Refund", nothing()},
        ReportMenuEntry{1, "mnuMedDedClaims2", "&Benevant Deductions/Claims Report", subMenu()},
        ReportMenuEntry{2, "mnuDetailed", "&Detailed", subMenu()},
        ReportMenuEntry{3, "mnuDedInpatient", "&In-Patient", open(to("frmReportOthersNew", {{"DescriptionType", 20}, {"ReportType", 3}}))},
        ReportMenuEntry{3, "mnuDedOutPatient", "&Out-Patient", open(to("frmReportOthersNew", {{"DescriptionType", 21}, {"ReportType", 4}}))},
        ReportMenuEntry{3, "mnuMedDedClaims", "&All", open(to("frmReportOthersNew", {{"ReportType", 1}}))},
        ReportMenuEntry{2, "mnuDedSummary", "&Summary", subMenu()},
        ReportMenuEntry{3, "mnuDedSummaryInPatient", "&In-Patient", open(to("frmReportOthersNew", {{"DescriptionType", 24}, {"ReportType", 5}}))},
        ReportMenuEntry{3, "mnuDedSummaryOutPatient", "&Out-Patient", open(to("frmReportOthersNew", {{"DescriptionType", 25}, {"ReportType", 6}}))},
        ReportMenuEntry{3, "mnuMedDedSummary", "&All", open(to("frmReportOthersNew", {{"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuPaymentSummary", "&VLDA Summary of Payment", subMenu()},
        ReportMenuEntry{2, "mnuPaymentSummaryVLDA", "&Summary of Payment", byClient("KZV", to("frmReportOthersNew", {{"ReportType", 7}}), to("frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}}))},
        ReportMenuEntry{2, "mnuWithHoldingTax", "&Withholding Tax", open(to("frmReport", {{"DescriptionType", 174}, {"ReportType", 20}}))},
        ReportMenuEntry{2, "mnuDifferenceOnPackage", "&Difference On Package", open(to("frmReport", {{"DescriptionType", 175}, {"ReportType", 19}}))},
        ReportMenuEntry{2, "mnuPackagePayment", "&Package Payment", open(to("frmReport", {{"DescriptionType", 176}, {"ReportType", 18}}))},
        ReportMenuEntry{2, "mnuOverPayment", "&Over Payment (Package)", open(to("frmReport", {{"DescriptionType", 177}, {"ReportType", 17}}))},
        ReportMenuEntry{2, "mnuOverPackageRefnum", "Over Payment &by Refnum (Package)", open(to("frmReportOthers", {{"frmRefnum.Visible", true}, {"Caption", QStringLiteral("Over Payment Package by Refnum")}, {"ReportType", 49}}))},
        ReportMenuEntry{1, "mnuPaySummary", "&Payment Summary Report", subMenu()},
        ReportMenuEntry{2, "mnuPaymentSum", "&Payment Summary Report", open(to("frmReportOthers", {{"DescriptionType", 139}, {"ReportType", 21}}))},
        ReportMenuEntry{2, "mnuPS", "&Summary Report", byClient("QRV", to("frmReport", {{"ReportType", 12}}), to("frmReportOthers", {{"ReportType", 5}}))},
        ReportMenuEntry{1, "mnuPaymentSumByOR", "Payment Summary By OR &Number", open(to("frmOREntry", {{"ReportType", 1}}))},
        ReportMenuEntry{1, "mnuPaymentCollection", "Payment Collect&ion Received", open(to("frmReport", {{"DescriptionType", 164}, {"ReportType", 14}}))},
        ReportMenuEntry{1, "mnuPaymentRegister", "Payment Regis&ter", open(to("frmORList", {{"DescriptionType", 29}, {"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuClaimsRegisterSummary", "Claims Register Summary", open(to("frmReportMonthMember"))},
        ReportMenuEntry{1, "mnuSkedperOR", "&Schedule Of Underpayment Per OR", open(to("frmORList", {{"DescriptionType", 30}, {"ReportType", 3}}))},
        ReportMenuEntry{1, "mnuDMD", "Daily Benevant Deductions", open(to("frmReportOthers", {{"ReportType", 4}}))},
        ReportMenuEntry{1, "mnuRS", "Receivable Status", subMenu()},
        ReportMenuEntry{2, "mnuAS", "&Aging Support", subMenu()},
        ReportMenuEntry{3, "mnuUnderPaid", "&Underpaid Claims", byClient("XPB", to("frmReportWPatienttype", {{"ReportType", QStringLiteral("2")}, {"isUpdated", false}}), to("frmReport", {{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuOverPaidClaims", "&Overpaid Claims", byClient("XPB", to("frmReportWPatienttype", {{"ReportType", QStringLiteral("4")}, {"isUpdated", false}}), to("frmReport", {{"DescriptionType", 35}, {"ReportType", 2}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuFullyPaid", "&Fullypaid Claims", byClient("XPB", to("frmReportWPatienttype", {{"ReportType", QStringLiteral("3")}, {"isUpdated", false}}), to("frmReport", {{"DescriptionType", 36}, {"ReportType", 3}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuUnpaid", "Un&paid Claims", byClient("XPB", to("frmReportWPatienttype", {{"ReportType", QStringLiteral("1")}, {"isUpdated", false}}), to("frmReport", {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuUnpaidClaimsNewFormat", "Unpaid &Claims (New Format)", open(to("frmReportOthersNew", {{"ReportType", 14}}))},
        ReportMenuEntry{2, "mnuUpdate", "&Updated", subMenu()},
        ReportMenuEntry{3, "mnuUnderpaidUpdated", "&Underpaid Claims", open(to("frmReport", {{"DescriptionType", 39}, {"ReportType", 1}, {"isUpdated", true}}))},
        ReportMenuEntry{3, "mnuOverPaidUpdated", "&Overpaid Claims", open(to("frmReport", {{"DescriptionType", 40}, {"ReportType", 2}, {"isUpdated", true}}))},
        ReportMenuEntry{3, "mnuFullyPaidUpdated", "&Fullypaid Claims", open(to("frmReport", {{"DescriptionType", 41}, {"ReportType", 3}, {"isUpdated", true}}))},
        ReportMenuEntry{3, "mnuUpaidUpdated", "Un&paid Claims", open(to("frmReport", {{"DescriptionType", 42}, {"ReportType", 4}, {"isUpdated", true}}))},
        ReportMenuEntry{2, "mnuPossibleMed", "&Possible Benevant Charges", subMenu()},
        ReportMenuEntry{3, "mnuPMCUnpaid", "&Unpaid Claims", open(to("frmReportNew"))},
        ReportMenuEntry{3, "mnuPMCUnpaidbyYear", "Unpaid &By Year", open(to("frmReportByYearNew"))},
        ReportMenuEntry{2, "mnuMedicPaymentAccount", "&Benevant Payment", subMenu()},
        ReportMenuEntry{3, "mnuMedicpaymentUnpaid", "&Underpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("5")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentOverpaid", "&Overpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("6")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentFullypaid", "&Fullypaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("7")}, {"isUpdated", false}}))},
        ReportMenuEntry{2, "mnuMedicPaymentByPx", "&Med. Payment by Patient", subMenu()},
        ReportMenuEntry{3, "mnuMedicPaymentByPxIndividual", "By &Indvidual", subMenu()},
        ReportMenuEntry{4, "mnuMedicPaymentByPxIndividualUnderpaid", "&Underpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("4")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxIndividualOverpaid", "&Overpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("5")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxIndividualFullypaid", "&Fullypaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("6")}, {"FromReport", false}}))},
        ReportMenuEntry{3, "mnuMedicPaymentByPxCompany", "By &Company", subMenu()},
        ReportMenuEntry{4, "mnuMedicPaymentByPxCompanyUnderpaid", "&Underpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("7")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxCompanyOverpaid", "&Overpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("8")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxCompanyFullypaid", "&Fullypaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("9")}, {"FromReport", false}}))},
        ReportMenuEntry{3, "mnuMedicPaymentByPxAll", "&Both", subMenu()},
        ReportMenuEntry{4, "mnuMedicPaymentByPxUnpaid", "&Underpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("1")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxOverpaid", "&Overpaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("2")}, {"FromReport", false}}))},
        ReportMenuEntry{4, "mnuMedicPaymentByPxFullypaid", "&Fullypaid Claims", open(to("frmMedPaymentByPatient", {{"ReportType", QStringLiteral("3")}, {"FromReport", false}}))},
        ReportMenuEntry{2, "mnuMedicPaymentIndividualAccount", "Med. Payment by &Individual Account", subMenu()},
        ReportMenuEntry{3, "mnuMedicpaymentbyIndividuaUnderpaid", "&Underpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("8")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentbyIndividualOverpaid", "&Overpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("9")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentbyIndividualFullypaid", "&Fullypaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("10")}, {"isUpdated", false}}))},
        ReportMenuEntry{2, "mnuMedicPaymentByCompany", "Med. Payment by &Company ", subMenu()},
        ReportMenuEntry{3, "mnuMedicpaymentbyCompanyUnderpaid", "&Underpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("11")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentbyCompanyOverpaid", "&Overpaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("12")}, {"isUpdated", false}}))},
        ReportMenuEntry{3, "mnuMedicpaymentbyCompanyFullypaid", "&Fullypaid Claims", open(to("frmReportWPatienttype", {{"ReportType", QStringLiteral("13")}, {"isUpdated", false}}))},
        ReportMenuEntry{1, "mnuAgingReport", "&Aging Report", subMenu()},
        ReportMenuEntry{2, "mnuARMemberType", "&by Member Type", subMenu()},
        ReportMenuEntry{3, "mnuARMTY", "&Yearly (NEW)", open(to("frmReportOthersNew", {{"ReportType", 15}}))},
        ReportMenuEntry{3, "mnuARMTYORIG", "Year&ly", open(to("frmReportByYear", {{"DescriptionType", 73}, {"ReportType", 1}}))},
        ReportMenuEntry{3, "mnuARMTM", "&Monthly", nothing(Shown::Hidden)},
        ReportMenuEntry{2, "mnuARAll", "&All Patients", subMenu()},
        ReportMenuEntry{3, "mnuARAPY", "&Yearly", open(to("frmReportAllYear", {{"DescriptionType", 75}, {"ReportType", 1}}))},
        ReportMenuEntry{3, "mnuARAPM", "&Monthly", nothing(Shown::Hidden)},
        ReportMenuEntry{3, "mnuYearlyGroupedAging", "Yearly (&Grouped)", open(to("frmReportAllYear", {{"ReportType", 3}}))},
        ReportMenuEntry{3, "mnuYearlyAgingSummary", "Yearly (&Summary)", open(to("frmReportAllYear", {{"ReportType", 4}}))},
        ReportMenuEntry{2, "mnuARTrasmittalDate", "By Transmittal &Date", subMenu()},
        ReportMenuEntry{3, "mnuARTDMemberType", "&By MemberType (Yearly)", open(to("frmReportByYear", {{"ReportType", 2}}))},
        ReportMenuEntry{3, "mnuARTDAPYearly", "&All Patient (Yearly)", open(to("frmReportAllYear", {{"ReportType", 5}}))},
        ReportMenuEntry{3, "mnuARTDAPYearlyGrouped", "All Patient (Yearly &Grouped)", open(to("frmReportAllYear", {{"ReportType", 6}}))},
        ReportMenuEntry{3, "mnuARTDAPYearlySummary", "All &Patient (Yearly Summary)", open(to("frmReportAllYear", {{"ReportType", 7}}))},
        ReportMenuEntry{1, "mnuVLDALansing", "VLDA Lapsing Sc&heduler", subMenu()},
        ReportMenuEntry{2, "mnuVLDALapsingSummary", "&Summary", open(to("frmReportOthers", {{"ReportType", 19}}))},
        ReportMenuEntry{2, "mnuVLDALapsingDetailed", "&Detailed", open(to("frmReportOthers", {{"ReportType", 20}}))},
        ReportMenuEntry{1, "mnuDenied", "&Denied Claims", open(to("frmReport", {{"DescriptionType", 84}, {"ReportType", 6}, {"Caption", QStringLiteral("DENIED CLAIMS")}, {"chkViewAll.Enabled", true}}), RthFlag::Clear)},
        ReportMenuEntry{1, "mnuRTH", "&List of Returned to  Hospital", open(to("frmReport", {{"DescriptionType", 84}, {"ReportType", 8}, {"Caption", QStringLiteral("Returned to Hospital")}, {"chkViewAll.Enabled", true}}), RthFlag::Set)},
        ReportMenuEntry{1, "mnuRefund", "&Refunded Claims", open(to("frmReport", {{"ReportType", 7}}))},
        ReportMenuEntry{1, "mnuBlankForm2", "Blan&k Form", subMenu()},
        ReportMenuEntry{2, "mnuBFNF", "&Form 2 New Format", beforeFormsDate(to("PrintBlankForm", {{"FormNumber", 2}}), to("frmView2", {{"WhatReport", 2}}))},
        ReportMenuEntry{2, "mnuBFOF", "Form &2 Old Format", open(to("PrintBlankForm", {{"FormNumber", 1}}))},
        ReportMenuEntry{2, "mnuHemoCF2", "Form 2 &Hemo Format", open(to("frmView3", {{"WhatReport", 19}}))},
        ReportMenuEntry{2, "mnuBlankForm4", "Form &IV", open(to("PrintBlankForm", {{"FormNumber", 3}}))},
        ReportMenuEntry{2, "mnuBlankForm1", "Form &1 New Format", open(to("frmView2", {{"WhatReport", 1}}))},
        ReportMenuEntry{1, "mnuRefundCompany", "Re&fundable Patients ", open(to("frmReportOthers", {{"ReportType", 46}, {"fraType.Visible", false}, {"optAll.Visible", false}, {"optOptIn.Visible", false}, {"optOut.Visible", false}, {"Caption", QStringLiteral("Refundable Patient")}}))},
        ReportMenuEntry{1, "mnuSummVLDAUnderpaid", "Summary &of VLDA Underpayment", open(to("frmReportCompany", {{"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuMonthlyTransmittalRep", "&Monthly Transmittal Report", subMenu()},
        ReportMenuEntry{2, "mnuDetailTransmittalRep", "&Details of Monthly Transmittal", open(to("frmReportByMonth", {{"DescriptionType", 93}, {"ReportType", 1}}))},
        ReportMenuEntry{2, "mnuSummaryTransmittalRep", "&Summary of Monthly Transmittal", open(to("frmReportByMonth", {{"DescriptionType", 94}, {"ReportType", 2}}))},
        ReportMenuEntry{2, "mnuMonthlyTransmittalList", "&Monthly Transmittal List", open(to("frmReportOthers", {{"Caption", QStringLiteral("Reprint Transmittal")}, {"ReportType", 44}, {"fraType.Visible", false}, {"frmMedType.Visible", true}, {"Caption", QStringLiteral("Monthly Transmittal Report")}}))},
        ReportMenuEntry{2, "mnuTransmittalDeleted", "&List of Transmittal Deleted", open(to("frmReportOthers", {{"ReportType", 45}, {"fraType.Visible", false}, {"optAll.Visible", false}, {"optOptIn.Visible", false}, {"optOut.Visible", false}, {"Caption", QStringLiteral("Transmittal Deleted")}}))},
        ReportMenuEntry{1, "mnuClassBenevantClaims", "Classification of Benevant Claims", open(to("frmReportOthers", {{"DescriptionType", 155}, {"ReportType", 26}}))},
        ReportMenuEntry{1, "mnuDMC", "Daily Benevant Summary", subMenu()},
        ReportMenuEntry{2, "mnuDMCIP", "&In-Patient", open(to("frmReportDate", {{"DescriptionType", 141}, {"ReportType", QStringLiteral("D")}}))},
        ReportMenuEntry{2, "mnuDMCOP", "&Out-Patient", open(to("frmReportDate", {{"DescriptionType", 142}, {"ReportType", QStringLiteral("E")}}))},
        ReportMenuEntry{1, "mnuDoctorsReceivable", "Doctors Receivable", subMenu()},
        ReportMenuEntry{2, "mnuMachineFee", "&Machine Fee", open(to("frmReportOthers", {{"ReportType", 42}}))},
        ReportMenuEntry{2, "mnuPFPackage", "&Package", open(to("frmReportOthers", {{"DescriptionType", 178}, {"ReportType", 30}}))},
        ReportMenuEntry{2, "mnuPackageRefnum", "Package &by Refnum", open(to("frmReportOthers", {{"frmRefnum.Visible", true}, {"Caption", QStringLiteral("Package by Refnum")}, {"ReportType", 48}}))},
        ReportMenuEntry{2, "mnuDocIn", "&In - Patient", open(to("frmReport", {{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", QStringLiteral("I")}}))},
        ReportMenuEntry{2, "mnuDocOut", "&Out - Patient", open(to("frmReport", {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", QStringLiteral("O")}}))},
        ReportMenuEntry{2, "mnuPaymentSumDoc", "Payment Summary For &Doctors", open(to("frmReportOthers", {{"ReportType", 22}}))},
        ReportMenuEntry{2, "mnuDoctorsAll", "Payment Summary (SSS/OWWA/&GSIS)", open(to("frmReportOthers", {{"ReportType", 23}}))},
        ReportMenuEntry{1, "mnuNotYetTransmitted", "List of &Untransmitted Claims", subMenu()},
        ReportMenuEntry{2, "mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient &and In-Patient)", open(to("frmReportOthers", {{"DescriptionType", 152}, {"ReportType", 24}}))},
        ReportMenuEntry{2, "mnuSortedbyDayDirectFiler", "Sorted by Last &Day of Submission (Direct Filer)", open(to("frmReportOthers", {{"ReportType", 32}}))},
        ReportMenuEntry{2, "mnuSortedbyDoctor", "&Sorted by Doctor", open(to("frmReportOthers", {{"ReportType", 25}}))},
        ReportMenuEntry{2, "mnuUntransmittedbyDateRange", "&By Date Range", open(to("frmReportOthers", {{"frmRefnum.Visible", false}, {"fraType.Visible", false}, {"Caption", QStringLiteral("UnTransmitted Claims")}, {"ReportType", 50}}))},
        ReportMenuEntry{1, "mnuSummValdunia", " Monthly Summary Report - Valdunia", open(to("frmReport", {{"DescriptionType", 157}, {"ReportType", 13}}))},
        ReportMenuEntry{1, "mnuTotalRec", "Total Benevant Receivable", open(to("frmReport", {{"DescriptionType", 149}, {"ReportType", 9}}))},
        ReportMenuEntry{1, "mnuGeneralLedger", "&General Ledger", open(to("frmReport", {{"DescriptionType", 150}, {"ReportType", 10}}))},
        ReportMenuEntry{1, "mnuDOHYearly", "DOH &Yearly Report", open(to("frmReportAllYear", {{"DescriptionType", 97}, {"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuVLDALicensing", "VLDA Licensing Report", open(to("frmReportOthers", {{"DescriptionType", 98}, {"ReportType", 9}}))},
        ReportMenuEntry{1, "mnuDocPatientWithVlda", "Doctors Patient &With Valdunia", open(to("frmReportOthers", {{"ReportType", 8}}))},
        ReportMenuEntry{1, "mnuDocPatientWithVldaPerDoc", "Doctors Patient With Valdunia per Doctor", open(to("frmReportRangeWithDoc", {{"DescriptionType", 100}, {"ReportType", 1}}))},
        ReportMenuEntry{1, "mnuMonthlyVLDAReport", "Monthly VLDA Report", open(to("frmReportOthers", {{"ReportType", 27}}))},
        ReportMenuEntry{1, "mnuMonthlyPDPS", "Monthly VLDA Deduction and Payment Summary", open(to("frmReportByMonth", {{"ReportType", 4}}))},
        ReportMenuEntry{1, "mnuQaulity", "&Quality Objective Report", open(to("frmReportOthers", {{"ReportType", 11}}))},
        ReportMenuEntry{1, "mnuClaimStatus", "Claim Status", open(to("frmReportOthers", {{"ReportType", 12}}))},
        ReportMenuEntry{1, "mnuCEWSPatientList", "CEWS Patient List", open(to("frmReport", {{"ReportType", 16}}))},
        ReportMenuEntry{1, "mnuCF2Tracking", "Claim Form &2 Print Tracking", open(to("frmReportOthersNew", {{"ReportType", 13}}))},
        ReportMenuEntry{1, "mnuClaimsWithoutPayments", "Claims Without Payments", open(to("frmView2", {{"WhatReport", 28}}))},
        ReportMenuEntry{1, "mnuCreditMemo", "Credit Memo Report", open(to("frmReportOthers", {{"ReportType", 34}}))},
        ReportMenuEntry{1, "mnuSPO", "Summary of Patients with Operations", open(to("frmReportOthers", {{"ReportType", 37}}))},
        ReportMenuEntry{1, "mnuMembership", "Summary of VLDA Patients Based on Membership Category", subMenu()},
        ReportMenuEntry{2, "mnuDetailsVLDA", "&Details and Summary", open(to("frmReportOthers", {{"ReportType", 38}}))},
        ReportMenuEntry{2, "mnuDetailsOnly", "Details &Only", open(to("frmReportOthers", {{"ReportType", 39}}))},
        ReportMenuEntry{2, "mnuSummaryVLDA", "&Summary", open(to("frmReportOthers", {{"ReportType", 40}}))},
        ReportMenuEntry{1, "mnuRPA", "Valdunia Ad&justment", open(to("frmReportOthers", {{"ReportType", 36}}))},
        ReportMenuEntry{1, "mnuPaymentAPVPosted", "Payments Per APV", open(to("frmReportOthers", {{"ReportType", 41}}))},
        ReportMenuEntry{1, "mnuServicePatientsList", "Cover Letter of Service Patients", open(to("frmView3", {{"WhatReport", 13}}))},
        ReportMenuEntry{1, "mnuServicePatients", "Service Patients", open(to("frmReportDate", {{"ReportType", QStringLiteral("F")}}))},
        ReportMenuEntry{1, "mnuAPerType", "Availments Per Type", subMenu(Shown::HiddenAndDisabled)},
        ReportMenuEntry{2, "mnuACaseRate", "Case Rate", outOfSight(open(to("frmReportOthers", {{"ReportType", 43}, {"PatientType", 1}})))},
        ReportMenuEntry{2, "mnuADirectFiler", "Direct Filer", outOfSight(open(to("frmReportOthers", {{"ReportType", 43}, {"PatientType", 2}})))},
        ReportMenuEntry{2, "mnuAZBenefit", "Z-Benefit", outOfSight(open(to("frmReportOthers", {{"ReportType", 43}, {"PatientType", 3}})))},
        ReportMenuEntry{2, "mnuAER", "ER", outOfSight(open(to("frmReportOthers", {{"ReportType", 43}, {"PatientType", 4}})))},
        ReportMenuEntry{2, "mnuAHemo", "Hemo", outOfSight(open(to("frmReportOthers", {{"ReportType", 43}, {"PatientType", 5}})))},
        ReportMenuEntry{0, "mnuLogBooks", "&Logbooks", subMenu()},
        ReportMenuEntry{1, "mnuNewVLDA", "&NEW VLDA LogBook", subMenu()},
        ReportMenuEntry{2, "mnuNewVLDAAdm", "&Admission Logbook", byClient("QRV", to("frmReportLogQRV", {{"ReportType", 1}}), to("frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}}))},
        ReportMenuEntry{2, "mnuERLogbook", "&Emergency Room Logbook", open(to("frmReportLogNew", {{"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuBenevanLogBook", "&Benevant LogBook", subMenu()},
        ReportMenuEntry{2, "mnuBenevantLogBook", "&Detailed", open(to("frmReportLogOthers", {{"ReportType", 1}}))},
        ReportMenuEntry{2, "mnuBenevantLogBookSum", "&Summary", open(to("frmReportLogOthers", {{"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuLabLogbook", "&Laboratory Logbook", byClient("QRV", to("frmReportLogQRV", {{"ReportType", 2}}), to("frmReportLog", {{"ReportType", 1}}))},
        ReportMenuEntry{1, "mnuXrayLogBook", "&X-Ray LogBook", open(to("frmReportLog", {{"ReportType", 2}}))},
        ReportMenuEntry{1, "mnuORLogbook", "&Operating Room Logbook", open(to("frmReportLog", {{"ReportType", 3}}))},
        ReportMenuEntry{1, "ep13", "-", separator()},
        ReportMenuEntry{1, "mnuDailyClaims", "&Patient With Benevant Claims (Daily Discharges)", open(to("frmReportOthers", {{"ReportType", 6}}))},
        ReportMenuEntry{1, "mnuDailyClaimsLogbook", "Patient &With Benevant Claims (LogBook)", open(to("frmReportOthers", {{"ReportType", 7}}))},
        ReportMenuEntry{1, "mnuHospConsultants", "List of Hospital &Consultants", openBusy(to("frmView", {{"WhatReport", 30}}))},
        ReportMenuEntry{1, "mnuSummary", "Monthly Summary of &Activities", open(to("frmMonthlySummary"))},
        ReportMenuEntry{1, "mnuMonthlyOR", "Monthly OR &Reports", open(to("frmReportOR", {{"ReportType", 1}}))},
        ReportMenuEntry{1, "mnusep17", "-", separator()},
        ReportMenuEntry{1, "mnulistledger", "List of Pati&ent Ledger", subMenu()},
        ReportMenuEntry{2, "mnulistHemo", "&List of Hemodialysis Patient", open(to("frmView", {{"ReportType", 1}, {"WhatReport", 40}}))},
        ReportMenuEntry{2, "mnuListChemo", "List of &Chemotherapy Patient", open(to("frmView", {{"ReportType", 3}, {"WhatReport", 40}}))},
        ReportMenuEntry{2, "mnulistRadio", "List &of Radiotherapy Patient", open(to("frmView", {{"ReportType", 2}, {"WhatReport", 40}}))},
        ReportMenuEntry{1, "mnuFiledMedClaims", "&Filed Benevant Claims", subMenu()},
        ReportMenuEntry{2, "mnuFiledMedClaimsIn", "&Inpatient", open(to("frmReportDate", {{"ReportType", QStringLiteral("A")}}))},
        ReportMenuEntry{2, "mnuFiledMedClaimsOut", "&Outpatient", open(to("frmReportDate", {{"ReportType", QStringLiteral("B")}}))},
        ReportMenuEntry{1, "mnuDailyDischarge", "&Discharge on the Day", open(to("frmReportDate", {{"DescriptionType", 127}, {"ReportType", QStringLiteral("C")}}))},
        ReportMenuEntry{1, "mnuMonitoring", "&Monitoring Report", subMenu()},
        ReportMenuEntry{2, "mnuUntaggedClaims", "Untagged &VLDA Claims", open(to("frmReportOthers", {{"ReportType", 14}}))},
        ReportMenuEntry{2, "mnuUnprintedClaims", "Unprinted &Claims", subMenu()},
        ReportMenuEntry{3, "mnuUnprintedClaimOut", "&Inpatient", open(to("frmReportOthers", {{"ReportType", 15}}))},
        ReportMenuEntry{3, "mnuUnprintedClaimIN", "&Outpatient", open(to("frmReportOthers", {{"ReportType", 16}}))},
        ReportMenuEntry{2, "mnuUntransmittedClaims", "&Unacted/Untransmitted  Claims", subMenu()},
        ReportMenuEntry{3, "mnuUntransmittedClaimsIN", "&Inpatient", open(to("frmReportOthers", {{"ReportType", 13}}))},
        ReportMenuEntry{3, "mnuUntransmittedClaimsOP", "&Outpatient", open(to("frmReportOthers", {{"ReportType", 17}}))},
        ReportMenuEntry{2, "mnuUnReceivedClaims", "Unreceived Cl&aims", open(to("frmReportOthers", {{"ReportType", 28}}))},
        ReportMenuEntry{1, "mnuGenerateQO", "&Generate Quality Objective", open(to("frmGenerateQO"))},
        ReportMenuEntry{1, "mnuMonthlyStatistical", "Monthly &Statistical Report", open(to("frmReportByMonth", {{"ReportType", 3}}))},
        ReportMenuEntry{0, "mnuSpecialReports", "&Special Reports", subMenu()},
        ReportMenuEntry{1, "mnuBackLog", "Claims &in Progress Report", open(to("frmReport", {{"ReportType", 15}}))},
        ReportMenuEntry{1, "mnuClaimsPayment", "&Claims Payment Performance", open(to("frmReportOthersNew", {{"ReportType", 8}}))},
        ReportMenuEntry{1, "mnuUnpaidRep", "&Unpaid Report", open(to("frmReportOthersNew", {{"ReportType", 9}}))},
        ReportMenuEntry{1, "mnuUnderPaidRep", "Under Paid &Report", open(to("frmReportOthersNew", {{"ReportType", 10}}))},
        ReportMenuEntry{1, "mnuUnallocatedPayment", "Unallocated &Payment Report", open(to("frmReportOthersNew", {{"ReportType", 11}}))},
        ReportMenuEntry{1, "mnuUnclaimRefunds", "&VLDA Unclaimed Refunds", open(to("frmReportOthersNew", {{"DescriptionType", 171}, {"ReportType", 12}}))},
    };
    // clang-format on
    return entries;
}

} // namespace reports
