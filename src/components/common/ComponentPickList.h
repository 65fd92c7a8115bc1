#pragma once

#include "components/common/SearchPickList.h"

#include "platform/db/ResultSet.h"

#include <QString>

#include <functional>

// The pick list of a list component: the rows matching the typed text, the code in the first
// column and the name in the second; Select gives the chosen row's code.
class ComponentPickList : public SearchPickList
{
    Q_OBJECT
public:
    struct Columns
    {
        QString formatString; // "<Member #|<Name of Member"
        int codeWidth = 1500; // twips
        int nameWidth = 5000;
    };
    ComponentPickList(const QString &objectName, const QString &title, const Columns &columns,
                      std::function<db::ResultSet(const QString &)> rows,
                      QWidget *parent = nullptr);

    // What the clerk chose; empty when nothing was.
    QString Chosen() const { return m_chosen; }

protected:
    void clearResults() override { m_chosen.clear(); }
    void fill(const QString &text) override;
    bool take(int row) override;

private:
    Columns m_columns;
    std::function<db::ResultSet(const QString &)> m_rows;
    QString m_chosen;
};

// Shows the pick list modally with the filter typed in; the chosen code, or empty.
QString showPickList(ComponentPickList &list, const QString &filter);
