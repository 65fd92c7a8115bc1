/*
 * Builds the transmittal report window in code, wires its signals to handlers and turns its radio
 * buttons and combo box into the short codes that describe a list of claims. Construction runs in
 * a fixed order: build() creates the widgets and binds them last, then Form_Load() sets the
 * starting state. Because the handlers are live by then, values set during loading can already run
 * them. Rules from TransmittalRules and the hospital settings decide which controls a client sees.
 * The record returned by Values() is shared by its callers and outlives the window, so Form_Load()
 * resets the parts it depends on.
 */
#include "transmittal/frmTransmittalReport.h"

#include "transmittal/TransmittalRules.h"
#include "transmittal/TransmittalValues.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"

#include "components/membertypes/clsBenevantType.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace transmittal {

// Gives out one process-wide record by reference, created on the first call. Callers read and
// change the same object, so a choice written by one window is still there when another opens.
TransmittalValues &Values()
{
    static TransmittalValues v;
    return v;
}

namespace {

// Creates one member of a numbered set of controls. The object name is made from the base name and
// the index, so the index passed here should be the same one used for the array slot and the
// button group id.
template <typename W>
W *arrayMember(QWidget *parent, const char *name, int index, const QString &caption)
{
    return ui::named<W>(parent, ui::arrayName(QString::fromLatin1(name), index), caption);
}

} // namespace

frmTransmittalReport::frmTransmittalReport(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmTransmittalReport"));
    setWindowTitle(QStringLiteral("Transmittal Report"));
    // Enter in the admission number box is bound to cmdAdd_Click, so the key is not also used to
    // move between fields.
    setEnterMovesToNextField(false);
    // Form_Load() dereferences the widgets made here, so these two calls cannot be swapped.
    build();
    Form_Load();
}

frmTransmittalReport::~frmTransmittalReport() = default;

// Creates the controls from top to bottom and connects them at the very end, when the pointers
// used by bindHandlers() have been set. A new control that needs a handler must be created before
// that last call.
void frmTransmittalReport::build()
{
    auto *root = new QVBoxLayout(this);

    // The top row: admission number, date, type.
    auto *top = new QHBoxLayout;
    fraAdmission =
        ui::group(this, QStringLiteral("fraAdmission"), QStringLiteral("&1. Admission No. Entry"));
    auto *admLayout = new QHBoxLayout(fraAdmission);
    txtAdmNum = ui::named<QLineEdit>(fraAdmission, QStringLiteral("txtAdmNum"));
    txtAdmNum->setMaxLength(20);
    cmdAdd = ui::plainButton(QStringLiteral("cmdAdd"), QStringLiteral("&Add"), fraAdmission);
    admLayout->addWidget(txtAdmNum);
    admLayout->addWidget(cmdAdd);
    fraDate = ui::group(this, QStringLiteral("fraDate"), QStringLiteral("&3. Transmittal Date"));
    auto *dateLayout = new QHBoxLayout(fraDate);
    dpTransDate = ui::datePicker(QStringLiteral("dpTransDate"), fraDate);
    dateLayout->addWidget(dpTransDate);
    fraType = ui::group(this, QStringLiteral("fraType"), QStringLiteral("&4. Benevant Type"));
    auto *typeLayout = new QHBoxLayout(fraType);
    cmbType = ui::named<QComboBox>(fraType, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // Text typed by the clerk is never added to the list, so the item positions that typeCode()
    // relies on stay as loaded.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    cmbType->setMinimumWidth(180);
    typeLayout->addWidget(cmbType);
    top->addWidget(fraAdmission, 2);
    top->addWidget(fraDate, 1);
    top->addWidget(fraType, 1);
    root->addLayout(top);

    // One client's SSS/GSIS sub-type.
    fraSubType = ui::group(this, QStringLiteral("fraSubType"), QStringLiteral("SSS -Type"));
    auto *subLayout = new QHBoxLayout(fraSubType);
    grpOptions = new QButtonGroup(this);
    const QStringList subTypes = {QStringLiteral("Employed"), QStringLiteral("Pensioner"),
                                  QStringLiteral("Self Employed")};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = arrayMember<QRadioButton>(fraSubType, "optOptions", i, subTypes[i]);
        // The group id equals the array index, here and for the other radio sets, so an id can be
        // used directly to find its button.
        grpOptions->addButton(optOptions[i], i);
        subLayout->addWidget(optOptions[i]);
    }
    root->addWidget(fraSubType);

    // Must come before the bottom row: it creates grpTransType and buttons 1 and 2, which the loop
    // below adds to the group together with button 5.
    buildClaims();
    root->addWidget(fraClaims, 1);

    // The bottom row: the transmitted list, the view, the commands.
    auto *bottom = new QHBoxLayout;
    optTransType[5] =
        arrayMember<QRadioButton>(this, "optTransType", 5, QStringLiteral("Transmitted"));
    // Buttons 1 and 2 sit in the case type frame while 5 is a child of the window. Qt's automatic
    // exclusivity works only among siblings, so the shared group is what makes choosing one clear
    // the others.
    for (int i : {1, 2, 5})
        grpTransType->addButton(optTransType[i], i);
    bottom->addWidget(optTransType[5]);
    fraView = ui::group(this, QStringLiteral("fraView"), QStringLiteral("View List"));
    auto *viewLayout = new QHBoxLayout(fraView);
    grpAll = new QButtonGroup(this);
    // "&All" and "&Case Rate" give their letters to "&Add" and "&Close".
    const QStringList views = {QStringLiteral("All"), QStringLiteral("&I.P."),
                               QStringLiteral("&O.P."), QStringLiteral("Case Rate"),
                               QStringLiteral("Fee For Service")};
    for (int i = 0; i < 5; ++i) {
        optAll[i] = arrayMember<QRadioButton>(fraView, "optAll", i, views[i]);
        grpAll->addButton(optAll[i], i);
        viewLayout->addWidget(optAll[i]);
    }
    bottom->addWidget(fraView, 1);
    auto *commands = new QVBoxLayout;
    cmdGenerateNew = ui::plainButton(QStringLiteral("cmdGenerateNew"),
                                     QStringLiteral("&Tentative Transmittal Report"), this);
    cmdGenerate = ui::plainButton(QStringLiteral("cmdGenerate"),
                                  QStringLiteral("&Generate Transmittal Report"), this);
    commands->addWidget(cmdGenerateNew);
    commands->addWidget(cmdGenerate);
    bottom->addLayout(commands);
    cmdGenerateXML =
        ui::plainButton(QStringLiteral("cmdGenerateXML"), QStringLiteral("Generate &XML"), this);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    bottom->addWidget(cmdGenerateXML);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);

    bindHandlers();
}

