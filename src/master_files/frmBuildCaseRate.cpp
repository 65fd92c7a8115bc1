#include "master_files/frmBuildCaseRate.h"

#include "master_files/CaseRatePackagesDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/pickers/PickerGrid.h"

#include "platform/db/Money.h"
#include "platform/db/Params.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmBuildCaseRate", app::propertyOpener<frmBuildCaseRate>());

using db::Money;
using master_files::CaseRatePackage;

namespace {

const QString kTitle = QStringLiteral("Information");
const QString kHeader = QStringLiteral("|<Code|<Description|>HCIAmount|>PF");

master_files::CaseRatePackagesDb packages() { return master_files::CaseRatePackagesDb(app::Db()); }

// A whole or decimal number with the point as separator: "12", "12.5", ".5".
bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

QString plainAmount(const QVariant &v)
{
    return v.isNull() ? QString() : db::text::exact(Money::fromVariant(v));
}

QLineEdit *field(QWidget *parent, const char *name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    return ui::plainButton(QLatin1String(name), QLatin1String(caption), parent);
}

} // namespace

frmBuildCaseRate::frmBuildCaseRate(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmBuildCaseRate"));
    setWindowTitle(QStringLiteral("Build File Case Rates"));
    setEnterMovesToNextField(false);
    build();
    // The load.
    initGrid();
    guard([this] { LoadCaseRateList(); });
    m_addNewCase = false;
    enterState(State::Viewing);
}

namespace {

// The package's boxes, in the order the clerk tabs through them.
// clang-format off
const ui::Field kDetails[] = {
    {"txtNewCode",         "Code",            ui::FieldKind::Text,   20},
    {"txtCaseRate",        "Case Name",       ui::FieldKind::Text,   200},
    {"txtHospital",        "Hospital",        ui::FieldKind::Amount, 0},
    {"txtPF",              "PF",              ui::FieldKind::Amount, 0},
    {"txtHCI",             "HCI Amount",      ui::FieldKind::Amount, 0},
    {"txtPfPercentage",    "PFPercentage",    ui::FieldKind::Text,   10},
    {"txtCRatePercentage", "CRatePercentage", ui::FieldKind::Text,   10},
    {"txtCRcode",          "Case Rate Code",  ui::FieldKind::Text,   20},
};
// clang-format on

} // namespace

void frmBuildCaseRate::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search Name"), this));
    txtSearch = field(this, "txtSearch", 100);
    txtSearch->installEventFilter(this);
    cmdSearch = button(this, "cmdSearch", "Search");
    chkSeachOption =
        ui::named<QCheckBox>(this, QStringLiteral("chkSeachOption"), QStringLiteral("By Code"));
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(chkSeachOption);
    layout->addLayout(searchRow);

    buildDetails(layout);

    flxPackage = new ui::BoundGrid(this);
    flxPackage->setObjectName(QStringLiteral("flxPackage"));
    flxPackage->setMinimumSize(700, 200);
    flxPackage->setColumnFormatter(3, plainAmount);
    flxPackage->setColumnFormatter(4, plainAmount);
    layout->addWidget(flxPackage, 1);

    buildCodeSearch(layout);
    auto *buttons = new QHBoxLayout;
    vkcmdNew = button(this, "vkcmdNew", "New");
    cmdCancel = button(this, "cmdCancel", "Cancel");
    cmdEdit = button(this, "cmdEdit", "Edit");
    cmdAdd = button(this, "cmdAdd", "Save");
    cmdClose = button(this, "cmdClose", "Close");
    lblMessage = ui::named<QLabel>(this, QStringLiteral("lblMessage"));
    for (QPushButton *b : {vkcmdNew, cmdCancel, cmdEdit, cmdAdd, cmdClose})
        buttons->addWidget(b);
    buttons->addWidget(lblMessage, 1);
    layout->addLayout(buttons);
    bindControls();
}

