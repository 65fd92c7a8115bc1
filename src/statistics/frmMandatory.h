#pragma once

#include "app/LazyData.h"

#include "statistics/StatisticsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace ui {
class GridEntry;
}

namespace statistics {

// The mandatory monthly hospital report: the period's eight sections gathered afresh or
// reloaded from its saved copy, corrected by the clerk, saved and printed front and back.
class frmMandatory : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmMandatory(QWidget *parent = nullptr);
    ~frmMandatory() override;

    // Fills the grids with the statistics gathered for the period in the pickers.
    void LoadMandatoryData();
    // Fills them from the period's saved copy.
    void LoadMandatoryData_Exists();
    // Replaces the period's saved copy with the seven saved sections, in one transaction;
    // throws (the copy as it was) on a failure.
    void SaveStatisticsReport();

    // A sixth of a grid's width less its row-number column, rounded half to even (twips).
    static int sixthShare(int widthTwips);
    // The leading whole number of a count cell; empty or not a number is 0.
    static qint64 leadingCount(const QString &text);

    // The design widths of the grids, in twips.
    static constexpr int kConfinementWidth = 7400;
    static constexpr int kGridWidth = 5603;

    // The first showing runs the opening first (its question comes before the window).
    void setVisible(bool visible) override;

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    ui::GridEntry *addGrid(QGroupBox *frame, const QString &name, int widthTwips);
    void setUpGrids();
    void Form_Load();
    void cmdSearch_Click();
    // The existence check and the loader it leads to; false when nothing is saved.
    bool loadSavedOrAsk(bool gatherWhenUnsaved);
    void cmdFront_Click();
    void cmdBack_Click();
    // The count cells' check before a save; false (after telling the clerk) when one fails.
    bool countsAreValid();
    // Saves before a print; false (after telling the clerk) when the save failed.
    bool saveForPrint();
    void checkPeriod(QDateEdit *left);
    void showNewborns(db::ResultSet &born);

    // The sections the save stores, in its order: grid, letter, rows saved, name.
    struct SavedSection
    {
        ui::GridEntry *grid;
        const char *letter;
        int rows;
        const char *name;
    };
    QVector<SavedSection> savedSections() const;

    app::LazyData<StatisticsDb> data;
    bool m_loaded = false;
    bool m_checkingPeriod = false;

    QDateEdit *dpStart, *dpEndDate;
    QPushButton *cmdSearch, *cmdFront, *cmdBack, *cmdClose;
    QCheckBox *chkNewFormat;
    ui::GridEntry *geConfinement, *geSurgical, *geSterilization, *geObstetrical, *geCeasarian,
        *geMortality, *geReferrals, *geNewborn;
};

} // namespace statistics
