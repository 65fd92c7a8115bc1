#include "ReportsTest.h"
#include "platform/report/Golden.h"
#include "platform/report/PictureGolden.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

// What the templates do on a few doctors of their own, beside their golden files below.
class Templates : public ReportsTest
{
protected:
    std::unique_ptr<report::Report> open(const QString &name)
    {
        auto r = report::Report::open(report::Report::templatePath(report::reportsFolder(), name));
        r->setHospitalNameText(app::Settings().Company);
        r->setHospitalAddressText(app::Settings().Address1);
        return r;
    }
};

TEST_F(Templates, ListOfDoctorsforExpiry)
{
    auto r = open(QStringLiteral("ListOfDoctorsforExpiry.rpt"));
    report::bindByName(r->parameterFields(),
                       {{QStringLiteral("@ENDDATE"), QStringLiteral("07/31/2024")}});
    const auto doc = r->document();
    // The doctors whose accreditation expires on the day, the date line filled.
    ASSERT_EQ(doc->rows.size(), 1);
    EXPECT_EQ(doc->rows[0][0].toString(), QStringLiteral("D004"));
    EXPECT_TRUE(doc->dump().contains(QStringLiteral("\"July 31, 2024\"")));

    // A deleted doctor is left out on the day of his expiry.
    auto deleted = open(QStringLiteral("ListOfDoctorsforExpiry.rpt"));
    report::bindByName(deleted->parameterFields(),
                       {{QStringLiteral("@ENDDATE"), QStringLiteral("06/30/2024")}});
    EXPECT_EQ(deleted->document()->rows.size(), 0);
}

// ---- every template proven -----------------------------------------------------------------

namespace {

QString reportsDir() { return QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"); }

QString goldenDir() { return QStringLiteral(BENEVANT_SOURCE_DIR "/tests/reports/golden"); }

// Base names of the files of `dir` ending in `ending`, sorted.
QStringList namesIn(const QString &dir, const QString &ending)
{
    QStringList names;
    for (const QFileInfo &f :
         QDir(dir).entryInfoList({QLatin1Char('*') + ending}, QDir::Files, QDir::Name))
        names << f.fileName().chopped(ending.size());
    return names;
}

std::vector<std::string> templatesFound()
{
    std::vector<std::string> out;
    for (const QString &name : namesIn(reportsDir(), report::Report::extension()))
        out.push_back(name.toStdString());
    return out;
}

// A template's side file golden/<Name>.params: the values the program would set before the
// report is shown, one a line:
//   @ENDDATE=12/13/2026        a parameter by name (repeated: one more value)
//   #3=Valdora City            a parameter by position
//   {@Options}=BooleanVar ShowTrackingNumber := true     a formula's text
//   [Notes]                    the lines below are the subreport Notes'
// Blank lines and lines of "# " or "#" alone are comments.
void applyParams(report::Report &main, const QString &file)
{
    QFile f(file);
    if (!f.exists())
        return;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    static const QRegularExpression comment(QStringLiteral("^#(\\s|$)"));
    report::Report *target = &main;
    int lineNo = 0;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        const std::string where =
            QStringLiteral("%1, line %2").arg(QFileInfo(file).fileName()).arg(lineNo).toStdString();
        if (line.isEmpty() || comment.match(line).hasMatch())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            target = &main.openSubreport(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const int eq = int(line.indexOf(QLatin1Char('=')));
        ASSERT_GT(eq, 0) << where << ": expected NAME=VALUE";
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.startsWith(QLatin1String("{@"))) {
            report::FormulaField *formula = target->formulaFields().find(key);
            ASSERT_TRUE(formula) << where << ": no formula " << key.toStdString();
            formula->setText(value);
        } else if (key.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int position = key.mid(1).toInt(&ok);
            ASSERT_TRUE(ok && position >= 1 && position <= target->parameterFields().count())
                << where << ": no parameter " << key.toStdString();
            target->parameterFields().item(position).addCurrentValue(value);
        } else {
            report::ParameterField *p = target->parameterFields().find(key);
            ASSERT_TRUE(p) << where << ": no parameter " << key.toStdString();
            p->addCurrentValue(value);
        }
    }
}

// The headings of a laid-out report that need more lines than their boxes hold, measured as
// the layout measures (a mil a pixel) and wrapped as they are drawn: a heading whose last
// line its box cuts off. A word too wide for its box is left to the dump.
QStringList cutHeadings(const report::Document &doc)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const report::LaidItem &it : doc.pages[p].items) {
            if (it.kind != report::LaidItem::Text || !it.band.contains(QLatin1String("header")) ||
                it.rotation != 0)
                continue;
            const QString text = doc.itemText(it);
            QFont font(it.font.family);
            font.setPixelSize(std::max(1, int(it.font.size * 1000.0 / 72.0 + 0.5)));
            font.setBold(it.font.bold);
            font.setItalic(it.font.italic);
            const QFontMetricsF m(font);
            const double needed =
                m.boundingRect(QRectF(0, 0, it.w, 1e6), Qt::TextWordWrap, text).height();
            const QString line = QStringLiteral("page %1, %2: \"%3\" needs %4 in, its box %5 in")
                                     .arg(p + 1)
                                     .arg(it.band, text)
                                     .arg(needed / 1000, 0, 'f', 3)
                                     .arg(it.h / 1000.0, 0, 'f', 3);
            if (needed > m.lineSpacing() * 1.5 && needed > it.h + 5 && !out.contains(line))
                out << line;
        }
    return out;
}

} // namespace

