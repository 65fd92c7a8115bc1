#pragma once

#include "platform/ui/Bind.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QEvent>
#include <QList>
#include <QString>

#include <functional>

namespace ui {

// Base of the task windows: Enter moves to the next field, Esc closes (through
// queryClose), F-keys press buttons, message boxes go through the prompt service, modal
// windows through the modal host, and every handler bound with bind() runs under one guard
// that shows a database error instead of letting it escape the event loop.
class TaskWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget *parent = nullptr);

    // Unsaved work: setDirty() is the one call that marks it (setDirty(false) once saved or
    // loaded); while a Filling lives, marking does nothing.
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty = true);

    // Which changes of a control mark the window dirty: only the clerk's own (a typed edit,
    // a click, a choice from the list), or also the values code sets (for controls watched
    // only once the window is loaded). The signals are those of docs/windows.md.
    enum class ChangesBy { Clerk, Anyone };
    // Marks the window dirty on each change of these controls: line edits, text boxes,
    // buttons that check, option buttons, combo boxes, date and number boxes and editable
    // grids. A control of another kind is a program error.
    void markDirtyOnChange(const QList<QWidget *> &controls, ChangesBy by = ChangesBy::Clerk);
    // The same for every such control the window holds now (of the buttons, those that
    // check), or of those under `under` (a part built later).
    void markDirtyOnAnyChange(ChangesBy by = ChangesBy::Clerk, QWidget *under = nullptr);

    // While one lives the window's controls are being filled by code (a load, a clearing):
    // what it writes is no change of the clerk's, so setDirty() marks nothing.
    class Filling
    {
    public:
        explicit Filling(TaskWindow *window)
            : m_window(window)
        {
            ++m_window->m_filling;
        }
        ~Filling() { --m_window->m_filling; }
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        TaskWindow *m_window;
    };

    // Shows this window modally through the modal host; returns the dialog result. A window
    // whose opening failed is not shown (Rejected).
    int showModal() { return m_openFailed ? int(Rejected) : ModalHost::exec(*this); }

    // What a failure of the load run on the first show does. `Told`: it runs under guard(), so
    // the failure is told and the window keeps what was loaded until then. `Closes`: the load
    // is the window's opening step, under openGuarded(), so a failure closes the window.
    enum class LoadFailure { Told, Closes };

    // True once the window's opening step failed: it stays closed.
    bool openFailed() const { return m_openFailed; }

    // A window whose opening failed never shows.
    void setVisible(bool visible) override;
    int exec() override;
    void open() override;

    // Closing by Esc, the close box or reject() asks queryClose() first.
    void reject() override;

Q_SIGNALS:
    void dirtyChanged(bool dirty);

protected:
    bool event(QEvent *e) override;
    // The first show runs the load (below) once.
    void showEvent(QShowEvent *event) override;

    // The window's load (its Form_Load), run once on its first show (see LoadFailure).
    void loadOnFirstShow(std::function<void()> load, LoadFailure failure = LoadFailure::Told);
    template <typename W>
    void loadOnFirstShow(void (W::*load)(), LoadFailure failure = LoadFailure::Told)
    {
        loadOnFirstShow([this, load] { (static_cast<W *>(this)->*load)(); }, failure);
    }
    // Steps that follow a load that did not fail (the window guards each itself).
    virtual void afterLoad() {}
    // Whatever the load marked, the window is clean once it ran (also after a failure).
    void cleanAfterLoad() { m_cleanAfterLoad = true; }
    // True from the first show on (while the load runs too).
    bool isLoaded() const { return m_loaded; }

    // Return false to keep the window open (the "Are you sure to close" questions).
    virtual bool queryClose() { return true; }

    // F1..F4 of the computation windows.
    void mapFunctionKey(int key, QAbstractButton *button) { m_fkeys->map(key, button); }
    // Entry windows want Enter-as-Tab; a window that uses Enter itself turns it off.
    void setEnterMovesToNextField(bool on);

    bool guard(const std::function<void()> &handler) { return runGuarded(handler, this); }

    // The opening step (the load, and whatever it writes on the server): run under the
    // guard, and when it fails the clerk is told what failed and that the window is not
    // opened; the window then stays closed (closes if already shown), its controls disabled,
    // so that nothing is saved from a window half loaded. Returns false when it failed.
    bool openGuarded(const std::function<void()> &load);

    // ui::bind with this window as the context: the handler (a member function of the
    // window, or any callable) runs under guard(); it may take fewer arguments than the
    // signal gives.
    template <typename Sender, typename Signal, typename Class, typename... Args>
    QMetaObject::Connection bind(Sender *sender, Signal signal, void (Class::*handler)(Args...))
    {
        return ui::bind(sender, signal, static_cast<Class *>(this), handler);
    }
    template <typename Sender, typename Signal, typename Handler>
    requires(!std::is_member_function_pointer_v<std::decay_t<Handler>>) QMetaObject::Connection
        bind(Sender *sender, Signal signal, Handler handler)
    {
        return ui::bind(sender, signal, static_cast<QObject *>(this), std::move(handler));
    }

    // Prompt shorthands with this window as parent.
    Answer ask(const QString &text, const QString &title = QString(),
               Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question,
               std::optional<Answer> defaultButton = std::nullopt)
    {
        return Prompt::show(text, title, icon, buttons, defaultButton, this);
    }
    void tell(const QString &text, const QString &title = QString(), Icon icon = Icon::Information)
    {
        Prompt::show(text, title, icon, Buttons::Ok, std::nullopt, this);
    }

private:
    FunctionKeys *m_fkeys;
    EnterAsTab *m_enterAsTab = nullptr;
    static QEvent::Type closeAfterFailedOpening();

    bool m_dirty = false;
    bool m_openFailed = false;
    std::function<void()> m_load;
    LoadFailure m_loadFailure = LoadFailure::Told;
    bool m_loaded = false;
    bool m_cleanAfterLoad = false;
    int m_filling = 0;
};

// A task window that takes an admission number: the opener sets IDNum (by name through the
// window dispatch, or directly) before the show.
class IDNumWindow : public TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
public:
    explicit IDNumWindow(QWidget *parent = nullptr)
        : TaskWindow(parent)
    {}

    QString IDNum;
};

} // namespace ui
