/*
 * Builds the out-patient case-rate window and connects its controls to their handlers. The shared
 * page helpers receive the window itself and fill in its widget members, so each frame must be
 * created before code that adjusts or binds those members. Construction therefore runs in two
 * stages, layout first and signals second. Several frames and buttons begin disabled or hidden,
 * and handlers bring them into play once a case type or an answer is chosen.
 */
#include "computation/frmMedComputationOPACR.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "computation/CaseRatePages.h"
#include "computation/DoctorFeeRule.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

BENEVANT_WINDOW_OPENER("frmMedComputationOPACR",
                       app::propertyOpener<frmMedComputationOPACR>({QStringLiteral("SavedEntry")}));

namespace {

// A label the clerk clicks (the case-rate descriptions, the RVS code).
class ClickFilter : public QObject
{
public:
    // The filter is owned by its parent, so Qt deletes it with the window. One instance can serve
    // several labels because the callback is told which one was clicked.
    ClickFilter(QObject *parent, std::function<void(QObject *)> onClick)
        : QObject(parent)
        , m_onClick(std::move(onClick))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event type has to be tested before the cast, since only a mouse event may be read as
        // a QMouseEvent. Acting on the release matches how a push button behaves.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick(watched);
        // The base class returns false, so the label still receives the event after the callback
        // has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *)> m_onClick;
};

} // namespace

using namespace computation::pages;

// bindHandlers connects widgets that buildWindow creates; in the other order it would work on
// pointers not yet set.
frmMedComputationOPACR::frmMedComputationOPACR(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("OUTPATIENT"), parent)
    , m_op(app::Db())
{
    setObjectName(QStringLiteral("frmMedComputationOPACR"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    buildWindow();
    bindHandlers();
}

frmMedComputationOPACR::~frmMedComputationOPACR() = default;

// Lays the frames out on a three-column grid. The doctors' menu follows the doctors' frame, and
// the command keys are mapped last, when the buttons exist.
void frmMedComputationOPACR::buildWindow()
{
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);
    grid->addWidget(
        patientInfo(*this, page,
                    {QStringLiteral("Name"), QStringLiteral("Account #"), QStringLiteral("Adm. #"),
                     QStringLiteral("Registered"), QStringLiteral("Age")}),
        0, 0, 1, 3);

    // Case type, member type, processing and the case rates.
    auto *row = new QHBoxLayout;
    caseAndMemberType(*this, page, row);
    row->addWidget(processingFrame(page));
    grid->addLayout(row, 1, 0, 1, 2);
    grid->addWidget(caseRates(*this, page, QStringLiteral("1")), 2, 0);
    grid->addWidget(packagesFrame(page), 2, 1);
    grid->addWidget(descriptionFrame(page), 3, 0, 1, 3);
    // Beside the case rates, so the window is no taller than the clerk's screen.
    grid->addWidget(answersFrame(page), 1, 2, 2, 1);

    // Earlier visits and other hospitals, the charges and the doctors.
    confinementNotices(*this, page, grid, 4, 2, true);
    grid->addWidget(benefitsList(*this, page, true), 6, 0, 1, 3);
    m_benefitsListEnabled = false;
    grid->addWidget(chargesFrame(page), 7, 0);
    grid->addWidget(doctorFrame(page), 7, 1, 1, 2);
    doctorsMenu(*this, computation::outPatientRoles(), true,
                [this](const QString &tag) { roleItem_Click(tag); });
    grid->addLayout(commandBar(page), 8, 0, 1, 3);
    mapCommandKeys();
}

QGroupBox *frmMedComputationOPACR::processingFrame(QWidget *page)
{
    auto *fraProcessing = add<QGroupBox>(page, nullptr, QStringLiteral("fraProcessing"),
                                         QStringLiteral("Processing"));
    auto *procRow = new QHBoxLayout(fraProcessing);
    optMR =
        add<QRadioButton>(fraProcessing, procRow, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optFP =
        add<QRadioButton>(fraProcessing, procRow, QStringLiteral("optFP"), QStringLiteral("&FP"));
    return fraProcessing;
}

QGroupBox *frmMedComputationOPACR::packagesFrame(QWidget *page)
{
    // The package lists sit beside the case-rate frame, reachable (their picks are handled).
    fraPackages =
        add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 3), QString());
    auto *pk = new QGridLayout(fraPackages);
    const char *lists[] = {"1st Case Rate : ", "2nd Case Rate : "};
    // Index 0 is the first case rate and 1 the second; each line pairs its list with the holders
    // packageHolders makes for the same index.
    for (int i = 0; i < 2; ++i) {
        pk->addWidget(new QLabel(QLatin1String(lists[i]), fraPackages), i, 0);
        auto *line = new QHBoxLayout;
        cmbPackage[i] =
            ui::named<QComboBox>(fraPackages, ui::arrayName(QStringLiteral("cmbPackage"), i));
        cmbPackage[i]->setMinimumWidth(180);
        line->addWidget(cmbPackage[i], 1);
        packageHolders(*this, fraPackages, i, QStringLiteral("SSS"));
        pk->addLayout(line, i, 1);
    }
    // The second case rate starts closed, while the first can be picked from the start.
    cmbPackage[1]->setEnabled(false);
    cmbzbenefit = holder(fraPackages, QStringLiteral("cmbzbenefit"), QString());
    txtFirstCaseAmount = ui::named<QLineEdit>(fraPackages, QStringLiteral("txtFirstCaseAmount"));
    txtSecondCaseAmount = ui::named<QLineEdit>(fraPackages, QStringLiteral("txtSecondCaseAmount"));
    // The two amount boxes are not in the layout. Left visible, they would sit in the frame's top
    // left corner over the lists.
    txtFirstCaseAmount->hide();
    txtSecondCaseAmount->hide();
    return fraPackages;
}

