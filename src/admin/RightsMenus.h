#pragma once

#include "rights/MenuIds.h"

class QMenuBar;

namespace admin {

// Builds the menus that the rights govern for `which` into `bar`, named and captioned as
// the menu-ID table gives them: an item with items under it is a QMenu, the others are
// QActions. A parent that no menu ID governs becomes a menu of the menu bar. Returns the
// number of items made.
int buildRightsMenus(QMenuBar *bar, rights::RightsWindow which);

} // namespace admin
