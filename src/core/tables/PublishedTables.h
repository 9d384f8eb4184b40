#pragma once

#include <string_view>

namespace fivelane {

/// Whether `text` reads whole as the rows of the table that a release publishes under `name`, such as
/// "Tables/CarData.txt", each with the cells that the game needs to use it, so that an update can be refused
/// before it takes the place of a good copy. Any text reads as a file that is no table of the game's. A
/// failure is logged.
bool ReadsAsPublishedTable(std::string_view name, std::string_view text);

}  // namespace fivelane
