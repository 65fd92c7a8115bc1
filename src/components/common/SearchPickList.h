#pragma once

// Small pick-lists: a search box the list follows as the clerk types, a
// grid, Select and Cancel. Down moves from the box into the grid, Up on its first row back;
// Enter on a row chooses it. The list is filled on the first show unless Load ran before.

#include "platform/ui/TaskWindow.h"

#include <QSize>
#include <QString>

class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

class SearchPickList : public ui::TaskWindow
{
    Q_OBJECT
public:
    // Empties the results and fills the list.
    void Load();

    QLineEdit *txtSearch;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

protected:
    struct Design
    {
        QString objectName;
        QString title;
        QString searchCaption;
        QString gridName;
        QSize size;
        bool enterInBoxChooses; // otherwise Enter in the box searches again
    };
    SearchPickList(const Design &design, QWidget *parent);

    ui::BoundGrid *grid() const { return m_grid; }

    virtual void clearResults() = 0;
    // Fills the grid for the typed text.
    virtual void fill(const QString &text) = 0;
    // Takes the results from a grid row; false when the row holds nothing to choose.
    virtual bool take(int row) = 0;
    // The text the first fill uses.
    virtual QString initialSearch() const;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdSelect_Click();

    ui::BoundGrid *m_grid;
    bool m_enterInBoxChooses;
    bool m_loaded = false;
};
