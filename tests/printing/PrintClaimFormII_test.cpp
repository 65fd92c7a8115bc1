#include "PrintingTest.h"
#include "support/Amounts.h"

#include "printing/Barcode128.h"
#include "printing/ClaimFormData.h"
#include "printing/ClaimFormTemplates.h"
#include "printing/PrintClaimFormII.h"
#include "printing/frmForm2.h"
#include "printing/frmViewForm2.h"

#include "support/Prompts.h"

#include "app/PrintCheck.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/report/Printing.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/UserSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace printing;
using uitest::PromptScript;

// The flag for the server date can override the era: type 3 of the Forms era gives
// NewClaimForm2.rpt normally but NewClaimWithICD.rpt with the flag set, the same file the Old era
// uses. In the CaseRate era types 3 and 5 share one template. Type numbers outside 1 to 12, such
// as 0 and 13, give an empty name.
TEST(ClaimFormTemplates, template_by_form_type_era_and_server_date)
{
    struct Case
    {
        int type;
        Era era;
        bool before;
        const char *file;
    };
    for (const Case c : {Case{1, Era::CaseRate, false, "NewClaim.rpt"},
                         Case{2, Era::Old, true, "NewClaim_Old.rpt"},
                         Case{3, Era::CaseRate, false, "NewClaimForm2ACR.rpt"},
                         Case{3, Era::Forms, false, "NewClaimForm2.rpt"},
                         Case{3, Era::Old, false, "NewClaimWithICD.rpt"},
                         Case{3, Era::Forms, true, "NewClaimWithICD.rpt"},
                         Case{4, Era::CaseRate, false, "NewClaimForm2_Preprinted.rpt"},
                         Case{4, Era::Forms, true, "NewClaimWithICD_PrePrinted.rpt"},
                         Case{5, Era::CaseRate, false, "NewClaimForm2ACR.rpt"},
                         Case{5, Era::Old, false, "NewClaimMaternity.rpt"},
                         Case{6, Era::Forms, false, "NewClaimForm2_Preprinted.rpt"},
                         Case{6, Era::Forms, true, "NewClaimMaternity_Preprinted.rpt"},
                         Case{7, Era::Old, true, "NewClaimTBDots.rpt"},
                         Case{8, Era::Forms, false, "NewClaimTBDotsPreprinted.rpt"},
                         Case{9, Era::Forms, false, "NewClaimForm2_Preprinted_2.rpt"},
                         Case{10, Era::Forms, false, "NewClaimForm2_2.rpt"},
                         Case{11, Era::Forms, false, "NewClaimForm2_Preprinted_3.rpt"},
                         Case{12, Era::Forms, false, "NewClaimForm2_3.rpt"},
                         Case{13, Era::Forms, false, ""},
                         Case{0, Era::Forms, false, ""}})
        EXPECT_EQ(templateFor(c.type, c.era, c.before), QString::fromLatin1(c.file)) << c.type;
}

// Extends the printing fixture with report templates, user settings in a temporary folder, and a
// printer whose answer a test can choose. Tests read the outcome from prints, previewStillOpen and
// reports.
class Driver : public PrintingTest
{
protected:
    void SetUpDb() override
    {
        PrintingTest::SetUpDb();
        // A fatal failure in the base setup returns from that function only, so it is checked
        // before the database connection is handed on.
        if (HasFatalFailure())
            return;
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
        ASSERT_TRUE(m_dir.isValid());
        // Keeps the tracking-number option away from the real user's settings and lets a test
        // start with that option not yet written.
        ui::UserSettings::setStorageForTests(m_dir.filePath(QStringLiteral("user.ini")));
        // The return value plays the printer dialog: false means cancelled. Cancelled prints are
        // not counted, so prints is the number of accepted ones.
        m_before = report::Printing::setScriptForTests([this](const report::Document &) {
            if (printerAccepts)
                ++prints;
            return printerAccepts;
        });
        // Turns off the follow-up parts and the diagnosis printout, so a test that wants one of
        // them switches it on itself before printing.
        app::Settings().IsAllowLockedFormsPrinting = true;
        app::Settings().isPart34onEntry = false;
        app::Settings().IsAllowSeparatePart45 = false;
        app::Settings().isAllowPrintPartV = false;
        app::Settings().isAllowPrintOutDiagnosis = false;
        // Created last and released first in TearDownDb, because the opener it registers holds a
        // reference to the reports vector.
        m_reports = std::make_unique<ScopedReports>(reports);
    }
    void TearDownDb() override
    {
        m_reports.reset();
        report::Printing::setScriptForTests(m_before);
        ui::UserSettings::setStorageForTests(QString());
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        PrintingTest::TearDownDb();
    }

