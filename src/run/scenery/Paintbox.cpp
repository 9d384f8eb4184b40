/*
 * Owns the materials behind the coats and repaints them as the palette, fever and flash change.
 * FadeTo only sets a new goal; OnLateFrame moves the blends on, works out the colours to show, and
 * then hands them to the materials and the camera. Tinted materials take one palette colour, while
 * shaded ones get the whole palette as shader parameters.
 */
#include "run/scenery/Paintbox.h"

#include "engine/Time.h"

namespace fivelane {
namespace {

constexpr float FadeSeconds = 0.7f, FeverSeconds = 0.35f, FlashSeconds = 0.45f;
constexpr float DesignedFieldOfView = 30;
/// Shaders get the time as a float, which must stay small to stay smooth.
constexpr double TimeWrap = 3600;

/// Drawn before the items' own glows, all in one call.
MaterialPtr Light(Material::Shape shape, int order) {
    MaterialPtr material = materials::Additive(colors::White, shape);
    material->order = order;
    return material;
}

}  // namespace

Paintbox::Paintbox(Camera& camera, const Palette& palette, float sight)
    : camera(camera), sight(sight), from(palette), to(palette), shown(palette) {
    using enum Material::Shape;
    // Lower orders are drawn first: clouds at -13, then neon at -12, then glows at -11. Tinted
    // reads `shown`, which the initialisers above have already set.
    coats = {
        {Coat::Body, Tinted(materials::Lit(), &Palette::body)},
        {Coat::Natural, materials::Lit()},
        {Coat::Rock, materials::Lit()},
        {Coat::Crystal, Tinted(materials::Glossy(), &Palette::edge)},
        {Coat::Windows, Shaded(materials::Lit(), "windows")},
        {Coat::EdgeNeon, Tinted(Light(SoftLine, -12), &Palette::edge)},
        {Coat::AccentNeon, Tinted(Light(SoftLine, -12), &Palette::accent)},
        {Coat::EdgeGlow, Tinted(Light(SoftDot, -11), &Palette::edge)},
        {Coat::AccentGlow, Tinted(Light(SoftDot, -11), &Palette::accent)},
        {Coat::Cloud, Shaded(materials::Translucent(), "cloud_bank")},
        {Coat::Road, Shaded(materials::Unlit(), "road")},
        {Coat::MarkedRoad, Shaded(materials::Unlit(), "road_marked")},
    };
    coats[Coat::Rock]->name = "Car_shan_02";
    coats[Coat::Cloud]->order = -13;
    coats[Coat::Cloud]->fog = 0.6f;
    coats[Coat::Road]->order = -1;  // first, since it hides half the picture

    camera.lens.farClip = sight;
    camera.bloom.enabled = true;
}

std::vector<MaterialPtr> Paintbox::Coats() const {
    std::vector<MaterialPtr> all;
    for (const auto& [coat, material] : coats) all.push_back(material);
    return all;
}

MaterialPtr Paintbox::Tinted(MaterialPtr material, Color Palette::*role) {
    // Takes only the palette's hue and keeps the material's own alpha.
    material->color = (shown.*role).WithAlpha(material->color.a);
    return tinted.emplace_back(std::move(material), role).first;
}

MaterialPtr Paintbox::Shaded(MaterialPtr material, std::string shader) {
    material->shader = std::move(shader);
    return shaded.emplace_back(std::move(material));
}

void Paintbox::FadeTo(const Palette& palette) {
    // Asking again for the present goal must not restart the fade or flash.
    if (palette == to) return;
    // Starts from the mix reached so far, so a change in mid-fade doesn't jump. This has to come
    // before `to` and `fade` are overwritten.
    from = Blend(from, to, fade);
    to = palette;
    fade = 0;
    Flash();
}

float Paintbox::SkyZoom() const {
    // The sky's scale against the designed view: 1 at 30 degrees, and about 2.15 at 60.
    return std::tan(glm::radians(camera->lens.fieldOfView / 2)) /
           std::tan(glm::radians(DesignedFieldOfView / 2));
}

void Paintbox::OnLateFrame() {
    const float delta = Time::Delta();
    fade = MoveTowards(fade, 1, delta / FadeSeconds);
    fever = MoveTowards(fever, inFever ? 1 : 0, delta / FeverSeconds);
    flash = MoveTowards(flash, 0, delta / FlashSeconds);
    shown = Blend(from, to, fade);
    // Fever is laid over the faded palette and never stored in `from` or `to`, so it can ease out
    // without a trace.
    if (fever > 0) shown = Blend(shown, InFever(shown), fever);
    PaintMaterials();
    LightCamera();
}

void Paintbox::PaintMaterials() const {
    for (const auto& [material, role] : tinted) material->color = (shown.*role).WithAlpha(material->color.a);

    std::vector<Vec4> parameters;
    parameters.reserve(std::size(Palette::Roles) + 2);
    // The order is a contract with the shaders: the roles first, then time, fever, flash and zoom,
    // then the sun's direction and the sight.
    for (const auto role : Palette::Roles) parameters.push_back(AsVector(shown.*role));
    // Squaring the flash makes it drop quickly and then tail off: halfway through, a quarter is
    // left.
    parameters.emplace_back(std::fmod(Time::Now(), TimeWrap), fever, flash * flash, SkyZoom());
    parameters.emplace_back(sunward.x, sunward.z, sight, 0);
    for (const MaterialPtr& material : shaded) material->parameters = parameters;
}

void Paintbox::LightCamera() const {
    const Color grey = Color::Hex(0x8884A4);
    Lighting& lighting = camera->lighting;
    // The light comes from above, from the side away from the sun and a little across, so the
    // sides turned from the sun aren't left dark.
    lighting.toLight = 0.85f * axis::Up - 0.35f * sunward + 0.4f * glm::cross(sunward, axis::Up);
    lighting.ambientAbove = Mix(grey, shown.horizon, 0.15f);
    lighting.ambientBelow = Mix(grey.Shaded(0.45f), shown.haze, 0.4f);
    lighting.zenith = Mix(shown.sky, grey, 0.3f);
    lighting.horizon = Mix(shown.horizon, colors::White, 0.5f);
    lighting.ground = shown.ground;
    lighting.rim = Mix(shown.accent, colors::White, 0.25f);
    // Fog is full at `sight`, which is also the far clip distance, so things fade into the haze
    // before they are cut off. With a sight of 100 it begins at 18.
    lighting.fog = {shown.haze, 0.18f * sight, sight};
    camera->wash = shown.accent.WithAlpha(0.3f * fever + 0.14f * flash * flash);
}

}  // namespace fivelane
