#pragma once

// The player's consent to advertising tracking. Main thread only.

#include <string>

#include "platform/outside/TrackingConsent.h"

namespace fivelane::ATTManager {

/// Reports the status at start-up.
void InitStart();
platform::TrackingConsent::Status GetAuthorizationTrackingStatus();

/// Asks for consent, at most once a day, while it is needed and not given.
void ShowPopMessage();
/// Whether the player has not been asked today.
bool CheckRequestAtt();
void RecordRequestAtt();
void RequestAuthorizationTracking();
/// The answer to the prompt: the status's number as text.
void OnReceiveCallback(const std::string& status);

}  // namespace fivelane::ATTManager