// The claims: the grid and its options.
void frmTransmittalReport::buildClaims()
{
    // Builds the claims frame, with the grid on the left and its options stacked on the right. The
    // grid takes the spare width through its stretch factor of 1, and the stretch at the end of
    // the side column keeps the options at the top.
    fraClaims =
        ui::group(this, QStringLiteral("fraClaims"), QStringLiteral("&2. Claims for Transmittal"));
    auto *claims = new QHBoxLayout(fraClaims);
    flexMSHEntry = ui::named<ui::BoundGrid>(fraClaims, QStringLiteral("flexMSHEntry"));
    flexMSHEntry->setMinimumSize(620, 300);
    m_transmitted = new ui::ListPager(flexMSHEntry);
    // A page read as the clerk scrolls is numbered on; the entry row stays last.
    m_transmitted->pageShown = [this](int first, int) {
        // Rows are numbered here just for later pages. A page whose first row is 1 is passed over,
        // while one starting at, say, row 51 triggers numberRows().
        if (first > 1)
            numberRows();
    };
    claims->addWidget(flexMSHEntry, 1);
    auto *side = new QVBoxLayout;
    fraCaseType =
        ui::group(fraClaims, QStringLiteral("fraCaseType"), QStringLiteral("Select Case Type "));
    auto *caseLayout = new QGridLayout(fraCaseType);
    grpTransType = new QButtonGroup(this);
    optTransType[1] = arrayMember<QRadioButton>(fraCaseType, "optTransType", 1,
                                                QStringLiteral("Fee For Service"));
    optTransType[2] =
        arrayMember<QRadioButton>(fraCaseType, "optTransType", 2, QStringLiteral("Case Rate"));
    chkRefiled =
        ui::named<QCheckBox>(fraCaseType, QStringLiteral("chkRefiled"), QStringLiteral("Refiled"));
    fraZVEO = ui::named<QGroupBox>(fraCaseType, QStringLiteral("fraZVEO"));
    fraZVEO->setFlat(true);
    cmdForTransmittal =
        ui::plainButton(QStringLiteral("cmdForTransmittal"),
                        QStringLiteral("View Patient List For Transmittal "), fraCaseType);
    caseLayout->addWidget(optTransType[1], 0, 0);
    caseLayout->addWidget(optTransType[2], 0, 1);
    caseLayout->addWidget(chkRefiled, 1, 0);
    caseLayout->addWidget(fraZVEO, 1, 0); // lies over "Refiled" for the one client that shows it
    caseLayout->addWidget(cmdForTransmittal, 2, 0, 1, 2);
    side->addWidget(fraCaseType);
    fraHemo = ui::named<QGroupBox>(fraClaims, QStringLiteral("fraHemo"));
    fraHemo->setFlat(true);
    auto *hemoLayout = new QHBoxLayout(fraHemo);
    chkHemo =
        ui::named<QCheckBox>(fraHemo, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkEClaims =
        ui::named<QCheckBox>(fraHemo, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims"));
    hemoLayout->addWidget(chkHemo);
    hemoLayout->addWidget(chkEClaims);
    side->addWidget(fraHemo);
    fraCancer = ui::named<QGroupBox>(fraClaims, QStringLiteral("fraCancer"));
    fraCancer->setFlat(true);
    auto *cancerLayout = new QGridLayout(fraCancer);
    grpCancer = new QButtonGroup(this);
    const QStringList cancers = {QStringLiteral("Hemo"), QStringLiteral("Radio Therapy"),
                                 QStringLiteral("Chemo"), QStringLiteral("Other"),
                                 QStringLiteral("TP")};
    for (int i = 0; i < 5; ++i) {
        OptCancer[i] = arrayMember<QRadioButton>(fraCancer, "OptCancer", i, cancers[i]);
        grpCancer->addButton(OptCancer[i], i);
        // Fills the grid three to a row: index 2 lands in row 0, column 2, and index 4 in row 1,
        // column 1.
        cancerLayout->addWidget(OptCancer[i], i / 3, i % 3);
    }
    side->addWidget(fraCancer);
    chkDirect = ui::named<QCheckBox>(fraClaims, QStringLiteral("chkDirect"),
                                     QStringLiteral("Direct Filing"));
    chkOutRight = ui::named<QCheckBox>(fraClaims, QStringLiteral("chkOutRight"),
                                       QStringLiteral("Outright Deduction"));
    chkAlphabetically = ui::named<QCheckBox>(fraClaims, QStringLiteral("chkAlphabetically"),
                                             QStringLiteral("Alphabetically Arranged"));
    chkTransmitted = ui::named<QCheckBox>(fraClaims, QStringLiteral("chkTransmitted"),
                                          QStringLiteral("Show Transmitted Claims"));
    chkVoluntary = ui::named<QCheckBox>(fraClaims, QStringLiteral("chkVoluntary"),
                                        QStringLiteral("Voluntary"));
    // This box is not placed in the side layout. Without hide() it would appear at the top left
    // corner of the frame, over the other controls.
    chkVoluntary->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(chkDirect), static_cast<QWidget *>(chkOutRight),
          static_cast<QWidget *>(chkAlphabetically), static_cast<QWidget *>(chkTransmitted)})
        side->addWidget(w);
    auto *listButtons = new QHBoxLayout;
    cmdDelete = ui::plainButton(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), fraClaims);
    // "&Clear" gives its letter to "&Close" beside it.
    cmdClear = ui::plainButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"), fraClaims);
    cmdReprint = ui::plainButton(QStringLiteral("cmdReprint"),
                                 QStringLiteral("Reprint Transmittal"), fraClaims);
    listButtons->addWidget(cmdDelete);
    listButtons->addWidget(cmdClear);
    side->addLayout(listButtons);
    side->addWidget(cmdReprint);
    side->addStretch(1);
    claims->addLayout(side);
}

