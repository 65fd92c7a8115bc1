/*
 * Builds the fee-for-service in-patient window and connects its controls. The constructor hands a
 * fixed layout description to the shared SecondGenWindow base, then buildWindow() creates the
 * frames from top to bottom, some with shared page builders and some with this class's own.
 * Handlers are bound last, so the starting values set while building trigger none of them and
 * every control they name already exists. From then on, changes of member type, days or operation
 * size lead into the computation steps.
 */
#include "computation/frmMedComputationNew.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/GridEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>

// SavedEntry is given as text and has to match the name of the property declared in the class,
// because the compiler does not check it.
BENEVANT_WINDOW_OPENER("frmMedComputationNew",
                       app::propertyOpener<frmMedComputationNew>({QStringLiteral("SavedEntry")}));

using namespace computation::pages;

namespace {

// One name for each of the layout's four charge rows; the total row is not among them.
const char *const kRowNames[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R."};

// The values that set this window apart for the shared base. They have to agree with what is built
// below: label 3, counting from 0, is the admission number in the header, and row 2 is the first
// charge after room and board.
const computation::SecondGenWindow::Layout kLayout = {
    .patientType = QStringLiteral("INPATIENT"),
    .chargeRows = 4,
    .firstCategory = 1,
    .shownIdLabel = 3,
    .firstNonRoomRow = 2,
    .soaWithoutRoom = true,
    .editMenuActs = true,
    .qrvPrintsOnLoad = true,
    .packageSwitchesCommands = false,
    .cataractOnFresh = true,
    .savedShowingSkips = true,
    .recordWord = "admission",
    .saveRemark = "IP Computation - Save",
    .printRemark = "IP Computation - Print Part 3 and 4",
    .rowNames = kRowNames,
};

} // namespace

frmMedComputationNew::frmMedComputationNew(QWidget *parent)
    : computation::SecondGenWindow(kLayout, parent)
{
    setObjectName(QStringLiteral("frmMedComputationNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    buildWindow();
}

frmMedComputationNew::~frmMedComputationNew() = default;

// Creates the controls in the order later steps need them: a frame exists before anything is
// placed in it, and the command row before its keys are mapped.
void frmMedComputationNew::buildWindow()
{
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);
    Frame1 = patientInfo(*this, page,
                         {QStringLiteral("Name"), QStringLiteral("Adm. Date"),
                          QStringLiteral("Disch. Date"), QStringLiteral("Adm. #"),
                          QStringLiteral("Account #"), QStringLiteral("Age")});
    grid->addWidget(Frame1, 0, 0, 1, 2);

    // Case type, member type, days, operation size and processing.
    auto *row = new QHBoxLayout;
    caseAndMemberType(*this, page, row);
    row->addWidget(daysFrame(page));
    row->addWidget(operationFrame(page));
    row->addWidget(processingFrame(page));
    grid->addLayout(row, 1, 0, 1, 2);

    grid->addWidget(packageFrame(page), 2, 0);
    grid->addWidget(answersFrame(page), 2, 1);

    // The case-rate slots the shared steps read stay hidden: this era has none.
    caseRates(*this, page, QStringLiteral("1"))->hide();
    // The second package slot lives inside the hidden case-rate frame, so it stays out of sight
    // while code that reads it still finds a control.
    cmbPackage[1] = holder(fraCaseRate, QStringLiteral("cmbPackage(1)"), QString());
    packageHolders(*this, fraCaseRate, 1, QString());

    // The earlier confinements' notices are never shown in this window.
    confinementNotices(*this, page, grid, 3, 1, true);
    grid->addWidget(benefitsList(*this, page, true), 4, 0, 1, 2);
    grid->addWidget(charges(*this, page, 170), 5, 0);
    grid->addWidget(doctors(*this, page, 130, 6, true), 5, 1);
    doctorExtras();
    // A chosen role arrives as its tag, which roleItem_Click() checks against the other doctors'
    // lines before writing it to the grid.
    doctorsMenu(*this, computation::feeForServiceRoles(), true,
                [this](const QString &tag) { roleItem_Click(tag); });
    commandRow(page, grid, 6);
    mapCommandKeys();
    editMenu(QStringLiteral("Part 3 And 4"));
    bindHandlers();
}

QGroupBox *frmMedComputationNew::daysFrame(QWidget *page)
{
    auto *fraDays =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraDays"), QStringLiteral("Confinement"));
    auto *daysRow = new QHBoxLayout(fraDays);
    txtDays = add<QLineEdit>(fraDays, daysRow, QStringLiteral("txtDays"));
    // The validator limits typing only; text set by code passes it by, so the steps that set the
    // days have to keep the range themselves.
    txtDays->setValidator(new QIntValidator(0, 99999, txtDays));
    txtDays->setMaximumWidth(60);
    txtDays->setText(QStringLiteral("1"));
    daysRow->addWidget(new QLabel(QStringLiteral("days"), fraDays));
    updDays[0] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 0),
                                  QStringLiteral("+"));
    updDays[1] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 1),
                                  QStringLiteral("-"));
    return fraDays;
}

