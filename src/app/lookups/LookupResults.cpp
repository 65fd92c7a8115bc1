/*
 * Keeps one record, built on first use and shared by reference.
 */
#include "app/lookups/LookupResults.h"

namespace app::lookups {

LookupResults &Results()
{
    static LookupResults r;
    return r;
}

} // namespace app::lookups
