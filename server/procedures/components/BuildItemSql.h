#pragma once

#include "platform/db/Connection.h"
#include "platform/db/ResultSet.h"

#include <QString>

// The departments' revenue items and their insurer classification (Build_File.tbCoBuildItem),
// shared by the build-file component's calls and the classification procedures.
namespace buildfiles {

// Department codes of tbCoBuildItem; two listings pick a part of one department: "OR" the
// other-revenue items of section "OR", "SUP" the supplies among drugs and supplies.
inline const QString kOperatingRoomList = QStringLiteral("OR");
inline const QString kSuppliesList = QStringLiteral("SUP");

// The twelve columns of the classification window's lists, by item name: Code, Description,
// M, NM, RB, PH, OT, OR, A, B, C and the last mark, "D" (the category D) or, with
// `compensableFlag`, "NC" (the other-revenue item's NM_Compensable, "Y", "N" or empty).
// Items match when their code or name begins with the search text, whatever its case.
db::ResultSet listItems(db::Connection &c, const QString &listing, const QString &search,
                        bool compensableFlag = false);

// Stores a click's value for an item: "1" to "4" its type, "A" to "D" its category, ""
// only the coverage; `covered` 'M' or 'N' its coverage. A change of coverage clears the
// category, as the window clears its marks.
void storeClassification(db::Connection &c, const QString &department, const QString &code,
                         const QString &value, const QString &covered);

} // namespace buildfiles
