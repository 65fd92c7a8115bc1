/*
 * Shows one tab for each row of kTabDesigns and fills its grid with the items that match the tab's
 * search text. The search button, Enter, a tab change and, with Auto Search on, every edit of the
 * text all end in LoadList. A click on a mark column goes to listClick, which first moves the
 * marks in the grid, then reads them back to decide which update to run, and logs the change when
 * there is a type or category to name. Both windows share this code: m_variant selects the
 * headings, the clickable columns and the compensable flag.
 */
#include "master_files/frmBuildFilesNew.h"

#include "master_files/BuildFilesDb.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"
#include "app/lookups/TextUtils.h"
#include "app/pickers/SearchBoxKeys.h"
#include "components/buildfiles/clsBuildFiles.h"
#include "components/login/clsCurrentUser.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

BENEVANT_WINDOW_OPENER("frmBuildFilesNew", app::propertyOpener<frmBuildFilesNew>());
BENEVANT_WINDOW_OPENER("frmBuildFiles", app::propertyOpener<frmBuildFiles>());

namespace {

// Chooses the query that fills a tab's list and nothing else. Updates follow the table's own
// entries: the Operating Room tab lists through operatingRoomItems but stores covered items
// through OtherRevenue, and Supplies stores them through DrugsSupplies.
enum class Source { Department, OperatingRoom, Supplies };

// One row describes one tab, and the row's position is the tab's index in every widget vector and
// in every method that takes a tab number.
struct TabDesign
{
    const char *caption;
    const char *searchPrefix;
    const char *listPrefix;
    Source source;
    const clsBuildDepartment &(clsBuildFiles::*department)() const; // covered items' updates
    const char *notCovered;                                         // not-covered items' procedure
    const char
        *section; // log section; "" on the Others (the item's section) and the centres (its code)
};

// The access keys of a frame that another caption of the window already uses (the tabs'
// "M." and "N.", and "A." of the first tab) are not marked again.
// clang-format off
const TabDesign kTabDesigns[frmBuildFilesNew::kTabs] = {
    {"&A. CT-Scan", "&1.", "&2.", Source::Department, &clsBuildFiles::CTScan, "MedicUpdate_CTScanNonMed", "CT"},
    {"&B. Drugs", "&3.", "&4.", Source::Department, &clsBuildFiles::DrugsSupplies, "MedicUpdate_DrugsSuppliesNonMed", "INV"},
    {"&C. HeartStation", "&5.", "&6.", Source::Department, &clsBuildFiles::HeartStation, "MedicUpdate_HeartStationNonMed", "HS"},
    {"&D. Laboratory", "&7.", "&8.", Source::Department, &clsBuildFiles::Laboratory, "MedicUpdate_LaboratoryNonMed", "LB"},
    {"&E. Nuclear Med", "&L.", "M.", Source::Department, &clsBuildFiles::Nuclear, "MedicUpdate_NuclearNOnMed", "NU"},
    {"&F. Physical Therapy", "N.", "&O.", Source::Department, &clsBuildFiles::PhysicalTherapy, "MedicUpdate_PTNonMed", "PT"},
    {"&G. Respiratory", "&P.", "&Q.", Source::Department, &clsBuildFiles::Respiratory, "MedicUpdate_RespiratoryNonMed", "PA"},
    {"&H. Xray", "&R.", "&S.", Source::Department, &clsBuildFiles::Xray, "MedicUpdate_XrayNonMed", "XR"},
    {"&I. Ultrasound", "&T.", "&U.", Source::Department, &clsBuildFiles::Ultrasound, "MedicUpdate_UltrasoundNonMed", "US"},
    {"&J. Others", "&V.", "&W.", Source::Department, &clsBuildFiles::OtherRevenue, "MedicUpdate_OthersNonMed", ""},
    {"&K. Revenue Centers", "&X.", "&Y.", Source::Department, &clsBuildFiles::RevenueCenters, "MedicUpdate_RevenueCentersNonMed", ""},
    {"&M.Operating Room", "&Z.", "A.", Source::OperatingRoom, &clsBuildFiles::OtherRevenue, "MedicUpdate_OthersNonMed", "OR"},
    {"&N. Supplies", "&9.", "&10.", Source::Supplies, &clsBuildFiles::DrugsSupplies, "MedicUpdate_DrugsSuppliesNonMed", "INV"},
};
// clang-format on

constexpr int kOthersTab = 9;
// Both constants are positions in kTabDesigns counted from 0, so Others is the tenth row and
// Revenue Centers the eleventh. A tab inserted before them means changing them too, because the
// log section and the compensable flag depend on them.
constexpr int kCentresTab = 10;

// The list's columns.
constexpr int kColM = 2, kColNM = 3, kColRB = 4, kColOR = 7, kColA = 8, kColD = 11;

const QString kSearchText = QStringLiteral(" Type in the item to search then click button.");
const QString kListText = QStringLiteral(" Click the appropriate benevant type for the item.");

// Each string names twelve columns, 0 to 11, which must stay in step with kColM to kColD. The two
// differ only in the last one, which takes categories in the new window and the Y/N flag in the
// older one.
const QString kHeaderNew = QStringLiteral("<Code|<Description|<M|<NM|<RB|<PH|<OT|<OR|<A|<B|<C|<D");
const QString kHeaderOld = QStringLiteral("<Code|<Description|<M|<NM|<RB|<PH|<OT|<OR|<A|<B|<C|<NC");

const QString kX = QStringLiteral("X");

// Gives the wording for the log. Digits are types and letters are categories, as listClick
// produces them; a value that is not in the table gives an empty string.
QString valueName(const QString &value)
{
    // clang-format off
    static const QHash<QString, QString> names = {
        {QStringLiteral("1"), QStringLiteral("Room and Board")}, {QStringLiteral("2"), QStringLiteral("Drugs")},
        {QStringLiteral("3"), QStringLiteral("Others")},         {QStringLiteral("4"), QStringLiteral("OR")},
        {QStringLiteral("A"), QStringLiteral("Xray/Lab")},       {QStringLiteral("B"), QStringLiteral("Supplies")},
        {QStringLiteral("C"), QStringLiteral("Miscellaneous")},  {QStringLiteral("D"), QStringLiteral("D")},
    };
    // clang-format on
    return names.value(value);
}

// Empty when nobody is signed in, and the log entry is then written with an empty employee code.
QString employeeCode()
{
    const auto &login = app::State().login;
    return login ? login->EmployeeCode() : QString();
}

master_files::BuildFilesDb buildFilesDb() { return master_files::BuildFilesDb(app::Db()); }

} // namespace

