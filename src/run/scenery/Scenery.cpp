#include "run/scenery/Scenery.h"

namespace fivelane {

void BuildLandscape(Landscape, const Stage&) {}
void DressStretch(Landscape, Object&, const Stretch&, int) {}
void BuildStartPiece(Landscape, Object&, std::string_view) {}
std::vector<Ref<Object>> DressEndRoad(Landscape, Object&, const Stretch&, int) { return {}; }
void DressPlatform(Object&, const Spline&, float, Color, const std::string&) {}
void DressEndLine(Object&, Object&, Color) {}

}  // namespace fivelane
