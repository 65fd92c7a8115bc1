#include "claim_entry/frmMedType.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"
#include "app/pickers/PickerGrid.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kHeader = QStringLiteral("|<CODE             |<DESCRIPTION                                                 ");

} // namespace

frmMedType::frmMedType(QWidget *parent) : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmMedType"));
    setWindowTitle(QStringLiteral("Benevant Type"));
    setEnterMovesToNextField(false);
    auto *top = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Search"), this);
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    search->addWidget(label);
    search->addWidget(txtSearch, 1);
    top->addLayout(search);
    GridMedType = ui::named<ui::BoundGrid>(this, QStringLiteral("GridMedType"));
    top->addWidget(GridMedType, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(560, 380);

    txtSearch->installEventFilter(this);
    GridMedType->installEventFilter(this);
    bind(cmdSelect, &QPushButton::clicked, &frmMedType::cmdSelect_Click);
    bind(cmdCancel, &QPushButton::clicked, std::function<void()>([this] { reject(); }));
    bind(GridMedType, &ui::BoundGrid::DblClick, &frmMedType::cmdSelect_Click);
    bind(txtSearch, &QLineEdit::textChanged, std::function<void()>([this] { LoadBenevantType(txtSearch->text()); }));
}

void frmMedType::Load()
{
    m_loaded = true;
    m_code.clear();
    m_description.clear();
    LoadBenevantType(QString());
}

void frmMedType::LoadBenevantType(const QString &search)
{
    const db::ResultSet rows = entry_dialogs::memberTypes(app::Db(), search);
    GridMedType->Clear();
    GridMedType->setResultSet(app::withLeadingColumn(rows));
    GridMedType->setFormatString(kHeader);
    // A search that finds nothing still shows one empty row under the header.
    if (GridMedType->Rows() < 2)
        GridMedType->setRows(2);
    GridMedType->setColWidth(0, 200);
    GridMedType->setColWidth(1, 1700);
    GridMedType->setColWidth(2, 6000);
    GridMedType->setRow(1);
}

void frmMedType::cmdSelect_Click()
{
    const int row = GridMedType->Row();
    if (row < 1)
        return;
    m_code = GridMedType->TextMatrix(row, 1).trimmed();
    m_description = GridMedType->TextMatrix(row, 2).trimmed();
    accept();
}

void frmMedType::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearch->setFocus();
}

bool frmMedType::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearch && key == Qt::Key_Down) {
            GridMedType->setRow(1);
            GridMedType->setFocus();
            return true;
        }
        if (watched == txtSearch && enter) {
            guard([this] { LoadBenevantType(txtSearch->text()); });
            return true;
        }
        if (watched == GridMedType && enter) {
            guard([this] { cmdSelect_Click(); });
            return true;
        }
        if (watched == GridMedType && key == Qt::Key_Up && GridMedType->Row() <= 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}