void frmBuildCaseRate::buildDetails(QVBoxLayout *layout)
{
    QGroupBox *details = ui::group(this, QStringLiteral("fraDetails"), QString());
    auto *grid = new QGridLayout(details);
    ui::FormLayout form(details, grid);
    const QList<QLineEdit *> boxes = form.addFields(kDetails);
    txtNewCode = boxes[0];
    txtCaseRate = boxes[1];
    txtHospital = boxes[2];
    txtPF = boxes[3];
    txtHCI = boxes[4];
    txtPfPercentage = boxes[5];
    txtCRatePercentage = boxes[6];
    txtCRcode = boxes[7];
    ui::amountEdit(txtHospital)->setCaption(QStringLiteral("Hospital"));
    ui::amountEdit(txtPF)->setCaption(QStringLiteral("PF"));
    ui::amountEdit(txtHCI)->setCaption(QStringLiteral("HCI Amount"));
    txtNewCode->installEventFilter(this);
    // The percentages take digits and points, refused at the save when they are no number.
    for (QLineEdit *e : {txtPfPercentage, txtCRatePercentage})
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), e));

    const auto pair = [&](const char *caption, const char *frameName, const char *name,
                          const char *first, const char *second, QRadioButton *(&opts)[2]) {
        auto *frame = new QFrame(details);
        frame->setObjectName(QLatin1String(frameName));
        frame->setFrameShape(QFrame::NoFrame);
        auto *h = new QHBoxLayout(frame);
        h->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            opts[i] = new QRadioButton(QLatin1String(i == 0 ? first : second), frame);
            opts[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            h->addWidget(opts[i]);
        }
        h->addStretch();
        form.addRow(QLatin1String(caption), frame);
        return frame;
    };
    fraStatus = pair("Status", "fraStatus", "optActive", "Active", "Inactive", optActive);
    fraType = pair("Type", "fraType", "optSurgical", "Surgical", "Medical", optSurgical);
    fraSlashing =
        pair("Allow Slashing?", "fraSlashing", "optAllowSlashing", "Yes", "No", optAllowSlashing);

    auto *flags = new QHBoxLayout;
    chkisACR = ui::named<QCheckBox>(details, QStringLiteral("chkisACR"), QStringLiteral("isACR"));
    chkisallowSecondCR = ui::named<QCheckBox>(details, QStringLiteral("chkisallowSecondCR"),
                                              QStringLiteral("isallowSecondCR"));
    chkisAllowFistCR = ui::named<QCheckBox>(details, QStringLiteral("chkisAllowFistCR"),
                                            QStringLiteral("isAllowFistCR"));
    chkisAllowBothCR = ui::named<QCheckBox>(details, QStringLiteral("chkisAllowBothCR"),
                                            QStringLiteral("isAllowBothCR"));
    chkcanMultiple = ui::named<QCheckBox>(details, QStringLiteral("chkcanMultiple"),
                                          QStringLiteral("canMultiple"));
    for (QCheckBox *c :
         {chkisACR, chkisallowSecondCR, chkisAllowFistCR, chkisAllowBothCR, chkcanMultiple})
        flags->addWidget(c);
    flags->addStretch();
    grid->addLayout(flags, form.row(), 0, 1, 2);
    layout->addWidget(details);
}

void frmBuildCaseRate::buildCodeSearch(QVBoxLayout *layout)
{
    // The code search panel, over the list while a new package is added.
    frmSearch = new QGroupBox(QStringLiteral("Search Option"), this);
    frmSearch->setObjectName(QStringLiteral("frmSearch"));
    auto *sg = new QGridLayout(frmSearch);
    optICD =
        ui::named<QRadioButton>(frmSearch, QStringLiteral("optICD"), QStringLiteral("ICD Code"));
    optRVS =
        ui::named<QRadioButton>(frmSearch, QStringLiteral("optRVS"), QStringLiteral("RVS Code"));
    txtSearchICD = field(frmSearch, "txtSearchICD", 10);
    txtSearchRVS = field(frmSearch, "txtSearchRVS", 20);
    txtCode = field(frmSearch, "txtCode", 20);
    txtDesciption = field(frmSearch, "txtDesciption", 200);
    txtCode->setReadOnly(true);
    txtSearchICD->setEnabled(false);
    txtSearchRVS->setEnabled(false);
    sg->addWidget(optICD, 0, 0);
    sg->addWidget(txtSearchICD, 0, 1);
    sg->addWidget(optRVS, 1, 0);
    sg->addWidget(txtSearchRVS, 1, 1);
    sg->addWidget(txtCode, 2, 0);
    sg->addWidget(txtDesciption, 2, 1);
    auto *sb = new QHBoxLayout;
    cmdNewCaseRate = button(frmSearch, "cmdNewCaseRate", "New");
    cmdSearchOK = button(frmSearch, "cmdSearchOK", "OK");
    cmdSearchCancel = button(frmSearch, "cmdSearchCancel", "Cancel");
    sb->addStretch();
    sb->addWidget(cmdNewCaseRate);
    sb->addWidget(cmdSearchOK);
    sb->addWidget(cmdSearchCancel);
    sg->addLayout(sb, 3, 0, 1, 2);
    layout->addWidget(frmSearch);
    frmSearch->hide();
}

