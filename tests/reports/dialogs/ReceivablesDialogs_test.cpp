// The receivables status dialog, its patient-type variant and the underpayment dialog, driven
// offscreen through the dispatch point as the reports-and-logbooks window opens them: what
// each shows at its opening, which procedures it runs with which arguments, what it asks of
// the viewer, and what it clears afterwards.
#include "DialogsTest.h"
#include "procedures/common/PaymentStatusSql.h"

#include "reports/ReportViewerWindow.h"
#include "reports/dialogs/ReceivablesDialogsDb.h"
#include "reports/dialogs/frmReport.h"
#include "reports/dialogs/frmReportCompany.h"
#include "reports/dialogs/frmReportWPatienttype.h"
#include "reports/frmReportList.h"

#include "admin/UserSetting.h"

#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/ModalHost.h"

#include "platform/db/Connection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Inputs = std::vector<std::pair<QString, QVariant>>;

// "Name=value;..." of a request's inputs in the order written.
QString inputsText(const dialogtest::Opened &o)
{
    // A blank value still leaves its "Name=", so an input sent empty can be told from one not sent
    // at all.
    QStringList parts;
    for (const auto &[name, value] : o.inputs)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(';'));
}

// The procedures run and the viewers opened are written into one list, so a test can check their
// order against each other. The requests themselves are kept by the recorder.
class ReceivablesDialogs : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        // Arguments are joined by commas and an empty one leaves nothing between them, so a call
        // with two blank dates reads "Name(,)".
        reports::ReceivablesDialogsDb::observeCalls([this](const QString &procedure,
                                                           const QVariantList &args) {
            QStringList texts;
            for (const QVariant &a : args)
                texts << a.toString();
            calls << procedure + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
        });
        // This writes to the same list as the observer above, which places the viewer between the
        // procedures run before and after it. A test that sets its own whileOpen loses these
        // "show" entries.
        recorder.whileOpen = [this](const app::WindowRequest &r) {
            calls << QStringLiteral("show ") + r.window;
        };
    }
    void TearDownDb() override
    {
        // The observer holds this fixture's address and is registered outside it, so it must be
        // removed before the fixture goes.
        reports::ReceivablesDialogsDb::observeCalls({});
        // The client name is a program-wide setting, and one left behind would change which viewer
        // a later test gets.
        app::Settings().ClientName.clear();
        DialogTest::TearDownDb();
    }

    // The expectation with "{user}" for the clerk's code.
    QString withUser(const char *text) const
    {
        // The clerk's code is known only at run time, so the tables of expectations carry a
        // placeholder.
        return QString::fromUtf8(text).replace(QStringLiteral("{user}"), user());
    }

    // Rows in this table belong to a clerk by EmployeeCode, so one clerk's rows can be counted
    // apart from another's.
    int rowsOf(const QString &employee)
    {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                   {employee})
            .value(0)
            .toInt();
    }

    dialogtest::WindowRecorder recorder;
    // Procedures and viewers in the order they happened. Tests that open several dialogs clear it
    // before each.
    QStringList calls;
};

} // namespace

// ---- the receivables status dialog ----------------------------------------------------

