#include "computation/frmMedComputationNew.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/GridEntry.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>

#include <functional>

BENEVANT_WINDOW_OPENER("frmMedComputationNew",
                       app::propertyOpener<frmMedComputationNew>({QStringLiteral("SavedEntry")}));

using namespace computation::pages;

namespace {

// The RVS label's double click.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject *parent, std::function<void()> onDoubleClick)
        : QObject(parent)
        , m_onDoubleClick(std::move(onDoubleClick))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_onDoubleClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onDoubleClick;
};

} // namespace

frmMedComputationNew::frmMedComputationNew(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("INPATIENT"), parent)
{
    setObjectName(QStringLiteral("frmMedComputationNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    buildWindow();
}

frmMedComputationNew::~frmMedComputationNew() = default;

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
    cmbPackage[1] = holder(fraCaseRate, QStringLiteral("cmbPackage(1)"), QString());
    packageHolders(*this, fraCaseRate, 1, QString());

    // The earlier confinements' notices are never shown in this window.
    confinementNotices(*this, page, grid, 3, 1, true);
    grid->addWidget(benefitsList(*this, page, true), 4, 0, 1, 2);
    grid->addWidget(charges(*this, page, 170), 5, 0);
    grid->addWidget(doctors(*this, page, 130, 6, true), 5, 1);
    lblAmt = add<QLabel>(fraDoctor, nullptr, QStringLiteral("lblAmt"));
    auto *doctorGrid = static_cast<QGridLayout *>(fraDoctor->layout());
    doctorGrid->addWidget(lblAmt, 2, 5);
    fraDocSpec = add<QGroupBox>(fraDoctor, nullptr, QStringLiteral("fraDocSpec"), QString());
    lblDocSpec = add<QLabel>(fraDocSpec, new QHBoxLayout(fraDocSpec), QStringLiteral("lblDocSpec"));
    fraDocSpec->hide();
    doctorGrid->addWidget(fraDocSpec, 3, 0, 1, 6);
    lblRVS->setToolTip(QStringLiteral("Double click to remove RUV"));
    lblRVS->installEventFilter(
        new DoubleClickFilter(this, [this] { guard([this] { lblRVS_DblClick(); }); }));
    doctorsMenu(*this, computation::inPatientRoles(), true,
                [this](const QString &tag) { roleItem_Click(tag); });

    // Commands.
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

QGroupBox *frmMedComputationNew::daysFrame(QWidget *page)
{
    auto *fraDays =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraDays"), QStringLiteral("Confinement"));
    auto *daysRow = new QHBoxLayout(fraDays);
    txtDays = add<QLineEdit>(fraDays, daysRow, QStringLiteral("txtDays"));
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

QGroupBox *frmMedComputationNew::processingFrame(QWidget *page)
{
    Frame5 = add<QGroupBox>(page, nullptr, QStringLiteral("Frame5"), QStringLiteral("Processing"));
    auto *procRow = new QHBoxLayout(Frame5);
    optFP = add<QRadioButton>(Frame5, procRow, QStringLiteral("optFP"), QStringLiteral("&FP"));
    optFP->setToolTip(QStringLiteral("For Processing only"));
    optMR = add<QRadioButton>(Frame5, procRow, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optMR->setToolTip(QStringLiteral("Benevant Receivable"));
    return Frame5;
}

// The package of the claim with its ID, slashing flag, amount and Z-benefit flag kept beside
// it by list position.
QGroupBox *frmMedComputationNew::packageFrame(QWidget *page)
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

// The claim's answers, the Package box and the credit memo's number.
QGroupBox *frmMedComputationNew::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("R&efresh"), 2, 1);
    optCataract[1]->setChecked(true);
    chkPackage = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkPackage"),
                                QStringLiteral("Pac&kage"));
    chkPackage->setEnabled(false);
    answers->addWidget(chkPackage, 2, 2);
    creditMemo(*this, fraAnswers);
    answers->addWidget(fraCM, 3, 0, 1, 3);
    return fraAnswers;
}

void frmMedComputationNew::bindHandlers()
{
    bindCommonHandlers();
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, &frmMedComputationNew::caseOption_Click);
    bind(cmbType, &QComboBox::currentIndexChanged, [this] { ComputeByCaseType(false); });
    bind(txtDays, &QLineEdit::textChanged, &frmMedComputationNew::txtDays_Change);
    bind(updDays[0], &QToolButton::clicked, [this] { updDays_Click(1); });
    bind(updDays[1], &QToolButton::clicked, [this] { updDays_Click(-1); });
    for (QRadioButton *o : {optMinor, optMedium, optMajor})
        bind(o, &QRadioButton::toggled, [this, o](bool on) {
            if (on)
                operation_Click(o);
        });
    bind(optFP, &QRadioButton::clicked, &frmMedComputationNew::optFP_Click);
    for (QRadioButton *o : optCataract)
        bind(o, &QRadioButton::toggled, [this](bool on) {
            if (on)
                optCataract_Click();
        });
    for (QRadioButton *o : optPTB)
        bind(o, &QRadioButton::toggled, [this] { chkPackage->setEnabled(optPTB[0]->isChecked()); });
    bind(chkCM, &QCheckBox::toggled, &frmMedComputationNew::chkCM_Click);
    bind(cmdRecompute, &QPushButton::clicked, &frmMedComputationNew::cmdRecompute_Click);
    bind(geDoctor, &ui::GridEntry::EnterCell,
         [this](int row, int col) { showDoctorSpecialization(fraDocSpec, lblDocSpec, row, col); });
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
    bind(geCompute, &ui::GridEntry::LostFocus, &frmMedComputationNew::LoadMedAmount);
}

bool frmMedComputationNew::closesWithoutQuestion() const { return false; }
