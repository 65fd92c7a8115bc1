#include "computation/frmMedComputationOPACR.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "computation/DoctorFeeRule.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmMedComputationOPACR",
                       app::propertyOpener<frmMedComputationOPACR>({QStringLiteral("SavedEntry")}));

namespace {

template <typename W>
W *add(QWidget *parent, QLayout *layout, const QString &name, const QString &text = QString())
{
    W *w = ui::named<W>(parent, name);
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        w->setText(text);
    else if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    if constexpr (std::is_same_v<W, QPushButton>)
        w->setAutoDefault(false);
    if (layout)
        layout->addWidget(w);
    return w;
}

// The package lists and work amounts: parallel lists the window keeps in step by index.
QComboBox *holder(QWidget *parent, QLayout *layout, const QString &name, const QString &text)
{
    auto *c = ui::named<QComboBox>(parent, name);
    c->setEditable(true);
    c->setEditText(text);
    if (layout)
        layout->addWidget(c);
    else
        c->hide();
    return c;
}

// A label the clerk clicks (the case-rate descriptions, the RVS code).
class ClickFilter : public QObject
{
public:
    ClickFilter(QObject *parent, std::function<void(QObject *)> onClick)
        : QObject(parent)
        , m_onClick(std::move(onClick))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *)> m_onClick;
};