// Connects signals to handlers. The date, sorting and category controls go to refresh(), while
// others have a handler of their own. chkDirect and chkOutRight are not connected, so ticking them
// does nothing at once; categoryLetter() sees chkDirect the next time it is called.
void frmTransmittalReport::bindHandlers()
{
    bind(cmdAdd, &QPushButton::clicked, &frmTransmittalReport::cmdAdd_Click);
    bind(txtAdmNum, &QLineEdit::returnPressed, &frmTransmittalReport::cmdAdd_Click);
    ui::typeInCapitals(txtAdmNum);
    bind(txtAdmNum, &QLineEdit::textChanged, &frmTransmittalReport::txtAdmNum_Change);
    bind(cmdForTransmittal, &QPushButton::clicked, &frmTransmittalReport::cmdForTransmittal_Click);
    bind(cmdGenerate, &QPushButton::clicked, &frmTransmittalReport::cmdGenerate_Click);
    bind(cmdGenerateNew, &QPushButton::clicked, &frmTransmittalReport::cmdGenerateNew_Click);
    bind(cmdDelete, &QPushButton::clicked, &frmTransmittalReport::cmdDelete_Click);
    bind(cmdClear, &QPushButton::clicked, &frmTransmittalReport::cmdClear_Click);
    bind(cmdReprint, &QPushButton::clicked, &frmTransmittalReport::cmdReprint_Click);
    bind(cmdGenerateXML, &QPushButton::clicked, &frmTransmittalReport::cmdGenerateXML_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    bind(cmbType, &QComboBox::editTextChanged, &frmTransmittalReport::cmbType_Change);
    bind(cmbType, &QComboBox::currentIndexChanged, &frmTransmittalReport::cmbType_Click);
    bind(dpTransDate, &QDateEdit::dateChanged, &frmTransmittalReport::refresh);
    for (QCheckBox *c : {chkAlphabetically, chkHemo, chkEClaims})
        bind(c, &QCheckBox::toggled, &frmTransmittalReport::refresh);
    bind(chkRefiled, &QCheckBox::toggled, &frmTransmittalReport::chkRefiled_Click);
    bind(chkTransmitted, &QCheckBox::toggled, &frmTransmittalReport::chkTransmitted_Click);
    for (int i : {1, 2, 5})
        bind(optTransType[i], &QRadioButton::toggled, [this, i](bool on) {
            // Choosing another button emits toggled twice, once for the button going off and once
            // for the one coming on. Acting only on the second keeps one click from running the
            // handler twice; the radio sets below use the same test.
            if (on)
                optTransType_Click(i);
        });
    for (int i = 0; i < 5; ++i) {
        bind(OptCancer[i], &QRadioButton::toggled, [this](bool on) {
            if (on)
                refresh();
        });
        bind(optAll[i], &QRadioButton::toggled, [this, i](bool on) {
            if (on)
                optAll_Click(i);
        });
    }
    for (int i = 0; i < 3; ++i)
        bind(optOptions[i], &QRadioButton::toggled, [this](bool on) {
            // A change of sub-type loads the list directly from the current date, type and refiled
            // choice, without going through refresh().
            if (on)
                LoadList(dpTransDate->date(), typeCode(), chkRefiled->isChecked());
        });
    bind(flexMSHEntry, &ui::BoundGrid::Click, &frmTransmittalReport::flexMSHEntry_Click);
    bind(flexMSHEntry, &ui::BoundGrid::RowColChange, &frmTransmittalReport::flexMSHEntry_EnterCell);
}

// Appends to the combo box without clearing it, so a second call would list the case types twice
// and shift the positions typeCode() is based on.
void frmTransmittalReport::LoadCaseTypes()
{
    for (const QString &name : data().caseTypes())
        cmbType->addItem(name);
}

// Puts the window in its starting state. m_loading is true only while the date and the shared
// values are set; the type list, the edit text and the first view are set after it is false again,
// so the signals they raise arrive as ordinary changes.
void frmTransmittalReport::Form_Load()
{
    m_loading = true;
    app::AppState &s = app::State();
    cmdDelete->setEnabled(s.menuRight(226));
    cmdForTransmittal->setVisible(!rules::hidesPicker());
    fraType->setTitle(rules::listsCaseTypes() ? QStringLiteral("&4. Case Type")
                                              : QStringLiteral("&4. Benevant Type"));
    // The frame and the Refiled box share one grid cell, so the same rule is used both ways to
    // show exactly one of them.
    fraZVEO->setVisible(rules::hidesRefiled());
    chkRefiled->setVisible(!rules::hidesRefiled());
    // Values() keeps what an earlier window left in it, so both choices are set again at each
    // opening.
    Values().CurrentListType = 5;
    Values().RefiledChoice = false;
    // The limit is set before the date, and days after today cannot be chosen.
    dpTransDate->setMaximumDate(QDate::currentDate());
    dpTransDate->setDate(QDate::currentDate());
    // Disabling the frame also disables the admission number box and the Add button inside it.
    fraAdmission->setEnabled(false);
    cmdForTransmittal->setEnabled(false);
    cmdGenerateXML->setEnabled(false);
    m_loading = false;

    if (rules::listsCaseTypes()) {
        LoadCaseTypes();
        cmbType->setEditText(QStringLiteral("Medical"));
    } else if (s.memberTypes) {
        // This collection counts from 1, while combo positions count from 0: Item(1) becomes
        // position 0, and typeCode() adds the 1 back. If no member types are loaded, the combo box
        // stays empty.
        const colMemberTypes &types = s.memberTypes->MemberTypes();
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        if (types.Count() > 0) {
            cmbType->setEditText(types.Item(1).Description);
            cmbType->setCurrentIndex(0);
        }
    }
    txtAdmNum->clear();
    BatchState.clear();
    strIndexNumber.clear();
    // The button starts unchecked and is already bound, so this also runs optAll_Click(0). The
    // type and the date are set by this point.
    optAll[0]->setChecked(true);
    layoutForClient();
}

// Applies the client's settings to what is visible. Categories 0 and 2 are left showing for
// everyone; 1, 3 and 4 depend on the rule.
void frmTransmittalReport::layoutForClient()
{
    cmdGenerateNew->setVisible(app::Settings().isAllowTentativeTransmittal);
    const bool all = rules::offersAllCategories();
    for (int i : {1, 3, 4})
        OptCancer[i]->setVisible(all);
    // Hidden first, because cmbType_Click() may have run while the type list was being filled. The
    // direct call below then decides again from the current type.
    fraSubType->setVisible(false);
    if (rules::usesSubType())
        cmbType_Click(); // shows the frame for SSS and GSIS
}

// Only an explicit Yes returns true; any other answer counts as a refusal to close.
bool frmTransmittalReport::queryClose()
{
    return ask(QStringLiteral("Are sure to close Transmittal Report windows?"),
               QStringLiteral("MESSAGE"), ui::Buttons::YesNo,
               ui::Icon::Question) == ui::Answer::Yes;
}

// Turns the selected position into a code counted from 1, as text: the first item gives "1", and
// no selection (-1) gives "0". It follows the selected item and not the text in the edit field,
// which can differ while the clerk is typing.
QString frmTransmittalReport::typeCode() const
{
    return QString::number(cmbType->currentIndex() + 1);
}

// Starts from "O", which is the result when no category is checked. Direct Filing is tested last
// and overrides the category, so Hemo gives "H" alone but "D" with Direct Filing ticked.
QString frmTransmittalReport::categoryLetter() const
{
    QString letter = QStringLiteral("O");
    static const char *letters = "HCROT";
    for (int i = 0; i < 5; ++i)
        if (OptCancer[i]->isChecked()) {
            letter = QString(QLatin1Char(letters[i]));
            break;
        }
    if (chkDirect->isChecked())
        letter = QStringLiteral("D");
    return letter;
}

// Gives a letter only for SSS and GSIS, and an empty string for other types or when no option is
// checked. The third option depends on the type: Self Employed is "S" under SSS but "I" under
// GSIS.
QString frmTransmittalReport::subTypeLetter() const
{
    // currentText() returns a copy, so removing the spaces leaves the combo box as it was. "S S S"
    // therefore matches "SSS", but the comparison is still case-sensitive.
    const QString type = cmbType->currentText().remove(QLatin1Char(' '));
    if (type != QLatin1String("SSS") && type != QLatin1String("GSIS"))
        return QString();
    if (optOptions[0]->isChecked())
        return QStringLiteral("E");
    if (optOptions[1]->isChecked())
        return QStringLiteral("P");
    if (optOptions[2]->isChecked())
        return type == QLatin1String("GSIS") ? QStringLiteral("I") : QStringLiteral("S");
    return QString();
}

// Returns the id given in build(), 0 to 4, or -1 when no view is checked.
int frmTransmittalReport::viewIndex() const { return grpAll->checkedId(); }

int frmTransmittalReport::viewCode() const
{
    // Positions 0 to 3 become codes 1 to 4, so "Case Rate" at 3 gives 4. Any other value,
    // including -1 for no choice, gives 1, the same code as "All".
    const int i = viewIndex();
    return i >= 0 && i <= 3 ? i + 1 : 1;
}

BENEVANT_WINDOW_OPENER("frmTransmittalReport", app::propertyOpener<frmTransmittalReport>());

} // namespace transmittal
