#pragma once

// "Benevant Type": pick list of the insurer's member types. The clerk narrows the list by
// the start of the description and picks a row; VLDACode and VLDADescription hold the
// chosen pair after the window has closed, both empty when nothing was chosen.

#include "platform/ui/TaskWindow.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace ui { class BoundGrid; }

class frmMedType : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmMedType(QWidget *parent = nullptr);

    QString VLDACode() const { return m_code; }
    QString VLDADescription() const { return m_description; }

    // Empties the results and lists every member type; on the first show when not called
    // before.
    void Load();

    QLineEdit *txtSearch;
    ui::BoundGrid *GridMedType;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadBenevantType(const QString &search);
    void cmdSelect_Click();

    QString m_code;
    QString m_description;
    bool m_loaded = false;
};
