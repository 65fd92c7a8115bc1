#pragma once

#include "platform/report/Golden.h"

#include "platform/report/Export.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Picture goldens: a laid-out report written as PDF by the engine, each page rasterised by
// pdftoppm (100 dpi, grayscale) and compared with a PNG kept in the source tree. A text dump
// cannot see two objects drawn over one another or a text cut by its box; the picture can.
// BENEVANT_UPDATE_GOLDEN=1 rewrites the pictures with the text references.
namespace golden {

// Pages are compared pixel by pixel: a pixel differs when its gray level is more than
// `kPixelTolerance` apart (anti-aliasing of one renderer run to the next), and a page fails
// when more than `kPageTolerance` of its pixels differ (a moved word or line is thousands).
inline constexpr int kPictureDpi = 100;
inline constexpr int kPixelTolerance = 48;
inline constexpr double kPageTolerance = 0.0005;

inline QStringList rasterise(const report::Document &doc, const QTemporaryDir &dir)
{
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    report::writePdf(doc, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kPictureDpi), QStringLiteral("-gray"),
             QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages;
    for (const QFileInfo &f :
         QDir(dir.path()).entryInfoList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages << f.filePath();
    return pages;
}

// The workstation's date printed on a sheet is blanked, as the text references hold
// "<today>" for it, so a picture does not move with the day the test runs.
inline report::Document blankToday(report::Document doc)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        for (report::LaidItem &item : doc.pages[p].items)
            if (item.kind == report::LaidItem::Text && item.text.contains(today()))
                item.text.replace(today(), QString());
    return doc;
}

// `relative` is the reference of page 1 under tests/ without ".png", e.g.
// "printing/golden/NewClaimForm2_2900101B"; page n > 1 adds "_p<n>".
inline void expectPictureMatches(const report::Document &sheet, const QString &relative)
{
    const report::Document doc = blankToday(sheet);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList pages = rasterise(doc, dir);
    ASSERT_EQ(pages.size(), doc.pageCount())
        << "pdftoppm did not rasterise " << relative.toStdString();
    for (int i = 0; i < pages.size(); ++i) {
        const QString ref = QStringLiteral(BENEVANT_SOURCE_DIR "/tests/") + relative +
                            (i == 0 ? QString() : QStringLiteral("_p%1").arg(i + 1)) +
                            QStringLiteral(".png");
        const QImage actual = QImage(pages[i]).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(actual.isNull()) << pages[i].toStdString();
        if (updating()) {
            QDir().mkpath(QFileInfo(ref).absolutePath());
            QFile::remove(ref);
            ASSERT_TRUE(QFile::copy(pages[i], ref)) << ref.toStdString();
            continue;
        }
        const QImage expected = QImage(ref).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(expected.isNull())
            << "no reference " << ref.toStdString() << "; run with BENEVANT_UPDATE_GOLDEN=1";
        ASSERT_EQ(actual.size(), expected.size()) << ref.toStdString();
        qint64 differ = 0;
        for (int y = 0; y < actual.height(); ++y) {
            const uchar *a = actual.constScanLine(y);
            const uchar *e = expected.constScanLine(y);
            for (int x = 0; x < actual.width(); ++x)
                differ += std::abs(int(a[x]) - int(e[x])) > kPixelTolerance ? 1 : 0;
        }
        const double share = double(differ) / (double(actual.width()) * actual.height());
        EXPECT_LE(share, kPageTolerance)
            << ref.toStdString() << ": " << differ << " pixels differ; look at "
            << pages[i].toStdString()
            << " (BENEVANT_UPDATE_GOLDEN=1 rewrites the picture when the change is meant)";
        if (share > kPageTolerance)
            dir.setAutoRemove(false);
    }
}

} // namespace golden
