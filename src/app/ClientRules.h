#pragma once

#include <QString>

#include <initializer_list>

// The one place for rules that differ by client code (HospitalSettings::ClientName). Each
// client code the program knows is a named constant here; a rule is a small predicate named
// after what it decides, so a search for a client code finds every rule it changes. Codes
// are compared exactly, as the hospital system stores them.
namespace app::clients {

// Every client code of the hospital system, in its own order.
inline const QString QRV = QStringLiteral("QRV");
inline const QString ZVEO = QStringLiteral("ZVEO");
inline const QString XPB = QStringLiteral("XPB");
inline const QString TQWN = QStringLiteral("TQWN");
inline const QString FYRADE = QStringLiteral("FYRADE");
inline const QString KZV = QStringLiteral("KZV");
inline const QString YJU = QStringLiteral("YJU");
inline const QString GOTRA = QStringLiteral("GOTRA");
inline const QString UVQ = QStringLiteral("UVQ");
inline const QString ZXOT = QStringLiteral("ZXOT");
inline const QString RWYF = QStringLiteral("RWYF");
inline const QString JOQA = QStringLiteral("JOQA");
inline const QString EXBNT = QStringLiteral("EXBNT");
inline const QString KWO = QStringLiteral("KWO");
inline const QString QX = QStringLiteral("QX");
inline const QString VTLORB = QStringLiteral("VTLORB");
inline const QString WYQ = QStringLiteral("WYQ");
inline const QString OQRV = QStringLiteral("OQRV");
inline const QString ZUKE = QStringLiteral("ZUKE");
inline const QString YBAV = QStringLiteral("YBAV");

// Whether the installation's client code is `code`.
bool isClient(const QString &code);
// Whether it is one of `codes`.
bool isAnyClient(std::initializer_list<QString> codes);

// The user-rights editor opens only after the billing head's password.
bool rightsEditorAsksBillingHead();
// Part V of a claim from before the forms era is not printed.
bool skipsOldEraPartV();

// The splash shows STARTLOGO.JPG from the program folder instead of the built-in picture.
bool showsStartLogo();
// Where that picture lies.
QString startLogoPath();

} // namespace app::clients