    // The report viewer and the sign-in stood in for.
    struct ScopedReports
    {
        explicit ScopedReports(std::vector<app::WindowRequest> &out)
        {
            // The stand-in shows every report number.
            app::registerPrintCheck(QStringLiteral("frmView"), [](const app::WindowRequest &) {
                // An empty optional means the report can be shown; a text would be the reason why
                // it cannot.
                return std::optional<QString>();
            });
            app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                                [&out](const app::WindowRequest &r) {
                                                    // Keeps the request itself, so a test can check the
                                                    // properties that were handed to the viewer.
                                                    out.push_back(r);
                                                    return app::WindowResult{true, {}};
                                                });
        }
        ~ScopedReports() { app::WindowDispatch::unregisterOpener(QStringLiteral("frmView")); }
    };

    // A stored claim of the era with `diagnoses` lines.
    void storeClaim(const QString &id, const QDate &admitted, int diagnoses)
    {
        // The admission row goes in first, as the admission date decides the era when the claim is
        // printed.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate) VALUES (?, 'HT-1', ?)"),
                       {id, QDateTime(admitted, QTime(8, 30))});
        clsBenevant &c = claim(id, admitted, diagnoses);
        c.SaveClaim(conn()); // the claim and its diagnosis lines
    }

    // Presses the preview's print button on the next preview shown; `leaveOpen` for a
    // refused print, whose preview the test then closes.
    void pressPrintOnNextPreview(std::vector<QString> *titles = nullptr)
    {
        // The hook runs once, for the next modal window shown. The titles pointer is captured by
        // value, so the vector it points to has to live until that preview appears.
        ui::ModalHost::onNextShown([this, titles](QWidget *w) {
            if (titles)
                titles->push_back(w->windowTitle());
            auto *b = w->findChild<QAbstractButton *>(QStringLiteral("btnPrint"));
            // Inside the lambda a failed ASSERT leaves just the lambda, not the test that queued
            // it.
            ASSERT_TRUE(b);
            b->click();
            // Taken before the reject below, which would otherwise hide whether the print itself
            // had closed the preview.
            previewStillOpen = w->isVisible();
            // A refused print leaves the preview open, and the modal call would not return unless
            // it is closed here.
            if (w->isVisible())
                static_cast<QDialog *>(w)->reject();
        });
    }
    QString printedSheets(const QString &id)
    {
        // Keeps a claim without a row apart from a claim whose record is still empty; the first
        // gives <no row>, the second an empty text.
        return data::Form2Printed(conn(), id).value_or(QStringLiteral("<no row>"));
    }

    int prints = 0;
    bool printerAccepts = true;
    bool previewStillOpen = false;
    std::vector<app::WindowRequest> reports;

private:
    QTemporaryDir m_dir;
    report::Printing::Script m_before;
    std::unique_ptr<ScopedReports> m_reports;
};

// Ten diagnoses need three sheets, since two sheets hold eight. The 2020 admission puts the claim
// in the CaseRate era, hence the ACR template.
TEST_F(Driver, a_case_rate_claim_prints_one_sheet_per_four_diagnoses_each_numbered)
{
    storeClaim(QStringLiteral("990300"), QDate(2020, 2, 3), 10);
    std::vector<QString> sheets;
    // One hook is queued per expected sheet, because each serves a single preview. It notes the
    // template, the sheet number at position 196 and the index the re-print record goes by, which
    // have to agree.
    for (int i = 0; i < 3; ++i)
        ui::ModalHost::onNextShown([&](QWidget *w) {
            auto &form = *ClaimFormReport();
            sheets.push_back(form.name() + QLatin1Char(':') +
                             form.parameterFields().item(196).currentValues().value(0).toString() +
                             QLatin1Char(':') + frmViewForm2::Index());
            static_cast<QDialog *>(w)->reject();
        });
    PromptScript prompts;
    // This claim has no stored PTB answer, so the question comes up once for each of the three
    // sheets.
    for (int i = 0; i < 3; ++i)
        prompts.expect(QStringLiteral("Is it Hospital Claim?"), ui::Answer::No);
    // Rejecting a preview does not end the run: the second and third sheets are still offered, and
    // the call returns true.
    ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990300"), 3, false));
    EXPECT_EQ(sheets, (std::vector<QString>{QStringLiteral("NewClaimForm2ACR:1:1"),
                                            QStringLiteral("NewClaimForm2ACR:2:2"),
                                            QStringLiteral("NewClaimForm2ACR:3:3")}));
    EXPECT_EQ(prints, 0); // closed without printing
    // The shared report is released at the end, so a hook that reads it has to do so while the
    // preview is open.
    EXPECT_FALSE(ClaimFormReport());
}

