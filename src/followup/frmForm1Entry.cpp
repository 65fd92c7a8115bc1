/*
 * Builds and runs a modeless window for a member's claim form, holding at most one instance
 * through a guarded pointer that open() and current() share. The constructor creates and wires the
 * controls and builds the four tab pages, but reading data waits for Form_Load on the first show.
 * Form_Load starts from the admission held in the application state; without one, the window stays
 * blank until a patient is searched. From then on text changes, button clicks and the Enter key,
 * caught in eventFilter, start the lookups. Edits in the watched fields mark the window dirty, and
 * queryClose asks before they are lost.
 */
#include "followup/frmForm1Entry.h"

#include "followup/Form1Db.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/pickers/SearchBoxKeys.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// QPointer resets itself to null when the window is destroyed. The window deletes itself on close,
// so a plain pointer would dangle here and open() would try to raise a dead window.
QPointer<frmForm1Entry> s_instance;

// Adapter between the window dispatcher and open(). The window is modeless, so opened is reported
// as soon as it is shown or raised; the result says nothing about what the user did in it.
app::WindowResult openForm1(const app::WindowRequest &request)
{
    // The empty list means this window declares no inputs of its own; the admission to load is
    // taken from app::State() in Form_Load.
    request.checkInputs({});
    frmForm1Entry::open(request.parent);
    app::WindowResult r;
    r.opened = true;
    return r;
}

