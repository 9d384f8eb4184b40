/*
 * Builds the smallest pieces of the interface as Node descriptions that the other kit files
 * combine. What needs the real object, such as its parent or its Image, is put in a Do step that
 * receives that object. The names given here matter, since other widgets find their parts by them.
 */
#include "ui/kit/Basics.h"

#include "engine/particles/ParticleSystem.h"
#include "ui/localization/LocalizationText.h"
#include "ui/widgets/RenderWidgets.h"

namespace fivelane::kit {

Node Container(Layout::Kind kind, Flow flow, Nodes children, int columns) {
    // Indexed by the kind's number, so the order must match the enumerators of Layout::Kind.
    constexpr const char* Names[] = {"Row", "Column", "Grid", "Stack"};
    return Node(Names[static_cast<int>(kind)]).With<Layout>(kind, flow, columns).Holding(std::move(children));
}

Node Spacer(float weight) { return Node("Spacer").FillWidth().FillHeight(weight); }

Node Gap(float length) {
    return Node("Gap").Do([=](Object& gap) {
        // The direction is known only once the gap has a parent, and that parent must have a
        // Layout. A row sets the width; any other kind sets the height.
        const bool inRow = gap.Parent()->Require<Layout>().GetKind() == Layout::Kind::Row;
        CanvasRect::Of(gap).SetSizeDelta(inRow ? Horizontal : Vertical, length);
    });
}

Node Literal(std::string text, const theme::Type& type) {
    // Buttons, displays and input fields look this object up as "Text", so renaming it breaks
    // their paths.
    return Node("Text")
        .With<Text>(std::move(text), type.style)
        .Tint(type.color)
        .Glow(type.glow.width, type.glow.color);
}

Node Label(std::string key, const theme::Type& type) {
    const auto casing = type.capitals ? TextFormatting::ForceUpperCase : TextFormatting::None;
    // Starts empty, because LocalizationText supplies the words from the key.
    return Literal("", type).With<LocalizationText>(std::move(key), casing);
}

Node Picture(float width, float height, std::string sprite, Image::Fit fit) {
    return Node("Image").Size(width, height).Do([sprite = std::move(sprite), fit](Object& object) {
        auto& image = object.Add<Image>();
        image.fit = fit;
        image.needsSprite = true;
        if (!sprite.empty()) image.sprite = Sprites::Get(sprite);
    });
}

Node Icon(std::string sprite, float size, Color tint) {
    return Picture(size, size, std::move(sprite)).Tint(tint);
}

Node Artwork(float size, std::string sprite) {
    // The corner radius grows with the picture: a size of 100 gives 14.
    return Picture(size, size, std::move(sprite), Image::Fit::Cover).Radius(size * 0.14f);
}

Node Panel(const theme::Surface& surface) { return Node("Panel").On(surface); }

Node Dot(float size, Color color) { return Panel({.color = color, .radius = Image::Round}).Size(size); }

Node Light(float size, Color color) { return Icon("glow", size, color).At(anchor::Middle); }

Node Divider() { return Panel({.color = theme::White.WithAlpha(0.08f), .radius = 0}).Height(3).FillWidth(); }

Node Particles(ParticleStyle style) {
    return Node("Particles")
        .At(anchor::Middle)
        .With<ParticleSystem>(std::move(style))
        .With<ParticleSystemDepth>();
}

}  // namespace fivelane::kit