// Form2Printed is a text of sheet numbers that grows with first prints: empty, then 1, then 12. A
// sheet whose number is already in it is a reprint and goes through the question and the password;
// an accepted reprint adds nothing.
TEST_F(Driver, the_guard_records_a_sheet_once_printed_and_asks_for_the_pass_on_a_reprint)
{
    storeClaim(QStringLiteral("990301"), QDate(2012, 2, 3), 1);
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isForm2Printed = 0, "
                                  "Form2Printed = '' WHERE IDNum = '990301'"));
    // Opens the preview directly, without PrintClaimFormII. The report kind, claim number and
    // sheet index are static members of frmViewForm2 and are set before the window is built.
    auto show = [&](const QString &index) {
        openClaimForm(QStringLiteral("NewClaimForm2.rpt"));
        frmViewForm2::setWhatReport(1);
        frmViewForm2::setIDNum(QStringLiteral("990301"));
        frmViewForm2::setIndex(index);
        frmViewForm2 w;
        pressPrintOnNextPreview();
        ui::ModalHost::exec(w);
    };
    // The printer dialog cancelled: nothing recorded, the preview stays open.
    printerAccepts = false;
    show(QStringLiteral("1"));
    EXPECT_TRUE(previewStillOpen);
    // The record is written after the printer accepts, so a cancelled dialog must leave it empty;
    // otherwise the next attempt would count as a reprint.
    EXPECT_EQ(printedSheets(QStringLiteral("990301")), QString());
    // First print of sheet 1, then sheet 2: no question.
    printerAccepts = true;
    show(QStringLiteral("1"));
    EXPECT_FALSE(previewStillOpen);
    EXPECT_EQ(printedSheets(QStringLiteral("990301")), QStringLiteral("1"));
    // Sheet 2 raises no question although sheet 1 is recorded, as the guard looks at the single
    // sheet and not at the claim as a whole.
    show(QStringLiteral("2"));
    EXPECT_EQ(printedSheets(QStringLiteral("990301")), QStringLiteral("12"));
    EXPECT_TRUE(app::lookups::IsForm2Printed(conn(), QStringLiteral("990301")));
    EXPECT_EQ(prints, 2);

    // Sheet 1 again: No keeps the preview open and prints nothing.
    {
        PromptScript prompts;
        prompts
            .expect(QStringLiteral("You have already printed this form! \nAre you sure do you want "
                                   "to print another copy?"),
                    ui::Answer::No)
            .title(QStringLiteral("MESSAGES"));
        show(QStringLiteral("1"));
        EXPECT_TRUE(previewStillOpen);
        EXPECT_EQ(prints, 2);
    }
    // Yes and a refused pass: "Access Denied".
    bool passAccepted = false;
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmPassword"), [&](const app::WindowRequest &) {
            return app::WindowResult{true, {{QStringLiteral("OKCharge"), passAccepted}}};
        });
    {
        PromptScript prompts;
        prompts.expect(QStringLiteral("You have already printed this form! \nAre you sure do you "
                                      "want to print another copy?"),
                       ui::Answer::Yes);
        prompts.expect(
            QStringLiteral(
                "Please ask assistance to Billing head for the security pass. Thank you."),
            ui::Answer::Ok);
        prompts.expect(QStringLiteral("Access Denied"), ui::Answer::Ok)
            .title(QStringLiteral("Message"));
        show(QStringLiteral("1"));
        // A refused password ends like a No: the preview stays open and the print count stays at
        // 2.
        EXPECT_TRUE(previewStillOpen);
        EXPECT_EQ(prints, 2);
    }
    // An accepted pass prints, and the record stays as it was.
    passAccepted = true;
    {
        PromptScript prompts;
        prompts.expect(QStringLiteral("You have already printed this form! \nAre you sure do you "
                                      "want to print another copy?"),
                       ui::Answer::Yes);
        prompts.expect(
            QStringLiteral(
                "Please ask assistance to Billing head for the security pass. Thank you."),
            ui::Answer::Ok);
        show(QStringLiteral("1"));
        EXPECT_FALSE(previewStillOpen);
        EXPECT_EQ(prints, 3);
    }
    // The opener refers to a local variable of this test, so it has to be removed before the test
    // ends.
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmPassword"));
    EXPECT_EQ(printedSheets(QStringLiteral("990301")), QStringLiteral("12"));

    // A blank form prints at once and records nothing.
    std::vector<QString> titles;
    // No prompt script is active here, as a blank form belongs to no claim and raises no reprint
    // question.
    pressPrintOnNextPreview(&titles);
    PrintBlankForm(5);
    EXPECT_EQ(prints, 4);
    EXPECT_EQ(titles, std::vector<QString>{QStringLiteral("Blank VLDA Form 2 ( Old )")});
    EXPECT_EQ(printedSheets(QStringLiteral("990301")), QStringLiteral("12"));
    // The form type is static and would otherwise carry over into later tests.
    frmViewForm2::setForm2Type(0);
}