QGroupBox *frmMedComputationOPACR::descriptionFrame(QWidget *page)
{
    fraDescription = add<QGroupBox>(page, nullptr, QStringLiteral("fraDescription"), QString());
    auto *desc = new QHBoxLayout(fraDescription);
    lblDescription = add<QLabel>(fraDescription, desc, QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdHide = add<QPushButton>(fraDescription, desc, QStringLiteral("cmdHide"),
                               QStringLiteral("close"), true);
    // Stays hidden until a case-rate label is clicked; the close button hides it again.
    fraDescription->hide();
    return fraDescription;
}

// The answers of the claim, the credit memo's number and the manual allocation.
QGroupBox *frmMedComputationOPACR::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    // The credit-memo box stays outside the number's frame: a frame disabled at load or by a
    // refusal must not keep the clerk from issuing one.
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("R&ecompute"), 3, 0);
    // claimAnswers builds these for the windows that share it. Here they are hidden, not removed,
    // so handlers and shared code can still use the pointers.
    fraCataract->hide();
    chkMaximize->hide();
    chkPTB = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkPTB"), QStringLiteral("&PTB"));
    chkPTB->hide();
    chkPTB->setEnabled(false);
    answers->addWidget(chkPTB, 2, 1);
    answers->addWidget(creditMemo(*this, fraAnswers), 3, 1);
    txtCM->setMaxLength(30);
    fraManual = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraManual"), QString());
    auto *manualRow = new QHBoxLayout(fraManual);
    cmdManual = add<QPushButton>(fraManual, manualRow, QStringLiteral("cmdManual"),
                                 QStringLiteral("Manual &Allocation"), true);
    cmdAllocateOverCase =
        add<QPushButton>(fraManual, manualRow, QStringLiteral("cmdAllocateOverCase"),
                         QStringLiteral("Allocate Over Case"), true);
    answers->addWidget(fraManual, 4, 0, 1, 2);
    return fraAnswers;
}

// The charges grid with the boxes over its insurer cells.
QGroupBox *frmMedComputationOPACR::chargesFrame(QWidget *page)
{
    // Must come first: it creates geCompute, the parent of the boxes below, and fraComputation.
    charges(*this, page, 140);
    for (int i = 0; i < 3; ++i) {
        // As children of the grid outside any layout, the boxes can lie over its cells. They are
        // read-only and hidden, so the grid's own values show until one is needed.
        txtHidePackage[i] =
            ui::named<QLineEdit>(geCompute, ui::arrayName(QStringLiteral("txtHidePackage"), i));
        txtHidePackage[i]->setText(QStringLiteral("0.00"));
        txtHidePackage[i]->setAlignment(Qt::AlignRight);
        txtHidePackage[i]->setReadOnly(true);
        txtHidePackage[i]->hide();
    }
    // Disabling the frame also disables the grid and the boxes in it, and enabling the frame
    // brings them back together.
    fraComputation->setEnabled(false);
    return fraComputation;
}

