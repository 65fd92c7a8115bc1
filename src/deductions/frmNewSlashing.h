#pragma once

#include "app/ComputationHost.h"
#include "app/LazyData.h"

#include "platform/ui/TaskWindow.h"

#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace ui {
class BoundGrid;
}

namespace deductions {
class NewSlashingDb;
}

// "SLASHING OF ITEMS" of SlashingForm "3": the clerk tags a claim's charge items compensable
// or not, caps quantities through the over-medication window, saves the tags into the
// clerk's work rows, sees the charges posted after the slashing and can discard it. A claim
// saved by another user may be viewed read-only. On closing it sets the Save and Part 3
// and 4 commands of the fee-for-service window that opened it.
class frmNewSlashing : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(app::ComputationHost *Host MEMBER Host)
    Q_PROPERTY(bool ViewingOnly READ viewingOnly)
public:
    explicit frmNewSlashing(QWidget *parent = nullptr);
    ~frmNewSlashing() override;

    QString PatientType, CaseType, MedType;
    bool NewCircularPatient = false;
    // The computation window that opened it; the window writes into no other.
    app::ComputationHost *Host = nullptr;

    bool viewingOnly() const { return m_viewingOnly; }

    // Grid columns (the list procedures' columns in order).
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
        ColPass10 = 10,
        ColRefNum = 11,
        ColCount = 13
    };

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QString shownUser() const;

    void Form_Load();
    void SetupCompensableGrid();
    void SetupLateChargesGrid();
    void LoadCompensableItems(const QString &user);
    void LoadLateCharges();
    void ShowItemTags(const QString &user);
    void ShowSlashingTotals();
    void resetProgress();
    void setWorking(bool on); // frames and button strip

    void cmdActivate_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdRecompute_Click();
    void cmdDx_Click();
    void cmdExit_Click();
    void OptSearch_Click(int index);
    void TagCurrentItem();
    void setSaved(bool saved);
    void tellOpener(bool enable);

    QGroupBox *fraCompensable = nullptr, *fraLateCharges = nullptr;
    QWidget *picButton = nullptr;
    ui::BoundGrid *grdCompensable = nullptr, *grdLateCharges = nullptr;
    QPushButton *cmdDx = nullptr, *cmdUpdate = nullptr, *cmdRecompute = nullptr, *cmdSave = nullptr,
                *cmdExit = nullptr, *cmdActivate = nullptr;
    QProgressBar *pb1 = nullptr;
    QRadioButton *OptSearch[5] = {};
    QLabel *lblTOTAL = nullptr, *lblTotal1 = nullptr;
    QStatusBar *sbSlashing = nullptr;
    QLabel *sbPanel[3] = {};

    app::LazyData<deductions::NewSlashingDb> data;
    QString PostedBy;
    QString SlashedDateText;
    bool m_viewingOnly = false;
    bool IsSaved = true;
    bool ActivationPending = false;
    bool m_closing = false;
};