// The tracking option reaches the report as the text of its Options formula, while the barcode and
// the PTB answer travel as the parameters at 109 and 85.
TEST_F(Driver, a_forms_era_claim_carries_the_barcode_and_the_tracking_option)
{
    storeClaim(QStringLiteral("990302"), QDate(2012, 2, 3), 1);
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedPatient SET TrackingNumber = 'TRK 1' WHERE IDNum = '990302'"));
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES ('990302', 'N')"));
    struct Case
    {
        bool prePrinted;
        const char *setting;
        int type;
        const char *formula;
    };
    // The cases build on one another. The first runs with the option not written and expects
    // false, the second stores true, and the third uses the preprinted form. The two kinds of form
    // take differently worded formula texts, so the comparison is exact down to the spaces.
    for (const Case k : {Case{false, nullptr, 3, "BooleanVar ShowTrackingNumber:=false"},
                         Case{false, "1", 3, "BooleanVar ShowTrackingNumber:=true"},
                         Case{true, "1", 4, "BooleanVar ShowTrackingNumber:= True as boolean"}}) {
        if (k.setting)
            ui::UserSettings::setPrintTrackingNumberForm2(QString::fromLatin1(k.setting) ==
                                                          QLatin1String("1"));
        WorkData().PrePrintedChosen = k.prePrinted;
        QString formula, barcode, ptb;
        // Copies the three texts while the preview is shown; after PrintClaimFormII returns, the
        // report they come from no longer exists.
        ui::ModalHost::onNextShown([&](QWidget *w) {
            auto &form = *ClaimFormReport();
            formula = form.formulaFields().find(QStringLiteral("{@Options}"))->text();
            barcode = form.parameterFields().item(109).currentValues().value(0).toString();
            ptb = form.parameterFields().item(85).currentValues().value(0).toString();
            static_cast<QDialog *>(w)->reject();
        });
        ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990302"), k.type, false));
        EXPECT_EQ(formula, QString::fromLatin1(k.formula));
        EXPECT_EQ(barcode, BarcodeText(QStringLiteral("TRK 1")));
        EXPECT_EQ(ptb, QStringLiteral("N")); // the stored answer, no question
    }
}

// With more than one doctor in a role the print does not show a sheet itself but opens frmForm2
// with the number of parts. Five surgeons give FormCount 5, even though the other roles have no
// doctors.
TEST_F(Driver, several_doctors_in_a_role_open_the_dialog_with_a_part_per_line)
{
    storeClaim(QStringLiteral("990303"), QDate(2012, 2, 3), 1);
    clsBenevant &c = *app::State().claims;
    for (int i = 1; i <= 5; ++i)
        c.Doctors.Surgeons.Add(i, QStringLiteral("S%1").arg(i), QStringLiteral("DR %1").arg(i),
                               QStringLiteral("SURGERY"), QDate(2012, 2, 4), exact("5000"),
                               exact("3000"), exact("2000"), QString(), QString(), QString());
    // storeClaim saved the claim before the surgeons were added, so it is saved again to bring
    // their lines into the database.
    c.SaveClaim(conn());
    QVariantMap seen;
    app::WindowDispatch::registerOpener(QStringLiteral("frmForm2"),
                                        [&](const app::WindowRequest &r) {
                                            // Collects the properties by name, so the checks below
                                            // do not depend on the order in which they were
                                            // passed.
                                            for (const auto &[n, v] : r.properties)
                                                seen.insert(n, v);
                                            return app::WindowResult{true, {}};
                                        });
    ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990303"), 6, true));
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmForm2"));
    EXPECT_EQ(seen.value(QStringLiteral("IDNum")).toString(), QStringLiteral("990303"));
    EXPECT_EQ(seen.value(QStringLiteral("FormCount")).toInt(), 5);
    // Form type 6, whose templates in the table above are preprinted ones, reaches the dialog with
    // Preprinted set.
    EXPECT_TRUE(seen.value(QStringLiteral("Preprinted")).toBool());
    EXPECT_TRUE(seen.value(QStringLiteral("HideDoctor")).toBool());

    // The dialog: five part buttons, the fifth printing the fifth surgeon.
    frmForm2 w;
    w.IDNum = QStringLiteral("990303");
    w.setPreprinted(false);
    w.setFormCount(5);
    // The buttons are numbered from zero, so cmdPart(4) is part 5.
    auto *part5 = w.findChild<QAbstractButton *>(QStringLiteral("cmdPart(4)"));
    ASSERT_TRUE(part5);
    EXPECT_TRUE(part5->isEnabled());
    QString physician, index, part;
    // The same number has to come through in three ways: the fifth surgeon at position 60, the
    // part number at 94 and the index the re-print record uses.
    ui::ModalHost::onNextShown([&](QWidget *v) {
        physician =
            ClaimFormReport()->parameterFields().item(60).currentValues().value(0).toString();
        part = ClaimFormReport()->parameterFields().item(94).currentValues().value(0).toString();
        index = frmViewForm2::Index();
        static_cast<QDialog *>(v)->reject();
    });
    PromptScript prompts;
    prompts.expect(QStringLiteral("Is it Hospital Claim?"), ui::Answer::Yes);
    part5->click();
    EXPECT_EQ(physician, QStringLiteral("DR 5"));
    EXPECT_EQ(index, QStringLiteral("5"));
    EXPECT_EQ(part, QStringLiteral("5"));
    EXPECT_EQ(ClaimFormReport(), nullptr);
}

