/*
 * Loads the second viewer's reports 21 to 39 against the demo hospital's database and checks what
 * each one receives and lists. A table-driven test sends most of the numbers through the one
 * shared window and compares template, caption, hospital header and parameters. The other tests
 * use windows of their own to look at listed rows, at prompts and exports, and at the entries that
 * need settings, a second window or fixture rows. The usual path is to set the inputs, set the
 * report number, load, and then read the current report or its detail column. Settings, the
 * signatory and the shared window's inputs outlast a single load, so the order of steps matters
 * wherever they are used.
 */
#include "CatalogueFixture.h"

#include "reports/frmView2.h"

#include "app/ClientRules.h"
#include "app/lookups/AdmissionLookups.h"
#include "components/claims/clsBenevant.h"
#include "platform/db/DateText.h"
#include "support/Prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The second viewer's entries 21 to 39.
class View2Catalogue2 : public CatalogueTest
{
protected:
    // Returns the first column of the first row as text. A MIN() over no matching rows still
    // yields one row holding null, which also becomes an empty string, so one isEmpty() check in
    // the caller covers both cases.
    QString firstId(const QString &sql)
    {
        const db::ResultSet rs = conn().query(sql);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
};

// One parameter the report must have received, by its name in the template, with the value it must
// hold.
struct Expect
{
    const char *name;
    QVariant value;
};

// The rows form a sequence, not a set. A row whose setup is {} runs on what earlier rows left in
// the window: the "GSIS" set for report 22 is what report 25 expects in @AGENCY, and the user set
// for report 31 is the USERID expected by 32. Inserting or reordering rows can therefore break
// others further down.
TEST_F(View2Catalogue2, each_entry_opens_its_template_with_its_caption_header_and_values)
{
    const QString start = QStringLiteral("01/01/2005"), end = QStringLiteral("12/31/2026");
    // Report 29 prints letters about a single claim, so its rows need the id of one whose payment
    // was denied.
    const QString denied = firstId(
        QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE PaymentDenied = 1"));
    // Without a denied claim the letter rows would compare one empty id with another and prove
    // nothing.
    ASSERT_FALSE(denied.isEmpty());
    const QString code = clerkCode(), name = clerkName();
    // One load and what must come of it. The report number and type together choose the template:
    // report 21 opens AgingReportByYear for type 1 but AgingReportByTransYear for types 0 and 2,
    // and report 29 opens RTHLetter for type 1 but DeniedLetter for 2 and 0.
    struct Case
    {
        int report;
        qint16 type;
        std::function<void(frmView2 &)> setup;
        const char *name;
        const char *caption;
        bool header;
        QVector<Expect> values;
        QStringList unbound; // declared by the template, left without a value
    };
    // Builds a setup step that fills the period, member type and agency. The inner function copies
    // its captures because it runs later, in the loop, when this call and its arguments are gone.
    auto inputs = [=](const char *medicType, const char *agency) {
        return [=](frmView2 &w) {
            w.StartDate = start;
            w.EndDate = end;
            w.MedicType = QLatin1String(medicType);
            w.Agency = QLatin1String(agency);
        };
    };
    // The member type is expected as the text "3", not as a number.
    const QString mt = QStringLiteral("3");
    // The templates spell the period in two ways: these ones take @STRSTARTDATE and @STRENDDATE,
    // those served by the next list take @STARTDATE and @ENDDATE. The name is part of what is
    // checked, so the two lists are not interchangeable.
    const QVector<Expect> typePeriod = {
        {"@STRMEMBERTYPE", mt}, {"@STRSTARTDATE", start}, {"@STRENDDATE", end}};
    const QVector<Expect> period = {{"@STARTDATE", start}, {"@ENDDATE", end}};
    // clang-format off
    const Case cases[] = {
        {21, 1, inputs("3", ""), "AgingReportByYear", "Form1", true,
         {{"@STRMEMBERTYPE", mt}, {"@STARTDATE", start}, {"@ENDDATE", end}}, {}},
        {21, 0, {}, "AgingReportByTransYear", "Form1", true, {{"@STRMEMBERTYPE", mt}, {"@STARTDATE", start}},
         {"@INTYEAR"}},
        {21, 2, {}, "AgingReportByTransYear", "Form1", true, {{"@ENDDATE", end}}, {"@INTYEAR"}},
        {22, 17, inputs("3", "GSIS"), "BreakDownOverPayment", "Package Overpayment", true, typePeriod, {}},
        {23, 18, {}, "BreakDownPackage", "Package Payment", true, typePeriod, {}},
        {24, 19, {}, "BreakDownDifferenceOnPackage", "Receivable Difference on Package", true, typePeriod, {}},
        {25, 20, {}, "BreakDownWithHoldingTax", "Breakdown of Withholding Tax", true,
         typePeriod + QVector<Expect>{{"@AGENCY", QStringLiteral("GSIS")}}, {}},
        {25, 20, inputs("3", "ALL"), "BreakDownWithHoldingTax", "Breakdown of Withholding Tax", true,
         {{"@AGENCY", QStringLiteral("ALL")}}, {}},
        {27, 13, {}, "NoCF2", "No Printed CF2", true, {{"@STRSTARTDATE", start}, {"@STRENDDATE", end}}, {}},
        {29, 1, [=](frmView2 &w) { w.IDNum = denied; }, "RTHLetter", "Letter", true,
         {{"@STRIDNO", denied}, {"USER", name}}, {}},
        {29, 2, {}, "DeniedLetter", "Letter", true, {{"@STRIDNO", denied}}, {}},
        {29, 0, {}, "DeniedLetter", "Letter", true, {{"USER", name}}, {}},
        {31, 1, [=](frmView2 &w) { w.UserID = code; }, "DailyBenevant", "Benevant Deductions/Claims Report", true,
         {{"USERID", code}, {"STARTDATE", start}, {"ENDDATE", end}}, {"@STRUSERID", "@STARTDATE", "@ENDDATE"}},
        {32, 42, {}, "PaymentSummaryReportForDoctorsHemo", "Machine Fee Report", true,
         {{"USERID", code}, {"STARTDATE", start}, {"ENDDATE", end}}, {}},
        {33, 46, {}, "ReportRefundablePatient", "List of Refundable Patient", true, period, {}},
        {34, 47, {}, "ListofOverpayment", "List of Refundable Patient", true, period, {}},
        {35, 48, [](frmView2 &w) { w.mvarPackageRefnum = QStringLiteral("OR700004"); }, "PFCollectionPackage_CaseRate",
         "List of Doctor Payment Case Rate", true, {{"@REFNUM", QStringLiteral("OR700004")}}, {}},
        {35, 48, [](frmView2 &w) { w.mvarPackageRefnum.clear(); }, "PFCollectionPackage_CaseRate",
         "List of Doctor Payment Case Rate", true, {{"@REFNUM", QString()}}, {}},
        {36, 49, {}, "ListofOverpayment_byRefnum", "List of Doctor Payment Case Rate", true, {{"@REFNUM", QString()}}, {}},
        {37, 50, {}, "UntransmittedClaims", "List of Untransmitted Claims", true, period, {"@TYPE"}},
        {38, 0, {}, "BenevantPaymentReportDetails_byDateRange", "List of Payment by Date", true, period, {}},
        {39, 0, {}, "PFCollection_byDateRange", "List of Payment by Date", true, period, {}},
    };
    // clang-format on
    const QString company = app::Settings().Company, address = app::Settings().Address1;
    // For example, the second row for report 35 clears mvarPackageRefnum that the first had set to
    // OR700004, and report 36, which has no setup, then expects an empty @REFNUM.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("report %1, type %2").arg(c.report).arg(c.type).toStdString());
        frmView2 &w = frmView2::instance(); // the one window: inputs stay from the row before
        const Loaded l = catalogue::loadRow(w, c.report, c.type, c.setup, c.name, c.caption);
        catalogue::expectOpened(l);
        // Stops the test here if nothing was loaded, since the next line dereferences the pointer.
        ASSERT_NE(w.currentReport(), nullptr);
        report::Report &r = *w.currentReport();
        // A report without a header must have both texts empty, not merely different from the
        // settings.
        EXPECT_EQ(r.hospitalNameText(), c.header ? company : QString());
        EXPECT_EQ(r.hospitalAddressText(), c.header ? address : QString());
        for (const Expect &e : c.values)
            catalogue::expectGiven(r, e.name, e.value, QMetaType::QString);
        // Two checks for each name: the template does declare the parameter, and no value was
        // given to it. The second alone could not tell an unbound parameter from a name the
        // template does not have.
        for (const QString &n : c.unbound) {
            EXPECT_NE(r.parameterFields().find(n), nullptr) << n.toStdString();
            EXPECT_FALSE(given(r, n).has_value()) << n.toStdString();
        }
        // Called between rows. The window's inputs survive it, which the rows without a setup
        // depend on.
        w.Set_Nothing();
    }
}

// Lists a table test cannot tell apart by their parameters: what each one lists on the demo
// hospital for the whole period.
TEST_F(View2Catalogue2, the_lists_show_the_demo_rows_their_captions_promise)
{
    // The period is wide on purpose: the comparisons below are between whole lists, and both sides
    // of each must cover the same dates.
    const QString start = QStringLiteral("01/01/2004"), end = QStringLiteral("12/31/2026");
    frmView2 w;
    w.StartDate = start;
    w.EndDate = end;
    // Loads one report with whatever inputs w holds at that moment and returns the detail column,
    // which holds the claim ids. Inputs changed between two calls, such as UserID or MedicType
    // below, take effect from the next call on.
    auto rowsOf = [&](int report) {
        w.WhatReport = qint16(report);
        const Loaded l = load(w);
        EXPECT_TRUE(l.messages.isEmpty())
            << report << ": " << l.messages.join(QLatin1Char('\n')).toStdString();
        return detailColumn(w);
    };
    // The machine fees are the hemodialysis sessions' alone; the doctors' list by date has more.
    const QStringList hemo = rowsOf(32);
    // An empty list would let the loop below pass without checking a single id.
    ASSERT_FALSE(hemo.isEmpty());
    // Looks each listed id up in the outpatient table, so one row of another kind of treatment
    // fails the test and is named in the output.
    for (const QString &id : hemo)
        EXPECT_EQ(
            conn()
                .query(QStringLiteral(
                           "SELECT IsHemodialysis FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                       {id})
                .at(0, 0)
                .toInt(),
            1)
            << id.toStdString();
    // The period is unchanged from the machine fee list, so the two can be compared row for row.
    const QStringList doctors = rowsOf(39);
    // A larger count alone would not show that the hemodialysis sessions are among the doctors'
    // rows, so the loop also looks for every one of them.
    EXPECT_GT(doctors.size(), hemo.size());
    for (const QString &id : hemo)
        EXPECT_TRUE(doctors.contains(id)) << id.toStdString();
    // The daily deductions under the names this viewer sends: the claims discharged in the
    // period, the same as under the first viewer's names.
    w.UserID = QStringLiteral("ENC07");
    const QStringList daily = rowsOf(31);
    EXPECT_FALSE(daily.isEmpty());
    // The reference count comes from calling the procedure directly with the same two dates,
    // bypassing the viewer and its parameter names.
    const db::ResultSet discharged =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_DailyBenevantClaims"), {start, end});
    EXPECT_EQ(daily.size(), discharged.rowCount());
    // The aging by transmittal year without a year: the claims transmitted in the period.
    w.ReportType = 0;
    // Clearing the member type matches the empty third argument of the direct call below. Leaving
    // a type in would narrow only one side of the comparison.
    w.MedicType.clear();
    const QStringList aging = rowsOf(21);
    EXPECT_FALSE(aging.isEmpty());
    // "TRANSYEAR" asks the procedure for the same grouping that ReportType 0 selects in the
    // viewer. The year itself is given on neither side.
    EXPECT_EQ(aging.size(), conn()
                                .callQuery(QStringLiteral("Benevant..MedicRep_ClaimReceivables"),
                                           {start, end, QString(), QStringLiteral("TRANSYEAR")})
                                .rowCount());
    // Every claim listed without payments has none and was transmitted.
    w.Set_Nothing();
    // Report 28 puts a question before it shows, so it is loaded here under scripted prompts
    // answered with No instead of through rowsOf. The enclosing function limits those prompts to
    // this one load.
    const QStringList unpaid = [&] {
        w.WhatReport = 28;
        ScriptedPrompts prompts;
        prompts.answer(ui::Answer::No);
        w.load();
        EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Do you wish to export the report?")});
        return detailColumn(w);
    }();
    ASSERT_FALSE(unpaid.isEmpty());
    // Both halves are needed: a claim never transmitted has no payments either, so a payment count
    // of zero alone would not prove that the claim belongs in the list.
    for (const QString &id : unpaid) {
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                       {id})
                .at(0, 0)
                .toInt(),
            0)
            << id.toStdString();
        EXPECT_FALSE(
            conn()
                .query(QStringLiteral(
                           "SELECT TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {id})
                .at(0, 0)
                .isNull());
    }
    w.close();
}

// Parts 3 and 4 in the new format: "USERNAME" only for ZXOT, the signatory from the forms
// date on and only with the setting on; the next report of the window keeps its user.
TEST_F(View2Catalogue2,
       report_26_fills_the_user_name_for_one_client_and_the_signatory_from_the_forms_date)
{
    // The join keeps only claims whose patient has an admission date, because the cases below
    // place the forms date relative to it.
    const QString id = firstId(QStringLiteral(
        "SELECT MIN(p.IDNum) FROM Benevant.tbMedPatient p JOIN Patient_Data.tbPatient a "
        "ON a.IDNum = p.IDNum WHERE a.AdmDate IS NOT NULL"));
    ASSERT_FALSE(id.isEmpty());
    // Takes the date from the application's own lookup, as month/day/year text, and turns it into
    // a calendar date that whole days can be added to.
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(id));
    ASSERT_TRUE(admitted.has_value());
    // This is a reference into the application's state, not a copy, so the names assigned here are
    // the ones the report reads in each case.
    clsSignatory &signatory = app::State().claims->Signatory;
    signatory.SignatoryName = QStringLiteral("DR. ANA REYES");
    signatory.OfficialCapacity = QStringLiteral("MEDICAL DIRECTOR");
    // The first three fields are the situation, the last two say whether the user name and the
    // signatory must reach the report.
    struct Case
    {
        const char *client;
        int formsAfterAdmission; // days from the admission date to FormsImplementationDate
        bool allow;
        bool userName, signed_;
    } const cases[] = {
        {"ZXOT", 0, true, true, true},   {"ZXOT", 1, true, true, false},
        {"ZXOT", 0, false, true, false}, {"ZXOT", -30, true, true, true},
        {"QRV", 0, true, false, true},   {"QRV", 1, false, false, false},
    };
    // The signatory needs both conditions. Offset 0 puts the forms date on the admission day and
    // signs, 1 puts it a day after admission and does not, -30 puts it a month before and signs;
    // offset 0 with the setting off stays unsigned. The user name follows the client alone, so
    // ZXOT has it even in the unsigned cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, forms date %2 day(s) after admission, setting %3")
                         .arg(QLatin1String(c.client))
                         .arg(c.formsAfterAdmission)
                         .arg(c.allow)
                         .toStdString());
        app::Settings().ClientName = QLatin1String(c.client);
        // Midnight at the start of the day, so that with offset 0 an admission at whatever hour of
        // that day is not before the forms date.
        app::Settings().FormsImplementationDate =
            QDateTime(admitted->addDays(c.formsAfterAdmission), QTime(0, 0));
        app::Settings().IsAllowPart23Signatory = c.allow;
        frmView2 w;
        w.WhatReport = 26;
        w.IDNum = id;
        w.UserID = QStringLiteral("ENC01");
        w.PatientName = QStringLiteral("DELA CRUZ, JUAN");
        w.TotalDeduction = QStringLiteral("12,500.00");
        // Left empty deliberately, to be compared below with parameters that receive no value.
        w.TotalPF = QString();
        const Loaded l = load(w);
        ASSERT_EQ(l.name, QStringLiteral("Part3And4"));
        EXPECT_EQ(l.caption, QStringLiteral("Form 3 and 4"));
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        report::Report &r = *w.currentReport();
        EXPECT_EQ(r.hospitalNameText(), app::Settings().Company);
        EXPECT_EQ(given(r, QStringLiteral("IDNUM")), QVariant(id));
        EXPECT_EQ(given(r, QStringLiteral("@STRUSERID")), QVariant(QStringLiteral("ENC01")));
        EXPECT_EQ(given(r, QStringLiteral("PATIENTNAME")),
                  QVariant(QStringLiteral("DELA CRUZ, JUAN")));
        EXPECT_EQ(given(r, QStringLiteral("TOTALDEDUCTION")),
                  QVariant(QStringLiteral("12,500.00")));
        // An empty input is still passed on: the parameter holds an empty text, which is not the
        // same as having no value.
        EXPECT_EQ(given(r, QStringLiteral("TOTALPF")), QVariant(QString()));
        // std::nullopt stands for a parameter that was given nothing. A blank text in its place
        // would fail here.
        EXPECT_EQ(given(r, QStringLiteral("USERNAME")),
                  c.userName ? std::optional<QVariant>(clerkName()) : std::nullopt);
        // Name and capacity go together: each case expects both or neither.
        EXPECT_EQ(given(r, QStringLiteral("SIGNATORY")),
                  c.signed_ ? std::optional<QVariant>(QStringLiteral("DR. ANA REYES"))
                            : std::nullopt);
        EXPECT_EQ(given(r, QStringLiteral("CAPACITY")),
                  c.signed_ ? std::optional<QVariant>(QStringLiteral("MEDICAL DIRECTOR"))
                            : std::nullopt);

        // The machine fee report's caller sets no user: the user of parts 3 and 4 goes on to it.
        w.WhatReport = 32;
        // Only the number and the period are set for this second report. UserID is deliberately
        // left alone, because its survival is what the check below is about.
        w.StartDate = QStringLiteral("01/01/2005");
        w.EndDate = QStringLiteral("12/31/2026");
        load(w);
        ASSERT_NE(w.currentReport(), nullptr);
        EXPECT_EQ(given(*w.currentReport(), QStringLiteral("USERID")),
                  QVariant(QStringLiteral("ENC01")));
        w.close();
    }

