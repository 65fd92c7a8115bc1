#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace followup {

// The transmitted and untransmitted claims of a period ("View"), or the transmitted claims of
// one day, ticked and given the date the insurer received them ("Tagging").
class frmViewTransmittal : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString ViewType READ ViewType WRITE setViewType)
public:
    explicit frmViewTransmittal(QWidget *parent = nullptr);
    ~frmViewTransmittal() override;

    QString ViewType() const { return m_viewType; }
    void setViewType(const QString &v) { m_viewType = v; }

    static QColor tickedColour() { return QColor(247, 216, 157); }

protected:
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void Grid_Init();
    // Lists `listCode` of the period in `grid`, a page at a time.
    void fill(ui::BoundGrid &grid, const QDate &from, const QDate &to, const QString &listCode,
              const QString &memberType);
    ui::ListPager &pagerOf(const ui::BoundGrid &grid) const;
    // The received list's rows `first` to `last` unticked, the recorded ones hidden unless
    // shown; the whole list read, an empty row under a hidden last one.
    void initRows(int first, int last);
    void listReceived();
    void search(ui::BoundGrid &grid, int col, const QString &text);
    void tick(int row, bool on);
    void grdVLDAReceived_Click(int row);
    void chkSelectAll_Click();
    void chkShow_Click();
    void cmdSave_Click();
    QString typeCode(const QComboBox *box) const;

    app::LazyData<FollowupDb> data;
    QString m_viewType;

    QTabWidget *tabTransmittal;
    ui::BoundGrid *grdTransmit, *grdUntransmit, *grdVLDAReceived;
    QComboBox *cmbMedType, *cmbMedType2, *cmbMedType3;
    QDateEdit *dtpDate1, *dtpDate2, *dtpDate3, *dtpDate4, *dtpDate5, *dtpReceived;
    QPushButton *cmdSearch, *cmdSearch2, *cmdSearch3, *cmdSave, *cmdExit, *cmdExit2, *cmdExit3;
    QLineEdit *txtSearch, *txtSearch2, *txtSearch3;
    QCheckBox *chkSelectAll, *chkShow;
    ui::ListPager *m_transmitPages, *m_untransmitPages, *m_receivedPages;
};

} // namespace followup
