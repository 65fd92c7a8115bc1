// The first viewer's entries for parts 3 and 4 of a claim: report 2 (the form of the
// admission's era), report 8 (the old format), report 44 (the tentative print of a
// computation not saved yet) and report 73 (the case-rate form), with the
// parameter step they share, setReportParameter. Each entry's template choice is also told
// to cannotShow, so that a command can learn before it prepares anything that the form
// cannot be shown.
#include "reports/frmView.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/report/ReportError.h"

namespace {

using namespace app::clients;

// The admission details some hospitals print (Benevant..MedicRep_AddInfo_Part34); all empty
// for the other hospitals and when the procedure finds no admission.
struct AddInfo
{
    QString Confinement, AccountNumber, AdmDate, DCRDate;
};

AddInfo addInfo(const QString &idNum)
{
    AddInfo out;
    if (!readsPart34AdmissionDetails())
        return out;
    const db::ResultSet rs =
        app::Db().callQuery(QStringLiteral("Benevant..MedicRep_AddInfo_Part34"), {idNum.trimmed()});
    if (rs.isEmpty())
        return out;
    auto when = [&](const char *column) {
        const auto d = db::date::fromVariant(rs.value(QLatin1String(column)));
        return d ? db::text::mdyClockLower(*d) : QString();
    };
    out.Confinement = rs.text(QStringLiteral("Confinement"));
    out.AccountNumber = rs.text(QStringLiteral("AccountNumber"));
    out.AdmDate = when("AdmDate");
    out.DCRDate = when("DCRDate");
    return out;
}

// The admission date read as a date; a number without one fails the load step.
QDate admissionDate(const QString &text)
{
    const auto d = db::date::fromMdy(text);
    if (!d)
        throw report::ReportError(QStringLiteral("The admission has no admission date."));
    return *d;
}

bool onOrAfter(const QDate &day, const QDateTime &reference) { return day >= reference.date(); }

// Report 2: the template and caption of the admission's era and the client.
QString report2Template(const ViewerInputs &in, QString *caption)
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(in.IDNum));
    if (!admitted)
        return QString();
    const auto &s = app::Settings();
    QString title = QStringLiteral("Form 3 and 4");
    QString name = QStringLiteral("Part3And4.rpt");
    if (onOrAfter(*admitted, s.FormsImplementationDate)) {
        title = QStringLiteral("Form 2 and 3");
        if (formsPart34KeepsCaption()) {
            title = QStringLiteral("Form 3 and 4");
        } else if (formsPart23ByPackage()) {
            if (app::lookups::GetPackageID(in.IDNum))
                name = in.ReportType == 1 ? QStringLiteral("Part3And4NewBorn.rpt")
                                          : QStringLiteral("Part2And3.rpt");
            else
                name = QStringLiteral("Part2And3_OLD.rpt");
        } else {
            name = QStringLiteral("Part2And3.rpt");
        }
    }
    if (caption)
        *caption = title;
    return name;
}

// Report 73: the case-rate form, only for an admission from the case-rate forms' date on.
QString report73Template(const ViewerInputs &in)
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(in.IDNum));
    if (!admitted || !onOrAfter(*admitted, app::Settings().ACRFormsImplementationDate))
        return QString();
    return QStringLiteral("Part3And4ACR.rpt");
}

void report2(ReportViewerWindow &window)
{
    auto &w = static_cast<frmView &>(window);
    const AddInfo info = addInfo(w.IDNum);
    const QString admitted = app::lookups::GetAdmissionDate(w.IDNum);
    admissionDate(admitted);
    QString caption;
    const QString name = report2Template(w, &caption);
    w.setWindowTitle(caption);
    w.openTemplate(name);
    w.setReportParameter(admitted, info.Confinement, info.AdmDate, info.DCRDate, info.AccountNumber,
                         true);
}

void report8(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Form 3 and 4 (Old Format)"));
    w.openTemplate(QStringLiteral("Part3And4_Old.rpt"));
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("@STRIDNUM"), w.IDNum},
                  {QStringLiteral("@STRUSERID"), w.UserID},
                  {QStringLiteral("PATIENTNAME"), w.PatientName},
                  {QStringLiteral("IDNUM"), w.IDNum}});
    if (oldPart34PrintsAdmissionDetails()) {
        const AddInfo info = addInfo(w.IDNum);
        w.bindByName({{QStringLiteral("HOSPNUMBER"), w.HospNum},
                      {QStringLiteral("ROOMID"), w.RoomID},
                      {QStringLiteral("ACCOUNTNUM"), info.AccountNumber},
                      {QStringLiteral("CONFINEMENT"), info.Confinement},
                      {QStringLiteral("ADMDATE"), info.AdmDate},
                      {QStringLiteral("DCRDATE"), info.DCRDate},
                      {QStringLiteral("TOTALDEDUCTION"), w.TotalDeduction},
                      {QStringLiteral("TOTALPF"), w.TotalPF}});
    }
}

void report73(ReportViewerWindow &window)
{
    auto &w = static_cast<frmView &>(window);
    // The details are read before the date is looked at, as the hospitals that print them
    // had it: an admission too old for the form still runs the procedure.
    const AddInfo info = addInfo(w.IDNum);
    const QString admitted = app::lookups::GetAdmissionDate(w.IDNum);
    admissionDate(admitted);
    const QString name = report73Template(w);
    if (!name.isEmpty()) {
        w.setWindowTitle(QStringLiteral("Form 3 and 4"));
        w.openTemplate(name);
    }
    w.setReportParameter(admitted, info.Confinement, info.AdmDate, info.DCRDate, info.AccountNumber,
                         false);
}