// The member-type list takes no typed keys: the clerk picks an entry from its list. Moving
// on (Tab), Esc and the F-keys still pass.
class NoTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F12);
            if (!passes)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmMedComputationOPACR::frmMedComputationOPACR(QWidget *parent)
    : computation::CaseRateWindow(QStringLiteral("OUTPATIENT"), parent)
    , m_db(app::Db())
    , m_op(app::Db())
{
    setObjectName(QStringLiteral("frmMedComputationOPACR"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    buildWindow();
    bindHandlers();
}

frmMedComputationOPACR::~frmMedComputationOPACR() = default;

void frmMedComputationOPACR::buildWindow()
{
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);

    // Patient information.
    auto *fraPatient = add<QGroupBox>(page, nullptr, QStringLiteral("fraPatInfo"),
                                      QStringLiteral("Patient Information"));
    auto *info = new QGridLayout(fraPatient);
    const char *captions[] = {"Name", "Account #", "Adm. #", "Registered", "Age"};
    for (int i = 0; i < 5; ++i) {
        info->addWidget(new QLabel(QLatin1String(captions[i]), fraPatient), i / 3, (i % 3) * 2);
        lblPatInfo[i] =
            ui::named<QLabel>(fraPatient, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        info->addWidget(lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
    }
    grid->addWidget(fraPatient, 0, 0, 1, 3);

    // Case type, member type, processing and the case rates.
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
    cmbType->installEventFilter(new NoTyping(cmbType));
    auto *fraProcessing =
        add<QGroupBox>(page, row, QStringLiteral("fraProcessing"), QStringLiteral("Processing"));
    auto *procRow = new QHBoxLayout(fraProcessing);
    optMR =
        add<QRadioButton>(fraProcessing, procRow, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optFP =
        add<QRadioButton>(fraProcessing, procRow, QStringLiteral("optFP"), QStringLiteral("&FP"));
    grid->addLayout(row, 1, 0, 1, 2);

    fraCaseRate = add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 5),
                                 QStringLiteral("Case Rate"));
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
        code->setText(QStringLiteral("1"));
        code->setMaximumWidth(90);
        (i == 0 ? txtIcdCode1 : txtIcdCode2) = code;
        cr->addWidget(code, i, 2);
        cmdLookPackage[i] = add<QPushButton>(fraCaseRate, nullptr,
                                             ui::arrayName(QStringLiteral("cmdLookPackage"), i),
                                             QStringLiteral("Search"));
        cr->addWidget(cmdLookPackage[i], i, 3);
    }
    cr->addWidget(new QLabel(QStringLiteral("Hospital share:"), fraCaseRate), 2, 0);
    lblPackageAmount = ui::named<QLabel>(fraCaseRate, QStringLiteral("lblPackageAmount"));
    lblPackageAmount->setText(QStringLiteral("0.00"));
    cr->addWidget(lblPackageAmount, 2, 1);
    cmdLookPackage[1]->setEnabled(false);
    grid->addWidget(fraCaseRate, 2, 0);

    // The package lists sit beside the case-rate frame, reachable (their picks are handled).
    fraPackages =
        add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 3), QString());
    auto *pk = new QGridLayout(fraPackages);
    const char *lists[] = {"1st Case Rate : ", "2nd Case Rate : "};
    for (int i = 0; i < 2; ++i) {
        pk->addWidget(new QLabel(QLatin1String(lists[i]), fraPackages), i, 0);
        auto *line = new QHBoxLayout;
        cmbPackage[i] =
            ui::named<QComboBox>(fraPackages, ui::arrayName(QStringLiteral("cmbPackage"), i));
        cmbPackage[i]->setMinimumWidth(180);
        line->addWidget(cmbPackage[i], 1);
        cmbPackageSlashing[i] =
            holder(fraPackages, nullptr, ui::arrayName(QStringLiteral("cmbPackageSlashing"), i),
                   QStringLiteral("SSS"));
        cmbPackageID[i] =
            holder(fraPackages, nullptr, ui::arrayName(QStringLiteral("cmbPackageID"), i),
                   QStringLiteral("1"));
        txtTotalPackageAmount[i] =
            holder(fraPackages, nullptr, ui::arrayName(QStringLiteral("txtTotalPackageAmount"), i),
                   QStringLiteral("0"));
        txtPF[i] = holder(fraPackages, nullptr, ui::arrayName(QStringLiteral("txtPF"), i),
                          QStringLiteral("0"));
        pk->addLayout(line, i, 1);
    }
    cmbPackage[1]->setEnabled(false);
    cmbzbenefit = holder(fraPackages, nullptr, QStringLiteral("cmbzbenefit"), QString());
    txtFirstCaseAmount = ui::named<QLineEdit>(fraPackages, QStringLiteral("txtFirstCaseAmount"));
    txtSecondCaseAmount = ui::named<QLineEdit>(fraPackages, QStringLiteral("txtSecondCaseAmount"));
    txtFirstCaseAmount->hide();
    txtSecondCaseAmount->hide();
    grid->addWidget(fraPackages, 2, 1);

    fraDescription = add<QGroupBox>(page, nullptr, QStringLiteral("fraDescription"), QString());
    auto *desc = new QHBoxLayout(fraDescription);
    lblDescription = add<QLabel>(fraDescription, desc, QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdHide =
        add<QPushButton>(fraDescription, desc, QStringLiteral("cmdHide"), QStringLiteral("close"));
    fraDescription->hide();
    grid->addWidget(fraDescription, 3, 0, 1, 3);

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
    fraCataract = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraCataract"),
                                 QStringLiteral("Cataract "));
    auto *catRow = new QHBoxLayout(fraCataract);
    optCataract[0] =
        add<QRadioButton>(fraCataract, catRow, ui::arrayName(QStringLiteral("optCataract"), 0),
                          QStringLiteral("Yes"));
    optCataract[1] = add<QRadioButton>(
        fraCataract, catRow, ui::arrayName(QStringLiteral("optCataract"), 1), QStringLiteral("No"));
    fraCataract->hide();
    answers->addWidget(fraCataract, 0, 1);
    chkMaximize = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkMaximize"),
                                 QStringLiteral("Maximize"));
    chkMaximize->hide();
    answers->addWidget(chkMaximize, 1, 0);
    chkLate = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkLate"),
                             QStringLiteral("&Late Submission"));
    answers->addWidget(chkLate, 1, 1);
    chkRecompute = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkRecompute"),
                                  QStringLiteral("R&ecompute"));
    answers->addWidget(chkRecompute, 2, 0);
    chkPTB = add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkPTB"), QStringLiteral("&PTB"));
    chkPTB->hide();
    chkPTB->setEnabled(false);
    answers->addWidget(chkPTB, 2, 1);
    // The credit-memo box stays outside the number's frame: a frame disabled at load or by a
    // refusal must not keep the clerk from issuing one.
    chkCM =
        add<QCheckBox>(fraAnswers, nullptr, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    answers->addWidget(chkCM, 3, 0);
    fraCM = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraCM"), QString());
    auto *cmRow = new QHBoxLayout(fraCM);
    txtCM = add<QLineEdit>(fraCM, cmRow, QStringLiteral("txtCM"));
    txtCM->setMaxLength(30);
    answers->addWidget(fraCM, 3, 1);
    fraManual = add<QGroupBox>(fraAnswers, nullptr, QStringLiteral("fraManual"), QString());
    auto *manualRow = new QHBoxLayout(fraManual);
    cmdManual = add<QPushButton>(fraManual, manualRow, QStringLiteral("cmdManual"),
                                 QStringLiteral("Manual &Allocation"));
    cmdAllocateOverCase =
        add<QPushButton>(fraManual, manualRow, QStringLiteral("cmdAllocateOverCase"),
                         QStringLiteral("Allocate Over Case"));
    answers->addWidget(fraManual, 4, 0, 1, 2);
    // Beside the case rates, so the window is no taller than the clerk's screen.
    grid->addWidget(fraAnswers, 1, 2, 2, 1);

    // Earlier visits and other hospitals.
    Picture1 = ui::named<QFrame>(page, QStringLiteral("Picture1"));
    auto *p1 = new QHBoxLayout(Picture1);
    p1->addWidget(
        new QLabel(QStringLiteral("This patient has previous confinement w/in 90 days"), Picture1),
        1);
    cmdDetails =
        add<QPushButton>(Picture1, p1, QStringLiteral("cmdDetails"), QStringLiteral("Details"));
    Picture1->hide();
    grid->addWidget(Picture1, 4, 0);
    Picture2 = ui::named<QFrame>(page, QStringLiteral("Picture2"));
    auto *p2 = new QHBoxLayout(Picture2);
    p2->addWidget(
        new QLabel(QStringLiteral("This patient has previous confinement in other hospital"),
                   Picture2),
        1);
    cmdlist = add<QPushButton>(Picture2, p2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    Picture2->hide();
    grid->addWidget(Picture2, 4, 1, 1, 2);
    fraBenefitsLeft = add<QGroupBox>(page, nullptr, QStringLiteral("fraBenefitsLeft"),
                                     QStringLiteral("Benefits List"));
    auto *benefits = new QVBoxLayout(fraBenefitsLeft);
    cmdBenefitsExit = add<QPushButton>(fraBenefitsLeft, benefits, QStringLiteral("cmdBenefitsExit"),
                                       QStringLiteral("x"));
    grdBenefits = ui::named<ui::BoundGrid>(fraBenefitsLeft, QStringLiteral("grdBenefits"));
    grdBenefits->setMinimumHeight(90);
    grdBenefits->setEnabled(false);
    benefits->addWidget(grdBenefits);
    fraBenefitsLeft->hide();
    grid->addWidget(fraBenefitsLeft, 6, 0, 1, 3);

    // The charges and the doctors.
    fraComputation = add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 1),
                                    QStringLiteral("Computation"));
    auto *comp = new QVBoxLayout(fraComputation);
    geCompute = ui::named<ui::GridEntry>(fraComputation, QStringLiteral("geCompute"));
    geCompute->setMinimumHeight(140);
    comp->addWidget(geCompute);
    for (int i = 0; i < 3; ++i) {
        txtHidePackage[i] =
            ui::named<QLineEdit>(geCompute, ui::arrayName(QStringLiteral("txtHidePackage"), i));
        txtHidePackage[i]->setText(QStringLiteral("0.00"));
        txtHidePackage[i]->setAlignment(Qt::AlignRight);
        txtHidePackage[i]->setReadOnly(true);
        txtHidePackage[i]->hide();
    }
    fraComputation->setEnabled(false);
    grid->addWidget(fraComputation, 7, 0);

    fraDoctor = add<QGroupBox>(page, nullptr, QStringLiteral("fraDoctor"),
                               QStringLiteral("Doctor's Professional Fee"));
    auto *doc = new QGridLayout(fraDoctor);
    geDoctor = ui::named<ui::GridEntry>(fraDoctor, QStringLiteral("geDoctor"));
    geDoctor->setMinimumHeight(120);
    doc->addWidget(geDoctor, 0, 0, 1, 7);
    cmdAdd = add<QPushButton>(fraDoctor, nullptr, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    doc->addWidget(cmdAdd, 1, 0);
    cmdRUV = add<QPushButton>(fraDoctor, nullptr, QStringLiteral("cmdRUV"), QStringLiteral("R&VS"));
    doc->addWidget(cmdRUV, 1, 1);
    doc->addWidget(new QLabel(QStringLiteral("RVS:"), fraDoctor), 1, 2);
    lblRVS = ui::named<QLabel>(fraDoctor, QStringLiteral("lblRVS"));
    lblRVS->setMinimumWidth(60);
    doc->addWidget(lblRVS, 1, 3);
    doc->addWidget(new QLabel(QStringLiteral("RUV:"), fraDoctor), 1, 4);
    lblRUV = ui::named<QLabel>(fraDoctor, QStringLiteral("lblRUV"));
    doc->addWidget(lblRUV, 1, 5);
    lblAmt = ui::named<QLabel>(fraDoctor, QStringLiteral("lblAmt"));
    doc->addWidget(lblAmt, 1, 6);
    doc->addWidget(new QLabel(QStringLiteral("PF:"), fraDoctor), 2, 2);
    lblPF = ui::named<QLabel>(fraDoctor, QStringLiteral("lblPF"));
    lblPF->setText(QStringLiteral("0.00"));
    doc->addWidget(lblPF, 2, 3);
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
    grid->addWidget(fraDoctor, 7, 1, 1, 2);

    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const computation::RoleItem &r : computation::outPatientRoles()) {
        QAction *a = mnuDoctors->addAction(QLatin1String(r.caption));
        a->setObjectName(QLatin1String(r.menuName));
        a->setCheckable(true);
        const QString tag = QLatin1String(r.tag);
        connect(a, &QAction::triggered, this,
                [this, tag] { guard([this, tag] { roleItem_Click(tag); }); });
    }

    // Commands.
    auto *buttons = new QGridLayout;
    int at = 0;
    auto button = [&](QPushButton *&b, const char *name, const char *text) {
        b = add<QPushButton>(page, nullptr, QLatin1String(name), QLatin1String(text));
        buttons->addWidget(b, at / 7, at % 7);
        ++at;
    };
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4");
    button(cmdSave, "cmdSave", "&Save");
    button(cmdCancel, "cmdCancel", "&Close");
    button(cmdSlashing, "cmdSlashing", "Slashing");
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4");
    cmdDistribute = add<QPushButton>(page, nullptr, QStringLiteral("cmdDistribute"),
                                     QStringLiteral("&Distribute"));
    buttons->addWidget(cmdDistribute, 0, 4); // the tentative print's place
    button(cmdRecompute, "cmdRecompute", "&Recompute");
    button(cmdCharges, "cmdCharges", "Print C&harges");
    button(cmdMedItems, "cmdMedItems", "&Benevant Items");
    button(cmdDx, "cmdDx", "&ICD");
    button(cmdOP, "cmdOP", "ICP");
    button(cmdCalc, "cmdCalc", "Calculator");
    grid->addLayout(buttons, 8, 0, 1, 3);
    for (QPushButton *b : {cmdPrint34, cmdSave, cmdDistribute, cmdRecompute})
        b->setEnabled(false);

    mapCommandKeys();
}