TEST_F(ReceivablesDialogs, the_status_dialog_opens_as_its_report_type_says)
{
    struct Case
    {
        // The first pair matters: an opening that gives a report name has DescriptionType in
        // front, and the check on the description text below looks there.
        Inputs inputs;
        const char *caption;
        // The flag typeFrame stands for the visibility of both Frame1 and chkViewAll. The enabled
        // state is listed separately, because type 9 hides the box while leaving it enabled and
        // type 16 shows it disabled.
        bool perDoctor, viewAllEnabled, typeFrame;
        const char *reportName; // frame caption, "" for none shown
    };
    // clang-format off
    const Case cases[] = {
        {{{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}}, "UnderPaid Report", false, true, true,
         "Underpaid Claims"},
        {{{"DescriptionType", 40}, {"ReportType", 2}, {"isUpdated", true}}, "OverPaid Report", false, true, true, ""},
        {{{"ReportType", 3}}, "FullyPaid Report", false, true, true, ""},
        {{{"DescriptionType", 84}, {"ReportType", 8}, {"Caption", "Returned to Hospital"}, {"chkViewAll.Enabled", true}},
         "Returned to Hospital", false, true, true, ""},
        {{{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", "I"}}, "Reports", true, true, true, ""},
        {{{"ReportType", 15}}, "Claims in Progress Report", false, true, true, ""},
        {{{"ReportType", 16}}, "Patient List With Tracking Number", false, false, true, ""},
        {{{"DescriptionType", 149}, {"ReportType", 9}}, "Valdunia Reports", false, true, false, ""},
        {{{"DescriptionType", 177}, {"ReportType", 17}}, "Valdunia Reports", false, true, true, ""},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        openThrough(QStringLiteral("frmReport"), c.inputs, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("chkPerDoctor")), c.perDoctor);
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("Frame1")), c.typeFrame);
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("chkViewAll")), c.typeFrame);
            EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("chkViewAll")), c.viewAllEnabled);
            EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("Period")));
            // The period ends on the clock's day, which is also the latest day on offer.
            EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->date(),
                      dialogtest::fixedNow().date());
            EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->maximumDate(),
                      dialogtest::fixedNow().date());
            EXPECT_EQ(uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->currentIndex(), 0);
            // A row with "" leaves the frame's title unchecked.
            if (*c.reportName) {
                EXPECT_EQ(uitest::find<QGroupBox>(&w, QStringLiteral("frmDescription"))->title(),
                          QString::fromLatin1(c.reportName));
            }
            // All rows open the same dialog, so an empty text here also shows that the name from
            // an earlier row has not stayed behind.
            if (c.inputs.front().first != QLatin1String("DescriptionType")) {
                EXPECT_TRUE(uitest::text(&w, QStringLiteral("txtDescription")).isEmpty());
            }
        });
    }
    // Read from the dialog's single instance after it has closed. The height belongs to the last
    // opening, which showed the report name.
    EXPECT_EQ(reports::frmReport::instance().openedHeightTwips(), 6225);
    // Without the report-name frame the window opens 2225 twips lower, at 4000 instead of 6225.
    app::Settings().isAllowShowReportDescription = false;
    openThrough(
        QStringLiteral("frmReport"), {{"DescriptionType", 34}, {"ReportType", 1}},
        [&](QWidget &w) { EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("frmDescription"))); });
    EXPECT_EQ(reports::frmReport::instance().openedHeightTwips(), 4000);
}

