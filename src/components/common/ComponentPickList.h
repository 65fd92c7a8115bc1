#pragma once

#include "components/common/SearchPickList.h"

#include "platform/db/ResultSet.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class ListPager;
}

// The pick list of a list component: the rows matching the typed text, the code in the first
// column and the name in the second, read a page at a time (ui::ListPager); Select gives the
// chosen row's code.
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
    // The matches of a typed text after the first `offset`, at most `count`, in one order.
    using Rows = std::function<db::ResultSet(const QString &typed, qint64 offset, qint64 count)>;
    ComponentPickList(const QString &objectName, const QString &title, const Columns &columns,
                      Rows rows, QWidget *parent = nullptr);

    // What the clerk chose; empty when nothing was.
    QString Chosen() const { return m_chosen; }

protected:
    void clearResults() override { m_chosen.clear(); }
    void fill(const QString &text) override;
    bool take(int row) override;

private:
    Columns m_columns;
    Rows m_rows;
    ui::ListPager *m_pager;
    QStringList m_columnsRead; // of the search's first page, for its headings when it is empty
    QString m_chosen;
};

// Shows the pick list modally with the filter typed in; the chosen code, or empty.
QString showPickList(ComponentPickList &list, const QString &filter);
