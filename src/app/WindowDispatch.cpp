/*
 * Connects commands to windows through a map from class name to opener. Areas register their
 * openers, and a command fills a WindowRequest and passes it to open(), which runs the opener or
 * tells the clerk that the window is not available. The opener creates the window and hands back
 * its result values. A second shared list tracks modeless windows through guarded pointers, so
 * that the ones still showing can be found later. Neither container is locked.
 */
#include "app/WindowDispatch.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QHash>

namespace app {

namespace {

QHash<QString, WindowOpener> &openers()
{
    // A function-local static is built on first use. Openers are registered by static objects in
    // other sources, whose initialisation order is not fixed, so a plain global might not exist
    // yet when the first one arrives.
    static QHash<QString, WindowOpener> map;
    return map;
}

QList<QPointer<QWidget>> &modeless()
{
    // A QPointer turns null when its widget is destroyed, so an entry for a closed and deleted
    // window does not dangle.
    static QList<QPointer<QWidget>> list;
    return list;
}

// The windows the main window opens, by the captions the clerk knows them by.
const QHash<QString, QString> &captions()
{
    // clang-format off
    static const QHash<QString, QString> map = {
        {QStringLiteral("frmMedComputation"), QStringLiteral("Automatic Computation (In-Patient)")},
        {QStringLiteral("frmMedComputationOP"), QStringLiteral("Automatic Computation (Out-Patient)")},
        {QStringLiteral("frmMedComputationNew"), QStringLiteral("Automatic Computation (In-Patient)")},
        {QStringLiteral("frmMedComputationOPNew"), QStringLiteral("Automatic Computation (Out-Patient)")},
        {QStringLiteral("frmMedComputationACR"), QStringLiteral("Automatic Computation (In-Patient)")},
        {QStringLiteral("frmMedComputationOPACR"), QStringLiteral("Automatic Computation (Out-Patient)")},
        {QStringLiteral("frmEntryACR"), QStringLiteral("Benevant Data Entry")},
        {QStringLiteral("frmEntry"), QStringLiteral("Benevant Data Entry")},
        {QStringLiteral("frmOldEntry"), QStringLiteral("Benevant Data Entry")},
        {QStringLiteral("frmDirect"), QStringLiteral("Direct Filing")},
        {QStringLiteral("frmMaternity"), QStringLiteral("Maternity Data Entry")},
        {QStringLiteral("frmView"), QStringLiteral("Report viewer")},
        {QStringLiteral("frmView2"), QStringLiteral("Report viewer")},
        {QStringLiteral("frmView3"), QStringLiteral("Credit Memo")},
        {QStringLiteral("frmReport"), QStringLiteral("Valdunia Reports")},
        {QStringLiteral("frmReportOthers"), QStringLiteral("Hemodialysis report")},
        {QStringLiteral("frmReportList"), QStringLiteral("Reports And Logbooks")},
        {QStringLiteral("frmClaimForm3"), QStringLiteral("Claim Form 3")},
        {QStringLiteral("PrintClaimFormII"), QStringLiteral("Benevant Claim (Form II)")},
        {QStringLiteral("PrintBlankForm"), QStringLiteral("Part 4 and 5 (blank form)")},
        {QStringLiteral("frmContinuousPrint"), QStringLiteral("Continuous Printing")},
        {QStringLiteral("frmFiledClaimsPrint"), QStringLiteral("Printing of Part 3 and  4  (Filed Claims)")},
        {QStringLiteral("frmTransmittalReport"), QStringLiteral("Transmittal Report")},
        {QStringLiteral("frmTransmittalTBDots"), QStringLiteral("Transmittal Report for TB-Dots Patient")},
        {QStringLiteral("frmPaymentList"), QStringLiteral("Payment List")},
        {QStringLiteral("frmPaymentBatchEntry"), QStringLiteral("Benevant Payment Entry")},
        {QStringLiteral("frmPettyCash"), QStringLiteral("Over Payment Entry")},
        {QStringLiteral("frmCancellation"), QStringLiteral("Form 1 Cancellation")},
        {QStringLiteral("frmViewTransmittal"), QStringLiteral("View Transmitted Claims")},
        {QStringLiteral("frmVLDAReceived"), QStringLiteral("VLDA Received Date of Claims")},
        {QStringLiteral("frmDeferredClaims"), QStringLiteral("Returned to Hospital Claims")},
        {QStringLiteral("frmMemberAccount"), QStringLiteral("Member Account")},
        {QStringLiteral("frmPatientAccount"), QStringLiteral("Patient Account")},
        {QStringLiteral("frmBatchUpdateDeniedClaims"), QStringLiteral("Batch Update Claims for Denial")},
        {QStringLiteral("frmNearlyElapsedClaims"), QStringLiteral("Nearly elapsed claims")},
        {QStringLiteral("frmRTHList"), QStringLiteral("Returned To Hospital")},
        {QStringLiteral("frmForm1Entry"), QStringLiteral("VLDA Form 1")},
        {QStringLiteral("frmSlashingInfo"), QStringLiteral("Pharmacy's Slashing")},
        {QStringLiteral("frmRecompute"), QStringLiteral("Recompute Patient")},
        {QStringLiteral("frmMandatory"), QStringLiteral("MANDATORY REPORT")},
        {QStringLiteral("frmHospInfo"), QStringLiteral("Hospital Info")},
        {QStringLiteral("frmReason"), QStringLiteral("Reason for Underpayment")},
        {QStringLiteral("frmDeleteMember"), QStringLiteral("Delete Member")},
        {QStringLiteral("frmBuildFilesNew"), QStringLiteral("Build Files Classification")},
        {QStringLiteral("frmBuildFiles"), QStringLiteral("Build Files Classification")},
        {QStringLiteral("frmBuildFileLogs"), QStringLiteral("Build File Logs")},
        {QStringLiteral("frmBuildCaseRate"), QStringLiteral("Build File Case Rates")},
        {QStringLiteral("frmVwCompenseMed"), QStringLiteral("View Compensable Medicine")},
        {QStringLiteral("frmSignatory"), QStringLiteral("Signatory BuildFile")},
        {QStringLiteral("frmPurging"), QStringLiteral("Purging")},
        {QStringLiteral("frmUserSetting"), QStringLiteral("User Rights")},
        {QStringLiteral("frmPassword"), QStringLiteral("Password")},
        {QStringLiteral("clsPatientResults"), QStringLiteral("Exam Results")},
    };
    // clang-format on
    return map;
}

} // namespace

// set() appends without looking for an earlier entry, so for a name that was set twice this
// returns the first value.
QVariant WindowRequest::property(const QString &name) const
{
    for (const auto &[n, v] : properties)
        if (n == name)
            return v;
    // An invalid QVariant stands for an input that was not set; its toString() gives "" and its
    // toBool() gives false.
    return QVariant();
}

void WindowRequest::checkInputs(const QStringList &inputs) const
{
    // Names are compared with case, and each unknown one is reported separately. The request
    // itself is left unchanged.
    for (const auto &[n, v] : properties)
        if (!inputs.contains(n))
            WindowDispatch::reportUnknownInput(window, n);
}

void WindowDispatch::reportUnknownInput(const QString &window, const QString &property)
{
    // The two-argument arg() fills both places in one pass, so a percent sign in the window name
    // is not taken for a placeholder.
    ui::reportProgramError(
        QStringLiteral("The window \"%1\" has no input \"%2\".").arg(window, property));
}

void WindowDispatch::registerOpener(const QString &window, WindowOpener opener)
{
    // An existing entry under the same name is replaced, so the last registration counts.
    openers().insert(window, std::move(opener));
}

void WindowDispatch::unregisterOpener(const QString &window) { openers().remove(window); }

bool WindowDispatch::hasOpener(const QString &window) { return openers().contains(window); }

// Hands out a copy. Test it before calling, since calling an empty std::function throws
// std::bad_function_call.
WindowOpener WindowDispatch::opener(const QString &window) { return openers().value(window); }

QStringList WindowDispatch::registeredWindows()
{
    QStringList names = openers().keys();
    // QHash gives its keys in no particular order; sorting makes the list repeatable.
    names.sort();
    return names;
}

// A window without an entry goes by its class name. "frmDirect" gives "Direct Filing", while
// "frmTransaction_UserValidation", which is not in the table, comes back as it is.
QString WindowDispatch::caption(const QString &window) { return captions().value(window, window); }

QString WindowDispatch::notAvailableText(const QString &window)
{
    return QStringLiteral("The window \"%1\" is not available in this build.").arg(caption(window));
}

QString WindowDispatch::notAvailableText(const WindowRequest &request)
{
    // A caption in the request takes precedence, as one window can serve several items. For a
    // caption "Logbook" the text reads "Logbook" is not available in this build, without the words
    // "The window".
    if (request.caption.isEmpty())
        return notAvailableText(request.window);
    return QStringLiteral("\"%1\" is not available in this build.").arg(request.caption);
}

WindowResult WindowDispatch::open(const WindowRequest &request)
{
    const auto it = openers().constFind(request.window);
    if (it == openers().cend()) {
        // The prompt is placed on the request's parent. The result returned after it has no
        // values, so flag() answers false for any name, and a caller that checks only its flag
        // treats this like a refusal.
        ui::Prompt::show(notAvailableText(request), QString(), ui::Icon::Information,
                         ui::Buttons::Ok, std::nullopt, request.parent);
        return WindowResult{};
    }
    // A copy: the opener may register others while it runs.
    const WindowOpener opener = *it;
    WindowResult r = opener(request);
    // Set here so that an opener reading the request itself need not do it. It says that the
    // opener ran, not that the clerk accepted anything; that has to be read from the values.
    r.opened = true;
    return r;
}

QList<QWidget *> WindowDispatch::openModelessWindows()
{
    QList<QWidget *> out;
    auto &list = modeless();
    // Dropping the null entries first keeps the loop below from calling isVisible() through a null
    // pointer. It also keeps the list from growing with windows that are long gone.
    list.removeIf([](const QPointer<QWidget> &p) { return p.isNull(); });
    for (const QPointer<QWidget> &p : list)
        if (p->isVisible())
            out << p.data();
    return out;
}

void WindowDispatch::trackModeless(QWidget *window)
{
    // The list does not own the window and does not look for duplicates, so track each window
    // once, or it will be listed twice.
    modeless().append(QPointer<QWidget>(window));
}

} // namespace app
