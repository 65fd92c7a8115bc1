/*
 * Turns the text of a report template into a TemplateDef and keeps parsed templates in a cache.
 * The parser holds the text as a table of lines, each with its own file and number, and walks it
 * with one position; an include is spliced in at that position, and a subreport block is read by
 * recursion over the same table. When the lines are read, sections are numbered, then references
 * and bounds are checked, since a line may name something declared further down. Faults are thrown
 * as ReportError with file and line. loadTemplate() parses again when the template or one of its
 * includes has changed.
 */
#include "platform/report/Template.h"

#include "platform/report/Document.h"
#include "platform/report/Expression.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>

namespace report {

// Must name the same kinds as summaryFunction(). The parser uses it to refuse summaries in a page
// header and to allow can-grow on them.
bool isSummary(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Sum:
    case ObjectKind::Count:
    case ObjectKind::DistinctCount:
    case ObjectKind::Minimum:
    case ObjectKind::Maximum:
    case ObjectKind::Average:
        return true;
    default:
        return false;
    }
}

// The words are the ones a template uses for these objects. Other kinds give an empty string.
QString summaryFunction(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Sum:
        return QStringLiteral("sum");
    case ObjectKind::Count:
        return QStringLiteral("count");
    case ObjectKind::DistinctCount:
        return QStringLiteral("distinctcount");
    case ObjectKind::Minimum:
        return QStringLiteral("min");
    case ObjectKind::Maximum:
        return QStringLiteral("max");
    case ObjectKind::Average:
        return QStringLiteral("avg");
    default:
        return {};
    }
}

static QString whereOf(const QString &file, int line)
{
    return file.isEmpty() ? QStringLiteral("line %1").arg(line)
                          : QStringLiteral("%1, line %2").arg(file).arg(line);
}

QString ObjectDef::where() const { return whereOf(file, line); }

QString BandDef::where() const { return whereOf(file, line); }

QString BandDef::label() const
{
    QString base;
    switch (kind) {
    case BandKind::ReportHeader:
        base = QStringLiteral("reportheader");
        break;
    case BandKind::PageHeader:
        base = QStringLiteral("pageheader");
        break;
    case BandKind::GroupHeader:
        base = QStringLiteral("groupheader ") + group;
        break;
    case BandKind::Detail:
        base = QStringLiteral("detail");
        break;
    case BandKind::GroupFooter:
        base = QStringLiteral("groupfooter ") + group;
        break;
    case BandKind::PageFooter:
        base = QStringLiteral("pagefooter");
        break;
    case BandKind::ReportFooter:
        base = QStringLiteral("reportfooter");
        break;
    }
    // The letter appears when a band has several sections: section 1 of 3 in the detail is "detail
    // b". Both numbers come from numberSections(), so a label is complete after that has run.
    if (sections > 1)
        base += QLatin1Char(' ') + QChar(QLatin1Char('a').unicode() + section);
    return base;
}

// Gives the first match in file order, or null. An empty group matches bands of any group. The
// pointer leads into "bands" and is lost when that list grows.
const BandDef *TemplateDef::band(BandKind kind, const QString &group) const
{
    for (const BandDef &b : bands) {
        if (b.kind == kind && (group.isEmpty() || b.group.compare(group, Qt::CaseInsensitive) == 0))
            return &b;
    }
    return nullptr;
}

// Same matching as band(), but returns all hits in file order, which is the order the sections are
// numbered in.
QVector<const BandDef *> TemplateDef::bandsOf(BandKind kind, const QString &group) const
{
    QVector<const BandDef *> out;
    for (const BandDef &b : bands)
        if (b.kind == kind && (group.isEmpty() || b.group.compare(group, Qt::CaseInsensitive) == 0))
            out.push_back(&b);
    return out;
}

// Trims the name asked for and ignores case; null when there is no such subreport.
std::shared_ptr<const TemplateDef> TemplateDef::subreport(const QString &subName) const
{
    for (const auto &s : subreports) {
        if (s->name.compare(subName.trimmed(), Qt::CaseInsensitive) == 0)
            return s;
    }
    return nullptr;
}

namespace {

// One word of a line. For height=0.5 the key is "height", the text "0.5" and "option" is set; a
// plain word has its content in "text" and no key. "quoted" says that some part of the word stood
// in quotes.
struct Tok
{
    QString text;
    QString key; // for key=value options
    bool option = false;
    bool quoted = false;
};

// A line of the template or of a file it includes.
struct SrcLine
{
    QString text;
    int file = 0; // index into the parser's files; 0 = the template
    int line = 0; // 1-based, in its own file
};

struct SrcFile
{
    QString path;
    QString name;    // as faults name it
    int parent = -1; // the file that includes it
};

// Serves for one text: run() moves m_pos to the end of the table and nothing sets it back. The
// line table grows while it is read, so code that holds a reference into it must let go before an
// include is spliced in.
class TemplateParser
{
public:
    // The template is file 0 and has no parent. Includes are added behind it, so a line's file
    // index stays right for the whole run.
    TemplateParser(const QString &text, const QString &fileName)
        : m_file(fileName)
    {
        m_files.push_back({fileName, QFileInfo(fileName).fileName(), -1});
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            m_lines.push_back({lines[i], 0, i + 1});
    }

    // Every file read besides the template itself: its includes, in the order met.
    QStringList includedFiles() const
    {
        QStringList out;
        for (int i = 1; i < m_files.size(); ++i)
            out << m_files[i].path;
        return out;
    }

