#pragma once

#include <QObject>
#include <QString>

class frmBenevant;
class QCheckBox;
class QMenu;

namespace main_window {

// What the main window does while the clerk moves through the lists: the selected
// admission, the treatment flags on the toolbar, the package in the caption, the claim
// status frames of the computed and filed lists, the double-click and the sub-list.
class ClaimStatusPanel : public QObject
{
    Q_OBJECT
public:
    explicit ClaimStatusPanel(frmBenevant &window);

    // The key column of a list as the focus step and the flag boxes read it.
    QString keyOf(int tab) const;

    void focusStep();
    void statusPanelStep();
    void dblClickStep();
    void enterCellStep(int tab);
    // The clerk ticked or cleared a treatment box: stores it for the admission on show.
    void flagWrite(QCheckBox *box, const QString &column);
    void cmdPrintCM_Click();
    // The list's right-click menu: the "Data Entr&y" menu exactly as the menu bar offers it
    // (its items keep the visibility and enabled state the rights and the list rule gave
    // them, and a hidden or disabled sub-menu cannot be opened). Nothing when the menu bar
    // does not offer the menu itself: hidden or disabled, its items are out of reach.
    QMenu *dataEntryPopup() const;
    // Tab change: a display reset that stores nothing.
    void clearFlagBoxes();

    // Claim form 3 values the computed list's click leaves for its menu items.
    QString claimForm3IDNum;
    QString claimForm3PatientName;
    QString claimForm3DCRDate;

private:
    frmBenevant &m_w;
};

} // namespace main_window
