#pragma once
// Checks made before opening a file the game reads or writes at a known path
// in the data or resources folder: a FIFO or device there would block the
// opening (and so the start-up) or feed endless bytes, so only regular files
// are opened.
#include <filesystem>
#include <string>

namespace engine {

// True when `path` is a regular file (after symlinks) or does not exist; else
// false with `why` naming what stands there.
bool IsRegularFileOrMissing(const std::filesystem::path& path, std::string& why);

// What stands at `path` instead of a regular file, for a log line; empty for
// a regular file or none at all.
std::string WhyNotARegularFile(std::filesystem::file_type type, const std::filesystem::path& path);

}  // namespace engine