// Each row is one Generate, checked as a whole: the procedures with their arguments, the viewer
// and its inputs, and the rows left behind. Types 1 to 4 prepare rows, show them and delete them;
// type 7 only shows and deletes; the others here only show.
TEST_F(ReceivablesDialogs, the_status_dialog_prepares_shows_and_clears)
{
    struct Case
    {
        // The client name steers the request: KZV sends a blank MedicType, and GOTRA moves type 4
        // to frmView3 with report 21. The row with "gotra" gets the usual viewer, so the
        // comparison minds the case.
        const char *client;
        Inputs inputs;
        // With viewAll the Agency is sent as ALL instead of the chosen name, and perDoctor turns
        // Category from 2 into 1.
        bool viewAll, perDoctor;
        // A position in the list, counted from 0. Procedures and MedicType carry it plus one, so
        // the second entry, 1, is sent as 2.
        int member;
        const char *calls; // procedures and the viewer in the order run
        // Here {name} stands for the text of the chosen member type, which is known only once the
        // dialog has filled its list.
        const char *request;
    };
    const char *const start = "03/01/2024";
    // The dialog keeps PatientType from one opening to the next, which makes the order of the rows
    // matter. The last row, type 9, gives no patient type and still expects PatientName=O, left
    // there by the type 11 row.
    reports::frmReport::instance()
        .PatientType.clear(); // an earlier opening's value stays otherwise
    // clang-format off
    const Case cases[] = {
        {"", {{"ReportType", 1}, {"isUpdated", false}}, true, false, 1,
         "MedicRep_GetUnderPaidAll(03/01/2024,03/15/2024,2,{user})|show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=1;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency=ALL;MedicType=2"},
        {"KZV", {{"ReportType", 1}, {"isUpdated", false}}, true, false, 1,
         "MedicRep_GetUnderPaidAll(03/01/2024,03/15/2024,2,{user})|show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=1;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency=ALL;MedicType="},
        {"", {{"ReportType", 3}, {"isUpdated", false}}, true, false, 0,
         "MedicRep_GetFullyPaidAll(03/01/2024,03/15/2024,1,{user})|show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=3;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency=ALL;MedicType=1"},
        {"", {{"ReportType", 2}, {"isUpdated", true}}, true, false, 0,
         "MedicRep_GetOverPaidUpdated(03/01/2024,03/15/2024,1,{user})|show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=2;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency=ALL;MedicType=1"},
        {"GOTRA", {{"ReportType", 4}, {"isUpdated", false}}, false, false, 1,
         "MedicRep_GetUnPaid(03/01/2024,03/15/2024,2,{user})|show frmView3|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=21;ReportType=4;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency={name};MedicType=2"},
        {"gotra", {{"ReportType", 4}, {"isUpdated", false}}, false, false, 1,
         "MedicRep_GetUnPaid(03/01/2024,03/15/2024,2,{user})|show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=4;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency={name};MedicType=2"},
        {"", {{"ReportType", 7}}, false, false, 0, "show frmView|MedicRep_DeleteUnderPaid({user})",
         "WhatReport=5;ReportType=7;PatientName=;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency={name};MedicType=1"},
        {"", {{"ReportType", 16}}, false, false, 1, "show frmView2",
         "WhatReport=17;StartDate=03/01/2024;EndDate=03/15/2024;Agency={name};MedicType=2"},
        {"", {{"ReportType", 11}, {"PatientType", "O"}}, false, true, 0, "show frmView",
         "WhatReport=5;ReportType=11;PatientName=O;StartDate=03/01/2024;Category=1;EndDate=03/15/2024;Agency={name};MedicType=1"},
        {"QRV", {{"ReportType", 14}}, false, false, 0, "show frmView2",
         "WhatReport=8;ReportType=14;StartDate=03/01/2024;EndDate=03/15/2024;Agency={name};MedicType=1"},
        {"VTLORB", {{"ReportType", 19}}, true, false, 0, "show frmView2",
         "WhatReport=24;ReportType=19;StartDate=03/01/2024;EndDate=03/15/2024;Agency=ALL;MedicType=1"},
        // The package breakdowns and the claims in progress come from the second viewer alone.
        {"", {{"ReportType", 17}}, false, false, 0, "show frmView2",
         "WhatReport=22;ReportType=17;StartDate=03/01/2024;EndDate=03/15/2024;Agency={name};MedicType=1"},
        {"", {{"ReportType", 15}}, false, false, 0, "show frmView2",
         "WhatReport=9;ReportType=15;StartDate=03/01/2024;EndDate=03/15/2024;Agency={name};MedicType=1"},
        {"", {{"ReportType", 9}}, false, false, 0, "show frmView",
         "WhatReport=5;ReportType=9;PatientName=O;StartDate=03/01/2024;Category=2;EndDate=03/15/2024;Agency={name};MedicType=1"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " type " +
                     c.inputs.front().second.toString().toStdString());
        // Set before the opening, so that the dialog works under this client from the start.
        app::Settings().ClientName = QString::fromLatin1(c.client);
        // The list and the recorder live as long as the test, so both are emptied to hold this
        // row's events alone.
        calls.clear();
        recorder.opened.clear();
        QString name;
        bool stillOpen = false;
        openThrough(QStringLiteral("frmReport"), c.inputs, [&](QWidget &w) {
            auto *types = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
            // An index past the end would leave the list without a selection, and the request
            // would then be compared with an empty name.
            ASSERT_GT(types->count(), c.member);
            types->setCurrentIndex(c.member);
            name = types->currentText();
            // The picker is filled from the same text that the expected arguments and inputs
            // contain.
            uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))
                ->setDate(QDate::fromString(QLatin1String(start), QStringLiteral("MM/dd/yyyy")));
            if (c.viewAll)
                uitest::click(&w, QStringLiteral("chkViewAll"));
            if (c.perDoctor)
                uitest::click(&w, QStringLiteral("chkPerDoctor"));
            // Viewing all member types makes the choice of one pointless, so its frame is
            // disabled.
            EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("Frame1")), !c.viewAll);
            uitest::click(&w, QStringLiteral("cmdGenerate"));
            // Taken inside the callback, right after Generate, because the window is at hand only
            // here.
            stillOpen = w.isVisible();
        });
        EXPECT_TRUE(stillOpen);
        // One comparison covers the names, the arguments and the order: prepared before the viewer
        // opens, deleted after it has returned.
        EXPECT_EQ(calls.join(QLatin1Char('|')), withUser(c.calls));
        // Asserted before element 0 is used below.
        ASSERT_EQ(recorder.opened.size(), 1u);
        EXPECT_TRUE(recorder.opened[0].busy);
        EXPECT_EQ(inputsText(recorder.opened[0]),
                  QString::fromLatin1(c.request).replace(QStringLiteral("{name}"), name));
        // Busy while the viewer opened, and no override cursor left once Generate is done.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Whatever was prepared for the clerk must be gone, or the next report would start with
        // old rows.
        EXPECT_EQ(rowsOf(user()), 0);
    }
}