QGroupBox *frmMedComputationNew::operationFrame(QWidget *page)
{
    // The three options share one parent, which makes them exclude each other. None is checked at
    // the start, and saveValues() then stores an empty operation type.
    fraOperation =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraOperation"), QStringLiteral("Operation"));
    auto *opRow = new QHBoxLayout(fraOperation);
    optMinor =
        add<QRadioButton>(fraOperation, opRow, QStringLiteral("optMinor"), QStringLiteral("Minor"));
    optMedium = add<QRadioButton>(fraOperation, opRow, QStringLiteral("optMedium"),
                                  QStringLiteral("Medium"));
    optMajor =
        add<QRadioButton>(fraOperation, opRow, QStringLiteral("optMajor"), QStringLiteral("Major"));
    return fraOperation;
}

// The claim's answers, the Package box and the credit memo's number.
QGroupBox *frmMedComputationNew::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("R&efresh"), 2, 1);
    optCataract[1]->setChecked(true);
    chkPackage = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkPackage"),
                                QStringLiteral("Pac&kage"));
    // Stays closed until the first optPTB option is checked; the handler in bindHandlers() opens
    // and closes it.
    chkPackage->setEnabled(false);
    answers->addWidget(chkPackage, 2, 2);
    creditMemo(*this, fraAnswers);
    answers->addWidget(fraCM, 3, 0, 1, 3);
    return fraAnswers;
}

void frmMedComputationNew::bindHandlers()
{
    bindSecondGenHandlers();
    // A new member type recomputes all categories, not only the room.
    bind(cmbType, &QComboBox::currentIndexChanged, [this] { ComputeByCaseType(false); });
    bind(txtDays, &QLineEdit::textChanged, &frmMedComputationNew::txtDays_Change);
    bind(updDays[0], &QToolButton::clicked, [this] { updDays_Click(1); });
    bind(updDays[1], &QToolButton::clicked, [this] { updDays_Click(-1); });
    // Choosing another size signals twice, once for the option left and once for the one taken;
    // only the latter is passed on.
    for (QRadioButton *o : {optMinor, optMedium, optMajor})
        bind(o, &QRadioButton::toggled, [this, o](bool on) {
            if (on)
                operation_Click(o);
        });
    // Bound to the click and not to the toggle, so checking this option from code does not run the
    // handler.
    bind(optFP, &QRadioButton::clicked, &frmMedComputationNew::optFP_Click);
    // Either option's signal re-reads the first one's state, so the box ends up right whichever of
    // them reports first.
    for (QRadioButton *o : optPTB)
        bind(o, &QRadioButton::toggled, [this] { chkPackage->setEnabled(optPTB[0]->isChecked()); });
    bind(geCompute, &ui::GridEntry::LostFocus, &frmMedComputationNew::LoadMedAmount);
}
