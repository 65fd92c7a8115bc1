/*
 * Carries questions to the clerk and brings typed answers back, through Qt's boxes or a
 * replacement service. The convenience overloads build a request and end in the show or input that
 * takes one; there an empty title and a missing parent are filled in, and the installed service,
 * else the built-in one, is asked. On a headless run the built-in service opens nothing: it
 * reports a failure and answers as if the box had been dismissed.
 */
#include "platform/ui/Prompt.h"

#include "platform/ui/TestSeams.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {

// The enum switches here have no default label, so a compiler that checks them can point out an
// enumerator added later; the return after the switch serves a value outside the enum.
QString toString(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QStringLiteral("none");
    case Icon::Information:
        return QStringLiteral("information");
    case Icon::Warning:
        return QStringLiteral("warning");
    case Icon::Critical:
        return QStringLiteral("critical");
    case Icon::Question:
        return QStringLiteral("question");
    }
    return {};
}

QString toString(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QStringLiteral("OK");
    case Buttons::OkCancel:
        return QStringLiteral("OK/Cancel");
    case Buttons::YesNo:
        return QStringLiteral("Yes/No");
    case Buttons::YesNoCancel:
        return QStringLiteral("Yes/No/Cancel");
    }
    return {};
}

QString toString(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("Cancel");
    case Answer::Yes:
        return QStringLiteral("Yes");
    case Answer::No:
        return QStringLiteral("No");
    }
    return {};
}

bool offers(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok:
        return answer == Answer::Ok;
    case Buttons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
        // Right while OK is the one answer outside this set; an answer added to the enum would be
        // accepted here too.
        return answer != Answer::Ok;
    }
    return false;
}

// Used where no real choice was made: a box dismissed, or one that could not be shown. With a lone
// OK there is nothing to decline, so OK it is.
Answer safeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

namespace {

// MessageBoxService::message maps the result of exec back by hand, so a new answer needs an entry
// in both places.
QMessageBox::StandardButton toStandard(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons b)
{
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The message boxes a clerk sees.
class MessageBoxService final : public PromptService
{
public:
    Answer message(const PromptRequest &r) override
    {
        if (seams::headless()) {
            // Nobody can answer a box on a screenless run: waiting would hang it.
            seams::reportFailure(
                QStringLiteral("unscripted prompt \"%1\" (title \"%2\")").arg(r.text, r.title));
            return safeAnswer(r.buttons);
        }
        QMessageBox box(toQt(r.icon), r.title, r.text, toQt(r.buttons), r.parent);
        // A default the box does not offer, such as OK on a Yes/No box, is passed over as if none
        // had been given.
        if (r.defaultButton && offers(r.buttons, *r.defaultButton))
            box.setDefaultButton(toStandard(*r.defaultButton));
        switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Cancel has no case of its own: it lands here, and safeAnswer returns Cancel for both
        // button sets that offer it.
        default:
            return safeAnswer(r.buttons); // closed with Esc or the close box
        }
    }

    std::optional<QString> input(const InputRequest &r) override
    {
        if (seams::headless()) {
            seams::reportFailure(
                QStringLiteral("unscripted input box \"%1\" (title \"%2\")").arg(r.text, r.title));
            return std::nullopt;
        }
        // getText returns an empty string on Cancel as well as for an empty entry; only this flag
        // tells them apart, so an accepted empty text comes back as a value.
        bool ok = false;
        const QString text = QInputDialog::getText(
            r.parent, r.title, r.text, r.password ? QLineEdit::Password : QLineEdit::Normal,
            r.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
};

MessageBoxService &messageBoxes()
{
    static MessageBoxService s;
    return s;
}

// Returns a reference to the pointer so that install can assign through it; null means the
// built-in message boxes.
PromptService *&installed()
{
    static PromptService *s = nullptr;
    return s;
}

QWidget *defaultParent(QWidget *parent) { return parent ? parent : QApplication::activeWindow(); }

} // namespace

// Only the pointer is kept, so a service must stay alive until another, or nullptr, takes its
// place. Passing the returned pointer back later restores the earlier state.
PromptService *Prompt::install(PromptService *service)
{
    PromptService *before = installed();
    installed() = service;
    return before;
}

// Looked up at each prompt, so a change of service takes effect from the next one.
PromptService &Prompt::service() { return installed() ? *installed() : messageBoxes(); }

Answer Prompt::show(const PromptRequest &request)
{
    // Filled in on a copy, before the service is chosen, so a replacement service sees the same
    // title and parent as the real boxes would.
    PromptRequest r = request;
    if (r.title.isEmpty())
        r.title = programTitle();
    r.parent = defaultParent(r.parent);
    return service().message(r);
}

Answer Prompt::show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                    std::optional<Answer> defaultButton, QWidget *parent)
{
    // The braces fill PromptRequest by position: reordering its fields means reordering these
    // arguments.
    return show(PromptRequest{text, title, icon, buttons, defaultButton, parent});
}

void Prompt::information(const QString &text, const QString &title, QWidget *parent)
{
    // The answer is dropped, as a box with OK alone has only one to give.
    show(text, title, Icon::Information, Buttons::Ok, std::nullopt, parent);
}

void Prompt::warning(const QString &text, const QString &title, QWidget *parent)
{
    show(text, title, Icon::Warning, Buttons::Ok, std::nullopt, parent);
}

void Prompt::critical(const QString &text, const QString &title, QWidget *parent)
{
    show(text, title, Icon::Critical, Buttons::Ok, std::nullopt, parent);
}

Answer Prompt::question(const QString &text, const QString &title, Buttons buttons,
                        std::optional<Answer> defaultButton, QWidget *parent)
{
    return show(text, title, Icon::Question, buttons, defaultButton, parent);
}

std::optional<QString> Prompt::input(const InputRequest &request)
{
    InputRequest r = request;
    if (r.title.isEmpty())
        r.title = programTitle();
    r.parent = defaultParent(r.parent);
    return service().input(r);
}

std::optional<QString> Prompt::input(const QString &text, const QString &title,
                                     const QString &defaultText, QWidget *parent)
{
    // The false is the password flag: masked typing is available only through the InputRequest
    // overload.
    return input(InputRequest{text, title, defaultText, false, parent});
}

} // namespace ui
