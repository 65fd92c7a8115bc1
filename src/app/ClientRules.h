#pragma once

#include <QString>

// The one place for rules that differ by client code (HospitalSettings::ClientName). Each
// client code the program knows is a named constant here; a rule is a small predicate named
// after what it decides, so a search for a client code finds every rule it changes. Codes
// are compared exactly, as the hospital system stores them.
namespace app::clients {

inline const QString VTLORB = QStringLiteral("VTLORB");
// Clients whose case-rate claim entry differs (claim_entry/record/AcrClientRules).
inline const QString RWYF = QStringLiteral("RWYF");
inline const QString KZV = QStringLiteral("KZV");
inline const QString TQWN = QStringLiteral("TQWN");
inline const QString UVQ = QStringLiteral("UVQ");
inline const QString KWO = QStringLiteral("KWO");
inline const QString XPB = QStringLiteral("XPB");
inline const QString OQRV = QStringLiteral("OQRV");
inline const QString QRV = QStringLiteral("QRV");
inline const QString EXBNT = QStringLiteral("EXBNT");
inline const QString FYRADE = QStringLiteral("FYRADE");

// Whether the installation's client code is `code`.
bool isClient(const QString &code);

// The splash shows STARTLOGO.JPG from the program folder instead of the built-in picture.
bool showsStartLogo();
// Where that picture lies.
QString startLogoPath();

} // namespace app::clients
