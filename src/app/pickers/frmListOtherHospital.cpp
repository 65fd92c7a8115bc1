#include "app/pickers/frmListOtherHospital.h"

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

frmListOtherHospital::frmListOtherHospital(QWidget *parent) : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmListOtherHospital"));
    setWindowTitle(QStringLiteral("List of Confinement in Other Hospital"));

    auto *top = new QVBoxLayout(this);
    fraList = ui::named<QGroupBox>(this, QStringLiteral("fraList"));
    auto *box = new QVBoxLayout(fraList);
    grdOtherHospital = ui::named<ui::BoundGrid>(fraList, QStringLiteral("grdOtherHospital"));
    grdOtherHospital->setEnabled(false);
    box->addWidget(grdOtherHospital);
    top->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->setAutoDefault(false);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    resize(900, 360);

    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

void frmListOtherHospital::Load()
{
    m_loaded = true;
    db::Connection &c = m_conn ? *m_conn : Db();
    const db::ResultSet rows = c.callQuery(QStringLiteral("Benevant..Medic_ConfinementinOtherHospital"), {IDNum});
    if (!rows.isEmpty()) {
        grdOtherHospital->setEnabled(true);
        grdOtherHospital->setResultSet(withLeadingColumn(rows));
    }
    if (grdOtherHospital->Cols() < 8)
        grdOtherHospital->setCols(8);
    grdOtherHospital->setFormatString(QStringLiteral(
        "|<Member #|<Confinement Period|<Hospital Name|>Room and Board|>Drugs|>Others|>OR Fee"));
    const int widths[] = {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500};
    for (int col = 0; col < 8; ++col)
        grdOtherHospital->setColWidth(col, widths[col]);
    for (int col = 8; col < grdOtherHospital->Cols(); ++col)
        grdOtherHospital->setColWidth(col, 0);
}

void frmListOtherHospital::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
}

} // namespace app
