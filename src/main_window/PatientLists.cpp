/*
 * Builds the patient list pages, turns their search boxes and filters into query arguments and
 * shows the rows in pages. A changed text or filter either reloads the shown list at once, in auto
 * search, or enables its Search button. LoadLists then collects the arguments and gives the pager
 * a callback that fetches rows through source; paintRows colours the rows of a page. The
 * discharged list also drives a sub-list of confinements. Grids and controls sit in arrays indexed
 * by tab, so buildPage must have run for a tab before it is used, and cells are found by heading
 * text.
 */
#include "main_window/PatientLists.h"

#include "app/AppState.h"
#include "app/lookups/TextUtils.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/Connection.h"
#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/OnFailure.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace main_window {

namespace {

// Row colours: light red for a claim with a transmittal tag, light yellow for a filed one without,
// light blue for a credit memo and for the discharged list's selection, pale blue for a row whose
// HasForm1 is set.
const QColor kLightRed(0xFF, 0xC0, 0xC0);
const QColor kLightYellow(0xFF, 0xFF, 0x80);
const QColor kLightBlue(0xC0, 0xC0, 0xFF);
const QColor kPaleBlue(0xCA, 0xD7, 0xF9);

struct Caption
{
    // The width counts characters: setCaptions pads the text with blanks up to it.
    const char *text;
    int width;
};
using Captions = QVector<Caption>;

// Header captions while a list loads and when it comes back empty.
const Captions &loadingCaptions(int list)
{
    // clang-format off
    static const Captions c[6] = {
        {{"Patient Name", 72}, {"Admitted", 32}, {"Discharged", 24}, {"Account #", 25}, {"Admission #", 11}},
        {{"Patient Name", 104}, {"OPD Number", 22}, {"Account Number", 69}, {"Birth Date", 20}},
        {{"Patient Name", 85}, {"Birth Date", 28}, {"Hospital Number", 25}, {"Admission Number", 32}},
        {{"Patient Name", 67}, {"Admission #", 18}, {"Account #", 25}, {"Date Computed", 26}, {"Computed by", 48}},
        {{"Patient Name", 67}, {"Member Number", 14}, {"Admitted", 13}, {"Discharged", 12}, {"Admission #", 12},
         {"Transmittal", 14}, {"Refiled", 17}},
        {{"Patient Name", 79}, {"Discharged", 24}, {"Admission #", 35}, {"Account#", 11}},
    };
    // clang-format on
    return c[list];
}

// Indexes 0 to 4 are the tabs and 5 is the confinements sub-list. The index is not checked here,
// so callers must stay within 0 to 5.
const Captions &emptyCaptions(int list)
{
    // clang-format off
    static const Captions c[6] = {
        {{"Patient Name", 69}, {"Admitted", 32}, {"Discharged", 24}, {"Account #", 25}, {"Admission #", 11}},
        {{"Patient Name", 101}, {"OPD Number", 22}, {"Account Number", 69}, {"Birth Date", 10}},
        {{"Patient Name", 82}, {"Birth Date", 28}, {"Hospital Number", 26}, {"Admission Number", 32}},
        {{"Patient Name", 77}, {"Admission #", 14}, {"Account #", 13}, {"Date Computed", 16}, {"Computed by", 48}},
        {{"Patient Name", 64}, {"Member Number", 14}, {"Admitted", 13}, {"Discharged", 12}, {"Admission #", 12},
         {"Transmittal", 13}, {"Refiled", 11}},
        {{"Patient Name", 76}, {"Discharged", 24}, {"Admission Number", 37}, {"Account Number", 15}},
    };
    // clang-format on
    return c[list];
}

// Joins the padded captions with "|" into one format string, so the blanks carry the column width.
// "Birth Date" with width 20 gets 10 blanks after it; a text already longer than its width is kept
// whole.
void setCaptions(ui::BoundGrid *grid, const Captions &captions)
{
    QStringList parts;
    for (const Caption &c : captions)
        parts << QString::fromLatin1(c.text).leftJustified(c.width);
    grid->setCols(int(captions.size()));
    grid->setFormatString(parts.join(QLatin1Char('|')));
}

// Leaves the header and one blank row. A grid with two rows may therefore hold no data, which code
// reading the result set has to allow for.
void showEmpty(ui::BoundGrid *grid, int list)
{
    grid->Clear();
    setCaptions(grid, emptyCaptions(list));
    grid->setRows(2);
}

// Hides the columns the list procedures add for painting and the papers check.
void hideHelperColumns(ui::BoundGrid *grid, int firstHidden)
{
    // Width 0 hides a column but keeps it in the grid, so its cells can still be read.
    for (int c = firstHidden; c < grid->Cols(); ++c)
        grid->setColWidth(c, 0);
}

void paintRow(ui::BoundGrid *grid, int row, const QColor &back)
{
    grid->setRowBackColor(row, back);
}

// Search boxes: typed letters in upper case, an apostrophe becomes a blank.
class SearchKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    // Typing o'b gives "O B". The mapping works on key presses, so pasted text keeps its case and
    // apostrophes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            const QString t = k->text();
            // Lets Backspace, Enter and the arrows through, as their text is empty or not
            // printable.
            if (t.size() == 1 && t[0].isPrint()) {
                QString mapped = t == QLatin1String("'") ? QStringLiteral(" ") : t.toUpper();
                // A digit or a capital maps to itself and takes the box's normal path.
                if (mapped != t) {
                    // insert replaces any selected text and sends textChanged, so the search
                    // reacts as to plain typing. The event must then be swallowed, or the original
                    // character would appear too. The cast holds because this filter is installed
                    // on line edits only.
                    static_cast<QLineEdit *>(watched)->insert(mapped);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// cmbType takes no typing: a typed character is dropped, while Tab, the arrows and the other
// keys that move the focus or the choice go through.
class NoTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            const QString t = k->text();
            // Arrows have no text and Tab's is a control character, so neither counts as typed. A
            // blank is printable and is dropped as well. Ctrl, Alt and Meta combinations pass.
            const bool typed =
                !t.isEmpty() && t[0].isPrint() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (typed)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// What a list showed before a load, so a load that fails leaves it as it was.
struct GridSnapshot
{
    // Keeps the column count and the heading texts; the rows themselves are not copied.
    explicit GridSnapshot(const ui::BoundGrid *grid)
        : cols(grid->Cols())
    {
        for (int c = 0; c < cols; ++c)
            headings << grid->TextMatrix(0, c);
    }
    // The column count comes first, because the headings are written into those columns. Drawing
    // is switched on again here, so a failure handler that calls this need not do it.
    void restore(ui::BoundGrid *grid) const
    {
        grid->setCols(cols);
        for (int c = 0; c < cols; ++c)
            grid->setTextMatrix(0, c, headings.value(c));
        grid->setRedraw(true);
    }
    int cols;
    QStringList headings;
};

} // namespace

// The first character of the trimmed text decides: "12345" searches by number, "SMITH" or an empty
// box uses the name list. Any tab but 3 gets the posted-list procedures, so callers pass 3 or 4.
QString listProcedure(int tab, const QString &search)
{
    const QString t = search.trimmed();
    const bool byNumber = !t.isEmpty() && t[0].isDigit();
    if (tab == 3)
        return byNumber ? QStringLiteral("Benevant..Medic_PatientComputedListInOutByID")
                        : QStringLiteral("Benevant..Medic_PatientComputedInOutList");
    return byNumber ? QStringLiteral("Benevant..Medic_PatientPostedListIPByID")
                    : QStringLiteral("Benevant..Medic_PatientPostedIPList");
}

// "1234" becomes "1234B", while "SMITH" and an empty box stay as typed, because neither reads as a
// number.
QString outPatientSearchText(const QString &typed)
{
    bool numeric = false;
    typed.trimmed().toDouble(&numeric);
    return numeric ? typed + QStringLiteral("B") : typed;
}

PatientLists::PatientLists(QObject *parent)
    : QObject(parent)
{}

// The parent must already have a layout, since the button is added to it unchecked; filterGroup
// supplies one.
QRadioButton *PatientLists::option(QWidget *parent, const QString &name, const QString &caption)
{
    auto *o = ui::named<QRadioButton>(parent, name, caption);
    parent->layout()->addWidget(o);
    return o;
}

namespace {

// A frame of filters at the right of the search frame, its controls side by side.
QGroupBox *filterGroup(QWidget *page, QHBoxLayout *top, const QString &name, const QString &caption)
{
    QGroupBox *g = ui::group(page, name, caption, new QHBoxLayout);
    top->addWidget(g);
    return g;
}

} // namespace

void PatientLists::buildPage(int tab, QWidget *page)
{
    // clang-format off
    static const char *listCaptions[5] = {
        "&B. List of currently confined patients", "&F. List of patients registered as out-patient",
        "&I. List of discharged / billed patients", "&N. List of patients with computed benevant",
        "R. &List of patients with computed benevant"};
    // clang-format on

    auto *pageLayout = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    pageLayout->addLayout(top);
    buildSearch(tab, page, top);

    QGroupBox *listFrame = ui::group(page, ui::arrayName(QStringLiteral("fraList"), tab),
                                     QString::fromUtf8(listCaptions[tab]));
    auto *listLayout = new QVBoxLayout(listFrame);
    auto *grid =
        ui::named<ui::BoundGrid>(listFrame, ui::arrayName(QStringLiteral("flexMSHList"), tab));
    grid->setFitColumnsToContents(true);
    m_lists[size_t(tab)] = grid;
    m_pagers[size_t(tab)] = new ui::ListPager(grid);
    // Colouring is hooked to the pager, so rows that arrive with a later page are painted too and
    // not just those of the first load.
    m_pagers[size_t(tab)]->pageShown = [this, tab](int first, int last) {
        paintRows(tab, first, last);
    };

    // Called before the grid joins listLayout, so the check boxes of tabs 3 and 4 stand above the
    // rows.
    buildFilters(tab, page, top, listFrame, listLayout);
    listLayout->addWidget(grid);
    pageLayout->addWidget(listFrame, 1);
    buildFooter(tab, page, pageLayout, grid);
    // Gives the grid its headings before the first load has run.
    setCaptions(grid, loadingCaptions(tab));
}

void PatientLists::buildSearch(int tab, QWidget *page, QHBoxLayout *top)
{
    // clang-format off
    static const char *searchCaptions[5] = {
        "&A. Type Lastname or Admission No. to search ", "&C. Type Lastname or OPD no. to search",
        // The menu bar's letters are live beside every page: G is "Reports And Lo&gbooks",
        // R is "&Reports", so these two frames take L.
        "G. Type &Lastname or Hospital no. to search", "&K. Type Lastname or Admission no.",
        "&O. Type Lastname or Admission no."};
    // clang-format on
    QGroupBox *searchFrame = ui::group(page, ui::arrayName(QStringLiteral("fraSearch"), tab),
                                       QString::fromUtf8(searchCaptions[tab]));
    auto *searchLayout = new QHBoxLayout(searchFrame);
    auto *box = ui::named<QLineEdit>(searchFrame, ui::arrayName(QStringLiteral("txtSearch"), tab));
    auto *button = ui::named<QPushButton>(
        searchFrame, ui::arrayName(QStringLiteral("cmdSearch"), tab), QStringLiteral("Search"));
    searchLayout->addWidget(box);
    searchLayout->addWidget(button);
    top->addWidget(searchFrame, 1);
    m_search[size_t(tab)] = box;
    m_searchButton[size_t(tab)] = button;
    // The box is the filter's parent, so the filter is deleted with it.
    box->installEventFilter(new SearchKeys(box));
    ui::bind(box, &QLineEdit::textChanged, this, [this, tab] { searchChanged(tab); });
    ui::bind(box, &QLineEdit::returnPressed, this, [this] {
        // Read once, so the list that is loaded and the button that is switched off belong to the
        // same tab. The button stays off until a text or filter changes, as a repeated search
        // would use the same arguments.
        const int shown = shownTab();
        LoadLists(shown);
        m_searchButton[size_t(shown)]->setEnabled(false);
    });
    ui::bind(button, &QPushButton::clicked, this, [this, button] {
        LoadLists(shownTab());
        button->setEnabled(false);
    });
}

// The sex filter of list `index` (0 to 2), on the page of `tab`.
void PatientLists::sexGroup(int tab, QWidget *page, QHBoxLayout *top, int index,
                            const QString &caption)
{
    QGroupBox *g =
        filterGroup(page, top, ui::arrayName(QStringLiteral("fraListBy"), index), caption);
    // These arrays are indexed by filter group, not by tab: group 0 belongs to tab 1, group 1 to
    // tab 2 and group 2 to tab 3.
    m_optAll[size_t(index)] =
        option(g, ui::arrayName(QStringLiteral("optAll"), index), QStringLiteral("All"));
    m_optFemale[size_t(index)] =
        option(g, ui::arrayName(QStringLiteral("optFemale"), index), QStringLiteral("Female"));
    m_optMale[size_t(index)] =
        option(g, ui::arrayName(QStringLiteral("optMale"), index), QStringLiteral("Male"));
    m_optAll[size_t(index)]->setChecked(true);
    // clicked comes from the user's click and not from the setChecked above, so building the page
    // starts no load.
    for (QRadioButton *o :
         {m_optAll[size_t(index)], m_optFemale[size_t(index)], m_optMale[size_t(index)]})
        ui::bind(o, &QRadioButton::clicked, this, [this, tab] { filterChanged(tab); });
}

void PatientLists::buildFilters(int tab, QWidget *page, QHBoxLayout *top, QGroupBox *listFrame,
                                QVBoxLayout *listLayout)
{
    // Tab 0 has no filters and falls to the default. In the other tabs one button of each radio
    // group is checked at once, so the first load already has a valid code for it.
    switch (tab) {
    case 1: {
        QGroupBox *reg = filterGroup(page, top, QStringLiteral("fraRegistration"),
                                     QStringLiteral("&D. Registration"));
        m_optPast = option(reg, QStringLiteral("optPast"), QStringLiteral("Past"));
        m_optCurrent = option(reg, QStringLiteral("optCurrent"), QStringLiteral("Current"));
        m_optCurrent->setChecked(true);
        for (QRadioButton *o : {m_optPast, m_optCurrent})
            ui::bind(o, &QRadioButton::clicked, this, [this] { filterChanged(1); });
        sexGroup(tab, page, top, 0, QStringLiteral("&E. List by"));
        break;
    }
    case 2:
        sexGroup(tab, page, top, 1, QStringLiteral("&H. List by"));
        break;
    case 3: {
        QGroupBox *type = filterGroup(page, top, QStringLiteral("fraPatientType"),
                                      QStringLiteral("&L. Patient Type"));
        m_optInOut[0] =
            option(type, ui::arrayName(QStringLiteral("optInOut"), 0), QStringLiteral("I.P."));
        m_optInOut[1] =
            option(type, ui::arrayName(QStringLiteral("optInOut"), 1), QStringLiteral("O.P"));
        m_optInOut[0]->setChecked(true);
        for (QRadioButton *o : m_optInOut)
            ui::bind(o, &QRadioButton::clicked, this, [this] { filterChanged(3); });
        sexGroup(tab, page, top, 2, QStringLiteral("&M. List by"));
        chkRecent = ui::named<QCheckBox>(listFrame, QStringLiteral("chkRecent"),
                                         QStringLiteral("Show patients computed today"));
        // Ticked from the start, so the first load of this list asks for today's computations.
        chkRecent->setChecked(true);
        listLayout->addWidget(chkRecent);
        break;
    }
    case 4: {
        QGroupBox *type =
            filterGroup(page, top, QStringLiteral("fraPT"), QStringLiteral("&P. Patient Type"));
        m_optPT[0] =
            option(type, ui::arrayName(QStringLiteral("optPT"), 0), QStringLiteral("I.P."));
        m_optPT[1] =
            option(type, ui::arrayName(QStringLiteral("optPT"), 1), QStringLiteral("O.P."));
        m_optPT[2] =
            option(type, ui::arrayName(QStringLiteral("optPT"), 2), QStringLiteral("Direct Filer"));
        m_optPT[0]->setChecked(true);
        for (QRadioButton *o : m_optPT)
            ui::bind(o, &QRadioButton::clicked, this, [this] { filterChanged(4); });
        QGroupBox *mt =
            filterGroup(page, top, QStringLiteral("fraType"), QStringLiteral("&Q. Type"));
        m_cmbType = ui::named<QComboBox>(mt, QStringLiteral("cmbType"));
        m_cmbType->installEventFilter(new NoTyping(m_cmbType));
        mt->layout()->addWidget(m_cmbType);
        // activated answers a user's choice only, so filling the box from code does not trigger
        // it; m_loaded also holds back choices until it is set.
        ui::bind(m_cmbType, &QComboBox::activated, this, [this] {
            if (m_loaded)
                filterChanged(4);
        });
        chkWithPayments =
            ui::named<QCheckBox>(listFrame, QStringLiteral("chkWithPayments"),
                                 QStringLiteral("Show patients with posted payments"));
        listLayout->addWidget(chkWithPayments);
        break;
    }
    default:
        break;
    }
}

void PatientLists::buildFooter(int tab, QWidget *page, QVBoxLayout *pageLayout, ui::BoundGrid *grid)
{
    if (tab == 2) {
        auto *subFrame = new QGroupBox(QStringLiteral("&J. List of Confinements"), page);
        // Named as list 5, the number under which the sub-list's captions are kept.
        subFrame->setObjectName(ui::arrayName(QStringLiteral("fraList"), 5));
        auto *subLayout = new QVBoxLayout(subFrame);
        m_subList = ui::named<ui::BoundGrid>(subFrame, QStringLiteral("flexMSHSubList"));
        m_subList->setFitColumnsToContents(true);
        m_subPager = new ui::ListPager(m_subList);
        subLayout->addWidget(m_subList);
        pageLayout->addWidget(subFrame, 1);
        // Changes a copy of the palette and sets it on this grid alone. The blue keeps the chosen
        // patient visible while the focus is in the confinements below.
        QPalette p = grid->palette();
        p.setColor(QPalette::Highlight, kLightBlue);
        p.setColor(QPalette::HighlightedText, Qt::black);
        grid->setPalette(p);
    }
    if (tab == 3) {
        auto *bottom = new QHBoxLayout;
        fraTransDate = ui::named<QGroupBox>(page, QStringLiteral("fraTransDate"),
                                            QStringLiteral("Transmital Date"));
        auto *l = new QHBoxLayout(fraTransDate);
        lblTransDate = ui::named<QLabel>(fraTransDate, QStringLiteral("lblTransDate"));
        l->addWidget(lblTransDate);
        fraTransDate->setVisible(false);
        cmdPrintCM = ui::named<QPushButton>(page, QStringLiteral("cmdPrintCM"),
                                            QStringLiteral("Credit Memo"));
        bottom->addWidget(fraTransDate);
        bottom->addStretch();
        bottom->addWidget(cmdPrintCM);
        pageLayout->addLayout(bottom);
    }
    if (tab == 4) {
        fraTransBy = ui::named<QGroupBox>(page, QStringLiteral("fraTransBy"),
                                          QStringLiteral("Transmitted by"));
        auto *l = new QHBoxLayout(fraTransBy);
        lblName = ui::named<QLabel>(fraTransBy, QStringLiteral("lblName"));
        lblDeied =
            ui::named<QLabel>(fraTransBy, QStringLiteral("lblDeied"), QStringLiteral("Denied"));
        lblRTH = ui::named<QLabel>(fraTransBy, QStringLiteral("lblRTH"), QStringLiteral("RTH"));
        for (QLabel *x : {lblName, lblDeied, lblRTH})
            l->addWidget(x);
        // No claim is selected while the page is being built, so the labels and their frame start
        // hidden.
        lblDeied->setVisible(false);
        lblRTH->setVisible(false);
        fraTransBy->setVisible(false);
        pageLayout->addWidget(fraTransBy);
    }
}

// "ALL" must stay at index 0 and the types in the order given: arguments sends the index itself as
// the member type. The box is created with tab 4, so that page has to exist first.
void PatientLists::fillMemberTypes(const QStringList &descriptions)
{
    m_cmbType->clear();
    m_cmbType->addItem(QStringLiteral("ALL"));
    m_cmbType->addItems(descriptions);
    m_cmbType->setCurrentIndex(0);
}

// Codes for the query: 2 past, 1 current, 0 when neither is chosen.
int PatientLists::optRegistration() const
{
    if (m_optPast->isChecked())
        return 2;
    return m_optCurrent->isChecked() ? 1 : 0;
}

// Takes the filter group, 0 to 2, not the tab. Gives 3 for female, 2 for male, 1 for all and 0
// when nothing is chosen.
int PatientLists::optSex(int group) const
{
    if (m_optFemale[size_t(group)]->isChecked())
        return 3;
    if (m_optMale[size_t(group)]->isChecked())
        return 2;
    return m_optAll[size_t(group)]->isChecked() ? 1 : 0;
}

// Gives 3 for direct filers, 2 for out-patients, 1 for in-patients and 0 for no choice.
int PatientLists::optPatientType() const
{
    if (m_optPT[2]->isChecked())
        return 3;
    if (m_optPT[1]->isChecked())
        return 2;
    return m_optPT[0]->isChecked() ? 1 : 0;
}

int PatientLists::optInOutCode() const
{
    if (m_optInOut[1]->isChecked())
        return 2;
    return m_optInOut[0]->isChecked() ? 1 : 0;
}

bool PatientLists::directFilerChosen() const { return m_optPT[2]->isChecked(); }

// The same buttons as optInOutCode, but no choice comes back as nullopt, which the computation
// command can tell from out-patient.
std::optional<bool> PatientLists::inPatientChosen() const
{
    if (m_optInOut[0]->isChecked())
        return true;
    if (m_optInOut[1]->isChecked())
        return false;
    return std::nullopt;
}

// Reads the controls into a plain value. Fields that a tab does not use keep the defaults of
// ListArguments.
ListArguments PatientLists::arguments(int tab) const
{
    ListArguments a;
    a.search = m_search[size_t(tab)]->text();
    switch (tab) {
    case 1:
        a.search = outPatientSearchText(a.search);
        a.registration = optRegistration();
        a.sex = optSex(0);
        break;
    case 2:
        a.sex = optSex(1);
        break;
    case 3:
        a.sex = optSex(2);
        a.inOut = optInOutCode();
        a.computedToday = chkRecent->isChecked() ? 1 : 0;
        break;
    case 4: {
        // An empty combo has index -1 and counts as "ALL", so -1 never goes out as a member type.
        const bool all = m_cmbType->currentText().trimmed() == QLatin1String("ALL") ||
                         m_cmbType->currentIndex() < 0;
        a.memberTypeMode = all ? 1 : 2;
        // The index is the type's place counted from 1, because "ALL" takes 0: choosing the second
        // description sends "2" with mode 2.
        a.memberType = all ? QString() : QString::number(m_cmbType->currentIndex());
        a.patientType = optPatientType();
        a.withPayments = chkWithPayments->isChecked() ? 1 : 0;
        break;
    }
    default:
        break;
    }
    return a;
}

db::ResultSet PatientLists::source(int tab, const ListArguments &a, int offset, int count) const
{
    // The claims object must exist before any list is loaded; the reference is taken for every
    // tab, including 3 and 4, which query the database directly.
    clsBenevant &claims = *app::State().claims;
    switch (tab) {
    case 0:
        return claims.ListConfinedPatients(a.search, offset, count);
    case 1:
        return claims.ListOutPatients(a.search, a.registration, a.sex, offset, count);
    case 2:
        return claims.ListDischargedPatients(a.search, a.sex, offset, count);
    case 3:
        // The values are matched to the procedure's parameters by position, so their order must
        // not change. Offset and count come last and select the page.
        return app::Db().callQuery(listProcedure(3, a.search),
                                   {a.search, QString::number(a.sex), QString::number(a.inOut),
                                    QString::number(a.computedToday), offset, count});
    default:
        return app::Db().callQuery(listProcedure(4, a.search),
                                   {a.search, a.memberTypeMode, a.memberType,
                                    QString::number(a.patientType), a.withPayments, offset, count});
    }
}

// first and last are grid rows, where row 0 is the header; grid row r is therefore row r - 1 of
// the result set.
void PatientLists::paintRows(int tab, int first, int last)
{
    ui::BoundGrid *grid = m_lists[size_t(tab)];
    // The columns after the list's own carry the papers and paint flags; a page's wider texts
    // widen the columns, these stay hidden.
    if (tab == 0)
        hideHelperColumns(grid, 5);
    if (tab == 3 && grid->Cols() > 1)
        hideHelperColumns(grid, 6);
    if (tab == 4)
        hideHelperColumns(grid, 7);
    const db::ResultSet &rs = grid->resultSet();
    // Keeps the loops inside the data. With an empty result set the grid still has a blank row:
    // Rows() - 1 is 1, rowCount is 0, so last becomes 0 and nothing is painted.
    last = std::min(last, std::min(grid->Rows() - 1, rs.rowCount()));
    if (tab == 0) {
        // A negative index means the column is not in the result; the loop condition then skips
        // the painting.
        const int col = rs.columnIndex(QStringLiteral("HasForm1"));
        for (int r = first; col >= 0 && r <= last; ++r) {
            if (rs.at(r - 1, col).toInt() != 0) {
                grid->setRowBackColor(r, kPaleBlue);
                grid->setRowForeColor(r, Qt::black);
            }
        }
    }
    // Painted before the claim colours below, which overwrite it: a credit memo row that also has
    // a transmittal tag ends up light red.
    if (tab == 3 && grid->Cols() > 1) {
        const int memo = rs.columnIndex(CreditMemo);
        // The index comes from the result set but is used on the grid, so both must keep the same
        // column order.
        for (int r = first; memo >= 0 && r <= last; ++r)
            if (grid->TextMatrix(r, memo) == QLatin1String("True"))
                paintRow(grid, r, kLightBlue);
    }
    if (tab == 3 || tab == 4) {
        // The list procedure joins the transmittal tag and the filed flag onto each row.
        const int tagCol = rs.columnIndex(QStringLiteral("TagTransDate"));
        const int filedCol = rs.columnIndex(QStringLiteral("ClaimFiled"));
        for (int r = first; grid->Cols() > 1 && tagCol >= 0 && filedCol >= 0 && r <= last; ++r) {
            // The tag outranks the filed flag: a row with both is red, not yellow. A tag of blanks
            // counts as none.
            const QVariant tag = rs.at(r - 1, tagCol);
            if (!tag.isNull() && !tag.toString().trimmed().isEmpty())
                paintRow(grid, r, kLightRed);
            else if (rs.at(r - 1, filedCol).toInt() != 0)
                paintRow(grid, r, kLightYellow);
        }
    }
}

// Loads the first page of a tab's list. It needs the page built; a number outside 0 to 4 is
// ignored.
void PatientLists::LoadLists(int tab)
{
    if (tab < 0 || tab > 4)
        return;
    ui::BusyCursor busy;
    if (setStatusText)
        setStatusText(QStringLiteral("Loading List..."));
    ui::BoundGrid *grid = m_lists[size_t(tab)];
    // Taken before anything touches the grid, so a failed load can put back the former columns and
    // headings.
    const GridSnapshot before(grid);
    // Drawing stays off until the rows are in: the list shows what it had while the statement
    // runs (the status panel says it loads), so its columns are not set twice.
    grid->setRedraw(false);

    const ListArguments args = arguments(tab);
    bool any = false;
    {
        // A failed load: the list keeps its rows and draws again; the status panel no longer
        // says it loads.
        ui::OnFailure keepList([&] {
            before.restore(grid);
            if (setStatusText)
                setStatusText(QString());
        });
        // Binding the rows moves the current row; the discharged list loads its sub-list
        // once, below, not also from that row change.
        const QSignalBlocker quiet(tab == 2 ? grid : nullptr);
        // The callback holds its own copy of the arguments, so later pages use the same search and
        // filters as the first, even if the controls have changed since.
        any = m_pagers[size_t(tab)]->start(
            [this, tab, args](int offset, int count) { return source(tab, args, offset, count); });
        // Still inside the block, so the failure handler and the signal blocker also cover the
        // change to an empty list.
        if (!any)
            showEmpty(grid, tab);
    }
    grid->setRedraw(true);

    // Its destructor clears the status text on any way out from here, also when loading the
    // sub-list throws.
    struct ClearStatus
    {
        const PatientLists *lists;
        ~ClearStatus()
        {
            if (lists->setStatusText)
                lists->setStatusText(QString());
        }
    } clearStatus{this};
    // Also runs when no patient was found, so the confinements of the patient shown earlier are
    // replaced too.
    if (tab == 2)
        LoadSubReceivableList(selectedValue(2, HospitalNumber));
    else if ((tab == 3 || tab == 4) && any)
        grid->setRow(1);
    app::lookups::SetGridSelColor(
        *grid, true, tab == 2 ? kLightBlue : QApplication::palette().color(QPalette::ToolTipBase));
}

void PatientLists::LoadSubReceivableList(const QString &hospitalNumber)
{
    ui::BoundGrid *grid = m_subList;
    const GridSnapshot before(grid);
    grid->setRedraw(false);
    bool any = false;
    {
        ui::OnFailure keepList([&] { before.restore(grid); });
        // The number is captured by value, because later pages may be read after the caller's
        // string is gone.
        any = m_subPager->start([hospitalNumber](int offset, int count) {
            return app::State().claims->ListSubReceivables(hospitalNumber, offset, count);
        });
    }
    if (any)
        grid->setRow(1);
    else
        showEmpty(grid, 5);
    grid->setRedraw(true);
    app::lookups::SetGridSelColor(*grid, true,
                                  QApplication::palette().color(QPalette::ToolTipBase));
}

// Repaints the rows already in the grid, without a new query, and moves the selection to the first
// row. A list without data is left untouched.
void PatientLists::Put_ColorDetails(int tab)
{
    ui::BoundGrid *grid = m_lists[size_t(tab)];
    if ((tab != 3 && tab != 4) || grid->Cols() <= 1 || grid->resultSet().isEmpty())
        return;
    grid->setRedraw(false);
    paintRows(tab, 1, grid->Rows() - 1);
    grid->setRow(1);
    grid->setRedraw(true);
}

// Reads nothing from the database: the HasForm1 flag came with the rows, so repainting tab 0 is
// enough. Other tabs are ignored.
void PatientLists::CheckIfPapersComplete(int tab)
{
    if (tab == 0)
        paintRows(0, 1, m_lists[0]->Rows() - 1);
}

// These texts are compared with the grid's headings, so they must match the column names the
// queries return. A mismatch raises no error; the value simply reads as empty.
const QString PatientLists::PatientName = QStringLiteral("Patient Name");
const QString PatientLists::AdmissionNumber = QStringLiteral("Admission #");
const QString PatientLists::OpdNumber = QStringLiteral("OPD Number");
const QString PatientLists::HospitalNumber = QStringLiteral("Hospital Number");
const QString PatientLists::ComputedHospitalNumber = QStringLiteral("Hospital #");
const QString PatientLists::LastAdmission = QStringLiteral("Admission Number");
const QString PatientLists::DateComputed = QStringLiteral("Date Computed");
const QString PatientLists::CreditMemo = QStringLiteral("CM");

// Finds the column by heading, so it does not depend on column positions; the first match wins.
// The cell comes back untrimmed.
QString PatientLists::selectedValue(int list, const QString &heading) const
{
    const ui::BoundGrid *grid = list == kConfinements ? m_subList : m_lists[size_t(list)];
    // Row 0 is the header, so anything below 1 means no row is selected. The grid is null until
    // its page is built.
    if (!grid || grid->Row() < 1)
        return QString();
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c).trimmed() == heading)
            return grid->TextMatrix(grid->Row(), c);
    return QString();
}

