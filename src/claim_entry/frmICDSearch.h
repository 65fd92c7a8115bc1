#pragma once

// "ICD-10 Search": the clerk types the start of a code or a word of its title, the list
// follows, and a chosen row gives ICDCode and Description (Valid() true) after the window
// has closed; a cancelled search leaves both empty.

#include "components/common/SearchPickList.h"

class frmICDSearch : public SearchPickList
{
    Q_OBJECT
public:
    explicit frmICDSearch(QWidget *parent = nullptr);

    bool Valid() const { return m_valid; }
    QString ICDCode() const { return m_code; }
    QString Description() const { return m_description; }

    ui::BoundGrid *grdICD;

protected:
    void clearResults() override;
    void fill(const QString &text) override;
    bool take(int row) override;

private:
    bool m_valid = false;
    QString m_code;
    QString m_description;
};
