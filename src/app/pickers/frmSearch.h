#pragma once

#include "platform/ui/TaskWindow.h"

#include <QPointer>
#include <QString>

#include <array>

#include <QAbstractButton>
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class Connection;
}
namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace app {

// "Searching...": the patient search of the claim form 1 window. Set Search (and the
// opener's cmdCheckMDR button) before showing. A double-click on a patient writes its
// hospital and admission numbers to State().Form1IDNum / Form1LookupNum, enables the
// button and closes; any other close leaves both values as they were.
class frmSearch : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmSearch(QWidget *parent = nullptr);

    void setConnection(db::Connection *conn) { m_conn = conn; }

    void setSearch(const QString &text) { m_search = text; }
    // The claim form 1 window's button that a choice enables.
    void setCheckMDRButton(QAbstractButton *button) { m_checkMDR = button; }
    // Whether the window was closed by choosing a patient.
    bool Chosen() const { return m_chosen; }

    // Opening: "Advanced", the search text, the first search. On the first show when not
    // called before; throws db::DbError.
    void Load();
    // The mode sent to Medic_GetPatientList: 3 x field position + 1, 2 or 3 for Both,
    // Inpatient, Outpatient. Out of range counts as the first one ("Advanced").
    static QString searchMode(int fieldIndex, int patientType);

    QComboBox *cmbSearch;
    QLineEdit *txtSearch0;   // "txtSearch(0)"
    QPushButton *cmdSearch0; // "cmdSearch(0)"
    QGroupBox *fraList;
    ui::BoundGrid *grdAdmInfo;
    std::array<QRadioButton *, 3> OptType{}; // "OptType(0)" .. "OptType(2)"

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunSearch();
    void LayoutGrid();
    void grdAdmInfo_DblClick();
    int patientType() const;
    db::Connection &conn() const;

    db::Connection *m_conn = nullptr;
    ui::ListPager *m_pager;
    QString m_search;
    QPointer<QAbstractButton> m_checkMDR;
    bool m_chosen = false;
    bool m_loaded = false;
    // The last statement run: its search text and mode.
    QString m_lastText;
    QString m_lastMode;
    bool m_hasLast = false;
};

} // namespace app
