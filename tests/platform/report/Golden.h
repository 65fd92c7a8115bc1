#pragma once

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Golden files: a laid-out report's text dump compared with a reference kept in the source
// tree. BENEVANT_UPDATE_GOLDEN=1 rewrites the references when a change is meant.
namespace golden {

inline bool updating()
{
    return qEnvironmentVariable("BENEVANT_UPDATE_GOLDEN") == QLatin1String("1");
}

// The workstation's date as a printout shows it; it moves with the day the test runs, so the
// references hold "<today>" in its place.
inline QString today() { return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")); }

// `relative` is under tests/, e.g. "platform/report/golden/grouped.txt".
inline void expectMatches(QString actual, const QString &relative)
{
    actual.replace(today(), QStringLiteral("<today>"));
    const QString path = QStringLiteral(BENEVANT_SOURCE_DIR "/tests/") + relative;
    if (updating()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(actual.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no reference " << path.toStdString()
                                             << "; run with BENEVANT_UPDATE_GOLDEN=1 to write it";
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == actual)
        return;
    // Show the first line that differs; the whole dump is too long to read in a failure.
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end>");
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end>");
        if (al != el) {
            ADD_FAILURE()
                << relative.toStdString() << " differs at line " << i + 1
                << "\n  expected: " << el.toStdString() << "\n  actual:   " << al.toStdString()
                << "\n(BENEVANT_UPDATE_GOLDEN=1 rewrites the reference when the change is meant)";
            return;
        }
    }
}

} // namespace golden
