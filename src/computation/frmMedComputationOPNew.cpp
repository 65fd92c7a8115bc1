#include "computation/frmMedComputationOPNew.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>

#include <functional>

BENEVANT_WINDOW_OPENER("frmMedComputationOPNew",
                       app::propertyOpener<frmMedComputationOPNew>({QStringLiteral("SavedEntry")}));

using namespace computation::pages;

namespace {

// The RVS label's click.
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *parent, std::function<void()> onClick)
        : QObject(parent)
        , m_onClick(std::move(onClick))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

frmMedComputationOPNew::frmMedComputationOPNew(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("OUTPATIENT"), parent)
    , m_op(app::Db())
{
    setObjectName(QStringLiteral("frmMedComputationOPNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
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
    grdBenefits->setEnabled(false);
    grid->addWidget(charges(*this, page, 150), 5, 0);
    grid->addWidget(doctors(*this, page, 130, 5, true), 5, 1);
    lblAmt = add<QLabel>(fraDoctor, nullptr, QStringLiteral("lblAmt"));
    auto *doctorGrid = static_cast<QGridLayout *>(fraDoctor->layout());
    doctorGrid->addWidget(lblAmt, 2, 5);
    fraDocSpec = add<QGroupBox>(fraDoctor, nullptr, QStringLiteral("fraDocSpec"), QString());
    lblDocSpec = add<QLabel>(fraDocSpec, new QHBoxLayout(fraDocSpec), QStringLiteral("lblDocSpec"));
    fraDocSpec->hide();
    doctorGrid->addWidget(fraDocSpec, 3, 0, 1, 6);
    lblRVS->installEventFilter(
        new ClickFilter(this, [this] { guard([this] { lblRVS_Click(); }); }));
    doctorsMenu(*this, computation::outPatientRoles(), true,
                [this](const QString &tag) { roleItem_Click(tag); });

    auto *buttons = new QGridLayout;
    int placed = 0;
    commands(*this, page, {cmdManual, "cmdManual", "Manual &Allocation"},
             [buttons, &placed](QPushButton *b) {
                 buttons->addWidget(b, placed / 7, placed % 7);
                 ++placed;
             });
    cmdRecompute = add<QPushButton>(page, nullptr, QStringLiteral("cmdRecompute"),
                                    QStringLiteral("&Recompute"), true);
    buttons->addWidget(cmdRecompute, placed / 7, placed % 7);
    grid->addLayout(buttons, 6, 0, 1, 2);
    mapCommandKeys();
    bindHandlers();
}

QGroupBox *frmMedComputationOPNew::processingFrame(QWidget *page)
{
    Frame5 = add<QGroupBox>(page, nullptr, QStringLiteral("Frame5"), QStringLiteral("Processing"));
    auto *procRow = new QHBoxLayout(Frame5);
    optFP = add<QRadioButton>(Frame5, procRow, QStringLiteral("optFP"), QStringLiteral("&FP"));
    optFP->setToolTip(QStringLiteral("For Processing only"));
    optMR = add<QRadioButton>(Frame5, procRow, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optMR->setToolTip(QStringLiteral("Benevant Receivable"));
    return Frame5;
}

QGroupBox *frmMedComputationOPNew::packageFrame(QWidget *page)
{
    fraPackage =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraPackage"), QStringLiteral("Package"));
    auto *line = new QHBoxLayout(fraPackage);
    cmbPackage[0] = ui::named<QComboBox>(fraPackage, QStringLiteral("cmbPackage(0)"));
    cmbPackage[0]->setMinimumWidth(220);
    line->addWidget(cmbPackage[0], 1);
    packageHolders(*this, fraPackage, 0, QString());
    cmbzbenefit = holder(fraPackage, QStringLiteral("cmbzbenefit"), QString());
    return fraPackage;
}

QGroupBox *frmMedComputationOPNew::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("R&ecompute"), 2, 1);
    optCataract[1]->setChecked(true);
    creditMemo(*this, fraAnswers);
    answers->addWidget(fraCM, 3, 0, 1, 2);
    return fraAnswers;
}

void frmMedComputationOPNew::bindHandlers()
{
    bindCommonHandlers();
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, &frmMedComputationOPNew::caseOption_Click);
    bind(cmbType, &QComboBox::currentIndexChanged, [this] { ComputeByCaseType(); });
    bind(optFP, &QRadioButton::clicked, &frmMedComputationOPNew::optFP_Click);
    for (QRadioButton *o : optCataract)
        bind(o, &QRadioButton::toggled, [this](bool on) {
            if (on)
                optCataract_Click();
        });
    bind(chkCM, &QCheckBox::toggled, &frmMedComputationOPNew::chkCM_Click);
    bind(cmdRecompute, &QPushButton::clicked, &frmMedComputationOPNew::cmdRecompute_Click);
    bind(geDoctor, &ui::GridEntry::EnterCell,
         [this](int row, int col) { showDoctorSpecialization(fraDocSpec, lblDocSpec, row, col); });
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
    bind(geCompute, &ui::GridEntry::LostFocus, &frmMedComputationOPNew::CapMedAmountsOP);
}
