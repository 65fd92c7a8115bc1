/*
 * Shows the compensable medicines in a grid and moves to the first match as the user types.
 * Form_Load binds the rows behind an empty first column, which Grid_Initialization then fills with
 * row numbers. That extra column shifts the query's fields by one, and search depends on it to
 * find the item ID in column 1 and the description in column 2.
 */
#include "master_files/frmVwCompenseMed.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/pickers/PickerGrid.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

frmVwCompenseMed::frmVwCompenseMed(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmVwCompenseMed"));
    setWindowTitle(QStringLiteral("View Compensable Medicine"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    top->addWidget(new QLabel(QStringLiteral("Search:"), this));
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdSearch);
    root->addLayout(top);
    grdCompenseMed = ui::named<ui::BoundGrid>(this, QStringLiteral("grdCompenseMed"));
    // Stays disabled until Form_Load finds at least one medicine.
    grdCompenseMed->setEnabled(false);
    root->addWidget(grdCompenseMed, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    bottom->addWidget(cmdExit);
    root->addLayout(bottom);
    for (QPushButton *b : {cmdSearch, cmdExit})
        b->setAutoDefault(false);
    resize(760, 520);
    // The search is case-sensitive, so typed letters are turned into capitals to match entries
    // stored in capitals.
    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged, &frmVwCompenseMed::search);
    bind(cmdSearch, &QPushButton::clicked, &frmVwCompenseMed::search);
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });
    loadOnFirstShow(&frmVwCompenseMed::Form_Load);
}

frmVwCompenseMed::~frmVwCompenseMed() = default;

void frmVwCompenseMed::Form_Load()
{
    const db::ResultSet rows = data().compensableMedicines();
    if (!rows.isEmpty()) {
        grdCompenseMed->setEnabled(true);
        grdCompenseMed->setResultSet(app::withLeadingColumn(rows));
    }
    // Follows the binding because it numbers the rows the grid now has. It also runs for an empty
    // list, which still gets its headings.
    Grid_Initialization();
}

void frmVwCompenseMed::Grid_Initialization()
{
    grdCompenseMed->setCols(5);
    grdCompenseMed->setFormatString(
        QStringLiteral("<# |<Item ID |< Description |^ Med Type |< Generic Name"));
    const int widths[5] = {500, 800, 3000, 1000, 3000};
    for (int c = 0; c < 5; ++c)
        grdCompenseMed->setColWidth(c, widths[c]);
    for (int r = 1; r < grdCompenseMed->Rows(); ++r)
        grdCompenseMed->setTextMatrix(r, 0, QStringLiteral(" ") + QString::number(r));
}

// Text that reads as a number is looked up in the item ID, other text in the description: "12"
// searches column 1, "AMOX" column 2. Empty text is no number and every description starts with
// it, so clearing the box returns to the first row. Without a match the selection stays where it
// was.
void frmVwCompenseMed::search()
{
    const QString text = txtSearch->text();
    bool number = false;
    text.toDouble(&number);
    const int col = number ? 1 : 2;
    grdCompenseMed->setRedraw(false);
    for (int r = 1; r < grdCompenseMed->Rows(); ++r) {
        if (grdCompenseMed->TextMatrix(r, col).startsWith(text, Qt::CaseSensitive)) {
            grdCompenseMed->setRow(r);
            // Grid rows count the heading as row 0 but model rows do not, so grid row 1 is model
            // row 0.
            grdCompenseMed->scrollTo(grdCompenseMed->model()->index(r - 1, 0),
                                     QAbstractItemView::PositionAtTop);
            // Leaves only the loop, so drawing is switched on again below.
            break;
        }
    }
    grdCompenseMed->setRedraw(true);
}

BENEVANT_WINDOW_OPENER("frmVwCompenseMed", app::propertyOpener<frmVwCompenseMed>());

} // namespace master_files