void frmMedComputationOPACR::bindHandlers()
{
    auto caseOption = [this](bool checked) {
        if (!checked)
            return;
        ApplyCaseType();
        cmdSlashing->setEnabled(true);
    };
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, caseOption);
    bind(cmbType, &QComboBox::currentIndexChanged, [this](int index) {
        if (index >= 0)
            ApplyCaseType();
    });
    bind(optCataract[0], &QRadioButton::toggled, [this](bool) { optCataract_Click(); });
    bind(optCataract[1], &QRadioButton::toggled, [this](bool on) {
        if (on)
            optCataract_Click();
    });
    bind(optFP, &QRadioButton::clicked, &frmMedComputationOPACR::optFP_Click);
    bind(chkRecompute, &QCheckBox::toggled, [this](bool on) {
        if (on)
            m_recomputeRequested = true;
    });
    bind(chkCM, &QCheckBox::toggled, &frmMedComputationOPACR::chkCM_Click);
    bind(cmdDetails, &QPushButton::clicked,
         [this] { fraBenefitsLeft->setVisible(!fraBenefitsLeft->isVisible()); });
    bind(cmdBenefitsExit, &QPushButton::clicked, [this] { fraBenefitsLeft->hide(); });
    bind(cmdlist, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmListOtherHospital"), IDNum.trimmed()); });
    bind(cmdHide, &QPushButton::clicked, [this] { fraDescription->hide(); });
    bind(geCompute, &ui::GridEntry::TotalsChanged,
         &frmMedComputationOPACR::geCompute_TotalsChanged);
    bind(geDoctor, &ui::GridEntry::KeyPress, &frmMedComputationOPACR::geDoctor_KeyPress);
    bind(geDoctor, &ui::GridEntry::AfterEdit, [this](int, int) { ComputeTotalDoctorPF(); });
    bind(geDoctor, &ui::GridEntry::ListRequest, &frmMedComputationOPACR::geDoctor_ListRequest);
    bind(geDoctor, &ui::GridEntry::EnterCell, &frmMedComputationOPACR::geDoctor_EnterCell);
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
    bind(geDoctor, &ui::GridEntry::MouseUp, [this](int b) { geDoctor_MouseUp(b); });
    for (int i = 0; i < 2; ++i) {
        bind(cmdLookPackage[i], &QPushButton::clicked, [this, i] { cmdLookPackage_Click(i); });
        bind(cmbPackage[i], &QComboBox::activated,
             [this, i](int position) { cmbPackage_Click(i, position); });
    }
    bind(cmdRUV, &QPushButton::clicked, &frmMedComputationOPACR::cmdRUV_Click);
    bind(cmdAdd, &QPushButton::clicked, &frmMedComputationOPACR::cmdAdd_Click);
    bind(cmdSave, &QPushButton::clicked, &frmMedComputationOPACR::cmdSave_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
    bind(cmdTentative, &QPushButton::clicked, &frmMedComputationOPACR::cmdTentative_Click);
    bind(cmdPrint34, &QPushButton::clicked, &frmMedComputationOPACR::cmdPrint34_Click);
    bind(cmdSlashing, &QPushButton::clicked, &frmMedComputationOPACR::cmdSlashing_Click);
    bind(cmdDistribute, &QPushButton::clicked, &frmMedComputationOPACR::cmdDistribute_Click);
    bind(cmdManual, &QPushButton::clicked, &frmMedComputationOPACR::cmdManual_Click);
    bind(cmdAllocateOverCase, &QPushButton::clicked,
         &frmMedComputationOPACR::cmdAllocateOverCase_Click);
    bind(cmdRecompute, &QPushButton::clicked, &frmMedComputationOPACR::cmdRecompute_Click);
    bind(cmdCharges, &QPushButton::clicked, &frmMedComputationOPACR::cmdCharges_Click);
    bind(cmdMedItems, &QPushButton::clicked, &frmMedComputationOPACR::cmdMedItems_Click);
    bind(cmdDx, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmDiagnosis"), IDNum.trimmed()); });
    bind(cmdOP, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmProcedures"), IDNum.trimmed()); });
    bind(cmdCalc, &QPushButton::clicked, [] { ui::Calculator::launch(); });

    auto *clicks = new ClickFilter(this, [this](QObject *label) {
        if (label == lblRVS) {
            guard([this] { lblRVS_Click(); });
            return;
        }
        for (int i = 0; i < 2; ++i)
            if (label == lblCaseRates[i]) {
                lblDescription->setText(lblCaseRates[i]->text());
                fraDescription->show();
            }
    });
    for (QLabel *l : {lblRVS, lblCaseRates[0], lblCaseRates[1]})
        l->installEventFilter(clicks);
}