void frmBuildCaseRate::bindControls()
{
    bind(cmdSearch, &QPushButton::clicked, [this] { SearchPackage(txtSearch->text()); });
    bind(txtSearch, &QLineEdit::returnPressed, [this] { SearchPackage(txtSearch->text()); });
    bind(flxPackage, &ui::BoundGrid::Click, [this](int row) { listClick(row); });
    bind(vkcmdNew, &QPushButton::clicked, &frmBuildCaseRate::cmdNew_Click);
    bind(cmdEdit, &QPushButton::clicked, &frmBuildCaseRate::cmdEdit_Click);
    bind(cmdCancel, &QPushButton::clicked, &frmBuildCaseRate::cmdCancel_Click);
    bind(cmdAdd, &QPushButton::clicked, &frmBuildCaseRate::cmdAdd_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { close(); });
    bind(optICD, &QRadioButton::clicked, &frmBuildCaseRate::optICD_Click);
    bind(optRVS, &QRadioButton::clicked, &frmBuildCaseRate::optRVS_Click);
    bind(txtSearchICD, &QLineEdit::returnPressed, &frmBuildCaseRate::txtSearchICD_Enter);
    bind(txtSearchRVS, &QLineEdit::returnPressed, &frmBuildCaseRate::txtSearchRVS_Enter);
    bind(cmdSearchOK, &QPushButton::clicked, &frmBuildCaseRate::cmdSearchOK_Click);
    bind(cmdNewCaseRate, &QPushButton::clicked, &frmBuildCaseRate::cmdNewCaseRate_Click);
    bind(cmdSearchCancel, &QPushButton::clicked, &frmBuildCaseRate::cmdSearchCancel_Click);
    bind(txtNewCode, &QLineEdit::editingFinished, &frmBuildCaseRate::codeCheck);
    bind(txtNewCode, &QLineEdit::textEdited, [this] { m_codeTyped = true; });
    // Enter in the two amounts moves on as Tab does.
    bind(txtHospital, &QLineEdit::returnPressed, [this] { focusNextChild(); });
    bind(txtPF, &QLineEdit::returnPressed, [this] { focusNextChild(); });

    // What the clerk types or chooses is unsaved work while adding or editing (the flag is
    // cleared on entering either, and the close asks only then).
    markDirtyOnChange({txtNewCode, txtCaseRate, txtHospital, txtPF, txtHCI, txtPfPercentage,
                       txtCRatePercentage, txtCRcode, optActive[0], optActive[1], optSurgical[0],
                       optSurgical[1], optAllowSlashing[0], optAllowSlashing[1], chkisACR,
                       chkisallowSecondCR, chkisAllowFistCR, chkisAllowBothCR, chkcanMultiple});
}

