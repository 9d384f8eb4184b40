/*
 * Exercises small canvas components one at a time: input listeners, screen fitting, moving text,
 * effects, and the render scale. Each test builds its nodes under Root, lets frames or seconds
 * pass, and then reads positions, colours or pixels. Several effects are timed, so the waits run
 * slightly past the duration under test.
 */
#include "core/util/ItemConstData.h"
#include "engine/Messages.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/EffectWidgets.h"
#include "ui/widgets/PointerWidgets.h"
#include "ui/widgets/RenderWidgets.h"
#include "ui/widgets/ScrollWidgets.h"
#include "ui/widgets/ThemeManager.h"

namespace fivelane::kit {
namespace {

using CanvasWidgets = CanvasTest;

TEST_F(CanvasWidgets, AListenerAndADispatcherBothHearATap) {
    Object& object = Node().Size(200).Sends(GameMessageType::GAME_PAUSE).BuildUnder(Root());
    std::string heard;
    auto& listener = EventTriggerListener::Get(object);
    // The listener appends to one string, so the check covers order as well as count: onPress
    // comes before the matching pointer event, and the dispatcher's message before the click.
    listener.onPress = [&](bool down) { heard += down ? "press " : "release "; };
    listener.onPointerDown = [&](const PointerEvent&) { heard += "down "; };
    listener.onPointerUp = [&](const PointerEvent&) { heard += "up "; };
    listener.onPointerClick = [&](const PointerEvent&) { heard += "click"; };
    Messages::Listen(object, "GAME_PAUSE", [&](const Message&) { heard += "message "; });
    Tap(Pixel({0, 0}));
    EXPECT_EQ(heard, "press down release up message click");
}

TEST_F(CanvasWidgets, AClickMaskEndsSixSecondsAfterItWasFirstShown) {
    Object& mask = Node().Cover().With<UIClickMask>().BuildUnder(Root());
    Wait(4);
    // Hiding and showing again must not restart the countdown. The mask is gone 6.1 seconds after
    // it first appeared, although a restart at second 4 would have left it 3.9 more.
    mask.SetActive(false);
    mask.SetActive(true);
    EXPECT_TRUE(Pointer::IsOverCanvas({1, 1}));
    Wait(2.1);
    EXPECT_FALSE(Pointer::IsOverCanvas({1, 1}));
}

TEST_F(CanvasWidgets, LayoutsMakeRoomForANotchAndUseATallScreen) {
    // The screen size has to be set before the relaunch that applies it.
    options.size = {1080, 2340};
    RelaunchWithSettings(R"({"device": {"notchHeight": 80}})");
    Object& safe = SafeArea().BuildUnder(Root());
    Object& child = Node().Size(100).With<FixChildScrollRect>().BuildUnder(Root());
    Object& lower = Node().Size(100).With<FixRect4ScrollRect>().BuildUnder(Root());
    Step();
    EXPECT_NEAR(PlaceOf(safe).max.y, 1170 - 80, 0.01f);
    EXPECT_NEAR(PlaceOf(safe).min.y, -1170, 0.01f);
    // The canvas is 2340 tall, 420 more than 1920. This component adds that surplus less the
    // notch, 420 - 80 = 340.
    EXPECT_EQ(PlaceOf(child).Size().y, 100 + 340);
    // Here the full 420 is added, and only downwards: the top stays at 50 while the bottom moves
    // from -50 to -470.
    EXPECT_EQ(PlaceOf(lower), (Rect{{-50, -470}, {50, 50}}));
}

TEST_F(CanvasWidgets, AMarqueeMovesOnlyWhileItsTextIsTooWide) {
    Ref<Text> text;
    auto& marquee =
        Stack(Literal("Short").Spill().Bind(text)).Width(300).BuildUnder(Root()).Add<ComMarquee>();
    marquee.graphic = CanvasRect::Of(text->GetObject());
    marquee.speed = 5;
    Step(5);
    EXPECT_EQ(marquee.graphic->Position().x, 0);

    text->SetText("A name that is far too long to fit");
    // Half of the overflow. Text 500 wide in a width of 300 would swing 100 to either side of the
    // centre.
    const float reach = (text->ContentWidth() - 300) / 2;
    float least = 0, most = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        least = std::min(least, marquee.graphic->Position().x);
        most = std::max(most, marquee.graphic->Position().x);
    }
    EXPECT_NEAR(least, -reach, 5);
    EXPECT_NEAR(most, reach, 5);
}

TEST_F(CanvasWidgets, FlyingSpritesAndRisingTextsRunWhilePausedAndCanBeUsedAgain) {
    // With game time at zero, the animations can only finish if they run on real time.
    Time::SetScale(0);
    auto& sprite = Icon("diamond").BuildUnder(Root()).Add<SpriteParticleAnim>();
    auto& text = Literal("").BuildUnder(Root()).Add<ParticlesText>();
    sprite.Init();
    // The second round reuses the same two components without another Init, so ending the first
    // run must leave them ready to start again.
    for (int use = 0; use < 2; ++use) {
        sprite.StartAnim({0, 0, 0}, {300, 800, 0}, 0);
        text.Show({0, 0, 0}, "+5", theme::Gold);
        Wait(0.5);
        EXPECT_TRUE(sprite.Live() && text.Live());
        Wait(1.6);
        EXPECT_FALSE(sprite.Live() || text.Live());
        // A finished sprite stays near its target rather than returning to the start.
        EXPECT_LT(glm::distance(sprite.GetTransform().Position(), Vec3(300, 800, 0)), 30);
    }
}

TEST_F(CanvasWidgets, AGradientStepsToTheThemeAndFades) {
    auto& gradient = Panel({}).BuildUnder(Root()).Add<UIGradient2>();
    gradient.TweenBackColor(1, 1);
    EXPECT_EQ(gradient.GetColorBot(), colors::White);
    // The second call comes while the first tween is still at its beginning and must decide the
    // final colour: theme 0, not theme 1.
    gradient.TweenBackColor(0, 1);
    Wait(1.2);
    EXPECT_NEAR(gradient.GetColorBot().b, ThemeManager::Instance().GetBackTheme(0)->bottom.b, 1e-5f);
    gradient.Fade(1);
    Wait(1.2);
    EXPECT_EQ(gradient.GetColorTop().a, 0);
}

TEST_F(CanvasWidgets, ParticlesAreDrawnOverTheCanvasWhereTheirNodeIs) {
    // With no speed and a long lifetime the burst stays on its node, so fixed pixels can be
    // tested.
    const ParticleStyle spark{
        .playOnEnable = true, .burst = 8, .lifetime = 9.0f, .speed = 0.0f, .size = 100.0f};
    Page(Particles(spark).Offset({300, 600})).BuildUnder(Root());
    Step(3);
    const platform::Picture picture = Screenshot();
    const auto redAt = [&](int x, int yFromTop) {
        // Four bytes per pixel, rows counted from the top, with red as the first byte.
        return picture.rgba[4 * (yFromTop * picture.size.width + x)];
    };
    // At two canvas units per pixel, the offset (300, 600) lies 150 right of and 300 above the
    // middle (270, 480), which is (420, 180). The second probe, 40 pixels lower, falls outside the
    // particles.
    EXPECT_GT(redAt(420, 180), 200);
    EXPECT_LT(redAt(420, 220), 40);
}

TEST_F(CanvasWidgets, TheRenderScaleLastsAsLongAsItsObject) {
    const Camera& camera = NewObject().Add<Camera>();
    camera.GetObject().tag = Camera::MainTag;
    // A percentage: 80 becomes a render scale of 0.8.
    ItemConstData::State().RtCameraNum = 80;
    RTCamera::RegisterTemplate();
    Object& scaler = Templates::Make("RTCamera", Scenes::Persistent());
    Step();
    EXPECT_FLOAT_EQ(camera.renderScale, 0.8f);
    // Destroying the object must restore the scale on the camera, which lives on.
    scaler.Destroy();
    Step();
    EXPECT_EQ(camera.renderScale, 1);
}

}  // namespace
}  // namespace fivelane::kit
