#include "main_window/ClaimStatusPanel.h"

#include "main_window/PatientLists.h"
#include "app/WindowDispatch.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/lookups/AdmissionLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace main_window {

namespace {

// Focus, arrow keys and the right button of a list, before the grid acts on them.
class ListEvents : public QObject
{
public:
    ListEvents(ClaimStatusPanel &panel, frmBenevant &window, int tab, QObject *parent)
        : QObject(parent), m_panel(panel), m_window(window), m_tab(tab)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            ui::runGuarded([this] { m_panel.focusStep(); }, &m_window);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                ui::runGuarded([this] { m_panel.focusStep(); }, &m_window);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::RightButton) {
                if (QMenu *menu = m_panel.dataEntryPopup())
                    menu->popup(m->globalPosition().toPoint());
                return true; // the current row stays as it was
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ClaimStatusPanel &m_panel;
    frmBenevant &m_window;
    int m_tab;
};

} // namespace

ClaimStatusPanel::ClaimStatusPanel(frmBenevant &window)
    : QObject(&window)
    , m_w(window)
{
    PatientLists &lists = m_w.lists();
    for (int tab = 0; tab < 5; ++tab) {
        ui::BoundGrid *grid = lists.list(tab);
        grid->viewport()->installEventFilter(new ListEvents(*this, m_w, tab, grid));
        grid->installEventFilter(new ListEvents(*this, m_w, tab, grid));
        ui::bind(grid, &ui::BoundGrid::Click, this, [this] {
            focusStep();
            statusPanelStep();
        });
        ui::bind(grid, &ui::BoundGrid::DblClick, this, &ClaimStatusPanel::dblClickStep);
        ui::bind(grid, &ui::BoundGrid::RowColChange, this, [this, tab] { enterCellStep(tab); });
    }
    // The flags are stored only when the clerk changes a box, never when a row shows them.
    ui::bind(m_w.chkChemo, &QCheckBox::clicked, this, [this] { flagWrite(m_w.chkChemo, QStringLiteral("IsChemo")); });
    ui::bind(m_w.chkHemo, &QCheckBox::clicked, this,
             [this] { flagWrite(m_w.chkHemo, QStringLiteral("IsHemodialysis")); });
    ui::bind(m_w.chkRT, &QCheckBox::clicked, this, [this] { flagWrite(m_w.chkRT, QStringLiteral("IsRadiotherapy")); });
    ui::bind(lists.cmdPrintCM, &QPushButton::clicked, this, &ClaimStatusPanel::cmdPrintCM_Click);
}

QMenu *ClaimStatusPanel::dataEntryPopup() const
{
    QAction *item = m_w.menuAction(QStringLiteral("mnuDataEntry"));
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    return item->menu();
}

int ClaimStatusPanel::keyColumn(int tab)
{
    switch (tab) {
    case 0:
    case 4:
        return 4;
    case 2:
        return 3; // the discharged list's admission-number column
    default:
        return 1;
    }
}

QString ClaimStatusPanel::keyOf(int tab) const
{
    return m_w.lists().cell(tab, keyColumn(tab));
}

void ClaimStatusPanel::focusStep()
{
    const int tab = m_w.currentTab();
    const QString key = keyOf(tab).trimmed();
    m_w.SelectedIDNum = key;
    for (QCheckBox *c : {m_w.chkHemo, m_w.chkChemo, m_w.chkRT})
        c->setEnabled(!key.isEmpty());
    if (!key.isEmpty()) {
        const QString table = tab == 1 ? QStringLiteral("Patient_Data.tbOutPatient")
                                       : QStringLiteral("Patient_Data.tbPatient");
        db::ResultSet rs = app::Db().query(
            QStringLiteral("SELECT COALESCE(IsHemodialysis, 0) AS IsHemodialysis, COALESCE(IsChemo, 0) AS IsChemo, "
                           "COALESCE(IsRadiotherapy, 0) AS IsRadiotherapy FROM %1 WHERE IDNum = ?").arg(table),
            {key}, QStringLiteral("treatment flags"));
        if (!rs.isEmpty()) {
            m_w.chkHemo->setChecked(rs.flag(QStringLiteral("IsHemodialysis")));
            m_w.chkChemo->setChecked(rs.flag(QStringLiteral("IsChemo")));
            m_w.chkRT->setChecked(rs.flag(QStringLiteral("IsRadiotherapy")));
        }
    }
    const QString package = key.isEmpty() ? QString() : app::lookups::GetPackageName(key);
    m_w.setWindowTitle(package.isEmpty() ? QStringLiteral("Valdunia")
                                         : QStringLiteral("Valdunia (%1)").arg(package));
}

