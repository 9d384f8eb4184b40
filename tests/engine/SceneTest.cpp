/*
 * Runs a game launch frame by frame and checks in which order its objects, routines, tweens,
 * events and triggers act. Probe components write "<object name> <what happened>" into one trace
 * that the fixture owns, so the order of its entries is the order of the calls. A test sets up
 * objects, lets frames pass with Step or time with Wait, and then compares the trace; some tests
 * empty it between stages so that an expectation covers just the last stage.
 */
#include "engine/Event.h"
#include "engine/Messages.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/contact/Trigger.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}

    void Note(const std::string& what) const { trace.push_back(GetObject().name + " " + what); }

    // Waits before it notes, so the first tick comes a full interval after the start. The loop has
    // no end of its own: the routine lasts until something stops it.
    Routine Tick(float seconds) {
        for (;;) {
            co_await Seconds(seconds);
            Note("tick");
        }
    }

    // The two notes show how far the routine got. An action that throws leaves neither; one that
    // stops the routine or destroys the object still leaves "acted", because the code runs on to
    // the next co_await, but not "went on".
    Routine Then(Wait wait, std::function<void()> action) {
        co_await wait;
        action();
        Note("acted");
        co_await NextFrame();
        Note("went on");
    }

    // "returned" appears only if the inner routine ran to its end, which shows whether stopping or
    // failing inside also ends the routine that waits for it.
    Routine Around(Routine inner) {
        co_await inner;
        Note("returned");
    }

private:
    void OnTriggerEnter(Object& other) override { Note("entered " + other.name); }
    void OnTriggerExit(Object& other) override { Note("left " + other.name); }

    Trace& trace;
};

class HookProbe : public Probe {
    using Probe::Probe;

    // Looks for its sibling b, which the scene adds after a. If hooks ran while the scene was
    // still being built, a would note "created alone".
    void OnCreate() override { Note(GetObject().Parent()->Find("b") ? "created" : "created alone"); }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }
};

