#pragma once

namespace fivelane {

/// Draws the present state of every scene to the screen: cameras in order of depth, then the canvas, then
/// the cameras over it. It neither shows the result nor moves the game on.
void DrawFrame();

}  // namespace fivelane
