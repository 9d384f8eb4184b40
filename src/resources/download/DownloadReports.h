#pragma once

// The analytics events of the scheduler's requests.

#include "resources/download/DownTask.h"

namespace fivelane::DownloadReports {

/// Each attempt at a download.
void Sent(const DownTask& task);
void Succeeded(const DownTask& task);
/// Any request, download or not.
void Failed(const DownTask& task, const std::string& error);

}  // namespace fivelane::DownloadReports
