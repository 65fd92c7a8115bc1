// The splash's design state and its picture for the client that has its own.
#include "app/HospitalSettings.h"
#include "program/frmSplash.h"

#include "support/Widgets.h"

#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points BENEVANT_HOME at a folder for as long as the object lives and puts the earlier value back
// at scope exit, so a failed ASSERT that returns early restores it too.
struct ProgramFolder
{
    explicit ProgramFolder(const QString &dir)
        : before(qgetenv("BENEVANT_HOME"))
    {
        qputenv("BENEVANT_HOME", dir.toUtf8());
    }
    ~ProgramFolder() { qputenv("BENEVANT_HOME", before); }
    QByteArray before;
};

} // namespace

TEST(Splash, starts_at_zero_of_twelve_with_exit_hidden)
{
    // The settings are global to the process, so they are reset before the splash is built; a
    // client name left by another test could otherwise reach it.
    app::Settings() = app::HospitalSettings();
    frmSplash splash;
    EXPECT_EQ(splash.pb->minimum(), 0);
    EXPECT_EQ(splash.pb->maximum(), 12);
    EXPECT_EQ(splash.pb->value(), 0);
    EXPECT_EQ(uitest::text(&splash, QStringLiteral("lblLoad")),
              QStringLiteral("               Loading..."));
    EXPECT_EQ(uitest::text(&splash, QStringLiteral("cmdExit")), QStringLiteral("EXIT"));
    // A Qt child widget is not visible until its window is, so the hidden exit button proves
    // something only after show().
    splash.show();
    EXPECT_FALSE(uitest::isShown(&splash, QStringLiteral("cmdExit")));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(Splash, start_logo_only_for_its_client_and_only_when_readable)
{
    QTemporaryDir dir;
    // Declared after `dir`, so it is destroyed first: the variable stops naming the folder before
    // the folder is deleted.
    ProgramFolder folder(dir.path());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);

    // clang-format off
    const struct { const char *client; bool file; bool garbage; bool expected; } cases[] = {
        {"VTLORB", true, false, true},
        {"YBAV", true, false, false},
        {"VTLORB", false, false, false},   // no file: the built-in picture, start-up goes on
        {"VTLORB", true, true, false},     // unreadable file
        {"vtlorb", true, false, false},    // client codes compare exactly
    };
    // clang-format on
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("STARTLOGO.JPG"));
        // Every row uses the same path. Without the removal, the third row (no file) would find
        // the picture saved by the second.
        QFile::remove(path);
        if (c.file && !c.garbage) {
            ASSERT_TRUE(logo.save(path, "JPG"));
        }
        // The file closes at the end of this block, so its text is on disk before the splash is
        // built.
        if (c.garbage) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        app::Settings().ClientName = QString::fromLatin1(c.client);
        frmSplash splash;
        EXPECT_EQ(splash.showsStartLogo(), c.expected) << c.client << " file=" << c.file;
    }
    app::Settings() = app::HospitalSettings();
}
