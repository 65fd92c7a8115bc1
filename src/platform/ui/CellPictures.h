#pragma once

#include <QIcon>

// The small pictures the lists mark their rows with, drawn once here so every list shows
// the same marks and a test can ask a cell which one it shows.
namespace ui {

enum class CellPicture {
    None,
    Check,  // a box with a check mark: ticked, compensable
    Cross,  // a box with a cross: unticked, tagged
    Empty,  // an empty box: not picked
    Filled, // a filled box: already in the list
};

QIcon cellPictureIcon(CellPicture picture);

} // namespace ui
