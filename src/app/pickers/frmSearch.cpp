/*
 * Searches patients by text, field and patient type, lists the matches a page at a time and hands
 * the chosen one to the program's shared state. The first show runs Load, which lays out the grid
 * and makes the first search; the button, Enter in the search box and the type options then lead
 * to RunSearch. RunSearch turns the controls into a text and a mode, starts the pager with them
 * and remembers them once the read succeeds. A double-click on a filled row stores the numbers and
 * closes the window.
 */
#include "app/pickers/frmSearch.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include "app/pickers/PickerGrid.h"
#include "app/pickers/SearchBoxKeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

frmSearch::frmSearch(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Searching..."));
    // Enter in the search box searches.
    setEnterMovesToNextField(false);

    auto *top = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    cmbSearch = ui::named<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems(
        {QStringLiteral("Advanced"), QStringLiteral("IDNum"), QStringLiteral("Lastname")});
    txtSearch0 = ui::named<QLineEdit>(this, ui::arrayName(QStringLiteral("txtSearch"), 0));
    cmdSearch0 = ui::named<QPushButton>(this, ui::arrayName(QStringLiteral("cmdSearch"), 0),
                                        QStringLiteral("Search"));
    cmdSearch0->setAutoDefault(false);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(txtSearch0, 1);
    searchRow->addWidget(cmdSearch0);
    top->addLayout(searchRow);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(
        ui::named<QLabel>(this, QStringLiteral("lblType"), QStringLiteral("Patient Type:")));
    const QStringList types = {QStringLiteral("Both"), QStringLiteral("Inpatient"),
                               QStringLiteral("Outpatient")};
    for (int i = 0; i < 3; ++i) {
        OptType[size_t(i)] =
            ui::named<QRadioButton>(this, ui::arrayName(QStringLiteral("OptType"), i), types[i]);
        typeRow->addWidget(OptType[size_t(i)]);
    }
    OptType[0]->setChecked(true);
    typeRow->addStretch();
    top->addLayout(typeRow);

    fraList =
        ui::named<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Patients"));
    auto *listBox = new QVBoxLayout(fraList);
    grdAdmInfo = ui::named<ui::BoundGrid>(fraList, QStringLiteral("grdAdmInfo"));
    listBox->addWidget(grdAdmInfo);
    m_pager = new ui::ListPager(grdAdmInfo);
    top->addWidget(fraList, 1);
    resize(760, 440);

    SearchBoxKeys::install(txtSearch0, SearchBoxKeys::Apostrophe::Blank);
    txtSearch0->installEventFilter(this);

    bind(cmdSearch0, &QPushButton::clicked, &frmSearch::RunSearch);
    // clicked comes only from the clerk's action, so checking an option in code starts no search;
    // toggled would also fire for the button that goes off.
    for (QRadioButton *o : OptType)
        bind(o, &QRadioButton::clicked, &frmSearch::RunSearch);
    bind(grdAdmInfo, &ui::BoundGrid::DblClick, &frmSearch::grdAdmInfo_DblClick);
}

db::Connection &frmSearch::conn() const { return m_conn ? *m_conn : Db(); }

QString frmSearch::searchMode(int fieldIndex, int type)
{
    // IDNum (1) with Outpatient (2) gives 1 * 3 + 2 + 1 = 6. A field of -1, as an empty combo
    // selection gives, counts as 0, so the result stays within 1 to 9.
    const int field = fieldIndex < 0 || fieldIndex > 2 ? 0 : fieldIndex;
    const int t = type < 0 || type > 2 ? 0 : type;
    return QString::number(field * 3 + t + 1);
}

int frmSearch::patientType() const
{
    for (int i = 0; i < 3; ++i)
        if (OptType[size_t(i)]->isChecked())
            return i;
    return 0;
}

void frmSearch::Load()
{
    // Set before the search, so a read that fails here is not repeated by the next show; the clerk
    // can still search by hand.
    m_loaded = true;
    m_chosen = false;
    cmbSearch->setCurrentIndex(0);
    LayoutGrid();
    txtSearch0->setText(m_search);
    RunSearch();
}

void frmSearch::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearch0->setFocus();
}

void frmSearch::RunSearch()
{
    // Without a chosen search field the previous statement runs again, text and mode alike.
    const int field = cmbSearch->currentIndex();
    QString text = m_lastText;
    QString mode = m_lastMode;
    // On the very first run there is nothing to repeat, so the controls are read even when no
    // field is chosen.
    if ((field >= 0 && field <= 2) || !m_hasLast) {
        text = txtSearch0->text();
        mode = searchMode(field, patientType());
    }
    // A failed read leaves the list and the statement it came from as they were.
    const bool found = m_pager->start([this, text, mode](int offset, int count) {
        return withLeadingColumn(conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientList"),
                                                  {text, mode, offset, count}));
    });
    m_lastText = text;
    m_lastMode = mode;
    m_hasLast = true;
    if (!found) {
        grdAdmInfo->Clear();
        // Leaves the heading and one blank row. A double-click on that blank row does nothing,
        // because its IDNum cell is empty.
        grdAdmInfo->setRows(2);
    } else {
        grdAdmInfo->setEnabled(true);
    }
    LayoutGrid();
}

void frmSearch::LayoutGrid()
{
    // The format string below names eight columns and the width loop sets eight, so the grid must
    // have at least that many; wider results keep their extra columns at width 0.
    if (grdAdmInfo->Cols() < 8)
        grdAdmInfo->setCols(8);
    grdAdmInfo->setFormatString(
        QStringLiteral("|<Hospnum|<Patient Name|<IDNum|^Adm. Date|^Dcr. Date|<Account #|"));
    const int widths[] = {250, 800, 4150, 1000, 1200, 1200, 1200, 0};
    for (int c = 0; c < 8; ++c)
        grdAdmInfo->setColWidth(c, widths[c]);
    for (int c = 8; c < grdAdmInfo->Cols(); ++c)
        grdAdmInfo->setColWidth(c, 0);
}

void frmSearch::grdAdmInfo_DblClick()
{
    const int row = grdAdmInfo->Row();
    // Row 0 holds the headings, and a row without an IDNum is no patient.
    if (row < 1 || grdAdmInfo->TextMatrix(row, 3).isEmpty())
        return;
    // The names do not match the columns: Form1IDNum takes column 1, Hospnum, while the IDNum of
    // column 3 goes to Form1LookupNum.
    State().Form1IDNum = grdAdmInfo->TextMatrix(row, 1);
    State().Form1LookupNum = grdAdmInfo->TextMatrix(row, 3);
    // A QPointer, so it reads as null when the button was never set or has been destroyed with its
    // window.
    if (m_checkMDR)
        m_checkMDR->setEnabled(true);
    m_chosen = true;
    accept();
}

bool frmSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([this] { RunSearch(); });
            // The key ends here, so Enter has no second effect in the line edit or the window.
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

} // namespace app
