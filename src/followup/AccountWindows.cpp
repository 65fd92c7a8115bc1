/*
 * Shows the confinements of one member or patient from a start date on, with a total and a warning
 * from 45 upwards. The base window does the searching and loading, steered by a Kind that supplies
 * the texts and says whether members or patients are meant. A search loads a single match at once
 * and lists several for a double click; both ways end in loadAccount. That method keeps the person
 * in m_person, which the patient window's print request passes on.
 */
#include "followup/AccountWindows.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace followup {

AccountWindow::AccountWindow(const Kind &kind, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_kind(kind)
{
    setObjectName(QString::fromLatin1(kind.window));
    setWindowTitle(QString::fromLatin1(kind.caption));
    setEnterMovesToNextField(false);
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmbSearch = ui::named<QComboBox>(this, QStringLiteral("cmbSearch"));
    // The clerk may type over the mode. NoInsert keeps typed text out of the list, whose positions
    // search() turns into mode codes.
    cmbSearch->setEditable(true);
    cmbSearch->setInsertPolicy(QComboBox::NoInsert);
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm. #"),
                         QString::fromLatin1(kind.thirdMode)});
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    dtpStartDate = ui::datePicker(QStringLiteral("dtpStartDate"), this);
    top->addWidget(txtSearch, 2);
    top->addWidget(cmbSearch, 1);
    top->addWidget(cmdSearch);
    top->addWidget(new QLabel(QStringLiteral("Start Date:"), this));
    top->addWidget(dtpStartDate);
    root->addLayout(top);
    grdSearch = ui::named<ui::BoundGrid>(this, QStringLiteral("grdSearch"));
    grdSearch->setMinimumHeight(100);
    grdSearch->horizontalHeader()->hide();
    // The list of people stays hidden until a search finds more than one.
    grdSearch->setVisible(false);
    m_searchPages = new ui::ListPager(grdSearch);
    root->addWidget(grdSearch);
    grdAccount = ui::named<ui::BoundGrid>(this, QString::fromLatin1(kind.grid));
    grdAccount->setMinimumSize(900, 260);
    root->addWidget(grdAccount, 1);
    // Kept as a member so that a derived window can add its own buttons to the row.
    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    lblTotal = ui::named<QLabel>(this, QStringLiteral("lblTotal"));
    m_buttons->addWidget(lblTotal);
    m_buttons->addStretch(1);
    root->addLayout(m_buttons);
    cmdSearch->setAutoDefault(false);
    initGridAccount();

    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::returnPressed, &AccountWindow::search);
    bind(cmdSearch, &QPushButton::clicked, &AccountWindow::search);
    // Column 0 holds the text shown and column 1 the person's number. The heading row and rows
    // without a number are ignored.
    bind(grdSearch, &ui::BoundGrid::DblClick, [this](int row) {
        if (row < 1 || grdSearch->TextMatrix(row, 1).isEmpty())
            return;
        txtSearch->setText(grdSearch->TextMatrix(row, 0));
        grdSearch->setVisible(false);
        loadAccount(grdSearch->TextMatrix(row, 1));
    });
}

// Sets columns, headings and widths for the Kind, and is called again whenever the grid has been
// cleared or given new rows. The marks before the headings set the alignment: ^ centre, < left, >
// right. Both layouts have 11 columns, but the member one shows a patient name where the patient
// one has a diagnosis column further on, so a column number can mean different things in the two.
void AccountWindow::initGridAccount()
{
    ui::BoundGrid &g = *grdAccount;
    g.setCols(11);
    if (m_kind.member) {
        g.setFormatString(
            QStringLiteral("^Adm. No.|<Hospital No.|<Patient Name|^Adm. Date|^Dcr. Date|^PERIOD|"
                           ">Room and Board|>Medicine and Drugs|>Others|>OR|>Outside Med"));
        const int widths[] = {1000, 1000, 3000, 1200, 1200, 800, 1500, 1500, 1500, 1500, 1500};
        for (int c = 0; c < 11; ++c)
            g.setColWidth(c, widths[c]);
    } else {
        g.setFormatString(
            QStringLiteral("^Adm. No.|<Hospital No.|^Adm. Date|^Dcr. Date|^PERIOD|>Diagnosis|"
                           ">Room and Board|>Medicine and Drugs|>Others|>OR|>Outside Med"));
        // The sixth width is 0, which keeps the Diagnosis column in the grid but out of sight.
        const int widths[] = {1000, 1000, 1200, 1200, 800, 0, 1500, 1500, 1500, 1500, 1500};
        for (int c = 0; c < 11; ++c)
            g.setColWidth(c, widths[c]);
    }
}

