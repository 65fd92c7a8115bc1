#include "platform/report/Expression.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/report/Format.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDateTime>

#include <functional>

namespace report {

QVariant ExprContext::summary(const QString &function, const QString &, const QString &)
{
    throw ReportError(QStringLiteral("the summary %1 cannot be used here").arg(function));
}

Reference Reference::parse(const QString &inner)
{
    Reference r;
    const QString t = inner.trimmed();
    if (t.startsWith(QLatin1Char('?'))) {
        r.kind = Parameter;
        r.name = t.mid(1);
    } else if (t.startsWith(QLatin1Char('@'))) {
        r.kind = Formula;
        r.name = t.mid(1).trimmed();
    } else if (t.startsWith(QLatin1Char('%'))) {
        r.kind = Special;
        r.name = t.mid(1).trimmed();
    } else {
        r.kind = Field;
        r.name = t;
    }
    return r;
}

bool truthOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty() || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
            return false;
        return true;
    }
    default:
        if (v.canConvert<double>())
            return v.toDouble() != 0.0;
        return true;
    }
}

double numberOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (v.canConvert<db::Money>() && v.typeId() == qMetaTypeId<db::Money>())
        return v.value<db::Money>().toDouble();
    if (v.typeId() == QMetaType::QString) {
        // Leading numeric part of a text.
        const QString s = v.toString().trimmed();
        int i = 0;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            ++i;
        bool dot = false;
        int digits = 0;
        for (; i < s.size(); ++i) {
            if (s[i].isDigit())
                ++digits;
            else if (s[i] == QLatin1Char('.') && !dot)
                dot = true;
            else if (s[i] == QLatin1Char(',') && !dot)
                continue;
            else
                break;
        }
        if (digits == 0)
            return 0.0;
        QString part = s.left(i);
        part.remove(QLatin1Char(','));
        return part.toDouble();
    }
    return v.toDouble();
}

namespace {

struct Token
{
    enum Kind { End, Number, String, Ref, Ident, Op } kind = End;
    QString text;
    double number = 0;
    int pos = 0;
};

class Lexer
{
public:
    explicit Lexer(const QString &s) : m_s(s) {}

    QVector<Token> run()
    {
        QVector<Token> out;
        int i = 0;
        const int n = int(m_s.size());
        while (i < n) {
            const QChar c = m_s[i];
            if (c.isSpace()) { ++i; continue; }
            Token t;
            t.pos = i;
            if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && m_s[i + 1].isDigit())) {
                int j = i;
                while (j < n && (m_s[j].isDigit() || m_s[j] == QLatin1Char('.')))
                    ++j;
                t.kind = Token::Number;
                t.text = m_s.mid(i, j - i);
                bool ok = false;
                t.number = t.text.toDouble(&ok);
                if (!ok)
                    fail(i, QStringLiteral("bad number \"%1\"").arg(t.text));
                i = j;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int j = i + 1;
                QString text;
                while (true) {
                    if (j >= n)
                        fail(i, QStringLiteral("text not closed"));
                    if (m_s[j] == c) {
                        if (j + 1 < n && m_s[j + 1] == c) { text += c; j += 2; continue; }
                        break;
                    }
                    text += m_s[j++];
                }
                t.kind = Token::String;
                t.text = text;
                i = j + 1;
            } else if (c == QLatin1Char('{')) {
                const int j = int(m_s.indexOf(QLatin1Char('}'), i));
                if (j < 0)
                    fail(i, QStringLiteral("reference not closed"));
                t.kind = Token::Ref;
                t.text = m_s.mid(i + 1, j - i - 1);
                i = j + 1;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i;
                while (j < n && (m_s[j].isLetterOrNumber() || m_s[j] == QLatin1Char('_')))
                    ++j;
                t.kind = Token::Ident;
                t.text = m_s.mid(i, j - i);
                i = j;
            } else {
                static const QStringList two{QStringLiteral(":="), QStringLiteral("<>"),
                                             QStringLiteral("<="), QStringLiteral(">=")};
                const QString pair = m_s.mid(i, 2);
                t.kind = Token::Op;
                if (two.contains(pair)) {
                    t.text = pair;
                    i += 2;
                } else if (QStringLiteral("+-*/&=<>(),;").contains(c)) {
                    t.text = c;
                    ++i;
                } else {
                    fail(i, QStringLiteral("unexpected \"%1\"").arg(c));
                }
            }
            out.push_back(t);
        }
        Token end;
        end.pos = n;
        out.push_back(end);
        return out;
    }

    [[noreturn]] void fail(int pos, const QString &why) const
    {
        throw ReportError(QStringLiteral("at character %1: %2").arg(pos + 1).arg(why));
    }

private:
    QString m_s;
};