    // An admission with no date ends the load in the message, with its reason.
    frmView2 w;
    w.WhatReport = 26;
    // The lookup of this admission yields no date, so there is nothing to compare with the forms
    // date.
    w.IDNum = QStringLiteral("999999");
    const Loaded l = load(w);
    ASSERT_EQ(l.messages.size(), 1);
    // The message is the fixed sentence, one space and then the reason. Checking for the space
    // ensures that something was appended.
    EXPECT_TRUE(l.messages[0].startsWith(kUnable + QLatin1Char(' ')))
        << l.messages[0].toStdString();
    EXPECT_TRUE(l.told.has_value());
    w.close();
}

// Claims without payments is offered as a spreadsheet to every client, and asks for its file
// (the program folder's offered): a cancelled dialog writes nothing and says nothing.
TEST_F(View2Catalogue2, report_28_offers_its_export_to_every_client_and_asks_where)
{
    // Two separate folders: dir plays the program folder, whose path is only offered, and chosen
    // is where the scripted user saves. Keeping them apart shows which of the two was written to.
    QTemporaryDir dir, chosen;
    const QString offered = offeredExport(dir, QStringLiteral("Claims Without Payments"));
    // The scripted reply is unpaid.xls, but the file to look for ends in .xlsx: the export writes
    // the newer format and changes the extension to suit.
    const QString file = chosen.filePath(QStringLiteral("unpaid.xlsx"));
    // A null reply means that no dialog may appear, an empty one cancels it, and any other is the
    // file name picked in the chosen folder.
    struct Case
    {
        const char *client;
        ui::Answer answer;
        const char *reply; // the file dialog's ("" cancels it); none when not asked
    } const cases[] = {{"QRV", ui::Answer::No, nullptr},
                       {"ZXOT", ui::Answer::No, nullptr},
                       {"KWO", ui::Answer::Yes, ""},
                       {"KWO", ui::Answer::Yes, "unpaid.xls"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        app::Settings().ClientName = QLatin1String(c.client);
        // Removes what an earlier row may have written, so that the existence checks speak for
        // this row only.
        QFile::remove(file);
        frmView2 w;
        w.WhatReport = 28;
        ScriptedPrompts prompts;
        prompts.answer(c.answer);
        uitest::FileDialogScript files;
        // The dialog is scripted only for rows that answer Yes. An empty path is how the script
        // reports a cancelled dialog.
        if (c.reply)
            files.expectSave(*c.reply ? chosen.filePath(QLatin1String(c.reply)) : QString());
        int pages = 0;
        // Has to be registered before Show(), which does not return until the window is closed.
        // The page count is read before closing, while the report is still there.
        ui::ModalHost::onNextShown([&](QWidget *) {
            pages = w.viewer()->pageCount();
            w.close();
        });
        w.Show();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Claims Without Payments"));
        // The list is indexed on the next line, so an absent question must stop the test first.
        ASSERT_GE(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0], QStringLiteral("Do you wish to export the report?"));
        // Whatever the answer, and even after a cancelled dialog, the report itself is still
        // shown.
        EXPECT_GE(pages, 1);
        EXPECT_TRUE(QDir(dir.path()).isEmpty())
            << "nothing is written into the program folder unasked";
        if (c.reply) {
            // Exactly one dialog, opened on the file proposed in the program folder, although the
            // reply then leads elsewhere.
            ASSERT_EQ(files.asked().size(), 1u);
            EXPECT_EQ(files.asked()[0].directory, offered);
            EXPECT_EQ(files.asked()[0].filter, QStringLiteral("Microsof Excel (*.xls)"));
        }
        // The pointer is tested before it is read, since rows answered with No have none. A
        // completed export adds a second message naming the .xlsx file; in the other rows the
        // question remains the only prompt.
        if (c.reply && *c.reply) {
            EXPECT_TRUE(QFile::exists(file));
            ASSERT_EQ(prompts.shown.size(), 2);
            EXPECT_EQ(prompts.shown[1],
                      QStringLiteral("Report was successfully exported to ") + file);
        } else {
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_EQ(prompts.shown.size(), 1);
        }
    }
}

