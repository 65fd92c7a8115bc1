#pragma once

#include "computation/ComputationDb.h"

#include "platform/ui/TaskWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class BoundGrid;
}

// "Relative Value Scale New Version": the relative value scale as a tree of classifications
// and procedures, with a text search; OK hands the caller the procedure's code and points.
// Closed without OK it hands nothing: TheresSelection stays False.
class frmRVS : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString RVSCode READ RVSCode)
    Q_PROPERTY(QString RVSClassification READ RVSClassification)
    Q_PROPERTY(QString RVSDescription READ RVSDescription)
    Q_PROPERTY(db::Ratio RVSPoints READ RVSPoints)
    Q_PROPERTY(bool TheresSelection READ TheresSelection)
public:
    explicit frmRVS(QWidget *parent = nullptr);

    QString RVSCode() const { return m_code; }
    QString RVSClassification() const { return m_classification; }
    QString RVSDescription() const { return m_description; }
    db::Ratio RVSPoints() const { return m_points; }
    bool TheresSelection() const { return m_selected; }

    void Form_Load();

protected:
private:
    static QString codeOf(const QString &key);
    void selectNode(QTreeWidgetItem *item);
    void cmdOK_Click();
    void cmdSearch_Click();

    computation::ComputationDb m_db;
    QTreeWidget *tvRVS = nullptr;
    QLabel *lblRVSCode = nullptr, *lblRUV = nullptr;
    QLineEdit *txtDescription = nullptr, *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdOK = nullptr, *cmdExit = nullptr;
    QString m_code, m_classification, m_description;
    db::Ratio m_points;
    bool m_selected = false;
};

// "Search RVS": the codes a text finds; OK gives the current row's code in RVS.
class frmRVSSearch : public ui::TaskWindow
{
    Q_OBJECT
public:
    frmRVSSearch(const QString &searchString, QWidget *parent = nullptr);
    QString RVS;

private:
    void cmdOK_Click();
    ui::BoundGrid *flexMSH = nullptr;
    bool m_hasRows = false;
};
