// The export file itself: only safe numbers name it, and it takes its name only once it is
// whole.
#include "eclaims/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ExportFile, a_number_names_a_file_only_with_letters_digits_and_dashes)
{
    for (const char *ok : {"1234561401097", "123456260101A-12", "1"})
        EXPECT_TRUE(eclaims::isSafeFileNumber(QString::fromLatin1(ok))) << ok;
    // Each refused text carries something a path could act on: a separator, a dot, a drive colon
    // or white space. The trailing newline has its own entry because a pattern that ends in "$"
    // would let it through.
    for (const char *bad : {"", "../12", "12/3", "12 3", "12.3", "12\\3", "C:12", "12\n"})
        EXPECT_FALSE(eclaims::isSafeFileNumber(QString::fromLatin1(bad))) << bad;
    // Ñ counts as a letter to Unicode-aware tests such as QChar::isLetter, so this pins the
    // allowed letters to plain ASCII.
    EXPECT_FALSE(eclaims::isSafeFileNumber(QString::fromUtf8("12Ñ")));
    EXPECT_EQ(eclaims::exportFileName(QStringLiteral("/x/y"), QStringLiteral("17")),
              "/x/y/XML17.xml");
}

TEST(ExportFile, a_write_that_fails_halfway_leaves_the_older_file_and_no_other)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("XML7.xml"));
    eclaims::writeFileWhole(path, [](QIODevice &d) { d.write("first\r\n"); });
    EXPECT_THROW(eclaims::writeFileWhole(path,
                                         [](QIODevice &d) {
                                             // The size goes well past a normal write buffer, so
                                             // data can already have reached the disk when the
                                             // exception is thrown.
                                             d.write(QByteArray(200'000, 'x'));
                                             throw std::runtime_error("the query failed");
                                         }),
                 std::runtime_error);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also fail
    // the comparison.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"XML7.xml"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "first\r\n");
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_THROW(
        eclaims::writeFileWhole(QDir(dir.path()).filePath("missing/XML8.xml"), [](QIODevice &) {}),
        std::runtime_error);
}
