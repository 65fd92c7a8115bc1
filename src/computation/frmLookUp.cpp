/*
 * Fills a grid with case rates, narrows it as the user types, and hands the chosen row to the
 * computation window found through CaseRateHost. The constructor loads the full list, and later
 * changes to the search text or type pass through showRows, which also sets m_hasRows, the flag
 * that guards clicks and Select. cmdSelect_Click makes its checks first and then writes into the
 * host, so a refused choice leaves that window untouched. strCase decides both which list is read
 * and which of the host's two slots, 0 or 1, is filled.
 */
#include "computation/frmLookUp.h"

#include "computation/CaseRateHost.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using computation::CaseRateRow;

namespace {

// Six headings for seven columns: the last one, canMultiple, gets no caption and is hidden by its
// zero width in showRows.
const QString kFormat = QStringLiteral("<|<Code  |<Description |<Description |<Hospital |<PF");

} // namespace

frmLookUp::frmLookUp(QWidget *parent)
    : ui::TaskWindow(parent)
    , m_db(app::Db())
{
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QStringLiteral("Search"));
    auto *root = new QVBoxLayout(this);

    auto *fraSearch = ui::named<QGroupBox>(this, QStringLiteral("fraSearch"));
    fraSearch->setTitle(QStringLiteral("Search by:"));
    auto *searchRow = new QHBoxLayout(fraSearch);
    // The order matters: txtSearch_Change casts the index of the ticked button straight to
    // computation::SearchType.
    const char *captions[] = {"DESCRIPTION", "ICDCODE", "RVSCODE"};
    for (int i = 0; i < 3; ++i) {
        optSearchType[i] =
            ui::named<QRadioButton>(fraSearch, ui::arrayName(QStringLiteral("optSearchType"), i));
        optSearchType[i]->setText(QLatin1String(captions[i]));
        searchRow->addWidget(optSearchType[i]);
    }
    // Ticked before the handlers are bound, so this does not start a load of its own.
    optSearchType[0]->setChecked(true);
    txtSearch = ui::named<QLineEdit>(fraSearch, QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch, 1);
    root->addWidget(fraSearch);

    flxPackage = ui::named<ui::BoundGrid>(this, QStringLiteral("flxPackage"));
    flxPackage->setMinimumSize(900, 320);
    root->addWidget(flxPackage, 1);

    auto *bottom = new QHBoxLayout;
    fraRepetition = ui::named<QGroupBox>(this, QStringLiteral("fraRepetition"));
    fraRepetition->setTitle(QStringLiteral("No. of repetition:"));
    auto *repRow = new QHBoxLayout(fraRepetition);
    txtRepitition = ui::named<QLineEdit>(fraRepetition, QStringLiteral("txtRepitition"));
    txtRepitition->setText(QStringLiteral("1"));
    repRow->addWidget(txtRepitition);
    fraRepetition->setEnabled(false);
    bottom->addWidget(fraRepetition);
    bottom->addStretch(1);
    cmdSelect = ui::named<QPushButton>(this, ui::arrayName(QStringLiteral("cmdOptions"), 1));
    cmdSelect->setText(QStringLiteral("&Select"));
    cmdClose = ui::named<QPushButton>(this, ui::arrayName(QStringLiteral("cmdOptions"), 0));
    cmdClose->setText(QStringLiteral("&Close"));
    // Qt dialogs let Enter press an auto-default button; with this off, Enter in the search box
    // does not pick a row or close the window.
    cmdSelect->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    setEnterMovesToNextField(false);

    // A change of choice toggles two buttons, one off and one on; acting on the one switched on
    // keeps it to a single reload.
    for (int i = 0; i < 3; ++i)
        bind(optSearchType[i], &QRadioButton::toggled, [this, i](bool on) {
            if (on)
                optSearchType_Click(i);
        });
    bind(txtSearch, &QLineEdit::textChanged, &frmLookUp::txtSearch_Change);
    bind(flxPackage, &ui::BoundGrid::Click, [this](int row) { flxPackage_Click(row); });
    // Bound beside Click so that moving by keyboard also updates the repetition box.
    bind(flxPackage, &ui::BoundGrid::RowColChange, [this](int row) { flxPackage_Click(row); });
    bind(flxPackage, &ui::BoundGrid::DblClick, &frmLookUp::cmdSelect_Click);
    bind(cmdSelect, &QPushButton::clicked, &frmLookUp::cmdSelect_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { done(QDialog::Rejected); });

    // The list is read during construction, so strCase must be set before the window is created,
    // not merely before it is shown.
    guard([this] { LoadCaseRateList(); });
}