// Every template of Reports/, found when the suite runs, laid out on the demo hospital of
// both databases with the values of its .params file and compared with its golden file.
class TemplateGolden : public DbTest, public ::testing::WithParamInterface<std::string>
{
protected:
    // Every row laid out, so none may move with the day the test runs.
    testdb::Content content() const override { return testdb::Content::DemoOnItsDay; }
    void SetUpDb() override
    {
        report::Report::setDefaultConnection(&conn());
        report::setReportsFolder(reportsDir());
    }

    void TearDownDb() override
    {
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
    }
};

// Pictures of templates, on the same demo hospital.
class TemplatePicture : public TemplateGolden
{
};

// A template laid out on the demo hospital with the values of its .params file; `hasData`
// tells whether it reads rows. A fault is a failure of the calling test.
void layOutOnDemo(const QString &name, std::shared_ptr<const report::Document> &doc, bool &hasData)
{
    try {
        auto r =
            report::Report::open(QDir(reportsDir()).filePath(name + report::Report::extension()));
        r->setHospitalNameText(QStringLiteral("SAN ROQUE GENERAL HOSPITAL"));
        r->setHospitalAddressText(QStringLiteral("12 Rizal Avenue, Valdora City"));
        applyParams(*r, QDir(goldenDir()).filePath(name + QStringLiteral(".params")));
        if (::testing::Test::HasFatalFailure())
            return;
        hasData = r->definition().data.kind != report::DataDef::None;
        doc = r->document();
    } catch (const report::ReportError &e) {
        FAIL() << name.toStdString()
               << " does not lay out on the demo data: " << e.text().toStdString();
    }
}

TEST_P(TemplateGolden, lays_out_the_demo_hospital_as_its_golden_file)
{
    const QString name = QString::fromStdString(GetParam());
    std::shared_ptr<const report::Document> doc;
    bool hasData = false;
    layOutOnDemo(name, doc, hasData);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(doc->complete);
    ASSERT_GT(doc->pageCount(), 0);
    if (hasData) {
        bool detail = false;
        for (int p = 0; p < doc->pageCount() && !detail; ++p)
            for (const report::LaidItem &it : doc->pages[p].items)
                detail = detail || it.band.startsWith(QLatin1String("detail"));
        EXPECT_TRUE(detail) << name.toStdString()
                            << ": the demo data leaves the detail band empty; choose values in its "
                               ".params file that find rows";
    }
    const QStringList cut = cutHeadings(*doc);
    EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ": "
                               << cut.join(QLatin1Char('\n')).toStdString();
    golden::expectMatches(doc->dump(), QStringLiteral("reports/golden/%1.txt").arg(name));
}

INSTANTIATE_TEST_SUITE_P(Reports, TemplateGolden, ::testing::ValuesIn(templatesFound()),
                         [](const ::testing::TestParamInfo<std::string> &param) {
                             std::string id;
                             for (char c : param.param)
                                 id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return id;
                         });

// The parts 3 and 4 form as a picture: its two-line column headings ("Due from Patient",
// "Professional Fee") print whole above the rule, the one-line ones on their second line.
TEST_F(TemplatePicture, the_parts_form_prints_its_two_line_headings_whole)
{
    std::shared_ptr<const report::Document> doc;
    bool hasData = false;
    layOutOnDemo(QStringLiteral("Part3And4"), doc, hasData);
    if (HasFatalFailure())
        return;
    golden::expectPictureMatches(*doc, QStringLiteral("reports/pictures/Part3And4"));
}

// The golden folder holds nothing but the files of templates that exist, and every template
// has its golden file: a template added without one, or one removed with its files left
// behind, fails here.
TEST(TemplateFiles, every_template_has_its_golden_file_and_no_file_is_left_over)
{
    const QStringList templates = namesIn(reportsDir(), report::Report::extension());
    ASSERT_FALSE(templates.isEmpty()) << "no templates in " << reportsDir().toStdString();
    const QSet<QString> known(templates.begin(), templates.end());
    const QStringList golden = namesIn(goldenDir(), QStringLiteral(".txt"));
    for (const QString &t : templates)
        EXPECT_TRUE(golden.contains(t))
            << t.toStdString() << ".brt has no golden file tests/reports/golden/" << t.toStdString()
            << ".txt (BENEVANT_UPDATE_GOLDEN=1 writes it)";
    for (const QFileInfo &f : QDir(goldenDir()).entryInfoList(QDir::Files)) {
        const QString base = f.completeBaseName();
        const bool ours =
            f.suffix() == QLatin1String("txt") || f.suffix() == QLatin1String("params");
        EXPECT_TRUE(ours && known.contains(base))
            << "tests/reports/golden/" << f.fileName().toStdString()
            << " belongs to no template of Reports/";
    }
}