TEST_F(Driver, part_five_carries_this_claims_ptb_answer_and_a_skipped_doctor_counts_nothing)
{
    app::Settings().isAllowPrintPartV = true;
    storeClaim(QStringLiteral("990304"), QDate(2008, 2, 3), 1);
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES ('990304', 'N')"));
    // The patient's share at the range's edge and a doctor's fee past six digits reach the
    // part as the exact amounts.
    clsBenevant &c = *app::State().claims;
    // The two shares add up to 999,999,999,999.99, the value expected in TotalDeduction. Passing
    // it on as a rounded or shortened number would change the digits.
    c.Amounts.HospitalCharges.PatientRoomBoard = exact("999999999999.89");
    c.Amounts.HospitalCharges.PatientDrugs = exact("0.1");
    c.Doctors.Physicians.Add(1, QStringLiteral("DR D1"), QStringLiteral("D1"),
                             QStringLiteral("VISITS"), QDate(2008, 2, 4), exact("1234567.89"),
                             exact("1234567.89"), db::Money(), QString(), QString(), QString());
    c.SaveClaim(conn());
    // The shared lookup result says Y while the claim has N stored. The N expected in Title below
    // shows that the claim's own answer wins over the leftover.
    app::lookups::Results().PTBAnswer = QStringLiteral("Y"); // what an earlier print left
    ui::ModalHost::onNextShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    PromptScript prompts; // no question: the claim holds its answer
    ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990304"), 1, false));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].property(QStringLiteral("WhatReport")).toInt(), 37);
    EXPECT_EQ(reports[0].property(QStringLiteral("Title")).toString(), QStringLiteral("N"));
    EXPECT_EQ(reports[0].property(QStringLiteral("MedicType")).toString(), QStringLiteral("2"));
    // Compared as plain digits without thousands separators, which is how the amounts are handed
    // to the viewer, unlike the grouped figures printed on the form.
    EXPECT_EQ(reports[0].property(QStringLiteral("TotalDeduction")).toString(),
              QStringLiteral("999999999999.99"));
    EXPECT_EQ(reports[0].property(QStringLiteral("TotalPF")).toString(),
              QStringLiteral("1234567.89"));
}

// The client name alone changes between the rows, so a missing part V can be put down to that
// comparison. A different case or a trailing blank makes the name another client, and part V
// prints.
TEST_F(Driver, part_five_of_the_old_era_is_left_out_for_gotra_alone)
{
    app::Settings().isAllowPrintPartV = true;
    storeClaim(QStringLiteral("990306"), QDate(2008, 2, 3), 1);
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES ('990306', 'N')"));
    struct Row
    {
        const char *client;
        bool partFive;
    };
    // Codes are compared exactly: a near code prints it as every other client does.
    for (const Row r : {Row{"GOTRA", false}, Row{"YBAV", true}, Row{"QRV", true}, Row{"KZV", true},
                        Row{"gotra", true}, Row{"GOTRA ", true}}) {
        SCOPED_TRACE(r.client);
        app::Settings().ClientName = QString::fromLatin1(r.client);
        // The vector collects requests across the loop; without clearing it, report 37 from one
        // client would count for the next.
        reports.clear();
        ui::ModalHost::onNextShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        PromptScript prompts;
        ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990306"), 1, false));
        // Searches for report 37 instead of counting the requests, so another follow-up report
        // would not disturb the result.
        const bool shown = std::any_of(reports.begin(), reports.end(), [](const auto &q) {
            return q.property(QStringLiteral("WhatReport")).toInt() == 37;
        });
        EXPECT_EQ(shown, r.partFive);
    }
}