// The voucher reads the over-payment window open beneath it, sets no hospital texts and
// passes the amount as a number.
TEST_F(View2Catalogue2, report_30_prints_the_over_payment_windows_last_saved_values)
{
    // The same window loads the voucher twice, first with no over-payment window in existence and
    // then with one, so the second load must read the values afresh.
    frmView2 w;
    w.WhatReport = 30;
    {
        // The inner block ends the use of l and r before the second load gives the window a new
        // report.
        const Loaded l = load(w);
        ASSERT_EQ(l.name, QStringLiteral("PettyCash"));
        EXPECT_EQ(l.caption, QStringLiteral("Petty Cash Voucher"));
        report::Report &r = *w.currentReport();
        EXPECT_EQ(given(r, QStringLiteral("PATIENT")), QVariant(QString())); // no window open
        // With no window to read from, the amount is still given, as a zero of the exact money
        // type.
        const auto amount = given(r, QStringLiteral("AMOUNT"));
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(db::Money::fromVariant(*amount), db::Money()); // an exact amount, no double
        EXPECT_NE(amount->typeId(), QMetaType::Double);
    }
    // A plain widget takes the place of the over-payment window. It is neither shown nor handed to
    // w: the object name is what the report finds it by, and the dynamic properties carry the
    // values. It must stay alive until the second load is done.
    QWidget entry;
    entry.setObjectName(QStringLiteral("frmPettyCash"));
    entry.setProperty("Patient", QStringLiteral("SANTOS, MARIA"));
    entry.setProperty("PayFor", QStringLiteral("REFUND OF OVER PAYMENT"));
    entry.setProperty("DateNow", QStringLiteral("12/01/2026"));
    // fromDecimalText yields an optional result, dereferenced here because the literal is a valid
    // amount. Wrapping it in a QVariant keeps the money type through the property.
    entry.setProperty("Amount",
                      QVariant::fromValue(*db::Money::fromDecimalText(QStringLiteral("1234.5"))));
    // The semicolon and the apostrophe must arrive in the report unchanged.
    entry.setProperty("Entry", QStringLiteral("Refund; patient's share"));
    entry.setProperty("ORandDate", QStringLiteral("OR800123 12/01/2026"));
    entry.setProperty("DatePrint", QStringLiteral("12/02/2026"));
    const Loaded l = load(w);
    EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    report::Report &r = *w.currentReport();
    EXPECT_EQ(r.hospitalNameText(), QString());
    EXPECT_EQ(r.hospitalAddressText(), QString());
    // Property and parameter names differ in places: ORandDate arrives as OR_DATE. DateNow and
    // DatePrint hold different days, so a mix-up of the two would show.
    const Expect values[] = {{"PATIENT", QStringLiteral("SANTOS, MARIA")},
                             {"PAYFOR", QStringLiteral("REFUND OF OVER PAYMENT")},
                             {"DATENOW", QStringLiteral("12/01/2026")},
                             {"ENTRY", QStringLiteral("Refund; patient's share")},
                             {"OR_DATE", QStringLiteral("OR800123 12/01/2026")},
                             {"DATEPRINT", QStringLiteral("12/02/2026")}};
    for (const Expect &e : values)
        EXPECT_EQ(given(r, QLatin1String(e.name)), e.value) << e.name;
    // Compared as money and apart from the texts above, so that 1234.5 is checked as an exact
    // amount.
    EXPECT_EQ(db::Money::fromVariant(*given(r, QStringLiteral("AMOUNT"))),
              *db::Money::fromDecimalText(QStringLiteral("1234.5")));
    w.close();
}

