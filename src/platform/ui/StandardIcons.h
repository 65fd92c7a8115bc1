#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

namespace ui {

// The style's standard icon as `widget` shows it, kept once a program for the application's
// style: the style builds the icon anew at each request, reading and decoding the image of
// each of its sizes, and the windows that show one are opened again and again.
QIcon standardIcon(const QWidget *widget, QStyle::StandardPixmap pixmap);

} // namespace ui
