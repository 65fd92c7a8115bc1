// The entry window on the clerk's screen: the patient column and the five pages scroll when
// the screen is smaller than they are (a 1366x768 screen shows every control, some after
// scrolling, and the focus scrolls to the control it enters); the window opens as large as
// its contents within the screen; closing it with changes not saved asks first.
#include "claim_entry/EntryWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The natural size of each page of each entry window, as last built in this process: a
// window opens large enough for the pages it has not built yet.
QHash<QString, QSize> &pageSizes()
{
    static QHash<QString, QSize> sizes;
    return sizes;
}

} // namespace

void EntryWindow::notePageSize(int page, QWidget *content)
{
    const QString key = objectName() + QLatin1Char('/') + QString::number(page);
    const QSize natural = content->sizeHint();
    const bool larger = !pageSizes().contains(key) ||
                        natural.width() > pageSizes().value(key).width() ||
                        natural.height() > pageSizes().value(key).height();
    pageSizes()[key] = natural.expandedTo(pageSizes().value(key));
    // A page larger than its window was sized for widens a window still at its opening size.
    if (larger && m_openedAt.isValid() && size() == m_openedAt)
        fitToScreen();
}

QWidget *EntryWindow::scrolling(QWidget *content, bool horizontal)
{
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // A page built on its first showing is given to its area then.
    if (!content)
        return area;
    area->setWidget(content);
    if (!horizontal) {
        // A column as wide as its fields, scrolled up and down only.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumWidth(content->sizeHint().width() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    m_scrolled << content;
    return area;
}

void EntryWindow::app_FocusChanged(QWidget * /*old*/, QWidget *now)
{
    if (!now || !isAncestorOf(now))
        return;
    for (QWidget *p = now->parentWidget(); p && p != this; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(now);
}

void EntryWindow::fitToScreen()
{
    // The size the contents ask for without scrolling: the patient column beside the
    // largest page, the tabs above it and the command buttons below.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int pageWidth = 0, pageHeight = 0;
    for (QWidget *w : m_scrolled.mid(1)) {
        pageWidth = std::max(pageWidth, w->sizeHint().width());
        pageHeight = std::max(pageHeight, w->sizeHint().height());
    }
    // The pages not built yet, as this window's pages were when last built.
    for (int page = kDiagnosisPage; page <= kSpecialPage; ++page) {
        const QSize seen =
            pageSizes().value(objectName() + QLatin1Char('/') + QString::number(page));
        pageWidth = std::max(pageWidth, seen.width());
        pageHeight = std::max(pageHeight, seen.height());
    }
    QSize patient = m_scrolled.value(0)->sizeHint();
    // The frames shown under the column.
    for (int i = 1; i < m_optionFrames->count(); ++i)
        if (QWidget *f = m_optionFrames->itemAt(i)->widget(); f && !f->isHidden())
            patient.rheight() += f->sizeHint().height() + std::max(m_optionFrames->spacing(), 0);
    const QMargins m = layout()->contentsMargins();
    const int spacing = std::max(layout()->spacing(), 0);
    // The case-rate window's print options under its pages.
    if (m_layout.printInCommandRow && fraPrint && !fraPrint->isHidden())
        pageHeight += fraPrint->sizeHint().height() + spacing;
    const QSize natural(
        m.left() + patient.width() + bar + spacing + pageWidth + bar + 8 + m.right(),
        m.top() +
            std::max(patient.height(), stMed->tabBar()->sizeHint().height() + pageHeight + 8 +
                                           spacing + cmdSave->sizeHint().height()) +
            m.bottom());
    // Within the screen, leaving room for the window system's title bar and frame.
    QScreen *s = screen();
    if (!s)
        return;
    const QSize room = s->availableGeometry().size() - QSize(16, 48);
    const QSize opening = natural.boundedTo(room).expandedTo(minimumSizeHint());
    resize(m_openedAt.isValid() ? opening.expandedTo(size()) : opening);
    m_openedAt = size();
}

void EntryWindow::watchForChanges()
{
    // Connected once the window is loaded: what the load writes is no change, what the
    // clerk (or a handler answering the clerk) writes afterwards is.
    markDirtyOnAnyChange(ChangesBy::Anyone);
    m_watching = true;
}

bool EntryWindow::queryClose()
{
    // A window with a quit question asks until the claim has been stored, changed or not.
    if (m_layout.quitQuestion)
        return EntrySaved ||
               ask(QLatin1String(m_layout.quitQuestion), QStringLiteral("Benevant"),
                   ui::Buttons::YesNo, ui::Icon::Question, ui::Answer::No) == ui::Answer::Yes;
    if (!isDirty())
        return true;
    return ask(QStringLiteral(
                   "The claim has changes that are not saved. Close this window and lose them?"),
               QStringLiteral("MESSAGE"), ui::Buttons::YesNo, ui::Icon::Question,
               ui::Answer::No) == ui::Answer::Yes;
}
