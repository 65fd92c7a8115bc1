/*
 * Prints claim form 2 for an admission, from choosing the template to the follow-up reports.
 * PrintClaimFormII loads the claim and either hands a claim with several doctors to the dialog
 * window or calls printSheet for each copy. printSheet opens the template, fills the doctor lines
 * and the general layout, shows the preview, and then decides on further printouts from what the
 * fill left in the shared work area and lookup results. Those decisions must therefore come after
 * the fill, and the claim must be loaded before any of it.
 */
#include "printing/PrintClaimFormII.h"

#include "printing/Barcode128.h"
#include "printing/ClaimFormData.h"
#include "printing/ClaimFormTemplates.h"
#include "printing/ClaimFormWorkData.h"
#include "printing/DoctorParts.h"
#include "printing/FillClaimFormII.h"
#include "printing/frmViewForm2.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/PrintCheck.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/LookupResults.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/UserSettings.h"

#include <algorithm>

namespace printing {

namespace {

// The doctors of a role as the sheets count them: up to its last line naming a doctor. The
// entry stores every line of its grid, the empty ones too, and an empty line is no sheet.
template <typename Lines> int namedLines(const Lines &lines)
{
    for (int i = lines.Count(); i >= 1; --i)
        if (!lines.Item(i).DocCode.trimmed().isEmpty() ||
            !lines.Item(i).DocName.trimmed().isEmpty())
            return i;
    return 0;
}

// Compares the server's date, not the admission date, with the date the forms took effect; the
// template choice needs both.
bool serverBeforeForms()
{
    return app::State().ServerDate.date() < app::Settings().FormsImplementationDate.date();
}

// The window gets its report kind and ID number through the static setters of frmViewForm2, so
// callers set those before calling this.
void preview(QWidget *parent)
{
    frmViewForm2 w(parent);
    ui::ModalHost::exec(w);
}

// A follow-up printout of the report viewer; one the viewer cannot show is named plainly.
void showReport(app::WindowRequest r, const QString &what, QWidget *parent)
{
    r.window = QStringLiteral("frmView");
    r.parent = parent;
    // A report that cannot be shown ends in a message and a normal return, so the remaining
    // follow-ups of the sheet still run.
    if (const auto why = app::whyCannotPrint(r)) {
        ui::Prompt::show(QStringLiteral("%1 is not in this build: %2").arg(what, *why),
                         QStringLiteral("MESSAGE"), ui::Icon::Information, ui::Buttons::Ok,
                         std::nullopt, parent);
        return;
    }
    app::WindowDispatch::open(r);
}

// The claim's own PTB answer: the stored one, or the clerk's when none is stored.
QString ptbAnswer(const QString &idNum, QWidget *parent)
{
    // A true flag leads to the question. The clerk's answer goes into the shared lookup results,
    // where the Part V step can read it again.
    if (app::lookups::GetPTBFlag(idNum)) {
        const ui::Answer a =
            ui::Prompt::show(QStringLiteral("Is it Hospital Claim?"), QString(), ui::Icon::Question,
                             ui::Buttons::YesNo, std::nullopt, parent);
        app::lookups::Results().PTBAnswer =
            a == ui::Answer::Yes ? QStringLiteral("Y") : QStringLiteral("N");
    }
    // An answer other than "Y" counts as "N", an empty one too.
    return app::lookups::Results().PTBAnswer == QLatin1String("Y") ? QStringLiteral("Y")
                                                                   : QStringLiteral("N");
}

// The newer templates need both the server date and the admission to be on or after the date the
// forms took effect. With that date at 03/01, an admission of 02/27 printed on 03/05 still gets
// the ICD template, while one of 03/01 gets the new form.
QString dialogTemplate(bool prePrinted, const QDate &admitted)
{
    const QDate forms = app::Settings().FormsImplementationDate.date();
    if (prePrinted)
        return !serverBeforeForms() && admitted >= forms
                   ? QStringLiteral("NewClaimForm2_Preprinted.rpt")
                   : QStringLiteral("NewClaimWithICD_PrePrinted.rpt");
    if (serverBeforeForms())
        return QStringLiteral("NewClaimWithICD.rpt");
    return admitted >= forms ? QStringLiteral("NewClaimForm2.rpt")
                             : QStringLiteral("NewClaimWithICD.rpt");
}

// The parts 3 and 4 statement of client TQWN after each sheet.
void tqwnStatement(const QString &idNum, bool dialog, QWidget *parent)
{
    db::Connection &c = app::Db();
    const QString user = app::lookups::GetClaimUserID(idNum).trimmed();
    const QString id = idNum.trimmed();
    c.call(QStringLiteral("Benevant..Medic_CreateTempTable"), {id, user});
    // The two ways of printing tell in-patients apart differently: the dialog tests the whole
    // number, a direct print just its last character. The result picks the procedure that computes
    // the charges.
    const bool inPatient = dialog ? db::isNumericIDNum(id) : (!id.isEmpty() && id.back().isDigit());
    c.call(inPatient ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                     : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
           {id, user});
    // The dialog sets the print count to 1, while a direct print adds to the stored count, so 2
    // becomes 3.
    data::SetCountPrinting(c, id, dialog ? 1 : data::CountPrinting(c, id) + 1);
    app::WindowRequest r;
    r.set(QStringLiteral("PatientName"), app::lookups::GetPatientFullName(idNum))
        .set(QStringLiteral("TotalDeduction"), QString())
        .set(QStringLiteral("TotalPF"), QString())
        .set(QStringLiteral("UserID"), user)
        .set(QStringLiteral("IDNum"), idNum);
    // First case rate "4" has a report of its own, which also needs a report type; other claims
    // use report 61.
    if (app::lookups::GetFirstCaseRate(idNum) == QLatin1String("4"))
        r.set(QStringLiteral("ReportType"), 1).set(QStringLiteral("WhatReport"), 2);
    else
        r.set(QStringLiteral("WhatReport"), 61);
    showReport(r, QStringLiteral("Parts 3 and 4"), parent);
}

} // namespace

// The code is text; PrintClaimFormII turns it into the number of sheets of a case-rate claim.
QString GetDiagnosisCountCode(const QString &idNum)
{
    return data::GetDiagnosisCountCode(app::Db(), idNum);
}

// Prints one sheet and its follow-ups for the claim already loaded. A request from the dialog
// names a doctor line in part and uses its pre-printed box; a direct one goes by form type and
// copy number.
void printSheet(const SheetRequest &q, QWidget *parent)
{
    const auto &s = app::Settings();
    ClaimFormWorkData &w = WorkData();
    const QString &idNum = q.idNum;
    // Read first, because the era, the template and the choice of fields below all follow from the
    // admission date.
    const QDate admitted = requireAdmissionDate(idNum);
    const Era era = eraOf(admitted);
    // In the dialog, part 2 prints the second doctor of each role; a direct print shows the first.
    const int line = q.dialog ? q.part : 1;

    // a, b: the template and whether it carries the whole list of positions.
    QString templateName;
    bool newForm = true;
    if (q.dialog) {
        w.PrePrintedChosen = q.prePrintedBox;
        templateName = dialogTemplate(q.prePrintedBox, admitted);
    } else {
        templateName = templateFor(q.formType, era, serverBeforeForms());
        // Form types 3 to 8 carry the full list of positions. For other types the general fill
        // stops after position 51; a dialog sheet is always filled in full.
        newForm = q.formType >= 3 && q.formType <= 8;
    }
    // Without a template for this type and era nothing is printed, and the follow-up reports are
    // skipped as well.
    if (templateName.isEmpty())
        return;
    std::shared_ptr<report::Report> form = openClaimForm(templateName);
    FormFields f(*form);

    // c, d: the doctor lines, then the era's own fields. Their fee, HMO and deducted-fee
    // lookups read the claim in work: this one, not the one a window chose before.
    app::State().CurrentIDNum = app::State().claims->IDNum;
    // The physician line has to stay first, since it resets what the other roles add to. The flag
    // they leave decides on the services attachment further down.
    FillPhysicianPart(*form, line);
    FillSurgeonPart(*form, line);
    FillAnesthesiologistPart(*form, line);
    // A case-rate sheet from the dialog enters neither branch, so it gets no confinement details
    // and no cardiologist line.
    if (era == Era::CaseRate && !q.dialog) {
        FillConfinementInfo(*form, idNum);
    } else if (era == Era::Forms) {
        FillCardiologistPart(*form, line, idNum);
        if (!q.dialog && (q.formType == 5 || q.formType == 6))
            f.add(108, true);
        f.add(109, BarcodeText(app::lookups::GetTrackingNumber(idNum)));
        setTrackingNumberOption(*form, ui::UserSettings::printTrackingNumberForm2(),
                                w.PrePrintedChosen, q.dialog);
    }
    // e: the general layout.
    FillClaimFormII(*form, newForm, q.hideDoctor);
    // f, g: the maternity mark and the PTB answer.
    if (!q.dialog && (q.formType == 5 || q.formType == 6))
        f.add(84, QString());
    // Remembered for the Part V step, so that a clerk who has answered for this sheet is not asked
    // a second time.
    const bool asksPTB = q.dialog || q.formType == 3 || q.formType == 4;
    if (asksPTB)
        f.add(85, ptbAnswer(idNum, parent));
    // h, i, j: the sheet's numbers.
    if (app::clients::printsSheetNumber())
        f.add(94, q.dialog ? QString::number(q.part) : QStringLiteral("1"));
    if (app::clients::hasOwnPreFormsClaimForm() && era == Era::Old) {
        // Sheet number at 108 and page at 109; the second sheet further down writes "2" at 109.
        f.add(108, q.dialog ? QString::number(q.part) : QStringLiteral("1"));
        f.add(109, QStringLiteral("1"));
    }
    // Uses set, not add, so the copy number replaces whatever the position already holds.
    if (era == Era::CaseRate && !q.dialog)
        f.set(196, QString::number(q.copyNumber));

    // k: the preview.
    frmViewForm2::setWhatReport(1);
    // The viewer's static values must be in place before preview creates the window. The second
    // sheet below relies on this ID number, as it does not set it again.
    frmViewForm2::setIDNum(idNum);
    frmViewForm2::setIndex(QString::number(q.dialog ? q.part : q.copyNumber));
    preview(parent);

    // l: part IV apart.
    if ((q.dialog || era != Era::CaseRate) && s.IsAllowSeparatePart45)
        PrintBlankForm(5, parent);
    // m: part V, with this claim's own PTB answer.
    if (era == Era::Old && s.isAllowPrintPartV && !app::clients::skipsOldEraPartV()) {
        // Reuses the answer given for this sheet, or gets it now if the form type did not call for
        // one.
        const QString ptb = asksPTB ? app::lookups::Results().PTBAnswer : ptbAnswer(idNum, parent);
        // Type "1" is for a pre-printed choice and "2" for an in-patient number. For other claims
        // the clerk decides: Yes gives "4", No gives "2".
        QString medicType;
        const bool inPatient =
            q.dialog ? db::isNumericIDNum(idNum) : (!idNum.isEmpty() && idNum.back().isDigit());
        if (w.PrePrintedChosen)
            medicType = QStringLiteral("1");
        else if (inPatient)
            medicType = QStringLiteral("2");
        else
            medicType = ui::Prompt::show(QStringLiteral("Do you want Preprinted Part 5?"),
                                         QString(), ui::Icon::Question, ui::Buttons::YesNo,
                                         std::nullopt, parent) == ui::Answer::Yes
                            ? QStringLiteral("4")
                            : QStringLiteral("2");
        app::WindowRequest r;
        // The professional fees come from the shared lookup results and the deduction from the
        // patient-share total that fillCharges stored, so this has to follow the fill of the same
        // claim.
        r.set(QStringLiteral("MedicType"), medicType)
            .set(QStringLiteral("Title"), ptb)
            .set(QStringLiteral("IDNum"), idNum)
            .set(QStringLiteral("TotalPF"),
                 app::lookups::Results().ClaimFormFees.TotalPF.toPlainText())
            .set(QStringLiteral("TotalDeduction"), w.PatientShareTotal.toPlainText())
            .set(QStringLiteral("WhatReport"), 37);
        showReport(r, QStringLiteral("Part V (report 37)"), parent);
    }
    // o, p, q: the diagnoses, the out-patient series, the doctors' attachment.
    if ((q.dialog || era != Era::CaseRate) && s.isAllowPrintOutDiagnosis &&
        w.DiagnosisCount > s.AllowedPrintOutDiagnosis) {
        // The limit itself is still allowed: with a limit of 5, five diagnoses give no extra
        // report and six do.
        app::WindowRequest r;
        r.set(QStringLiteral("IDNum"), idNum).set(QStringLiteral("WhatReport"), 45);
        showReport(r, QStringLiteral("The diagnosis print-out (report 45)"), parent);
    }
    if (app::lookups::OpenOutDischarges(idNum)) {
        app::WindowRequest r;
        r.set(QStringLiteral("IDNum"), idNum)
            .set(QStringLiteral("StartDate"), app::lookups::GetFirstOutDischarge(idNum))
            .set(QStringLiteral("EndDate"), app::lookups::GetLastOutDischarge(idNum))
            .set(QStringLiteral("WhatReport"), 48);
        showReport(r, QStringLiteral("The out-patient discharges (report 48)"), parent);
    }
    if (app::clients::printsServicesAttachment() && w.SeeAttachedFlag) {
        app::WindowRequest r;
        r.set(QStringLiteral("IDNum"), idNum).set(QStringLiteral("WhatReport"), 56);
        showReport(r, QStringLiteral("The doctors' services attachment (report 56)"), parent);
    }
    // r: client TQWN's second sheet and statement.
    if (app::clients::printsClaimStatement()) {
        // An old-era claim with more diagnoses than allowed gets a second sheet. It is a newly
        // opened form, so the doctor lines and the whole layout are filled again, with the first
        // doctor of each role even when the dialog printed another part.
        if (era == Era::Old && w.DiagnosisCount > s.AllowedPrintOutDiagnosis) {
            std::shared_ptr<report::Report> second =
                openClaimForm(QStringLiteral("NewClaimWithICD.rpt"));
            FormFields g(*second);
            FillPhysicianPart(*second, 1);
            FillSurgeonPart(*second, 1);
            FillAnesthesiologistPart(*second, 1);
            FillClaimFormII(*second, true, q.dialog ? false : q.hideDoctor);
            g.add(84, QString());
            g.add(85, ptbAnswer(idNum, parent));
            g.add(108, q.dialog ? QString::number(q.part) : QStringLiteral("1"));
            g.add(109, QStringLiteral("2"));
            frmViewForm2::setWhatReport(1);
            preview(parent);
        }
        // Runs for these clients after either one or two sheets, in whichever era the claim falls.
        tqwnStatement(idNum, q.dialog, parent);
    }
}

// Returns false only when the claim does not load. True means the printing was carried through or
// handed to the dialog window, not that a sheet was shown.
bool PrintClaimFormII(const QString &idNum, int formType, bool hideDoctor, QWidget *parent)
{
    clsBenevant &claim = *app::State().claims;
    QString id = idNum;
    if (!claim.Load(id))
        return false;
    const Era era = eraOf(requireAdmissionDate(idNum));
    // Stays 0 for a case-rate claim, which therefore never goes to the dialog, however many
    // doctors it has.
    int doctors = 0;
    if (era != Era::CaseRate)
        doctors =
            std::max({namedLines(claim.Doctors.Physicians), namedLines(claim.Doctors.Surgeons),
                      namedLines(claim.Doctors.Anesthesiologists)});
    // A case-rate claim prints as many copies as its count code says. A code that is not a number
    // converts to 0, and the loop below then prints no sheet.
    const int sheets = era == Era::CaseRate ? GetDiagnosisCountCode(idNum).toInt() : 1;
    // The highest count among the three roles sets the number of forms: two physicians and three
    // surgeons give 3. With one doctor or none, the sheet is printed directly.
    if (doctors > 1) {
        app::WindowRequest r;
        r.window = QStringLiteral("frmForm2");
        r.parent = parent;
        r.set(QStringLiteral("IDNum"), idNum)
            .set(QStringLiteral("Preprinted"), formType == 6)
            .set(QStringLiteral("HideDoctor"), hideDoctor)
            .set(QStringLiteral("FormCount"), doctors);
        app::WindowDispatch::open(r);
        return true;
    }
    for (int copy = 1; copy <= sheets; ++copy) {
        SheetRequest q;
        q.idNum = idNum;
        q.formType = formType;
        q.hideDoctor = hideDoctor;
        // Counts from 1; printSheet writes it at position 196 of a case-rate sheet and passes it
        // to the viewer as its index.
        q.copyNumber = copy;
        printSheet(q, parent);
    }
    // The parts 3 and 4 of the admission just printed.
    if (app::Settings().isPart34onEntry && era == Era::CaseRate) {
        app::WindowRequest r;
        r.window = QStringLiteral("Parts34ACRFormat");
        r.parent = parent;
        r.set(QStringLiteral("IDNum"), idNum)
            .set(QStringLiteral("PatientName"), app::lookups::GetPatientFullName(idNum));
        app::WindowDispatch::open(r);
    }
    return true;
}

// Prints a form that carries just the signatory or the hospital, taken from the claim in the
// application state. A number without a template does nothing. printSheet calls this with 5 for
// the separate part.
void PrintBlankForm(int number, QWidget *parent)
{
    const QString name = blankTemplateFor(number);
    if (name.isEmpty())
        return;
    std::shared_ptr<report::Report> form = openClaimForm(name);
    FormFields f(*form);
    const clsBenevant &claim = *app::State().claims;
    // Positions mean different things by form: on 4 and 5, positions 1 and 2 are the signatory and
    // the capacity; on the others, 1 to 8 are the hospital's details.
    if (number == 4 || number == 5) {
        f.add(1, claim.Signatory.SignatoryName);
        f.add(2, claim.Signatory.OfficialCapacity);
    } else {
        const clsHospitalInfo &h = claim.HospitalInfo;
        int p = 1;
        for (const QString *v :
             {&h.AccreditationNo, &h.Category, &h.HospitalName, &h.AddressLine1, &h.AddressLine2,
              &h.AddressLine3, &h.AddressLine4, &h.AddressLine5})
            f.add(p++, *v);
    }
    // Report kind 2 marks a blank form for the viewer, where a filled claim sheet uses 1. The
    // setting is static, so it stays until the next caller changes it.
    frmViewForm2::setWhatReport(2);
    frmViewForm2::setForm2Type(2);
    preview(parent);
}

} // namespace printing
