/*
 * Checks that a sliding object and a fading image start hidden, appear on Show and run on real
 * time while game time is stopped.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Image.h"
#include "support/LaunchTest.h"
#include "ui/windows/GuiAnim.h"

namespace fivelane {
namespace {

using Animations = LaunchTest;

TEST_F(Animations, AnObjectSlidesAndAnImageFadesWhileGameTimeStands) {
    Time::SetScale(0);
    Object& object = NewObject();
    object.transform.SetLocalPosition({1, 2, 3});
    const auto& image = object.Add<Image>();
    Ref<GuiAnim> slide;
    Ref<SpriteColorAnim> fade;
    {
        // The fields are set after Add but inside the scope, and hideAtAwake still takes effect
        // when it closes.
        const BuildScope whole;
        slide = object.Add<GuiAnim>();
        fade = object.Add<SpriteColorAnim>();
        slide->hideOrDeltaPos = {10, 0};
        // With delta set, the hidden position is an offset: 1 + 10 = 11.
        slide->delta = slide->hideAtAwake = fade->hideAtAwake = true;
    }
    EXPECT_EQ(object.transform.Position(), Vec3(11, 2, 3));
    EXPECT_FALSE(image.Enabled());

    slide->Show();
    fade->Show();
    Wait(2);
    EXPECT_EQ(object.transform.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(image.color, colors::White);

    fade->Hide();
    Wait(0.2);
    // The image stays enabled until its fade has ended.
    EXPECT_TRUE(image.Enabled());
    Wait(1);
    EXPECT_FALSE(image.Enabled());
}

}  // namespace
}  // namespace fivelane
