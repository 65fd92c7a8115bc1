// The entry window on a 1366x768 screen: it fits, every button lies on the screen (after
// scrolling its page), every command takes the keyboard, no caption is cut, and no two
// controls share an Alt letter.
#include "claim_entry/EntryWindowTest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <map>

namespace {

using ScreenTest = EntryWindowTest;

// The client area a 1366x768 screen leaves a window: less its title bar and a panel.
const QSize kScreen(1366, 768 - 48);

void scrollTo(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(w, 0, 0);
}

TEST_F(ScreenTest, the_window_fits_the_screen_with_every_button_on_it_and_no_caption_cut)
{
    // ZVEO's window shows its pay-to frames too.
    for (const char *client : {"", "ZVEO"}) {
        SCOPED_TRACE(client);
        app::Settings().ClientName = QString::fromLatin1(client);
        app::State().CurrentIDNum = inPatient();
        uitest::PromptScript script;
        frmEntryACR w;
        // It opens within whatever screen it is shown on.
        const QSize avail = w.screen()->availableGeometry().size();
        EXPECT_LE(w.width(), avail.width());
        EXPECT_LE(w.height(), avail.height());
        EXPECT_LE(w.minimumSizeHint().width(), kScreen.width());
        EXPECT_LE(w.minimumSizeHint().height(), kScreen.height());

        w.resize(kScreen);
        w.show();
        uitest::processEvents();
        ASSERT_EQ(w.size(), kScreen);
        const QWidget *payTo = w.findChild<QWidget *>(QStringLiteral("ZVEO(0)"));
        ASSERT_TRUE(payTo);
        EXPECT_EQ(payTo->isVisible(), *client != '\0');
        for (int page = 0; page < w.stMed->count(); ++page) {
            w.stMed->setCurrentIndex(page);
            uitest::processEvents();
            // The pages reflow to the width: they scroll up and down at most.
            auto *area = qobject_cast<QScrollArea *>(w.stMed->currentWidget());
            ASSERT_TRUE(area) << "page " << page;
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
                << "page " << page << " scrolls sideways";
            for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
                if (!b->isVisible())
                    continue;
                scrollTo(b);
                uitest::processEvents();
                const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
                EXPECT_TRUE(w.rect().contains(r))
                    << "page " << page << ": " << b->objectName().toStdString() << " at " << r.x()
                    << "," << r.y() << " " << r.width() << "x" << r.height();
                EXPECT_GE(b->width(), b->minimumSizeHint().width())
                    << b->objectName().toStdString();
            }
            for (QLabel *l : w.findChildren<QLabel *>()) {
                if (l->isVisible() && !l->text().isEmpty()) {
                    EXPECT_GE(l->width(), l->minimumSizeHint().width())
                        << "caption cut: " << l->text().toStdString();
                }
            }
            for (QGroupBox *g : w.findChildren<QGroupBox *>()) {
                if (g->isVisible()) {
                    EXPECT_GE(g->width(), g->minimumSizeHint().width())
                        << "frame cut: " << g->title().toStdString();
                }
            }
        }
        // The focus scrolls the column to the control it enters (by Tab, Enter or Alt letter).
        w.activateWindow();
        w.patientFrame.txtPatInfo[2]->setFocus();
        uitest::processEvents();
        w.patientFrame.optPTBNo->setFocus();
        uitest::processEvents();
        ASSERT_TRUE(w.patientFrame.optPTBNo->hasFocus());
        const QRect last(w.patientFrame.optPTBNo->mapTo(&w, QPoint(0, 0)),
                         w.patientFrame.optPTBNo->size());
        EXPECT_TRUE(w.rect().contains(last)) << last.y() << " of " << w.height();
        w.patientFrame.txtPatInfo[0]->setFocus();
        uitest::processEvents();
        EXPECT_TRUE(w.rect().contains(QRect(w.patientFrame.txtPatInfo[0]->mapTo(&w, QPoint(0, 0)),
                                            w.patientFrame.txtPatInfo[0]->size())));

        // Every command takes the keyboard focus.
        for (QPushButton *b : w.findChildren<QPushButton *>())
            EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();
    }
}

TEST_F(ScreenTest, no_two_controls_share_an_alt_letter)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntryACR w;
    entrytest::showEveryPage(w);
    std::map<QString, QStringList> owners;
    auto note = [&](const QString &text, const QString &who) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key.toString()] << who;
    };
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        note(b->text(), b->objectName());
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        note(g->title(), g->objectName());
    for (QLabel *l : w.findChildren<QLabel *>())
        if (l->buddy())
            note(l->text(), l->buddy()->objectName());
    for (int i = 0; i < w.stMed->count(); ++i)
        note(w.stMed->tabText(i), QStringLiteral("tab %1").arg(i + 1));
    EXPECT_GT(owners.size(), 15u);
    for (const auto &[key, who] : owners)
        EXPECT_EQ(who.size(), 1) << key.toStdString() << ": "
                                 << who.join(QStringLiteral(", ")).toStdString();
    // The letters the clerk knows stay: Save, Print, Cancel and the five pages.
    for (const char *key : {"Alt+S", "Alt+P", "Alt+C", "Alt+1", "Alt+5"})
        EXPECT_EQ(owners.count(QString::fromLatin1(key)), 1u) << key;
    EXPECT_EQ(owners[QStringLiteral("Alt+S")], QStringList{QStringLiteral("cmdSave")});
}

// The confinement days turn their frame and label red while they are blank, and back when
// the clerk types them.
TEST_F(ScreenTest, blank_confinement_days_are_shown_in_red)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    uitest::processEvents();
    auto *days = uitest::find<QLineEdit>(&w, QStringLiteral("txtDays"));
    auto *frame = uitest::find<QGroupBox>(&w, QStringLiteral("fraDays"));
    auto *label = uitest::find<QLabel>(&w, QStringLiteral("lblDays"));
    ASSERT_FALSE(days->text().isEmpty());
    EXPECT_NE(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    uitest::retype(&w, QStringLiteral("txtDays"), QString());
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    uitest::type(&w, QStringLiteral("txtDays"), QStringLiteral("4"));
    EXPECT_EQ(days->text(), QStringLiteral("4"));
    EXPECT_NE(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

} // namespace