// Makes a named line edit. A maxLength of 0 means no limit is set here, which leaves Qt's own
// default; the search box and the zip description use it that way.
QLineEdit *box(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = ui::named<QLineEdit>(parent, name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// A QDateEdit always holds some date, so a box nobody has touched reads as today and not as blank.
QDateEdit *dateBox(QWidget *parent, const QString &name)
{
    QDateEdit *d = ui::datePicker(name, parent);
    d->setDate(QDate::currentDate());
    return d;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    // In a QDialog an auto-default button can be pressed by Enter typed in another field. Turning
    // that off leaves Enter to the lookups in eventFilter.
    auto *b = ui::named<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

} // namespace

BENEVANT_WINDOW_OPENER("frmForm1Entry", openForm1);

// The order matters: the pages are built before anything touches controls they create, such as
// fraMemberInfo, and the connections at the end use members assigned further up.
frmForm1Entry::frmForm1Entry(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmForm1Entry"));
    setWindowTitle(QStringLiteral("VLDA Form 1"));
    setModal(false);
    auto *root = new QVBoxLayout(this);

    // The patient: who the claim is for, and the search for another admitted patient.
    auto *patient = new QGridLayout;
    const struct
    {
        int index;
        const char *caption;
    } pat[] = {{0, "&Admission No."}, {1, "&Hospital No."}, {2, "Room"}};
    // Label and box sit side by side, so box i takes columns 2i and 2i + 1: Room, with i = 2, has
    // its label in column 4 and its box in column 5.
    for (int i = 0; i < 3; ++i) {
        txtPatInfo[size_t(i)] =
            box(this, ui::arrayName(QStringLiteral("txtPatInfo"), pat[i].index), 10);
        txtPatInfo[size_t(i)]->setReadOnly(true);
        auto *l = new QLabel(QString::fromLatin1(pat[i].caption), this);
        l->setBuddy(txtPatInfo[size_t(i)]);
        patient->addWidget(l, 0, i * 2);
        patient->addWidget(txtPatInfo[size_t(i)], 0, i * 2 + 1);
    }
    // txtMember is indexed by fixed numbers with gaps. The constructor and buildMemberPage fill 3
    // and 5 to 15; the array starts as null pointers, so code looping over it must name its
    // indexes and not run from 0 to 15. Boxes 7 and 3 have to exist before buildMemberPage runs,
    // because that method installs key handling on them too.
    txtMember[7] = box(this, ui::arrayName(QStringLiteral("txtMember"), 7), 60);
    txtMember[3] = box(this, ui::arrayName(QStringLiteral("txtMember"), 3), 60);
    txtBirthdate = box(this, QStringLiteral("txtBirthdate"), 20);
    txtAge = box(this, QStringLiteral("txtAge"), 20);
    for (QLineEdit *e : {txtMember[7], txtMember[3], txtBirthdate, txtAge})
        e->setReadOnly(true);
    patient->addWidget(new QLabel(QStringLiteral("Patient Name:"), this), 1, 0);
    patient->addWidget(txtMember[7], 1, 1, 1, 3);
    patient->addWidget(new QLabel(QStringLiteral("Confinement Period:"), this), 1, 4);
    patient->addWidget(txtMember[3], 1, 5);
    patient->addWidget(new QLabel(QStringLiteral("Birthdate:"), this), 2, 0);
    patient->addWidget(txtBirthdate, 2, 1);
    patient->addWidget(new QLabel(QStringLiteral("Age:"), this), 2, 2);
    patient->addWidget(txtAge, 2, 3);
    TextSearch = box(this, QStringLiteral("TextSearch"), 0);
    app::SearchBoxKeys::install(TextSearch, app::SearchBoxKeys::Apostrophe::Blank);
    // Without this the Enter key in the search box would not reach eventFilter, which turns it
    // into a search.
    TextSearch->installEventFilter(this);
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Admitted Patient"), this));
    search->addWidget(TextSearch, 1);
    search->addWidget(cmdSearch);
    patient->addLayout(search, 2, 4, 1, 2);
    root->addLayout(patient);

    auto *pages = new QHBoxLayout;
    const char *pageCaptions[4] = {"Member Information", "Conf. in Other Hosp.",
                                   "List of Confinement", "MemberAcount"};
    for (int i = 0; i < 4; ++i) {
        vkCommand[size_t(i)] = button(this, QStringLiteral("vkCommand%1").arg(i + 1),
                                      QString::fromLatin1(pageCaptions[i]));
        vkCommand[size_t(i)]->setStyleSheet(i == 0 ? QStringLiteral("color: rgb(0, 0, 64);")
                                                   : QStringLiteral("color: rgb(0, 0, 192);"));
        pages->addWidget(vkCommand[size_t(i)]);
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        bind(vkCommand[size_t(i)], &QPushButton::clicked, [this, i] { pageButton(i); });
    }
    pages->addStretch(1);
    root->addLayout(pages);

    SSTab1 = ui::named<QTabWidget>(this, QStringLiteral("SSTab1"));
    // Tabs must be added in the same order as the vkCommand buttons, since pageButton passes the
    // button's index straight to setCurrentIndex.
    SSTab1->addTab(buildMemberPage(), QStringLiteral("Member Information"));
    SSTab1->addTab(buildOtherHospitalPage(), QStringLiteral("Conf. in Other Hosp."));
    SSTab1->addTab(buildConsultationPage(), QStringLiteral("&List of Confinement"));
    SSTab1->addTab(buildAccountPage(), QStringLiteral("Member Account"));
    root->addWidget(SSTab1, 1);

    fraWait = ui::named<QGroupBox>(this, QStringLiteral("fraWait"));
    auto *wait = new QVBoxLayout(fraWait);
    wait->addWidget(
        new QLabel(QStringLiteral("Please Wait... Connecting to internet database."), fraWait));
    fraWait->hide();
    root->addWidget(fraWait);

    auto *commands = new QHBoxLayout;
    cmdCheckMDR = button(this, QStringLiteral("cmdCheckMDR"), QStringLiteral("Sa&ve/Check MDR"));
    btnRefresh = button(this, QStringLiteral("btnRefresh"), QStringLiteral("&Refresh"));
    cmdCal = button(this, QStringLiteral("cmdCal"), QStringLiteral("&Calculator"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("Cl&ose"));
    cmdChange = button(this, QStringLiteral("cmdChange"), QStringLiteral("Change Patient"));
    cmdChange->setEnabled(false);
    cmdChange->hide(); // it has no action
    commands->addWidget(cmdCheckMDR);
    commands->addWidget(btnRefresh);
    commands->addWidget(cmdCal);
    commands->addStretch(1);
    commands->addWidget(cmdClose);
    root->addLayout(commands);
    // Saving and both information frames start disabled. Disabling a group box disables the
    // controls inside it, so the member and employer fields take no input until their frame is
    // enabled.
    cmdCheckMDR->setEnabled(false);
    fraMemberInfo->setEnabled(false);
    fraEmployer->setEnabled(false);

    bind(cmdSearch, &QPushButton::clicked, &frmForm1Entry::cmdSearch_Click);
    bind(cmdCheckMDR, &QPushButton::clicked, &frmForm1Entry::cmdCheckMDR_Click);
    bind(btnRefresh, &QPushButton::clicked, &frmForm1Entry::btnRefresh_Click);
    bind(cmdCal, &QPushButton::clicked, [] { ui::Calculator::launch(); });
    bind(cmdClose, &QPushButton::clicked, [this] { close(); });
    // textChanged, unlike textEdited, also fires when code sets the text. The hospital number box
    // is read-only, so this is how putting another patient's number into it reloads the
    // confinement list; setting the same number again emits nothing.
    bind(txtPatInfo[1], &QLineEdit::textChanged, &frmForm1Entry::LoadConsultationList);
    resize(1060, 690);
    // Whatever the load left, the window opens with nothing to save.
    cleanAfterLoad();
    // Loading is put off until the window is shown, by which time open() has stored s_instance, so
    // current() already returns this window while Form_Load runs.
    loadOnFirstShow(&frmForm1Entry::Form_Load);
}

frmForm1Entry::~frmForm1Entry() = default;

frmForm1Entry *frmForm1Entry::open(QWidget *parent)
{
    // An open window is just restored and brought forward: nothing here loads it again, the parent
    // argument is ignored, and entries in progress stay as they are.
    if (s_instance) {
        s_instance->showNormal();
        s_instance->raise();
        s_instance->activateWindow();
        return s_instance;
    }
    auto *w = new frmForm1Entry(parent);
    // Closing destroys the window, which clears s_instance, so the next open() builds a fresh one.
    // Callers must not keep the returned pointer beyond the close.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    s_instance = w;
    app::WindowDispatch::trackModeless(w);
    w->show();
    return w;
}

// Null when no window is open, so callers have to check the result.
frmForm1Entry *frmForm1Entry::current() { return s_instance; }

// Builds the first tab: member and employer frames, the admitting type and the received-by fields.
// It also sets up key handling, dirty tracking and signals for them. It must run once, after the
// constructor has made txtMember[3] and txtMember[7].
QWidget *frmForm1Entry::buildMemberPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);

    fraMemberInfo = ui::named<QGroupBox>(page, QStringLiteral("fraMemberInfo"),
                                         QStringLiteral("&Member Information"));
    auto *m = new QGridLayout(fraMemberInfo);
    cmbType = ui::named<QComboBox>(fraMemberInfo, QStringLiteral("cmbType"));
    auto *typeLabel = new QLabel(QStringLiteral("T&ype"), fraMemberInfo);
    typeLabel->setBuddy(cmbType);
    m->addWidget(typeLabel, 0, 0);
    m->addWidget(cmbType, 0, 1, 1, 3);
    auto *relations = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("relationship"));
    const char *relCaptions[4] = {"SELF", "SPOUSE", "CHILD", "PARENTS"};
    for (int i = 0; i < 4; ++i) {
        optRelative[size_t(i)] =
            ui::named<QRadioButton>(fraMemberInfo, ui::arrayName(QStringLiteral("optRelative"), i),
                                    QString::fromLatin1(relCaptions[i]));
        // The button's id in the group equals its index in optRelative, 0 for SELF to 3 for
        // PARENTS, so the group's checked id can be used as an index.
        group->addButton(optRelative[size_t(i)], i);
        relations->addWidget(optRelative[size_t(i)]);
        // clicked is not emitted by setChecked, so selecting a relationship from code while
        // loading neither runs optRelative_Click nor marks the window dirty.
        bind(optRelative[size_t(i)], &QRadioButton::clicked, [this, i] {
            optRelative_Click(i);
            setDirty();
        });
    }
    m->addLayout(relations, 1, 0, 1, 4);
    txtMemNumber = box(fraMemberInfo, QStringLiteral("txtMemNumber"), 20);
    cmdMemberList = button(fraMemberInfo, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
    m->addWidget(new QLabel(QStringLiteral("Valdunia #"), fraMemberInfo), 2, 0);
    m->addWidget(txtMemNumber, 2, 1, 1, 2);
    m->addWidget(cmdMemberList, 2, 3);
    // The rows follow the order of this table, while the index fixes which txtMember slot a field
    // belongs to. Reordering entries moves fields on screen without changing what the other
    // methods read, but ZipCode must stay last because its lookup button is placed relative to the
    // final row.
    const struct
    {
        int index;
        const char *caption;
        int length;
    } fields[] = {
        {12, "Last Name", 60}, {5, "First Name", 60}, {8, "Middle Name", 60},
        {11, "Street", 60},    {10, "Barangay", 60},  {9, "ZipCode", 4},
    };
    int row = 3;
    for (const auto &f : fields) {
        txtMember[size_t(f.index)] =
            box(fraMemberInfo, ui::arrayName(QStringLiteral("txtMember"), f.index), f.length);
        m->addWidget(new QLabel(QString::fromLatin1(f.caption), fraMemberInfo), row, 0);
        // ZipCode spans one column instead of three, leaving columns 2 and 3 of its row free for
        // the lookup button and the read-only box beside it.
        m->addWidget(txtMember[size_t(f.index)], row, 1, 1, f.index == 9 ? 1 : 3);
        ++row;
    }
    cmdMemFindZip = button(fraMemberInfo, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
    txtMember[6] = box(fraMemberInfo, ui::arrayName(QStringLiteral("txtMember"), 6), 0);
    txtMember[6]->setReadOnly(true);
    auto *zip = new QHBoxLayout;
    zip->addWidget(cmdMemFindZip);
    zip->addWidget(txtMember[6], 1);
    // row starts at 3 and six fields raise it to 9, so row - 1 is 8, the ZipCode row; the
    // birthdate then goes into row 9.
    m->addLayout(zip, row - 1, 2, 1, 2);
    dtpBday = dateBox(fraMemberInfo, QStringLiteral("dtpBday"));
    m->addWidget(new QLabel(QStringLiteral("Birthdate"), fraMemberInfo), row, 0);
    m->addWidget(dtpBday, row, 1);
    grid->addWidget(fraMemberInfo, 0, 0, 3, 1);

    fraEmployer = ui::named<QGroupBox>(page, QStringLiteral("fraEmployer"),
                                       QStringLiteral("&Employer Information"));
    auto *e = new QGridLayout(fraEmployer);
    txtEmplrNumber = box(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
    cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
    txtMember[14] = box(fraEmployer, ui::arrayName(QStringLiteral("txtMember"), 14), 60);
    txtMember[13] = box(fraEmployer, ui::arrayName(QStringLiteral("txtMember"), 13), 70);
    e->addWidget(new QLabel(QStringLiteral("Employer #"), fraEmployer), 0, 0);
    e->addWidget(txtEmplrNumber, 0, 1);
    e->addWidget(cmdEmployerList, 0, 2);
    e->addWidget(new QLabel(QStringLiteral("Employer"), fraEmployer), 1, 0);
    e->addWidget(txtMember[14], 1, 1, 1, 2);
    e->addWidget(new QLabel(QStringLiteral("Address"), fraEmployer), 2, 0);
    e->addWidget(txtMember[13], 2, 1, 1, 2);
    grid->addWidget(fraEmployer, 0, 1);

    auto *type = ui::named<QGroupBox>(page, QStringLiteral("fraBenevantType"),
                                      QStringLiteral("Update Admitting Benevant Type"));
    auto *t = new QGridLayout(type);
    txtMedCode = box(type, QStringLiteral("txtMedCode"), 100);
    txtMedDescription = box(type, QStringLiteral("txtMedDescription"), 100);
    txtMedDescription->setReadOnly(true);
    cmdHelp = button(type, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdUpdateBenevant = button(type, QStringLiteral("cmdUpdateBenevant"), QStringLiteral("Update"));
    t->addWidget(txtMedCode, 0, 0);
    t->addWidget(cmdHelp, 0, 1);
    t->addWidget(cmdUpdateBenevant, 0, 2);
    t->addWidget(txtMedDescription, 1, 0, 1, 3);
    grid->addWidget(type, 1, 1);

    auto *received = new QGridLayout;
    txtMember[15] = box(page, ui::arrayName(QStringLiteral("txtMember"), 15), 60);
    txtMember[15]->setReadOnly(true);
    dtpReceived = dateBox(page, QStringLiteral("dtpReceived"));
    // The received date is shown but cannot be edited; Form_Load sets it to the current date again
    // when the window loads.
    dtpReceived->setEnabled(false);
    received->addWidget(new QLabel(QStringLiteral("Received By:"), page), 0, 0);
    received->addWidget(txtMember[15], 0, 1);
    received->addWidget(new QLabel(QStringLiteral("Date:"), page), 1, 0);
    received->addWidget(dtpReceived, 1, 1);
    cmdCancel = button(page, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    received->addWidget(cmdCancel, 2, 1, Qt::AlignRight);
    grid->addLayout(received, 2, 1);

    for (int i : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        app::SearchBoxKeys::install(txtMember[size_t(i)], app::SearchBoxKeys::Apostrophe::Keep);
    app::SearchBoxKeys::install(txtMemNumber, app::SearchBoxKeys::Apostrophe::Keep);
    for (QLineEdit *b : {txtMemNumber, txtEmplrNumber, txtMedCode})
        b->installEventFilter(this);
    // Changes in these fields count as unsaved work. The read-only boxes 3, 6, 7 and 15 are left
    // out, as is txtMedCode, which has its own Update button. The relationship buttons call
    // setDirty from their click handler instead.
    QList<QWidget *> watched{txtEmplrNumber, dtpBday, txtMemNumber};
    for (int i : {5, 8, 9, 10, 11, 12, 13, 14})
        watched << txtMember[size_t(i)];
    markDirtyOnChange(watched);

    bind(cmdMemberList, &QPushButton::clicked, &frmForm1Entry::cmdMemberList_Click);
    // These textChanged handlers also run when a load or a pick from a list fills the box, not
    // just on typing, so they must cope with partial and empty text.
    bind(txtMemNumber, &QLineEdit::textChanged, &frmForm1Entry::txtMemNumber_Change);
    bind(txtMember[9], &QLineEdit::textChanged, &frmForm1Entry::txtMember9_Change);
    bind(cmdMemFindZip, &QPushButton::clicked, &frmForm1Entry::cmdMemFindZip_Click);
    bind(cmdEmployerList, &QPushButton::clicked, &frmForm1Entry::cmdEmployerList_Click);
    bind(txtMedCode, &QLineEdit::textChanged, &frmForm1Entry::txtMedCode_Change);
    bind(cmdHelp, &QPushButton::clicked, &frmForm1Entry::cmdHelp_Click);
    bind(cmdUpdateBenevant, &QPushButton::clicked, &frmForm1Entry::cmdUpdateBenevant_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { close(); });
    return page;
}

QWidget *frmForm1Entry::buildConsultationPage()
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    auto *frame = ui::named<QGroupBox>(page, QStringLiteral("fraConsultation"),
                                       QStringLiteral("List of Consultation/Confinement"));
    auto *f = new QVBoxLayout(frame);
    grdListConsultation = ui::named<ui::BoundGrid>(frame, QStringLiteral("grdListConsultation"));
    f->addWidget(grdListConsultation);
    l->addWidget(frame);
    return page;
}

QWidget *frmForm1Entry::buildAccountPage()
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    txtMemberNumber = box(page, QStringLiteral("txtMemberNumber"), 0);
    cmdMemberNumber = button(page, QStringLiteral("cmdMemberNumber"), QStringLiteral("..."));
    top->addWidget(new QLabel(QStringLiteral("Enter Member Number:"), page));
    top->addWidget(txtMemberNumber);
    top->addWidget(cmdMemberNumber);
    top->addStretch(1);
    l->addLayout(top);
    grdMemberAccountList = ui::named<ui::BoundGrid>(page, QStringLiteral("grdMemberAccountList"));
    l->addWidget(grdMemberAccountList, 1);
    // Enter in the box and a click on the button beside it lead to the same method,
    // txtMemberNumber_Enter.
    txtMemberNumber->installEventFilter(this);
    bind(cmdMemberNumber, &QPushButton::clicked, &frmForm1Entry::txtMemberNumber_Enter);
    return page;
}

// Runs on the first show. The grid of other hospitals and the received date are set up before any
// patient data is read, and the last steps depend on whether a member number has been filled in by
// then.
void frmForm1Entry::Form_Load()
{
    initOtherGrid();
    dtpReceived->setDate(QDate::currentDate());
    LoadMemberInfo();
    initGridMember();
    // With no admission in the state both loads are skipped and the patient boxes stay empty.
    // Otherwise LoadPatientInfo has to come first, because the next call reads the hospital number
    // out of its box.
    if (!app::State().Form1IDNum.isEmpty()) {
        LoadPatientInfo();
        loadMemberInformation(app::State().Form1LookupNum, txtPatInfo[1]->text());
    }
    if (!txtMemNumber->text().isEmpty())
        LoadRelationship();
    cmdChange->setEnabled(!txtMemNumber->text().isEmpty());
}

// The grid of other hospitals sees an event first and may consume it. After that, Enter in one of
// five boxes runs that box's lookup, and what remains goes to the base class.
bool frmForm1Entry::eventFilter(QObject *watched, QEvent *event)
{
    if (filterOtherGrid(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; both have to be
        // tested.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            std::function<void()> handler;
            if (watched == TextSearch)
                handler = [this] { cmdSearch_Click(); };
            else if (watched == txtMemNumber)
                handler = [this] { txtMemNumber_Enter(); };
            else if (watched == txtEmplrNumber)
                handler = [this] { txtEmplrNumber_Enter(); };
            else if (watched == txtMedCode)
                handler = [this] { txtMedCode_Enter(); };
            else if (watched == txtMemberNumber)
                handler = [this] { txtMemberNumber_Enter(); };
            // An empty std::function tests false, so Enter in any other watched control falls
            // through to the base class. When a handler ran, returning true stops the key from
            // going on to the box and then to the dialog.
            if (handler) {
                guard(handler);
                return true;
            }
        }
    }
    // Selecting the text lets the next typed number replace the old one. The event is not
    // consumed, because the box still needs it to take the focus.
    if (event->type() == QEvent::FocusIn && watched == txtEmplrNumber)
        txtEmplrNumber->selectAll();
    return ui::TaskWindow::eventFilter(watched, event);
}

// Returning false keeps the window open. A clean window closes without a question; a dirty one
// closes just on Yes, so any other answer keeps the entries.
bool frmForm1Entry::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral("The claim form 1 entries are not saved. Close and lose them?"),
               QStringLiteral("MESSAGE")) == ui::Answer::Yes;
}

// Shows the page with the given index, 0 to 3, and recolours the four buttons: the current page's
// button gets the dark blue, the other three the bright one. With page 2, for example,
// vkCommand[2] turns dark.
void frmForm1Entry::pageButton(int page)
{
    SSTab1->setCurrentIndex(page);
    for (int i = 0; i < 4; ++i)
        vkCommand[size_t(i)]->setStyleSheet(i == page ? QStringLiteral("color: rgb(0, 0, 64);")
                                                      : QStringLiteral("color: rgb(0, 0, 255);"));
}