    std::shared_ptr<TemplateDef> run()
    {
        auto root = std::make_shared<TemplateDef>();
        root->fileName = m_file;
        // The base name drops the last ending, and a further .rpt goes too: "Orders.rpt.txt"
        // becomes "Orders.rpt" and then "Orders".
        root->name = QFileInfo(m_file).completeBaseName();
        if (root->name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
            root->name.chop(4);
        parseBlock(*root, true);
        // A subreport prints on its report's paper, whatever lines follow its block.
        for (auto &s : root->subreports)
            s->page = root->page;
        // The order matters: the bounds check needs the subreports' final paper size from the loop
        // above, and its faults print band labels, which need the section numbers.
        numberSections(*root);
        check(*root, nullptr);
        return root;
    }

private:
    // `pos` is 1-based in the line table (includes spliced in); faults name the line's own
    // file and line.
    [[noreturn]] void fail(int pos, const QString &why) const
    {
        // A position outside the table is reported as it stands, against the template.
        if (pos >= 1 && pos <= m_lines.size()) {
            const SrcLine &l = m_lines[pos - 1];
            failAt(l.file == 0 ? QString() : m_files[l.file].name, l.line, why);
        }
        failAt(QString(), pos, why);
    }

    // For the checks that run after parsing: they hold a definition with its own file and line,
    // not a position in the table. An empty file stands for the template.
    [[noreturn]] void failAt(const QString &file, int line, const QString &why) const
    {
        // The reason is filled in last, so a percent sign with a digit in it is not taken for a
        // placeholder.
        throw ReportError(QStringLiteral("%1, line %2: %3")
                              .arg(file.isEmpty() ? m_files[0].name : file)
                              .arg(line)
                              .arg(why));
    }

    // Definitions store this number rather than the table position, which counts spliced lines too
    // and means nothing once the parser is gone.
    int lineOf(int pos) const
    {
        return pos >= 1 && pos <= m_lines.size() ? m_lines[pos - 1].line : pos;
    }
    // Empty for lines of the template itself; inInclude() relies on that.
    QString fileOf(int pos) const
    {
        if (pos < 1 || pos > m_lines.size() || m_lines[pos - 1].file == 0)
            return QString();
        return m_files[m_lines[pos - 1].file].name;
    }
    bool inInclude(int pos) const { return !fileOf(pos).isEmpty(); }

    // Splits a line at white space. Quotes keep spaces together and may open inside a word, so
    // caption="Total due" is one option with the key "caption" and the text "Total due".
    QVector<Tok> tokenize(const QString &line, int lineNo) const
    {
        QVector<Tok> out;
        int i = 0;
        const int n = int(line.size());
        while (i < n) {
            while (i < n && line[i].isSpace())
                ++i;
            // "#" opens a comment, except "#12", a parameter by position.
            if (i >= n || (line[i] == QLatin1Char('#') && !(i + 1 < n && line[i + 1].isDigit())))
                break;
            Tok t;
            QString cur;
            int eqAt = -1;
            bool sawQuote = false;
            while (i < n && !line[i].isSpace()) {
                const QChar c = line[i];
                if (c == QLatin1Char('"')) {
                    sawQuote = true;
                    ++i;
                    while (true) {
                        if (i >= n)
                            fail(lineNo, QStringLiteral("a quoted text is not closed"));
                        if (line[i] == QLatin1Char('\\') && i + 1 < n) {
                            const QChar e = line[i + 1];
                            cur += e == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : e;
                            i += 2;
                            continue;
                        }
                        if (line[i] == QLatin1Char('"')) {
                            ++i;
                            break;
                        }
                        cur += line[i++];
                    }
                    continue;
                }
                // The first "=" outside quotes divides key and value, later ones belong to the
                // value: suppress-if={a}=1 gives the text "{a}=1". A word that starts with "=" or
                // with a quote is no option.
                if (c == QLatin1Char('=') && eqAt < 0 && !sawQuote && !cur.isEmpty())
                    eqAt = int(cur.size());
                cur += c;
                ++i;
            }
            t.quoted = sawQuote;
            // If the part before "=" cannot be a key, the whole word stays plain text: 2=3 is one
            // word, not an option.
            if (eqAt > 0 && isKey(QStringView(cur).left(eqAt))) {
                t.option = true;
                t.key = cur.left(eqAt).toLower();
                t.text = cur.mid(eqAt + 1);
            } else {
                t.text = cur;
            }
            out.push_back(t);
        }
        return out;
    }

    // An option's key: a letter, then letters, digits, "_" or "-".
    static bool isKey(QStringView s)
    {
        if (s.isEmpty() || !isAsciiLetter(s[0]))
            return false;
        for (const QChar c : s)
            if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'_' && c != u'-')
                return false;
        return true;
    }
    static bool isAsciiLetter(QChar c)
    {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    }
    // Plain ASCII on purpose: length() subtracts '0' from the character, which would go wrong for
    // the digits of other scripts that QChar::isDigit() accepts.
    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // "1.25", "-0.5", ".75", "12mm", "18pt", "3in": the number and its unit ("" for inches
    // unless written); false for anything else.
    static bool splitLength(QStringView s, QStringView *number, QStringView *unit)
    {
        *unit = QStringView();
        // At least one character must stand before the unit, so "mm" alone is no length. Units are
        // matched in lower case.
        if (s.size() > 2) {
            const QStringView tail = s.right(2);
            if (tail == u"in" || tail == u"mm" || tail == u"pt") {
                *unit = tail;
                s.chop(2);
            }
        }
        *number = s;
        qsizetype i = s.startsWith(u'-') ? 1 : 0;
        qsizetype before = 0, after = 0;
        while (i < s.size() && isAsciiDigit(s[i]))
            ++i, ++before;
        // After a point at least one digit must follow: ".75" passes and "5." does not. Without a
        // point the digits before it are what counts.
        if (i < s.size() && s[i] == u'.') {
            ++i;
            while (i < s.size() && isAsciiDigit(s[i]))
                ++i, ++after;
            return i == s.size() && after > 0;
        }
        return i == s.size() && before > 0;
    }

    // Returns thousandths of an inch, the unit of all positions and sizes in a template. A text
    // that is no length ends in a fault at the given line.
    Mils length(const QString &s, int line) const
    {
        QStringView number, unit;
        if (!splitLength(QStringView(s).trimmed(), &number, &unit))
            fail(line, QStringLiteral("\"%1\" is not a length (inches, or a number with mm or pt)")
                           .arg(s));
        // The digits read by hand: the locale's number reader costs more than the rest of a line.
        double v = 0, scale = 1;
        // Digits are gathered as one whole number while "scale" counts the decimals: "1.25"
        // becomes 125 and 100, then 1.25. A minus sign is skipped in the loop and applied after
        // it.
        bool fraction = false;
        for (const QChar c : number) {
            if (c == u'.') {
                fraction = true;
            } else if (isAsciiDigit(c)) {
                v = v * 10 + (c.unicode() - u'0');
                if (fraction)
                    scale *= 10;
            }
        }
        v /= scale;
        if (number.startsWith(u'-'))
            v = -v;
        if (unit == u"mm")
            v /= 25.4;
        else if (unit == u"pt")
            v /= 72.0;
        // Rounds to the nearest unit: 12mm is 0.47244 in and gives 472, 18pt gives 250, -0.5 gives
        // -500.
        return Mils(std::lround(v * 1000.0));
    }

    // Tells an object from a declaration when both begin with the same word: in "parameter 0 0 2
    // 0.2 Name" the second word is a length, in "parameter Name text" it is not.
    static bool isLength(const QString &s)
    {
        QStringView number, unit;
        return splitLength(s, &number, &unit);
    }

    // Starts from "base" and changes what the parts mention, in their order: a number is the size,
    // known words set the style, any other word is the family. "regular" takes back styles set
    // before it, so "bold,regular" ends plain.
    FontSpec font(const QString &spec, const FontSpec &base, int line) const
    {
        FontSpec f = base;
        for (const QString &raw : spec.split(QLatin1Char(','))) {
            const QString p = raw.trimmed();
            if (p.isEmpty())
                continue;
            bool ok = false;
            const double size = p.toDouble(&ok);
            if (ok) {
                // Sizes above 0 and up to 200 are accepted.
                if (size <= 0 || size > 200)
                    fail(line, QStringLiteral("font size %1 is out of range").arg(p));
                f.size = size;
            } else if (p.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0) {
                f.bold = true;
            } else if (p.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0) {
                f.italic = true;
            } else if (p.compare(QLatin1String("underline"), Qt::CaseInsensitive) == 0) {
                f.underline = true;
            } else if (p.compare(QLatin1String("regular"), Qt::CaseInsensitive) == 0) {
                f.bold = f.italic = f.underline = false;
            } else {
                f.family = p;
            }
        }
        return f;
    }

    // The parser of expressions knows nothing of files, so its fault is caught and thrown again
    // with the template's line. Both texts are filled in with one call, so percent signs in the
    // expression do no harm.
    std::shared_ptr<Expr> expression(const QString &text, int line) const
    {
        try {
            return Expr::parse(text);
        } catch (const ReportError &e) {
            fail(line, QStringLiteral("in \"%1\": %2").arg(text, e.text()));
        }
    }

    // Takes what QColor reads from a string; anything it finds invalid is a fault at this line.
    QColor colour(const QString &text, int line) const
    {
        const QColor c(text.trimmed());
        if (!c.isValid())
            fail(line,
                 QStringLiteral("\"%1\" is not a colour (#rrggbb or a colour name)").arg(text));
        return c;
    }

