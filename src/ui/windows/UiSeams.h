#pragma once

// The UI's answers to what the layers below it ask.

#include "core/framework/Seams.h"

namespace fivelane {

/// Knows the current board. The run derives from it to answer the rest.
class BoardStatus : public GameStatus {
public:
    WndName CurrentBoard() const override;
};

/// Installs `BoardStatus`, and the `Notices` that translate and toast. Call it before the run installs its
/// own `GameStatus`.
void InstallUiSeams();

}  // namespace fivelane