frmBuildFilesNew::frmBuildFilesNew(QWidget *parent)
    : frmBuildFilesNew(Variant::New, parent)
{}

frmBuildFilesNew::frmBuildFilesNew(Variant variant, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_variant(variant)
{
    // The object name matches the name the variant is registered under with its window opener
    // above.
    setObjectName(variant == Variant::New ? QStringLiteral("frmBuildFilesNew")
                                          : QStringLiteral("frmBuildFiles"));
    setWindowTitle(QStringLiteral("Benevant Build File Maintenance"));
    // Enter in a search box runs the search, so it is not used to move between fields.
    setEnterMovesToNextField(false);
    build();
    loadOnFirstShow(&frmBuildFilesNew::Form_Load);
}

void frmBuildFilesNew::build()
{
    auto *layout = new QVBoxLayout(this);
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    layout->addWidget(sstabBF);
    // Appending in loop order is what makes index i of each vector belong to tab i. The lambdas
    // copy i, so each keeps its own tab number after the loop ends.
    for (int i = 0; i < kTabs; ++i) {
        const TabDesign &d = kTabDesigns[i];
        auto *page = new QWidget(sstabBF);
        auto *pageLayout = new QVBoxLayout(page);

        auto *fs = new QGroupBox(QLatin1String(d.searchPrefix) + kSearchText, page);
        fs->setObjectName(QStringLiteral("fraSearch(%1)").arg(i));
        auto *searchRow = new QHBoxLayout(fs);
        auto *box = new QLineEdit(fs);
        box->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        box->setMaxLength(100);
        app::SearchBoxKeys::install(box, app::SearchBoxKeys::Apostrophe::Keep);
        auto *button = new QPushButton(QStringLiteral("Search"), fs);
        button->setObjectName(QStringLiteral("cmdSearch(%1)").arg(i));
        button->setAutoDefault(false);
        searchRow->addWidget(box, 1);
        searchRow->addWidget(button);

        auto *fl = new QGroupBox(QLatin1String(d.listPrefix) + kListText, page);
        fl->setObjectName(QStringLiteral("fraList(%1)").arg(i));
        auto *listLayout = new QVBoxLayout(fl);
        auto *grid = new ui::BoundGrid(fl);
        grid->setObjectName(QStringLiteral("flexMSHList(%1)").arg(i));
        grid->setMinimumSize(880, 380);
        listLayout->addWidget(grid);

        pageLayout->addWidget(fs);
        pageLayout->addWidget(fl, 1);
        sstabBF->addTab(page, QLatin1String(d.caption));

        fraSearch.append(fs);
        fraList.append(fl);
        txtSearch.append(box);
        cmdSearch.append(button);
        flexMSHList.append(grid);

        bind(button, &QPushButton::clicked, [this, i] { search(i); });
        bind(box, &QLineEdit::returnPressed, [this, i] { search(i); });
        // chkAutoLoad is created only after this loop. That works because the lambda reads it when
        // the text changes, and nothing sets a search text while the window is being built.
        bind(box, &QLineEdit::textChanged, [this, i] {
            if (chkAutoLoad->isChecked())
                LoadList(i);
        });
        bind(grid, &ui::BoundGrid::Click, [this, i](int row, int col) { listClick(i, row, col); });
        bind(grid, &ui::BoundGrid::RowColChange, [grid, this] {
            app::lookups::SetGridSelColor(*grid, true, palette().color(QPalette::ToolTipBase));
        });
    }
    chkAutoLoad = new QCheckBox(QStringLiteral("Auto Search"), this);
    chkAutoLoad->setObjectName(QStringLiteral("chkAutoLoad"));
    layout->addWidget(chkAutoLoad);
    // Bound after the tabs are added: the first addTab already changes the current tab, and
    // tabChanged would then read chkAutoLoad before it exists.
    bind(sstabBF, &QTabWidget::currentChanged, &frmBuildFilesNew::tabChanged);
    bind(chkAutoLoad, &QCheckBox::toggled, &frmBuildFilesNew::autoLoadToggled);
}

void frmBuildFilesNew::Form_Load()
{
    sstabBF->setCurrentIndex(0);
    // Tab 0 is already current, so setCurrentIndex emits no change and the first list has to be
    // loaded here. Checking Auto Search afterwards only disables the search button through
    // autoLoadToggled and does not read the list again.
    LoadList(0);
    chkAutoLoad->setChecked(true);
}

void frmBuildFilesNew::LoadList(int tab)
{
    ui::BusyCursor busy;
    ui::BoundGrid *grid = flexMSHList[tab];
    grid->setRedraw(false);
    // Turns redrawing back on however the method is left: at the end, at the early return for an
    // empty result, or when department() or a query throws.
    struct RedrawOn
    {
        ui::BoundGrid *g;
        ~RedrawOn() { g->setRedraw(true); }
    } redrawOn{grid};

    const QString text = txtSearch[tab]->text();
    db::ResultSet rows;
    switch (kTabDesigns[tab].source) {
    case Source::Department:
        rows = department(tab).ListItems(text, m_variant == Variant::Old && tab == kOthersTab);
        break;
    case Source::OperatingRoom:
        rows = buildFilesDb().operatingRoomItems(text);
        break;
    case Source::Supplies:
        rows = buildFilesDb().supplies(text);
        break;
    }
    // Headings and widths are set here for an empty result, which returns just below, and again
    // once the rows are bound. The row count has to be tested before the rows are moved into the
    // grid.
    grid->setFormatString(m_variant == Variant::New ? kHeaderNew : kHeaderOld);
    setWidths(tab);
    if (rows.rowCount() < 1) {
        grid->setEnabled(false);
        return;
    }
    grid->setEnabled(true);
    grid->setResultSet(std::move(rows));
    grid->setFormatString(m_variant == Variant::New ? kHeaderNew : kHeaderOld);
    setWidths(tab);
    if (grid->Rows() > 1 && grid->Cols() > 1) {
        grid->setRow(1);
        grid->setCol(1);
    }
}

// Shares the grid's width out in fourteenths. With 14000 twips, unit is 1000 and mark 600, so the
// code column gets 1200 and each mark column 600. The description gets 8000 - 3.75 * 600 = 5750,
// or 8000 - 3 * 600 = 6200 when the last column is hidden.
void frmBuildFilesNew::setWidths(int tab)
{
    ui::BoundGrid *grid = flexMSHList[tab];
    const double unit = grid->WidthTwips() / 14.0;
    const double mark = unit / 2 + 100;
    const bool flagShown = compensableFlagShown(tab);
    const double factor = m_variant == Variant::New || flagShown ? 3.75 : 3.0;
    grid->setColWidth(0, int(std::lround(unit + 200)));
    grid->setColWidth(1, int(std::lround(8 * unit - factor * mark)));
    for (int c = kColM; c <= kColD; ++c)
        grid->setColWidth(c, int(std::lround(mark)));
    // The older window keeps the column but gives it no width, so the column numbers are the same
    // in both variants.
    if (m_variant == Variant::Old && !flagShown)
        grid->setColWidth(kColD, 0);
}

bool frmBuildFilesNew::compensableFlagShown(int tab) const
{
    return m_variant == Variant::Old && tab == kOthersTab &&
           app::clients::buildFilesCompensableFlag();
}

void frmBuildFilesNew::search(int tab)
{
    LoadList(tab);
    txtSearch[tab]->selectAll();
}

void frmBuildFilesNew::tabChanged(int tab)
{
    // Qt reports index -1 when no tab is current, which would be out of range for the vectors.
    if (tab < 0)
        return;
    // autoLoadToggled changes only the button of the tab then showing, so every other tab's button
    // is brought into line when its tab is opened.
    cmdSearch[tab]->setEnabled(!chkAutoLoad->isChecked());
    if (chkAutoLoad->isChecked())
        LoadList(tab);
}

void frmBuildFilesNew::autoLoadToggled(bool on)
{
    cmdSearch[sstabBF->currentIndex()]->setEnabled(!on);
}

// The table holds a pointer to a member function, which is called here on the connected component.
// Without a component it throws, so neither a department list nor a covered update can go on with
// a null object.
const clsBuildDepartment &frmBuildFilesNew::department(int tab) const
{
    const auto &files = app::State().buildFiles;
    if (!files)
        throw db::DbError(QStringLiteral("frmBuildFilesNew"),
                          QStringLiteral("The build-file component is not connected."));
    return ((*files).*(kTabDesigns[tab].department))();
}

// Works in three steps: change the marks in the row, store the item, log it. Marks exclude each
// other only within their group (coverage, types, categories), so choosing a type leaves a
// category mark standing. Row 0 holds the headings and is ignored, as are the code and description
// columns.
void frmBuildFilesNew::listClick(int tab, int row, int col)
{
    ui::BoundGrid *grid = flexMSHList[tab];
    if (row < 1 || row >= grid->Rows())
        return;
    const bool isNew = m_variant == Variant::New;
    const int lastClickable = isNew ? kColD : kColD - 1;
    const bool flagClick = col == kColD && compensableFlagShown(tab);
    if (col < kColM || col > kColD)
        return;
    if (col == kColD && !isNew && !flagClick)
        return;
    const int current = grid->Col();

    QString value;
    if (flagClick) {
        // The flag of equipment that is not covered; the update below runs without a value.
        if (grid->TextMatrix(row, kColM) == kX || !CheckRevenueID(tab))
            return;
        // Y becomes N, and anything else, a blank included, becomes Y.
        grid->setTextMatrix(row, kColD,
                            grid->TextMatrix(row, kColD) == QLatin1String("Y")
                                ? QStringLiteral("N")
                                : QStringLiteral("Y"));
    } else if (col == kColM || col == kColNM) {
        grid->setTextMatrix(row, kColM, col == kColM ? kX : QString());
        grid->setTextMatrix(row, kColNM, col == kColNM ? kX : QString());
        if (isNew)
            for (int c = kColA; c <= kColD; ++c)
                grid->setTextMatrix(row, c, QString());
        // A coverage click sends the item's marked type along with it. An X under PH, column 5,
        // gives 5 - 4 + 1 = "2"; with no type marked, value stays empty, the update still runs and
        // no log is written.
        for (int c = kColRB; c <= kColOR; ++c) {
            if (grid->TextMatrix(row, c) == kX) {
                value = QString::number(c - kColRB + 1);
                break;
            }
        }
    } else if (col <= kColOR) {
        for (int c = kColRB; c <= kColOR; ++c)
            grid->setTextMatrix(row, c, c == col ? kX : QString());
        // The columns RB, PH, OT and OR give "1" to "4"; a click on OR, column 7, gives 7 - 4 + 1
        // = 4.
        value = QString::number(col - kColRB + 1);
    } else {
        if (col > lastClickable)
            return;
        for (int c = kColA; c <= lastClickable; ++c)
            grid->setTextMatrix(row, c, c == col ? kX : QString());
        // Counts letters from kColA, so column 10 gives 'A' + 2 = "C".
        value = QString(QChar(u'A' + (col - kColA)));
    }

    const QString code = grid->TextMatrix(row, 0);
    // Read after the marks have changed, so a click on M or NM is stored under the new coverage. A
    // row with neither mark counts as not covered.
    const bool covered = grid->TextMatrix(row, kColM) == kX;
    if (covered)
        department(tab).UpdateClassification(code, value);
    else
        buildFilesDb().updateNotCovered(QLatin1String(kTabDesigns[tab].notCovered), code, value);

    // The compensable flag follows the row after every click while the last check found
    // equipment.
    if (!isNew && tab == kOthersTab && app::clients::buildFilesCompensableFlag() && !covered &&
        m_revenueChecked)
        buildFilesDb().setCompensable(code, grid->TextMatrix(row, kColD) == QLatin1String("Y"));

    grid->setCol(current);
    if (!value.isEmpty())
        InsertLogs(tab, row, value, covered ? QStringLiteral("M") : QStringLiteral("N"));
}

// Builds the log line from the kind of value and the coverage. Value "2" with "M" gives "Benevant
// Type was changed under Drugs"; "A" with "N" gives "Non-Benevant Category was changed under
// Xray/Lab". A coverage click that carries a type is therefore logged as a type change.
void frmBuildFilesNew::InsertLogs(int tab, int row, const QString &value, const QString &coverage)
{
    const QString code = flexMSHList[tab]->TextMatrix(row, 0);
    QString section = QLatin1String(kTabDesigns[tab].section);
    // Others mixes items of several sections, so the section is looked up for each item; a revenue
    // centre is logged under its own code.
    if (tab == kOthersTab)
        section = GetOtherRevenueSection(code);
    else if (tab == kCentresTab)
        section = code;
    const bool isType = value.size() == 1 && value.at(0).isDigit();
    const bool covered = coverage == QLatin1String("M");
    QString prefix;
    if (isType)
        prefix = covered ? QStringLiteral("Benevant Type was changed under ")
                         : QStringLiteral("Non-Benevant Type was changed under ");
    else
        prefix = covered ? QStringLiteral("Benevant Category was changed under ")
                         : QStringLiteral("Non-Benevant Category was changed under ");
    buildFilesDb().insertLog(code, section, employeeCode(), prefix + valueName(value));
}

QString frmBuildFilesNew::GetOtherRevenueSection(const QString &code)
{
    return buildFilesDb().otherRevenueSection(code);
}

bool frmBuildFilesNew::CheckRevenueID(int tab)
{
    // Cleared first so that each early return leaves it false. listClick reads the stored result
    // again on later clicks, not just on the one that made the check.
    m_revenueChecked = false;
    ui::BoundGrid *grid = flexMSHList[tab];
    const int row = grid->Row();
    if (row < 1 || row >= grid->Rows())
        return false;
    m_revenueChecked =
        buildFilesDb().otherRevenueKind(grid->TextMatrix(row, 0)) == QLatin1String("EQ");
    return m_revenueChecked;
}
