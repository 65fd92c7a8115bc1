#pragma once

#include <QByteArray>
#include <QStringView>

namespace eclaims {

// Appends a value as it stands between the apostrophes of an attribute of the single-byte
// document: "&", "<" and "'" as the entities amp, lt and apos; every character outside
// ASCII, and tab, CR and LF, as a numeric character reference (so the bytes read the same
// as UTF-8 or as a single-byte code page, and no value breaks its line); characters that
// XML 1.0 cannot carry (other control characters, lone surrogates, U+FFFE, U+FFFF) dropped.
void appendXmlValue(QByteArray &out, QStringView value);

} // namespace eclaims