TEST_F(Driver, a_follow_up_report_the_viewer_cannot_show_is_named_plainly)
{
    app::Settings().isAllowPrintPartV = true;
    storeClaim(QStringLiteral("990305"), QDate(2008, 2, 3), 1);
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES ('990305', 'Y')"));
    // Replaces the check the fixture registered and refuses report 37 alone. The fixture registers
    // its own again before the next test.
    app::registerPrintCheck(QStringLiteral("frmView"), [](const app::WindowRequest &r) {
        return r.property(QStringLiteral("WhatReport")).toInt() == 37
                   ? std::optional<QString>(QStringLiteral("no such report"))
                   : std::optional<QString>();
    });
    ui::ModalHost::onNextShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    PromptScript prompts;
    // The question box carries the reason given by the check, and the print still returns true: a
    // follow-up that cannot be shown does not undo the form already previewed.
    prompts.expect(QStringLiteral("Part V (report 37) is not in this build: no such report"),
                   ui::Answer::Ok);
    ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990305"), 1, false));
    // The check runs before the opener, so a refused report must not reach the viewer at all.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Driver, after_the_last_case_rate_sheet_parts_3_and_4_are_of_the_admission_printed)
{
    // Overrides the fixture's false, so that parts 3 and 4 follow the last sheet. With one
    // diagnosis the first sheet is also the last.
    app::Settings().isPart34onEntry = true;
    storeClaim(QStringLiteral("990306"), QDate(2020, 2, 3), 1);
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES ('990306', 'N')"));
    // Set to a different claim on purpose: if the follow-up took its number from the program's
    // current row, the final check would see 100041 instead of 990306.
    app::State().CurrentIDNum = QStringLiteral("100041"); // the main window's row is another claim
    QString printed;
    app::WindowDispatch::registerOpener(
        QStringLiteral("Parts34ACRFormat"), [&](const app::WindowRequest &r) {
            printed = r.property(QStringLiteral("IDNum")).toString();
            return app::WindowResult{true, {}};
        });
    ui::ModalHost::onNextShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    ASSERT_TRUE(PrintClaimFormII(QStringLiteral("990306"), 3, false));
    app::WindowDispatch::unregisterOpener(QStringLiteral("Parts34ACRFormat"));
    EXPECT_EQ(printed, QStringLiteral("990306"));
}

// The option is written just where a template already has an Options formula; a report without one
// gains no formula and causes no error. In the second report the whole text is replaced, so the
// blanks around the := disappear, and the formula next to it keeps its value.
TEST(ClaimFormTemplates, a_template_without_the_options_formula_is_left_as_it_is)
{
    auto plain = report::Report::fromText(
        QStringLiteral("report \"X\"\nreportheader height=1\n  text 0 0 1 0.2 \"x\"\n"),
        QStringLiteral("X.brt"));
    setTrackingNumberOption(*plain, true, false);
    EXPECT_EQ(plain->formulaFields().count(), 0);
    auto with =
        report::Report::fromText(QStringLiteral("report \"X\"\nformula Other = 1\nformula Options "
                                                "= BooleanVar ShowTrackingNumber := false\n"
                                                "reportheader height=1\n  text 0 0 1 0.2 \"x\"\n"),
                                 QStringLiteral("X.brt"));
    setTrackingNumberOption(*with, true, false);
    EXPECT_EQ(with->formulaFields().find(QStringLiteral("{@Options}"))->text(),
              QStringLiteral("BooleanVar ShowTrackingNumber:=true"));
    EXPECT_EQ(with->formulaFields().find(QStringLiteral("{@Other}"))->text(), QStringLiteral("1"));
}

// The demo hospital's claims of the three eras, stored as the entry window stores a claim
// (blank diagnosis and doctor lines included), printed with the hospital's own era dates.
class DemoEraClaims : public Driver
{
protected:
    // Replaces the era dates of the base fixture with those stored for the demo hospital, since
    // its claims were entered against these. The base setup has to run first, because it provides
    // the connection used for the query.
    void SetUpDb() override
    {
        Driver::SetUpDb();
        if (HasFatalFailure())
            return;
        const db::ResultSet h =
            conn().query(QStringLiteral("SELECT FormsImplementationDate, "
                                        "ACRFormsImplementationDate FROM Benevant.tbMedHospital"));
        app::Settings().FormsImplementationDate =
            h.dateTime(QStringLiteral("FormsImplementationDate"));
        app::Settings().ACRFormsImplementationDate =
            h.dateTime(QStringLiteral("ACRFormsImplementationDate"));
    }

    // The era's stored claim with the most written diagnosis lines (a claim without a PTB
    // question), and how many it has.
    std::pair<QString, int> claimOf(Era era)
    {
        // The ranges include their start and leave out their end, so a claim admitted on a
        // boundary date belongs to the newer era. The years 1900 and 2100 serve as open ends for
        // the first and last era.
        const QDateTime forms = app::Settings().FormsImplementationDate;
        const QDateTime caseRate = app::Settings().ACRFormsImplementationDate;
        const QDateTime from = era == Era::Old     ? QDateTime(QDate(1900, 1, 1), QTime(0, 0))
                               : era == Era::Forms ? forms
                                                   : caseRate;
        const QDateTime to = era == Era::Old     ? forms
                             : era == Era::Forms ? caseRate
                                                 : QDateTime(QDate(2100, 1, 1), QTime(0, 0));
        // Blank diagnosis lines are left out of the count. Ties are settled by the claim number,
        // so repeated runs pick the same claim. The stored N answer means that printing it raises
        // no PTB question.
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT p.IDNum, (SELECT COUNT(*) FROM "
                                        "Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum "
                                        "AND d.Diagnosis <> '') AS n FROM Benevant.tbMedPatient p "
                                        "JOIN Benevant.tbMedActual a ON "
                                        "a.IDNum = p.IDNum WHERE p.isClaimStored = 1 AND a.isPTB = "
                                        "'N' AND p.AdmissionDate >= ? "
                                        "AND p.AdmissionDate < ? ORDER BY n DESC, p.IDNum LIMIT 1"),
                         {from, to});
        // Gives an empty number and a count of zero, which is why callers check the number before
        // using it.
        if (rs.isEmpty())
            return {};
        return {rs.text(QStringLiteral("IDNum")), rs.integer(QStringLiteral("n"))};
    }
    // The stored diagnosis lines' `column`, line by line.
    QStringList diagnoses(const QString &id, const char *column)
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT %1 AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID")
                .arg(QLatin1String(column)),
            {id});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
    // The name a stored doctor line prints: "n/a" for a blank line.
    QString doctor(const QString &id, const char *type, int line, bool byGridRow = false)
    {
        // A line can be looked up by its LineNo or by its GridRow, two numberings that need not
        // agree. A null or empty doctor code counts as a blank line, and the form is then expected
        // to show n/a.
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT DocName FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                                        "AND DocType = ? AND %1 = ? "
                                        "AND COALESCE(DocCode, '') <> ''")
                             .arg(byGridRow ? QStringLiteral("GridRow") : QStringLiteral("LineNo")),
                         {id, QString::fromLatin1(type), line});
        return rs.isEmpty() ? QStringLiteral("n/a") : rs.text(QStringLiteral("DocName"));
    }
    int doctorsIn(const QString &id, const char *type)
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                                  "AND DocType = ? "
                                  "AND COALESCE(DocCode, '') <> ''"),
                   {id, QString::fromLatin1(type)})
            .integer(QStringLiteral("n"));
    }
    // Reads from the report now being previewed, so it may be called just inside a preview hook;
    // at other times there may be no report to read.
    static QString at(int position)
    {
        return ClaimFormReport()
            ->parameterFields()
            .item(position)
            .currentValues()
            .value(0)
            .toString();
    }
};

