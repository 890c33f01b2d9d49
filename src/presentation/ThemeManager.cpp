/*
 * Keeps the stored theme choice apart from the flags in use. Init must run before GetThemeString,
 * which otherwise adds no suffix; the two switches change and store userType but leave the flags
 * alone.
 */
#include "presentation/ThemeManager.h"

#include "engine/SingletonRegistry.h"

namespace letterfall {

ThemeManager::ThemeManager(engine::KeyValueStore& store, std::unique_ptr<ThemeEvents> events)
    : store_(store), events_(std::move(events)) {
  engine::SingletonRegistry::Register(&Instance, [] { Instance = nullptr; });
  Instance = this;
}

ThemeManager::~ThemeManager() {
  // Clears the pointer only if it is still ours, so a manager created later stays reachable.
  if (Instance == this) Instance = nullptr;
}

void ThemeManager::Init(bool isNewUser) {
  if (isNewUser) {
    userType = 2;
    Store();
  } else {
    userType = store_.GetInt(kUserTypeKey, 0);
  }
  isTestNewThemeUser = userType > 0;
  isNewTheme = userType == 2;
  // The report names the theme, so it goes once the flags are known.
  if (isNewUser) events_->TestSkinPlayerJoined();
}

std::string ThemeManager::GetThemeString(std::string_view text) const {
  std::string name(text);
  if (isNewTheme) name += kNewThemeSuffix;
  return name;
}

// 2 becomes 1, while 0 and 1 become 2; nobody returns to 0.
void ThemeManager::ChangeTheme() {
  if (userType == 2) {
    userType = 1;
    events_->LeftNewTheme();
  } else {
    userType = 2;
  }
  Store();
}

void ThemeManager::ChangeTheme2() {
  userType = 2;
  Store();
}

void ThemeManager::Store() { store_.SetInt(kUserTypeKey, userType); }

}  // namespace letterfall
