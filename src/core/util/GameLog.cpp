/*
 * Drops diagnostics below a threshold held per launch, and passes the rest to the platform log
 * under a tag for their level.
 */
#include "core/util/GameLog.h"

#include "engine/PerLaunch.h"
#include "platform/Log.h"

namespace fivelane::GameLog {
namespace {

struct Threshold {
    EDebugLevel level = EDebugLevel::Debug;
};

}  // namespace

EDebugLevel DebugLevel() { return PerLaunch<Threshold>().level; }
void SetDebugLevel(EDebugLevel level) { PerLaunch<Threshold>().level = level; }

void Write(EDebugLevel level, fmt::string_view text, fmt::format_args args) {
    if (level < DebugLevel()) return;
    const std::string message = fmt::vformat(text, args);
    switch (level) {
        // The finished message goes in as an argument, so braces inside it are not parsed as a
        // format again.
        case EDebugLevel::Debug: return Log::Info("[DEBUG]--{}", message);
        case EDebugLevel::Info: return Log::Info("[INFO]--{}", message);
        case EDebugLevel::Warn: return Log::Warning("[WARN]--{}", message);
        case EDebugLevel::Error: return Log::Error("[ERROR]--{}", message);
        // Nothing is written at this level, so a threshold of `Exception` silences the log
        // altogether.
        case EDebugLevel::Exception: return;
    }
}

}  // namespace fivelane::GameLog
