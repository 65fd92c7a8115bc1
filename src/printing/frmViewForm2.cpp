/*
 * Previews the claim form report that the printing code currently holds and takes over the
 * viewer's print button. The inputs are static and must be set before construction, since the
 * constructor loads the title and the report at once. A click on print checks the sheets already
 * recorded for the claim, asks for the password on a repeat, prints, records a first print and
 * closes the window. Destroying the window also releases the shared report, so the next preview
 * needs one prepared anew.
 */
#include "printing/frmViewForm2.h"

#include "printing/ClaimFormData.h"
#include "printing/ClaimFormTemplates.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/report/ReportPreview.h"
#include "platform/ui/BusyCursor.h"

#include <QVBoxLayout>

namespace {
struct ViewForm2Inputs
{
    int WhatReport = 0;
    QString IDNum;
    QString Index;
    int Form2Type = 0;
};
// One record for all instances, created on first use and kept until the program ends.
ViewForm2Inputs &inputs()
{
    static ViewForm2Inputs in;
    return in;
}
} // namespace

int frmViewForm2::WhatReport() { return inputs().WhatReport; }
void frmViewForm2::setWhatReport(int v) { inputs().WhatReport = v; }
QString frmViewForm2::IDNum() { return inputs().IDNum; }
void frmViewForm2::setIDNum(const QString &v) { inputs().IDNum = v; }
QString frmViewForm2::Index() { return inputs().Index; }
void frmViewForm2::setIndex(const QString &v) { inputs().Index = v; }
int frmViewForm2::Form2Type() { return inputs().Form2Type; }
void frmViewForm2::setForm2Type(int v) { inputs().Form2Type = v; }

frmViewForm2::frmViewForm2(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmViewForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    CRViewer1 = new report::ReportPreview(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    resize(1000, 700); // within 1366x768 with the frame
    bind(CRViewer1, &report::ReportPreview::printButtonClicked,
         &frmViewForm2::CRViewer1_PrintButtonClicked);
    Form_Load();
}

frmViewForm2::~frmViewForm2()
{
    // The viewer lets go of the report before it is released; in the other order it would still be
    // showing a report already given up.
    CRViewer1->clear();
    printing::releaseClaimForm();
}

void frmViewForm2::Form_Load()
{
    ui::BusyCursor busy;
    // The type changes only the title here; a value outside 1 to 4 keeps "Form II Printing".
    switch (Form2Type()) {
    case 1:
        setWindowTitle(QStringLiteral("VLDA Form 2 ( Old )"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Blank VLDA Form 2 ( Old )"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("VLDA Form 2 ( New )"));
        break;
    case 4:
        setWindowTitle(QStringLiteral("Blank VLDA Form 2 ( New )"));
        break;
    default:
        break;
    }
    // Without a prepared report the window opens with an empty viewer.
    if (printing::ClaimFormReport())
        CRViewer1->setReport(printing::ClaimFormReport());
}

// The printed sheets are kept as one string of codes and searched for this one: with "12"
// recorded, Index "2" is found and "3" is not. When the lookup returns nothing, the string read
// before stays.
bool frmViewForm2::WithForm2Printed()
{
    if (const auto printed = printing::data::Form2Printed(app::Db(), IDNum()))
        m_form2Printed = *printed;
    return m_form2Printed.contains(Index());
}

void frmViewForm2::CRViewer1_PrintButtonClicked(bool *useDefault)
{
    // The window prints the report itself, once, so that only a print the clerk sent is
    // recorded.
    *useDefault = false;
    bool record = false;
    // Other reports, or a hospital with the setting off, skip both the question and the recording
    // and go straight to the printer.
    if (WhatReport() == 1 && app::Settings().IsAllowLockedFormsPrinting) {
        // Also refills m_form2Printed, which the recording below extends, so this call is needed
        // even apart from its answer.
        const bool printedHere = WithForm2Printed();
        const bool printedFlag = app::lookups::IsForm2Printed(IDNum());
        // A repeat needs both signs, the sheet's code and the claim's printed flag; with only one
        // of them the print counts as a first one.
        if (printedHere && printedFlag) {
            if (ask(QStringLiteral("You have already printed this form! \nAre you sure do you want "
                                   "to print another copy?"),
                    QStringLiteral("MESSAGES")) != ui::Answer::Yes)
                return;
            tell(QStringLiteral(
                     "Please ask assistance to Billing head for the security pass. Thank you."),
                 QStringLiteral("MESSAGES"));
            app::WindowRequest r;
            r.window = QStringLiteral("frmPassword");
            r.parent = this;
            const app::WindowResult pass = app::WindowDispatch::open(r);
            // The early return leaves the preview open with nothing printed. With the pass given,
            // record stays false, so a repeat does not add its code again.
            if (!pass.flag(QStringLiteral("OKCharge"))) {
                tell(QStringLiteral("Access Denied"), QStringLiteral("Message"),
                     ui::Icon::Information);
                return;
            }
        } else {
            record = true;
        }
    }
    if (!CRViewer1->printReport())
        return; // the printer dialog was cancelled: nothing printed, nothing recorded
    // The whole string is passed, old codes included: "12" and Index "3" give "123".
    if (record)
        printing::data::RecordForm2Printed(app::Db(), IDNum(), m_form2Printed + Index());
    // Reached only after a print; a cancelled printer dialog leaves the window open for another
    // try.
    accept();
}
