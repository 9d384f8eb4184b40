#pragma once

// Forcing one of the regional song tables, whatever the device's region.

#include <string>
#include <vector>

namespace fivelane::SongTables {

/// The shipped ones, without their folder.
std::vector<std::string> Names();
std::string PathOf(const std::string& name);

/// Loads that table now and at every later start. False, with nothing changed, when it gives no songs.
bool Choose(const std::string& name);

}  // namespace fivelane::SongTables