// The package breakdowns on a fixture package paid in March 2030: which claims each kind
// lists, the member type and "ALL", and a period that holds no last payment.
TEST_F(View2Catalogue2, package_breakdowns_list_their_kind_of_claim_for_the_member_type_or_all)
{
    // The package price of 10000 is the figure that every claim below is measured against.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPackage (PackageID, Package, Amount) "
                                  "VALUES (990, 'TEST PACKAGE', 10000)"));
    // What counts as paid is amount plus tax, against the price of 10000. T-1 has 11800 + 200 =
    // 12000 and is overpaid, T-2 has 8000 and falls short, T-3 has 9900 + 100 = 10000 and is
    // neither, and T-4, the only one of type 2, falls short with 9050. Leaving the tax out would
    // wrongly make T-3 a difference.
    struct Claim
    {
        const char *id;
        int type;
        int amount, tax;
    } const claims[] = {
        {"T-1", 3, 11800, 200}, {"T-2", 3, 8000, 0}, {"T-3", 3, 9900, 100}, {"T-4", 2, 9000, 50}};
    for (const Claim &c : claims) {
        // The discharge lies in February while the cases ask for March, so a claim can be listed
        // only by the date of its payment.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                      "FirstName, MemberType, DischargeDate) "
                                      "VALUES (?, 'TESTA', ?, ?, ?)"),
                       {QLatin1String(c.id), QLatin1String(c.id), c.type,
                        QDateTime(QDate(2030, 2, 1), QTime(9, 0))});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, PackageID) VALUES (?, 990)"),
            {QLatin1String(c.id)});
        // Paid at 23:30 on the last day of the period. An end date taken as midnight at the start
        // of 03/31/2030 would lose all four claims.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                           "DatePaid, PaymentOrder) "
                           "VALUES (?, 'ORT', ?, ?, ?, 1)"),
            {QLatin1String(c.id), c.amount, c.tax, QDateTime(QDate(2030, 3, 31), QTime(23, 30))});
    }
    // An empty type takes in all member types. The agency "ALL" does so too, even with a type
    // given: WTAX for type 3 lists T-1 and T-3, and with "ALL" also T-4 of type 2. The last case
    // starts a day after the payments and lists nothing.
    struct Case
    {
        const char *kind, *type, *agency, *start;
        QStringList ids;
    } const cases[] = {
        {"PACKAGE", "3", "", "03/01/2030", {"T-1", "T-2", "T-3"}},
        {"PACKAGE", "", "", "03/01/2030", {"T-1", "T-2", "T-3", "T-4"}},
        {"OVERPAID", "3", "", "03/01/2030", {"T-1"}},
        {"DIFFERENCE", "3", "", "03/01/2030", {"T-2"}},
        {"DIFFERENCE", "2", "", "03/01/2030", {"T-4"}},
        {"WTAX", "3", "", "03/01/2030", {"T-1", "T-3"}},
        {"WTAX", "3", "ALL", "03/01/2030", {"T-1", "T-3", "T-4"}},
        {"PACKAGE", "3", "", "04/01/2030", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(QLatin1String(c.kind), QLatin1String(c.type), QLatin1String(c.agency),
                              QLatin1String(c.start))
                         .toStdString());
        const db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant..MedicRep_PackageBreakdown"),
            {QLatin1String(c.start), QStringLiteral("03/31/2030"), QLatin1String(c.type),
             QLatin1String(c.agency), QLatin1String(c.kind)});
        // Keeps only the fixture's ids, so that other claims in the database cannot disturb the
        // comparison.
        QStringList ids;
        for (int i = 0; i < rs.rowCount(); ++i)
            if (rs.at(i, rs.columnIndex(QStringLiteral("IDNum")))
                    .toString()
                    .startsWith(QLatin1String("T-")))
                ids << rs.at(i, rs.columnIndex(QStringLiteral("IDNum"))).toString();
        // The expected ids are in ascending order and the order of the procedure's rows is not
        // under test.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids);
    }
    // A period of one day, the payment day itself, must still find the claim.
    const db::ResultSet over =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_PackageBreakdown"),
                         {QStringLiteral("03/31/2030"), QStringLiteral("03/31/2030"),
                          QStringLiteral("3"), QString(), QStringLiteral("OVERPAID")});
    ASSERT_EQ(over.rowCount(), 1);
    EXPECT_DOUBLE_EQ(over.dbl(QStringLiteral("Paid")), 12000.0);
    // The difference is price minus paid, 10000 - 12000, so an overpayment comes out negative.
    EXPECT_DOUBLE_EQ(over.dbl(QStringLiteral("Difference")), -2000.0);
    EXPECT_DOUBLE_EQ(over.dbl(QStringLiteral("Tax")), 200.0);
    EXPECT_EQ(over.text(QStringLiteral("Package")), QStringLiteral("TEST PACKAGE"));
}

