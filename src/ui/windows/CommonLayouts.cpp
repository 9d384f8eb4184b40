#include "ui/windows/CommonLayouts.h"

namespace fivelane {

void AddCommonBoards() {}

}  // namespace fivelane
