/*
 * Assembles the out-patient computation window on the shared SecondGenWindow base. A constant
 * layout record tells the base how this window differs, and the constructor then builds the page
 * from the shared page helpers plus one frame of its own. Signals are connected last, because the
 * widgets they listen to are created by those helpers. After that the work is event-driven: a case
 * type change, the fee option or leaving the charge grid runs a computation step that reads the
 * grid and writes it back.
 */
#include "computation/frmMedComputationOPNew.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>

BENEVANT_WINDOW_OPENER("frmMedComputationOPNew",
                       app::propertyOpener<frmMedComputationOPNew>({QStringLiteral("SavedEntry")}));

using namespace computation::pages;

namespace {

const char *const kRowNames[] = {"Drugs", "Xray/Lab/Others", "O.R."};

// Some values must agree with the load code: chargeRows is the length of kRowNames, and
// firstCategory 2 matches Form_Load, where grid row 1 reads category 2 and row 3 reads category 4.
// The visit id goes into lblPatInfo[2], the position named by shownIdLabel.
const computation::SecondGenWindow::Layout kLayout = {
    .patientType = QStringLiteral("OUTPATIENT"),
    .chargeRows = 3,
    .firstCategory = 2,
    .shownIdLabel = 2,
    .firstNonRoomRow = 1,
    .soaWithoutRoom = false,
    .editMenuActs = false,
    .qrvPrintsOnLoad = false,
    .packageSwitchesCommands = true,
    .cataractOnFresh = false,
    .savedShowingSkips = false,
    .recordWord = "visit",
    .saveRemark = "OP Computation - Save",
    .printRemark = "OP Computation - Print Part 2 and 3",
    .rowNames = kRowNames,
};

} // namespace

frmMedComputationOPNew::frmMedComputationOPNew(QWidget *parent)
    : computation::SecondGenWindow(kLayout, parent)
    , m_op(app::Db())
{
    setObjectName(QStringLiteral("frmMedComputationOPNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    m_rvsPickedAsReturned = true;
    buildWindow();
}

frmMedComputationOPNew::~frmMedComputationOPNew() = default;

void frmMedComputationOPNew::buildWindow()
{
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);
    grid->addWidget(
        patientInfo(*this, page,
                    {QStringLiteral("Name"), QStringLiteral("Account #"), QStringLiteral("Adm. #"),
                     QStringLiteral("Registered"), QStringLiteral("Age")}),
        0, 0, 1, 2);
    auto *row = new QHBoxLayout;
    caseAndMemberType(*this, page, row);
    row->addWidget(processingFrame(page));
    grid->addLayout(row, 1, 0, 1, 2);
    grid->addWidget(packageFrame(page), 2, 0);
    grid->addWidget(answersFrame(page), 2, 1);

    // The case-rate slots the shared steps read stay hidden: this era has none.
    caseRates(*this, page, QStringLiteral("1"))->hide();
    cmbPackage[1] = holder(fraCaseRate, QStringLiteral("cmbPackage(1)"), QString());
    packageHolders(*this, fraCaseRate, 1, QString());

    confinementNotices(*this, page, grid, 3, 1, true);
    grid->addWidget(benefitsList(*this, page, true), 4, 0, 1, 2);
    m_benefitsListEnabled = false;
    grid->addWidget(charges(*this, page, 150), 5, 0);
    grid->addWidget(doctors(*this, page, 130, 5, true), 5, 1);
    doctorExtras();
    doctorsMenu(*this, computation::blankFirst(computation::outPatientRoles()), true,
                [this](const QString &tag) { roleItem_Click(tag); });
    commandRow(page, grid, 6);
    mapCommandKeys();
    editMenu(QStringLiteral("Part 3 and 4"));
    bindHandlers();
}

QGroupBox *frmMedComputationOPNew::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("R&ecompute"), 2, 1);
    // Set before bindHandlers runs, so this default answer triggers none of the handlers connected
    // there.
    optCataract[1]->setChecked(true);
    creditMemo(*this, fraAnswers);
    answers->addWidget(fraCM, 3, 0, 1, 2);
    return fraAnswers;
}

void frmMedComputationOPNew::bindHandlers()
{
    bindSecondGenHandlers();
    // currentIndexChanged is emitted when code changes the index as well as when the user does,
    // while the radio button's clicked below is not emitted by setChecked.
    bind(cmbType, &QComboBox::currentIndexChanged, [this] { ComputeByCaseType(); });
    bind(optFP, &QRadioButton::clicked, &frmMedComputationOPNew::optFP_Click);
    // The ceilings are rechecked once the user leaves the grid, not at each keystroke.
    bind(geCompute, &ui::GridEntry::LostFocus, &frmMedComputationOPNew::CapMedAmountsOP);
}
