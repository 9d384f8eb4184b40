/*
 * Reads and writes whole files as byte strings, and cuts text into trimmed pieces. WriteFile goes
 * through a draft that is renamed into place, while TemporaryFile reads and writes at explicit
 * offsets. ContentLines builds on Split, so both trim alike and drop empty pieces.
 */
#include "bake/Files.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace fivelane::bake {

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError("cannot open {}", file.string());
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw BakeError("cannot read {}", file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the old file in one step.
    const Path draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check has to follow it. A failed open or write also
    // still shows in the stream's state there.
    out.close();
    if (!out) throw BakeError("cannot write {}", file.string());
    std::filesystem::rename(draft, file);
}

TemporaryFile::TemporaryFile(std::string_view bytes)
    : file(std::tmpfile(), [](std::FILE* open) { return std::fclose(open); }) {
    // pwrite leaves the descriptor's position at 0, ready for a reader that starts from there.
    if (!file || pwrite(Descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        throw BakeError("cannot write a temporary file");
    }
}

int TemporaryFile::Descriptor() const { return fileno(file.get()); }

std::string TemporaryFile::Read() const {
    // Seeking to the end gives the size and leaves the position there; pread reads from offset 0
    // regardless.
    std::string bytes(std::max<off_t>(0, lseek(Descriptor(), 0, SEEK_END)), '\0');
    if (pread(Descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        throw BakeError("cannot read a temporary file");
    }
    return bytes;
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified, and callers rely on this one for sort ids and the order of
    // recipes.
    std::ranges::sort(files);
    return files;
}

std::string Sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::vector<std::string> ContentLines(std::string_view text) {
    auto lines = Split(text, '\n');
    // Split has already trimmed the lines, so an indented '#' counts too.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so min stops the cut at the end of the text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(Blanks);
        if (first == piece.npos) continue;
        pieces.emplace_back(piece.substr(first, piece.find_last_not_of(Blanks) + 1 - first));
    }
    return pieces;
}

}  // namespace fivelane::bake