TEST_F(DemoEraClaims, a_case_rate_claim_prints_its_diagnosis_lines_details_and_first_doctors)
{
    const auto [id, written] = claimOf(Era::CaseRate);
    ASSERT_FALSE(id.isEmpty());
    // The count is pinned because the test needs more than 32 lines: 35 falls back to one sheet
    // where ten lines would take three.
    ASSERT_EQ(written, 35);
    // Makes sure that the doctor positions are compared with real names and not with n/a on both
    // sides.
    for (const char *role : {"P", "S", "A"})
        ASSERT_GE(doctorsIn(id, role), 1) << role;
    const QStringList text = diagnoses(id, "Diagnosis"), icd = diagnoses(id, "ICDCode"),
                      rvs = diagnoses(id, "RVSCode"), operation = diagnoses(id, "RelatedOperation");
    std::vector<QString> sheets;
    QMap<int, QString> shown;
    ui::ModalHost::onNextShown([&](QWidget *w) {
        sheets.push_back(ClaimFormReport()->name() + QLatin1Char(':') + at(196));
        for (int p : {53, 60, 67,  74,  78,  79,  83,  86,  87,  88,
                      89, 90, 164, 174, 197, 198, 201, 203, 199, 206})
            shown.insert(p, at(p));
        static_cast<QDialog *>(w)->reject();
    });
    PromptScript none;
    ASSERT_TRUE(PrintClaimFormII(id, 3, false));
    // More than 32 lines print on one sheet; its lines are this claim's.
    EXPECT_EQ(sheets, std::vector<QString>{QStringLiteral("NewClaimForm2ACR:1")});
    // clang-format off
    const QMap<int, QString> expected = {
        {53, doctor(id, "P", 1)}, {60, doctor(id, "S", 1)}, {67, doctor(id, "A", 1)},
        {74, text[0]},  {78, text[4]},  {79, icd[0]},  {83, icd[4]},   {86, id},
        {87, text[5]},  {88, text[6]},  {89, icd[5]},  {90, icd[6]},   {164, operation[0]},
        {174, rvs[0]},  {197, text[7]}, {198, text[8]}, {201, text[9]}, {203, text[11]},
        {199, icd[7]},  {206, icd[11]}};
    // clang-format on
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(shown.value(it.key()), it.value()) << "position " << it.key();
    // Guards against an empty comparison: if the stored text were blank, the position check above
    // would pass with nothing printed.
    EXPECT_FALSE(text[0].isEmpty());
    EXPECT_FALSE(rvs[0].isEmpty()) << "the claim's operation on its first line";
}

