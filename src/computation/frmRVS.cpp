/*
 * Shows the relative value scale as a tree and lets the user pick a procedure by clicking or
 * searching. Each tree item carries a text key whose first character tells classifications from
 * procedures, and selection, search and OK all work from that key. Form_Load builds the tree,
 * selectNode copies a procedure into the labels and enables OK, and cmdOK_Click turns the current
 * item and the labels into the values the caller reads. The search window is a separate modal
 * dialog that passes back only a code, and it is also registered with clsRVS for use elsewhere.
 */
#include "computation/frmRVS.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "components/rvs/clsRVS.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmRVS", app::propertyOpener<frmRVS>({QStringLiteral("RVSCode"),
                                                              QStringLiteral("RVSPoints"),
                                                              QStringLiteral("TheresSelection")}));

namespace {

// The relative value scale component's search is this area's "Search RVS" window.
[[maybe_unused]] const bool kRvsSearchWindow = [] {
    // The constant exists so that this registration runs during static initialisation, before any
    // window asks for a search. Closing the search without OK returns an empty string, since RVS
    // is then never assigned.
    clsRVS::setSearchWindow([](QWidget *parent) {
        frmRVSSearch search(QString(), parent);
        search.showModal();
        return search.RVS;
    });
    return true;
}();

} // namespace

namespace {

// Items keep their key in this role on column 0: "_0" for the root, the stored key for a
// classification, and "|" followed by code and parent key for a procedure.
const int kKeyRole = Qt::UserRole;

// Points as the window shows them: a whole number, halves away from zero; nothing for 0.
QString pointsText(const std::optional<db::Money> &units)
{
    if (!units)
        return QString();
    // 12.5 units show as 13, while 0.4 rounds to zero and shows nothing. After rounding, dividing
    // by the scale leaves no remainder.
    const db::Money whole = units->rounded(0);
    return whole.isZero() ? QString() : QString::number(whole.units() / db::Money::Scale);
}

} // namespace

frmRVS::frmRVS(QWidget *parent)
    : ui::TaskWindow(parent)
    , m_db(app::Db())
{
    setObjectName(QStringLiteral("frmRVS"));
    setWindowTitle(QStringLiteral("Relative Value Scale New Version"));
    // Enter has to reach the search box as returnPressed, which starts the search.
    setEnterMovesToNextField(false);
    auto *root = new QGridLayout(this);
    tvRVS = ui::named<QTreeWidget>(this, QStringLiteral("tvRVS"));
    tvRVS->setHeaderLabel(QStringLiteral("Relative Value Scale Structure"));
    tvRVS->setMinimumSize(520, 360);
    root->addWidget(tvRVS, 0, 0, 1, 3);
    root->addWidget(new QLabel(QStringLiteral("RVS Code"), this), 1, 0);
    lblRVSCode = ui::named<QLabel>(this, QStringLiteral("lblRVSCode"));
    root->addWidget(lblRVSCode, 1, 1, 1, 2);
    root->addWidget(new QLabel(QStringLiteral("Description"), this), 2, 0);
    txtDescription = ui::named<QLineEdit>(this, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    root->addWidget(txtDescription, 2, 1, 1, 2);
    root->addWidget(new QLabel(QStringLiteral("RUV Points"), this), 3, 0);
    lblRUV = ui::named<QLabel>(this, QStringLiteral("lblRUV"));
    root->addWidget(lblRUV, 3, 1, 1, 2);
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    root->addWidget(txtSearch, 4, 0, 1, 2);
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"));
    cmdSearch->setText(QStringLiteral("&Search"));
    root->addWidget(cmdSearch, 4, 2);
    auto *buttons = new QHBoxLayout;
    cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("&Close"));
    // In a dialog, Enter would otherwise press an auto-default button in addition to starting the
    // search.
    for (QPushButton *b : {cmdSearch, cmdOK, cmdExit})
        b->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    root->addLayout(buttons, 5, 0, 1, 3);
    cmdSearch->setEnabled(false);
    cmdOK->setEnabled(false);

    bind(tvRVS, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *item) { selectNode(item); });
    bind(tvRVS, &QTreeWidget::itemActivated, [this] {
        if (cmdOK->isEnabled())
            cmdOK_Click();
    });
    // The root is kept open: it is expanded again when it collapses, or when anything collapses
    // while it is current. Otherwise, collapsing another item while OK is enabled counts as OK.
    bind(tvRVS, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem *item) {
        QTreeWidgetItem *current = tvRVS->currentItem();
        if (current && current == tvRVS->topLevelItem(0)) {
            current->setExpanded(true);
        } else if (item != tvRVS->topLevelItem(0) && cmdOK->isEnabled()) {
            cmdOK_Click();
        } else if (item == tvRVS->topLevelItem(0)) {
            item->setExpanded(true);
        }
    });
    bind(txtSearch, &QLineEdit::textChanged,
         [this](const QString &t) { cmdSearch->setEnabled(!t.isEmpty()); });
    bind(txtSearch, &QLineEdit::returnPressed, &frmRVS::cmdSearch_Click);
    bind(cmdSearch, &QPushButton::clicked, &frmRVS::cmdSearch_Click);
    bind(cmdOK, &QPushButton::clicked, &frmRVS::cmdOK_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { done(QDialog::Rejected); });
    loadOnFirstShow(&frmRVS::Form_Load);
}

