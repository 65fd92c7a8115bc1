/*
 * Turns UTF-16 text into the ASCII bytes of an attribute value, copying plain runs whole and
 * treating the other characters one at a time.
 */
#include "eclaims/XmlValue.h"

namespace eclaims {

namespace {

// The number is written in decimal: é, which is U+00E9, gives 233.
void appendReference(QByteArray &out, char32_t code)
{
    out += "&#";
    out += QByteArray::number(quint32(code));
    out += ';';
}

// A character written as it stands: printable ASCII that is no markup.
bool plain(char16_t c) { return c >= 0x20 && c < 0x80 && c != u'&' && c != u'<' && c != u'\''; }

} // namespace

void appendXmlValue(QByteArray &out, QStringView value)
{
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Most values are plain text: a run of it goes in at once.
        qsizetype end = i;
        while (end < n && plain(value[end].unicode()))
            ++end;
        if (end > i) {
            // The output grows once for the whole run and is then filled in place, which is sound
            // because plain admits only characters below 0x80.
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char *to = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *to++ = char(value[k].unicode());
            i = end;
            if (i == n)
                break;
        }
        char32_t c = value[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            // A valid pair becomes one reference: D83D followed by DE00 gives 128512. The extra
            // step of i skips the low half; a high surrogate without its partner is dropped.
            if (i + 1 < n && value[i + 1].isLowSurrogate()) {
                appendReference(out, QChar::surrogateToUcs4(char16_t(c), value[i + 1].unicode()));
                ++i;
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        switch (c) {
        case U'&':
            out += "&amp;";
            continue;
        case U'<':
            out += "&lt;";
            continue;
        case U'\'':
            out += "&apos;";
            continue;
        case U'\t':
        case U'\n':
        case U'\r':
            // Written raw, these would be turned into spaces when an XML parser normalises the
            // attribute.
            appendReference(out, c);
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            continue;
        if (c < 0x80)
            out += char(c);
        else
            appendReference(out, c);
    }
}

} // namespace eclaims