using Fn = std::function<QVariant(ExprContext &)>;

class Node : public Expr
{
public:
    Node(Fn f, QVector<Reference> refs) : m_f(std::move(f)), m_refs(std::move(refs)) {}
    QVariant eval(ExprContext &ctx) const override { return m_f(ctx); }
    void collect(QVector<Reference> &out) const override { out += m_refs; }

private:
    Fn m_f;
    QVector<Reference> m_refs;
};

struct P
{
    Fn f;
    QVector<Reference> refs;
};

bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
        return true;
    default:
        return v.typeId() == qMetaTypeId<db::Money>();
    }
}

int compareValues(const QVariant &a, const QVariant &b)
{
    if (isNumeric(a) || isNumeric(b)) {
        const double x = numberOf(a), y = numberOf(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto da = a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime
                        ? db::date::fromVariant(a) : std::optional<QDateTime>();
    const auto dbb = b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime
                         ? db::date::fromVariant(b) : std::optional<QDateTime>();
    if (da || dbb) {
        const auto x = da ? da : db::date::fromVariant(a);
        const auto y = dbb ? dbb : db::date::fromVariant(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

class Parser
{
public:
    explicit Parser(const QString &s) : m_lex(s), m_t(m_lex.run()) {}

    P program()
    {
        QVector<P> statements;
        statements.push_back(statement());
        while (isOp(QStringLiteral(";"))) {
            ++m_i;
            if (cur().kind == Token::End)
                break;
            statements.push_back(statement());
        }
        if (cur().kind != Token::End)
            m_lex.fail(cur().pos, QStringLiteral("unexpected \"%1\"").arg(cur().text));
        if (statements.size() == 1)
            return statements.first();
        P p;
        for (const P &s : statements)
            p.refs += s.refs;
        p.f = [statements](ExprContext &c) {
            QVariant last;
            for (const P &s : statements)
                last = s.f(c);
            return last;
        };
        return p;
    }

private:
    const Token &cur() const { return m_t[m_i]; }
    bool isOp(const QString &op) const { return cur().kind == Token::Op && cur().text == op; }
    bool isWord(const char *w) const
    {
        return cur().kind == Token::Ident && cur().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expectOp(const QString &op)
    {
        if (!isOp(op))
            m_lex.fail(cur().pos, QStringLiteral("\"%1\" expected").arg(op));
        ++m_i;
    }

    P statement()
    {
        // [Global|Shared|Local] BooleanVar|NumberVar|StringVar|DateVar|CurrencyVar Name := expr [as type]
        if (isWord("global") || isWord("shared") || isWord("local"))
            ++m_i;
        static const QStringList varTypes{QStringLiteral("booleanvar"), QStringLiteral("numbervar"),
                                          QStringLiteral("stringvar"), QStringLiteral("datevar"),
                                          QStringLiteral("currencyvar")};
        if (cur().kind == Token::Ident && varTypes.contains(cur().text.toLower())) {
            const QString type = cur().text.toLower();
            ++m_i;
            if (cur().kind != Token::Ident)
                m_lex.fail(cur().pos, QStringLiteral("variable name expected"));
            const QString name = cur().text.toUpper();
            ++m_i;
            if (!isOp(QStringLiteral(":="))) {
                // A declaration alone: the variable keeps its value or starts empty.
                P p;
                p.f = [name, type](ExprContext &c) {
                    auto &vars = c.variables();
                    if (!vars.contains(name))
                        vars.insert(name, type == QLatin1String("booleanvar") ? QVariant(false)
                                          : type == QLatin1String("stringvar") ? QVariant(QString())
                                                                               : QVariant(0.0));
                    return vars.value(name);
                };
                return p;
            }
            ++m_i;
            P e = castSuffix(expr());
            P p;
            p.refs = e.refs;
            p.f = [name, type, f = e.f](ExprContext &c) {
                QVariant v = f(c);
                if (type == QLatin1String("booleanvar"))
                    v = truthOf(v);
                else if (type == QLatin1String("numbervar") || type == QLatin1String("currencyvar"))
                    v = numberOf(v);
                c.variables().insert(name, v);
                return v;
            };
            return p;
        }
        return castSuffix(expr());
    }

    P castSuffix(P e)
    {
        if (!isWord("as"))
            return e;
        ++m_i;
        if (cur().kind != Token::Ident)
            m_lex.fail(cur().pos, QStringLiteral("type expected after \"as\""));
        const QString type = cur().text.toLower();
        ++m_i;
        P p;
        p.refs = e.refs;
        if (type == QLatin1String("boolean"))
            p.f = [f = e.f](ExprContext &c) { return QVariant(truthOf(f(c))); };
        else if (type == QLatin1String("number") || type == QLatin1String("currency"))
            p.f = [f = e.f](ExprContext &c) { return QVariant(numberOf(f(c))); };
        else if (type == QLatin1String("string"))
            p.f = [f = e.f](ExprContext &c) { return QVariant(f(c).toString()); };
        else
            m_lex.fail(cur().pos, QStringLiteral("unknown type \"%1\"").arg(type));
        return p;
    }

    P expr()
    {
        if (isWord("if")) {
            ++m_i;
            P c = expr();
            if (!isWord("then"))
                m_lex.fail(cur().pos, QStringLiteral("\"then\" expected"));
            ++m_i;
            P a = expr();
            P b;
            if (isWord("else")) {
                ++m_i;
                b = expr();
            } else {
                b.f = [](ExprContext &) { return QVariant(); };
            }
            P p;
            p.refs = c.refs + a.refs + b.refs;
            p.f = [c = c.f, a = a.f, b = b.f](ExprContext &x) { return truthOf(c(x)) ? a(x) : b(x); };
            return p;
        }
        return orExpr();
    }

    P orExpr()
    {
        P l = andExpr();
        while (isWord("or")) {
            ++m_i;
            P r = andExpr();
            P p;
            p.refs = l.refs + r.refs;
            p.f = [a = l.f, b = r.f](ExprContext &x) { return QVariant(truthOf(a(x)) || truthOf(b(x))); };
            l = p;
        }
        return l;
    }

    P andExpr()
    {
        P l = notExpr();
        while (isWord("and")) {
            ++m_i;
            P r = notExpr();
            P p;
            p.refs = l.refs + r.refs;
            p.f = [a = l.f, b = r.f](ExprContext &x) { return QVariant(truthOf(a(x)) && truthOf(b(x))); };
            l = p;
        }
        return l;
    }

    P notExpr()
    {
        if (isWord("not")) {
            ++m_i;
            P e = notExpr();
            P p;
            p.refs = e.refs;
            p.f = [a = e.f](ExprContext &x) { return QVariant(!truthOf(a(x))); };
            return p;
        }
        return comparison();
    }

    P comparison()
    {
        P l = additive();
        static const QStringList ops{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                     QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        if (cur().kind == Token::Op && ops.contains(cur().text)) {
            const QString op = cur().text;
            ++m_i;
            P r = additive();
            P p;
            p.refs = l.refs + r.refs;
            p.f = [op, a = l.f, b = r.f](ExprContext &x) {
                const int c = compareValues(a(x), b(x));
                bool v = false;
                if (op == QLatin1String("=")) v = c == 0;
                else if (op == QLatin1String("<>")) v = c != 0;
                else if (op == QLatin1String("<")) v = c < 0;
                else if (op == QLatin1String(">")) v = c > 0;
                else if (op == QLatin1String("<=")) v = c <= 0;
                else v = c >= 0;
                return QVariant(v);
            };
            return p;
        }
        return l;
    }

    P additive()
    {
        P l = multiplicative();
        while (isOp(QStringLiteral("+")) || isOp(QStringLiteral("-")) || isOp(QStringLiteral("&"))) {
            const QString op = cur().text;
            ++m_i;
            P r = multiplicative();
            P p;
            p.refs = l.refs + r.refs;
            p.f = [op, a = l.f, b = r.f](ExprContext &x) {
                const QVariant va = a(x), vb = b(x);
                if (op == QLatin1String("&"))
                    return QVariant(displayText(va) + displayText(vb));
                if (op == QLatin1String("+") && !isNumeric(va) && !isNumeric(vb)
                    && (va.typeId() == QMetaType::QString || vb.typeId() == QMetaType::QString))
                    return QVariant(va.toString() + vb.toString());
                const double sum = op == QLatin1String("+") ? numberOf(va) + numberOf(vb)
                                                            : numberOf(va) - numberOf(vb);
                return QVariant(sum);
            };
            l = p;
        }
        return l;
    }

    P multiplicative()
    {
        P l = unary();
        while (isOp(QStringLiteral("*")) || isOp(QStringLiteral("/"))) {
            const QString op = cur().text;
            ++m_i;
            P r = unary();
            P p;
            p.refs = l.refs + r.refs;
            p.f = [op, a = l.f, b = r.f](ExprContext &x) {
                const double va = numberOf(a(x)), vb = numberOf(b(x));
                if (op == QLatin1String("*"))
                    return QVariant(va * vb);
                // Division by zero gives zero rather than stopping the report.
                return QVariant(vb == 0.0 ? 0.0 : va / vb);
            };
            l = p;
        }
        return l;
    }

    P unary()
    {
        if (isOp(QStringLiteral("-"))) {
            ++m_i;
            P e = unary();
            P p;
            p.refs = e.refs;
            p.f = [a = e.f](ExprContext &x) { return QVariant(-numberOf(a(x))); };
            return p;
        }
        return primary();
    }

    P primary()
    {
        const Token t = cur();
        P p;
        switch (t.kind) {
        case Token::Number:
            ++m_i;
            p.f = [v = t.number](ExprContext &) { return QVariant(v); };
            return p;
        case Token::String:
            ++m_i;
            p.f = [v = t.text](ExprContext &) { return QVariant(v); };
            return p;
        case Token::Ref: {
            ++m_i;
            const Reference r = Reference::parse(t.text);
            p.refs.push_back(r);
            switch (r.kind) {
            case Reference::Field:
                p.f = [n = r.name](ExprContext &c) { return c.field(n); };
                break;
            case Reference::Parameter:
                p.f = [n = r.name](ExprContext &c) { return c.parameter(n); };
                break;
            case Reference::Formula:
                p.f = [n = r.name](ExprContext &c) { return c.formula(n); };
                break;
            case Reference::Special:
                p.f = [n = r.name](ExprContext &c) { return c.special(n); };
                break;
            }
            return p;
        }
        case Token::Op:
            if (t.text == QLatin1String("(")) {
                ++m_i;
                P e = expr();
                expectOp(QStringLiteral(")"));
                return e;
            }
            break;
        case Token::Ident: {
            ++m_i;
            const QString w = t.text.toLower();
            if (w == QLatin1String("true") || w == QLatin1String("false")) {
                p.f = [v = (w == QLatin1String("true"))](ExprContext &) { return QVariant(v); };
                return p;
            }
            if (isOp(QStringLiteral("(")))
                return call(t);
            const QString name = t.text.toUpper();
            p.f = [name](ExprContext &c) { return c.variables().value(name); };
            return p;
        }
        case Token::End:
            break;
        }
        m_lex.fail(t.pos, t.kind == Token::End ? QStringLiteral("the expression ends too early")
                                               : QStringLiteral("unexpected \"%1\"").arg(t.text));
    }

    P call(const Token &name)
    {
        expectOp(QStringLiteral("("));
        QVector<P> args;
        if (!isOp(QStringLiteral(")"))) {
            args.push_back(expr());
            while (isOp(QStringLiteral(","))) {
                ++m_i;
                args.push_back(expr());
            }
        }
        expectOp(QStringLiteral(")"));
        const QString fn = name.text.toLower();
        auto arity = [&](int lo, int hi) {
            if (args.size() < lo || args.size() > hi)
                m_lex.fail(name.pos, QStringLiteral("%1 takes %2 argument(s)").arg(name.text).arg(lo));
        };
        P p;
        for (const P &a : args)
            p.refs += a.refs;
        QVector<Fn> f;
        for (const P &a : args)
            f.push_back(a.f);
        if (fn == QLatin1String("isnull")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { const QVariant v = f[0](c); return QVariant(!v.isValid() || v.isNull()); };
        } else if (fn == QLatin1String("trim")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { return QVariant(displayText(f[0](c)).trimmed()); };
        } else if (fn == QLatin1String("uppercase")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { return QVariant(displayText(f[0](c)).toUpper()); };
        } else if (fn == QLatin1String("lowercase")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { return QVariant(displayText(f[0](c)).toLower()); };
        } else if (fn == QLatin1String("len") || fn == QLatin1String("length")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { return QVariant(double(displayText(f[0](c)).size())); };
        } else if (fn == QLatin1String("tonumber") || fn == QLatin1String("val")) {
            arity(1, 1);
            p.f = [f](ExprContext &c) { return QVariant(numberOf(f[0](c))); };
        } else if (fn == QLatin1String("totext") || fn == QLatin1String("cstr")) {
            arity(1, 2);
            p.f = [f](ExprContext &c) {
                const QVariant v = f[0](c);
                return QVariant(f.size() > 1 ? formatValue(v, f[1](c).toString()) : displayText(v));
            };
        } else if (fn == QLatin1String("left") || fn == QLatin1String("right")) {
            arity(2, 2);
            const bool left = fn == QLatin1String("left");
            p.f = [f, left](ExprContext &c) {
                const QString s = displayText(f[0](c));
                const int n = int(numberOf(f[1](c)));
                return QVariant(left ? s.left(n) : s.right(n));
            };
        } else {
            m_lex.fail(name.pos, QStringLiteral("unknown function \"%1\"").arg(name.text));
        }
        return p;
    }

    Lexer m_lex;
    QVector<Token> m_t;
    int m_i = 0;
};

} // namespace

std::shared_ptr<Expr> Expr::parse(const QString &text)
{
    Parser parser(text);
    P p = parser.program();
    return std::make_shared<Node>(std::move(p.f), std::move(p.refs));
}

} // namespace report
