/*
 * Loads the hospital's record into thirteen indexed boxes, two date pickers and three switches,
 * and saves the entries together. The first five boxes come from the claims object in app::State,
 * the other entries from the database record; a save writes to the database and then refreshes the
 * copies the running program holds. The account and package codes each have a lookup that fills a
 * name box, and both lookups share the flag m_searchRequested, which tells a press of a search
 * button from a typed code. Box numbers are used directly all through, so the order of kHospInfo
 * must stay as it is.
 */
#include "master_files/frmHospInfo.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/classes/ListPatients.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace master_files {

namespace {

// The pickers show this first day as an empty date: the record holds none.
const QDate kNoDate(1900, 1, 1);

// Sets up a picker that can stand empty. The minimum must be kNoDate itself, because Qt shows the
// special text just at the minimum date; with an earlier minimum the picker would show 1 January
// 1900 as a real date.
QDateEdit *datePicker(QWidget *parent, const QString &name)
{
    QDateEdit *d = ui::datePicker(name, parent);
    d->setMinimumDate(kNoDate);
    // A blank and not an empty string: Qt takes an empty special text as none and would display
    // the date.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(kNoDate);
    return d;
}

// The reverse of the loading, where value_or(kNoDate) turns a missing date into the picker's
// minimum. A real 1 January 1900 cannot be told from no date.
std::optional<QDate> pickerDate(const QDateEdit *d)
{
    if (d->date() == kNoDate)
        return std::nullopt;
    return d->date();
}

// The number a text begins with ("12 beds" is 12); 0 when it begins with none.
int leadingWhole(const QString &text)
{
    // Leading blanks are skipped, but a sign is not accepted, so "-3" gives 0. Digits after other
    // text do not count either: "about 12" is 0.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const auto m = number.match(text);
    // toInt also gives 0 when the digits exceed the range of an int.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

frmHospInfo::frmHospInfo(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmHospInfo"));
    setWindowTitle(QStringLiteral("Hospital Info"));
    build();
    // Whatever the load left, the window opens with nothing to save.
    cleanAfterLoad();
    loadOnFirstShow(&frmHospInfo::Form_Load);
}

frmHospInfo::~frmHospInfo() = default;

namespace {

// The thirteen boxes of the hospital's record, in their index order (the tab order).
// clang-format off
const ui::Field kHospInfo[13] = {
    {"txtHospInfo(0)",  "&Hospital Name",                      ui::FieldKind::Text,     100},
    {"txtHospInfo(1)",  "&Address",                            ui::FieldKind::Text,     50},
    {"txtHospInfo(2)",  "Acc&reditation #",                    ui::FieldKind::Text,     20},
    {"txtHospInfo(3)",  "&Beds",                               ui::FieldKind::Text,     5},
    {"txtHospInfo(4)",  "Ca&tegory",                           ui::FieldKind::Text,     1},
    // The PCF takes any amount the column holds, with or without separators.
    {"txtHospInfo(5)",  "&PCF",                                ui::FieldKind::Amount,   0},
    {"txtHospInfo(6)",  "Account #",                           ui::FieldKind::Text,     10},
    {"txtHospInfo(7)",  "",                                    ui::FieldKind::ReadOnly, 100},
    {"txtHospInfo(8)",  "",                                    ui::FieldKind::ReadOnly, 100},
    {"txtHospInfo(9)",  "Newborn Pack.",                       ui::FieldKind::Text,     10},
    {"txtHospInfo(10)", "A&dministrator",                      ui::FieldKind::Text,     50},
    {"txtHospInfo(11)", "Admin. Pos&ition",                    ui::FieldKind::Text,     50},
    {"txtHospInfo(12)", "Medical Social Service Division OIC", ui::FieldKind::Text,     50},
};
// clang-format on

QString captionOf(int field) { return QString::fromLatin1(kHospInfo[field].caption); }

} // namespace

// The order of the steps is fixed. The boxes must exist before the two layout steps place them,
// and those steps create the buttons, arrows, pickers and switches that bindControls connects, so
// it comes last.
void frmHospInfo::build()
{
    for (int i = 0; i < 13; ++i) {
        txtHospInfo[i] = ui::fieldBox(this, kHospInfo[i]);
        // Entering a box selects its whole text.
        txtHospInfo[i]->installEventFilter(this);
    }
    // The amount editor works on the existing box 5: loading sets the box's text, while saving
    // checks and reads the amount through m_pcf.
    m_pcf = ui::amountEdit(txtHospInfo[5]);
    m_pcf->setCaption(QStringLiteral("PCF"));
    // Codes are typed in capitals.
    for (int i : {6, 7, 8, 9})
        ui::typeInCapitals(txtHospInfo[i]);

    auto *root = new QVBoxLayout(this);
    root->addLayout(buildRecord());
    buildSwitches(root);
    bindControls();
}

// Places boxes 0 to 11 and creates the widgets that go with them; box 12 is left to buildSwitches.
// The grid is returned without a parent layout, and build adds it to the root layout, which then
// owns it.
QGridLayout *frmHospInfo::buildRecord()
{
    auto *g = new QGridLayout;
    ui::FormLayout form(this, g);
    // Where the captions' letters collide, the buttons keep theirs and the later fields give
    // a letter of their own.
    for (int i : {0, 1, 2})
        form.addRow(captionOf(i), txtHospInfo[i], 3);

    upBeds = ui::named<QWidget>(this, QStringLiteral("upBeds"));
    upBedsUp = ui::named<QToolButton>(upBeds, QStringLiteral("Up"));
    upBedsUp->setArrowType(Qt::UpArrow);
    upBedsDown = ui::named<QToolButton>(upBeds, QStringLiteral("Down"));
    upBedsDown->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {upBedsUp, upBedsDown})
        b->setFixedSize(18, 11);
    QVBoxLayout *arrows = ui::column({upBedsUp, upBedsDown});
    arrows->setSpacing(0);
    upBeds->setLayout(arrows);
    form.addPairs(
        captionOf(3), ui::row({txtHospInfo[3], upBeds, ui::stretch()}), txtHospInfo[3],
        captionOf(4),
        ui::row({txtHospInfo[4],
                 new QLabel(QStringLiteral("1 - Primary; 2 - Secondary; 3 - Tertiary"), this)}),
        txtHospInfo[4]);
    txtHospInfo[3]->setMaximumWidth(70);
    txtHospInfo[4]->setMaximumWidth(30);
    txtHospInfo[5]->setMaximumWidth(120);
    form.addRow(captionOf(5), txtHospInfo[5], 3);

    cmdAccountSearch =
        ui::named<QPushButton>(this, QStringLiteral("cmdAccountSearch"), QStringLiteral("..."));
    cmdNBPSearch =
        ui::named<QPushButton>(this, QStringLiteral("cmdNBPSearch"), QStringLiteral("..."));
    for (QPushButton *b : {cmdAccountSearch, cmdNBPSearch}) {
        b->setAutoDefault(false);
        b->setFixedWidth(30);
    }
    // A code, its search button and the name it finds.
    const std::pair<int, std::pair<QPushButton *, int>> codes[] = {{6, {cmdAccountSearch, 7}},
                                                                   {9, {cmdNBPSearch, 8}}};
    // The inner pair holds the button and the index of the name box. For code 6 the row shows box
    // 6, cmdAccountSearch and box 7; for code 9 it shows box 9, cmdNBPSearch and box 8, so here
    // the name's index is the lower one.
    for (const auto &[code, search] : codes) {
        txtHospInfo[code]->setMaximumWidth(110);
        form.addRow(captionOf(code), txtHospInfo[code],
                    ui::row({txtHospInfo[code], search.first,
                             ui::LayoutItem(txtHospInfo[search.second]).stretched(1)}),
                    3);
    }
    for (int i : {10, 11})
        form.addRow(captionOf(i), txtHospInfo[i], 3);
    dtpFormsDate = datePicker(this, QStringLiteral("dtpFormsDate"));
    dtpBenefitsDate = datePicker(this, QStringLiteral("dtpBenefitsDate"));
    form.addPairs(QStringLiteral("&Forms Implementation"), dtpFormsDate, dtpFormsDate,
                  QStringLiteral("Be&nefit Package Implementation"), dtpBenefitsDate,
                  dtpBenefitsDate);
    g->setColumnStretch(3, 1);
    return g;
}

void frmHospInfo::buildSwitches(QVBoxLayout *root)
{
    auto *switches = new QHBoxLayout;
    fraPhase1 =
        ui::named<QGroupBox>(this, QStringLiteral("fraPhase1"), QStringLiteral("Activate Phase 1"));
    auto *pv = new QVBoxLayout(fraPhase1);
    chkPhase1[0] = ui::named<QCheckBox>(fraPhase1, QStringLiteral("chkPhase1(0)"),
                                        QStringLiteral("Check MDR"));
    chkPhase1[1] = ui::named<QCheckBox>(fraPhase1, QStringLiteral("chkPhase1(1)"),
                                        QStringLiteral("Generate Tracking Number"));
    pv->addWidget(chkPhase1[0]);
    pv->addWidget(chkPhase1[1]);
    switches->addWidget(fraPhase1);
    chkReportDescription = ui::named<QCheckBox>(this, QStringLiteral("chkReportDescription"),
                                                QStringLiteral("Show Report Description"));
    switches->addWidget(chkReportDescription, 0, Qt::AlignTop);
    switches->addStretch(1);
    root->addLayout(switches);

    auto *mssd = new QGridLayout;
    // Box 12 has a grid of its own because it stands below the switches, outside the grid of
    // buildRecord.
    ui::FormLayout(this, mssd).addRow(captionOf(12), txtHospInfo[12]);
    root->addLayout(mssd);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSave, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    resize(720, 470);
}

void frmHospInfo::bindControls()
{
    bind(cmdSave, &QPushButton::clicked, &frmHospInfo::cmdSave_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    bind(cmdAccountSearch, &QPushButton::clicked, &frmHospInfo::cmdAccountSearch_Click);
    bind(cmdNBPSearch, &QPushButton::clicked, &frmHospInfo::cmdNBPSearch_Click);
    // Qt sends editingFinished on Enter and when the box loses the focus, so leaving a code box
    // runs its lookup even if no button is pressed.
    bind(txtHospInfo[6], &QLineEdit::editingFinished, &frmHospInfo::checkAccount);
    bind(txtHospInfo[9], &QLineEdit::editingFinished, &frmHospInfo::checkPackage);
    bind(upBedsUp, &QToolButton::clicked, [this] { upBeds_Change(1); });
    bind(upBedsDown, &QToolButton::clicked, [this] { upBeds_Change(-1); });
    QList<QWidget *> watched{dtpFormsDate, dtpBenefitsDate, chkPhase1[0], chkPhase1[1],
                             chkReportDescription};
    // Boxes 7 and 8 are left out: the lookups fill them, and cmdSave_Click does not store them.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12})
        watched << txtHospInfo[i];
    markDirtyOnChange(watched, ChangesBy::Anyone);
}

bool frmHospInfo::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("Message"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

bool frmHospInfo::eventFilter(QObject *watched, QEvent *event)
{
    // The selection waits until the event loop runs again, since a mouse press that brings the
    // focus would otherwise place the cursor afterwards and drop the selection. The box is the
    // timer's context, so nothing runs if it is destroyed first.
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
    return ui::TaskWindow::eventFilter(watched, event);
}

// Creates the list object at the first lookup that needs it and keeps it for later ones. Go
// through this method, because m_packages itself can still be null.
app::ListPatients &frmHospInfo::packages()
{
    if (!m_packages)
        m_packages = std::make_unique<app::ListPatients>(app::Db().connectionString());
    return *m_packages;
}

// Reads from two sources that can each be absent. Without a claims object boxes 0 to 4 stay as
// they were built, without a hospital record the other entries do, and the load goes on in both
// cases.
void frmHospInfo::Form_Load()
{
    if (const clsBenevant *c = app::State().claims) {
        const clsHospitalInfo &h = c->HospitalInfo;
        const QString header[5] = {h.HospitalName, h.Address, h.AccreditationNo, h.Beds,
                                   h.Category};
        for (int i = 0; i < 5; ++i)
            txtHospInfo[i]->setText(header[i]);
    }
    if (const auto h = data().hospital()) {
        txtHospInfo[5]->setText(h->pcf);
        txtHospInfo[6]->setText(h->accountNum);
        txtHospInfo[9]->setText(h->packageId);
        txtHospInfo[10]->setText(h->administrator);
        txtHospInfo[11]->setText(h->adminTitle);
        dtpFormsDate->setDate(h->formsDate.value_or(kNoDate));
        dtpBenefitsDate->setDate(h->benefitsDate.value_or(kNoDate));
        chkPhase1[0]->setChecked(h->phase1);
        chkPhase1[1]->setChecked(h->phase1_2);
        chkReportDescription->setChecked(h->reportDescription);
        txtHospInfo[12]->setText(h->mssd);
    }
    // With the flag off, both checks look up the codes just loaded instead of starting an open
    // search. They read the boxes, so they must come after the setText calls; an account code that
    // is not found gives the same message here as a typed one.
    m_searchRequested = false;
    checkAccount();
    checkPackage();
}

// Resolves the account code in box 6 to its name in box 7. A requested search passes an empty text
// whatever the box holds; otherwise the trimmed code is looked up, and an empty box just clears
// the name. A hit writes the found code back, so box 6 can end up different from what was typed.
void frmHospInfo::checkAccount()
{
    // The flag is taken and cleared before anything else, so it serves one lookup. If a message or
    // search window moves the focus and brings another editingFinished, that call finds it off.
    const bool requested = m_searchRequested;
    m_searchRequested = false;
    const QString typed = txtHospInfo[6]->text().trimmed();
    if (typed.isEmpty() && !requested) {
        txtHospInfo[7]->clear();
        return;
    }
    if (m_accounts.SearchListing(3, requested ? QString() : typed, this)) {
        txtHospInfo[6]->setText(m_accounts.CompanyRecord().AccountNumber);
        txtHospInfo[7]->setText(m_accounts.CompanyRecord().CompanyName);
    } else {
        tell(QStringLiteral("Account Code does not exist..."), QString(), ui::Icon::Critical);
        txtHospInfo[6]->setFocus();
    }
}

// Follows the course of checkAccount for box 9 and the name in box 8, with two differences: the
// code is used untrimmed, and a miss shows no message from here but just returns the focus to the
// box.
void frmHospInfo::checkPackage()
{
    const bool requested = m_searchRequested;
    m_searchRequested = false;
    const QString typed = txtHospInfo[9]->text();
    if (typed.isEmpty() && !requested) {
        txtHospInfo[8]->clear();
        return;
    }
    app::ListPatients &p = packages();
    if (p.SearchPackage(requested ? QString() : typed)) {
        txtHospInfo[9]->setText(p.code());
        txtHospInfo[8]->setText(p.Description());
    } else {
        txtHospInfo[9]->setFocus();
    }
}

void frmHospInfo::cmdAccountSearch_Click()
{
    // Must be set before checkAccount, which uses it up. With it set, the lookup runs even when
    // box 6 is empty.
    m_searchRequested = true;
    txtHospInfo[6]->setFocus();
    checkAccount();
}

void frmHospInfo::cmdNBPSearch_Click()
{
    m_searchRequested = true;
    txtHospInfo[9]->setFocus();
    checkPackage();
}

// Steps the number the text begins with and replaces the whole text: "12 beds" with a step of 1
// becomes "13", and an empty box becomes "1". At 0 the down arrow does nothing, so the count does
// not go below zero.
void frmHospInfo::upBeds_Change(int step)
{
    const int n = leadingWhole(txtHospInfo[3]->text());
    if (step < 0 && n <= 0)
        return;
    txtHospInfo[3]->setText(QString::number(n + step));
}

// Checks the entries, asks for the sign-in, writes the record and only then touches the copies in
// memory. A failed check or a refused sign-in returns with the window open and nothing written. If
// updateHospital throws, the copies and the unsaved mark stay as they were.
void frmHospInfo::cmdSave_Click()
{
    // Checked before the sign-in, so a refusal never follows a signed-in action.
    if (m_pcf->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Enter the PCF as a number, for example 1250.00."),
             QStringLiteral("Message"), ui::Icon::Information);
        m_pcf->setFocus();
        return;
    }
    if (!m_pcf->check())
        return;
    // Dereferenced without a test of its own: a blank text was refused above and check() has
    // passed the rest, so both tests must stay ahead of this line.
    const db::Money pcf = *m_pcf->amount();
    const QString beds = txtHospInfo[3]->text().trimmed();
    // An empty bed count is allowed. Any other text must be an unsigned whole number throughout,
    // so "12 beds" and "-1" are refused, although the arrows can step the first.
    bool bedsOk = beds.isEmpty();
    if (!bedsOk)
        beds.toUInt(&bedsOk);
    if (!bedsOk) {
        tell(QStringLiteral("Enter the number of beds as a whole number."),
             QStringLiteral("Message"), ui::Icon::Information);
        txtHospInfo[3]->setFocus();
        return;
    }
    if (!app::RequireSupervisor(QStringLiteral("Update Hospital Info"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    HospitalUpdate u;
    u.name = txtHospInfo[0]->text();
    u.address = txtHospInfo[1]->text();
    u.accreditation = txtHospInfo[2]->text();
    u.beds = txtHospInfo[3]->text();
    u.category = txtHospInfo[4]->text();
    // Formatted from the checked amount, while the other texts are copied from their boxes.
    u.pcf = db::text::plain(pcf);
    u.accountNum = txtHospInfo[6]->text();
    u.packageId = txtHospInfo[9]->text();
    u.administrator = txtHospInfo[10]->text();
    u.adminTitle = txtHospInfo[11]->text();
    // A picker left blank goes out as no date, not as 1 January 1900.
    u.formsDate = pickerDate(dtpFormsDate);
    u.benefitsDate = pickerDate(dtpBenefitsDate);
    u.phase1 = chkPhase1[0]->isChecked();
    u.phase1_2 = chkPhase1[1]->isChecked();
    u.reportDescription = chkReportDescription->isChecked();
    u.mssd = txtHospInfo[12]->text();
    data().updateHospital(u);

    // The running program's copies, as typed (the record keeps backquotes).
    if (clsBenevant *c = app::State().claims) {
        clsHospitalInfo &h = c->HospitalInfo;
        h.HospitalName = u.name;
        h.Address = u.address;
        h.AccreditationNo = u.accreditation;
        h.Beds = u.beds;
        h.Category = u.category;
    }
    app::HospitalSettings &s = app::Settings();
    s.PCF = pcf;
    // The settings take these two texts trimmed; the record was given them as typed.
    s.Administrator = u.administrator.trimmed();
    s.AdminTitle = u.adminTitle.trimmed();
    app::LoadHospitalFlags();
    app::LoadHospitalPhases();
    // Cleared before closing, because queryClose asks its question as long as the window is dirty.
    setDirty(false);
    tell(QStringLiteral("Settings has been successfully saved.  Restart module in order for new "
                        "settings to take effect."),
         QString(), ui::Icon::None);
    accept();
}

BENEVANT_WINDOW_OPENER("frmHospInfo", app::propertyOpener<frmHospInfo>());

} // namespace master_files
