#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolBar;

namespace ui {
class LockWaitIndicator;
}

namespace main_window {
class ClaimSignals;
class ClaimStatusPanel;
class MainCommands;
class PatientLists;
struct MainMenus;
} // namespace main_window

// The program's main window: menus, toolbar, status bar, the five patient lists and the
// routing of their events to the helpers that do the work. Start-up creates it hidden (its
// load runs before any right is applied), then calls EnableDisableOptions for the first list
// and shows it.
class frmBenevant : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmBenevant(QWidget *parent = nullptr);
    ~frmBenevant() override;

    // The program-wide instance, created on first use.
    static frmBenevant &instance();
    static bool exists();

    // Enables the commands of list `list` (0 confined, 1 out-patients, 2 discharged,
    // 3 computed, 4 filed) for the user's rights: the toolbar and eight menu items.
    void EnableDisableOptions(int list);
    // The three menu items the tab change sets.
    void applyTabMenuRule(int list);
    // The whole rule for the tab on show, after the rights were loaded again (the unlock).
    void applyListRule();

    int currentTab() const;
    void showTab(int tab);

    // Panel 1 of the status bar: the progress text of the window at work.
    void setProgressText(const QString &text);
    QString progressText() const;
    void setUserPanel(const QString &userName);

    // Admission numbers of the shown list.
    QString GetIDNUM() const;
    QString GetRowIDNum() const;
    QString SelectedIDNum;
    QString GetHospitalNumber() const;
    QString GetPTB(const QString &idNum) const;

    main_window::PatientLists &lists() const { return *m_lists; }
    main_window::ClaimStatusPanel &statusPanel() const { return *m_panel; }
    main_window::ClaimSignals &claimSignals() const { return *m_signals; }
    main_window::MainCommands &commands() const { return *m_commands; }
    QAction *menuAction(const QString &name) const;
    QAction *toolbarButton(int index) const; // 1 .. 12
    // Shows or hides a control that sits on the toolbar (the toolbar owns its visibility).
    void setToolbarWidgetVisible(QWidget *widget, bool visible);
    bool isToolbarWidgetShown(QWidget *widget) const;

    QCheckBox *chkHemo = nullptr;
    QCheckBox *chkRT = nullptr;
    QCheckBox *chkChemo = nullptr;
    QPushButton *btnRTH = nullptr;
    QPushButton *btnNotification = nullptr;
    QFrame *Picture2 = nullptr;
    QLabel *lblExpire = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Form_Load();
    void buildToolbar();
    void buildStatusBar();
    void buildTabs();
    void connectCommands();
    void ssTabMed_Click(int tab);
    void vkCommand_Click(int k);
    void tbBenevant_ButtonClick(int index);
    bool queryClose();

    QTabWidget *ssTabMed = nullptr;
    QToolBar *tbBenevant = nullptr;
    QStatusBar *sbBenevant = nullptr;
    std::array<QLabel *, 4> m_panels{};
    std::unique_ptr<ui::LockWaitIndicator> m_lockWait;
    std::array<QAction *, 13> m_toolbar{};
    std::array<QPushButton *, 5> m_selectors{};
    QHash<QWidget *, QAction *> m_toolbarWidgets;
    std::array<QWidget *, 5> m_frames{};
    main_window::MainMenus *m_menus;
    main_window::PatientLists *m_lists;
    main_window::ClaimStatusPanel *m_panel;
    main_window::ClaimSignals *m_signals;
    main_window::MainCommands *m_commands;
    bool m_firstActivation = false;
    bool m_shownOnce = false;
    bool m_firstTabChange = false;
    bool m_closing = false;
};
