// Makes the report viewers, the returned-claims list, the rights editor, the billing head's
// password and the reports-and-logbooks window reachable from the main window's commands.
#include "reports/frmReportList.h"
#include "reports/frmView.h"
#include "reports/frmView2.h"
#include "reports/frmView3.h"

#include "app/PrintCheck.h"
#include "app/WindowDispatch.h"
#include "app/pickers/frmRTHList.h"

#include <QHash>

#include <variant>

namespace {

using Field = std::variant<QString ViewerInputs::*, qint16 ViewerInputs::*,
                           db::Money ViewerInputs::*, bool ViewerInputs::*>;

// The viewer inputs a request may set, by their property names.
const QHash<QString, Field> &inputFields()
{
    // Built at the first lookup and only read afterwards. The keys are matched exactly, capitals
    // included, so "StrType" would not find "strtype". A new member of ViewerInputs can be set by
    // a request only once it has a line here.
    static const QHash<QString, Field> fields = [] {
        QHash<QString, Field> f;
        // The four helpers differ only in the type of member pointer they take. That type decides
        // which alternative the Field holds, and through it how setInput converts the value; a
        // member listed with the wrong helper does not compile.
        const auto text = [&](const char *name, QString ViewerInputs::*m) {
            f.insert(QString::fromLatin1(name), m);
        };
        const auto num = [&](const char *name, qint16 ViewerInputs::*m) {
            f.insert(QString::fromLatin1(name), m);
        };
        const auto amount = [&](const char *name, db::Money ViewerInputs::*m) {
            f.insert(QString::fromLatin1(name), m);
        };
        const auto flag = [&](const char *name, bool ViewerInputs::*m) {
            f.insert(QString::fromLatin1(name), m);
        };
        num("WhatReport", &ViewerInputs::WhatReport);
        num("ReportType", &ViewerInputs::ReportType);
        num("ReportOption", &ViewerInputs::ReportOption);
        num("PreviousMonth", &ViewerInputs::PreviousMonth);
        num("YearNumber", &ViewerInputs::YearNumber);
        text("StartDate", &ViewerInputs::StartDate);
        text("EndDate", &ViewerInputs::EndDate);
        text("ReportDate", &ViewerInputs::ReportDate);
        text("IDNum", &ViewerInputs::IDNum);
        text("UserID", &ViewerInputs::UserID);
        text("PatientName", &ViewerInputs::PatientName);
        text("HospNum", &ViewerInputs::HospNum);
        text("RoomID", &ViewerInputs::RoomID);
        text("TotalDeduction", &ViewerInputs::TotalDeduction);
        text("TotalPF", &ViewerInputs::TotalPF);
        text("DocCount", &ViewerInputs::DocCount);
        text("SurCount", &ViewerInputs::SurCount);
        text("Anecount", &ViewerInputs::Anecount);
        text("MedicType", &ViewerInputs::MedicType);
        text("MemberType", &ViewerInputs::MemberType);
        text("Agency", &ViewerInputs::Agency);
        text("PatientType", &ViewerInputs::PatientType);
        text("Title", &ViewerInputs::Title);
        text("Signatory", &ViewerInputs::Signatory);
        text("OffCap", &ViewerInputs::OffCap);
        text("DateSigned", &ViewerInputs::DateSigned);
        text("UserName", &ViewerInputs::UserName);
        text("Address1", &ViewerInputs::Address1);
        text("Address2", &ViewerInputs::Address2);
        text("CaseTypeName", &ViewerInputs::CaseTypeName);
        text("CaptionName", &ViewerInputs::CaptionName);
        text("TrackingNumber", &ViewerInputs::TrackingNumber);
        text("TransmittalNum", &ViewerInputs::TransmittalNum);
        text("StartCount", &ViewerInputs::StartCount);
        text("PageCount", &ViewerInputs::PageCount);
        text("RevenueID", &ViewerInputs::RevenueID);
        text("Category", &ViewerInputs::Category);
        text("Month", &ViewerInputs::Month);
        text("CompanyID", &ViewerInputs::CompanyID);
        text("Company", &ViewerInputs::Company);
        text("PrepareBy", &ViewerInputs::PrepareBy);
        text("CheckedBy", &ViewerInputs::CheckedBy);
        text("DoctorID", &ViewerInputs::DoctorID);
        text("ORNumber", &ViewerInputs::ORNumber);
        text("WaiverType", &ViewerInputs::WaiverType);
        text("TransDate", &ViewerInputs::TransDate);
        text("RefNum", &ViewerInputs::RefNum);
        text("Session", &ViewerInputs::Session);
        text("ExamNameVarious", &ViewerInputs::ExamNameVarious);
        text("strtype", &ViewerInputs::strtype);
        text("strBenevantType", &ViewerInputs::strBenevantType);
        text("strPatientType", &ViewerInputs::strPatientType);
        text("mvarPackageRefnum", &ViewerInputs::mvarPackageRefnum);
        amount("BenefitDrug", &ViewerInputs::BenefitDrug);
        amount("BenefitOthers", &ViewerInputs::BenefitOthers);
        amount("TotalORAmount", &ViewerInputs::TotalORAmount);
        amount("AmountVariousOR", &ViewerInputs::AmountVariousOR);
        flag("Refiled", &ViewerInputs::Refiled);
        flag("isHemo", &ViewerInputs::isHemo);
        flag("isVoluntary", &ViewerInputs::isVoluntary);
        flag("PaymentRegisterByDate", &ViewerInputs::PaymentRegisterByDate);
        flag("isSingleOR", &ViewerInputs::isSingleOR);
        flag("Direct", &ViewerInputs::Direct);
        return f;
    }();
    return fields;
}

// An amount input: a db::Money as it stands, a text as a clerk would type it, else 0.
db::Money amountOf(const QVariant &value)
{
    // The exact type is tested first so that an amount passed as db::Money is taken over unchanged
    // and never goes through text.
    if (value.metaType() == QMetaType::fromType<db::Money>())
        return value.value<db::Money>();
    // A text that cannot be parsed becomes a zero amount without any message, so the request still
    // goes on.
    return db::Money::parse(value.toString()).value_or(db::Money());
}

// A name the viewers do not have is a caller's misspelling: reported (once, when the request
// is opened), and nothing is set (a previous request's value would otherwise print in its
// place).
void setInput(ViewerInputs &in, const QString &window, const QString &name, const QVariant &value,
              bool report = true)
{
    // The table is searched before the inputs are touched, so an unknown name leaves all of them
    // as they were.
    const auto it = inputFields().constFind(name);
    if (it == inputFields().cend()) {
        // viewerCheck passes false here, because the same request is reported when it is opened
        // and would otherwise be reported twice.
        if (report)
            app::WindowDispatch::reportUnknownInput(window, name);
        return;
    }
    // The visitor is compiled once for each kind of member pointer, and the one stored in the
    // Field picks the conversion at run time.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(in.*member)>;
            // Conversions follow QVariant's own rules: text that is not a whole number gives 0 for
            // a qint16 member, and for a bool member an empty text, "0" and "false" give false
            // while other texts give true.
            if constexpr (std::is_same_v<T, QString>)
                in.*member = value.toString();
            else if constexpr (std::is_same_v<T, bool>)
                in.*member = value.toBool();
            else if constexpr (std::is_same_v<T, db::Money>)
                in.*member = amountOf(value);
            else
                in.*member = T(value.toInt());
        },
        *it);
}

