/*
 * Shows the receipts of a date period in a grid and hands one receipt's number and amount back to
 * the caller. The constructor builds the widgets, sets both dates to today and fills the grid; a
 * later change of either date goes through periodChanged, which reloads it. Loading comes before
 * formatting, here and in periodChanged. A double-click or the Select link ends in choose, which
 * stores the result, sets m_ok and closes the window, so the caller reads OK() before ORNumber()
 * and ORAmount().
 */
#include "payments/frmSearchOR.h"

#include "payments/GridRows.h"

#include "app/AppState.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace payments {

namespace {

// A side-panel label that reacts to a click.
class LinkLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // Set by build() after the label is made. A plain function object serves here because the
    // class declares no signals of its own; while it is empty, a click does nothing.
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (clicked)
            clicked();
    }
    void enterEvent(QEnterEvent *e) override
    {
        // The font is copied, changed and set again because font() gives a read-only reference;
        // leaveEvent undoes the underline the same way.
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QLabel::enterEvent(e);
    }
    void leaveEvent(QEvent *e) override
    {
        QFont f = font();
        f.setUnderline(false);
        setFont(f);
        QLabel::leaveEvent(e);
    }
};

const QString kTitle = QStringLiteral("OR LIST");

} // namespace

frmSearchOR::frmSearchOR(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmSearchOR"));
    setWindowTitle(QStringLiteral("OR List"));
    setEnterMovesToNextField(false);
    build();
    m_ok = false;
    // build() has already connected dateChanged, so without the blocker setting the first date
    // could run periodChanged while the other picker still holds its initial date, and the
    // receipts would be loaded more than once. With signals held back, the one load below sees
    // both dates.
    for (QDateEdit *d : {dpStart, dpEnd}) {
        const QSignalBlocker b(d);
        d->setDate(QDate::currentDate());
    }
    guard([this] {
        LoadReceipts();
        FormatReceiptGrid();
    });
}

frmSearchOR::~frmSearchOR() = default;

PaymentsDb &frmSearchOR::data()
{
    if (!m_db)
        m_db = std::make_unique<PaymentsDb>(app::Db());
    return *m_db;
}

void frmSearchOR::build()
{
    auto *root = new QVBoxLayout(this);
    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("OR List"), this), 1);
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("X"));
    // In a QDialog an auto-default button can be pressed by the Enter key; switching that off
    // keeps Enter from closing the window through the X.
    cmdExit->setAutoDefault(false);
    title->addWidget(cmdExit);
    root->addLayout(title);
    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("OR Period :"), this));
    dpStart = ui::datePicker(QStringLiteral("dpStart"), this);
    dpEnd = ui::datePicker(QStringLiteral("dpEnd"), this);
    period->addWidget(dpStart);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(dpEnd);
    period->addStretch(1);
    root->addLayout(period);
    auto *body = new QHBoxLayout;
    // The grid's panel: three header buttons over it and two help texts under it, none of
    // which does anything; the help texts show while the list is empty.
    auto *gridPanel = new QVBoxLayout;
    auto *headers = new QHBoxLayout;
    for (const auto &[name, caption] :
         {std::pair{"cmdHeadORNumber", "OR Number"}, std::pair{"cmdHeadORDate", "OR DATE"},
          std::pair{"cmdHeadORAmount", "OR AMOUNT"}}) {
        auto *b =
            ui::named<QPushButton>(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->setFlat(true);
        b->setAutoDefault(false);
        // Without focus these captions stay out of the Tab order, so the keyboard passes from the
        // pickers to controls that react.
        b->setFocusPolicy(Qt::NoFocus);
        headers->addWidget(b);
    }
    headers->addStretch(1);
    gridPanel->addLayout(headers);
    grdOR = ui::named<ui::BoundGrid>(this, QStringLiteral("grdOR"));
    m_pager = new ui::ListPager(grdOR);
    grdOR->setMinimumSize(420, 260);
    gridPanel->addWidget(grdOR, 1);
    lblNoResult =
        ui::named<QLabel>(this, QStringLiteral("lblNoResult"),
                          QStringLiteral("Currently there are no search result to display."));
    lblSearchHelp = ui::named<QLabel>(
        this, QStringLiteral("lblSearchHelp"),
        QStringLiteral("Enter a term in the Search box above and press the search button."));
    gridPanel->addWidget(lblNoResult);
    gridPanel->addWidget(lblSearchHelp);
    body->addLayout(gridPanel, 1);
    auto *picButton = ui::named<QWidget>(this, QStringLiteral("picButton"));
    auto *side = new QVBoxLayout(picButton);
    // The horizontal line that marks the link last used. It starts at the top of the side panel,
    // above Select, and moveHighlight shifts it from there.
    shapeSwitch = ui::named<QFrame>(picButton, QStringLiteral("shapeSwitch"));
    shapeSwitch->setFrameShape(QFrame::HLine);
    side->addWidget(shapeSwitch);
    // Returns the LinkLabel itself, since the handlers below need its `clicked` field, which the
    // QLabel pointers kept as members do not offer.
    auto link = [&](const QString &name, const QString &text) {
        auto *l = new LinkLabel(text, picButton);
        l->setObjectName(name);
        l->setCursor(Qt::PointingHandCursor);
        side->addWidget(l);
        return l;
    };
    auto *select = link(QStringLiteral("lblSelect"), QStringLiteral("Select Item"));
    auto *search = link(QStringLiteral("lblSearch"), QStringLiteral("Search Item"));
    auto *cancel = link(QStringLiteral("lblCancel"), QStringLiteral("Cancel"));
    lblSelect = select;
    lblSearch = search;
    lblCancel = cancel;
    side->addStretch(1);
    body->addWidget(picButton);
    root->addLayout(body, 1);

    select->clicked = [this] {
        moveHighlight(lblSelect);
        guard([this] { choose(); });
    };
    search->clicked = [this] { moveHighlight(lblSearch); };
    cancel->clicked = [this] {
        moveHighlight(lblCancel);
        // Clears the result of an earlier acceptance, so that OK() is false after Cancel even when
        // the same window object is shown again.
        m_ok = false;
        done(QDialog::Rejected);
    };
    bind(cmdExit, &QPushButton::clicked, [this] { done(QDialog::Rejected); });
    bind(grdOR, &ui::BoundGrid::DblClick, &frmSearchOR::choose);
    // The flag tells periodChanged which picker the user touched, and so which one to put back
    // when the period is the wrong way round.
    bind(dpStart, &QDateEdit::dateChanged, [this] { periodChanged(true); });
    bind(dpEnd, &QDateEdit::dateChanged, [this] { periodChanged(false); });
}

