/*
 * Converts between twips and pixels at the DPI of the given widget, or of the primary screen
 * without one.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ui {

int logicalDpi(const QWidget *widget)
{
    if (widget)
        return widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX() > 0 ? int(std::lround(s->logicalDotsPerInchX())) : 96;
    return 96;
}

int twipsToPixels(int twips, const QWidget *widget)
{
    // Rounds to the nearest pixel: at 96 DPI 1440 twips give 96, while 20 give 1 (1.33), which
    // converts back to 15.
    return int(std::lround(double(twips) * logicalDpi(widget) / TwipsPerInch));
}

int pixelsToTwips(int pixels, const QWidget *widget)
{
    return int(std::lround(double(pixels) * TwipsPerInch / logicalDpi(widget)));
}

} // namespace ui
