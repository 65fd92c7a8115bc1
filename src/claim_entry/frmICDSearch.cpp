#include "claim_entry/frmICDSearch.h"

#include "app/AppState.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmICDSearch::frmICDSearch(QWidget *parent) : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmICDSearch"));
    setWindowTitle(QStringLiteral("ICD-10 Search"));
    setEnterMovesToNextField(false);
    auto *top = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Code or title"), this);
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    search->addWidget(label);
    search->addWidget(txtSearch, 1);
    top->addLayout(search);
    grdICD = ui::named<ui::BoundGrid>(this, QStringLiteral("grdICD"));
    top->addWidget(grdICD, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(640, 420);

    txtSearch->installEventFilter(this);
    grdICD->installEventFilter(this);
    bind(cmdSelect, &QPushButton::clicked, &frmICDSearch::cmdSelect_Click);
    bind(cmdCancel, &QPushButton::clicked, std::function<void()>([this] { reject(); }));
    bind(grdICD, &ui::BoundGrid::DblClick, &frmICDSearch::cmdSelect_Click);
    bind(txtSearch, &QLineEdit::textChanged, std::function<void()>([this] { RunSearch(txtSearch->text()); }));
}

void frmICDSearch::Load()
{
    m_loaded = true;
    m_valid = false;
    m_code.clear();
    m_description.clear();
    RunSearch(txtSearch->text());
}

void frmICDSearch::RunSearch(const QString &text)
{
    static const ICDCodeSearch fallback;
    const ICDCodeSearch *search = app::State().icdSearch ? app::State().icdSearch.get() : &fallback;
    const QVector<ICDCodeSearch::Code> codes = search->Search(app::Db(), text.trimmed(), 100);
    grdICD->Clear();
    grdICD->setFormatString(QStringLiteral("<ICD-10 Code|<Description"));
    grdICD->setRows(int(codes.size()) + 1);
    for (int i = 0; i < codes.size(); ++i) {
        grdICD->setTextMatrix(i + 1, 0, codes[i].ICDCode);
        grdICD->setTextMatrix(i + 1, 1, codes[i].Description);
    }
    grdICD->setColWidth(0, 1400);
    grdICD->setColWidth(1, 7000);
    cmdSelect->setEnabled(!codes.isEmpty());
    if (!codes.isEmpty())
        grdICD->setRow(1);
}

void frmICDSearch::cmdSelect_Click()
{
    const int row = grdICD->Row();
    if (row < 1 || row >= grdICD->Rows() || grdICD->TextMatrix(row, 0).trimmed().isEmpty())
        return;
    m_code = grdICD->TextMatrix(row, 0).trimmed();
    m_description = grdICD->TextMatrix(row, 1).trimmed();
    m_valid = true;
    accept();
}

void frmICDSearch::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearch->setFocus();
}

bool frmICDSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearch && key == Qt::Key_Down) {
            if (grdICD->Rows() > 1)
                grdICD->setRow(1);
            grdICD->setFocus();
            return true;
        }
        if ((watched == txtSearch || watched == grdICD) && enter) {
            guard([this] { cmdSelect_Click(); });
            return true;
        }
        if (watched == grdICD && key == Qt::Key_Up && grdICD->Row() <= 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}