bool frmBuildCaseRate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // An apostrophe cannot be typed into the search box (a pasted one is searched for).
        if (watched == txtSearch && k->text() == QLatin1String("'"))
            return true;
        // Enter in "Code" warns of a duplicate and moves on.
        if (watched == txtNewCode && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            guard([this] { codeCheck(); });
            focusNextChild();
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmBuildCaseRate::initGrid()
{
    if (flxPackage->Cols() < 5)
        flxPackage->setCols(5);
    flxPackage->setFormatString(kHeader);
    flxPackage->setColWidth(0, 0);
    flxPackage->setColWidth(1, 1200);
    flxPackage->setColWidth(2, 6600);
    flxPackage->setColWidth(3, 1200);
    flxPackage->setColWidth(4, 1200);
}

void frmBuildCaseRate::showList(db::ResultSet rows)
{
    flxPackage->Clear();
    if (rows.isEmpty()) {
        initGrid();
        flxPackage->setRows(2);
        return;
    }
    flxPackage->setResultSet(app::withLeadingColumn(rows));
    initGrid();
}

void frmBuildCaseRate::LoadCaseRateList() { showList(packages().list()); }

void frmBuildCaseRate::SearchPackage(const QString &text)
{
    showList(packages().search(text, chkSeachOption->isChecked()));
}

void frmBuildCaseRate::listClick(int row)
{
    if (!flxPackage->isEnabled() || row < 1 || row >= flxPackage->Rows())
        return;
    const QString code = flxPackage->TextMatrix(row, 1);
    if (code.trimmed().isEmpty())
        return;
    lblMessage->clear();
    LoadCaseRatePackage(code);
    m_selectedCode = code;
    cmdEdit->setEnabled(true);
}

void frmBuildCaseRate::LoadCaseRatePackage(const QString &code)
{
    const db::ResultSet rs = packages().package(code);
    if (rs.isEmpty()) {
        txtCaseRate->clear();
        txtPF->clear();
        txtHospital->clear();
        return;
    }
    txtCaseRate->setText(rs.text(QStringLiteral("Package")));
    txtNewCode->setText(rs.text(QStringLiteral("Code")));
    txtPF->setText(plainAmount(rs.value(QStringLiteral("PF"))));
    txtHospital->setText(plainAmount(rs.value(QStringLiteral("Amount"))));
    const auto choose = [](QRadioButton *(&opts)[2], bool first) {
        opts[first ? 0 : 1]->setChecked(true);
    };
    choose(optActive, rs.flag(QStringLiteral("Status")));
    choose(optSurgical, rs.text(QStringLiteral("Type")) == QLatin1String("S"));
    choose(optAllowSlashing, rs.flag(QStringLiteral("IsAllowSlashing")));
    txtHCI->setText(plainAmount(rs.value(QStringLiteral("MedRoomBoard"))));
    txtPfPercentage->setText(plainAmount(rs.value(QStringLiteral("PFPercentage"))));
    txtCRatePercentage->setText(plainAmount(rs.value(QStringLiteral("CaseRatePercentage"))));
    txtCRcode->setText(rs.text(QStringLiteral("CaseRateCode")));
    chkisACR->setChecked(rs.flag(QStringLiteral("isacr")));
    chkisallowSecondCR->setChecked(rs.flag(QStringLiteral("isAllowSecondCR")));
    chkisAllowFistCR->setChecked(rs.flag(QStringLiteral("isAllowFistCR")));
    chkisAllowBothCR->setChecked(rs.flag(QStringLiteral("isAllowBothCR")));
    chkcanMultiple->setChecked(rs.flag(QStringLiteral("canMultiple")));
    setDirty(false);
}

void frmBuildCaseRate::enterState(State state)
{
    m_state = state;
    const bool adding = state == State::Adding;
    const bool editing = state == State::Editing;
    const bool entry = adding || editing;
    const bool afterInsert = state == State::ViewingAfterInsert;
    for (QLineEdit *e : {txtCaseRate, txtHospital, txtPF, txtHCI})
        e->setReadOnly(!(entry || afterInsert));
    for (QLineEdit *e : {txtPfPercentage, txtCRatePercentage})
        e->setReadOnly(!entry);
    txtNewCode->setReadOnly(!adding);
    txtCRcode->setReadOnly(false);
    for (QFrame *f : {fraStatus, fraType, fraSlashing})
        f->setEnabled(entry || afterInsert);
    for (QCheckBox *c :
         {chkisACR, chkisallowSecondCR, chkisAllowFistCR, chkisAllowBothCR, chkcanMultiple})
        c->setEnabled(entry);
    flxPackage->setEnabled(!entry);
    vkcmdNew->setEnabled(!editing);
    if (entry || state == State::ViewingAfterInsert || state == State::Viewing)
        cmdEdit->setEnabled(false);
    cmdAdd->setEnabled(entry);
    cmdCancel->setEnabled(entry);
    if (!entry)
        setDirty(false);
}

void frmBuildCaseRate::ClearPackageFields()
{
    m_selectedCode.clear();
    for (QLineEdit *e :
         {txtCaseRate, txtPF, txtHospital, txtHCI, txtPfPercentage, txtCRatePercentage, txtCRcode})
        e->clear();
    for (QRadioButton *(*opts)[2] : {&optActive, &optSurgical, &optAllowSlashing}) {
        for (QRadioButton *o : *opts) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    for (QCheckBox *c :
         {chkisACR, chkisallowSecondCR, chkisAllowFistCR, chkisAllowBothCR, chkcanMultiple})
        c->setChecked(false);
}

bool frmBuildCaseRate::IsPackageComplete() const
{
    const auto chosen = [](QRadioButton *const(&opts)[2]) {
        return opts[0]->isChecked() || opts[1]->isChecked();
    };
    return !txtCaseRate->text().trimmed().isEmpty() && !txtPF->text().trimmed().isEmpty() &&
           !txtHospital->text().trimmed().isEmpty() && chosen(optActive) && chosen(optSurgical) &&
           chosen(optAllowSlashing);
}

void frmBuildCaseRate::cmdNew_Click()
{
    ClearPackageFields();
    enterState(State::Adding);
    for (QLineEdit *e : {txtNewCode, txtCRcode, txtDesciption, txtCode, txtSearchICD, txtSearchRVS})
        e->clear();
    frmSearch->show();
    txtCaseRate->setFocus();
    m_addNewCase = true;
    setDirty(false);
}

void frmBuildCaseRate::cmdEdit_Click()
{
    enterState(State::Editing);
    setDirty(false);
}

void frmBuildCaseRate::cmdCancel_Click()
{
    enterState(State::Viewing);
    txtNewCode->clear();
    txtCRcode->clear();
    m_addNewCase = false;
    ClearPackageFields();
}

void frmBuildCaseRate::optICD_Click()
{
    txtSearchICD->setEnabled(true);
    optSurgical[1]->setChecked(true);
    for (QLineEdit *e : {txtSearchRVS, txtCode, txtDesciption, txtCRcode})
        e->clear();
    txtSearchICD->setFocus();
}

void frmBuildCaseRate::optRVS_Click()
{
    txtSearchRVS->setEnabled(true);
    optSurgical[0]->setChecked(true);
    for (QLineEdit *e : {txtSearchICD, txtCode, txtDesciption})
        e->clear();
    txtSearchRVS->setFocus();
}

void frmBuildCaseRate::ValidateSameCaseCode(const QString &code)
{
    m_sameCaseCode = packages().codeExists(code.trimmed());
}

void frmBuildCaseRate::Get_ICDCOdeName(const QString &code)
{
    const auto found = packages().icdCode(code.trimmed());
    if (!found) {
        tell(QStringLiteral("ICD code not found.."), kTitle);
        return;
    }
    txtDesciption->setText(found->description);
    txtCode->setText(found->code);
}

void frmBuildCaseRate::Get_RVSCOdeName(const QString &code)
{
    const auto found = packages().rvsCode(code.trimmed());
    if (!found) {
        tell(QStringLiteral("RVS code not found..."), kTitle);
        return;
    }
    txtDesciption->setText(found->description);
    txtCode->setText(found->code);
}

void frmBuildCaseRate::txtSearchICD_Enter()
{
    ValidateSameCaseCode(txtSearchICD->text());
    if (m_sameCaseCode) {
        tell(QStringLiteral("ICDCode is already in the list.."), kTitle, ui::Icon::Critical);
        return;
    }
    Get_ICDCOdeName(txtSearchICD->text());
}

void frmBuildCaseRate::txtSearchRVS_Enter()
{
    ValidateSameCaseCode(txtSearchRVS->text());
    if (m_sameCaseCode) {
        tell(QStringLiteral("RVS Code is already in the list.."), kTitle, ui::Icon::Critical);
        return;
    }
    Get_RVSCOdeName(txtSearchRVS->text());
}

void frmBuildCaseRate::cmdSearchOK_Click()
{
    if (optRVS->isChecked()) {
        ValidateSameCaseCode(txtSearchRVS->text());
        if (m_sameCaseCode) {
            tell(QStringLiteral(" RVS Code is already in the list.."), kTitle, ui::Icon::Critical);
            return;
        }
    } else if (optICD->isChecked()) {
        ValidateSameCaseCode(txtSearchICD->text().trimmed());
        if (m_sameCaseCode) {
            tell(QStringLiteral("ICDCode is already in the list.."), kTitle, ui::Icon::Critical);
            return;
        }
    }
    txtCaseRate->setText(txtDesciption->text().trimmed());
    txtNewCode->setText(txtCode->text());
    frmSearch->hide();
    txtHospital->setFocus();
    setDirty();
}

void frmBuildCaseRate::cmdNewCaseRate_Click()
{
    frmSearch->hide();
    txtNewCode->setFocus();
}

void frmBuildCaseRate::cmdSearchCancel_Click()
{
    m_addNewCase = false;
    frmSearch->hide();
    cmdCancel_Click();
}

void frmBuildCaseRate::codeCheck()
{
    // Once per typing: Enter checks, and leaving the field right after does not again.
    if (txtNewCode->isReadOnly() || !m_codeTyped)
        return;
    m_codeTyped = false;
    ValidateSameCaseCode(txtNewCode->text());
    if (m_sameCaseCode)
        tell(QStringLiteral("Case Rate Code is already in the list.."), kTitle, ui::Icon::Critical);
}

void frmBuildCaseRate::cmdAdd_Click()
{
    if (txtNewCode->text().isEmpty()) {
        tell(QStringLiteral("Unable to save new case without code"), kTitle, ui::Icon::Critical);
        return;
    }
    if (!IsPackageComplete()) {
        tell(QStringLiteral("Fill up all necessary details."), kTitle);
        return;
    }
    // Every amount and percentage must be a number; an optional one may be left empty.
    CaseRatePackage p;
    const auto amount = [](QLineEdit *e, bool optional, QVariant &out) {
        const QString text = e->text().trimmed();
        if (text.isEmpty() && optional) {
            out = db::Params::null();
            return true;
        }
        auto *box = ui::amountEdit(e);
        if (!box->check())
            return false;
        out = box->amount()->toVariant();
        return true;
    };
    const auto percentage = [this](QLineEdit *e, const QString &caption, QVariant &out) {
        const QString text = e->text().trimmed();
        if (text.isEmpty()) {
            out = db::Params::null();
            return true;
        }
        const auto m = isNumber(text) ? Money::fromDecimalText(text) : std::nullopt;
        if (!m || *m >= Money::fromUnits(Money::Scale * 1000000)) {
            tell(QStringLiteral("The %1 is not a percentage.").arg(caption), kTitle);
            e->setFocus();
            return false;
        }
        out = m->toVariant();
        return true;
    };
    QVariant hospital, pf;
    if (!amount(txtHospital, false, hospital) || !amount(txtPF, false, pf) ||
        !amount(txtHCI, true, p.hciAmount) ||
        !percentage(txtPfPercentage, QStringLiteral("PFPercentage"), p.pfPercentage) ||
        !percentage(txtCRatePercentage, QStringLiteral("CRatePercentage"), p.caseRatePercentage))
        return;
    p.code = txtNewCode->text();
    p.name = txtCaseRate->text().trimmed();
    p.amount = Money::fromVariant(hospital);
    p.pf = Money::fromVariant(pf);
    p.active = optActive[0]->isChecked();
    p.type = optSurgical[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("M");
    p.allowSlashing = optAllowSlashing[0]->isChecked();
    p.allowSecondCR = chkisallowSecondCR->isChecked();
    p.isACR = chkisACR->isChecked();
    p.canMultiple = chkcanMultiple->isChecked();
    p.allowFirstCR = chkisAllowFistCR->isChecked();
    p.allowBothCR = chkisAllowBothCR->isChecked();
    p.caseRateCode = txtCRcode->text().trimmed();

    const QString name = txtCaseRate->text();
    if (m_addNewCase) {
        if (!packages().insert(p, kLastPackageId)) {
            tell(QStringLiteral("No package number is left: the packages are numbered up to %1.")
                     .arg(kLastPackageId),
                 kTitle, ui::Icon::Critical);
            return;
        }
        tell(QStringLiteral("New Case Rate Successfully Save....!"), kTitle);
        lblMessage->setText(name + QStringLiteral(" has been added."));
        enterState(State::ViewingAfterInsert);
    } else {
        packages().update(m_selectedCode, p);
        tell(QStringLiteral("Case Rate Successfully updated....!"), kTitle);
        lblMessage->setText(name + QStringLiteral(" has been updated."));
        enterState(State::Viewing);
    }
    txtNewCode->clear();
    txtCRcode->clear();
    m_addNewCase = false;
    ClearPackageFields();
    LoadCaseRateList();
}

bool frmBuildCaseRate::queryClose()
{
    if (!(m_state == State::Adding || m_state == State::Editing) || !isDirty())
        return true;
    return ask(QStringLiteral(
               "The changes to this package are not saved. Do you want to close this window?")) ==
           ui::Answer::Yes;
}
