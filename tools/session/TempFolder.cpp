/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "session/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace fivelane {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "fivelane-XXXXXX";
    // Fills in the X's in place, so `name` must be a writable string.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

TempFolder::~TempFolder() {
    // Takes the error instead of throwing from a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace fivelane