// The doctors' frame with the RUV amount, the fees' total and the specialization.
QGroupBox *frmMedComputationOPACR::doctorFrame(QWidget *page)
{
    // The cast relies on doctors() giving its frame a QGridLayout; another layout type there would
    // make the additions below invalid. The same call creates lblRVS and fraDoctor, so it has to
    // run before they are used.
    auto *doc = static_cast<QGridLayout *>(doctors(*this, page, 120, 7, true)->layout());
    lblRVS->setMinimumWidth(60);
    lblAmt = ui::named<QLabel>(fraDoctor, QStringLiteral("lblAmt"));
    doc->addWidget(lblAmt, 1, 6);
    doc->addWidget(new QLabel(QStringLiteral("Total:"), fraDoctor), 2, 4);
    txtTotalActualPF = ui::named<QLineEdit>(fraDoctor, QStringLiteral("txtTotalActualPF"));
    txtTotalActualPF->setReadOnly(true);
    txtTotalActualPF->setMaximumWidth(100);
    doc->addWidget(txtTotalActualPF, 2, 5, 1, 2);
    fraDocSpec = add<QGroupBox>(fraDoctor, nullptr, QStringLiteral("fraDocSpec"), QString());
    auto *spec = new QHBoxLayout(fraDocSpec);
    lblDocSpec = add<QLabel>(fraDocSpec, spec, QStringLiteral("lblDocSpec"));
    fraDocSpec->hide();
    doc->addWidget(fraDocSpec, 3, 0, 1, 7);
    fraDoctor->setEnabled(false);
    return fraDoctor;
}

QGridLayout *frmMedComputationOPACR::commandBar(QWidget *page)
{
    // Commands, seven a row; the distribution takes the tentative print's place.
    auto *buttons = new QGridLayout;
    int at = 0;
    commands(*this, page, {cmdRecompute, "cmdRecompute", "&Recompute"}, [&](QPushButton *b) {
        // The distribution button shares a cell with the fifth command. Returning before the
        // counter moves keeps it from taking up a place of its own.
        if (b == cmdDistribute) {
            buttons->addWidget(b, 0, 4);
            return;
        }
        // Quotient and remainder give row and column: button 6 lands at row 0, column 6, and
        // button 7 at row 1, column 0.
        buttons->addWidget(b, at / 7, at % 7);
        ++at;
    });
    // cmdSlashing is not in this list; choosing a case type enables it.
    for (QPushButton *b : {cmdPrint34, cmdSave, cmdDistribute, cmdRecompute})
        b->setEnabled(false);
    return buttons;
}

void frmMedComputationOPACR::bindHandlers()
{
    bindCommonHandlers();
    // Moving from one radio button to another emits toggled twice, once for each button. Ignoring
    // the one going off makes ApplyCaseType run once per change.
    auto caseOption = [this](bool checked) {
        if (!checked)
            return;
        ApplyCaseType();
        cmdSlashing->setEnabled(true);
    };
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, caseOption);
    // Index -1 means the list has no selection, as after it is cleared, and there is no member
    // type to apply.
    bind(cmbType, &QComboBox::currentIndexChanged, [this](int index) {
        if (index >= 0)
            ApplyCaseType();
    });
    // The second answer needs its own connection, because choosing it while neither is checked
    // does not toggle the first. Going from the first to the second runs the handler twice, so
    // optCataract_Click must give the same result when repeated.
    bind(optCataract[0], &QRadioButton::toggled, [this](bool) { optCataract_Click(); });
    bind(optCataract[1], &QRadioButton::toggled, [this](bool on) {
        if (on)
            optCataract_Click();
    });
    // clicked reports the clerk's action and not a setChecked from code, so loading a stored
    // choice does not run this handler. chkCM uses toggled and reacts to both.
    bind(optFP, &QRadioButton::clicked, &frmMedComputationOPACR::optFP_Click);
    bind(chkCM, &QCheckBox::toggled, &frmMedComputationOPACR::chkCM_Click);
    bind(cmdHide, &QPushButton::clicked, [this] { fraDescription->hide(); });
    // Any finished edit in the doctors' grid refreshes the total, whichever cell it was.
    bind(geDoctor, &ui::GridEntry::AfterEdit, [this](int, int) { ComputeTotalDoctorPF(); });
    bind(geDoctor, &ui::GridEntry::EnterCell, &frmMedComputationOPACR::geDoctor_EnterCell);
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
    bind(cmdAllocateOverCase, &QPushButton::clicked,
         &frmMedComputationOPACR::cmdAllocateOverCase_Click);
    bind(cmdRecompute, &QPushButton::clicked, &frmMedComputationOPACR::cmdRecompute_Click);

    // Labels have no clicked signal, so one filter watches all three and compares pointers. The
    // RVS handler is called directly here and not through bind, which is why it is wrapped in
    // guard.
    auto *clicks = new ClickFilter(this, [this](QObject *label) {
        if (label == lblRVS) {
            guard([this] { lblRVS_Click(); });
            return;
        }
        for (int i = 0; i < 2; ++i)
            if (label == lblCaseRates[i]) {
                // The full text goes into the word-wrapped description, so a long case rate can be
                // read whole.
                lblDescription->setText(lblCaseRates[i]->text());
                fraDescription->show();
            }
    });
    for (QLabel *l : {lblRVS, lblCaseRates[0], lblCaseRates[1]})
        l->installEventFilter(clicks);
}
