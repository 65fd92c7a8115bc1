#pragma once

// "ICD-10 Search": the clerk types the start of a code or a word of its title, the list
// follows, and a chosen row gives ICDCode and Description (Valid() true) after the window
// has closed; a cancelled search leaves both empty.

#include "platform/ui/TaskWindow.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace ui { class BoundGrid; }

class frmICDSearch : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmICDSearch(QWidget *parent = nullptr);

    bool Valid() const { return m_valid; }
    QString ICDCode() const { return m_code; }
    QString Description() const { return m_description; }

    // Lists the first codes; on the first show when not called before.
    void Load();

    QLineEdit *txtSearch;
    ui::BoundGrid *grdICD;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunSearch(const QString &text);
    void cmdSelect_Click();

    bool m_valid = false;
    QString m_code;
    QString m_description;
    bool m_loaded = false;
};
