/*
 * Runs the calculator launcher and the save dialog with nobody at the screen. The calculator tests
 * point PATH at a temporary folder, so what can be found depends on the test alone. Prompts and
 * file dialogs are answered by script objects, set up before the call they answer.
 */
#include "support/Prompts.h"

#include "platform/ui/Calculator.h"
#include "platform/ui/FileDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// PATH for the length of a test.
class ScopedPath
{
public:
    explicit ScopedPath(const QString &path)
        : m_old(qgetenv("PATH"))
    {
        // The environment belongs to the whole process, so the destructor puts the old value back,
        // also when an ASSERT leaves the test early.
        qputenv("PATH", path.toUtf8());
    }
    ~ScopedPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

} // namespace

TEST(Calculator, tells_the_clerk_plainly_when_there_is_none)
{
    QTemporaryDir empty;
    ScopedPath path(empty.path());
    uitest::PromptScript script;
    script.expect(ui::Calculator::notFoundMessage(), ui::Answer::Ok).title("Benevant");
    EXPECT_FALSE(ui::Calculator::launch());
}

TEST(Calculator, starts_the_first_calculator_found_on_the_path_without_waiting)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    QFile program(dir.filePath("xcalc"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // touch is named by its full path because PATH then holds only the temporary folder.
    program.write(QStringLiteral("#!/bin/sh\n/usr/bin/touch '%1'\n").arg(marker).toUtf8());
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ScopedPath path(dir.path());
    EXPECT_EQ(ui::Calculator::find(), dir.filePath("xcalc"));
    uitest::PromptScript script; // no prompt expected
    EXPECT_TRUE(ui::Calculator::launch());
    // launch() may return before the program has run, so the marker is polled for up to 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
}

TEST(FileDialogs, a_test_scripts_the_chosen_file_or_a_cancel)
{
    uitest::FileDialogScript files;
    files.expectSave("/tmp/report.xlsx").expectSave("");
    EXPECT_EQ(ui::FileDialogs::saveFileName(nullptr, "Export", "Census", "Excel (*.xlsx)"),
              "/tmp/report.xlsx");
    EXPECT_EQ(ui::FileDialogs::saveFileName(nullptr, "Export"), "");
    ASSERT_EQ(files.asked().size(), 2u);
    EXPECT_EQ(files.asked()[0].directory, "Census");
    EXPECT_EQ(files.asked()[0].filter, "Excel (*.xlsx)");
}

TEST(FileDialogs, an_unscripted_dialog_fails_the_test_instead_of_waiting)
{
    // Starts non-empty so that the check below proves the dialog gave back an empty name.
    QString chosen = "x";
    EXPECT_NONFATAL_FAILURE(chosen = ui::FileDialogs::saveFileName(nullptr, "Export"),
                            "unscripted save dialog \"Export\"");
    EXPECT_EQ(chosen, "");
}
