#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace ui {

// Every modal window is shown through here. The program gets QDialog::exec; a test queues
// actions that run on the next windows shown, while each is open inside its own event loop
// (so timers, nested windows and prompts work as for the clerk).
class ModalHost
{
public:
    using ShownHook = std::function<void(QWidget *window)>;

    // Shows the dialog modally and returns its result code once it is closed.
    static int exec(QDialog &dialog);
    // Shows any window application-modal and returns once it is hidden or destroyed.
    static void showModal(QWidget &window);

    // Queues an action for the next modal window shown (first queued, first used). The
    // action should close the window; one that leaves it open is reported and the window
    // is rejected, so a test never hangs.
    static void onNextShown(ShownHook hook);
    static int pendingHooks();
    static void clearHooks();
    // How many modal windows were shown since the start (tests count openings with it).
    static int shownCount();
};

} // namespace ui