// Classifications (kind 1) are read before procedures (kind 2), because a procedure finds its
// parent in byKey, which holds only the root and classifications. A repeated load starts from an
// empty tree and a new map, so no pointer to a deleted item survives.
void frmRVS::Form_Load()
{
    ui::BusyCursor busy;
    tvRVS->clear();
    QHash<QString, QTreeWidgetItem *> byKey;
    auto *rootItem = new QTreeWidgetItem(tvRVS, {QStringLiteral("Relative Value Service")});
    rootItem->setData(0, kKeyRole, QStringLiteral("_0"));
    byKey.insert(QStringLiteral("_0"), rootItem);
    for (int kind : {1, 2}) {
        const db::ResultSet rs = m_db.rvsTree(kind);
        for (const auto &r : rs.rows()) {
            const QString parentKey = r[0].toString().remove(QLatin1Char(' '));
            const QString nodeKey = r[1].toString().remove(QLatin1Char(' '));
            // An unknown parent falls back to the root. A classification must therefore come after
            // its own parent in the result, or it is attached at the top level.
            QTreeWidgetItem *parent = byKey.value(parentKey, rootItem);
            // Code 12345 under parent "_7" becomes "|12345_7". Including the parent keeps the keys
            // distinct when one code appears under several classifications.
            const QString key = kind == 1 ? nodeKey : QLatin1Char('|') + nodeKey + parentKey;
            auto *item = new QTreeWidgetItem(
                parent, {kind == 1 ? r[2].toString() : r[2].toString().toUpper()});
            item->setData(0, kKeyRole, key);
            if (kind == 1)
                byKey.insert(key, item);
        }
    }
    rootItem->setExpanded(true);
    // Making the root current emits no itemClicked, so the labels stay empty and OK stays
    // disabled.
    tvRVS->setCurrentItem(rootItem);
}

// Drops the leading marker and keeps the text up to the first underscore: "|12345_7" gives
// "12345". This relies on codes having no underscore and on parent keys starting with one.
QString frmRVS::codeOf(const QString &key) { return key.mid(1).section(QLatin1Char('_'), 0, 0); }

void frmRVS::selectNode(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item == tvRVS->topLevelItem(0) && !item->isExpanded())
        item->setExpanded(true);
    const QString key = item->data(0, kKeyRole).toString();
    // Only a procedure can be handed to the caller; a classification shows "n/a" and turns OK off.
    if (key.startsWith(QLatin1Char('|'))) {
        m_points = 0;
        lblRVSCode->setText(codeOf(key));
        txtDescription->setText(item->text(0));
        lblRUV->setText(pointsText(m_db.rvsUnits(codeOf(key))));
        cmdOK->setEnabled(true);
    } else {
        lblRVSCode->setText(QStringLiteral("n/a"));
        txtDescription->setText(QStringLiteral("n/a"));
        lblRUV->clear();
        cmdOK->setEnabled(false);
    }
}