// Puts the line directly above `label`, which must sit in a widget whose layout is a QVBoxLayout,
// because the cast is unchecked. The line is taken out before the label's index is read: with
// line, Select, Search, Cancel, removing the line leaves Cancel at 2, and inserting there gives
// Select, Search, line, Cancel. The old index 3 would put it below Cancel.
void frmSearchOR::moveHighlight(QLabel *label)
{
    auto *side = static_cast<QVBoxLayout *>(label->parentWidget()->layout());
    side->removeWidget(shapeSwitch);
    side->insertWidget(side->indexOf(label), shapeSwitch);
}

void frmSearchOR::LoadReceipts()
{
    const QDate start = dpStart->date(), end = dpEnd->date();
    // The period is captured by value, so the fetch function keeps asking for the dates this load
    // began with, whatever the pickers show later. The leading column shifts the receipt's number
    // to grid column 1 and its amount to column 3, where choose() reads them.
    const bool any = m_pager->start([this, start, end](int offset, int count) {
        return withLeadingColumn(data().receipts(start, end, offset, count));
    });
    // An empty period empties the list, so no receipt of an earlier period is chosen.
    if (!any)
        grdOR->setResultSet(withLeadingColumn(db::ResultSet(
            {QStringLiteral("RefNum"), QStringLiteral("TransDate"), QStringLiteral("Amount")},
            {})));
    grdOR->setEnabled(any);
    lblNoResult->setVisible(!any);
    lblSearchHelp->setVisible(!any);
}

void frmSearchOR::FormatReceiptGrid()
{
    // Four captions parted by "|": a blank one for the leading column, then number and date
    // aligned left and the amount aligned right. Their order must match the columns LoadReceipts
    // supplies.
    grdOR->setFormatString(QStringLiteral(" |<OR NUMBER |<OR DATE |>OR AMOUNT"));
    grdOR->setColWidth(0, 300);
    for (int c = 1; c <= 3; ++c)
        grdOR->setColWidth(c, 1800);
}

// Row 0 holds the headers, so with Rows() at 4 the rows 1 to 3 can be chosen. With no usable row
// or an empty number the window stays open and the earlier result is untouched.
void frmSearchOR::choose()
{
    const int row = grdOR->Row();
    if (row < 1 || row >= grdOR->Rows())
        return;
    const QString number = grdOR->TextMatrix(row, 1);
    if (number.isEmpty())
        return;
    m_orNumber = number;
    // An amount text that does not parse gives a default Money, and the receipt is still accepted
    // by its number.
    m_orAmount =
        db::Money::fromDecimalText(grdOR->TextMatrix(row, 3).trimmed()).value_or(db::Money());
    m_ok = true;
    done(QDialog::Accepted);
}

void frmSearchOR::periodChanged(bool startChanged)
{
    // Equal dates pass, so a period of one day is valid. With a start of 10 May and an end of 5
    // May, the picker just changed is the one set to today.
    if (dpStart->date() > dpEnd->date()) {
        QDateEdit *changed = startChanged ? dpStart : dpEnd;
        tell(startChanged
                 ? QStringLiteral("Invalid Date! Start date must be lower than the end date.")
                 : QStringLiteral("Invalid Date! End date must be higher than the start date."),
             kTitle);
        // Keeps the correction from calling this method again through dateChanged.
        const QSignalBlocker b(changed);
        changed->setDate(QDate::currentDate());
        changed->setFocus();
        return;
    }
    LoadReceipts();
    FormatReceiptGrid();
}

} // namespace payments
