#pragma once

#include <QIcon>

// The pictures the transmittal lists mark their rows with.
namespace transmittal::pictures {

QIcon checked(); // a box with a check mark: picked, ticked
QIcon crossed(); // a box with a cross: unticked
QIcon empty();   // an empty box: not picked
QIcon filled();  // a filled box: already in the list

} // namespace transmittal::pictures
