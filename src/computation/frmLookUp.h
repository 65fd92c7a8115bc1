#pragma once

#include "computation/ComputationDb.h"

#include "platform/ui/TaskWindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class BoundGrid;
}

// "Search": the case-rate picker both case-rate computation windows open. It lists the
// active case rates (the first or the second, by strCase), searches them by description,
// ICD code or RVS code, and on Select writes the chosen case rate and its count into the
// window strPatType names, through that window's CaseRateHost.
class frmLookUp : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmLookUp(QWidget *parent = nullptr);

    // Set by the caller before each opening; they keep their values between openings.
    static inline QString strCase;    // "1" the first case rate, anything else the second
    static inline QString strPatType; // "INPATIENT" or "OUTPATIENT"

private:
    bool second() const { return strCase != QLatin1String("1"); }
    void showRows(const QVector<computation::CaseRateRow> &rows);
    void LoadCaseRateList();
    void optSearchType_Click(int index);
    void txtSearch_Change();
    void flxPackage_Click(int row);
    void cmdSelect_Click();

    computation::ComputationDb m_db;
    QRadioButton *optSearchType[3] = {};
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdSelect = nullptr;
    QGroupBox *fraRepetition = nullptr;
    QLineEdit *txtRepitition = nullptr;
    ui::BoundGrid *flxPackage = nullptr;
    bool m_hasRows = false;
};
