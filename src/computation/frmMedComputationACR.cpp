#include "computation/frmMedComputationACR.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMenu>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmMedComputationACR",
                       app::propertyOpener<frmMedComputationACR>({QStringLiteral("SavedEntry")}));

namespace {

template <typename W>
W *add(QWidget *parent, QLayout *layout, const QString &name, const QString &text = QString())
{
    W *w = ui::named<W>(parent, name);
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        w->setText(text);
    else if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    if (layout)
        layout->addWidget(w);
    return w;
}

QComboBox *holder(QWidget *parent, const QString &name, const QString &text)
{
    auto *c = ui::named<QComboBox>(parent, name);
    c->setEditable(true);
    c->setEditText(text);
    c->hide();
    return c;
}

} // namespace

frmMedComputationACR::frmMedComputationACR(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("INPATIENT"), parent)
    , m_db(app::Db())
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

    // Patient information.
    auto *fraPatient = add<QGroupBox>(page, nullptr, QStringLiteral("fraPatInfo"),
                                      QStringLiteral("Patient Information"));
    auto *info = new QGridLayout(fraPatient);
    const char *captions[] = {"Name", "Admitted", "Discharged", "Adm. #", "Account #", "Age"};
    for (int i = 0; i < 6; ++i) {
        info->addWidget(new QLabel(QLatin1String(captions[i]), fraPatient), i / 3, (i % 3) * 2);
        lblPatInfo[i] =
            ui::named<QLabel>(fraPatient, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        info->addWidget(lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
    }
    grid->addWidget(fraPatient, 0, 0, 1, 2);

    // Case type, member type, days and the case rates.
    auto *row = new QHBoxLayout;
    fraCaseType = add<QGroupBox>(page, row, ui::arrayName(QStringLiteral("fraCompute"), 0),
                                 QStringLiteral("Case Type"));
    auto *caseRow = new QHBoxLayout(fraCaseType);
    optOrdinary =
        add<QRadioButton>(fraCaseType, caseRow, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = add<QRadioButton>(fraCaseType, caseRow, QStringLiteral("optIntensive"),
                                     QStringLiteral("B"));
    optCatastrophic = add<QRadioButton>(fraCaseType, caseRow, QStringLiteral("optCatastrophic"),
                                        QStringLiteral("C"));
    optD = add<QRadioButton>(fraCaseType, caseRow, QStringLiteral("optD"), QStringLiteral("D"));
    auto *fraType = add<QGroupBox>(page, row, QStringLiteral("fraType"), QStringLiteral("T&ype"));
    auto *typeRow = new QHBoxLayout(fraType);
    cmbType = add<QComboBox>(fraType, typeRow, QStringLiteral("cmbType"));
    auto *fraDays = add<QGroupBox>(page, row, QStringLiteral("fraDays"), QStringLiteral("Days"));
    auto *daysRow = new QHBoxLayout(fraDays);
    txtDays = add<QLineEdit>(fraDays, daysRow, QStringLiteral("txtDays"));
    txtDays->setValidator(new QIntValidator(0, 9999, txtDays));
    txtDays->setMaximumWidth(60);
    updDays[0] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 0),
                                  QStringLiteral("+"));
    updDays[1] = add<QToolButton>(fraDays, daysRow, ui::arrayName(QStringLiteral("updDays"), 1),
                                  QStringLiteral("-"));
    grid->addLayout(row, 1, 0, 1, 2);

    auto *fraCaseRate = add<QGroupBox>(
        page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 5), QStringLiteral("Case Rate"));
    auto *cr = new QGridLayout(fraCaseRate);
    const char *slot[] = {"First : ", "Second : "};
    for (int i = 0; i < 2; ++i) {
        cr->addWidget(new QLabel(QLatin1String(slot[i]), fraCaseRate), i, 0);
        lblCaseRates[i] =
            ui::named<QLabel>(fraCaseRate, ui::arrayName(QStringLiteral("lblCaseRates"), i));
        lblCaseRates[i]->setText(QStringLiteral("NONE"));
        lblCaseRates[i]->setFrameShape(QFrame::StyledPanel);
        cr->addWidget(lblCaseRates[i], i, 1);
        QLineEdit *code = ui::named<QLineEdit>(fraCaseRate, i == 0 ? QStringLiteral("txtIcdCode1")
                                                                   : QStringLiteral("txtIcdCode2"));
        code->setReadOnly(true);
        code->setMaximumWidth(90);
        (i == 0 ? txtIcdCode1 : txtIcdCode2) = code;
        cr->addWidget(code, i, 2);
        cmdLookPackage[i] =
            ui::named<QPushButton>(fraCaseRate, ui::arrayName(QStringLiteral("cmdLookPackage"), i));
        cmdLookPackage[i]->setText(QStringLiteral("Search"));
        cmdLookPackage[i]->setAutoDefault(false);
        cr->addWidget(cmdLookPackage[i], i, 3);
        cmbPackage[i] =
            holder(fraCaseRate, ui::arrayName(QStringLiteral("cmbPackage"), i), QString());
        cmbPackageSlashing[i] =
            holder(fraCaseRate, ui::arrayName(QStringLiteral("cmbPackageSlashing"), i), QString());
        cmbPackageID[i] = holder(fraCaseRate, ui::arrayName(QStringLiteral("cmbPackageID"), i),
                                 QStringLiteral("1"));
        txtTotalPackageAmount[i] =
            holder(fraCaseRate, ui::arrayName(QStringLiteral("txtTotalPackageAmount"), i),
                   QStringLiteral("0"));
        txtPF[i] =
            holder(fraCaseRate, ui::arrayName(QStringLiteral("txtPF"), i), QStringLiteral("0"));
    }
    cmbzbenefit = holder(fraCaseRate, QStringLiteral("cmbzbenefit"), QString());
    cr->addWidget(new QLabel(QStringLiteral("Hospital share:"), fraCaseRate), 2, 0);
    lblPackageAmount = ui::named<QLabel>(fraCaseRate, QStringLiteral("lblPackageAmount"));
    lblPackageAmount->setText(QStringLiteral("0.00"));
    cr->addWidget(lblPackageAmount, 2, 1);
    cmdLookPackage[1]->setEnabled(false);
    grid->addWidget(fraCaseRate, 2, 0);

    // Answers of the claim.
    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    auto *fraPTB =
        add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraPTB"), QStringLiteral("Hosp Claim"));
    auto *ptbRow = new QHBoxLayout(fraPTB);
    optPTB[0] = add<QRadioButton>(fraPTB, ptbRow, ui::arrayName(QStringLiteral("optPTB"), 0),
                                  QStringLiteral("No"));
    optPTB[1] = add<QRadioButton>(fraPTB, ptbRow, ui::arrayName(QStringLiteral("optPTB"), 1),
                                  QStringLiteral("Yes"));
    optPTB[1]->setChecked(true);
    answers->addWidget(fraPTB, 0, 0);
    auto *fraCataract = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraCataract"),
                                       QStringLiteral("Cataract "));
    auto *catRow = new QHBoxLayout(fraCataract);
    optCataract[0] =
        add<QRadioButton>(fraCataract, catRow, ui::arrayName(QStringLiteral("optCataract"), 0),
                          QStringLiteral("Yes"));
    optCataract[1] = add<QRadioButton>(
        fraCataract, catRow, ui::arrayName(QStringLiteral("optCataract"), 1), QStringLiteral("No"));
    optCataract[1]->setChecked(true);
    answers->addWidget(fraCataract, 0, 1);
    chkMaximize = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkMaximize"),
                                 QStringLiteral("Maximize"));
    answers->addWidget(chkMaximize, 1, 0);
    chkLate = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkLate"),
                             QStringLiteral("&Late Submission"));
    answers->addWidget(chkLate, 1, 1);
    chkRecompute = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkRecompute"),
                                  QStringLiteral("&Refresh"));
    answers->addWidget(chkRecompute, 2, 0);
    chkCM =
        add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    answers->addWidget(chkCM, 2, 1);
    fraCM = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraCM"), QString());
    auto *cmRow = new QHBoxLayout(fraCM);
    txtCM = add<QLineEdit>(fraCM, cmRow, QStringLiteral("txtCM"));
    fraCM->setEnabled(false);
    answers->addWidget(fraCM, 3, 0, 1, 2);
    grid->addWidget(fraAnswers, 2, 1);

    // Earlier confinements.
    Picture1 = ui::named<QFrame>(page, QStringLiteral("Picture1"));
    auto *p1 = new QHBoxLayout(Picture1);
    p1->addWidget(
        new QLabel(QStringLiteral("This patient has previous confinement w/in 90 days"), Picture1),
        1);
    cmdDetails =
        add<QPushButton>(Picture1, p1, QStringLiteral("cmdDetails"), QStringLiteral("Details"));
    Picture1->hide();
    grid->addWidget(Picture1, 3, 0);
    Picture2 = ui::named<QFrame>(page, QStringLiteral("Picture2"));
    auto *p2 = new QHBoxLayout(Picture2);
    p2->addWidget(
        new QLabel(QStringLiteral("This patient has previous confinement in other hospital"),
                   Picture2),
        1);
    cmdlist = add<QPushButton>(Picture2, p2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    Picture2->hide();
    grid->addWidget(Picture2, 3, 1);
    fraBenefitsLeft = add<QGroupBox>(page, nullptr, QStringLiteral("fraBenefitsLeft"),
                                     QStringLiteral("Benefits List"));
    auto *benefits = new QVBoxLayout(fraBenefitsLeft);
    cmdBenefitsExit = add<QPushButton>(fraBenefitsLeft, benefits, QStringLiteral("cmdBenefitsExit"),
                                       QStringLiteral("x"));
    grdBenefits = ui::named<ui::BoundGrid>(fraBenefitsLeft, QStringLiteral("grdBenefits"));
    grdBenefits->setMinimumHeight(90);
    benefits->addWidget(grdBenefits);
    fraBenefitsLeft->hide();
    grid->addWidget(fraBenefitsLeft, 4, 0, 1, 2);

    // The charges and the doctors.
    auto *fraComputation =
        add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 1),
                       QStringLiteral("Computation"));
    auto *comp = new QVBoxLayout(fraComputation);
    geCompute = ui::named<ui::GridEntry>(fraComputation, QStringLiteral("geCompute"));
    geCompute->setMinimumHeight(170);
    comp->addWidget(geCompute);
    grid->addWidget(fraComputation, 5, 0);

    auto *fraDoctor = add<QGroupBox>(page, nullptr, QStringLiteral("fraDoctor"),
                                     QStringLiteral("Doctor's Professional Fee"));
    auto *doc = new QGridLayout(fraDoctor);
    geDoctor = ui::named<ui::GridEntry>(fraDoctor, QStringLiteral("geDoctor"));
    geDoctor->setMinimumHeight(130);
    doc->addWidget(geDoctor, 0, 0, 1, 6);
    cmdAdd = add<QPushButton>(fraDoctor, nullptr, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    doc->addWidget(cmdAdd, 1, 0);
    cmdRUV = add<QPushButton>(fraDoctor, nullptr, QStringLiteral("cmdRUV"), QStringLiteral("R&VS"));
    doc->addWidget(cmdRUV, 1, 1);
    doc->addWidget(new QLabel(QStringLiteral("RVS:"), fraDoctor), 1, 2);
    lblRVS = ui::named<QLabel>(fraDoctor, QStringLiteral("lblRVS"));
    doc->addWidget(lblRVS, 1, 3);
    doc->addWidget(new QLabel(QStringLiteral("RUV:"), fraDoctor), 1, 4);
    lblRUV = ui::named<QLabel>(fraDoctor, QStringLiteral("lblRUV"));
    doc->addWidget(lblRUV, 1, 5);
    doc->addWidget(new QLabel(QStringLiteral("PF:"), fraDoctor), 2, 2);
    lblPF = ui::named<QLabel>(fraDoctor, QStringLiteral("lblPF"));
    lblPF->setText(QStringLiteral("0.00"));
    doc->addWidget(lblPF, 2, 3);
    grid->addWidget(fraDoctor, 5, 1);

    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const computation::RoleItem &r : computation::inPatientRoles()) {
        QAction *a = mnuDoctors->addAction(QLatin1String(r.caption));
        a->setObjectName(QLatin1String(r.menuName));
        const QString tag = QLatin1String(r.tag);
        connect(a, &QAction::triggered, this,
                [this, tag] { guard([this, tag] { roleItem_Click(tag); }); });
    }

    // Commands.
    auto *buttons = new QHBoxLayout;
    auto button = [&](QPushButton *&b, const char *name, const char *text) {
        b = add<QPushButton>(page, buttons, QLatin1String(name), QLatin1String(text));
        b->setAutoDefault(false);
    };
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4");
    button(cmdSave, "cmdSave", "&Save");
    button(cmdCancel, "cmdCancel", "&Close");
    button(cmdSlashing, "cmdSlashing", "Slashing");
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4");
    button(cmdDistribute, "cmdDistribute", "&Distribute");
    button(cmdManual, "cmdManual", "Manual &Allocation");
    button(cmdCharges, "cmdCharges", "Print C&harges");
    button(cmdMedItems, "cmdMedItems", "&Benevant Items");
    button(cmdDx, "cmdDx", "&ICD");
    button(cmdOP, "cmdOP", "ICP");
    button(cmdCalc, "cmdCalc", "Calculator");
    grid->addLayout(buttons, 6, 0, 1, 2);

    mapCommandKeys();

    bind(optOrdinary, &QRadioButton::toggled, &frmMedComputationACR::caseOption_Click);
    bind(optIntensive, &QRadioButton::toggled, &frmMedComputationACR::caseOption_Click);
    bind(optCatastrophic, &QRadioButton::toggled, &frmMedComputationACR::caseOption_Click);
    bind(optD, &QRadioButton::toggled, &frmMedComputationACR::caseOption_Click);
    bind(cmbType, &QComboBox::currentIndexChanged, [this] {
        if (m_loaded)
            ComputeByCaseType(false);
    });
    bind(txtDays, &QLineEdit::textChanged, &frmMedComputationACR::txtDays_Change);
    bind(updDays[0], &QToolButton::clicked, [this] { updDays_Click(1); });
    bind(updDays[1], &QToolButton::clicked, [this] { updDays_Click(-1); });
    bind(chkRecompute, &QCheckBox::toggled, [this](bool on) {
        if (on)
            m_recomputeRequested = true;
    });
    bind(chkCM, &QCheckBox::clicked, &frmMedComputationACR::chkCM_Click);
    bind(cmdDetails, &QPushButton::clicked,
         [this] { fraBenefitsLeft->setVisible(!fraBenefitsLeft->isVisible()); });
    bind(cmdBenefitsExit, &QPushButton::clicked, [this] { fraBenefitsLeft->hide(); });
    bind(cmdlist, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmListOtherHospital"), IDNum); });
    bind(geCompute, &ui::GridEntry::TotalsChanged, &frmMedComputationACR::geCompute_TotalsChanged);
    bind(geDoctor, &ui::GridEntry::KeyPress, &frmMedComputationACR::geDoctor_KeyPress);
    bind(geDoctor, &ui::GridEntry::ListRequest, &frmMedComputationACR::geDoctor_ListRequest);
    bind(geDoctor, &ui::GridEntry::MouseUp, [this](int b) { geDoctor_MouseUp(b); });
    bind(cmdLookPackage[0], &QPushButton::clicked, [this] { cmdLookPackage_Click(0); });
    bind(cmdLookPackage[1], &QPushButton::clicked, [this] { cmdLookPackage_Click(1); });
    bind(cmbPackage[0], &QComboBox::activated,
         [this](int position) { cmbPackage_Click(0, position); });
    bind(cmbPackage[1], &QComboBox::activated,
         [this](int position) { cmbPackage_Click(1, position); });
    bind(cmdRUV, &QPushButton::clicked, &frmMedComputationACR::cmdRUV_Click);
    bind(cmdAdd, &QPushButton::clicked, &frmMedComputationACR::cmdAdd_Click);
    bind(cmdSave, &QPushButton::clicked, &frmMedComputationACR::cmdSave_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
    bind(cmdTentative, &QPushButton::clicked, &frmMedComputationACR::cmdTentative_Click);
    bind(cmdPrint34, &QPushButton::clicked, &frmMedComputationACR::cmdPrint34_Click);
    bind(cmdSlashing, &QPushButton::clicked, &frmMedComputationACR::cmdSlashing_Click);
    bind(cmdDistribute, &QPushButton::clicked, &frmMedComputationACR::cmdDistribute_Click);
    bind(cmdManual, &QPushButton::clicked, &frmMedComputationACR::cmdManual_Click);
    bind(cmdCharges, &QPushButton::clicked, &frmMedComputationACR::cmdCharges_Click);
    bind(cmdMedItems, &QPushButton::clicked, &frmMedComputationACR::cmdMedItems_Click);
    bind(cmdDx, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmDiagnosis"), IDNum); });
    bind(cmdOP, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmProcedures"), IDNum); });
    bind(cmdCalc, &QPushButton::clicked, [] { ui::Calculator::launch(); });
}

bool frmMedComputationACR::closesWithoutQuestion() const
{
    // Nothing to lose for a number that names no admission.
    return !m_admission.found;
}
