#pragma once

// A control of an entry window's page that is built on its first showing. While the window
// loads a claim, what the load writes into a control of a page not yet built is held by the
// handle (the text of a box, the mark of an option, the date of a picker, a combo's items and
// choice, a grid's rows and cells) and read back from it; building the page puts the held
// values into its controls in the order they were written. Anything else (`->`, the control as
// a plain pointer) builds the page first, so code that reaches a control always finds it,
// filled as loaded. Outside a load a write builds the page and goes to the control, so that
// the window's change marks and handlers see it as they always did.

#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace entry_pages {

// The date every date picker of the pages opens at (none given).
inline const QDate kPickerOpening{1900, 1, 1};

// The owner of the pages: the window, which builds a page and says whether it is loading.
class Pages
{
public:
    virtual void buildPage(int page) = 0;
    virtual bool holdsValues() const = 0;

protected:
    ~Pages() = default;
};

template <typename T> class PageControl
{
public:
    PageControl(Pages *owner, int page)
        : m_owner(owner)
        , m_page(page)
    {}
    // The page builder gives the handle its control (or a window its own control outside
    // the pages).
    PageControl &operator=(T *control)
    {
        m_control = control;
        return *this;
    }

    T *get() const
    {
        if (!m_control && m_owner)
            m_owner->buildPage(m_page);
        return m_control;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }
    // The control when its page is built, else null; builds nothing.
    T *peek() const { return m_control; }
    bool built() const { return m_control != nullptr; }

    // Puts what was held into the control just built, in the order it was written.
    void replay()
    {
        if (!m_control)
            return;
        std::vector<std::function<void(T *)>> pending;
        pending.swap(m_pending);
        for (auto &f : pending)
            f(m_control);
    }

    // Boxes.
    void setText(const QString &text) requires std::is_base_of_v<QLineEdit, T>
    {
        if (hold([text](T *c) { c->setText(text); }))
            m_text = text;
    }
    QString text() const requires std::is_base_of_v<QLineEdit, T>
    {
        // As a box gives it: never null (a null text would be stored as NULL).
        if (m_control)
            return m_control->text();
        return m_text.isNull() ? QString::fromLatin1("") : m_text;
    }

    // Check boxes and options.
    void setChecked(bool on) requires std::is_base_of_v<QAbstractButton, T>
    {
        if (hold([on](T *c) { c->setChecked(on); }))
            m_checked = on;
    }
    bool isChecked() const requires std::is_base_of_v<QAbstractButton, T>
    {
        return m_control ? m_control->isChecked() : m_checked;
    }

    // Any control.
    void setEnabled(bool on)
    {
        hold([on](T *c) { c->setEnabled(on); });
    }

    // Date pickers.
    void setDate(const QDate &date) requires std::is_base_of_v<QDateEdit, T>
    {
        if (hold([date](T *c) { c->setDate(date); }))
            m_date = date;
    }
    QDate date() const requires std::is_base_of_v<QDateEdit, T>
    {
        return m_control ? m_control->date() : m_date;
    }

    // Combos.
    void clear() requires std::is_base_of_v<QComboBox, T>
    {
        if (hold([](T *c) { c->clear(); })) {
            m_items.clear();
            m_index = -1;
        }
    }
    void addItem(const QString &text) requires std::is_base_of_v<QComboBox, T>
    {
        if (hold([text](T *c) { c->addItem(text); })) {
            m_items << text;
            if (m_index < 0)
                m_index = 0;
        }
    }
    void setCurrentIndex(int index) requires std::is_base_of_v<QComboBox, T>
    {
        if (hold([index](T *c) { c->setCurrentIndex(index); }))
            m_index = index >= 0 && index < m_items.size() ? index : -1;
    }
    int currentIndex() const requires std::is_base_of_v<QComboBox, T>
    {
        return m_control ? m_control->currentIndex() : m_index;
    }
    int findText(const QString &text) const requires std::is_base_of_v<QComboBox, T>
    {
        return m_control ? m_control->findText(text) : int(m_items.indexOf(text));
    }
    QString currentText() const requires std::is_base_of_v<QComboBox, T>
    {
        return m_control ? m_control->currentText() : m_items.value(m_index);
    }

    // Grids: the rows the page's set-up gives the grid, then its cells as written.
    void holdRows(int rows) requires std::is_base_of_v<ui::GridEntry, T>
    {
        if (!m_control)
            m_rows = rows;
    }
    int Rows() const requires std::is_base_of_v<ui::GridEntry, T>
    {
        return m_control ? m_control->Rows() : m_rows;
    }
    void setRows(int rows) requires std::is_base_of_v<ui::GridEntry, T>
    {
        if (!hold([rows](T *c) { c->setRows(rows); }))
            return;
        m_rows = rows;
        for (auto it = m_cells.begin(); it != m_cells.end();)
            it = it.key().first >= rows ? m_cells.erase(it) : std::next(it);
    }
    QString TextMatrix(int row, int col) const requires std::is_base_of_v<ui::GridEntry, T>
    {
        return m_control ? m_control->TextMatrix(row, col) : m_cells.value({row, col});
    }
    void setTextMatrix(int row, int col,
                       const QString &text) requires std::is_base_of_v<ui::GridEntry, T>
    {
        if (row < 0 || row >= Rows())
            return;
        if (hold([row, col, text](T *c) { c->setTextMatrix(row, col, text); }))
            m_cells.insert({row, col}, text);
    }
    db::Money amountAt(int row, int col) const requires std::is_base_of_v<ui::GridEntry, T>
    {
        return ui::GridEntry::cellAmount(TextMatrix(row, col));
    }
    // The total of a column over the rows under the heading and above `totalRow`.
    void ComputeTotal(int col, int totalRow,
                      int targetCol) requires std::is_base_of_v<ui::GridEntry, T>
    {
        if (m_control) {
            m_control->ComputeTotal(col, totalRow, targetCol);
            return;
        }
        if (!m_owner->holdsValues()) {
            get()->ComputeTotal(col, totalRow, targetCol);
            return;
        }
        db::Money sum;
        for (int r = 1; r < totalRow; ++r)
            sum += amountAt(r, col);
        setTextMatrix(totalRow, targetCol, db::text::plain(sum));
    }

private:
    // Writes to the control, or holds the write while the window loads: true when held.
    bool hold(std::function<void(T *)> write)
    {
        if (!m_control && !m_owner->holdsValues())
            get();
        if (m_control) {
            write(m_control);
            return false;
        }
        m_pending.push_back(std::move(write));
        return true;
    }

    Pages *m_owner;
    int m_page;
    T *m_control = nullptr;
    std::vector<std::function<void(T *)>> m_pending;
    QString m_text;
    bool m_checked = false;
    QDate m_date = kPickerOpening;
    QStringList m_items;
    int m_index = -1;
    int m_rows = 0;
    QHash<std::pair<int, int>, QString> m_cells;
};

// N handles of one page, for a row of like controls.
template <typename T, size_t N> std::array<PageControl<T>, N> pageControls(Pages *owner, int page)
{
    return [&]<size_t... I>(std::index_sequence<I...>)
    {
        return std::array<PageControl<T>, N>{{PageControl<T>((void(I), owner), page)...}};
    }
    (std::make_index_sequence<N>());
}

} // namespace entry_pages