// A viewer that fails still leaves no prepared rows behind, and the failure is told.
TEST_F(ReceivablesDialogs, a_failed_viewer_still_clears_the_rows)
{
    // Starts at -1, so a viewer that was never requested is not mistaken for one that found no
    // rows.
    int rowsWhileShown = -1;
    // Replaces the fixture's hook. It counts first and then throws, so the failure strikes after
    // the rows were prepared and before the dialog has had its normal chance to delete them.
    recorder.whileOpen = [&](const app::WindowRequest &) {
        rowsWhileShown = rowsOf(user());
        throw std::runtime_error("The report cannot be shown.");
    };
    // An over-paid claim of the first member type, and someone else's rows, left alone.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, MemberType, "
            "AdmissionDate, DischargeDate) VALUES ('9900043', 'H9900043', 'OVER', 1, ?, ?)"),
        {QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 2), QTime(8, 0))});
    // The admission is billed 100 and was paid 500, which puts it on the over-paid list.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) "
                                  "VALUES ('9900043', 'SS', 100)"));
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, Amount, Tax, "
                                  "DatePaid) VALUES ('9900043', 500, 0, ?)"),
                   {QDateTime(QDate(2024, 3, 3), QTime(8, 0))});
    // Another clerk's row must survive, which proves that the clean-up goes by clerk and does not
    // empty the table.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum) VALUES ('OTHER', 'X1')"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("The report cannot be shown."), ui::Answer::Ok).containing();
        openThrough(
            QStringLiteral("frmReport"), {{"ReportType", 2}, {"isUpdated", true}}, [&](QWidget &w) {
                // The early start takes in the admission added above, discharged on 2 March 2024.
                uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2000, 1, 1));
                uitest::click(&w, QStringLiteral("cmdGenerate"));
            });
    }
    // Without this check the test could pass with nothing prepared, since the zero on the next
    // line would then prove nothing.
    EXPECT_GT(rowsWhileShown, 0);
    EXPECT_EQ(rowsOf(user()), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("OTHER")), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The report-name frame and the window's height follow the installation's setting; an opening
// whose opener names no report shows no earlier report's name.
TEST_F(ReceivablesDialogs, the_report_name_frame_follows_the_setting)
{
    struct Case
    {
        const char *window;
        Inputs inputs;
        bool allowed;
        int heightTwips;
        // A function and not a value, because the height is settled when the dialog opens and must
        // be read after that.
        std::function<int()> openedHeight;
    };
    // Each dialog has a single instance that remembers its last opened height even after it has
    // closed.
    auto wp = [] { return reports::frmReportWPatienttype::instance().openedHeightTwips(); };
    auto company = [] { return reports::frmReportCompany::instance().openedHeightTwips(); };
    // clang-format off
    const Case cases[] = {
        {"frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", false}}, true, 6945, wp},
        {"frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", false}}, false, 4695, wp},
        {"frmReportCompany", {{"ReportType", 2}}, true, 5130, company},
        {"frmReportCompany", {{"ReportType", 2}}, false, 3945, company},
    };
    // clang-format on
    // An earlier opening with a report name.
    openThrough(QStringLiteral("frmReport"), {{"DescriptionType", 34}, {"ReportType", 1}},
                [](QWidget &) {});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.allowed ? " shown" : " hidden"));
        // The setting is changed before the dialog opens, since it decides the layout of that
        // opening.
        app::Settings().isAllowShowReportDescription = c.allowed;
        openThrough(QString::fromLatin1(c.window), c.inputs, [&](QWidget &w) {
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("frmDescription")), c.allowed);
            // The text is empty whether or not the frame is shown, although the opening before
            // this loop named a report.
            EXPECT_TRUE(uitest::text(&w, QStringLiteral("txtDescription")).isEmpty());
        });
        // Hiding the frame takes 2250 twips from the patient-type dialog (6945 to 4695) and 1185
        // from the company one (5130 to 3945).
        EXPECT_EQ(c.openedHeight(), c.heightTwips);
    }
}

// ---- the patient-type variant ---------------------------------------------------------

