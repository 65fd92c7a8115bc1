/*
 * Collects one month's patient census into text boxes the clerk can adjust, then hands the figures
 * to a report. Generate zeroes the boxes, has GenerateData query the five sections, adds the two
 * discharge figures into a total and only then enables Print. Remaining patients are worked out
 * again when Return is pressed in the previous-month box. Choosing another date zeroes the counts
 * and disables Print, so a fresh run must come before printing. The boxes themselves hold the
 * state: countOf turns their text into numbers, and printing copies the text into the shared
 * clsSummary instance.
 */
#include "statistics/frmMonthlySummary.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"

#include "reports/clsSummary.h"

#include "platform/db/Text.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace statistics {

frmMonthlySummary::frmMonthlySummary(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmMonthlySummary"));
    setWindowTitle(QStringLiteral("Monthly Summary of Activities"));
    build();
}

frmMonthlySummary::~frmMonthlySummary() = default;

QString frmMonthlySummary::monthText(const QDate &date)
{
    return db::text::monthYear(date).toUpper();
}

void frmMonthlySummary::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblTitle = ui::named<QLabel>(this, QStringLiteral("lblTitle"),
                                 QStringLiteral("Summary of Activities for the Month"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    dtDate = ui::datePicker(QStringLiteral("dtDate"), this);
    dtDate->setDate(QDate::currentDate());
    top->addWidget(lblTitle, 1);
    top->addWidget(dtDate);
    root->addLayout(top);

    auto *g = new QGridLayout;
    int row = 0;
    // Puts a caption and its box on one grid row. row is captured by reference and moves on only
    // with the second addWidget; the plain heading labels between the calls advance the same
    // counter.
    auto box = [&](const char *name, const char *caption, bool readOnly) {
        auto *b = ui::named<QLineEdit>(this, QString::fromLatin1(name));
        b->setReadOnly(readOnly);
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(120);
        g->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        g->addWidget(b, row++, 1);
        return b;
    };
    txtPrevMo =
        box("txtPrevMo", "Number of Patients Remaining Forwarded From Previous month :", false);
    txtAdmitted = box("txtAdmitted", "Number of Patients Admitted For The Month:", true);
    g->addWidget(new QLabel(QStringLiteral("Number of Patients Discharge For The Month:"), this),
                 row++, 0);
    g->addWidget(new QLabel(QStringLiteral("A. NHIP "), this), row++, 0);
    txtNHIP = box("txtNHIP", "TOTAL", false);
    g->addWidget(new QLabel(QStringLiteral("B. NON - NHIP"), this), row++, 0);
    txtDischaged = box("txtDischaged", "NN", false);
    txtTotalDischaged =
        box("txtTotalDischaged", "Number of Patients Discharge For The Month:", true);
    txtRemaining =
        box("txtRemaining",
            "Number of Patients Remaining To Be Forwarded To The Succceeding Month :", true);
    Label8 = ui::named<QLabel>(this, QStringLiteral("Label8"), QStringLiteral("Medical Director:"));
    txtDirector = ui::named<QLineEdit>(this, QStringLiteral("txtDirector"));
    g->addWidget(Label8, row, 0);
    g->addWidget(txtDirector, row++, 1);
    root->addLayout(g);

    auto *bottom = new QHBoxLayout;
    progBar1 = ui::named<QProgressBar>(this, QStringLiteral("progBar1"));
    progBar1->setValue(0);
    cmdGenerate =
        ui::named<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdPrint = ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    bottom->addWidget(progBar1, 1);
    // In a dialog, Return can press an auto-default button. Return is used here to recompute the
    // remaining patients, so none of the buttons may claim it.
    for (QPushButton *b : {cmdGenerate, cmdPrint, cmdExit}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    root->addLayout(bottom);

    // Only the caption changes for such a client; the name is still typed in txtDirector and
    // printed from there.
    if (app::clients::summarySignedByAdministrator())
        Label8->setText(QStringLiteral("Hospital Administrator:"));
    cmdPrint->setEnabled(false);
    txtPrevMo->installEventFilter(this);

    // Connected after the date was first set, so opening the window does not run dtDate_Change.
    // The count boxes therefore start out blank, which countOf reads as 0.
    bind(dtDate, &QDateEdit::dateChanged, &frmMonthlySummary::dtDate_Change);
    bind(cmdGenerate, &QPushButton::clicked, &frmMonthlySummary::cmdGenerate_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmMonthlySummary::cmdPrint_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });
}

// The previous-month box is zeroed as well, so a figure typed there has to be entered after
// Generate, not before it.
void frmMonthlySummary::ClearText()
{
    for (QLineEdit *b :
         {txtAdmitted, txtDischaged, txtPrevMo, txtRemaining, txtTotalDischaged, txtNHIP})
        b->setText(QStringLiteral("0"));
}

void frmMonthlySummary::dtDate_Change()
{
    ClearText();
    cmdPrint->setEnabled(false);
    progBar1->setValue(0);
}

// Section 1 supplies the NHIP figure and alone decides the result; sections 2 to 5 are queried
// even when it is empty. A section without rows leaves its box as it was, which after ClearText
// means "0".
bool frmMonthlySummary::GenerateData(const QString &date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("MM/dd/yyyy"));
    db::ResultSet members = data().summarySection(day, QStringLiteral("1"));
    const bool found = !members.isEmpty();
    if (found) {
        progBar1->setMaximum(members.rowCount());
        for (members.moveFirst(); !members.eof(); members.moveNext()) {
            progBar1->setValue(members.position() + 1);
            txtNHIP->setText(members.value(QStringLiteral("VLDABenefit")).toString());
        }
        progBar1->setValue(progBar1->maximum());
    }
    const std::pair<const char *, QLineEdit *> sections[] = {{"No. Admitted", txtAdmitted},
                                                             {"No. Discharge", txtDischaged},
                                                             {"No. Remaining", txtRemaining},
                                                             {"No. PrevMonth", txtPrevMo}};
    // The order of the array fixes the section numbers: admitted is 2, discharged 3, remaining 4,
    // previous month 5. The number moves on before the empty check, so an empty section does not
    // shift the ones after it.
    int code = 2;
    for (const auto &[column, target] : sections) {
        db::ResultSet rs = data().summarySection(day, QString::number(code++));
        if (rs.isEmpty())
            continue;
        rs.moveFirst();
        target->setText(rs.value(QString::fromLatin1(column)).toString());
    }
    return found;
}