// Both eras go to the dialog because several roles have more than one doctor. The number of parts
// is taken from the recorded request and given to a real frmForm2, whose buttons are then pressed
// one after another.
TEST_F(DemoEraClaims, claims_of_the_two_older_eras_print_a_part_per_doctor_line)
{
    for (const Era era : {Era::Old, Era::Forms}) {
        const auto [id, written] = claimOf(era);
        SCOPED_TRACE(id.toStdString());
        ASSERT_FALSE(id.isEmpty());
        ASSERT_EQ(written, 35);
        // Several doctors in every role.
        for (const char *role : {"P", "S", "A", "C"})
            ASSERT_GE(doctorsIn(id, role), 2) << role;
        const QStringList text = diagnoses(id, "Diagnosis"), icd = diagnoses(id, "ICDCode");

        QVariantMap seen;
        app::WindowDispatch::registerOpener(QStringLiteral("frmForm2"),
                                            [&](const app::WindowRequest &r) {
                                                for (const auto &[n, v] : r.properties)
                                                    seen.insert(n, v);
                                                return app::WindowResult{true, {}};
                                            });
        PromptScript none;
        ASSERT_TRUE(PrintClaimFormII(id, 3, false));
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmForm2"));
        const int parts = seen.value(QStringLiteral("FormCount")).toInt();
        EXPECT_EQ(parts, 4); // physicians 1 to 4, surgeons and anesthesiologists 1 to 4

        frmForm2 w;
        w.IDNum = id;
        w.setPreprinted(false);
        w.setFormCount(parts);
        for (int k = 1; k <= parts; ++k) {
            SCOPED_TRACE(k);
            QMap<int, QString> shown;
            // Queued anew for each part, as one hook serves one preview. The values are copied
            // before the reject, because the report goes away with the print.
            ui::ModalHost::onNextShown([&](QWidget *v) {
                for (int p : {53, 60, 67, 74, 78, 79, 83, 94, 101})
                    shown.insert(p, at(p));
                static_cast<QDialog *>(v)->reject();
            });
            auto *part = w.findChild<QAbstractButton *>(QStringLiteral("cmdPart(%1)").arg(k - 1));
            ASSERT_TRUE(part);
            part->click();
            // The first two parts take the physician by line number 1 and 2. Parts 3 and 4 take
            // the one at grid row 9 and 13, that is 4 * (k - 1) + 1, so a physician line and a
            // part do not share one numbering throughout.
            const QString physician =
                k <= 2 ? doctor(id, "P", k) : doctor(id, "P", k == 3 ? 9 : 13, true);
            EXPECT_EQ(shown.value(53), physician);
            EXPECT_EQ(shown.value(60), doctor(id, "S", k));
            EXPECT_EQ(shown.value(67), doctor(id, "A", k));
            if (era == Era::Forms) {
                // Position 101 is compared for the Forms era alone. Its doctor sits at grid row 4
                // * k - 1, so parts 1 to 4 use rows 3, 7, 11 and 15.
                EXPECT_EQ(shown.value(101), doctor(id, "C", 4 * k - 1, true));
            }
            EXPECT_EQ(shown.value(94), QString::number(k));
            // The diagnosis lines do not move on with the part: parts 1 to 4 repeat the first
            // lines of the claim, and it is the doctors that change.
            EXPECT_EQ(shown.value(74), text[0]);
            EXPECT_EQ(shown.value(78), text[4]);
            EXPECT_EQ(shown.value(79), icd[0]);
            EXPECT_EQ(shown.value(83), icd[4]);
        }
    }
}
