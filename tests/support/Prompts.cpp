/*
 * Stands in for the user in window tests: scripts queue the expected prompts, input boxes and save
 * dialogs, answer them in that order and record what was asked. Each script installs itself when
 * constructed and puts its predecessor back when destroyed, so scripts must end in the reverse
 * order of their creation. Both a dialog nobody expected and an expectation never met become gtest
 * failures, while the code under test still gets an answer and runs on.
 */
#include "support/Prompts.h"

#include "platform/ui/TestSeams.h"
#include "platform/ui/UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace uitest {

namespace {
// Window tests never write the clerk's own settings: a file of this run takes their place
// (a test that checks the settings points them at a file of its own).
void redirectUserSettings()
{
    // The process id keeps copies of the test program that run at the same time from sharing one
    // file.
    static const QString path = QDir::temp().filePath(
        QStringLiteral("benevant-test-settings-%1.ini").arg(QCoreApplication::applicationPid()));
    // The initializer of a static runs once per process, so later calls do nothing. The exit
    // handler is registered after the path is built and therefore runs before the path is
    // destroyed.
    static const bool once = [] {
        ui::UserSettings::setStorageForTests(path);
        std::atexit([] { QFile::remove(path); });
        return true;
    }();
    Q_UNUSED(once);
}
} // namespace

// May be called repeatedly, as each script does: the handler is simply set again and the settings
// are redirected only the first time.
bool installFailureHandler()
{
    ui::seams::setFailureHandler(
        [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    redirectUserSettings();
    return true;
}

PromptScript::PromptScript()
{
    installFailureHandler();
    m_before = ui::Prompt::install(this);
}

PromptScript::~PromptScript()
{
    // The earlier handler is restored before the leftovers are reported.
    ui::Prompt::install(m_before);
    for (const Expectation &e : m_expected)
        ADD_FAILURE() << "expected " << (e.isInput ? "input box" : "prompt") << " \""
                      << e.m_text.toStdString() << "\" was never shown";
}

// The reference returned is to the queued entry itself, so a title or icon chained onto it takes
// effect there. It must not be used once that prompt has been answered.
PromptScript::Expectation &PromptScript::expect(const QString &text, ui::Answer answer)
{
    Expectation e;
    e.m_text = text;
    e.m_answer = answer;
    m_expected.push_back(e);
    return m_expected.back();
}

PromptScript::Expectation &PromptScript::expectInput(const QString &text,
                                                     std::optional<QString> reply)
{
    Expectation e;
    e.isInput = true;
    e.m_text = text;
    e.m_reply = std::move(reply);
    m_expected.push_back(e);
    return m_expected.back();
}

QStringList PromptScript::shownTexts() const
{
    QStringList texts;
    for (const auto &r : m_shown)
        texts << r.text;
    return texts;
}

namespace {
std::string describe(const ui::PromptRequest &r)
{
    return QStringLiteral("\"%1\" (title \"%2\", %3 icon, %4)")
        .arg(r.text, r.title, ui::toString(r.icon), ui::toString(r.buttons))
        .toStdString();
}
} // namespace

// Only the front of the queue is considered, so a prompt that comes out of order fails even if it
// is expected later.
ui::Answer PromptScript::message(const ui::PromptRequest &r)
{
    m_shown.push_back(r);
    if (m_expected.empty() || m_expected.front().isInput) {
        ADD_FAILURE() << "unexpected prompt " << describe(r)
                      << (m_expected.empty() ? std::string()
                                             : ", expected input box \"" +
                                                   m_expected.front().m_text.toStdString() + "\"");
        return ui::safeAnswer(r.buttons);
    }
    // A copy, because the entry is removed from the queue before its fields are last used.
    Expectation e = m_expected.front();
    const bool textMatches = e.m_containing ? r.text.contains(e.m_text) : r.text == e.m_text;
    // On a wrong text the expectation stays queued: the right prompt can still meet it later, and
    // if none does the destructor reports it too.
    if (!textMatches) {
        ADD_FAILURE() << "prompt " << describe(r) << " shown where \"" << e.m_text.toStdString()
                      << "\" was expected";
        return ui::safeAnswer(r.buttons);
    }
    m_expected.pop_front();
    // Title, icon and buttons are compared only if the test named them. A difference is reported,
    // but the scripted answer is still given.
    if (e.m_title && *e.m_title != r.title)
        ADD_FAILURE() << "prompt " << describe(r) << ": title should be \""
                      << e.m_title->toStdString() << "\"";
    if (e.m_icon && *e.m_icon != r.icon)
        ADD_FAILURE() << "prompt " << describe(r) << ": icon should be "
                      << ui::toString(*e.m_icon).toStdString();
    if (e.m_buttons && *e.m_buttons != r.buttons)
        ADD_FAILURE() << "prompt " << describe(r) << ": buttons should be "
                      << ui::toString(*e.m_buttons).toStdString();
    // An answer the prompt has no button for, such as Ok on a Yes/No prompt, is never returned to
    // the caller.
    if (!ui::offers(r.buttons, e.m_answer)) {
        ADD_FAILURE() << "prompt " << describe(r) << " has no "
                      << ui::toString(e.m_answer).toStdString() << " button";
        return ui::safeAnswer(r.buttons);
    }
    return e.m_answer;
}

std::optional<QString> PromptScript::input(const ui::InputRequest &r)
{
    // Recorded in the form of a prompt, so that shownTexts() lists both kinds in the order they
    // appeared.
    m_shown.push_back(ui::PromptRequest{r.text, r.title, ui::Icon::None, ui::Buttons::OkCancel,
                                        std::nullopt, r.parent});
    if (m_expected.empty() || !m_expected.front().isInput) {
        ADD_FAILURE() << "unexpected input box \"" << r.text.toStdString() << "\" (title \""
                      << r.title.toStdString() << "\")";
        return std::nullopt;
    }
    Expectation e = m_expected.front();
    const bool textMatches = e.m_containing ? r.text.contains(e.m_text) : r.text == e.m_text;
    if (!textMatches) {
        ADD_FAILURE() << "input box \"" << r.text.toStdString() << "\" shown where \""
                      << e.m_text.toStdString() << "\" was expected";
        return std::nullopt;
    }
    m_expected.pop_front();
    if (e.m_title && *e.m_title != r.title)
        ADD_FAILURE() << "input box \"" << r.text.toStdString() << "\": title should be \""
                      << e.m_title->toStdString() << "\"";
    return e.m_reply;
}

FileDialogScript::FileDialogScript()
{
    installFailureHandler();
    // The callback holds a pointer to this script, so the destructor has to replace it before the
    // object goes away.
    m_before = ui::FileDialogs::setScriptForTests([this](const ui::FileRequest &r) {
        m_asked.push_back(r);
        if (m_replies.empty()) {
            ADD_FAILURE() << "unexpected save dialog \"" << r.caption.toStdString() << "\"";
            return QString();
        }
        // Replies are handed out in the order they were queued, whatever the dialog's caption.
        QString reply = m_replies.front();
        m_replies.pop_front();
        return reply;
    });
}

FileDialogScript::~FileDialogScript()
{
    ui::FileDialogs::setScriptForTests(std::move(m_before));
    if (!m_replies.empty())
        ADD_FAILURE() << m_replies.size() << " expected save dialog(s) never shown";
}

FileDialogScript &FileDialogScript::expectSave(const QString &fileName)
{
    m_replies.push_back(fileName);
    return *this;
}

} // namespace uitest