TEST_F(ReceivablesDialogs, the_patient_type_dialog_prepares_by_status_and_patient_type)
{
    struct Case
    {
        // This dialog is given its report type as text, and the viewer gets the same text back.
        const char *type;
        bool viewAll;
        // List positions counted from 0; the procedures receive them plus one. In the first row, 2
        // and 1 become the 3 before the clerk's code and the 2 after it.
        int member, patient;
        // A null caption means that the title is not checked for this row.
        const char *caption;
        // The payment types 5, 9 and 13 pass the patient type; with viewAll it takes the member
        // type's place, as in row two, where 2 is patient position 1 plus one. Types 1, 2 and 4
        // pass the member type alone, so the patient choice has no effect on the procedure.
        const char *prepared;
        // The patient type's position as it is sent, without the plus one.
        const char *title;
    };
    // clang-format off
    const Case cases[] = {
        {"9", false, 2, 1, nullptr, "MedicRep_GetPaymentOverPaidByIndividual(03/01/2024,03/15/2024,3,{user},2)", "1"},
        {"9", true, 2, 1, nullptr, "MedicRep_GetPaymentOverPaidAllByIndividual(03/01/2024,03/15/2024,2,{user})", "1"},
        {"2", false, 0, 3, "UnderPaid Report", "MedicRep_GetUnderPaid(03/01/2024,03/15/2024,1,{user})", "3"},
        {"4", true, 1, 0, "OverPaid Report", "MedicRep_GetOverPaidAll(03/01/2024,03/15/2024,2,{user})", "0"},
        {"1", false, 0, 2, "UnPaid Report", "MedicRep_GetUnPaid(03/01/2024,03/15/2024,1,{user})", "2"},
        {"5", false, 0, 0, "UnderPaid Report", "MedicRep_GetPaymentUnderPaid(03/01/2024,03/15/2024,1,{user},1)", "0"},
        {"13", true, 0, 2, nullptr, "MedicRep_GetPaymentFullyPaidAllByCompany(03/01/2024,03/15/2024,3,{user})", "2"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + (c.viewAll ? " all" : ""));
        calls.clear();
        recorder.opened.clear();
        QString name;
        bool stillOpen = false;
        // Types from 5 upwards ask about the per-patient list after the report. Types 1, 2 and 4
        // do not, so for them the script is left empty.
        const bool payment = QString::fromLatin1(c.type).toInt() >= 5;
        uitest::PromptScript script;
        if (payment)
            script
                .expect(QStringLiteral(
                            "Do you want to print Individual Benevant Payment on this category?"),
                        ui::Answer::No)
                .buttons(ui::Buttons::YesNo);
        openThrough(
            QStringLiteral("frmReportWPatienttype"), {{"ReportType", c.type}, {"isUpdated", false}},
            [&](QWidget &w) {
                if (c.caption) {
                    EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.caption));
                }
                // Both kinds of patient are selected until the clerk chooses otherwise.
                EXPECT_EQ(uitest::text(&w, QStringLiteral("cmbPatientType")),
                          QStringLiteral("BOTH"));
                auto *types = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
                ASSERT_GT(types->count(), c.member);
                types->setCurrentIndex(c.member);
                // The viewer receives the member type by name and trimmed, where the status dialog
                // sends a number.
                name = types->currentText().trimmed();
                uitest::find<QComboBox>(&w, QStringLiteral("cmbPatientType"))
                    ->setCurrentIndex(c.patient);
                uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2024, 3, 1));
                if (c.viewAll)
                    uitest::click(&w, QStringLiteral("chkViewAll"));
                uitest::click(&w, QStringLiteral("cmdGenerate"));
                stillOpen = w.isVisible();
            });
        EXPECT_TRUE(stillOpen) << "no question, or No: the dialog stays";
        // One procedure, then the viewer, and nothing more: unlike the status dialog, this one
        // records no delete afterwards.
        EXPECT_EQ(calls.join(QLatin1Char('|')),
                  withUser(c.prepared) + QStringLiteral("|show frmView"));
        ASSERT_EQ(recorder.opened.size(), 1u);
        // The three values go in with a single arg() call, so a percent sign inside one of them
        // cannot be taken for a further place marker.
        EXPECT_EQ(inputsText(recorder.opened[0]),
                  QStringLiteral("WhatReport=54;ReportType=%1;StartDate=03/01/2024;EndDate=03/15/"
                                 "2024;Title=%2;MedicType=%3")
                      .arg(QString::fromLatin1(c.type), QString::fromLatin1(c.title), name));
    }
}

// Answering Yes leads on to a second window, and the choices made in this dialog have to reach it
// before the dialog closes.
TEST_F(ReceivablesDialogs, yes_opens_the_per_patient_list_and_then_closes_the_dialog)
{
    // The fixture's recorder takes the viewer's request, while this one is set up for the
    // per-patient window by name.
    dialogtest::WindowRecorder list({QStringLiteral("frmMedPaymentByPatient")});
    // Starts as true, so the false expected below can only come from the callback having run to
    // its end.
    bool stillOpen = true;
    {
        uitest::PromptScript script;
        script.expect(
            QStringLiteral("Do you want to print Individual Benevant Payment on this category?"),
            ui::Answer::Yes);
        openThrough(
            QStringLiteral("frmReportWPatienttype"), {{"ReportType", "9"}, {"isUpdated", false}},
            [&](QWidget &w) {
                uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(2);
                uitest::find<QComboBox>(&w, QStringLiteral("cmbPatientType"))->setCurrentIndex(1);
                uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2024, 3, 1));
                uitest::click(&w, QStringLiteral("cmdGenerate"));
                stillOpen = w.isVisible();
            });
    }
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(list.opened.size(), 1u);
    const dialogtest::Opened &o = list.opened[0];
    EXPECT_EQ(o.names(), (QStringList{"ReportType", "FromReport", "PatientType", "MedType",
                                      "StartDate", "EndDate", "ViewAll"}));
    // The dialog was opened with type 9, but the list is asked for type 5.
    EXPECT_EQ(o.text(QStringLiteral("ReportType")), QStringLiteral("5"));
    EXPECT_TRUE(o.value(QStringLiteral("FromReport")).toBool());
    // Plain list positions, 1 and 2. The procedures are given 2 and 3 for the same two choices, so
    // the values must not be swapped between the two uses.
    EXPECT_EQ(o.text(QStringLiteral("PatientType")), QStringLiteral("1"));
    EXPECT_EQ(o.text(QStringLiteral("MedType")), QStringLiteral("2"));
    // These are read as dates, unlike the month/day/year text that goes to the viewer.
    EXPECT_EQ(o.value(QStringLiteral("StartDate")).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(o.value(QStringLiteral("EndDate")).toDate(), dialogtest::fixedNow().date());
    EXPECT_FALSE(o.value(QStringLiteral("ViewAll")).toBool());
}

