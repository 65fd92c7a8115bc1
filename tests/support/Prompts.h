#pragma once

// Scripted message boxes and file dialogs for window tests.
//
//   PromptScript script;
//   script.expect("Are you sure to close the Benevant program?", ui::Answer::Yes)
//       .title("MESSAGE").buttons(ui::Buttons::YesNo);
//   ... drive the window ...
//   // the script fails the test on a prompt it did not expect, on a prompt that differs
//   // from the next expected one, and (when it goes out of scope) on expected prompts
//   // never shown.

#include "platform/ui/FileDialogs.h"
#include "platform/ui/Prompt.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <ostream>
#include <vector>

// Readable QString values in failure messages.
#ifndef BENEVANT_QSTRING_PRINTTO
#define BENEVANT_QSTRING_PRINTTO
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
#endif

namespace uitest {

// Routes the ui layer's misuse reports (unscripted prompt, modal window with no queued
// action) to the test framework. Called by every helper header; safe to call again.
bool installFailureHandler();
inline const bool failureHandlerInstalled = installFailureHandler();

class PromptScript : public ui::PromptService
{
public:
    class Expectation
    {
    public:
        Expectation &title(const QString &t)
        {
            m_title = t;
            return *this;
        }
        Expectation &icon(ui::Icon i)
        {
            m_icon = i;
            return *this;
        }
        Expectation &buttons(ui::Buttons b)
        {
            m_buttons = b;
            return *this;
        }
        // The text need only contain this (for messages carrying a driver's text).
        Expectation &containing()
        {
            m_containing = true;
            return *this;
        }

    private:
        friend class PromptScript;
        bool isInput = false;
        QString m_text;
        bool m_containing = false;
        std::optional<QString> m_title;
        std::optional<ui::Icon> m_icon;
        std::optional<ui::Buttons> m_buttons;
        ui::Answer m_answer = ui::Answer::Ok;
        std::optional<QString> m_reply;
    };

    PromptScript();
    ~PromptScript() override;
    PromptScript(const PromptScript &) = delete;
    PromptScript &operator=(const PromptScript &) = delete;

    // The next prompt must show this text; it is answered so.
    Expectation &expect(const QString &text, ui::Answer answer);
    // The next prompt must be an input box with this text; reply nullopt cancels it.
    Expectation &expectInput(const QString &text, std::optional<QString> reply);

    // Everything shown so far, in order.
    const std::vector<ui::PromptRequest> &shown() const { return m_shown; }
    QStringList shownTexts() const;
    int pending() const { return int(m_expected.size()); }

    ui::Answer message(const ui::PromptRequest &request) override;
    std::optional<QString> input(const ui::InputRequest &request) override;

private:
    std::deque<Expectation> m_expected;
    std::vector<ui::PromptRequest> m_shown;
    ui::PromptService *m_before = nullptr;
};

// Scripted save dialog: each call returns the next queued file name ("" = cancelled).
class FileDialogScript
{
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript &expectSave(const QString &fileName);
    const std::vector<ui::FileRequest> &asked() const { return m_asked; }

private:
    std::deque<QString> m_replies;
    std::vector<ui::FileRequest> m_asked;
    ui::FileDialogs::Script m_before;
};

} // namespace uitest