void frmRVS::cmdOK_Click()
{
    QTreeWidgetItem *item = tvRVS->currentItem();
    if (!item)
        return;
    m_code = codeOf(item->data(0, kKeyRole).toString());
    // The classification is the parent's whole key, marker included, such as "_7", whereas m_code
    // has its marker removed.
    m_classification = item->parent() ? item->parent()->data(0, kKeyRole).toString() : QString();
    m_description = item->text(0);
    // The points are read back from the label, so the caller gets the rounded whole number shown:
    // 13 for 12.5 units. An empty label gives zero.
    m_points = db::Ratio::fromDecimalText(lblRUV->text()).value_or(db::Ratio());
    // This is the only place that sets the flag, so closing in another way leaves it false.
    m_selected = true;
    done(QDialog::Accepted);
}

void frmRVS::cmdSearch_Click()
{
    QString rvs;
    {
        // The inner block destroys the search window before the tree is touched; the code is
        // copied out first.
        frmRVSSearch list(txtSearch->text().trimmed(), this);
        list.showModal();
        rvs = list.RVS;
    }
    if (rvs.isEmpty())
        return;
    // Items are visited parents first, from the top, and the first match wins, so a code listed
    // under several classifications selects its first place in the tree. If nothing matches, the
    // selection and the search text stay.
    QTreeWidgetItemIterator it(tvRVS);
    for (; *it; ++it) {
        const QString key = (*it)->data(0, kKeyRole).toString();
        // Procedures are compared by bare code, classifications by their whole key.
        if ((key.startsWith(QLatin1Char('|')) && codeOf(key) == rvs) ||
            (key.startsWith(QLatin1Char('_')) && key == rvs)) {
            tvRVS->setCurrentItem(*it);
            (*it)->setExpanded(true);
            // setCurrentItem does not emit itemClicked, so the labels and OK must be updated by a
            // direct call.
            selectNode(*it);
            txtSearch->clear();
            return;
        }
    }
}

frmRVSSearch::frmRVSSearch(const QString &searchString, QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmRVSSearch"));
    setWindowTitle(QStringLiteral("Search RVS"));
    auto *root = new QVBoxLayout(this);
    flexMSH = ui::named<ui::BoundGrid>(this, QStringLiteral("flexMSH"));
    flexMSH->setMinimumSize(480, 300);
    root->addWidget(flexMSH);
    auto *buttons = new QHBoxLayout;
    auto *cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    auto *cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    bind(cmdOK, &QPushButton::clicked, &frmRVSSearch::cmdOK_Click);
    bind(flexMSH, &ui::BoundGrid::DblClick, &frmRVSSearch::cmdOK_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { done(QDialog::Rejected); });
    // The query runs in the constructor, so the list is already filled when the window is shown.
    guard([this, searchString] {
        const db::ResultSet rs = computation::ComputationDb(app::Db()).rvsSearch(searchString);
        m_hasRows = !rs.isEmpty();
        if (m_hasRows)
            flexMSH->setResultSet(rs);
        flexMSH->setFormatString(QStringLiteral("<RVS Description"));
        // Column 1 is hidden but holds the code that cmdOK_Click returns.
        flexMSH->setColWidth(1, 0);
        if (m_hasRows)
            flexMSH->setRow(1);
    });
}

void frmRVSSearch::cmdOK_Click()
{
    // Row 0 is the heading, so the row is raised to at least 1. With no rows the window still
    // closes as accepted but with an empty RVS, which is why callers test the text and not the
    // dialog's result.
    RVS = m_hasRows ? flexMSH->TextMatrix(qMax(1, flexMSH->Row()), 1) : QString();
    done(QDialog::Accepted);
}
