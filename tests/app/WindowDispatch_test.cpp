// The window dispatch point: a request's input that the window does not have is a program
// error, never a silently empty input.
#include "app/WindowDispatch.h"

#include "platform/ui/TestSeams.h"

#include "support/Widgets.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

class frmSample : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
public:
    using QDialog::QDialog;
    QString IDNum;
};

// Collects what the ui layer reports instead of failing the test with it.
class CaughtFailures
{
public:
    CaughtFailures()
    {
        ui::seams::setFailureHandler([this](const QString &m) { messages << m; });
    }
    ~CaughtFailures() { uitest::installFailureHandler(); }
    QStringList messages;
};

} // namespace

TEST(WindowDispatch, an_input_the_window_does_not_have_is_reported_and_not_set)
{
    app::WindowDispatch::registerOpener(QStringLiteral("frmSample"),
                                        app::propertyOpener<frmSample>());
    struct Case
    {
        const char *property;
        const char *expectedIDNum;
        bool reported;
    };
    // clang-format off
    const Case cases[] = {
        {"IDNum", "000123", false},
        {"IdNum", "", true}, // misspelt: the window keeps its empty number, and it is said
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        QString seen = QStringLiteral("(not opened)");
        QStringList dynamic;
        uitest::onNextWindow<frmSample>([&](frmSample &w) {
            seen = w.IDNum;
            for (const QByteArray &name : w.dynamicPropertyNames())
                dynamic << QString::fromLatin1(name);
            w.close();
        });
        CaughtFailures failures;
        app::WindowRequest r;
        r.window = QStringLiteral("frmSample");
        r.set(QString::fromLatin1(c.property), QStringLiteral("000123"));
        app::WindowDispatch::open(r);
        EXPECT_EQ(seen, QString::fromLatin1(c.expectedIDNum));
        EXPECT_TRUE(dynamic.isEmpty()) << dynamic.join(QLatin1Char(',')).toStdString();
        if (c.reported) {
            ASSERT_EQ(failures.messages.size(), 1);
            EXPECT_EQ(failures.messages[0],
                      QStringLiteral("The window \"frmSample\" has no input \"IdNum\"."));
        } else {
            EXPECT_TRUE(failures.messages.isEmpty())
                << failures.messages.join(QLatin1Char('\n')).toStdString();
        }
    }
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmSample"));

    // An opener that reads the request itself names the inputs it takes.
    CaughtFailures failures;
    app::WindowRequest r;
    r.window = QStringLiteral("frmTransaction_UserValidation");
    r.set(QStringLiteral("Remarks"), QStringLiteral("x"))
        .set(QStringLiteral("IDNum"), QStringLiteral("1"));
    r.checkInputs({QStringLiteral("Remarks"), QStringLiteral("Idnum")});
    EXPECT_EQ(failures.messages,
              QStringList{QStringLiteral(
                  "The window \"frmTransaction_UserValidation\" has no input \"IDNum\".")});
}

#include "WindowDispatch_test.moc"