class SceneTest : public LaunchTest {
protected:
    Probe& NewProbe(std::string name = "a") { return NewObject(std::move(name)).Add<Probe>(trace); }
    // Leaves the trace empty, so the next expectation sees just what happened since this call.
    Trace Taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, ASceneIsBuiltWholeBeforeItsHooksRunAndGoesAtTheEndOfTheFrame) {
    Scenes::Register("Level", [&](Object& root) {
        root.AddChild("a").Add<HookProbe>(trace);
        root.AddChild("b").Add<HookProbe>(trace);
        // Added inactive: none of its hooks, not even the one for destruction, shows up in the
        // expected traces.
        root.AddChild("asleep", false).Add<HookProbe>(trace);
    });
    const Ref<Object> level = Scenes::Load("Level");
    // Creation runs through all active objects before the first one is enabled. Starting is not
    // part of Load; it comes with the frames stepped below, and once although two are stepped.
    EXPECT_THAT(Taken(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    Step(2);
    EXPECT_THAT(Taken(), ElementsAre("a started", "b started"));

    Scenes::Unload("Level");
    // Unloading takes effect at the end of a frame, so code that still runs in this one finds the
    // scene alive and active.
    EXPECT_TRUE(level && level->ActiveInScene());
    Step();
    // Unlike creation, the end goes object by object: a is disabled and destroyed before b is
    // touched.
    EXPECT_THAT(Taken(), ElementsAre("a disabled", "a destroyed", "b disabled", "b destroyed"));
    EXPECT_FALSE(level);
    // Using a reference to a destroyed object throws instead of reaching into freed memory.
    EXPECT_THROW(level->Destroy(), std::logic_error);
}

TEST_F(SceneTest, UnloadingASceneEndsWhatItsObjectsOwn) {
    Event<> event;
    Scenes::Register("Level", [&](Object& root) {
        Probe& probe = root.AddChild("a").Add<Probe>(trace);
        const auto note = [&probe] { probe.Note("heard"); };
        probe.StartRoutine(probe.Tick(0.1f));
        probe.Every(0.1, 0.1, "again", note);
        event.Subscribe(probe, note);
        Messages::Listen(probe, "news", [note](const Message&) { note(); });
        tween::MoveLocalX(probe.GetObject(), 5, 0.1f).Looped(Tween::Forever);
        tween::Sequence(probe).Hold(0.1f).ThenCall(note);
    });
    Scenes::Load("Level").Destroy();
    // Several times the 0.1 seconds that the routine, the repeated call and the tweens need, so
    // anything that outlived the scene would have left a note by now.
    Wait(0.5);
    event.Raise();
    Messages::Send("news");
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsOwnRoutineTweenOrHandler) {
    Event<> event;
    const Ref<Probe> a = NewProbe("a"), b = NewProbe("b"), c = NewProbe("c");
    // Destroy leaves the object in place until the frame ends, so the "acted" that follows can
    // still read its name. The next frame no longer resumes the routine, hence no "went on".
    a->StartRoutine(a->Then(NextFrame(), [a] { a->GetObject().Destroy(); }));
    tween::Scale(b->GetObject(), 2, 0.05f).OnUpdate([b] { b->GetObject().Destroy(); });
    event.Subscribe(*c, [c] { c->GetObject().Destroy(); });
    event.Raise();
    Wait(0.2);
    EXPECT_THAT(trace, ElementsAre("a acted"));
    EXPECT_FALSE(a || b || c);
}

TEST_F(SceneTest, ARelaunchKeepsNothingOfTheLastOne) {
    struct Counter {
        int value = 0;
    };
    PerLaunch<Counter>().value = 3;
    Time::SetScale(0);
    const Ref<Probe> old = NewObject("b").Add<HookProbe>(trace);
    // Drops the notes of creating and enabling. No frame runs before the relaunch, so "started" is
    // not expected either.
    Taken();
    Relaunch();
    EXPECT_THAT(trace, ElementsAre("b quit", "b disabled", "b destroyed"));
    NewProbe();  // takes over the freed slots
    // A reference that remembered just the slot would now find the new probe. It has to tell the
    // old occupant from the new one.
    EXPECT_FALSE(old);
    EXPECT_EQ(PerLaunch<Counter>().value, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, RoutinesStopByNameAndWithTheirObjectButDelayedCallsDoNot) {
    Probe& probe = NewProbe();
    // The name belongs to the outer routine, and the call comes from the inner one that it awaits.
    // Stopping it ends both: neither "went on" nor "returned" follows.
    probe.StartRoutine("self", probe.Around(probe.Then(NextFrame(), [&] { probe.StopRoutine("self"); })));
    Step(3);
    EXPECT_THAT(Taken(), ElementsAre("a acted"));

    probe.StartRoutine("tick", probe.Tick(0.1f));
    // Takes the place of the running routine of that name. Were both still running, the six frames
    // below would give two ticks.
    probe.RestartRoutine("tick", probe.Tick(0.1f));
    Step(6);
    EXPECT_THAT(Taken(), ElementsAre("a tick"));

    // Booked in the opposite order of their due times, a millisecond apart: they must run by due
    // time, not by booking. Deactivating the object ends the routine "tick" but leaves both calls
    // standing.
    probe.After(0.202, [&] { probe.Note("second"); });
    probe.After(0.201, [&] { probe.Note("first"); });
    probe.GetObject().SetActive(false);
    Wait(0.5);
    EXPECT_THAT(Taken(), ElementsAre("a first", "a second"));
    EXPECT_FALSE(probe.IsRunning("tick"));
}

TEST_F(SceneTest, OnlyRealTimeGoesOnWhileTheGameIsStopped) {
    Probe& probe = NewProbe();
    Time::SetScale(0);
    probe.StartRoutine(probe.Tick(0.1f));
    // Only the wait in real seconds can end at time scale 0. The NextFrame after it still passes,
    // since frames go on while game time stands still.
    probe.StartRoutine(probe.Around(probe.Then(RealSeconds(0.1), [] {})));
    tween::MoveLocalX(probe.GetObject(), 1, 0.1f);
    tween::MoveLocalY(probe.GetObject(), 1, 0.1f).InRealTime();
    Wait(0.5);
    EXPECT_THAT(trace, ElementsAre("a acted", "a went on", "a returned"));
    // The tween along x runs on game time and has not moved; the one along y runs in real time and
    // has arrived.
    EXPECT_EQ(probe.GetTransform().Position(), Vec3(0, 1, 0));
}

TEST_F(SceneTest, AnExceptionIsOneFaultAndTheFrameGoesOn) {
    Probe& probe = NewProbe();
    const auto useEmpty = [] { Ref<Object>()->Destroy(); };
    Event<> event;
    event.Subscribe(probe, useEmpty);
    event.Subscribe(probe, [&] { probe.Note("heard"); });
    event.Raise();
    // The exception passes through the inner routine into the outer one and ends both, so there is
    // no "acted" or "returned", yet it counts as one fault.
    probe.StartRoutine(probe.Around(probe.Then(NextFrame(), useEmpty)));
    probe.After(0, useEmpty);
    tween::Scale(probe.GetObject(), 2, 1).OnUpdate(useEmpty);
    Templates::Make("Nothing", probe.GetObject());
    Step(5);
    EXPECT_THAT(trace, ElementsAre("a heard"));
    // One each from the first handler, the routine, the delayed call, the tween and the unknown
    // template name. The tween adds just one although five frames pass.
    expectedFaults = 5;
}

TEST_F(SceneTest, HandlersMayChangeAndDestroyTheEventThatCallsThem) {
    auto event = std::make_unique<Event<int>>();
    Probe &a = NewProbe("a"), &b = NewProbe("b"), &c = NewProbe("c");
    // Round 1: b is removed before its turn and does not hear, and c, added during the call, has
    // to wait. Round 2: a, then c. Round 3: a destroys the event, so c is no longer called even
    // though it is subscribed.
    event->Subscribe(a, [&](int round) {
        a.Note("heard");
        event->Unsubscribe(b);
        event->Subscribe(c, [&](int) { c.Note("heard"); });
        if (round == 3) event.reset();
    });
    event->Subscribe(b, [&](int) { b.Note("heard"); });
    for (const int round : {1, 2, 3}) event->Raise(round);
    EXPECT_THAT(trace, ElementsAre("a heard", "a heard", "c heard", "a heard"));
}

TEST_F(SceneTest, MovingAnObjectKeepsItsWorldPlaceWhenAsked) {
    Object& parent = NewObject();
    parent.transform.SetLocalPosition({1, 0, 0}).SetLocalAngles({0, 90, 0}).SetLocalScale(2);
    Object& child = parent.AddChild("child");
    child.transform.SetLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) becomes (0, 0, 2) by the scale and (2, 0, 0) by the turn of 90
    // degrees; the parent's own place adds 1.
    EXPECT_LT(glm::distance(child.transform.Position(), Vec3(3, 0, 0)), 1e-5f);
    // Moves the parent after the child's world position has been read, so a remembered position
    // would show up as (3, 0, 0) below.
    parent.transform.SetLocalPosition({0, 0, 0});
    child.SetParent(NewObject(), Object::Keep::WorldPlace);
    EXPECT_LT(glm::distance(child.transform.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.transform.Forward(), axis::Right), 1e-5f);
}

TEST_F(SceneTest, ASequencePlaysEachStepFromWhereTheLastLeftOff) {
    Probe& probe = NewProbe();
    Object& object = probe.GetObject();
    // With runs beside the step before it, while Then waits for that step. The move along y goes
    // up in half a second and back in the other half, so it fills the same second as the first
    // move along x.
    const Tween sequence = tween::Sequence(probe)
                               .Then(tween::MoveLocalX(object, 4, 1))
                               .With(tween::MoveLocalY(object, 2, 0.5f).Looped(2, Tween::Loop::Yoyo))
                               .ThenCall([&] { probe.Note("halfway"); })
                               .Then(tween::MoveLocalX(object, 8, 1).Easing(Ease::Linear))
                               .Looped(2)
                               .OnComplete([&] { probe.Note("done"); });
    Wait(0.5);
    // Half way through the first step the default easing has covered three quarters: 4 * 0.75 = 3.
    // The y move is at its top.
    EXPECT_LT(glm::distance(object.transform.Position(), Vec3(3, 2, 0)), 1e-3f);
    Wait(1);
    // At 1.5 seconds the second step has run half of its linear way from 4 to 8, and y is back at
    // 0.
    EXPECT_LT(glm::distance(object.transform.Position(), Vec3(6, 0, 0)), 1e-3f);
    // Plays out what is left at once, including the whole second loop, so its callback notes
    // "halfway" again before "done".
    sequence.Finish();
    EXPECT_EQ(object.transform.Position().x, 8);
    EXPECT_THAT(trace, ElementsAre("a halfway", "a halfway", "a done"));
    EXPECT_FALSE(sequence.Playing());
}

TEST_F(SceneTest, AFastMoverCannotPassThroughAThinZoneUnnoticed) {
    Object& car = NewProbe("car").GetObject();
    car.Add<Trigger>(Vec3(0.1f), Vec3(0), Trigger::Role::Mover);
    for (const auto& [name, place] :
         {std::pair("gate", Vec3(5.1f, 0, 0)), {"aside", Vec3(5.1f, 0, 3)}, {"skipped", Vec3(50, 0, 0)}}) {
        Object& zone = NewObject(name);
        // The turn sets the zone's 0.01 side along the car's path and its 4 units across it. The
        // zone at z = 3 thus spans 1 to 5 and is not touched.
        zone.transform.SetLocalPosition(place).SetLocalAngles({0, 90, 0});
        zone.Add<Trigger>(Vec3(4, 4, 0.01f));
    }
    // 50 units a second: at 60 frames a second that is about 0.83 a frame, far more than the gate
    // is thick. Testing just the places where the car stands would miss it.
    tween::MoveLocalX(car, 10, 0.2f).Easing(Ease::Linear);
    Wait(0.3);
    // This jump crosses the zone at 50, but a jump is not a passage: no entry is expected.
    car.transform.SetLocalPosition({100, 0, 0});
    Wait(0.1);
    EXPECT_THAT(trace, ElementsAre("car entered gate", "car left gate"));
}

TEST_F(SceneTest, APoolNeverHandsOutOneObjectTwice) {
    Pool pool(NewObject(), "item", [](Object&) {});
    Object& first = pool.Take();
    EXPECT_TRUE(pool.Return(first));
    EXPECT_FALSE(pool.Return(first));
    // The one spare object comes back, which leaves the pool empty, so the next Take must make
    // another. Had the second Return been accepted, first would be handed out twice.
    EXPECT_EQ(&pool.Take(), &first);
    EXPECT_NE(&pool.Take(), &first);
}

TEST_F(SceneTest, AClipEndsOnItsLastPoseAndHandsOver) {
    Object& object = NewObject();
    const auto rise = [](Object& it, float time) { it.transform.SetLocalPosition({0, time, 0}); };
    Animator& animator = object.Add<Animator>(std::vector<AnimationClip>{
        {.name = "jump", .seconds = 0.25f, .pose = rise, .next = "idle", .trigger = "go"},
        {.name = "idle", .loops = true}});
    animator.SetTrigger("go");
    Wait(0.5);
    // Exactly the clip's length, not the time of some frame before or after it. The idle clip has
    // no pose, so the object stays where the jump left it.
    EXPECT_EQ(object.transform.Position().y, 0.25f);
    EXPECT_TRUE(animator.Playing("idle"));
}

}  // namespace
}  // namespace fivelane
