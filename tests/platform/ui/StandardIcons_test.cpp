/*
 * Checks that ui::standardIcon hands out the same icon again for the same kind, and the icon of a
 * widget's own style when it has one, comparing cache keys for identity and rendered images for
 * looks.
 */
#include "platform/ui/StandardIcons.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// QIcon has no equality operator, so icons are compared as rendered images.
QImage picture(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }

} // namespace

TEST(StandardIcons, an_icon_is_built_once_and_shows_the_styles_picture)
{
    QWidget w;
    const QIcon first = ui::standardIcon(&w, QStyle::SP_DialogCloseButton);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(ui::standardIcon(&w, QStyle::SP_DialogCloseButton).cacheKey(), first.cacheKey());
    EXPECT_EQ(picture(first), picture(w.style()->standardIcon(QStyle::SP_DialogCloseButton)));
    // Each kind its own picture.
    EXPECT_NE(picture(ui::standardIcon(&w, QStyle::SP_ArrowDown)), picture(first));
}

TEST(StandardIcons, a_widget_of_a_style_of_its_own_gets_that_styles_icon)
{
    // Declared before the widget so that it outlives it: setStyle does not take ownership.
    QCommonStyle own;
    QWidget w;
    w.setStyle(&own);
    const QIcon kept = ui::standardIcon(nullptr, QStyle::SP_DialogCloseButton);
    const QIcon mine = ui::standardIcon(&w, QStyle::SP_DialogCloseButton);
    EXPECT_NE(mine.cacheKey(), kept.cacheKey());
    EXPECT_EQ(picture(mine), picture(own.standardIcon(QStyle::SP_DialogCloseButton)));
}
