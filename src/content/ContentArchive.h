#pragma once
// The game's shipped archives as a whole: finds an archive resource
// ("Data/levels_word" is "Data/levels_word.zip") and reads one entry of it
// with the archive password setting. Where the whole archive is not shipped,
// the entry is read from an archive of its own (EntryArchive). Holds a reference to the resources,
// which must outlive it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Resources.h"

namespace letterfall {

class ContentArchive {
 public:
  ContentArchive(const engine::Resources& resources, std::string password)
      : resources_(resources), password_(std::move(password)) {}

  // The entry's text; nothing when the archive or the entry is missing.
  // A damaged archive or a wrong password throws ContentReadError.
  std::optional<std::string> ReadEntry(std::string_view resourceName,
                                       std::string_view entryName) const;
  // The resource of an archive holding one entry of another:
  // ("Data/levels_word", "en_levels.txt") is "Data/levels_word/en_levels.txt".
  static std::string EntryArchive(std::string_view resourceName, std::string_view entryName);
  // Whether the archive file itself exists.
  bool HasArchive(std::string_view resourceName) const;

  const engine::Resources& Resources() const { return resources_; }

 private:
  const engine::Resources& resources_;
  std::string password_;
};

}  // namespace letterfall