// List 2 answers with an empty heading although it has an "Admission Number" column: its
// admissions are chosen in the confinements sub-list.
QString PatientLists::admissionHeading(int list)
{
    switch (list) {
    case 1:
        return OpdNumber;
    case 2:
        return QString();
    default:
        return AdmissionNumber;
    }
}

// Empty on tab 2, because that list has no admission heading here; GetRowIDNum is the call that
// covers it.
QString PatientLists::GetIDNUM(int tab) const
{
    const QString heading = admissionHeading(tab);
    return heading.isEmpty() ? QString() : selectedValue(tab, heading);
}

QString PatientLists::GetRowIDNum(int tab) const
{
    // Here the number comes from the confinement selected under the patient.
    if (tab == 2)
        return selectedValue(kConfinements, AdmissionNumber);
    return GetIDNUM(tab);
}

void PatientLists::removeCurrentRow(ui::BoundGrid *grid)
{
    // The list's pager reads its next page allowing for the row gone (a saved computation
    // may or may not take it out of the list's statement too).
    const db::ResultSet &shown = grid->resultSet();
    const int current = grid->Row();
    // The sub-list has its own pager; the loop finds the pager when the grid belongs to a tab.
    ui::ListPager *pager = grid == m_subList ? m_subPager : nullptr;
    for (size_t tab = 0; tab < m_lists.size(); ++tab)
        if (m_lists[tab] == grid)
            pager = m_pagers[tab];
    if (pager && current >= 1 && current - 1 < shown.rowCount()) {
        // Looks for the column that identifies a row, by admission or OPD number; -1 tells the
        // pager that there is none.
        int key = -1;
        for (int c = 0; c < shown.columnCount() && key < 0; ++c) {
            const QString name = shown.columns().at(c).trimmed();
            if (name == AdmissionNumber || name == OpdNumber)
                key = c;
        }
        // Has to happen before the grid is bound again, since the row is read from the result set
        // the grid still holds.
        pager->rowRemoved(key, shown.rows().at(current - 1));
    }
    // Fewer than three rows means the header and at most one row, so removing it leaves no data.
    if (grid->Rows() < 3) {
        // The last row gone: the list reads as one that came back empty.
        int list = grid == m_subList ? 5 : -1;
        for (size_t tab = 0; tab < m_lists.size() && list < 0; ++tab)
            if (m_lists[tab] == grid)
                list = int(tab);
        if (list >= 0) {
            showEmpty(grid, list);
            return;
        }
        // For a grid that is none of these lists no captions are known, so only its column count
        // is kept.
        const int cols = grid->Cols();
        grid->Clear();
        grid->setCols(cols);
        grid->setRows(2);
        return;
    }
    // The grid shows its result set; take the row out of a copy and bind again.
    const db::ResultSet &rs = grid->resultSet();
    const int row = grid->Row();
    QVector<QVector<QVariant>> rows = rs.rows();
    // With no valid row selected nothing is taken out, and the same rows are bound again.
    if (row >= 1 && row - 1 < rows.size())
        rows.remove(row - 1);
    // Binding again would lose the painting, so the colours are collected without the removed row.
    // If row 2 of 4 goes, the colours of rows 1, 3 and 4 are kept and land on rows 1, 2 and 3.
    QVector<QColor> backs;
    for (int r = 1; r < grid->Rows(); ++r)
        if (r != row)
            backs << grid->rowBackColor(r);
    // Widths are kept for the hidden helper columns above all: their width is 0, which is why the
    // test below accepts 0, and without it they would show up after the bind.
    QVector<int> widths;
    for (int c = 0; c < grid->Cols(); ++c)
        widths << grid->ColWidth(c);
    grid->setResultSet(db::ResultSet(rs.columns(), rows));
    for (int c = 0; c < widths.size(); ++c)
        if (widths[c] >= 0)
            grid->setColWidth(c, widths[c]);
    // An invalid colour stands for a row that was not painted and is left alone.
    for (int r = 0; r < backs.size(); ++r)
        if (backs[r].isValid())
            grid->setRowBackColor(r + 1, backs[r]);
    // The selection stays at the same position, or moves up when the bottom row went: with four
    // data rows and row 4 removed, Rows() is 4 and row 3 is selected.
    grid->setRow(std::min(row, grid->Rows() - 1));
}

// With auto search on the buttons have no use and are disabled; switching it off enables all of
// them. Every page must be built by then, as the buttons are used unchecked.
void PatientLists::setAutoSearch(bool on)
{
    m_autoSearch = on;
    for (QPushButton *b : m_searchButton)
        b->setEnabled(!on);
}

// In auto search each change of the text reloads the list on show; otherwise it only enables the
// Search button of the box's own tab.
void PatientLists::searchChanged(int tab)
{
    if (m_autoSearch)
        LoadLists(shownTab());
    else
        m_searchButton[size_t(tab)]->setEnabled(true);
}

// holderTab is the tab that owns the filter. As with the search text, without auto search a new
// choice takes effect at the next search.
void PatientLists::filterChanged(int holderTab)
{
    if (m_autoSearch)
        LoadLists(shownTab());
    else
        m_searchButton[size_t(holderTab)]->setEnabled(true);
}

} // namespace main_window
