#pragma once
// Writes a whole file through a temporary sibling and a rename, so a reader
// (or a crash) never sees half of it. False when the folder cannot be written.
#include <filesystem>
#include <string_view>

namespace letterfall::platform {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace letterfall::platform
