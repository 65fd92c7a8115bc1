#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
class ResultSet;
} // namespace db
namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace app {

// Generic code picker: runs one statement the program gives it, with the criteria bound in
// place of every "##", lists the rows a page at a time (ui::ListPager) and returns the chosen
// row's code (column 2) and description (column 1).
//
// Query is program text, never the clerk's; SearcherDb reads its rows (what it accepts is
// written there).
class frmSearcher : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmSearcher(QWidget *parent = nullptr);

    void setConnection(db::Connection *conn) { m_conn = conn; }

    // In.
    QString SearchCaption;
    QString Criteria;
    QString Query;
    // Out: Valid only when Select (or its keys) closed the window.
    bool Valid() const { return m_valid; }
    QString code() const { return m_code; }
    QString Description() const { return m_description; }

    // Opening: reads the first page of Query and lays out the list; on the first show when
    // not called before. Throws db::DbError.
    void Load();

    QLabel *lblTitle;
    QLabel *lblSTitle;
    QLabel *lblHospital;
    QLabel *imgTitle;
    QLabel *imgHelpTip;
    QLineEdit *txtSearchStr;
    QGroupBox *fraDispWinFrame;
    ui::BoundGrid *grdDispWindow;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdSelect_Click();
    void cmdCancel_Click();
    void chooseTopRow();
    int topVisibleRow() const;
    db::Connection &conn() const;

    db::Connection *m_conn = nullptr;
    ui::ListPager *m_pager;
    QStringList m_columnsRead; // of the first page, for the headings of an empty list
    bool m_valid = false;
    QString m_code;
    QString m_description;
    bool m_loaded = false;
};

} // namespace app
