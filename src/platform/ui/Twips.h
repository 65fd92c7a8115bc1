#pragma once

class QWidget;

namespace ui {

// Window and column sizes are given in twips, 1440 to the inch. Conversions use the
// screen's logical DPI (96 when there is no screen).
constexpr int TwipsPerInch = 1440;

int logicalDpi(const QWidget *widget = nullptr);
int twipsToPixels(int twips, const QWidget *widget = nullptr);
int pixelsToTwips(int pixels, const QWidget *widget = nullptr);

} // namespace ui