void ClaimStatusPanel::statusPanelStep()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    if (tab == 3) {
        claimForm3IDNum = lists.cell(3, 1).trimmed();
        claimForm3PatientName = lists.cell(3, 0).trimmed();
        claimForm3DCRDate = lists.cell(3, 3).trimmed();
        m_w.menuAction(QStringLiteral("mnuCF3NonMCP"))->setEnabled(true);
        m_w.menuAction(QStringLiteral("mnuCF3MCP"))->setEnabled(true);
        db::ResultSet rs = app::Db().query(QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                                           {claimForm3IDNum}, QStringLiteral("transmittal date"));
        if (!rs.isEmpty()) {
            const auto d = rs.isNull(QStringLiteral("TransDate")) ? std::nullopt
                                                                 : std::optional<QDate>(rs.date(QStringLiteral("TransDate")));
            const bool transmitted = d && *d != db::date::sentinel1900();
            lists.fraTransDate->setVisible(transmitted);
            if (transmitted)
                lists.lblTransDate->setText(db::date::toMdy(*d));
        }
    } else if (tab == 4) {
        claimForm3IDNum = lists.cell(4, 4).trimmed();
        db::ResultSet rs = app::Db().query(
            QStringLiteral("SELECT p.TransDate, COALESCE(e.LastName, '') AS LastName, COALESCE(e.FirstName, '') AS FirstName, "
                           "COALESCE(p.PaymentDenied, 0) AS PaymentDenied, COALESCE(p.istagrth, 0) AS istagrth "
                           "FROM Benevant.tbMedPatient p LEFT JOIN Password.tbpasswordmaster e "
                           "ON e.EmployeeID = p.TransUserID WHERE p.IDNum = ?"),
            {claimForm3IDNum}, QStringLiteral("transmitted by"));
        if (!rs.isEmpty()) {
            const bool transmitted = !rs.isNull(QStringLiteral("TransDate"))
                                     && rs.date(QStringLiteral("TransDate")) != db::date::sentinel1900();
            lists.fraTransBy->setVisible(transmitted);
            if (transmitted)
                lists.lblName->setText(rs.text(QStringLiteral("LastName")) + QStringLiteral(" , ")
                                       + rs.text(QStringLiteral("FirstName")));
            const bool denied = rs.flag(QStringLiteral("PaymentDenied"));
            const bool rth = rs.flag(QStringLiteral("istagrth"));
            lists.lblDeied->setVisible(denied);
            lists.lblRTH->setVisible(rth);
            if (denied || rth)
                lists.fraTransBy->setVisible(true);
        }
    }
}

void ClaimStatusPanel::dblClickStep()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    if (tab == 4 && lists.directFilerChosen() && !lists.cell(4, 4).isEmpty()) {
        if (ui::Prompt::show(QStringLiteral("Are you sure you want to delete this record?"), QStringLiteral("Message"),
                             ui::Icon::Information, ui::Buttons::YesNo, std::nullopt, &m_w)
            == ui::Answer::Yes) {
            app::Db().call(QStringLiteral("Benevant..Medic_DeleteDirectFiling"), {lists.cell(4, 4).trimmed()});
            lists.LoadLists(4);
            lists.searchButton(4)->setEnabled(false);
        }
    }
    focusStep();
    if (tab == 0 || tab == 1) {
        app::WindowRequest r;
        r.window = QStringLiteral("frmPatientAccount");
        r.parent = &m_w;
        r.set(QStringLiteral("HospNum"), m_w.GetHospitalNumber());
        app::WindowDispatch::open(r);
    }
}

void ClaimStatusPanel::enterCellStep(int tab)
{
    if (tab == 2) {
        PatientLists &lists = m_w.lists();
        lists.LoadSubReceivableList(lists.cell(2, 2));
    }
}

void ClaimStatusPanel::flagWrite(QCheckBox *box, const QString &column)
{
    static const QStringList allowed = {QStringLiteral("IsChemo"), QStringLiteral("IsHemodialysis"),
                                        QStringLiteral("IsRadiotherapy")};
    if (!allowed.contains(column))
        return;
    const int tab = m_w.currentTab();
    const QString key = keyOf(tab);
    if (key.trimmed().isEmpty())
        return;
    const QString table = tab == 1 ? QStringLiteral("Patient_Data.tbOutPatient")
                                   : QStringLiteral("Patient_Data.tbPatient");
    app::Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?").arg(table, column),
                      {box->isChecked() ? 1 : 0, key}, QStringLiteral("treatment flag"));
}

void ClaimStatusPanel::clearFlagBoxes()
{
    for (QCheckBox *c : {m_w.chkChemo, m_w.chkHemo, m_w.chkRT})
        c->setChecked(false);
}

void ClaimStatusPanel::cmdPrintCM_Click()
{
    PatientLists &lists = m_w.lists();
    if (lists.cell(3, 6) != QLatin1String("True"))
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView3");
    r.parent = &m_w;
    r.set(QStringLiteral("IDNum"), lists.cell(3, 1)).set(QStringLiteral("WhatReport"), 18);
    app::WindowDispatch::open(r);
}

} // namespace main_window