// Report 44: the tentative parts 3 and 4, read from the computation the window dumped for
// this admission and user. The details of the two hospitals that print them go in their own
// boxes here (the account number as the account number, for both).
void report44(ReportViewerWindow &w)
{
    const bool details = tentativePart34PrintsAdmissionDetails();
    const AddInfo info = details ? addInfo(w.IDNum) : AddInfo();
    w.setWindowTitle(QStringLiteral("Form 3 and 4"));
    w.openTemplate(QStringLiteral("PartialPart3And4.rpt"));
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("@STRIDNUM"), w.IDNum},
                  {QStringLiteral("@STRUSERID"), w.UserID},
                  {QStringLiteral("PATIENTNAME"), w.PatientName},
                  {QStringLiteral("IDNUM"), w.IDNum},
                  {QStringLiteral("TOTALDEDUCTION"), w.TotalDeduction},
                  {QStringLiteral("TOTALPF"), w.TotalPF}});
    if (details)
        w.bindByName({{QStringLiteral("HOSPNUMBER"), w.HospNum},
                      {QStringLiteral("ROOMID"), w.RoomID},
                      {QStringLiteral("ACCOUNTNUM"), info.AccountNumber},
                      {QStringLiteral("CONFINEMENT"), info.Confinement},
                      {QStringLiteral("ADMDATE"), info.AdmDate},
                      {QStringLiteral("DCRDATE"), info.DCRDate}});
}

struct Registrar
{
    Registrar()
    {
        frmView::addCase(2, &report2);
        frmView::addTemplateChoice(
            2, [](const ViewerInputs &in) { return report2Template(in, nullptr); });
        frmView::addCase(8, &report8);
        frmView::addTemplateChoice(
            8, [](const ViewerInputs &) { return QStringLiteral("Part3And4_Old.rpt"); });
        frmView::addCase(44, &report44);
        frmView::addTemplateChoice(
            44, [](const ViewerInputs &) { return QStringLiteral("PartialPart3And4.rpt"); });
        frmView::addCase(73, &report73);
        frmView::addTemplateChoice(73, &report73Template);
    }
} const registrar;

} // namespace

void frmView::setReportParameter(const QString &AdmissionDate, const QString &Confinement,
                                 const QString &AdmissionDateTime, const QString &DischargeDateTime,
                                 const QString &AccountNumber, bool OldForm)
{
    setHospitalHeader();
    if (!OldForm) {
        bindByName({{QStringLiteral("@IDNUM"), IDNum},
                    {QStringLiteral("@PHYSICIANPOSITION"), DocCount},
                    {QStringLiteral("@SURGEONPOSITION"), SurCount},
                    {QStringLiteral("@ANESTHESIOLOGISTPOSITION"), Anecount}});
        return;
    }
    const QDate admitted = admissionDate(AdmissionDate);
    const auto &s = app::Settings();
    // The blocks in their order; a later block's match sets the parameter again.
    bindByName({{QStringLiteral("@STRIDNUM"), IDNum},
                {QStringLiteral("@STRUSERID"), UserID},
                {QStringLiteral("PATIENTNAME"), PatientName},
                {QStringLiteral("IDNUM"), IDNum},
                {QStringLiteral("TOTALDEDUCTION"), TotalDeduction},
                {QStringLiteral("TOTALPF"), TotalPF}});
    if (part34PrintsConfinementAsAccount())
        bindByName({{QStringLiteral("HOSPNUMBER"), HospNum},
                    {QStringLiteral("ROOMID"), RoomID},
                    {QStringLiteral("ACCOUNTNUM"),
                     Confinement}, // this hospital prints the confinement there
                    {QStringLiteral("ADMDATE"), AdmissionDateTime},
                    {QStringLiteral("DCRDATE"), DischargeDateTime},
                    {QStringLiteral("CONFINEMENT"), Confinement}});
    if (part34PrintsAccountDetails())
        bindByName({{QStringLiteral("HOSPNUMBER"), HospNum},
                    {QStringLiteral("ROOMID"), RoomID},
                    {QStringLiteral("ACCOUNTNUM"), AccountNumber},
                    {QStringLiteral("CONFINEMENT"), Confinement},
                    {QStringLiteral("ADMDATE"), AdmissionDateTime},
                    {QStringLiteral("DCRDATE"), DischargeDateTime}});
    if (reportsNameTheUser()) {
        const auto &login = app::State().login;
        bindByName({{QStringLiteral("USERNAME"), login ? login->EmployeeName() : QString()}});
    }
    if (part34PrintsConfinement())
        bindByName({{QStringLiteral("CONFINEMENT"), Confinement}});
    if (part34PrintsBenefitAmounts())
        bindByName({{QStringLiteral("HOSPNUMBER"), HospNum},
                    {QStringLiteral("ROOMID"), RoomID},
                    {QStringLiteral("ACCOUNTNUM"), AccountNumber},
                    {QStringLiteral("CONFINEMENT"), Confinement},
                    {QStringLiteral("BENEFITDRUG"), QVariant::fromValue(BenefitDrug)},
                    {QStringLiteral("BENEFITOTHERS"), QVariant::fromValue(BenefitOthers)}});
    const bool formsEra = onOrAfter(admitted, s.FormsImplementationDate);
    if (formsEra && s.IsAllowPart23Signatory) {
        const clsSignatory &signatory = app::State().claims->Signatory;
        bindByName({{QStringLiteral("SIGNATORY"), signatory.SignatoryName},
                    {QStringLiteral("CAPACITY"), signatory.OfficialCapacity}});
    }
    if (formsEra && keepsCashMedsApart())
        bindByName({{QStringLiteral("ISCASHMEDS"), app::lookups::IsCashMeds(IDNum)},
                    {QStringLiteral("TOTALCASHMEDS"), app::lookups::GetActualOutside(IDNum)}});
}
