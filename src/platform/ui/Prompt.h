#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

QString toString(Icon icon);
QString toString(Buttons buttons);
QString toString(Answer answer);
// Whether a box with these buttons can give this answer.
bool offers(Buttons buttons, Answer answer);
// The answer that does nothing: Cancel where offered, else No, else OK.
Answer safeAnswer(Buttons buttons);

struct PromptRequest
{
    QString text;
    QString title; // never empty once shown: the program's title fills it
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::optional<Answer> defaultButton; // none: the box's first button
    QWidget *parent = nullptr;
};

struct InputRequest
{
    QString text;
    QString title;
    QString defaultText;
    bool password = false; // typed characters are masked
    QWidget *parent = nullptr;
};

// Shows message boxes. The program has one; a test replaces it with a script.
class PromptService
{
public:
    virtual ~PromptService() = default;
    virtual Answer message(const PromptRequest &request) = 0;
    // The typed text, or nothing when the clerk cancelled.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
};

// Every message box of the program goes through here.
class Prompt
{
public:
    // Title of a box whose caller gives none.
    static QString programTitle() { return QStringLiteral("Benevant"); }

    static Answer show(const PromptRequest &request);
    static Answer show(const QString &text, const QString &title = QString(),
                       Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                       std::optional<Answer> defaultButton = std::nullopt,
                       QWidget *parent = nullptr);

    // Shorthands with an OK button.
    static void information(const QString &text, const QString &title = QString(),
                            QWidget *parent = nullptr);
    static void warning(const QString &text, const QString &title = QString(),
                        QWidget *parent = nullptr);
    static void critical(const QString &text, const QString &title = QString(),
                         QWidget *parent = nullptr);
    // Question icon, Yes/No unless told otherwise.
    static Answer question(const QString &text, const QString &title = QString(),
                           Buttons buttons = Buttons::YesNo,
                           std::optional<Answer> defaultButton = std::nullopt,
                           QWidget *parent = nullptr);
    static bool confirm(const QString &text, const QString &title = QString(),
                        QWidget *parent = nullptr)
    {
        return question(text, title, Buttons::YesNo, std::nullopt, parent) == Answer::Yes;
    }

    static std::optional<QString> input(const InputRequest &request);
    static std::optional<QString> input(const QString &text, const QString &title = QString(),
                                        const QString &defaultText = QString(),
                                        QWidget *parent = nullptr);

    // Replaces the service (the test script does this); nullptr restores the message boxes.
    // Returns the one that was installed before.
    static PromptService *install(PromptService *service);
    static PromptService &service();
};

} // namespace ui
