#pragma once

#include "platform/ui/ModalHost.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// The one place where the main window's commands open the task windows of the other areas.
// A command runs its own checks, then asks for a window by its class name with the input
// properties it sets. An area makes its window reachable by registering an opener under
// that name (see BENEVANT_WINDOW_OPENER below); until one is registered the clerk is told
// that the window is not available in this build.
namespace app {

struct WindowRequest
{
    QString window;                                       // class name, "frmMedComputationACR"
    std::vector<std::pair<QString, QVariant>> properties; // set in this order before showing
    bool modal = true;
    QWidget *parent = nullptr;

    WindowRequest &set(const QString &name, const QVariant &value)
    {
        properties.emplace_back(name, value);
        return *this;
    }
    QVariant property(const QString &name) const;
    // For an opener that reads the request itself: every property set must be one of
    // `inputs`; any other (a misspelt name) is reported as a program error.
    void checkInputs(const QStringList &inputs) const;

    // What the clerk asked for, when the window's own caption does not say it (an item of the
    // reports-and-logbooks window); names it in the "not available" message.
    QString caption;
};

struct WindowResult
{
    bool opened = false; // false: no opener is registered, the clerk was told so
    QVariantMap values;  // result properties read after a modal window closed ("SavedEntry")

    bool flag(const QString &name) const { return values.value(name).toBool(); }
};

using WindowOpener = std::function<WindowResult(const WindowRequest &request)>;

class WindowDispatch
{
public:
    // Registers (or replaces) the opener of a window.
    static void registerOpener(const QString &window, WindowOpener opener);
    static void unregisterOpener(const QString &window);
    static bool hasOpener(const QString &window);
    // The opener registered under the name; empty when none is.
    static WindowOpener opener(const QString &window);
    static QStringList registeredWindows();

    // Opens the window through its opener, or tells the clerk it is not available.
    static WindowResult open(const WindowRequest &request);
    static WindowResult open(const QString &window, QWidget *parent = nullptr)
    {
        WindowRequest r;
        r.window = window;
        r.parent = parent;
        return open(r);
    }

    // The clerk's name of a window, for the message.
    static QString caption(const QString &window);
    static QString notAvailableText(const QString &window);
    static QString notAvailableText(const WindowRequest &request);

    // A request set a property the window does not have: reported as a program error (a
    // failed test, a stop in a debug build, a logged error in a release build); the
    // property is not set.
    static void reportUnknownInput(const QString &window, const QString &property);

    // Modeless windows opened through the dispatch that are still open.
    static QList<QWidget *> openModelessWindows();
    // Remembers a modeless window (the generic opener does this itself).
    static void trackModeless(QWidget *window);
};

// The generic opener of a window class with Q_PROPERTYs named as the request's properties:
// creates it, sets the properties, shows it (modally through the modal host, or modeless
// and deleted when closed), and reads `results` back after a modal window closes. A
// property the class does not declare is reported (WindowDispatch::reportUnknownInput), not
// set as a dynamic property the window never reads.
template <typename W> WindowOpener propertyOpener(QStringList results = {})
{
    return [results](const WindowRequest &request) {
        WindowResult r;
        r.opened = true;
        auto *w = new W(request.parent);
        for (const auto &[name, value] : request.properties) {
            const QByteArray key = name.toLatin1();
            if (w->metaObject()->indexOfProperty(key.constData()) < 0) {
                WindowDispatch::reportUnknownInput(request.window, name);
                continue;
            }
            w->setProperty(key.constData(), value);
        }
        if (!request.modal) {
            w->setAttribute(Qt::WA_DeleteOnClose, true);
            WindowDispatch::trackModeless(w);
            w->show();
            return r;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w))
            ui::ModalHost::exec(*dialog);
        else
            ui::ModalHost::showModal(*w);
        for (const QString &name : results)
            r.values.insert(name, w->property(name.toLatin1().constData()));
        delete w;
        return r;
    };
}

namespace detail {
struct OpenerRegistrar
{
    OpenerRegistrar(const char *window, WindowOpener opener)
    {
        WindowDispatch::registerOpener(QString::fromLatin1(window), std::move(opener));
    }
};
} // namespace detail

} // namespace app

#define BNV_OPENER_CONCAT_(a, b) a##b
#define BNV_OPENER_CONCAT(a, b) BNV_OPENER_CONCAT_(a, b)
// In the window's own .cpp:
//   BENEVANT_WINDOW_OPENER("frmMedComputationACR",
//                          app::propertyOpener<frmMedComputationACR>({"SavedEntry"}));
#define BENEVANT_WINDOW_OPENER(window, opener)                                                     \
    static const ::app::detail::OpenerRegistrar BNV_OPENER_CONCAT(bnv_opener_, __LINE__)(window,   \
                                                                                         opener)
