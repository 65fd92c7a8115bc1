// The print frame, the text boxes' column widths and the pages built on their first showing
// (the patient frame and the pages build their own controls; the case-rate window's own in
// frmEntryACR_pages.cpp).
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using ui::arrayName;
using ui::named;

using entry_pages::frame;
using entry_pages::optionRow;
using entry_pages::shortDate;
using entry_pages::timePicker;

void EntryWindow::limitTextBoxes(db::Connection &c, QWidget *page)
{
    // The columns each box is saved into (the claim record service: the claim, its own
    // columns); the pages limit their own boxes.
    const char *patient = "Benevant.tbMedPatient";
    // clang-format off
    entry_pages::limitToColumns(c, page, {
        {patientFrame.txtPatInfo[0], patient, "IDNum"},
        {patientFrame.txtPatInfo[1], patient, "HospNum"},
        {patientFrame.txtPatInfo[2], patient, "LastName"},
        {patientFrame.txtPatInfo[3], patient, "Street"},
        {patientFrame.txtPatInfo[4], patient, "Barangay"},
        {patientFrame.txtPatInfo[5], patient, "ZipCode"},
        {patientFrame.txtPatInfo[7], patient, "Age"},
        {patientFrame.txtPatInfo[8], patient, "FirstName"},
        {patientFrame.txtPatInfo[9], patient, "MiddleName"},
    });
    // clang-format on
    member.limitTextBoxes(c, page);
    diagnosis.limitTextBoxes(c, page);
    charges.limitTextBoxes(c, page);
    special.limitTextBoxes(c, page);
}

