// The program names the system's zone file in TZ before it starts, so the C library reads it
// once instead of at every local time; the local times stay what they were, and a TZ the
// user set is kept.
#include "platform/config/AppConfig.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <ctime>

namespace {

class SavedTz
{
public:
    SavedTz()
        : m_set(qEnvironmentVariableIsSet("TZ"))
        , m_value(qgetenv("TZ"))
    {}
    ~SavedTz()
    {
        if (m_set)
            qputenv("TZ", m_value);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_set;
    QByteArray m_value;
};

// The same instant as a local wall-clock text, as the library makes it now.
QString localText(qint64 secs)
{
    tzset();
    const std::time_t t = std::time_t(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return QString::fromLatin1(buf);
}

} // namespace

TEST(LocalZone, names_the_system_zone_file_and_keeps_local_times)
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "no /etc/localtime here";
    SavedTz saved;
    const qint64 instants[] = {0, 1719835200 /* mid-year */, 1735689600 /* new year */};
    qunsetenv("TZ");
    QStringList before;
    for (qint64 s : instants)
        before << localText(s);
    config::settleLocalZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QStringList after;
    for (qint64 s : instants)
        after << localText(s);
    EXPECT_EQ(after, before);
}

TEST(LocalZone, keeps_a_zone_the_user_set)
{
    SavedTz saved;
    qputenv("TZ", "America/New_York");
    config::settleLocalZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/New_York"));
}
