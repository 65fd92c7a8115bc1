/*
 * Small reads for the main window, which take member types from the loaded component when there is
 * one and otherwise forward to the shared lookups.
 */
#include "main_window/MainLookups.h"

#include "app/AppState.h"
#include "app/lookups/ClaimPrintLookups.h"
#include "components/membertypes/clsBenevantType.h"

namespace main_window::lookups {

QStringList memberTypeDescriptions()
{
    QStringList out;
    if (const auto &types = app::State().memberTypes) {
        const colMemberTypes &list = types->MemberTypes();
        // The collection counts from 1, so Count itself is included.
        for (int i = 1; i <= list.Count(); ++i)
            out << list.Item(i).Description;
        return out;
    }
    return app::lookups::GetMemberTypeNames();
}

QString hospitalNumberOf(const QString &idNum)
{
    return app::lookups::GetHospitalNumberAndRoom(idNum).HospNum;
}

QString GetPTB(const QString &idNum) { return app::lookups::GetStoredPTB(idNum); }

} // namespace main_window::lookups