void AccountWindow::search()
{
    if (m_kind.member) {
        // The pager is stopped before its grid is cleared, so that it does not go on adding pages
        // of the earlier search.
        m_searchPages->stop();
        grdSearch->Clear();
        grdSearch->setRows(2);
        grdSearch->setCols(2);
    } else {
        grdAccount->Clear();
        grdAccount->setRows(2);
        initGridAccount();
    }
    // A mode box holding typed text searches the third way.
    const int index = cmbSearch->currentIndex();
    // Typing into an editable combo box can leave the old index in place, so the text is compared
    // too. Picking "Adm. #" gives index 1 and mode "2"; typing other words over it leaves the
    // index at 1 but fails the comparison and gives mode "3".
    const bool chosen = index >= 0 && cmbSearch->currentText() == cmbSearch->itemText(index);
    const QString mode = chosen && index == 0   ? QStringLiteral("1")
                         : chosen && index == 1 ? QStringLiteral("2")
                                                : QStringLiteral("3");
    // The people found, a page at a time as the clerk scrolls; a search that finds nobody
    // leaves the list shown before (a patient's) as it was.
    const QString text = txtSearch->text().trimmed();
    const bool member = m_kind.member;
    FollowupDb &db = data();
    // The pager calls this function again for later pages, after search() has returned, so the
    // text, mode and member flag are captured by value. Changing the search box meanwhile does not
    // mix two searches in one list.
    if (!m_searchPages->startIfAny([&db, member, text, mode](int offset, int count) {
            return db.accountSearch(member, text, mode, offset, count);
        })) {
        // Nobody found: no count and no person of an earlier search to print.
        if (!m_kind.member) {
            lblTotal->clear();
            m_person.clear();
        }
        return;
    }
    grdSearch->setCols(2);
    grdSearch->setColWidth(0, 4450);
    // Width 0 hides the person's number, which the code still reads with TextMatrix.
    grdSearch->setColWidth(1, 0);
    grdSearch->setEnabled(true);
    // Two rows are the heading and one person. The pager must also have nothing left to fetch
    // before that person counts as the only match.
    if (grdSearch->Rows() == 2 && !m_searchPages->canFetchMore()) {
        loadAccount(grdSearch->TextMatrix(1, 1));
        return;
    }
    grdSearch->setVisible(true);
}

// Reached from a single match, from a double click and from the patient window's first load. The
// person is stored first, so that printing refers to the account on screen.
void AccountWindow::loadAccount(const QString &person)
{
    m_person = person;
    const QDate start = dtpStartDate->date();
    const db::ResultSet rs = data().account(m_kind.member, person, start);
    // Each load shows this person's confinements only.
    if (rs.isEmpty()) {
        grdAccount->Clear();
        grdAccount->setRows(2);
    } else {
        grdAccount->setResultSet(rs);
    }
    // The headings and widths are set again after either branch, as both replace what the grid
    // held.
    initGridAccount();
    grdAccount->setEnabled(!rs.isEmpty());
    const QString since = db::date::toMdy(start);
    // The total comes from a lookup with the same person and start date, not from counting the
    // grid's rows.
    const int days = m_kind.member ? app::lookups::GetMemberConfinementCount(person, since)
                                   : app::lookups::GetConfinementCount(person, since, false);
    lblTotal->setText(QString::number(days));
    // The limit itself already warns: 44 stays silent, 45 does not.
    if (days >= 45)
        tell(QString::fromLatin1(m_kind.warning) +
                 grdAccount->TextMatrix(grdAccount->Rows() - 1, 3) + QStringLiteral("."),
             QStringLiteral("Warning"), ui::Icon::Information);
}

// Supplies the member Kind: the flag that selects member queries and layout, then the window name,
// caption, grid name, third search mode and warning text.
frmMemberAccount::frmMemberAccount(QWidget *parent)
    : AccountWindow({true, "frmMemberAccount", "Member Account", "grdMemberAccountList", "Member #",
                     "Warning:Member already consumed the maximum of 45 days since "},
                    parent)
{
    // Starts on "Last Name", which search() sends as mode "1".
    cmbSearch->setCurrentIndex(0);
    // The year's confinements unless the clerk picks another start.
    dtpStartDate->setDate(QDate(QDate::currentDate().year(), 1, 1));
}

frmPatientAccount::frmPatientAccount(QWidget *parent)
    : AccountWindow({false, "frmPatientAccount", "Patient Account", "grdPatientAccountList",
                     "Hospital #",
                     "Warning:Patient already consumed the maximum of 45 days since "},
                    parent)
{
    // Starts on "Hospital #", the third mode, which fits the hospital number that Form_Load puts
    // into the search box.
    cmbSearch->setCurrentIndex(2);
    dtpStartDate->setDate(QDate(QDate::currentDate().year(), 1, 1));
    cmdPrint = ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    m_buttons->addWidget(cmdPrint);
    m_buttons->addWidget(cmdExit);
    for (QPushButton *b : {cmdPrint, cmdExit})
        b->setAutoDefault(false);
    bind(cmdPrint, &QPushButton::clicked, [this] {
        ui::BusyCursor busy;
        app::WindowRequest r;
        r.window = QStringLiteral("frmView3");
        r.parent = this;
        // The report gets the person last loaded, not the text in the search box, and the start
        // date as it stands when the button is pressed. A search that found nobody has emptied
        // m_person.
        r.set(QStringLiteral("WhatReport"), 15)
            .set(QStringLiteral("StartDate"), db::date::toMdy(dtpStartDate->date()))
            .set(QStringLiteral("HospNum"), m_person);
        app::WindowDispatch::open(r);
    });
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });
    loadOnFirstShow(&frmPatientAccount::Form_Load);
}

QString &frmPatientAccount::lastHospNum()
{
    // One value shared by all windows of this class for as long as the program runs. It starts
    // empty, and the returned reference lets a caller change it.
    static QString value;
    return value;
}

void frmPatientAccount::Form_Load()
{
    txtSearch->setText(lastHospNum());
    // Loads the account directly instead of searching, so the number is used as it stands and the
    // list of people stays hidden.
    loadAccount(lastHospNum());
}

BENEVANT_WINDOW_OPENER("frmMemberAccount", app::propertyOpener<frmMemberAccount>());
BENEVANT_WINDOW_OPENER("frmPatientAccount", app::propertyOpener<frmPatientAccount>());

} // namespace followup
