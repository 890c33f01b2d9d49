#pragma once
// Named resources of the game package and the private data folder.
//
// A resource name ("Data/levels_word") is a path relative to the resources
// folder without extension; the file carries its format's extension
// ("Data/levels_word.zip"). Names are confined to the resources folder: an
// absolute name or one with a ".." segment is refused.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Brings a resource file that is not in the resources folder yet, for a
// build that ships some files on demand (the browser's downloads a
// language's data when it is first read). Set on the Resources by its host.
class ResourceFetcher {
 public:
  virtual ~ResourceFetcher() = default;
  // `file`: the path inside the resources folder ("Data/x.zip"). True when
  // the file is there now.
  virtual bool Fetch(const std::string& file) = 0;
};

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // The resources folder: `explicitDir` when given, else the first "assets"
  // folder (or, for an installed game, "share/letterfall") found beside the
  // executable or in one of its parent folders, else "assets" in the working
  // folder.
  static std::filesystem::path Locate(const std::optional<std::filesystem::path>& explicitDir,
                                      const std::filesystem::path& executablePath);

  const std::filesystem::path& Root() const { return root_; }

  // The file of `name` with the first of `extensions` (each with its dot) that exists.
  std::optional<std::filesystem::path> Find(
      std::string_view name, std::initializer_list<std::string_view> extensions) const;
  // Reading a file that is missing asks the fetcher (when one is set) first.
  std::optional<std::string> ReadText(std::string_view name, std::string_view extension) const;
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name,
                                                std::string_view extension) const;
  // Names (without extension, sorted) of the files with `extension` directly in `folder`.
  std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension) const;

  static bool IsSafeName(std::string_view name);
  // The fetcher must outlive the Resources; null: none.
  void SetFetcher(ResourceFetcher* fetcher) { fetcher_ = fetcher; }

 private:
  // root/name+extension, or null (logged) for a name that leaves the folder.
  std::optional<std::filesystem::path> PathOf(std::string_view name,
                                              std::string_view extension) const;

  // The path of name+extension, fetched first when it is missing.
  std::optional<std::filesystem::path> PathToRead(std::string_view name,
                                                  std::string_view extension) const;

  std::filesystem::path root_;
  ResourceFetcher* fetcher_ = nullptr;
};

// `$XDG_DATA_HOME/letterfall`, else `~/.local/share/letterfall`.
std::filesystem::path DefaultDataFolder();

// Whole-file helpers used by every reader of the data folder.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a crash never leaves half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
