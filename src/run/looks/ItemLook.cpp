/*
 * Builds an item on its body from its name, and later changes the parts that the run may alter.
 * `BuildItemLook` handles four names itself and passes numeric codes to `AddChartItem`, whose
 * helpers store references to the changeable parts in the `ItemLook`. The later calls work through
 * those references and skip what was not filled in. Breakable items keep two branches, the whole
 * thing and its burst: `PlayTaken` hides the one and plays the other, and `Reset` brings the whole
 * back before the item is used again.
 */
#include "run/looks/ItemLook.h"

#include <array>

#include "core/tables/ItemCodes.h"
#include "core/util/Strings.h"
#include "engine/Faults.h"
#include "engine/render/WorldText.h"
#include "engine/text/Utf8.h"
#include "run/looks/CarModel.h"
#include "run/looks/ItemShapes.h"
#include "run/looks/Stock.h"

namespace fivelane {
namespace {

using namespace itemShapes;
using stock::Surfaces;

// The wall is centred on its body. With the body at 0.15, it reaches from 0.015 to 0.285 above the
// road.
constexpr Vec3 WallSize{0.3f, 0.27f, 0.2f};
constexpr Vec2 TwoLaneGate{0.62f, 0.56f};
// A gate's foot is its body's height above the road, negated: 0.12 here and 0.53 for the full
// road. If the spawner's heights change, these must follow, or the gates float or sink.
constexpr float TwoLaneFoot = -0.12f;
constexpr Vec2 RoadGate{RoadSpan, 0.95f};
constexpr float RoadGateFoot = -0.53f;
constexpr float NoteHeight = 0.14f;
constexpr float LabelSize = 0.26f;

/// All near cyan, the colour of what is to be taken.
constexpr std::array NoteColors{stock::Take, Color::Hex(0x3DFFC4), Color::Hex(0x66B8FF)};

/// The spot of light under a note that tells its lane and how far off it is.
void AddFootprint(ItemLook& look, Object& body, float height) {
    // The body hangs `height` above the road, so this offset puts the disc 0.012 above the
    // surface: for 0.14 it is -0.128.
    look.roadColored.emplace_back(stock::AddDecal(body, Surfaces().disc, {0.22f, 0.4f},
                                                  colors::White.WithAlpha(0.3f), {0, 0.012f - height, 0}));
}

// `height` is the body's height above the road and `lift` the orb's above the body. An effect note
// has 0.05 and 0.09, so its orb floats at 0.14 like the others.
void AddNote(ItemLook& look, Object& body, float height, float lift) {
    Object& orb = body.AddChild("Orb");
    orb.transform.SetLocalPosition({0, lift, 0});
    // This replaces the list, while `AddFootprint` appends to it, so the orb has to come first.
    look.roadColored = AddOrb(orb, 0.1f);
    AddFootprint(look, body, height);
}

/// For an item that breaks when taken: gives the object that holds what breaks.
Object& MakeBreakable(ItemLook& look, Object& body, Color color, float reach) {
    // The burst hangs on the body beside "Whole", not inside it, so hiding the whole leaves the
    // burst active.
    look.burst = stock::AddEffect(body, "Burst", {stock::Shards(16, reach, {color, colors::White})});
    look.whole = body.AddChild("Whole");
    return *look.whole;
}

// The middle of the gate, 0.04 nearer to the player than the pane, so that a sign stands in front
// of the glass.
Vec3 OnPane(Vec2 gate, float foot) { return {0, foot + gate.y / 2, -0.04f}; }

void AddMileageDoor(ItemLook& look, Object& body, Color color) {
    AddGate(body, TwoLaneGate, TwoLaneFoot, color);
    Object& sign = body.AddChild("Label");
    sign.transform.SetLocalPosition(OnPane(TwoLaneGate, TwoLaneFoot));
    look.label = sign.Add<WorldText>("", LabelSize);
    // Draws the text after the see-through pane close behind it, whatever their order by depth.
    look.label->GetMaterial().order = 1;
}

void AddCarDoor(ItemLook& look, Object& body, Vec2 gate, float foot) {
    AddGate(body, gate, foot, stock::Take);
    // The card is 3 wide to 2 high, so the second limit keeps its height to 1.3 * 2/3, about 0.87
    // of the gate's. The road gate is bound by height, at 1.235 wide; the two-lane gate by width,
    // at about 0.58.
    const float width = std::min(gate.x * 0.94f, gate.y * 1.3f);
    const MeshPtr card = stock::SharedMesh("car card", [](MeshBuilder& mesh) { mesh.Panel({1, 2.0f / 3}); });
    // `ShowCarChoice` writes a texture into this material, so it does not come from the shared
    // `Surfaces()`.
    look.picture = AddMesh(body, "Picture", card, materials::Translucent(), OnPane(gate, foot));
    look.picture->material->order = 1;
    look.picture->GetTransform().SetLocalScale(width);
    // Hides the blank card until a car is chosen. It needs `picture` to be set already.
    look.ShowCarChoice("");
}

void AddColorDoor(ItemLook& look, Object& body, Vec2 gate, float foot) {
    AddGate(body, gate, foot, stock::Violet);
    const auto drop = [](MeshBuilder& mesh) {
        mesh.Smooth()
            .Paint(colors::White, 0.55f)
            .Lathe({{0, -0.4f}, {0.2f, -0.35f}, {0.3f, -0.15f}, {0.24f, 0.06f}, {0, 0.42f}}, 10);
    };
    look.swatch =
        AddMesh(body, "Swatch", stock::SharedMesh("drop", drop), Surfaces().glossy, OnPane(gate, foot));
    look.swatch->GetTransform().SetLocalScale(gate.y * 0.85f);
}

/// False for a code that has no look.
bool AddChartItem(ItemLook& look, Object& body, int code) {
    switch (code) {
        case item::Note: AddNote(look, body, NoteHeight, 0); break;
        case item::EffectNote: AddNote(look, body, 0.05f, NoteHeight - 0.05f); break;
        case item::BoxNote:
            look.roadColored = {AddCrate(MakeBreakable(look, body, stock::Take, 0.6f))};
            // `MakeBreakable` on the line before has set `whole`. The footprint goes inside it so
            // that it vanishes with the crate.
            AddFootprint(look, *look.whole, NoteHeight);
            break;
        case item::MoneyNote: AddGem(MakeBreakable(look, body, stock::Gain, 0.5f), stock::Gain); break;
        case item::StreakNote:
            AddGate(MakeBreakable(look, body, stock::Take, 1.2f), {RoadSpan, 0.4f}, -0.25f, stock::Take);
            break;
        case item::Wall:
        case item::MoneyWall: AddWall(body, WallSize); break;
        case item::MovingWall: AddMovingWall(body, WallSize); break;
        case item::CrashBlock: {
            Object& block = body.AddChild("Block");
            // This body lies on the road itself, so the block is raised by half its height to
            // stand on it.
            block.transform.SetLocalPosition({0, WallSize.y / 2, 0});
            AddWall(block, WallSize * Vec3(2.08f, 1, 1));
            break;
        }
        case item::JumpPad: AddChevrons(body, 0.3f, stock::Gain); break;
        case item::WideJumpPad: AddChevrons(body, RoadSpan * 0.9f, stock::Gain); break;
        case item::DriftLeft: AddChevrons(body, 0.26f, stock::Violet, -12); break;
        case item::DriftRight: AddChevrons(body, 0.26f, stock::Violet, 12); break;
        case item::EffectMarker: AddBand(body, stock::Violet); break;
        case item::Trophy: AddCrown(body); break;
        case item::Coin: AddCoin(body, {0, 0.03f, 0}); break;
        case item::GoldPack:
            for (const Vec3 place : {Vec3(-0.08f, 0, 0), Vec3(0.08f, 0, 0), Vec3(0, 0.15f, 0)})
                AddCoin(body, place);
            break;
        case item::PlusDoor: AddMileageDoor(look, body, stock::Gain); break;
        case item::MinusDoor: AddMileageDoor(look, body, stock::Harm); break;
        case item::CarDoor: AddCarDoor(look, body, RoadGate, RoadGateFoot); break;
        case item::CarDoorOfPair: AddCarDoor(look, body, TwoLaneGate, TwoLaneFoot); break;
        case item::ColorDoor: AddColorDoor(look, body, RoadGate, RoadGateFoot); break;
        case item::ColorDoorOfPair: AddColorDoor(look, body, TwoLaneGate, TwoLaneFoot); break;
        default: return false;
    }
    return true;
}

}  // namespace

// Undoes the hiding alone. Colours, label, picture and burst direction stay as last set, so the
// next user of the item has to set them again.
void ItemLook::Reset() {
    if (whole) whole->SetActive(true);
}

void ItemLook::ShowRoadColor(int color) {
    // Colours count from 1. Without this check, 0 would turn into a huge unsigned index before the
    // remainder is taken.
    if (color < 1) return;
    // Numbers past the third wrap round: 4 gives the first colour again.
    const Color hue = NoteColors[(color - 1) % NoteColors.size()];
    // Keeps the part's own alpha, so that the halo and the footprint stay faint.
    for (const Ref<MeshRenderer>& part : roadColored) part->tint = hue.WithAlpha(part->tint.a);
}

void ItemLook::SetLabel(const std::string& text) {
    if (!label) return;
    constexpr float RoomForCharacters = 3.4f;
    label->text = text;
    // Up to three characters keep the full size, and "+1000" shrinks to 3.4 / 5 = 0.68 of it.
    // Empty text divides by zero, which in floating point gives infinity, and the minimum brings
    // that back to 1.
    label->size =
        LabelSize * std::min(1.0f, RoomForCharacters / static_cast<float>(Utf8::Graphemes(text).size()));
}

void ItemLook::ShowCarChoice(const std::string& model) {
    if (!picture) return;
    picture->SetEnabled(!model.empty());
    if (!model.empty()) picture->material->texture = CarPicture(model);
}

void ItemLook::ShowColorChoice(int color) {
    if (swatch) swatch->tint = PaintColor(color);
}

void ItemLook::ShowBoxSide(bool right) {
    // Its pieces fly away from the middle of the road.
    if (burst) burst->style.direction = glm::normalize(Vec3(right ? 1 : -1, 2, 0));
}

void ItemLook::PlayTaken(std::string_view aniName) {
    // `MakeBreakable` sets `burst` and `whole` together, so this one check covers both.
    if (!burst) return;
    whole->SetActive(false);
    // The close camera would be blinded by pieces that fly high.
    burst->style.spread = aniName == "Box03" ? 100 : 60;
    // Comes after the spread is set, so that the pieces of this burst use it.
    burst->Play();
}

ItemLook& BuildItemLook(Object& body, std::string_view name) {
    auto& look = body.Add<ItemLook>();
    if (name == "Flag") {
        AddFinishArch(body);
    } else if (name == "PlayBGSound") {
        AddBand(body, stock::Take);
    } else if (name == "shan04") {
        look.roadColored = {AddMountain(body)};
    } else if (name == "Circle") {
        // The condition itself builds the item. A name that is no number becomes `item::Nothing`,
        // which has no case and so ends in the report.
        look.roadColored = {AddHoop(body)};
    } else if (!AddChartItem(look, body, ParseInt(name).value_or(item::Nothing))) {
        Faults::Report("no look for the item " + std::string(name));
    }
    // Gives the coloured parts a first hue, since they are built white or grey. Even an unknown
    // name gets a component back, one that ignores its calls.
    look.ShowRoadColor(1);
    return look;
}

}  // namespace fivelane
