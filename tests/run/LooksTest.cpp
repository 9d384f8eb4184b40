/*
 * Builds the looks of cars and items without a run and checks them in two ways: by state that can
 * be read back, such as colour ids, vertices and tints, and by screenshots of the cars and items.
 * Time moves only through Step and Wait, so a change that needs a frame shows after one of them.
 */
#include <set>

#include "core/tables/CarData.h"
#include "core/tables/ItemCodes.h"
#include "engine/render/MeshBuilder.h"
#include "run/effects/Fades.h"
#include "run/looks/CarLook.h"
#include "run/looks/CarModel.h"
#include "run/looks/CarShapes.h"
#include "run/looks/ItemLook.h"
#include "run/looks/SwitchCarColor.h"
#include "run/scenery/Showroom.h"
#include "support/BakedContent.h"

namespace fivelane {
namespace {

using LooksTest = ContentTest;

TEST_F(LooksTest, EveryCarOfTheTableHasItsOwnShapeAndShowsInTheShowroom) {
    const Showroom showroom = BuildShowroom(NewObject());
    std::set<const CarShape*> shapes;
    for (const CarData* car : CarDataManager::Instance().GetAllItem()) {
        // The set holds addresses, so the insertion fails as soon as two cars share one shape.
        EXPECT_TRUE(shapes.insert(&ShapeOfCar(car->Model)).second) << car->Model;
        Object& model = showroom.stand.AddChild("Car");
        BuildCarModel(model, model, car->Model);
        model.Require<SwitchCarColor>().SwitchCarColorDefult(car->CarId);
        Step();
        Screenshot("car-" + car->Model);
        // Hidden again, or it would stand in the next car's picture.
        model.SetActive(false);
    }
}

// The comet gets colour 5 while it is inactive and must still wear it once it wakes. One try-on
// event then reaches both cars, and each turns the same 1 into a colour of its own: 2 and 7.
TEST_F(LooksTest, ACarTakesOnlyItsOwnColoursAndKeepsOnePutOnWhileItWaited) {
    Object& comet = Scenes::Persistent().AddChild("Comet", false);
    Object& rhino = NewObject();
    BuildCarLook(comet, "comet");
    BuildCarLook(rhino, "rhino");
    const auto colourOf = [](Object& car) { return car.Require<SwitchCarColor>().ColorId(); };

    comet.Require<SwitchCarColor>().SwitchCarColorMaterialById(5, true);
    comet.SetActive(true);
    Step();
    EXPECT_EQ(colourOf(comet), 5);

    SwitchCarColor::TryOn().Raise(1);
    EXPECT_EQ(colourOf(comet), 2);
    EXPECT_EQ(colourOf(rhino), 7);
}

TEST_F(LooksTest, EveryItemHasALookThatAnswersEveryCall) {
    Object& eye = NewObject();
    eye.transform.SetLocalPosition({0, 2.4f, -7}).LookAt({0, 0, 2});
    auto& camera = eye.Add<Camera>();
    camera.lens.fieldOfView = 40;
    camera.bloom.enabled = true;
    int place = 0;
    for (const int code : item::WithTemplate) {
        Object& body = NewObject();
        // Three items stand side by side, and the integer division starts a new row after them:
        // place 4 gives x = 0 and z = 1 * 2.2 - 3 = -0.8.
        body.transform.SetLocalPosition({(place % 3 - 1) * 0.8f, 0, place / 3 * 2.2f - 3});
        ++place;
        ItemLook& look = BuildItemLook(body, std::to_string(code));
        // These calls go to every look, whether or not its item has a label, a choice or a box
        // side to show.
        look.SetLabel("×1.5k");
        look.ShowCarChoice("apex");
        look.ShowColorChoice(4);
        look.ShowBoxSide(true);
        look.PlayTaken("Box01");
        look.Reset();
    }
    Wait(2);
    Screenshot("items");
}

TEST_F(LooksTest, AGhostCopiesTheSolidMeshesWhereTheyStandRidesWithTheParentAndFadesAway) {
    Object& rider = NewObject();
    Object& car = rider.AddChild("Car");
    car.transform.SetLocalPosition({1, 0, 0}).SetLocalAngles({0, 90, 0});
    const MeshPtr cube = MeshBuilder().Box({}, Vec3(1)).Build();
    // The quarter turn swings the offset of 2 from z to x, so with the car at x = 1 this cube is
    // centred on (3, 0, 0). The additive mesh must stay out of the ghost, hence the vertex count
    // of one cube.
    AddMesh(car, "Paint", cube, materials::Lit(), {0, 0, 2});
    AddMesh(car, "Glow", cube, materials::Additive());

    Ref<Object> ghost = car.Add<GhostShadow>().ShowGhost();
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->Parent(), &rider);
    // A second call straight after the first yields no ghost.
    EXPECT_FALSE(car.Require<GhostShadow>().ShowGhost());
    const MeshRenderer& copy = ghost->Require<MeshRenderer>();
    EXPECT_EQ(copy.mesh->Vertices().size(), cube->Vertices().size());
    Vec3 middle{};
    for (const MeshVertex& vertex : copy.mesh->Vertices()) middle += vertex.position;
    middle /= static_cast<float>(copy.mesh->Vertices().size());
    EXPECT_NEAR(glm::distance(middle, Vec3(3, 0, 0)), 0, 1e-4);

    ghost->Add<GhostItem>(0.5f);
    rider.transform.SetLocalPosition({0, 0, 10});
    // Halfway through its 0.5 s the ghost has moved along with the rider and is under half
    // opacity; at 0.55 s it is destroyed, which empties the reference.
    Wait(0.25);
    ASSERT_TRUE(ghost);
    EXPECT_NEAR(glm::distance(ghost->transform.ToWorld(middle), Vec3(3, 0, 10)), 0, 1e-4);
    EXPECT_LT(ghost->Require<MeshRenderer>().tint.a, 0.5f);
    Wait(0.3);
    EXPECT_FALSE(ghost);
}

}  // namespace
}  // namespace fivelane
