/*
 * Maps resource names to clip names and sound files, and hands over the list of played effects.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Resources.h"

namespace engine {

// The swap empties played_, so each name is handed out once.
std::vector<std::string> AudioDevice::TakePlayed() {
  std::vector<std::string> taken;
  taken.swap(played_);
  return taken;
}

std::string AudioDevice::ClipName(std::string_view resourceName) {
  size_t slash = resourceName.rfind('/');
  return std::string(slash == std::string_view::npos ? resourceName
                                                     : resourceName.substr(slash + 1));
}

// "SoundClip/click" is looked up as "sounds/click" first, then under its own name. Unsafe names
// are skipped, and an empty string means nothing was found.
std::string AudioDevice::FileFor(const Resources& resources, std::string_view resourceName) {
  constexpr std::string_view kPrefix = "SoundClip/";
  std::vector<std::string> names{std::string(resourceName)};
  if (resourceName.substr(0, kPrefix.size()) == kPrefix)
    names.insert(names.begin(), "sounds/" + std::string(resourceName.substr(kPrefix.size())));
  for (const std::string& name : names) {
    if (!Resources::IsSafeName(name)) continue;
    if (auto path = resources.Find(name, {".ogg", ".wav"})) return path->string();
  }
  return {};
}

}  // namespace engine
