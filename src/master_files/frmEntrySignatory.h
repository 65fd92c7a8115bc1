/*
 * Declares the window that takes in one signatory and carries its fields as Qt properties, so that
 * code knowing just the property names can set them. The setters do nothing but store the value:
 * none checks it or refreshes a box. A box therefore shows a property only once window code has
 * copied it there.
 */
#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace master_files {

// Adds (Mode 1) or edits (Mode 2) one signatory; Updated tells the list whether it saved.
class frmEntrySignatory : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString SignatoryName READ SignatoryName WRITE setSignatoryName)
    Q_PROPERTY(QString OfficialCapacity READ OfficialCapacity WRITE setOfficialCapacity)
    Q_PROPERTY(int code READ code WRITE setCode)
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(bool TransmittalSignatory READ TransmittalSignatory WRITE setTransmittalSignatory)
    Q_PROPERTY(bool Updated READ Updated)
public:
    explicit frmEntrySignatory(QWidget *parent = nullptr);
    ~frmEntrySignatory() override;

    int Mode() const { return m_mode; }
    void setMode(int v) { m_mode = v; }
    QString SignatoryName() const { return m_name; }
    void setSignatoryName(const QString &v) { m_name = v; }
    QString OfficialCapacity() const { return m_capacity; }
    void setOfficialCapacity(const QString &v) { m_capacity = v; }
    int code() const { return m_code; }
    void setCode(int v) { m_code = v; }
    bool Active() const { return m_active; }
    void setActive(bool v) { m_active = v; }
    bool TransmittalSignatory() const { return m_transmittal; }
    void setTransmittalSignatory(bool v) { m_transmittal = v; }
    // Without a WRITE part or a setter, a caller can read the result but cannot change it.
    bool Updated() const { return m_updated; }

    // These pointers get no initial value here, so nothing may use them before they are assigned.
    QLineEdit *txtSignatory[3];
    QCheckBox *chekStatus, *chkTransmittalSig;
    QPushButton *cmdSave, *cmdClose;

protected:
    bool queryClose() override;

private:
    void Form_Load();
    void cmdSave_Click();

    app::LazyData<MasterFilesDb> data;
    // A caller that sets nothing gets an add with code 0, empty texts and both switches off.
    int m_mode = 1;
    QString m_name, m_capacity;
    int m_code = 0;
    bool m_active = false, m_transmittal = false, m_updated = false;
};

} // namespace master_files
