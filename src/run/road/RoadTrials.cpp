/*
 * Drives a follower over road pieces queued one at a time, and moves trial cameras and a test
 * cube. GetEntity stores each piece twice: in `allSplines`, which SetDistance joins into one line,
 * and in `Splines`, from which the follower's end event takes the next line to drive. The camera
 * and cube components work frame by frame and share no state with the stream.
 */
#include "run/road/RoadTrials.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "run/car/Jumps.h"

namespace fivelane {

const RoadPiece& RoadStream::GetEntity(RoadPiece piece) {
    if (!allSplines.empty()) {
        const RoadPiece& last = allSplines.back();
        piece.line = ConnectionSpline(last.line, piece.line);
        if (last.name.find("testSpline") != std::string::npos)
            piece.line =
                piece.line.Placed({piece.line.At(0).rotation * axis::Forward * 3.0f - axis::Up * 5.0f});
    }
    overallLength += piece.line.Length();
    Splines.push_back(piece.line);
    // A follower with no line yet is started here; later pieces wait in `Splines` for
    // onEndReached.
    if (!follower->GetSpline()) AutoGetNextSpline();
    // The reference given back holds until the next piece is queued, since the vector may then
    // move its elements.
    return allSplines.emplace_back(std::move(piece));
}

const RoadPiece* RoadStream::GetRandomSpline(const std::vector<RoadPiece>& pieces) {
    if (!pieces.empty()) return &Random::Pick(pieces);
    Log::Error("There is no road piece to choose from");
    return nullptr;
}

bool RoadStream::NeedJumpSpline(const RoadPiece& piece) {
    if (!haveJump) return false;
    const float after = splineTime + getSplineTime(piece.line);
    // Both sides count driving seconds from the road's start. With 50 s driven and a jump at 53.52
    // s of song, the limit is 55.52: a 5 s piece fits and makes the total 55, while a 6 s piece
    // gives true and leaves the total at 50, so another can be tried.
    if (after > jumpTime + LeadIn) return true;
    splineTime = after;
    return false;
}

void RoadStream::AutoGetNextSpline() {
    if (Splines.empty()) return;
    follower->ResetOnlyPercent();
    follower->SetSpline(std::make_shared<Spline>(std::move(Splines.front())));
    Splines.pop_front();
}

double RoadStream::SetDistance(float testDistance) {
    const auto BestLongRoad = std::make_shared<Spline>(toOne(allSplines));
    Log::Info("Best:{}", BestLongRoad->Length());
    follower->followSpeed = 0;
    follower->SetEnabled(true);
    follower->SetSpline(BestLongRoad);
    follower->GL_OnSetDistance(testDistance);
    return BestLongRoad->PercentAt(testDistance);
}

void CameraFlow::OnStart() {
    const Ref<Object> player = Scenes::FindNamed("move");
    GetObject().Parent()->Require<SplineFollower>().followSpeed =
        player->Require<SplineFollower>().followSpeed;
}

void CameraFlow::OnLateFrame() {
    Vec3 place = GetTransform().LocalPosition();
    if (Input::KeyPressed(Key::U)) place.y += 1;
    // Closes a share of the gap each frame: with `t` at 1 and a frame of 0.02 s, 2% of what is
    // left.
    place.x = Lerp(place.x, target->offset.x, t * Time::Delta());
    GetTransform().SetLocalPosition(place);
}

void CameraFollow::OnFrame() {
    if (Object* waveform = GetObject().Find("Waveform_Bass"))
        waveform->transform.SetPosition(GetTransform().Position());
}

void Jump::OnFrame() {
    if (!Input::KeyPressed(Key::E)) return;
    Transform& place = cube->transform;
    tween::Progress(*cube, duration, [&place, from = place.LocalPosition(), height = power](float t) {
        place.SetLocalPosition(MathParabola::Parabola(from, {}, height, t));
    }).Easing(Ease::Linear);
}

}  // namespace fivelane