// A reference number holding a quote and a semicolon is matched as written: the doctors'
// payments of that reference alone, none of one that only begins the same.
TEST_F(View2Catalogue2, report_35_matches_a_reference_with_a_quote_and_a_semicolon_literally)
{
    // One claim owns all the payments below, so the number of rows is what tells the references
    // apart.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, MemberType) "
                       "VALUES ('T-9', 'TESTA', 'LINA', 3)"));
    // The first and third payments share a reference, and the second carries only its opening
    // part. A prefix match or a value cut at the semicolon would change the counts.
    const char *refs[] = {"OR'1; DROP TABLE x", "OR'1", "OR'1; DROP TABLE x"};
    int line = 0;
    // Values in a braced list are evaluated from left to right, so line is raised before the
    // doctor code uses it: the rows get 1 with DT1, 2 with DT2 and 3 with DT3. The reference is
    // bound as a value and is stored exactly as written.
    for (const char *ref : refs)
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                      "DocCode, DocName, BenevantPF, "
                                      "Payment, ORNumber, DatePaid) VALUES ('T-9', 'P', ?, ?, 'DR. "
                                      "TEST', 1000, 1000, ?, ?)"),
                       {++line, QStringLiteral("DT%1").arg(line), QLatin1String(ref),
                        QDateTime(QDate(2030, 3, 1), QTime(10, 0))});
    // Taken after the fixture claim is in, so the count at the end must be the same.
    const int claimsBefore =
        conn().query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient")).at(0, 0).toInt();
    // The last case, OR', begins all three stored references but equals none of them, so it must
    // list nothing.
    struct Case
    {
        const char *ref;
        int rows;
    } const cases[] = {{"OR'1; DROP TABLE x", 2}, {"OR'1", 1}, {"OR'", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ref);
        frmView2 w;
        w.WhatReport = 35;
        w.mvarPackageRefnum = QLatin1String(c.ref);
        const Loaded l = load(w);
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        const QStringList ids = detailColumn(w);
        // Builds a list of that many copies of the one id: two for the first case and an empty
        // list for the last.
        EXPECT_EQ(ids, QStringList(c.rows, QStringLiteral("T-9")));
        w.close();
    }
    // Loading with such references must leave the claims table and its rows as they were.
    EXPECT_EQ(
        conn().query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient")).at(0, 0).toInt(),
        claimsBefore);
}

} // namespace