void frmLookUp::showRows(const QVector<CaseRateRow> &rows)
{
    flxPackage->setRedraw(false);
    QVector<QVector<QVariant>> cells;
    for (const CaseRateRow &r : rows)
        cells.push_back({r.packageId, r.code, r.name, r.description, r.hospital, r.pf,
                         r.canMultiple ? QStringLiteral("True") : QStringLiteral("False")});
    // Set before the grid is filled, because flxPackage_Click and cmdSelect_Click rely on it to
    // tell real rows from the blank placeholder row.
    m_hasRows = !rows.isEmpty();
    if (m_hasRows) {
        flxPackage->setResultSet(db::ResultSet(
            {QStringLiteral("PackageID"), QStringLiteral("Code"), QStringLiteral("Package"),
             QStringLiteral("Description"), QStringLiteral("Hospital"), QStringLiteral("PF"),
             QStringLiteral("canMultiple")},
            cells));
        flxPackage->setFormatString(kFormat);
        // Columns 0, 2 and 6 (id, name, canMultiple) are hidden but still read as text by the
        // click and Select handlers, so their positions must stay in step with the cells above.
        const int widths[] = {0, 1000, 0, 9550, 900, 900, 0};
        for (int c = 0; c < 7; ++c)
            flxPackage->setColWidth(c, widths[c]);
        flxPackage->setRow(1);
    } else {
        // No rows: an empty, disabled grid with one blank row under a blank heading.
        flxPackage->Clear();
        flxPackage->setRows(2);
        for (int c = 0; c < flxPackage->Cols(); ++c)
            flxPackage->setTextMatrix(0, c, QString());
    }
    flxPackage->setEnabled(m_hasRows);
    flxPackage->setRedraw(true);
}

void frmLookUp::LoadCaseRateList() { showRows(m_db.caseRateList(second())); }

// Clearing a filled box raises textChanged, and txtSearch_Change then does the reload; an already
// empty box raises nothing, hence the direct call.
void frmLookUp::optSearchType_Click(int)
{
    // Emptying the box shows the full list again; an empty box already shows it.
    if (txtSearch->text().isEmpty())
        LoadCaseRateList();
    else
        txtSearch->clear();
}

// Runs on each edit of the box. Text of blanks alone counts as empty and brings back the full
// list.
void frmLookUp::txtSearch_Change()
{
    const QString text = txtSearch->text().trimmed();
    if (text.isEmpty()) {
        LoadCaseRateList();
        return;
    }
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (optSearchType[i]->isChecked())
            type = i;
    showRows(m_db.searchCaseRates(text, computation::SearchType(type), second(),
                                  app::Settings().isAllowNewSearchingCaseRate));
}

void frmLookUp::flxPackage_Click(int row)
{
    if (!m_hasRows || row < 1)
        return;
    fraRepetition->setEnabled(flxPackage->TextMatrix(row, 6) == QLatin1String("True"));
}

void frmLookUp::cmdSelect_Click()
{
    computation::CaseRateHost *w = computation::CaseRateHost::forPatientType(strPatType);
    if (!w ||
        (strPatType != QLatin1String("INPATIENT") && strPatType != QLatin1String("OUTPATIENT"))) {
        done(QDialog::Rejected);
        return;
    }
    // Nothing to pick in an empty list.
    if (!m_hasRows)
        return;
    // Row 0 is the heading, so a grid without a current row falls back to the first case rate.
    const int r = qMax(1, flxPackage->Row());
    const QString id = flxPackage->TextMatrix(r, 0);
    const QString code = flxPackage->TextMatrix(r, 1);
    const QString name = flxPackage->TextMatrix(r, 2);
    const int i = second() ? 1 : 0;
    // The second case rate may not repeat the first. Names are compared, and the picker stays open
    // for another choice.
    if (i == 1 && w->caseRateCaption(0) == name) {
        ui::Prompt::show(QStringLiteral("Already pick as first Case Rate!"), QString(),
                         ui::Icon::Warning, ui::Buttons::Ok, std::nullopt, this);
        return;
    }
    // Parsed before anything is written to the host; a refused count returns here with the window
    // still open.
    const computation::Repetition count = computation::parseRepetition(txtRepitition->text());
    if (!count.accepted) {
        tell(count.refusal, QString(), ui::Icon::Warning);
        txtRepitition->setFocus();
        return;
    }
    if (i == 0)
        w->setFirstProcMultiplier(count.multiplier);
    else
        w->setSecondProcMultiplier(count.multiplier);
    w->setCaseRateCaption(i, name);
    w->setCaseRateCode(i, code);
    w->setPackageIdText(i, id);
    // The id goes to ComputePackage lowered by one: for package id 12 the host is given "11",
    // while setPackageIdText above receives 12 itself.
    w->ComputePackage(i, QString::number(id.toLongLong() - 1));
    // A first case rate other than NONE opens the choice of the second; a second other than NONE
    // locks the choice of the first until the second is set back to NONE.
    if (i == 0)
        w->setLookPackageEnabled(1, name != QLatin1String("NONE"));
    else
        w->setLookPackageEnabled(0, name == QLatin1String("NONE"));
    // The fee is scaled by the count's factor before it is shown: 1500.00 with a factor of 2
    // becomes 3000.00.
    const db::Money pf = computation::cellAmountOrZero(flxPackage->TextMatrix(r, 5));
    w->setPfText(i, db::text::exact(pf.times(count.pfFactor, 2)));
    // Read back from the host after setPfText, so slot 0 is current in both cases. Choosing the
    // second adds its fee to the first's; choosing the first shows that fee alone.
    db::Money total = computation::cellAmountOrZero(w->pfText(0));
    if (i == 1)
        total += computation::cellAmountOrZero(w->pfText(1));
    w->setPfCaption(db::text::grouped(total));
    done(QDialog::Accepted);
}
