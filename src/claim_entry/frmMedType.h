#pragma once

// "Benevant Type": pick list of the insurer's member types. The clerk narrows the list by
// the start of the description and picks a row; VLDACode and VLDADescription hold the
// chosen pair after the window has closed, both empty when nothing was chosen.

#include "components/common/SearchPickList.h"

class frmMedType : public SearchPickList
{
    Q_OBJECT
public:
    explicit frmMedType(QWidget *parent = nullptr);

    QString VLDACode() const { return m_code; }
    QString VLDADescription() const { return m_description; }

    ui::BoundGrid *GridMedType;

protected:
    void clearResults() override;
    void fill(const QString &search) override;
    bool take(int row) override;
    // The first list shows every member type, whatever the box holds.
    QString initialSearch() const override { return QString(); }

private:
    QString m_code;
    QString m_description;
};