// The viewers are one object each for the run: their inputs keep their values between
// requests, and each request sets only what it names.
template <typename Viewer> app::WindowOpener viewerOpener()
{
    // The returned function does the whole request: fetch the one window, set its inputs, show it.
    // The inputs must be set before showing, because the load step run by Show and ShowModeless
    // reads them.
    return [](const app::WindowRequest &request) {
        Viewer &w = Viewer::instance();
        // Names the request leaves out are not cleared. If one request sets Refiled to true and
        // the next does not mention it, the second still runs with true, so a caller must name
        // each input its report depends on.
        for (const auto &[name, value] : request.properties)
            setInput(w, request.window, name, value);
        // Show returns only when the clerk has closed the window, so a modal request holds its
        // caller until then; ShowModeless returns with the window still open.
        if (request.modal)
            w.Show();
        else
            w.ShowModeless();
        // The result says that the window was opened. It is the same for a report whose load step
        // failed; viewerCheck is the way to learn of that beforehand.
        return app::WindowResult{true, {}};
    };
}

// Whether the viewer can show the request: its inputs as they would stand once the request
// set them (what earlier requests left stays), checked against the viewer's catalogue.
template <typename Viewer> app::PrintCheck viewerCheck()
{
    // This follows the same path as viewerOpener, with the same names and conversions, so that the
    // check judges the inputs the opener would use. Nothing is shown or loaded.
    return [](const app::WindowRequest &request) {
        const Viewer &w = Viewer::instance();
        // Copies just the inputs out of the window object. The request's values then go into the
        // copy, so a check that is not followed by a print leaves the real window's inputs
        // unchanged.
        ViewerInputs in = w;
        for (const auto &[name, value] : request.properties)
            setInput(in, request.window, name, value, false);
        // Gives a message when the report cannot be shown and an empty optional when nothing
        // speaks against it, so a value here means "no".
        return w.cannotShow(in);
    };
}

// Unlike the viewers, this window is made anew for each request and destroyed on return, so
// nothing carries over from one opening to the next.
app::WindowResult openReportList(const app::WindowRequest &request)
{
    // The window takes no inputs, hence the empty list.
    request.checkInputs({});
    frmReportList w(request.parent);
    ui::ModalHost::showModal(w);
    return {true, {}};
}

} // namespace

// The text is the name a WindowRequest carries in its window member, as when the logbook dialogs
// ask for "frmView". Opener and print check of a viewer must use the same name and the same class,
// or the check would judge another catalogue.
BENEVANT_WINDOW_OPENER("frmView", viewerOpener<frmView>());
BENEVANT_WINDOW_OPENER("frmView2", viewerOpener<frmView2>());
BENEVANT_WINDOW_OPENER("frmView3", viewerOpener<frmView3>());
BENEVANT_PRINT_CHECK("frmView", viewerCheck<frmView>());
BENEVANT_PRINT_CHECK("frmView2", viewerCheck<frmView2>());
BENEVANT_PRINT_CHECK("frmView3", viewerCheck<frmView3>());
// These two windows have an opener only; no print check is registered for them here.
BENEVANT_WINDOW_OPENER("frmRTHList", &app::frmRTHList::openKept);
BENEVANT_WINDOW_OPENER("frmReportList", &openReportList);
