/*
 * Shows the claim dates of one period in a grid and opens a report on the same period. The period
 * arrives through the StartDate and EndDate properties, which have to be set before the window is
 * first shown, because Form_Load() reads them then. The Print button passes the same two texts on
 * to the viewer.
 */
#include "followup/frmStatusofClaims.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace followup {

frmStatusofClaims::frmStatusofClaims(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmStatusofClaims"));
    setWindowTitle(QStringLiteral("Claim Status"));
    auto *root = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("List Of Claim Status"), this);
    QFont f = heading->font();
    f.setBold(true);
    // Scales the inherited size, so a 10 point font gives a 14 point heading.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);
    root->addWidget(heading);
    grdClaimStatus = ui::named<ui::BoundGrid>(this, QStringLiteral("grdClaimStatus"));
    grdClaimStatus->setMinimumSize(760, 320);
    root->addWidget(grdClaimStatus, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdPrint = ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    for (QPushButton *b : {cmdPrint, cmdExit})
        b->setAutoDefault(false);
    bind(cmdPrint, &QPushButton::clicked, [this] {
        // Lives until the end of the handler, so it spans the opening of the viewer.
        ui::BusyCursor busy;
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.parent = this;
        r.set(QStringLiteral("WhatReport"), 41)
            .set(QStringLiteral("StartDate"), m_start)
            .set(QStringLiteral("EndDate"), m_end);
        app::WindowDispatch::open(r);
    });
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });
    loadOnFirstShow(&frmStatusofClaims::Form_Load);
}

frmStatusofClaims::~frmStatusofClaims() = default;

void frmStatusofClaims::Form_Load()
{
    ui::BoundGrid &g = *grdClaimStatus;
    const db::ResultSet rs = data().claimStatus(m_start, m_end);
    // An empty result leaves the header and one blank row, and the grid is disabled below so that
    // this row cannot be picked.
    if (!rs.isEmpty())
        g.setResultSet(rs);
    else
        g.setRows(2);
    g.setEnabled(!rs.isEmpty());
    // Applied after the rows on both paths, so headings and widths are the same with and without
    // claims; five columns, five fields, five widths.
    g.setCols(5);
    g.setFormatString(QStringLiteral(
        "<Adm. Number|^Transmital Date|^Processed Date|^VLDA Received Date|^Reason Denied"));
    const int widths[] = {1500, 2000, 2000, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, widths[c]);
}

BENEVANT_WINDOW_OPENER("frmStatusofClaims", app::propertyOpener<frmStatusofClaims>());

} // namespace followup
