#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

#include <initializer_list>

class QGroupBox;
class QPushButton;

namespace db {
class Connection;
class ResultSet;
} // namespace db
namespace ui {
class BoundGrid;
}

namespace app {

// A window that only shows one list: a frame "fraList" with the grid, and "cmdExit". The
// grid stays disabled until rows come; the first show loads it unless Load() ran before.
class ReadOnlyList : public ui::TaskWindow
{
    Q_OBJECT
public:
    void setConnection(db::Connection *conn) { m_conn = conn; }

    // Opening: reads and lays out the list. Throws db::DbError.
    void Load();
    // The list is read again the next time the window is shown.
    void reloadWhenShown() { m_loaded = false; }

    QGroupBox *fraList;
    QPushButton *cmdExit;

protected:
    ReadOnlyList(QWidget *parent, const QString &name, const QString &title,
                 const QString &gridName, int width);

    // Reads the rows and shows them through showRows.
    virtual void fill(db::Connection &c) = 0;

    // The rows behind a blank first column (enabling the grid when there are any), then the
    // headings and the widths of the first columns; the columns past them are hidden.
    void showRows(const db::ResultSet &rows, const QString &formatString,
                  std::initializer_list<int> widths);

    ui::BoundGrid *grid() const { return m_grid; }

    void showEvent(QShowEvent *event) override;

private:
    ui::BoundGrid *m_grid;
    db::Connection *m_conn = nullptr;
    bool m_loaded = false;
};

} // namespace app
