/*
 * Offers a grid of part buttons and turns each click into a sheet request for the claim's
 * admission, printed through printSheet. FormCount decides how many buttons can be clicked, and
 * the two check boxes apply to whichever part is printed next. The dialog stays open after a
 * print, so that the clerk can go through the parts one after another until Close.
 */
#include "printing/frmForm2.h"

#include "printing/ClaimFormEra.h"
#include "printing/PrintClaimFormII.h"

#include "app/WindowDispatch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

frmForm2::frmForm2(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Print one form per doctor line:"), this));
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_parts = new QWidget(scroll);
    // The parent takes this layout over; layoutParts casts it back to a grid, so it must be in
    // place before the first setFormCount.
    new QGridLayout(m_parts);
    scroll->setWidget(m_parts);
    layout->addWidget(scroll, 1);
    chkPrePrinted = new QCheckBox(QStringLiteral("&Preprinted"), this);
    chkPrePrinted->setObjectName(QStringLiteral("chkPrePrinted"));
    chkHideDoctor = new QCheckBox(QStringLiteral("&Hide Doctor"), this);
    chkHideDoctor->setObjectName(QStringLiteral("chkHideDoctor"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *row = new QHBoxLayout;
    row->addWidget(chkPrePrinted);
    row->addWidget(chkHideDoctor);
    row->addStretch(1);
    row->addWidget(cmdClose);
    layout->addLayout(row);
    bind(cmdClose, &QPushButton::clicked, &frmForm2::cmdClose_Click);
    resize(420, 260);
    // Enables the four standard buttons until a caller sets its own count.
    setFormCount(4);
}

// A count of 0 or less still leaves four buttons, all of them disabled.
void frmForm2::setFormCount(int v)
{
    m_formCount = v;
    layoutParts();
}

void frmForm2::layoutParts()
{
    // Four buttons as the dialog always had, more when a role has more doctors; the first
    // FormCount of them enabled.
    const int wanted = std::max(4, m_formCount);
    auto *grid = static_cast<QGridLayout *>(m_parts->layout());
    // Buttons are added but never removed. After a count of 6 and then 2, six remain and only the
    // first two are enabled.
    while (cmdPart.size() < wanted) {
        const int i = int(cmdPart.size());
        auto *b = new QPushButton(QStringLiteral("Part %1").arg(i + 1), m_parts);
        b->setObjectName(QStringLiteral("cmdPart(%1)").arg(i));
        // Four to a row: index 5, "Part 6", lands in row 1, column 1.
        grid->addWidget(b, i / 4, i % 4);
        bind(b, &QPushButton::clicked, [this, i] { cmdPart_Click(i); });
        cmdPart.push_back(b);
    }
    for (int i = 0; i < cmdPart.size(); ++i)
        cmdPart[i]->setEnabled(i < m_formCount);
}

bool frmForm2::preprinted() const { return chkPrePrinted->isChecked(); }
void frmForm2::setPreprinted(bool v) { chkPrePrinted->setChecked(v); }
bool frmForm2::hideDoctor() const { return chkHideDoctor->isChecked(); }
void frmForm2::setHideDoctor(bool v) { chkHideDoctor->setChecked(v); }

// The form type and copy number keep the defaults of SheetRequest, 3 and 1. The check boxes are
// read at the click, so a change counts from the next part on.
void frmForm2::cmdPart_Click(int index)
{
    printing::SheetRequest q;
    q.idNum = IDNum;
    q.dialog = true;
    // Buttons count from 0, parts from 1: the third button has index 2 and prints part 3.
    q.part = index + 1;
    q.prePrintedBox = chkPrePrinted->isChecked();
    q.hideDoctor = chkHideDoctor->isChecked();
    try {
        printing::printSheet(q, this);
    } catch (const printing::PrintStopped &e) {
        // A stopped print leaves the dialog open for another try.
        tell(e.text(), QString());
    }
}

void frmForm2::cmdClose_Click() { accept(); }

BENEVANT_WINDOW_OPENER("frmForm2", app::propertyOpener<frmForm2>());