// ---- the underpayment dialog ----------------------------------------------------------

namespace {

// Adds one company with a single underpaid claim to the receivables fixture, so that the company
// list and the period filter have a known entry to find or miss.
class UnderpaymentDialog : public ReceivablesDialogs
{
protected:
    void SetUpDb() override
    {
        ReceivablesDialogs::SetUpDb();
        // A company whose claim the insurer paid in part, discharged on 10 March 2024.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbCompany (AccountNum, Company) "
                                      "VALUES ('ZZ00000042', 'ZETA WORKS')"));
        // The account number ties the admission to the company above. The Benevant records below
        // are tied to it by IDNum.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, AccountNum) "
                "VALUES ('9900042', 'H9900042', ?, 'ZZ00000042')"),
            {QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
        // The discharge on 10 March is what the tests' periods are built around: a start of 1
        // March takes it in and one of 11 March leaves it out.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MemberType, AdmissionDate, DischargeDate) VALUES ('9900042', 'H9900042', 'ZETA', "
                "'ZED', 1, ?, ?)"),
            {QDateTime(QDate(2024, 3, 5), QTime(8, 0)),
             QDateTime(QDate(2024, 3, 10), QTime(8, 0))});
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard) VALUES ('9900042', 5000)"));
        // The posting is handed just the admission number and a clerk, so the admission and its
        // actual charges have to be stored before it runs.
        conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                    {QStringLiteral("9900042"), QStringLiteral("CLERK")});
        // 1000 is paid against actual charges of 5000, which leaves the claim underpaid.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, Amount, Tax, "
                                      "DatePaid) VALUES ('9900042', 1000, 0, ?)"),
                       {QDateTime(QDate(2024, 3, 12), QTime(8, 0))});
    }
    static QString zeta()
    {
        // An entry of the company list is the name padded to 100 characters with the account
        // number after it. "ZETA WORKS" has 10 letters, so 90 blanks follow. findText() matches
        // the whole text, so the padding must be exact.
        return QStringLiteral("ZETA WORKS").leftJustified(100) + QStringLiteral("ZZ00000042");
    }
};

} // namespace

// The company list is filled once at the opening without dates and again at each Load with the
// chosen period. The recorded calls at the end confirm what the list shows.
TEST_F(UnderpaymentDialog, opens_on_every_company_with_the_users_listed)
{
    openThrough(QStringLiteral("frmReportCompany"), {{"ReportType", 2}}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("VLDA Underpayment"));
        EXPECT_TRUE(uitest::find<QCheckBox>(&w, QStringLiteral("chkAll"))->isChecked());
        // With "all" ticked there is no single company to pick, so the list is filled but
        // disabled.
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cboCompany")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("chkPersonal")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("txtHospNum")));
        auto *companies = uitest::find<QComboBox>(&w, QStringLiteral("cboCompany"));
        // findText() gives -1 for a missing entry, so 0 or more means that the company is listed.
        EXPECT_GE(companies->findText(zeta()), 0) << "no period on opening";
        auto *prepared = uitest::find<QComboBox>(&w, QStringLiteral("cboPrepared"));
        auto *checked = uitest::find<QComboBox>(&w, QStringLiteral("cboChecked"));
        EXPECT_GT(prepared->count(), 0);
        // Both lists offer the same number of users.
        EXPECT_EQ(prepared->count(), checked->count());
        // "Load" lists the period's companies only.
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2024, 3, 11));
        uitest::click(&w, QStringLiteral("cmdLoad"));
        // The period of 11 to 15 March begins a day after the discharge, so the company drops out.
        EXPECT_LT(companies->findText(zeta()), 0);
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2024, 3, 1));
        uitest::click(&w, QStringLiteral("cmdLoad"));
        EXPECT_GE(companies->findText(zeta()), 0);
    });
    // The first recorded call is skipped. The three after it are the opening, with both dates
    // blank, and the two Loads in order.
    EXPECT_EQ(calls.mid(1, 3),
              (QStringList{"Medic_GetBenevantCompanyWithVLDAUnderPaid(,)",
                           "Medic_GetBenevantCompanyWithVLDAUnderPaid(03/11/2024,03/15/2024)",
                           "Medic_GetBenevantCompanyWithVLDAUnderPaid(03/01/2024,03/15/2024)"}));
}