void frmMonthlySummary::cmdGenerate_Click()
{
    ClearText();
    for (QPushButton *b : {cmdGenerate, cmdPrint, cmdExit})
        b->setEnabled(false);
    // However the run ends, the clerk can generate again or leave.
    struct Reenable
    {
        frmMonthlySummary *w;
        // The destructor also runs on the early returns and when a query throws. Print is left out
        // on purpose of this block: it may come back only once the total has been worked out.
        ~Reenable()
        {
            w->cmdGenerate->setEnabled(true);
            w->cmdExit->setEnabled(true);
        }
    } reenable{this};
    if (!GenerateData(db::text::mdy(dtDate->date())))
        return;
    const auto nhip = countOf(txtNHIP, QStringLiteral("A. NHIP"));
    // The second box is read only if the first held a number, so the clerk gets one message at a
    // time. An empty others therefore covers a failure of either box.
    const auto others =
        nhip ? countOf(txtDischaged, QStringLiteral("B. NON - NHIP")) : std::nullopt;
    if (!others)
        return;
    // With 40 under NHIP and 25 under NON - NHIP the total becomes 65.
    txtTotalDischaged->setText(QString::number(*nhip + *others));
    tell(QStringLiteral("Finished Processing..."), QStringLiteral("Message"),
         ui::Icon::Information);
    cmdPrint->setEnabled(true);
}

// Surrounding blanks are ignored, while text such as "12.5" or "1,200" is refused. Callers must
// test the result before using it, since a refused box is not the same as 0.
std::optional<qint64> frmMonthlySummary::countOf(QLineEdit *box, const QString &caption)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return n;
    tell(QStringLiteral("\"%1\" must hold a whole number.").arg(caption),
         QStringLiteral("PLEASE CHECK"), ui::Icon::Warning);
    return std::nullopt;
}

// Remaining is admitted plus previous less total discharged: 120 admitted, 30 forwarded and 110
// discharged leave 40. The discharge term is the read-only total that Generate worked out. A box
// that fails to parse ends the run and leaves the remaining figure unchanged.
void frmMonthlySummary::recomputeRemaining()
{
    const auto admitted =
        countOf(txtAdmitted, QStringLiteral("Number of Patients Admitted For The Month:"));
    if (!admitted)
        return;
    const auto previous = countOf(
        txtPrevMo, QStringLiteral("Number of Patients Remaining Forwarded From Previous month :"));
    if (!previous)
        return;
    const auto total =
        countOf(txtTotalDischaged, QStringLiteral("Number of Patients Discharge For The Month:"));
    if (!total)
        return;
    txtRemaining->setText(QString::number(*admitted + *previous - *total));
}

bool frmMonthlySummary::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPrevMo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([this] { recomputeRemaining(); });
            // Consuming the key keeps Return from travelling on to the window's own key handling;
            // other keys go through to the base class.
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmMonthlySummary::cmdPrint_Click()
{
    // The report's figures travel through the shared instance, and the request itself carries only
    // the report number, so the fields must be filled before the window is opened. They are the
    // box texts as they stand, hand corrections included.
    clsSummary &s = clsSummary::instance();
    s.Month = monthText(dtDate->date());
    s.PrevMonth = txtPrevMo->text();
    s.Admitted = txtAdmitted->text();
    s.NHIP = txtNHIP->text();
    s.Discharged = txtDischaged->text();
    s.Remaining = txtRemaining->text();
    s.Director = txtDirector->text();
    s.TotalDischarges = txtTotalDischaged->text();
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 35);
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmMonthlySummary", app::propertyOpener<frmMonthlySummary>());

} // namespace statistics
