#pragma once

#include "app/LazyData.h"

#include "eclaims/EClaimsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QIcon>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace eclaims {

// The electronic-claims export: the clerk ticks transmittals of one day (the ticks are the
// clerk's staged set on the server, changed at every click) and writes their claims as one
// file XML<number>.xml.
class frmXML : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int MedicType READ MedicType WRITE setMedicType)
    Q_PROPERTY(QString TransDate READ TransDate WRITE setTransDate)
    Q_PROPERTY(QString TransmittalNum READ TransmittalNum WRITE setTransmittalNum)
    Q_PROPERTY(QString XMLNum READ XMLNum WRITE setXMLNum)
public:
    explicit frmXML(QWidget *parent = nullptr);
    ~frmXML() override;

    int MedicType() const { return m_medicType; }
    void setMedicType(int v) { m_medicType = v; }
    // "mm/dd/yyyy", read as such whatever the workstation's date format.
    QString TransDate() const { return m_transDate; }
    void setTransDate(const QString &v) { m_transDate = v; }
    QString TransmittalNum() const { return m_transmittalNum; }
    void setTransmittalNum(const QString &v) { m_transmittalNum = v; }
    QString XMLNum() const { return m_xmlNum; }
    void setXMLNum(const QString &v) { m_xmlNum = v; }

    // The row shows the tick picture.
    bool isTicked(int row) const;

protected:
private:
    void build();
    void Form_Load();
    void listByMemberType();
    void LoadAllTransmittals();
    void showTransmittals(const db::ResultSet &rs);
    void LoadPatientList();
    void ClearSelection();
    void GenerateXMLFile();
    QString GetXMLNum();
    void chkShowAll_Click();
    void chkSelectAll_Click();
    void grdBatch_Click(int row);
    void setTick(int row, bool on);
    QString memberTypeCode() const;
    bool dayIsValid();

    app::LazyData<EClaimsDb> data;

    int m_medicType = 0;
    QString m_transDate, m_transmittalNum, m_xmlNum;
    QDate m_day;
    bool m_listed = false; // grdBatch holds transmittals (not the one blank row)

    QCheckBox *chkShowAll, *chkSelectAll;
    ui::BoundGrid *grdBatch, *grdPatient;
    QPushButton *cmdGenerateXML, *Command1;
    QLabel *imgCheck, *imgUnCheck;
};

} // namespace eclaims
