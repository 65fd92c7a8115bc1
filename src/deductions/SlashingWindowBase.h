#pragma once

#include "app/ComputationHost.h"
#include "app/LazyData.h"

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"
#include "platform/ui/TaskWindow.h"

#include <QString>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QHBoxLayout;

namespace ui {
class BoundGrid;
}

namespace deductions {

class DeductionsDb;

// What the slashing window with the charge dump (frmSlashingNew) and the third slashing
// window (frmSlashing) share: the item grid with its marks and totals, the activation frame,
// the search list, the legend, the status bar with the mode, and the poster of the claim.
class SlashingWindowBase : public ui::IDNumWindow
{
    Q_OBJECT
public:
    // Grid columns: the mark, then the list procedures' columns in order.
    enum Col {
        ColMark = 0,
        ColCode = 1,
        ColDescription = 2,
        ColAmount = 3,
        ColRevenue = 4,
        ColQuantity = 5,
        ColPosition = 6,
        ColTag = 7,
        ColPass8 = 8,
        ColLocation = 10,
        ColRefNum = 11,
        ColLineUser = 13
    };

    explicit SlashingWindowBase(QWidget *parent, const QString &objectName, const QString &caption,
                                const QString &activateCaption);
    ~SlashingWindowBase() override;

    // Controls (objectName as the member's name).
    QPushButton *cmdActivate = nullptr;
    QGroupBox *fraActivate = nullptr;
    QLabel *Label7 = nullptr;
    QGroupBox *fraCompensable = nullptr;
    ui::BoundGrid *grdCompensable = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *cmbSearch = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *lblTOTAL = nullptr;
    QLabel *lblTotal1 = nullptr;
    QStatusBar *sbSlashing = nullptr;
    QLabel *sbPanel[3] = {};
    QProgressBar *pb1 = nullptr;

    bool isViewing() const { return m_viewing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Opening, the double-click / Space on the grid, a choice in the search list.
    virtual void Form_Load() = 0;
    virtual void TagCurrentItem() = 0;
    virtual void Search(int index) = 0;
    // The computation window that opened this one (none where nobody is told).
    virtual app::ComputationHost *callingWindow() const = 0;

    app::LazyData<DeductionsDb> data;
    // The buttons row, for the windows' own buttons.
    QHBoxLayout *buttonRow() const { return m_buttons; }

    // The claim's poster (the user of its saved computation), read once on opening.
    void readPoster(const QString &idNum);
    bool hasPoster() const { return m_poster.has_value(); }
    QString poster() const { return m_poster.value_or(QString()); }
    // The question of a claim another user saved: true to view it.
    bool askToView();
    void enterViewingMode();
    void setMode(const QString &text);

    // Grid set-up with the widths in twips, one a column.
    void setupGrid(const int *widths, int count);
    // Binds a list; the grid is enabled when it has rows.
    void bindItems(db::ResultSet rows);
    // Marks and (withColours) back colours from the tags, when `userHasRows`.
    void showMarks(bool userHasRows, bool withColours);
    void showTotals();
    void markRow(int row, bool tagged, bool withColours);

    bool m_viewing = false;

private:
    void build(const QString &activateCaption);
    // Close: after a look the calling window's commands stay locked, else it takes the total.
    void cmdExit_Click();

    std::optional<QString> m_poster;
    QHBoxLayout *m_buttons = nullptr;
};

} // namespace deductions
