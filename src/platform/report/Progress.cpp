#include "platform/report/Progress.h"

#include "platform/ui/TestSeams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace report {

namespace {

// The dialog is a child of the window that asked: that window may close first and take it.
struct ProgressState
{
    QString label;
    QPointer<QWidget> parent;
    QPointer<QProgressDialog> dialog;
    QElapsedTimer started;
    ~ProgressState() { delete dialog.data(); }
};

} // namespace

ProgressFn progressWindow(const QString &label, QWidget *parent)
{
    if (ui::seams::headless())
        return [](int, int) { return true; };
    auto state = std::make_shared<ProgressState>();
    state->label = label;
    state->parent = parent;
    return [state](int done, int total) {
        if (!state->dialog) {
            auto *d =
                new QProgressDialog(state->label, QCoreApplication::translate("report", "Cancel"),
                                    0, 0, state->parent.data());
            d->setObjectName(QStringLiteral("dlgReportProgress"));
            d->setWindowModality(Qt::WindowModal);
            d->setAutoClose(false);
            d->setAutoReset(false);
            d->setMinimumDuration(700);
            state->dialog = d;
            state->started.start();
        }
        QProgressDialog &d = *state->dialog;
        const int max = std::max(0, total);
        if (d.maximum() != max)
            d.setMaximum(max);
        d.setValue(max > 0 ? std::clamp(done, 0, max) : 0);
        // A job whose length is not known yet shows too once it has taken a moment.
        if (!d.isVisible() && state->started.elapsed() >= d.minimumDuration())
            d.show();
        // setValue handles the events (the Cancel button) only when the value moves.
        if (d.isVisible())
            QCoreApplication::processEvents();
        return !d.wasCanceled();
    };
}

} // namespace report
