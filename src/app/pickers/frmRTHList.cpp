#include "app/pickers/frmRTHList.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include "app/pickers/PickerGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

frmRTHList::frmRTHList(QWidget *parent) : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmRTHList"));
    setWindowTitle(QStringLiteral("Returned To Hospital"));

    auto *top = new QVBoxLayout(this);
    fraList = ui::named<QGroupBox>(this, QStringLiteral("fraList"));
    auto *box = new QVBoxLayout(fraList);
    grdRTH = ui::named<ui::BoundGrid>(fraList, QStringLiteral("grdRTH"));
    grdRTH->setEnabled(false);
    box->addWidget(grdRTH);
    top->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->setAutoDefault(false);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    resize(760, 360);

    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void frmRTHList::Load()
{
    m_loaded = true;
    db::Connection &c = m_conn ? *m_conn : Db();
    const db::ResultSet rows = c.callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims"));
    if (!rows.isEmpty()) {
        grdRTH->setEnabled(true);
        grdRTH->setResultSet(withLeadingColumn(rows));
    }
    if (grdRTH->Cols() < 7)
        grdRTH->setCols(7);
    grdRTH->setFormatString(QStringLiteral("<#|<Adm. #|<Patient Name|^Member #|^Confinement Date|>Claims|^Days"));
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 0};
    for (int col = 0; col < 7; ++col)
        grdRTH->setColWidth(col, widths[col]);
    for (int col = 7; col < grdRTH->Cols(); ++col)
        grdRTH->setColWidth(col, 0);
    for (int row = 1; row < grdRTH->Rows(); ++row)
        grdRTH->setTextMatrix(row, 0, QString::number(row));
}

void frmRTHList::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
}

} // namespace app