// Company and CompanyID carry one of three things: nothing for all companies, a name with its
// account, or a blank name with a hospital number.
TEST_F(UnderpaymentDialog, hands_the_company_the_account_or_the_hospital_number_on)
{
    struct Case
    {
        const char *what;
        // Runs on the open dialog before Generate and makes the choices that the row describes.
        std::function<void(QWidget &)> choose;
        const char *company, *companyId;
    };
    // clang-format off
    const Case cases[] = {
        {"all", [](QWidget &) {}, "", ""},
        {"one company, name and account split",
         [](QWidget &w) {
             // The box is ticked when the dialog opens, so this click unticks it and makes the
             // company list usable.
             uitest::click(&w, QStringLiteral("chkAll"));
             auto *c = uitest::find<QComboBox>(&w, QStringLiteral("cboCompany"));
             // The one entry chosen here comes apart into two inputs: the name without its
             // padding, and the account number behind it.
             c->setCurrentIndex(c->findText(zeta()));
         },
         "ZETA WORKS", "ZZ00000042"},
        {"personal, as typed",
         [](QWidget &w) {
             uitest::click(&w, QStringLiteral("chkAll"));
             // Choosing a personal account shuts the company list, since the hospital number takes
             // its place.
             uitest::click(&w, QStringLiteral("chkPersonal"));
             EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cboCompany")));
             // The leading blank is typed on purpose: the number is handed on exactly as entered.
             uitest::type(&w, QStringLiteral("txtHospNum"), QStringLiteral(" 0042"));
         },
         "", " 0042"},
        {"personal, hidden again under all",
         [](QWidget &w) {
             uitest::click(&w, QStringLiteral("chkAll"));
             uitest::click(&w, QStringLiteral("chkPersonal"));
             uitest::type(&w, QStringLiteral("txtHospNum"), QStringLiteral("H77"));
             // Ticking "all" again hides the personal box but does not undo it, so the number
             // typed before is still sent.
             uitest::click(&w, QStringLiteral("chkAll"));
             EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("chkPersonal")));
         },
         "", "H77"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        recorder.opened.clear();
        bool stillOpen = false;
        QString preparedBy;
        openThrough(QStringLiteral("frmReportCompany"), {{"ReportType", 2}}, [&](QWidget &w) {
            c.choose(w);
            // The blanks around the name are expected to be gone in the request, which carries
            // CHECKER.
            uitest::find<QComboBox>(&w, QStringLiteral("cboChecked"))
                ->setEditText(QStringLiteral("  CHECKER  "));
            // Which user is selected depends on the database, so the name is read from the dialog
            // instead of being written into the expectation.
            preparedBy =
                uitest::find<QComboBox>(&w, QStringLiteral("cboPrepared"))->currentText().trimmed();
            uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2024, 3, 1));
            uitest::click(&w, QStringLiteral("cmdGenerate"));
            stillOpen = w.isVisible();
        });
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(recorder.opened.size(), 1u);
        // The whole request is compared at once, so the order of the inputs counts as well as
        // their values.
        EXPECT_EQ(
            inputsText(recorder.opened[0]),
            QStringLiteral(
                "Company=%1;CompanyID=%2;PrepareBy=%3;CheckedBy=CHECKER;StartDate=03/01/2024;"
                "EndDate=03/15/2024;WhatReport=22")
                .arg(QString::fromLatin1(c.company), QString::fromLatin1(c.companyId), preparedBy));
    }
}

// Generate stops with a message when a personal account has no number, sends nothing to the viewer
// and puts the cursor where the number belongs.
TEST_F(UnderpaymentDialog, a_personal_account_needs_its_hospital_number)
{
    bool focused = false;
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Pls type hospital number."), ui::Answer::Ok)
            .title(QStringLiteral("Message"))
            .icon(ui::Icon::Information);
        openThrough(QStringLiteral("frmReportCompany"), {{"ReportType", 2}}, [&](QWidget &w) {
            uitest::click(&w, QStringLiteral("chkAll"));
            uitest::click(&w, QStringLiteral("chkPersonal"));
            // Nothing was typed into txtHospNum, so this click has to raise the message queued
            // above.
            uitest::click(&w, QStringLiteral("cmdGenerate"));
            // The control that holds the focus whenever the window is active.
            focused = w.focusWidget() == uitest::find<QLineEdit>(&w, QStringLiteral("txtHospNum"));
        });
    }
    EXPECT_TRUE(recorder.opened.empty());
    EXPECT_TRUE(focused);
}

// ---- from the menu to the report, on the demo hospital ----------------------------------

