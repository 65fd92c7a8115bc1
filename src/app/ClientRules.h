#pragma once

#include <QString>

// The one place for rules that differ by client code (HospitalSettings::ClientName). Each
// client code the program knows is a named constant here; a rule is a small predicate named
// after what it decides, so a search for a client code finds every rule it changes. Codes
// are compared exactly, as the hospital system stores them.
namespace app::clients {

inline const QString VTLORB = QStringLiteral("VTLORB");

// Whether the installation's client code is `code`.
bool isClient(const QString &code);

// The splash shows STARTLOGO.JPG from the program folder instead of the built-in picture.
bool showsStartLogo();
// Where that picture lies.
QString startLogoPath();

} // namespace app::clients
