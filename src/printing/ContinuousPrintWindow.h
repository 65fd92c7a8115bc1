#pragma once

#include "platform/ui/TaskWindow.h"

#include <QColor>
#include <QIcon>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

// The reprinting of parts 3 and 4 of many claims: search, mark the claims, print them one
// after the other through the report viewer. Computed claims (frmContinuousPrint) and
// claims filed with form 2 (frmFiledClaimsPrint) are one design.
class ContinuousPrintWindow : public ui::TaskWindow
{
    Q_OBJECT
public:
    // Marks of column 8.
    static constexpr const char *Unselected = "0";
    static constexpr const char *Printed = "1";
    static constexpr const char *Selected = "2";

    // The rows of the last search read so far.
    int rememberedRowCount() const;

protected:
    ContinuousPrintWindow(bool filedClaims, QWidget *parent);

private:
    void Grid_Init();
    void paintRows(int first, int last);
    void cmdSearch_Click();
    void txtSearch_Change(const QString &text);
    void grdPrint_Click(int row);
    void cmdPrint_Click();
    void setMark(int row, const QString &mark);

    bool m_filed;
    QString m_searched; // the text of the list shown
    QColor m_printedColour;
    QIcon m_empty, m_select, m_printed;
    QLineEdit *txtSearch;
    QPushButton *cmdSearch;
    ui::BoundGrid *grdPrint;
    ui::ListPager *m_pager;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;
};

class frmContinuousPrint : public ContinuousPrintWindow
{
    Q_OBJECT
public:
    explicit frmContinuousPrint(QWidget *parent = nullptr)
        : ContinuousPrintWindow(false, parent)
    {}
};

class frmFiledClaimsPrint : public ContinuousPrintWindow
{
    Q_OBJECT
public:
    explicit frmFiledClaimsPrint(QWidget *parent = nullptr)
        : ContinuousPrintWindow(true, parent)
    {}
};