namespace {

// What a real viewer showed: its report number, its template and its data rows.
struct Showing
{
    int whatReport = 0;
    QString report;
    // The counts start at -1, which tells a viewer without a report from a report without rows.
    qsizetype rows = -1;
    int workRows = -1; // the clerk's prepared rows while it was open
};

// Built directly on DialogTest, without the recorder of the fixtures above, so that the real
// viewer opens and loads a real report.
class MenuToReport : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        // The reports folder is shared by the whole program, so it is reset for the tests that
        // follow.
        report::setReportsFolder(QString());
        DialogTest::TearDownDb();
    }

    // Chooses the item, then in the dialog runs `fill` and generates; the real viewer's report
    // is recorded and the viewer closed.
    Showing run(const char *item, const std::function<void(QWidget &)> &fill)
    {
        Showing s;
        frmReportList list;
        // The two hooks are nested in the order the windows appear. The outer one is set before
        // the menu item is triggered, the inner one after the dialog is filled and just before
        // Generate.
        uitest::onNextWindow([&](QWidget *dialog) {
            fill(*dialog);
            ui::ModalHost::onNextShown([&](QWidget *widget) {
                // A window that is not a report viewer, such as a message, fails the cast. The
                // result then keeps its starting values, and the window is closed all the same.
                if (auto *v = qobject_cast<ReportViewerWindow *>(widget)) {
                    s.whatReport = v->WhatReport;
                    if (report::Report *r = v->currentReport()) {
                        s.report = r->name();
                        s.rows = r->document()->rows.size();
                    }
                }
                // Counted while the viewer is open, because the status dialog deletes these rows
                // as soon as the viewer has returned.
                s.workRows =
                    conn()
                        .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_Underpaid WHERE "
                                              "EmployeeCode = ?"),
                               {user()})
                        .value(0)
                        .toInt();
                widget->close();
            });
            uitest::click(dialog, QStringLiteral("cmdGenerate"));
            // Generate can leave the dialog open, so it is closed from here.
            dialog->close();
        });
        QAction *a = admin::UserSetting::findItem(&list, QString::fromLatin1(item));
        EXPECT_NE(a, nullptr) << item;
        if (a) {
            // A disabled action ignores trigger(), so the item is enabled whatever the clerk's
            // rights say.
            a->setEnabled(true);
            a->trigger();
        }
        // A hook that never fired would otherwise catch a window of a later test.
        ui::ModalHost::clearHooks();
        return s;
    }
};

} // namespace

// The member type is looked up in the data first, so that the report has at least one claim to
// show whatever the demo hospital holds.
TEST_F(MenuToReport, the_updated_overpaid_list_shows_the_clerks_prepared_rows)
{
    // The member type of the demo's earliest claim paid beyond its hospital claim.
    const QString claim = procedures::hospitalClaimSql(QStringLiteral("p.IDNum"));
    // Both fragments refer to p.IDNum, so the query below must keep p as the alias of
    // tbMedPatient.
    const QString paid = procedures::totalPaidSql(QStringLiteral("p.IDNum"));
    // IDNum settles ties between equal discharge dates, which keeps the pick the same from run to
    // run. The limit of 1 January 2000 matches the start date entered in the dialog below.
    const QString type =
        conn()
            .query(QStringLiteral(
                       "SELECT t.Name FROM Benevant.tbMedPatient p JOIN Benevant.tbMedType t "
                       "ON t.code = p.MemberType WHERE p.DischargeDate >= ? AND %1 > %2 "
                       "ORDER BY p.DischargeDate, p.IDNum LIMIT 1")
                       .arg(paid, claim),
                   {QDateTime(QDate(2000, 1, 1), QTime(0, 0))})
            .value(0)
            .toString();
    ASSERT_FALSE(type.isEmpty()) << "the demo hospital has claims paid beyond the bill";
    const Showing s = run("mnuOverPaidUpdated", [&](QWidget &dialog) {
        uitest::choose(&dialog, "cmbType", type);
        uitest::find<QDateEdit>(&dialog, QStringLiteral("dpStart"))->setDate(QDate(2000, 1, 1));
    });
    EXPECT_EQ(s.whatReport, 5);
    EXPECT_FALSE(s.report.isEmpty());
    EXPECT_GT(s.workRows, 0) << type.toStdString();
    // The report shows exactly the prepared rows. The check above rules out two untouched counts
    // of -1 passing as equal.
    EXPECT_EQ(s.rows, s.workRows);
    // Once the dialog has finished, the clerk has no prepared rows left.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                   {user()})
            .value(0)
            .toInt(),
        0);
}

// The box for all companies is left as it opens, so just the start date is filled in.
TEST_F(MenuToReport, the_underpayment_summary_opens_on_every_company)
{
    const Showing s = run("mnuSummVLDAUnderpaid", [](QWidget &dialog) {
        uitest::find<QDateEdit>(&dialog, QStringLiteral("dpStart"))->setDate(QDate(2000, 1, 1));
    });
    EXPECT_EQ(s.whatReport, 22);
    // A name is recorded only when the viewer holds a report, so this shows that one was loaded.
    EXPECT_FALSE(s.report.isEmpty());
}