QWidget *EntryWindow::buildPrintOptions()
{
    fraPrint = frame(this, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    auto *lay = new QGridLayout(fraPrint);
    OptPrint[0] = named<QRadioButton>(fraPrint, arrayName(QStringLiteral("OptPrint"), 0),
                                      QStringLiteral("Pre-printed"));
    OptPrint[1] = named<QRadioButton>(fraPrint, arrayName(QStringLiteral("OptPrint"), 1),
                                      QStringLiteral("Printed"));
    OptPrint[1]->setChecked(true);
    // The case-rate window's frame lies across the width under its pages, in few rows; the
    // others' stands in the patient column.
    const bool across = m_layout.printInCommandRow;
    lay->addWidget(OptPrint[0], 0, 0);
    lay->addWidget(OptPrint[1], 0, 1);
    auto *sheets = frame(fraPrint, QStringLiteral("Frame4"), QString());
    optionRow(sheets, optHemo, QStringLiteral("optHemo"),
              {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")});
    optHemo[0]->setChecked(true);
    if (across)
        lay->addWidget(sheets, 0, 2);
    else
        lay->addWidget(sheets, 1, 0, 1, 2);
    chkMaternity = named<QCheckBox>(fraPrint, QStringLiteral("chkMaternity"),
                                    QStringLiteral("Maternity Care Package"));
    if (across)
        lay->addWidget(chkMaternity, 1, 0, 1, 2);
    else
        lay->addWidget(chkMaternity, 2, 0, 1, 2);
    chkHideDoctor =
        named<QCheckBox>(fraPrint, QStringLiteral("chkHideDoctor"), QStringLiteral("Hide Doctor"));
    chkHideDoctor->setChecked(true);
    lay->addWidget(chkHideDoctor, across ? 0 : 3, across ? 3 : 0);
    chkprintTrackingNumberForm2 =
        named<QCheckBox>(fraPrint, QStringLiteral("chkprintTrackingNumberForm2"),
                         QStringLiteral("w/ Tracking Number"));
    chkprintTrackingNumberForm2->setChecked(true);
    lay->addWidget(chkprintTrackingNumberForm2, across ? 0 : 3, across ? 4 : 1);
    const std::array<QStringList, 2> pay = {
        QStringList{QStringLiteral("PAY"), QStringLiteral("SERVICE")},
        QStringList{QStringLiteral("Pay to the Doctor"), QStringLiteral("Pay to the Chief")}};
    for (int i = 0; i < 2; ++i) {
        ZVEO[size_t(i)] = frame(fraPrint, arrayName(QStringLiteral("ZVEO"), i), QString());
        auto &opts = i == 0 ? optPS : optDC;
        optionRow(ZVEO[size_t(i)], opts, i == 0 ? QStringLiteral("optPS") : QStringLiteral("optDC"),
                  pay[size_t(i)]);
        opts[0]->setChecked(true);
        if (m_layout.payFramesOnPages)
            continue;
        if (across)
            lay->addWidget(ZVEO[size_t(i)], 1, 2 + i, 1, 1 + i);
        else
            lay->addWidget(ZVEO[size_t(i)], 4 + i, 0, 1, 2);
    }
    if (m_layout.oneSheetForm) {
        // The oldest form has one sheet, always with its doctors and no tracking number.
        sheets->hide();
        chkHideDoctor->setChecked(false);
        chkHideDoctor->hide();
        chkprintTrackingNumberForm2->setChecked(false);
        chkprintTrackingNumberForm2->hide();
    }
    if (!m_layout.printInCommandRow) {
        // Shown by "Print Form 2" over the commands it stands for (EntryWindow_commands.cpp).
        cmdPrint =
            named<QPushButton>(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
        Command3 =
            named<QPushButton>(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
        lay->addWidget(cmdPrint, 6, 0);
        lay->addWidget(Command3, 6, 1);
        fraPrint->hide();
    }
    return fraPrint;
}

QWidget *EntryWindow::laterPage() { return scrolling(nullptr, true); }

void EntryWindow::commandsAfterPage(QWidget *content)
{
    const auto takesTab = [](const QWidget *w) { return w->focusPolicy() & Qt::TabFocus; };
    QWidget *last = nullptr;
    for (QWidget *c = nextInFocusChain(); c != this; c = c->nextInFocusChain())
        if (content->isAncestorOf(c) && takesTab(c))
            last = c;
    if (!last)
        return;
    // The case-rate window's print options stand between its pages and its commands.
    QList<QWidget *> commands;
    if (m_layout.printInCommandRow)
        for (QWidget *c = nextInFocusChain(); c != this; c = c->nextInFocusChain())
            if (fraPrint->isAncestorOf(c) && takesTab(c))
                commands << c;
    for (int i = 0; i < m_buttons->count(); ++i)
        if (QWidget *b = m_buttons->itemAt(i)->widget(); b && takesTab(b))
            commands << b;
    for (QWidget *c : std::as_const(commands)) {
        setTabOrder(last, c);
        last = c;
    }
}

void EntryWindow::buildPage(int page)
{
    if (page < kDiagnosisPage || page > kSpecialPage || m_built[size_t(page)] ||
        (page == kSpecialPage && !m_layout.specialPage))
        return;
    auto *area = qobject_cast<QScrollArea *>(stMed->widget(page));
    if (!area)
        return;
    m_built[size_t(page)] = true;
    QWidget *content = nullptr;
    switch (page) {
    case kDiagnosisPage:
        content = diagnosis.build(*this);
        break;
    case kChargesPage:
        content = charges.build(*this);
        break;
    case kDoctorsPage:
        content = doctors.build(*this);
        break;
    default:
        content = buildSpecialPage();
        break;
    }
    area->setWidget(content);
    m_scrolled << content;
    // As the opening set the page up: its handlers, its grid, its boxes' widths; then what
    // the load held for it, in the order it was written.
    connectPage(page);
    switch (page) {
    case kDiagnosisPage:
        setUpDiagnosisGrid();
        break;
    case kChargesPage:
        charges.setUpChargesGrid(*this);
        break;
    case kDoctorsPage:
        doctors.DoctorsGrid_Init(*this);
        break;
    default:
        break;
    }
    limitTextBoxes(app::Db(), content);
    switch (page) {
    case kDiagnosisPage:
        diagnosis.replay();
        break;
    case kChargesPage:
        charges.replay();
        break;
    case kDoctorsPage:
        doctors.replay();
        break;
    default:
        special.replay();
        break;
    }
    commandsAfterPage(content);
    pageReady(page);
    notePageSize(page, content);
    // What the load held is no change; what is typed on the page from now on is.
    if (m_watching)
        markDirtyOnAnyChange(ChangesBy::Anyone, content);
}