    // "ok" must point to a bool. For an unknown word it becomes false and the returned Text means
    // nothing.
    static ParamType paramType(const QString &s, bool *ok)
    {
        *ok = true;
        const QString t = s.toLower();
        if (t == QLatin1String("text") || t == QLatin1String("string"))
            return ParamType::Text;
        if (t == QLatin1String("number"))
            return ParamType::Number;
        if (t == QLatin1String("date"))
            return ParamType::Date;
        if (t == QLatin1String("bool") || t == QLatin1String("boolean"))
            return ParamType::Boolean;
        *ok = false;
        return ParamType::Text;
    }

    // Splices an included file's lines in after the include line.
    void include(const QString &name, int lineNo)
    {
        // A reference into the line table: it must not be used after the insert below, which can
        // move the table's memory.
        const SrcLine &at = m_lines[lineNo - 1];
        // The name is resolved against the folder of the file that holds the include line, so an
        // include can include its neighbours wherever the template lies.
        const QDir dir = QFileInfo(m_files[at.file].path).absoluteDir();
        const QString path = dir.filePath(name);
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // Follows the chain of including files upwards and not the list of all files read. A file
        // may therefore be included twice side by side, but not from within itself, which would
        // never end.
        for (int f = at.file; f >= 0; f = m_files[f].parent)
            if (QFileInfo(m_files[f].path).absoluteFilePath() == absolute)
                fail(lineNo, QStringLiteral("include \"%1\" loops: %2 is already being read")
                                 .arg(name, m_files[f].name));
        QFile file(path);
        if (!file.exists())
            fail(lineNo, QStringLiteral("the include file %1 is not in %2")
                             .arg(name, QDir::toNativeSeparators(dir.path())));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(lineNo, QStringLiteral("the include file %1 cannot be read: %2")
                             .arg(name, file.errorString()));
        // Taken before the push, so it is the index the new file is about to get.
        const int index = int(m_files.size());
        m_files.push_back({path, QFileInfo(path).fileName(), at.file});
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVector<SrcLine> spliced;
        spliced.reserve(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            spliced.push_back({lines[i], index, i + 1});
        // m_pos already stands behind the include line, so the new lines are read next and
        // positions handed out before keep their meaning. For an include at position 5, three
        // lines land at positions 6 to 8. Making room once and then filling it moves the rest of
        // the table a single time.
        m_lines.insert(m_pos, spliced.size(), SrcLine());
        for (int i = 0; i < spliced.size(); ++i)
            m_lines[m_pos + i] = spliced[i];
    }

    // Reads lines into `def` until the end of the text (root) or an "end" line (subreport).
    void parseBlock(TemplateDef &def, bool root)
    {
        // The band that receives the objects that follow. It points into def.bands, which a new
        // band header can move; the pointer is then replaced by the one parseBandHeader() returns.
        BandDef *band = nullptr;
        while (m_pos < m_lines.size()) {
            // The 1-based position in the table, which fail(), lineOf() and fileOf() expect. The
            // text is copied because an include may move the table while the line is still in use.
            const int lineNo = m_pos + 1;
            const QString raw = m_lines[m_pos++].text;
            const QString trimmed = raw.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            // The first word is cut off without tokenize(), because formula and data lines carry
            // free text, where a quote or "#" does not follow the template's rules for words.
            qsizetype wordEnd = 0;
            while (wordEnd < trimmed.size() && !trimmed[wordEnd].isSpace())
                ++wordEnd;
            const QString word = trimmed.left(wordEnd).toLower();

            // Closes the subreport block and returns to the parseBlock() call that opened it. The
            // "end" of a statement does not get here, as parseData() reads it itself.
            if (word == QLatin1String("end")) {
                if (root)
                    fail(lineNo,
                         QStringLiteral("\"end\" without a subreport or data block to close"));
                if (inInclude(lineNo))
                    fail(lineNo, QStringLiteral("an include cannot close a subreport"));
                return;
            }
            if (word == QLatin1String("formula") && !isObjectLine(trimmed, lineNo)) {
                // The name may be written Net, @Net or {@Net}. From "formula {@Net} = {a} - {b}"
                // the name is "Net" and the text "{a} - {b}"; the first "=" ends the name, so the
                // expression may hold more of them.
                static const QRegularExpression re(
                    QStringLiteral("^formula\\s+\\{?@?([^=\\s}]+)\\}?\\s*=(.*)$"),
                    QRegularExpression::CaseInsensitiveOption);
                const auto m = re.match(trimmed);
                if (!m.hasMatch())
                    fail(lineNo, QStringLiteral("a formula is written: formula Name = expression"));
                FormulaDef f;
                f.name = m.captured(1);
                f.text = m.captured(2).trimmed();
                f.line = lineOf(lineNo);
                f.file = fileOf(lineNo);
                for (const FormulaDef &o : def.formulas)
                    if (o.name.compare(f.name, Qt::CaseInsensitive) == 0)
                        fail(lineNo, QStringLiteral("formula %1 is declared twice").arg(f.name));
                // Parsed here so that a mistake is reported at its line; the result is dropped,
                // and check() parses the text again to fill the formula's expression.
                expression(f.text, lineNo);
                def.formulas.push_back(f);
                continue;
            }
            // These lines set up the report as a whole and belong in the template itself. A "font"
            // line counts among them while no band is open.
            static const QStringList notInInclude{QStringLiteral("report"), QStringLiteral("page"),
                                                  QStringLiteral("margins"),
                                                  QStringLiteral("data")};
            if (inInclude(lineNo) &&
                (notInInclude.contains(word) || (word == QLatin1String("font") && !band)))
                fail(lineNo,
                     QStringLiteral(
                         "an include holds bands, objects, parameters and formulas, not \"%1\"")
                         .arg(word));
            // Handled before tokenize(), which would cut a statement at "#" and take its quotes
            // away.
            if (word == QLatin1String("data")) {
                parseData(def, trimmed, lineNo);
                continue;
            }

            const QVector<Tok> t = tokenize(raw, lineNo);
            if (t.isEmpty())
                continue;
            const QString kw = t[0].text.toLower();

            if (kw == QLatin1String("include")) {
                if (t.size() != 2 || t[1].option)
                    fail(lineNo,
                         QStringLiteral(
                             "include takes one file name: include \"HospitalHeader.brti\""));
                // The lines go in at m_pos, so the next round of this loop reads the first of them
                // with the current band still open: an include may hold just objects.
                include(t[1].text, lineNo);
            } else if (kw == QLatin1String("report")) {
                if (t.size() < 2)
                    fail(lineNo, QStringLiteral("report needs a title"));
                def.title = t[1].text;
            } else if (kw == QLatin1String("page")) {
                parsePage(def.page, t, lineNo);
            } else if (kw == QLatin1String("margins")) {
                if (t.size() != 5 && t.size() != 2)
                    fail(lineNo, QStringLiteral(
                                     "margins takes one length, or four: top right bottom left"));
                // One length serves all four sides; four go clockwise from the top.
                if (t.size() == 2) {
                    def.page.top = def.page.right = def.page.bottom = def.page.left =
                        length(t[1].text, lineNo);
                } else {
                    def.page.top = length(t[1].text, lineNo);
                    def.page.right = length(t[2].text, lineNo);
                    def.page.bottom = length(t[3].text, lineNo);
                    def.page.left = length(t[4].text, lineNo);
                }
            } else if (kw == QLatin1String("font") && band == nullptr) {
                // Read while no band is open; with a band open the line ends as an unknown word.
                // The words are joined with commas, so "font Arial 10 bold" and "font
                // Arial,10,bold" mean the same, and a later font line builds on the earlier one.
                QStringList parts;
                for (int i = 1; i < t.size(); ++i)
                    parts << t[i].text;
                def.font = font(parts.join(QLatin1Char(',')), def.font, lineNo);
            } else if (kw == QLatin1String("parameter") && !(t.size() > 1 && isLength(t[1].text))) {
                parseParameter(def, t, lineNo);
            } else if (kw == QLatin1String("subreport") && !(t.size() > 1 && isLength(t[1].text))) {
                if (inInclude(lineNo))
                    fail(lineNo, QStringLiteral("an include holds bands, objects, parameters and "
                                                "formulas, not \"subreport\""));
                if (!root)
                    fail(lineNo, QStringLiteral("a subreport cannot hold another subreport"));
                if (t.size() != 2)
                    fail(lineNo, QStringLiteral("subreport takes its name: subreport Name"));
                // The subreport starts with the font as it is at this line, so a later font line
                // of the report does not reach it. Its page is set again at the end of run().
                auto sub = std::make_shared<TemplateDef>();
                sub->name = t[1].text;
                sub->fileName = m_file;
                sub->font = def.font;
                sub->page = def.page;
                // Tested before the block is read, so the fault names the second declaration's
                // first line.
                if (def.subreport(sub->name))
                    fail(lineNo, QStringLiteral("subreport %1 is declared twice").arg(sub->name));
                // The same table and position are used, so when this returns, m_pos stands behind
                // the block's "end".
                parseBlock(*sub, false);
                def.subreports.push_back(sub);
                // An object after the block needs a new band header; it would otherwise join the
                // band that stood before the subreport.
                band = nullptr;
            } else if (isBandWord(kw)) {
                band = parseBandHeader(def, t, lineNo);
            } else if (isObjectWord(kw)) {
                if (!band)
                    fail(lineNo, QStringLiteral(
                                     "%1 must stand in a band (reportheader, pageheader, "
                                     "groupheader, detail, groupfooter, pagefooter, reportfooter)")
                                     .arg(kw));
                band->objects.push_back(parseObject(*band, t, lineNo));
            } else {
                fail(lineNo, QStringLiteral("unknown word \"%1\"").arg(t[0].text));
            }
        }
        // The root block ends with the text. A subreport that comes this far ran out of lines
        // before its "end", and the fault is put at the last line of the table.
        if (!root)
            fail(int(m_lines.size()), QStringLiteral("subreport %1 has no \"end\"").arg(def.name));
    }

    bool isObjectLine(const QString &trimmed, int lineNo) const
    {
        const QVector<Tok> t = tokenize(trimmed, lineNo);
        return t.size() > 1 && isLength(t[1].text);
    }

    // Expects lower case. A word added here needs its own branch in parseBandHeader(), where a
    // word it does not know is read as a group footer.
    static bool isBandWord(const QString &w)
    {
        static const QStringList words{QStringLiteral("reportheader"), QStringLiteral("pageheader"),
                                       QStringLiteral("groupheader"),  QStringLiteral("detail"),
                                       QStringLiteral("groupfooter"),  QStringLiteral("pagefooter"),
                                       QStringLiteral("reportfooter")};
        return words.contains(w);
    }

    // Keys are in lower case. "formula", "parameter" and "subreport" also begin declarations, so
    // parseBlock() has to try those before it looks here.
    static const QHash<QString, ObjectKind> &objectKinds()
    {
        // clang-format off
        static const QHash<QString, ObjectKind> kinds{
            {QStringLiteral("text"), ObjectKind::Text}, {QStringLiteral("field"), ObjectKind::Field},
            {QStringLiteral("formula"), ObjectKind::Formula}, {QStringLiteral("parameter"), ObjectKind::Parameter},
            {QStringLiteral("sum"), ObjectKind::Sum}, {QStringLiteral("count"), ObjectKind::Count},
            {QStringLiteral("distinctcount"), ObjectKind::DistinctCount},
            {QStringLiteral("min"), ObjectKind::Minimum}, {QStringLiteral("max"), ObjectKind::Maximum},
            {QStringLiteral("avg"), ObjectKind::Average},
            {QStringLiteral("line"), ObjectKind::Line}, {QStringLiteral("box"), ObjectKind::Box},
            {QStringLiteral("picture"), ObjectKind::Picture}, {QStringLiteral("barcode"), ObjectKind::Barcode},
            {QStringLiteral("subreport"), ObjectKind::Subreport}};
        // clang-format on
        return kinds;
    }

    static bool isObjectWord(const QString &w) { return objectKinds().contains(w); }

    // Sizes are thousandths of an inch: A4, 210 by 297 mm, is 8268 by 11693. "landscape" is kept
    // as a flag, and width and height stay as written.
    void parsePage(PageDef &page, const QVector<Tok> &t, int lineNo) const
    {
        int i = 1;
        if (i >= t.size())
            fail(lineNo,
                 QStringLiteral("page takes a size: letter, legal, long, a4, or width and height"));
        const QString size = t[i].text.toLower();
        if (size == QLatin1String("letter")) {
            page.width = 8500;
            page.height = 11000;
            ++i;
        } else if (size == QLatin1String("legal")) {
            page.width = 8500;
            page.height = 14000;
            ++i;
        } else if (size == QLatin1String("long")) {
            page.width = 8500;
            page.height = 13000;
            ++i;
        } else if (size == QLatin1String("a4")) {
            page.width = 8268;
            page.height = 11693;
            ++i;
        } else if (isLength(t[i].text) && i + 1 < t.size()) {
            // Two lengths give a size of one's own, each at least 1000: 20mm comes to 787 and is
            // refused.
            page.width = length(t[i].text, lineNo);
            page.height = length(t[i + 1].text, lineNo);
            i += 2;
            if (page.width < 1000 || page.height < 1000)
                fail(lineNo, QStringLiteral("a page is at least 1 inch each way"));
        } else {
            fail(lineNo, QStringLiteral("unknown page size \"%1\"").arg(t[i].text));
        }
        page.sizeName = size;
        // The orientation is optional. Without one, the page keeps the flag it had.
        for (; i < t.size(); ++i) {
            const QString o = t[i].text.toLower();
            if (o == QLatin1String("portrait"))
                page.landscape = false;
            else if (o == QLatin1String("landscape"))
                page.landscape = true;
            else
                fail(lineNo, QStringLiteral("unknown page orientation \"%1\"").arg(t[i].text));
        }
    }

    void parseParameter(TemplateDef &def, const QVector<Tok> &t, int lineNo) const
    {
        if (t.size() < 2)
            fail(lineNo, QStringLiteral("a parameter is written: parameter Name type"));
        ParameterDef p;
        p.name = t[1].text;
        p.line = lineOf(lineNo);
        p.file = fileOf(lineNo);
        int i = 2;
        // The type is the plain word right after the name. If an option or nothing stands there,
        // the parameter keeps its default type.
        if (i < t.size() && !t[i].option) {
            bool ok = false;
            p.type = paramType(t[i].text, &ok);
            if (!ok)
                fail(lineNo,
                     QStringLiteral("unknown parameter type \"%1\" (text, number, date, bool)")
                         .arg(t[i].text));
            ++i;
        }
        for (; i < t.size(); ++i) {
            if (!t[i].option)
                fail(lineNo, QStringLiteral("unexpected \"%1\"").arg(t[i].text));
            if (t[i].key == QLatin1String("default"))
                p.defaultValue = t[i].text;
            else if (t[i].key == QLatin1String("prompt"))
                p.prompt = t[i].text;
            else
                fail(lineNo, QStringLiteral("unknown parameter option \"%1\"").arg(t[i].key));
        }
        // A quoted name may be blank, which the count of words above does not notice.
        if (p.name.trimmed().isEmpty())
            fail(lineNo, QStringLiteral("a parameter needs a name"));
        // The order of declaration matters: "#2" in a reference means the second parameter in this
        // list.
        def.parameters.push_back(p);
    }

    // Reads one of three forms: a statement on the same line, a statement on the lines up to
    // "end", or a procedure with its arguments. It works on the trimmed line and not on tokens, so
    // the statement's text arrives unchanged.
    void parseData(TemplateDef &def, const QString &trimmed, int lineNo)
    {
        if (def.data.kind != DataDef::None)
            fail(lineNo, QStringLiteral("a report has one data source"));
        static const QRegularExpression re(QStringLiteral("^data\\s+(sql|procedure)\\b\\s*(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(trimmed);
        if (!m.hasMatch())
            fail(lineNo, QStringLiteral("data is \"data sql\" (then the statement and \"end\") or "
                                        "\"data procedure Name args...\""));
        def.data.line = lineOf(lineNo);
        const QString rest = m.captured(2).trimmed();
        if (m.captured(1).toLower() == QLatin1String("sql")) {
            def.data.kind = DataDef::Sql;
            // "whole" alone after "data sql" sets the flag and the statement follows on the next
            // lines. Any other text there is the complete statement, and no "end" is expected.
            if (rest.compare(QLatin1String("whole"), Qt::CaseInsensitive) == 0) {
                def.data.wholeRead = true;
            } else if (!rest.isEmpty()) {
                def.data.text = rest;
                return;
            }
            QStringList sql;
            while (true) {
                if (m_pos >= m_lines.size())
                    fail(lineNo, QStringLiteral("the statement has no \"end\" line"));
                // Moves m_pos itself, so parseBlock() goes on behind the "end". Lines are taken as
                // they are: blank ones, ones that start with "#" and even "include" belong to the
                // statement. A line with nothing but "end" in any case closes it, so the END of a
                // CASE must share its line with other text.
                const QString l = m_lines[m_pos++].text;
                if (l.trimmed().compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
                    break;
                sql << l;
            }
            def.data.text = sql.join(QLatin1Char('\n')).trimmed();
            if (def.data.text.isEmpty())
                fail(lineNo, QStringLiteral("the statement is empty"));
        } else {
            def.data.kind = DataDef::Procedure;
            // Unlike a statement, the arguments follow the template's rules for words, so one with
            // spaces is written in quotes. They keep their order.
            const QVector<Tok> t = tokenize(rest, lineNo);
            if (t.isEmpty())
                fail(lineNo, QStringLiteral("data procedure needs the procedure's name"));
            def.data.text = t[0].text;
            for (int i = 1; i < t.size(); ++i)
                def.data.arguments << t[i].text;
        }
    }

    // Appends a band to "def" and returns a pointer to it, valid until the next band is added.
    // Options may stand in any order after the band's word and, for a group band, its field.
    BandDef *parseBandHeader(TemplateDef &def, const QVector<Tok> &t, int lineNo) const
    {
        BandDef b;
        b.line = lineOf(lineNo);
        b.file = fileOf(lineNo);
        const QString kw = t[0].text.toLower();
        int i = 1;
        if (kw == QLatin1String("reportheader"))
            b.kind = BandKind::ReportHeader;
        else if (kw == QLatin1String("pageheader"))
            b.kind = BandKind::PageHeader;
        else if (kw == QLatin1String("detail"))
            b.kind = BandKind::Detail;
        else if (kw == QLatin1String("pagefooter"))
            b.kind = BandKind::PageFooter;
        else if (kw == QLatin1String("reportfooter"))
            b.kind = BandKind::ReportFooter;
        else {
            // What is left is one of the two group words, because parseBlock() lets no other word
            // through to here.
            b.kind =
                kw == QLatin1String("groupheader") ? BandKind::GroupHeader : BandKind::GroupFooter;
            if (i >= t.size() || t[i].option)
                fail(lineNo, QStringLiteral("%1 takes the group's field: %1 Field").arg(kw));
            b.group = t[i++].text;
        }
        const bool groupBand = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        const bool pageBand = b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter;
        for (; i < t.size(); ++i) {
            if (!t[i].option) {
                const QString flag = t[i].text.toLower();
                // A page header or footer does not take the new-page flags; they fall through to
                // the "unexpected" fault at the end of the chain.
                if (flag == QLatin1String("new-page-before") && !pageBand) {
                    b.newPageBefore = true;
                } else if (flag == QLatin1String("new-page-after") && !pageBand) {
                    b.newPageAfter = true;
                } else if (flag == QLatin1String("keep-together")) {
                    if (!groupBand)
                        fail(lineNo,
                             QStringLiteral("keep-together is for a group's header or footer"));
                    b.keepTogether = true;
                } else if (flag == QLatin1String("reset-page-number")) {
                    if (b.kind != BandKind::GroupHeader)
                        fail(lineNo, QStringLiteral("reset-page-number is for a group's header"));
                    b.resetPageNumber = true;
                } else {
                    fail(lineNo,
                         QStringLiteral(
                             "unexpected \"%1\" (band options are height=, suppress-if=, "
                             "new-page-before, new-page-after, keep-together, reset-page-number)")
                             .arg(t[i].text));
                }
                continue;
            }
            if (t[i].key == QLatin1String("height")) {
                b.height = length(t[i].text, lineNo);
            } else if (t[i].key == QLatin1String("suppress-if")) {
                b.suppressIf = expression(t[i].text, lineNo);
            } else {
                fail(lineNo, QStringLiteral("unknown band option \"%1\"").arg(t[i].key));
            }
        }
        if (b.height < 0)
            fail(lineNo, QStringLiteral("a band's height cannot be negative"));
        // Groups are listed in the order they are first named, ignoring case. "groupheader Ward",
        // "groupheader Doctor" and "groupfooter doctor" give two groups, Ward and Doctor.
        if (!b.group.isEmpty()) {
            bool known = false;
            for (const QString &g : def.groups)
                known = known || g.compare(b.group, Qt::CaseInsensitive) == 0;
            if (!known)
                def.groups << b.group;
        }
        def.bands.push_back(b);
        return &def.bands.last();
    }

    // Gathers the sides as bits, so their order and repeats do not matter: "top,bottom" and
    // "bottom,top,top" give the same mask. An unknown word turns "ok" false; an empty text gives
    // no border and is accepted.
    static int borderOf(const QString &spec, bool *ok)
    {
        *ok = true;
        int mask = 0;
        for (const QString &raw : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString s = raw.trimmed().toLower();
            if (s == QLatin1String("all") || s == QLatin1String("box"))
                mask |= 15;
            else if (s == QLatin1String("none"))
                mask |= 0;
            else if (s == QLatin1String("top"))
                mask |= LaidItem::BorderTop;
            else if (s == QLatin1String("right"))
                mask |= LaidItem::BorderRight;
            else if (s == QLatin1String("bottom"))
                mask |= LaidItem::BorderBottom;
            else if (s == QLatin1String("left"))
                mask |= LaidItem::BorderLeft;
            else
                *ok = false;
        }
        return mask;
    }

    // An object is its word, x, y, width and height, then its source if the kind has one, then
    // flags and options in any order. The band is passed in because some of them depend on its
    // kind. References, groups and bounds wait for check(), when the whole template is known.
    ObjectDef parseObject(const BandDef &band, const QVector<Tok> &t, int lineNo) const
    {
        ObjectDef o;
        o.line = lineOf(lineNo);
        o.file = fileOf(lineNo);
        o.font = FontSpec{};
        const QString kw = t[0].text.toLower();
        o.kind = objectKinds().value(kw);
        if (t.size() < 5)
            fail(lineNo, QStringLiteral("%1 takes x y width height first").arg(kw));
        o.x = length(t[1].text, lineNo);
        o.y = length(t[2].text, lineNo);
        // The real width is worked out in checkBounds(): a page or margins line further down may
        // still change the room there is.
        if (t[3].text == QLatin1String("*"))
            o.fullWidth = true;
        else
            o.w = length(t[3].text, lineNo);
        o.h = length(t[4].text, lineNo);
        int i = 5;
        // Lines and boxes have no source. A count may have one but does not need it, so it is
        // treated apart below.
        const bool needsSource =
            o.kind != ObjectKind::Line && o.kind != ObjectKind::Box && o.kind != ObjectKind::Count;
        if (needsSource) {
            // An unquoted option in this place means the source was left out: "field 0 0 1 0.2
            // align=right" is told that it needs its column name.
            if (i >= t.size() || (t[i].option && !t[i].quoted))
                fail(lineNo, QStringLiteral("%1 needs its %2 after the four lengths")
                                 .arg(kw, sourceWord(o.kind)));
            o.source = t[i].option ? t[i].key + QLatin1Char('=') + t[i].text : t[i].text;
            ++i;
        } else if (o.kind == ObjectKind::Count && i < t.size() && !t[i].option) {
            // The next plain word is the column to count; a key=value option is left for the loop
            // below.
            o.source = t[i++].text;
        }
        // A line may run up or to the left, so its width and height can be negative; checkBounds()
        // allows for that.
        if (o.kind != ObjectKind::Line && (o.w < 0 || o.h < 0))
            fail(lineNo, QStringLiteral("width and height cannot be negative"));
        for (; i < t.size(); ++i) {
            const Tok &k = t[i];
            if (!k.option) {
                const QString flag = k.text.toLower();
                if (flag == QLatin1String("suppress-if-empty"))
                    o.suppressIfEmpty = true;
                else if (flag == QLatin1String("readable"))
                    o.humanReadable = true;
                else if (flag == QLatin1String("can-grow"))
                    o.canGrow = true;
                else if (flag == QLatin1String("without-flags") && o.kind == ObjectKind::Parameter)
                    o.withoutFlags = true;
                else
                    fail(lineNo, QStringLiteral("unexpected \"%1\"").arg(k.text));
                continue;
            }
            // Starts from an empty FontSpec and not from the report's font, which parseObject()
            // does not see; parts the template leaves out stay at their defaults.
            if (k.key == QLatin1String("font"))
                o.font = font(k.text, FontSpec{}, lineNo);
            else if (k.key == QLatin1String("align"))
                o.align = alignOf(k.text, lineNo);
            else if (k.key == QLatin1String("valign"))
                o.valign = valignOf(k.text, lineNo);
            else if (k.key == QLatin1String("format"))
                o.format = k.text;
            else if (k.key == QLatin1String("caption"))
                o.caption = k.text;
            else if (k.key == QLatin1String("suppress-if")) {
                o.suppressIf = expression(k.text, lineNo);
            } else if (k.key == QLatin1String("reset"))
                o.resetGroup = k.text;
            else if (k.key == QLatin1String("width")) {
                // A width in points. Zero passes, while a negative number or a text that is no
                // number is refused.
                bool ok = false;
                o.lineWidth = k.text.toDouble(&ok);
                if (!ok || o.lineWidth < 0)
                    fail(lineNo,
                         QStringLiteral("line width \"%1\" is not a number of points").arg(k.text));
            } else if (k.key == QLatin1String("fill")) {
                o.fill = colour(k.text, lineNo);
            } else if (k.key == QLatin1String("color") || k.key == QLatin1String("colour")) {
                o.color = colour(k.text, lineNo);
            } else if (k.key == QLatin1String("background")) {
                o.background = colour(k.text, lineNo);
            } else if (k.key == QLatin1String("color-if") || k.key == QLatin1String("colour-if")) {
                o.colorIf = expression(k.text, lineNo);
            } else if (k.key == QLatin1String("background-if")) {
                o.backgroundIf = expression(k.text, lineNo);
            } else if (k.key == QLatin1String("border")) {
                bool ok = false;
                o.border = borderOf(k.text, &ok);
                if (!ok)
                    fail(lineNo, QStringLiteral("border is all, or some of top, right, bottom, "
                                                "left (joined by commas)"));
            } else if (k.key == QLatin1String("border-width")) {
                bool ok = false;
                o.borderWidth = k.text.toDouble(&ok);
                if (!ok || o.borderWidth < 0)
                    fail(lineNo, QStringLiteral("border width \"%1\" is not a number of points")
                                     .arg(k.text));
            } else if (k.key == QLatin1String("rotate")) {
                // A text that is no whole number leaves "ok" false and gets the same fault as an
                // angle that is not supported.
                bool ok = false;
                o.rotation = k.text.toInt(&ok);
                if (!ok || (o.rotation != 0 && o.rotation != 90 && o.rotation != 270))
                    fail(lineNo, QStringLiteral("rotate is 0, 90 or 270"));
            } else if (k.key == QLatin1String("symbology")) {
                o.symbology = k.text.toLower();
                if (o.symbology != QLatin1String("code128") &&
                    o.symbology != QLatin1String("code128b") &&
                    o.symbology != QLatin1String("code39"))
                    fail(lineNo, QStringLiteral("barcodes are code128, code128b or code39"));
            } else if (k.key == QLatin1String("link")) {
                // Pairs are separated by semicolons and split at their first colon:
                // "Ward:WardId;Day:VisitDate" links two parameters. A pair without a colon or
                // without a parameter name is refused. check() later looks the parameters up in
                // the subreport; the columns are not looked up there.
                for (const QString &pair : k.text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const int c = int(pair.indexOf(QLatin1Char(':')));
                    if (c <= 0)
                        fail(lineNo, QStringLiteral("a link is written link=SubParameter:Column"));
                    o.links.push_back({pair.left(c).trimmed(), pair.mid(c + 1).trimmed()});
                }
            } else if (k.key == QLatin1String("join")) {
                o.join = k.text;
            } else {
                fail(lineNo, QStringLiteral("unknown option \"%1\"").arg(k.key));
            }
        }
        // The rules from here on join several options with the band's kind, so they are tested
        // after all the options are read, whatever order they came in.
        if (isSummary(o.kind) && band.kind == BandKind::PageHeader)
            fail(lineNo, QStringLiteral("a summary of the page stands in the page footer"));
        if (o.kind == ObjectKind::DistinctCount && o.source.isEmpty())
            fail(lineNo,
                 QStringLiteral("distinctcount needs its column name after the four lengths"));
        // Whether the named group exists is tested in check(), since its band may stand further
        // down.
        if (!o.resetGroup.isEmpty() && band.kind != BandKind::Detail)
            fail(lineNo, QStringLiteral("reset= is for running totals in the detail band"));
        // Pictures, barcodes, lines, boxes and subreports are outside this, so can-grow on them is
        // a fault.
        const bool printsText = o.kind == ObjectKind::Text || o.kind == ObjectKind::Field ||
                                o.kind == ObjectKind::Formula || o.kind == ObjectKind::Parameter ||
                                isSummary(o.kind);
        if (o.canGrow && !printsText)
            fail(lineNo, QStringLiteral("can-grow is for objects that print text"));
        if (o.canGrow && (band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter))
            fail(lineNo,
                 QStringLiteral("a page header or footer keeps its height: no can-grow in it"));
        if (o.canGrow && o.rotation != 0)
            fail(lineNo, QStringLiteral("rotated text cannot grow"));
        return o;
    }

    // Serves the fault for a missing source. Lines, boxes and counts are not asked about, since
    // parseObject() does not demand a source from them.
    static QString sourceWord(ObjectKind k)
    {
        switch (k) {
        case ObjectKind::Text:
            return QStringLiteral("text in quotes");
        case ObjectKind::Field:
        case ObjectKind::Sum:
        case ObjectKind::DistinctCount:
        case ObjectKind::Minimum:
        case ObjectKind::Maximum:
        case ObjectKind::Average:
            return QStringLiteral("column name");
        case ObjectKind::Formula:
            return QStringLiteral("formula name");
        case ObjectKind::Parameter:
            return QStringLiteral("parameter name or #position");
        case ObjectKind::Picture:
            return QStringLiteral("picture file");
        case ObjectKind::Barcode:
            return QStringLiteral("text in quotes");
        case ObjectKind::Subreport:
            return QStringLiteral("subreport name");
        default:
            return QStringLiteral("source");
        }
    }

    // Needs no return at the end, because fail() does not come back.
    Align alignOf(const QString &s, int line) const
    {
        const QString a = s.toLower();
        if (a == QLatin1String("left"))
            return Align::Left;
        if (a == QLatin1String("center") || a == QLatin1String("centre"))
            return Align::Center;
        if (a == QLatin1String("right"))
            return Align::Right;
        if (a == QLatin1String("justify"))
            return Align::Justify;
        fail(line, QStringLiteral("align is left, center, right or justify"));
    }

    VAlign valignOf(const QString &s, int line) const
    {
        const QString a = s.toLower();
        if (a == QLatin1String("top"))
            return VAlign::Top;
        if (a == QLatin1String("middle"))
            return VAlign::Middle;
        if (a == QLatin1String("bottom"))
            return VAlign::Bottom;
        fail(line, QStringLiteral("valign is top, middle or bottom"));
    }

    // Bands of one kind (and group) are sections a, b, c in file order.
    static void numberSections(TemplateDef &def)
    {
        for (BandDef &b : def.bands) {
            // For a band without a group this matches any group, so the loop below drops bands
            // that differ in having one.
            const auto same = def.bandsOf(b.kind, b.group.isEmpty() ? QString() : b.group);
            int n = 0, index = 0;
            for (const BandDef *o : same) {
                if (b.group.isEmpty() != o->group.isEmpty())
                    continue;
                if (o == &b)
                    index = n;
                ++n;
            }
            // The second of three detail bands gets section 1 and sections 3. With a single band
            // this is 0 of 1, and its label has no letter.
            b.section = index;
            b.sections = n;
        }
        for (auto &s : def.subreports)
            numberSections(*s);
    }

    // Finds the parameter a reference names: "#12" by position, else by its trimmed,
    // upper-cased name.
    static bool hasParameter(const TemplateDef &def, const QString &ref)
    {
        const QString r = ref.trimmed();
        // With three parameters "#3" and "#3:1" are found, while "#0", "#4" and "#3:0" are not.
        // Positions count from 1.
        if (r.startsWith(QLatin1Char('#'))) {
            // "#12" or "#12:1", the first of the values position 12 was given.
            const QStringList parts = r.mid(1).split(QLatin1Char(':'));
            bool ok = false;
            const int n = parts[0].toInt(&ok);
            const bool valueOk = parts.size() == 1 || (parts.size() == 2 && parts[1].toInt() >= 1);
            return ok && valueOk && n >= 1 && n <= def.parameters.size();
        }
        for (const ParameterDef &p : def.parameters)
            if (p.name.trimmed().toUpper() == r.toUpper())
                return true;
        return false;
    }

    static bool hasFormula(const TemplateDef &def, const QString &name)
    {
        for (const FormulaDef &f : def.formulas)
            if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // Throws at the first reference that leads nowhere. File and line are those of the definition
    // that holds the reference, not of the thing it names. Kinds other than parameter, formula and
    // special pass through untested.
    void checkRefs(const TemplateDef &def, const QVector<Reference> &refs, const QString &file,
                   int line) const
    {
        // Compared in upper case. A special field that is missing from this list makes a template
        // that uses it fail to load.
        static const QStringList specials{
            QStringLiteral("PAGENUMBER"),   QStringLiteral("PAGECOUNT"),
            QStringLiteral("HOSPITALNAME"), QStringLiteral("HOSPITALADDRESS"),
            QStringLiteral("PRINTDATE"),    QStringLiteral("PRINTTIME"),
            QStringLiteral("RECORDNUMBER"), QStringLiteral("TITLE"),
            QStringLiteral("GROUPNUMBER"),  QStringLiteral("DATABASE")};
        for (const Reference &r : refs) {
            if (r.kind == Reference::Parameter && !hasParameter(def, r.name))
                failAt(file, line,
                       QStringLiteral("parameter %1 is not declared in %2").arg(r.name, def.name));
            if (r.kind == Reference::Formula && !hasFormula(def, r.name))
                failAt(file, line,
                       QStringLiteral("formula %1 is not declared in %2").arg(r.name, def.name));
            if (r.kind == Reference::Special && !specials.contains(r.name.toUpper()))
                failAt(file, line, QStringLiteral("unknown special field {%%1}").arg(r.name));
        }
    }

    static QString inches(Mils v) { return QString::number(v / 1000.0, 'f', 3); }

    // Every object lies inside its band: the band's height, the page between its margins.
    void checkBounds(TemplateDef &def) const
    {
        // Filling in "*" widths changes the definition, so this runs before the template is handed
        // out as const.
        const Mils width = def.bandWidth();
        for (BandDef &b : def.bands) {
            for (ObjectDef &o : b.objects) {
                // The object reaches from its x to the band's right edge: in a band 7500 wide an x
                // of 1000 gives a width of 6500.
                if (o.fullWidth) {
                    o.w = width - o.x;
                    if (o.w <= 0 && o.kind != ObjectKind::Line)
                        failAt(o.file, o.line,
                               QStringLiteral(
                                   "width * leaves no room: x is past the band's right edge"));
                }
                // For a line with x 3000 and width -1000 this gives 2000 to 3000, so both ends are
                // tested. Other kinds have no negative size here, and x itself is their left edge.
                const Mils x0 = std::min(o.x, o.x + (o.kind == ObjectKind::Line ? o.w : 0));
                const Mils x1 = std::max(o.x, o.x + o.w);
                const Mils y0 = std::min(o.y, o.y + (o.kind == ObjectKind::Line ? o.h : 0));
                const Mils y1 = std::max(o.y, o.y + o.h);
                // Touching the edge is allowed. The height compared is the declared one, so a band
                // without enough height= for its objects is refused here, can-grow or not.
                if (x0 < 0 || y0 < 0 || x1 > width || y1 > b.height)
                    failAt(o.file, o.line,
                           QStringLiteral("the object lies outside its band %1 (from %2, %3 to %4, "
                                          "%5 in; the band is %6 by %7 in)")
                               .arg(b.label(), inches(x0), inches(y0), inches(x1), inches(y1),
                                    inches(width), inches(b.height)));
            }
        }
    }

    // Runs once for the report and once for each subreport, each against its own parameters,
    // formulas and groups. "parent" is null for the report itself.
    void check(TemplateDef &def, const TemplateDef *parent) const
    {
        if (def.data.kind == DataDef::Sql)
            checkRefs(def, textRefs(def.data.text), QString(), def.data.line);
        // Arguments that do not begin with a brace are plain values and are not searched for
        // references.
        for (const QString &a : def.data.arguments)
            if (a.startsWith(QLatin1Char('{')))
                checkRefs(def, textRefs(a), QString(), def.data.line);
        for (FormulaDef &f : def.formulas) {
            QVector<Reference> refs;
            // This is where a formula gets the expression it is run with; the text has already
            // parsed without fault in parseBlock().
            f.expr = Expr::parse(f.text);
            f.expr->collect(refs);
            checkRefs(def, refs, f.file, f.line);
        }
        // The rows would have no band to print in. A report without data may do without a detail
        // band.
        if (!def.band(BandKind::Detail) && def.data.kind != DataDef::None)
            failAt(QString(), def.data.line,
                   QStringLiteral("%1 reads data but has no detail band").arg(def.name));
        for (const BandDef &b : def.bands) {
            QVector<Reference> brefs;
            if (b.suppressIf)
                b.suppressIf->collect(brefs);
            checkRefs(def, brefs, b.file, b.line);
            for (const ObjectDef &o : b.objects) {
                QVector<Reference> refs;
                for (const auto &e : {o.suppressIf, o.colorIf, o.backgroundIf})
                    if (e)
                        e->collect(refs);
                // Adds the references in the object's own source to those of its conditions, so
                // one call below tests them together.
                switch (o.kind) {
                case ObjectKind::Text:
                case ObjectKind::Barcode:
                    refs += textRefs(o.source);
                    break;
                case ObjectKind::Parameter:
                    refs.push_back({Reference::Parameter, o.source});
                    break;
                case ObjectKind::Formula:
                    // The source may be written Net, @Net or {@Net}; the marks are removed so that
                    // it compares with the declared name.
                    refs.push_back({Reference::Formula, QString(o.source)
                                                            .remove(QLatin1Char('@'))
                                                            .remove(QLatin1Char('{'))
                                                            .remove(QLatin1Char('}'))});
                    break;
                case ObjectKind::Subreport: {
                    if (!parent && !def.subreport(o.source))
                        failAt(o.file, o.line,
                               QStringLiteral("subreport %1 is not declared").arg(o.source));
                    // Each link must name a parameter the subreport declares, by name or by
                    // position, as in any other reference.
                    if (auto sub = def.subreport(o.source))
                        for (const auto &[param, column] : o.links)
                            if (!hasParameter(*sub, param))
                                failAt(o.file, o.line,
                                       QStringLiteral("subreport %1 has no parameter %2")
                                           .arg(o.source, param));
                    break;
                }
                default:
                    break;
                }
                // Groups were gathered from all the bands during parsing, so the order of the
                // bands in the file makes no difference here.
                if (!o.resetGroup.isEmpty() &&
                    !def.groups.contains(o.resetGroup, Qt::CaseInsensitive))
                    failAt(
                        o.file, o.line,
                        QStringLiteral("reset=%1 names no group of the report").arg(o.resetGroup));
                checkRefs(def, refs, o.file, o.line);
            }
        }
        checkBounds(def);
        for (auto &s : def.subreports)
            check(*s, &def);
    }

    QVector<SrcLine> m_lines;
    QVector<SrcFile> m_files;
    QString m_file;
    // The index of the next line to read, shared by parseBlock(), parseData() and include().
    int m_pos = 0;
};

} // namespace

// Finds what stands between braces, from left to right. In "Page {%PageNumber}" the braces are at
// 5 and 17, so 11 characters from position 6 are parsed. A brace that is not closed ends the
// search and counts as plain text, and there is no way to escape one.
QVector<Reference> textRefs(const QString &text)
{
    QVector<Reference> out;
    int i = 0;
    while (true) {
        const int a = int(text.indexOf(QLatin1Char('{'), i));
        if (a < 0)
            break;
        const int b = int(text.indexOf(QLatin1Char('}'), a));
        if (b < 0)
            break;
        out.push_back(Reference::parse(text.mid(a + 1, b - a - 1)));
        i = b + 1;
    }
    return out;
}

// Parses on each call, without the cache. Includes are still read from disk, relative to the
// folder of "fileName", so that name matters even when the text comes from elsewhere.
std::shared_ptr<const TemplateDef> parseTemplate(const QString &text, const QString &fileName)
{
    TemplateParser p(text, fileName);
    return p.run();
}

namespace {

// What a file was when it was read: a change of either means it is read again.
struct FileStamp
{
    QString path;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const FileStamp &) const = default;
};

// A file changed in the last moments may change again within the same tick of the file
// system's clock, unseen by its time: such a read is not kept.
bool settled(const FileStamp &s)
{
    // A file written one second ago is parsed again at the next load; one written three seconds
    // ago can be kept.
    return s.time < std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);
}

// Empty when the file is gone or cannot be queried. The error_code forms are used so that this is
// an answer and not an exception.
std::optional<FileStamp> stampOf(const QString &path)
{
    std::error_code ec;
    const std::filesystem::path p(path.toStdU16String());
    FileStamp s{path, std::filesystem::last_write_time(p, ec), 0};
    if (ec)
        return std::nullopt;
    s.size = std::filesystem::file_size(p, ec);
    if (ec)
        return std::nullopt;
    return s;
}

// The definition is shared, so a report that still uses it keeps it alive after the cache has let
// it go.
struct CachedTemplate
{
    std::shared_ptr<const TemplateDef> def;
    QVector<FileStamp> files; // the template first, then its includes
};

// Guards g_cache. The read counter is changed outside the lock and is atomic for that reason.
std::mutex g_cacheMutex;
QHash<QString, CachedTemplate> g_cache;
std::atomic<int> g_reads{0};

// Asks the file system about each file on every hit. A file that has vanished counts as changed,
// so the load goes on to read and reports what is missing.
bool unchanged(const CachedTemplate &c)
{
    for (const FileStamp &f : c.files) {
        const auto now = stampOf(f.path);
        if (!now || !(*now == f))
            return false;
    }
    return true;
}

} // namespace

std::shared_ptr<const TemplateDef> loadTemplate(const QString &path)
{
    // The absolute path makes different spellings relative to the working folder share one entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    {
        // The lock is given up before the file is read, so a slow load does not hold up others.
        // Two threads may then parse the same template; each gets a good result, and the later
        // insert stays in the cache.
        const std::lock_guard lock(g_cacheMutex);
        auto it = g_cache.constFind(key);
        if (it != g_cache.constEnd() && unchanged(it.value()))
            return it.value().def;
    }
    // Stamped before it is read: a change while reading is seen the next time.
    const auto stamp = stampOf(path);
    QFile f(path);
    if (!f.exists())
        throw ReportError(QStringLiteral("The report template %1 does not exist.")
                              .arg(QDir::toNativeSeparators(path)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(
            QStringLiteral("The report template %1 cannot be read: %2").arg(path, f.errorString()));
    TemplateParser parser(QString::fromUtf8(f.readAll()), path);
    std::shared_ptr<const TemplateDef> def = parser.run();
    ++g_reads;
    CachedTemplate entry{def, {}};
    // Turns false as soon as one file has no stamp or is too fresh. The template is then returned
    // all the same, but not kept.
    bool stamped = stamp && settled(*stamp);
    if (stamped)
        entry.files.push_back(*stamp);
    // The includes are known only after parsing, so their stamps are taken after the read. A
    // change made in the meantime is recent, and settled() keeps such a result out of the cache.
    for (const QString &inc : parser.includedFiles()) {
        const auto s = stampOf(inc);
        stamped = stamped && s && settled(*s);
        if (s)
            entry.files.push_back(*s);
    }
    if (stamped) {
        const std::lock_guard lock(g_cacheMutex);
        // Emptying the whole cache costs no more than reading the templates again; definitions in
        // use live on through their shared pointers.
        if (g_cache.size() >= 512) // more templates than the program has: start again
            g_cache.clear();
        // Replaces a stale entry of the same path.
        g_cache.insert(key, std::move(entry));
    }
    return def;
}

// Counts templates read from disk and parsed without fault; answers from the cache do not add to
// it, so a test can tell the two apart.
int templateReadsForTests() { return g_reads.load(); }

} // namespace report
