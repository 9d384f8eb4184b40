/*
 * Holds the drawing of each car as numbers, and hands out the finished shapes by model name. A
 * drawing function chains calls on a Coachwork, which collects the pieces; ShapeOfCar picks the
 * function from a table, runs it on the first request in a launch and keeps what Done returns.
 * Pieces are placed by absolute coordinates in the car's own space, so a stripe, lamp or strut
 * does not follow when the body cut beneath it is moved.
 */
#include "run/looks/CarShapes.h"

#include <algorithm>
#include <map>

#include "engine/PerLaunch.h"

namespace fivelane {
namespace {

using enum Coachwork::Finish;

/// A wedge of the eighties.
void Comet(Coachwork& car) {
    // The roof climbs 0.32 over the first 0.9 of the cabin and drops 0.52 over the last 1.15, too
    // steep to count as level, so only the middle stretch is painted and the two slopes become
    // glass. The wing's struts end at 0.84, a little under the tail deck of about 0.86, so that
    // they sink in and leave no gap.
    car.Hull({{-2.1f, 0.9f, 0.32f, 0.8f, 0.82f},
              {-1.7f, 0.97f, 0.2f, 0.86f, 0.88f},
              {-0.6f, 0.97f, 0.16f, 0.8f, 0.84f},
              {0.9f, 0.96f, 0.16f, 0.7f, 0.72f},
              {1.7f, 0.94f, 0.16f, 0.56f, 0.54f},
              {2.2f, 0.76f, 0.2f, 0.35f, 0.35f}})
        .Cabin({{-1.6f, 0.74f, 0.84f, 0.66f, 0.88f},
                {-0.7f, 0.8f, 0.79f, 0.56f, 1.2f},
                {0.05f, 0.8f, 0.74f, 0.56f, 1.19f},
                {1.2f, 0.76f, 0.64f, 0.7f, 0.67f}})
        .Wing(White, {0, 1.2f, -1.95f}, 1.9f, 0.42f, 0.84f)
        .Block(Headlamp, {0.52f, 0.44f, 2.0f}, {0.42f, 0.04f, 0.12f}, 21)
        .Block(Carbon, {0, 0.2f, 2.08f}, {1.62f, 0.05f, 0.36f})
        .Block(Carbon, {0, 0.62f, -2.1f}, {1.62f, 0.24f, 0.04f})
        .Block(TailLamp, {0, 0.64f, -2.12f}, {1.5f, 0.09f, 0.04f})
        .Block(Carbon, {0, 0.3f, -2.02f}, {1.4f, 0.2f, 0.24f})
        .Fin(Carbon, 0.96f, {{-0.75f, 0.62f}, {0.1f, 0.56f}, {-0.75f, 0.38f}})
        .Bar(Neon, {{0.93f, 0.2f, -0.8f}, {0.93f, 0.2f, 0.85f}}, 0.03f)
        .Exhausts({0.45f, 0.33f, -2.14f})
        .ArchedWheels({-1.35f, 0.4f, 0.36f, 1.06f})
        .ArchedWheels({1.32f, 0.34f, 0.3f, 1.04f});
}

/// A short rally hatchback.
void Pixie(Coachwork& car) {
    // The bonnet stripes are fitted to the hull: its deck falls from 0.97 to 0.85 between z 0.7
    // and 1.5, a slope of 0.15 or about 8.5 degrees, which is their pitch. Each stripe is 0.02
    // thick and centred close to the surface, so about half of it shows. Change those cuts and the
    // height and pitch must change too.
    car.Hull({{-1.72f, 0.82f, 0.3f, 0.88f, 0.9f},
              {-1.4f, 0.88f, 0.22f, 0.94f, 0.96f},
              {0.7f, 0.88f, 0.22f, 0.92f, 0.97f},
              {1.5f, 0.86f, 0.22f, 0.8f, 0.85f},
              {1.8f, 0.74f, 0.26f, 0.68f, 0.72f}})
        .Cabin({{-1.68f, 0.72f, 0.88f, 0.66f, 0.92f},
                {-1.25f, 0.76f, 0.92f, 0.6f, 1.5f},
                {0.1f, 0.76f, 0.92f, 0.6f, 1.5f},
                {0.85f, 0.73f, 0.9f, 0.66f, 0.95f}})
        .Block(White, {0, 1.54f, -1.42f}, {1.36f, 0.05f, 0.5f}, 10)
        .Block(White, {0.17f, 1.5f, -0.55f}, {0.16f, 0.02f, 1.3f})
        .Block(White, {0.17f, 0.905f, 1.15f}, {0.16f, 0.02f, 0.7f}, 8.5f)
        .Block(Carbon, {0, 0.55f, 1.8f}, {1.36f, 0.3f, 0.04f})
        .Round(Headlamp, {0.54f, 0.56f, 1.8f}, 0.13f)
        .Round(Headlamp, {0.18f, 0.5f, 1.85f}, 0.13f)
        .Block(Carbon, {0, 0.27f, 1.72f}, {1.6f, 0.12f, 0.3f})
        .Block(TailLamp, {0.58f, 0.72f, -1.73f}, {0.34f, 0.16f, 0.05f})
        .Block(Carbon, {0, 0.36f, -1.68f}, {1.66f, 0.2f, 0.2f})
        .Bar(Neon, {{0.85f, 0.26f, -0.6f}, {0.85f, 0.26f, 0.6f}}, 0.03f)
        .Exhausts({0.42f, 0.36f, -1.79f})
        .ArchedWheels({-1.1f, 0.39f, 0.34f, 1.04f})
        .ArchedWheels({1.1f, 0.39f, 0.34f, 1.04f});
}

/// A muscle car.
void Bandit(Coachwork& car) {
    // The roof stripes cover z -0.8 to -0.1, just the level stretch of the cabin; longer ones
    // would hang over the glass. Those on the bonnet pitch 3.5 degrees because the deck drops 0.08
    // in 1.3. Their inner edge is at x 0.26, which clears the chrome block, whose side is at 0.22.
    car.Hull({{-2.15f, 0.88f, 0.42f, 0.98f, 1.0f},
              {-1.8f, 0.95f, 0.26f, 0.96f, 0.96f},
              {-0.5f, 0.93f, 0.2f, 0.9f, 0.94f},
              {0.6f, 0.93f, 0.2f, 0.88f, 0.93f},
              {1.9f, 0.92f, 0.2f, 0.8f, 0.85f},
              {2.2f, 0.86f, 0.32f, 0.74f, 0.78f}})
        .Cabin({{-1.9f, 0.72f, 0.94f, 0.6f, 0.98f},
                {-0.8f, 0.78f, 0.9f, 0.6f, 1.36f},
                {-0.1f, 0.78f, 0.89f, 0.6f, 1.36f},
                {0.5f, 0.77f, 0.87f, 0.7f, 0.92f}})
        .Block(Chrome, {0, 0.96f, 1.15f}, {0.44f, 0.2f, 0.6f})
        .Round(Neon, {0.11f, 1.0f, 1.43f}, 0.07f)
        .Block(White, {0.2f, 1.36f, -0.45f}, {0.2f, 0.02f, 0.7f})
        .Block(White, {0.33f, 0.89f, 1.25f}, {0.14f, 0.02f, 1.3f}, 3.5f)
        .Block(Carbon, {0, 0.58f, 2.2f}, {1.58f, 0.28f, 0.04f})
        .Round(Headlamp, {0.64f, 0.59f, 2.2f}, 0.1f)
        .Round(Headlamp, {0.4f, 0.59f, 2.2f}, 0.1f)
        .Block(Chrome, {0, 0.36f, 2.17f}, {1.72f, 0.09f, 0.18f})
        .Block(Carbon, {0, 1.04f, -2.1f}, {1.56f, 0.05f, 0.3f}, 24)
        .Block(Carbon, {0, 0.76f, -2.15f}, {1.58f, 0.26f, 0.04f})
        .Round(TailLamp, {0.62f, 0.76f, -2.15f}, 0.1f)
        .Round(TailLamp, {0.36f, 0.76f, -2.15f}, 0.1f)
        .Block(Chrome, {0, 0.52f, -2.14f}, {1.76f, 0.09f, 0.16f})
        .Bar(Chrome, {{0.96f, 0.24f, -0.7f}, {0.96f, 0.24f, 0.85f}}, 0.06f)
        .Exhausts({0.5f, 0.36f, -2.1f})
        .ArchedWheels({-1.3f, 0.46f, 0.46f, 1.1f})
        .ArchedWheels({1.42f, 0.37f, 0.3f, 1.02f});
}

/// A rounded open roadster.
void Breeze(Coachwork& car) {
    // Built from pods in place of a hull and cabin: one for the body, and one along each side that
    // bulges over the axles, which is why plain Wheels do without arches. The dark slab tops out
    // at 0.86 against a body top of about 0.85, so it must not sink or paint will cover the open
    // cockpit. The chrome bar ends at x 0, where its two mirrored halves meet as one frame.
    car.Pod(Paint, 0,
            {{-2.0f, 0.5f, 0.4f, 0.66f},
             {-1.7f, 0.8f, 0.22f, 0.82f},
             {-0.7f, 0.92f, 0.14f, 0.86f},
             {0.6f, 0.9f, 0.14f, 0.84f},
             {1.6f, 0.74f, 0.18f, 0.7f},
             {2.1f, 0.42f, 0.3f, 0.52f}})
        .Pod(Paint, 0.72f,
             {{-2.02f, 0.12f, 0.5f, 0.72f},
              {-1.7f, 0.25f, 0.3f, 0.88f},
              {-1.2f, 0.28f, 0.3f, 0.96f},
              {-0.3f, 0.22f, 0.22f, 0.74f},
              {0.5f, 0.22f, 0.22f, 0.74f},
              {1.25f, 0.28f, 0.3f, 0.92f},
              {1.7f, 0.24f, 0.34f, 0.8f},
              {1.95f, 0.14f, 0.46f, 0.72f}})
        .Block(Carbon, {0, 0.82f, -0.1f}, {1.14f, 0.08f, 0.95f})
        .Block(Carbon, {0.3f, 0.96f, -0.5f}, {0.34f, 0.34f, 0.1f}, -12)
        .Pod(White, 0.3f,
             {{-1.7f, 0.05f, 0.72f, 0.8f}, {-1.0f, 0.2f, 0.68f, 1.06f}, {-0.58f, 0.22f, 0.68f, 1.16f}})
        .Block(Glass, {0, 0.96f, 0.48f}, {1.2f, 0.03f, 0.46f}, 38)
        .Bar(Chrome, {{0.62f, 0.78f, 0.7f}, {0.6f, 1.1f, 0.3f}, {0, 1.11f, 0.3f}}, 0.03f)
        .Round(Headlamp, {0.72f, 0.59f, 1.94f}, 0.12f)
        .Pod(Carbon, 0, {{2.08f, 0.34f, 0.33f, 0.49f}, {2.12f, 0.32f, 0.34f, 0.48f}})
        .Round(TailLamp, {0.72f, 0.61f, -2.01f}, 0.11f)
        .Block(TailLamp, {0, 0.58f, -2.0f}, {0.7f, 0.04f, 0.04f})
        .Bar(Neon, {{0.93f, 0.42f, -0.7f}, {0.93f, 0.42f, 0.75f}}, 0.025f)
        .Exhausts({0.26f, 0.36f, -1.96f})
        .Wheels({-1.22f, 0.39f, 0.32f, 1.04f})
        .Wheels({1.26f, 0.37f, 0.3f, 1.04f});
}

/// A mid-engined supercar.
void Mantis(Coachwork& car) {
    // The hull narrows to 0.84 at z 0.1 between 0.98 behind and 0.95 ahead, and the dark fins and
    // neon bars stand in that hollow. The cabin is a glass pod, with painted bars laid along it as
    // pillars. At z 0.3 a bar's centre is at 1.13 where the glass is about 1.09 high, so with a
    // radius of 0.05 it lies partly sunk.
    car.Hull({{-2.1f, 0.9f, 0.4f, 0.9f, 0.94f},
              {-1.75f, 0.98f, 0.2f, 0.84f, 0.82f},
              {-0.7f, 0.98f, 0.14f, 0.84f, 0.84f},
              {0.1f, 0.84f, 0.14f, 0.7f, 0.74f},
              {1.2f, 0.95f, 0.14f, 0.72f, 0.64f},
              {1.85f, 0.9f, 0.14f, 0.52f, 0.48f},
              {2.25f, 0.5f, 0.18f, 0.3f, 0.33f}})
        .Pod(Glass, 0,
             {{-1.5f, 0.2f, 0.7f, 0.86f},
              {-0.5f, 0.56f, 0.4f, 1.12f},
              {0.3f, 0.66f, 0.3f, 1.17f},
              {0.9f, 0.62f, 0.3f, 0.98f},
              {1.55f, 0.36f, 0.4f, 0.6f}})
        .Bar(Paint, {{0.6f, 0.82f, -1.6f}, {0.4f, 1.06f, -0.5f}, {0.36f, 1.13f, 0.3f}, {0.55f, 0.68f, 1.3f}},
             0.05f)
        .Fin(Carbon, 0.95f, {{-0.8f, 0.74f}, {-0.3f, 0.7f}, {0.25f, 0.24f}, {-0.8f, 0.24f}}, 0.1f)
        .Bar(Neon, {{1.0f, 0.72f, -0.3f}, {1.0f, 0.24f, 0.25f}, {0.94f, 0.2f, 0.8f}}, 0.03f)
        .Bar(Headlamp, {{0.76f, 0.57f, 1.75f}, {0.62f, 0.44f, 2.03f}, {0.32f, 0.38f, 2.18f}}, 0.035f)
        .Block(Carbon, {0, 0.15f, 2.0f}, {1.7f, 0.04f, 0.42f})
        .Block(Paint, {0, 0.97f, -2.08f}, {1.6f, 0.04f, 0.32f}, 22)
        .Block(Carbon, {0, 0.58f, -2.1f}, {1.6f, 0.42f, 0.04f})
        .Bar(TailLamp, {{0.8f, 0.56f, -2.13f}, {0.68f, 0.76f, -2.13f}, {0.14f, 0.76f, -2.13f}}, 0.04f)
        .Fin(Carbon, 0.5f, {{-2.15f, 0.42f}, {-1.6f, 0.3f}, {-2.15f, 0.14f}})
        .Exhausts({0.2f, 0.54f, -2.13f}, 0.11f)
        .ArchedWheels({-1.35f, 0.41f, 0.4f, 1.08f})
        .ArchedWheels({1.25f, 0.35f, 0.3f, 1.04f});
}

/// An endurance racer.
void Phantom(Coachwork& car) {
    // Pods at x 0.78 rise over the axles and do the work of arches. The headlamp bars follow the
    // falling top of the front pods: 0.78 high at z 1.74, where the pod is about 0.74. The wing's
    // 9 degree pitch lifts its rear edge by about 0.03, hence a neon strip at 1.17 on a wing
    // centred at 1.12. The white fin is given x 0, so there is one and not a pair.
    car.Hull({{-2.3f, 0.94f, 0.36f, 0.56f, 0.6f},
              {-1.3f, 0.94f, 0.14f, 0.58f, 0.72f},
              {0.4f, 0.92f, 0.12f, 0.54f, 0.66f},
              {1.5f, 0.7f, 0.12f, 0.36f, 0.54f},
              {2.25f, 0.4f, 0.14f, 0.22f, 0.28f}})
        .Pod(Paint, 0.78f,
             {{0.5f, 0.16f, 0.2f, 0.6f},
              {1.0f, 0.24f, 0.2f, 0.88f},
              {1.5f, 0.24f, 0.2f, 0.9f},
              {1.95f, 0.22f, 0.14f, 0.6f},
              {2.2f, 0.14f, 0.14f, 0.32f}})
        .Pod(Paint, 0.78f,
             {{-2.3f, 0.18f, 0.4f, 0.74f},
              {-1.5f, 0.25f, 0.26f, 0.94f},
              {-1.0f, 0.25f, 0.24f, 0.92f},
              {-0.4f, 0.14f, 0.24f, 0.6f}})
        .Pod(Glass, 0,
             {{-0.3f, 0.42f, 0.4f, 1.1f},
              {0.35f, 0.46f, 0.4f, 1.12f},
              {0.85f, 0.38f, 0.4f, 0.92f},
              {1.25f, 0.2f, 0.45f, 0.62f}})
        .Pod(Paint, 0,
             {{-2.0f, 0.08f, 0.55f, 0.68f}, {-1.0f, 0.34f, 0.4f, 0.96f}, {-0.1f, 0.46f, 0.38f, 1.15f}})
        .Fin(White, 0, {{-0.3f, 1.1f}, {-0.5f, 1.24f}, {-2.15f, 1.24f}, {-2.15f, 0.62f}})
        .Wing(Carbon, {0, 1.12f, -2.2f}, 2.0f, 0.4f, 0.6f)
        .Bar(Neon, {{0.98f, 1.17f, -2.41f}, {0, 1.17f, -2.41f}}, 0.025f)
        .Bar(Headlamp, {{0.78f, 0.78f, 1.74f}, {0.78f, 0.6f, 1.98f}, {0.78f, 0.4f, 2.16f}}, 0.06f)
        .Block(Carbon, {0, 0.12f, 2.05f}, {1.95f, 0.04f, 0.5f})
        .Block(TailLamp, {0.78f, 0.58f, -2.31f}, {0.12f, 0.34f, 0.05f})
        .Block(Carbon, {0, 0.36f, -2.2f}, {1.3f, 0.3f, 0.24f})
        .Bar(Neon, {{0.92f, 0.18f, -0.75f}, {0.92f, 0.18f, 0.8f}}, 0.03f)
        .Exhausts({0.3f, 0.42f, -2.32f})
        .Wheels({-1.28f, 0.39f, 0.36f, 1.06f})
        .Wheels({1.28f, 0.37f, 0.32f, 1.05f});
}

/// An armoured pickup.
void Rhino(Coachwork& car) {
    // The cabin stops at z -0.75, which leaves the rear deck free for the load bed, a dark slab
    // whose top at 1.34 stands 0.02 over the deck. Both the roll bar and the nose bar end at x 0,
    // so that each is closed by its own mirror image. Its wheels are the largest here, and the
    // high hull floor belongs with them.
    car.Hull({{-2.1f, 0.86f, 0.7f, 1.3f, 1.3f},
              {-1.8f, 0.9f, 0.5f, 1.32f, 1.32f},
              {0.9f, 0.9f, 0.46f, 1.28f, 1.32f},
              {1.8f, 0.88f, 0.5f, 1.14f, 1.2f},
              {2.05f, 0.78f, 0.66f, 1.06f, 1.1f}})
        .Cabin({{-0.75f, 0.74f, 1.3f, 0.68f, 1.33f},
                {-0.55f, 0.77f, 1.29f, 0.62f, 1.82f},
                {0.35f, 0.77f, 1.28f, 0.62f, 1.8f},
                {1.05f, 0.74f, 1.24f, 0.68f, 1.3f}})
        .Block(Carbon, {0, 1.32f, -1.42f}, {1.3f, 0.04f, 1.15f})
        .Bar(Chrome, {{0.7f, 1.3f, -1.7f}, {0.6f, 1.8f, -0.8f}, {0, 1.8f, -0.8f}}, 0.06f)
        .Block(Carbon, {0, 1.87f, 0.25f}, {1.2f, 0.12f, 0.14f})
        .Block(Headlamp, {0, 1.87f, 0.31f}, {1.1f, 0.07f, 0.06f})
        .Block(Carbon, {0, 0.88f, 2.05f}, {1.4f, 0.32f, 0.04f})
        .Block(Headlamp, {0.54f, 0.96f, 2.07f}, {0.3f, 0.1f, 0.04f})
        .Bar(Chrome, {{0.72f, 0.56f, 2.0f}, {0.4f, 0.56f, 2.22f}, {0.32f, 1.08f, 2.2f}, {0, 1.08f, 2.2f}},
             0.06f)
        .Block(TailLamp, {0.68f, 1.06f, -2.11f}, {0.16f, 0.34f, 0.05f})
        .Block(Neon, {0, 1.16f, -2.11f}, {1.0f, 0.05f, 0.04f})
        .Block(Carbon, {0, 0.66f, -2.06f}, {1.76f, 0.2f, 0.24f})
        .Bar(Neon, {{0.92f, 1.1f, -0.7f}, {0.92f, 1.08f, 0.7f}}, 0.03f)
        .Bar(Chrome, {{0.95f, 0.46f, -0.6f}, {0.95f, 0.46f, 0.6f}}, 0.06f)
        .Exhausts({0.5f, 0.64f, -2.18f})
        .ArchedWheels({-1.3f, 0.54f, 0.46f, 1.12f})
        .ArchedWheels({1.3f, 0.54f, 0.46f, 1.12f});
}

/// An open-wheeled single-seater.
void Apex(Coachwork& car) {
    // The dark bars are the suspension, and their outer points are tied to the axles below. In
    // front the tip is at z 1.35 and x 0.8, and the tyre's inner face is at 1.04 - 0.34 = 0.7, so
    // the arm ends 0.1 inside the tyre. At the rear the tip is at 0.7 against a face at 0.6. Move
    // an axle and its bar has to move with it, or a gap opens.
    car.Pod(Paint, 0,
            {{-1.95f, 0.14f, 0.3f, 0.56f},
             {-1.0f, 0.34f, 0.14f, 0.78f},
             {0.4f, 0.36f, 0.14f, 0.74f},
             {1.3f, 0.22f, 0.24f, 0.62f},
             {2.25f, 0.08f, 0.2f, 0.32f}})
        .Pod(Paint, 0.5f,
             {{-1.2f, 0.1f, 0.16f, 0.34f}, {-0.4f, 0.28f, 0.12f, 0.6f}, {0.35f, 0.28f, 0.16f, 0.64f}})
        .Pod(Carbon, 0.52f, {{0.34f, 0.21f, 0.26f, 0.56f}, {0.37f, 0.21f, 0.26f, 0.56f}})
        .Pod(White, 0,
             {{-1.6f, 0.03f, 0.55f, 0.7f}, {-0.7f, 0.18f, 0.55f, 1.06f}, {-0.3f, 0.17f, 0.55f, 1.16f}})
        .Pod(Glass, 0,
             {{-0.25f, 0.14f, 0.64f, 0.9f},
              {0, 0.2f, 0.6f, 0.98f},
              {0.3f, 0.2f, 0.6f, 0.9f},
              {0.7f, 0.1f, 0.62f, 0.72f}})
        .Block(Carbon, {0, 0.13f, -0.25f}, {1.66f, 0.04f, 1.5f})
        .Bar(Neon, {{0.84f, 0.15f, -0.9f}, {0.84f, 0.15f, 0.5f}}, 0.03f)
        .Wing(White, {0, 1.08f, -1.95f}, 1.4f, 0.46f, 0.4f)
        .Block(Paint, {0, 0.88f, -2.0f}, {1.36f, 0.04f, 0.26f}, 12)
        .Block(White, {0, 0.18f, 2.05f}, {1.9f, 0.04f, 0.4f}, 8)
        .Fin(Paint, 0.95f, {{1.8f, 0.36f}, {2.25f, 0.22f}, {2.25f, 0.12f}, {1.8f, 0.12f}})
        .Bar(Carbon, {{0.2f, 0.5f, 1.0f}, {0.8f, 0.38f, 1.35f}, {0.15f, 0.36f, 1.6f}}, 0.03f)
        .Bar(Carbon, {{0.2f, 0.55f, -1.1f}, {0.7f, 0.44f, -1.42f}, {0.1f, 0.4f, -1.8f}}, 0.03f)
        .Block(Headlamp, {0.6f, 0.17f, 2.25f}, {0.4f, 0.03f, 0.03f})
        .Block(TailLamp, {0, 0.46f, -1.98f}, {0.16f, 0.16f, 0.06f})
        .Block(TailLamp, {0.7f, 1.08f, -2.24f}, {0.06f, 0.26f, 0.04f})
        .Exhausts({0.26f, 0.4f, -1.85f})
        .Wheels({-1.42f, 0.44f, 0.48f, 1.08f})
        .Wheels({1.35f, 0.37f, 0.34f, 1.04f});
}

/// A hovering teardrop.
void Nova(Coachwork& car) {
    // No wheels are added, so this shape's axle list stays empty and code that walks the axles
    // must accept that. The exhausts, at x 0.84, height 0.42 and z -1.9 with radius 0.15, match
    // the tail end of the rear side pods drawn below: those start at -1.3 - 0.6 = -1.9, reach from
    // 0.27 to 0.57 and are 0.15 in half width.
    car.Pod(Paint, 0,
            {{-2.15f, 0.3f, 0.55f, 0.75f},
             {-1.2f, 0.58f, 0.34f, 0.9f},
             {0.2f, 0.78f, 0.24f, 0.96f},
             {1.3f, 0.68f, 0.26f, 0.82f},
             {1.95f, 0.4f, 0.36f, 0.64f},
             {2.2f, 0.1f, 0.46f, 0.52f}})
        .Pod(Glass, 0,
             {{-1.2f, 0.1f, 0.8f, 0.92f},
              {-0.2f, 0.42f, 0.6f, 1.24f},
              {0.55f, 0.46f, 0.55f, 1.24f},
              {1.45f, 0.2f, 0.62f, 0.8f}})
        .Fin(White, 0.5f, {{-0.8f, 0.75f}, {-2.0f, 1.45f}, {-2.3f, 1.45f}, {-1.95f, 0.62f}})
        .Bar(Neon, {{0.5f, 1.46f, -1.98f}, {0.5f, 1.46f, -2.32f}, {0.5f, 0.66f, -1.98f}}, 0.035f)
        .Bar(Headlamp, {{0.66f, 0.6f, 1.4f}, {0.41f, 0.53f, 1.96f}, {0, 0.5f, 2.22f}}, 0.035f)
        .Block(TailLamp, {0, 0.66f, -2.16f}, {0.56f, 0.08f, 0.05f})
        .Exhausts({0.84f, 0.42f, -1.9f}, 0.15f);
    // One pass for the rear pair of pods and one for the front, where another car has its axles.
    for (const float z : {-1.3f, 1.15f}) {
        // The neon band is 0.26 in half width against the pod's widest 0.24, so it stands proud
        // all round. The dark block reaches x 0.75, past the pod's inner side at 0.6, and so joins
        // the pair to the body.
        car.Pod(White, 0.84f,
                {{z - 0.6f, 0.15f, 0.27f, 0.57f},
                 {z - 0.1f, 0.24f, 0.2f, 0.66f},
                 {z + 0.35f, 0.2f, 0.24f, 0.6f},
                 {z + 0.65f, 0.04f, 0.38f, 0.46f}})
            .Pod(Neon, 0.84f, {{z - 0.14f, 0.26f, 0.18f, 0.68f}, {z + 0.04f, 0.26f, 0.18f, 0.68f}})
            .Block(DarkPaint, {0, 0.46f, z}, {1.5f, 0.08f, 0.4f});
    }
}

using Draw = void (*)(Coachwork&);

// The first entry doubles as the fallback for unknown names, so reordering the table changes what
// those get. Names are compared exactly, capitals included.
constexpr std::pair<std::string_view, Draw> Models[] = {
    {"comet", Comet},     {"pixie", Pixie}, {"bandit", Bandit}, {"breeze", Breeze}, {"mantis", Mantis},
    {"phantom", Phantom}, {"rhino", Rhino}, {"apex", Apex},     {"nova", Nova},
};

// Keys are views, so they must point at text that outlives the map: the literals in the table, not
// a caller's string. Map entries stay put as others are added, which keeps references already
// handed out good.
struct DrawnShapes {
    std::map<std::string_view, CarShape> byModel;
};

}  // namespace

const CarShape& ShapeOfCar(std::string_view model) {
    const auto* known = std::ranges::find(Models, model, &std::pair<std::string_view, Draw>::first);
    // An unknown model takes the name as well as the drawing of the first entry. It thus shares
    // the entry under "comet" and is not drawn a second time, and the caller's text is never
    // stored as a key.
    const auto& [name, draw] = known == std::end(Models) ? Models[0] : *known;
    CarShape& shape = PerLaunch<DrawnShapes>().byModel[name];
    // The lookup has just made an empty entry if there was none; a null paint mesh marks it as not
    // yet drawn.
    if (!shape.paint) {
        Coachwork car;
        draw(car);
        shape = car.Done();
    }
    return shape;
}

}  // namespace fivelane
