/*
 * Builds the case-rate in-patient window from shared page builders and connects its controls to
 * the handlers. The builders take the window itself and create the controls on it, so a frame has
 * to be built before code places it, sets its defaults or binds to it; the handlers are therefore
 * connected last. The days frame and the answers frame are built here, because they hold controls
 * or defaults particular to this window.
 */
#include "computation/frmMedComputationACR.h"

#include "computation/CaseRatePages.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>

BENEVANT_WINDOW_OPENER("frmMedComputationACR",
                       app::propertyOpener<frmMedComputationACR>({QStringLiteral("SavedEntry")}));

using namespace computation::pages;

frmMedComputationACR::frmMedComputationACR(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("INPATIENT"), parent)
{
    setObjectName(QStringLiteral("frmMedComputationACR"));
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    buildWindow();
}

frmMedComputationACR::~frmMedComputationACR() = default;

void frmMedComputationACR::buildWindow()
{
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);
    grid->addWidget(patientInfo(*this, page,
                                {QStringLiteral("Name"), QStringLiteral("Admitted"),
                                 QStringLiteral("Discharged"), QStringLiteral("Adm. #"),
                                 QStringLiteral("Account #"), QStringLiteral("Age")}),
                    0, 0, 1, 2);

    // Case type, member type, days and the case rates.
    auto *row = new QHBoxLayout;
    caseAndMemberType(*this, page, row);
    row->addWidget(daysFrame(page));
    grid->addLayout(row, 1, 0, 1, 2);

    // Has to run before the loop and the placing below, which use fraCaseRate as the parent of the
    // holders and as the widget for row 2.
    caseRates(*this, page, QString());
    // The package lists are the hidden lists of the picker's choices here.
    for (int i = 0; i < 2; ++i) {
        cmbPackage[i] = holder(fraCaseRate, ui::arrayName(QStringLiteral("cmbPackage"), i), {});
        packageHolders(*this, fraCaseRate, i, QString());
    }
    cmbzbenefit = holder(fraCaseRate, QStringLiteral("cmbzbenefit"), QString());
    grid->addWidget(fraCaseRate, 2, 0);

    grid->addWidget(answersFrame(page), 2, 1);

    // Earlier confinements, the charges and the doctors.
    confinementNotices(*this, page, grid, 3, 1, false);
    grid->addWidget(benefitsList(*this, page, false), 4, 0, 1, 2);
    grid->addWidget(charges(*this, page, 170), 5, 0);
    grid->addWidget(doctors(*this, page, 130, 6, false), 5, 1);
    // The menu reports a chosen role by its tag, and roleItem_Click writes it to the doctors grid.
    doctorsMenu(*this, computation::inPatientRoles(), false,
                [this](const QString &tag) { roleItem_Click(tag); });

    // Commands.
    auto *buttons = new QHBoxLayout;
    commands(*this, page, {cmdManual, "cmdManual", "Manual &Allocation"},
             [buttons](QPushButton *b) { buttons->addWidget(b); });
    grid->addLayout(buttons, 6, 0, 1, 2);
    mapCommandKeys();

    // Handlers.
    bindCommonHandlers();
    // toggled comes from the option that loses the tick as well as from the one that gains it, so
    // caseOption_Click receives the new state to tell the two apart.
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, &frmMedComputationACR::caseOption_Click);
    // The index also changes while the list is being filled, so nothing is computed until the
    // window is loaded.
    bind(cmbType, &QComboBox::currentIndexChanged, [this] {
        if (isLoaded())
            ComputeByCaseType(false);
    });
    bind(txtDays, &QLineEdit::textChanged, &frmMedComputationACR::txtDays_Change);
    // The buttons pass only a step of 1 or -1. A days text changed by code emits textChanged just
    // as typing does.
    bind(updDays[0], &QToolButton::clicked, [this] { updDays_Click(1); });
    bind(updDays[1], &QToolButton::clicked, [this] { updDays_Click(-1); });
    // clicked and not toggled: chkCM_Click unticks the box itself when the credit memo is not
    // confirmed, and that must not call the handler a second time.
    bind(chkCM, &QCheckBox::clicked, &frmMedComputationACR::chkCM_Click);
}

QGroupBox *frmMedComputationACR::daysFrame(QWidget *page)
{
    auto *fraDays =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraDays"), QStringLiteral("Days"));
    auto *daysRow = new QHBoxLayout(fraDays);
    txtDays = add<QLineEdit>(fraDays, daysRow, QStringLiteral("txtDays"));
    // Limits what can be typed to 0 to 9999. A validator does not check text set by code.
    txtDays->setValidator(new QIntValidator(0, 9999, txtDays));
    txtDays->setMaximumWidth(60);
    updDays[0] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 0),
                                  QStringLiteral("+"));
    updDays[1] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 1),
                                  QStringLiteral("-"));
    return fraDays;
}

// The answers of the claim and the credit memo's number.
QGroupBox *frmMedComputationACR::answersFrame(QWidget *page)
{
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, QStringLiteral("&Refresh"), 2, 1);
    // Makes the second answer the default; claimAnswers has to have created the options first.
    optCataract[1]->setChecked(true);
    // The credit memo's controls start disabled, and nothing in this builder enables them.
    creditMemo(*this, fraAnswers)->setEnabled(false);
    answers->addWidget(fraCM, 3, 0, 1, 2);
    return fraAnswers;
}

bool frmMedComputationACR::closesWithoutQuestion() const
{
    // Nothing to lose for a number that names no admission.
    return !m_admission.found;
}
