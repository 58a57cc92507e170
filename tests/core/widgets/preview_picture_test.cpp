/*
 * Saves a plain red label as a PNG through the chooser, then reads the file back to check its size
 * and colour. The label is never shown, so the picture must come from rendering the widget itself.
 */
#include "core/widgets/dialog/preview_picture.h"

#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace quimbel {

TEST(PreviewPicture, TheWholeViewIsSavedWhereTheUserSays)
{
    QLabel view;
    view.resize(120, 80);
    view.setStyleSheet("background: #ff0000");
    const QString path = test::scratchPath("aperçu.png");
    test::expectChooser(test::scratchPath("aperçu"));
    ASSERT_TRUE(SauverApercuPNG(nullptr, view, "vue"));
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size() / saved.devicePixelRatio(), QSize(120, 80));
    EXPECT_EQ(saved.pixelColor(10, 10), QColor(255, 0, 0));

    // With no path from the chooser, the call must report that nothing was saved.
    test::expectChooser({});
    EXPECT_FALSE(SauverApercuPNG(nullptr, view, "vue"));
}

} // namespace quimbel
