#include "presentation/ThemeManager.h"

#include "engine/SingletonRegistry.h"

namespace letterfall {

ThemeManager::ThemeManager(Sources sources) : sources_(std::move(sources)) {
  engine::SingletonRegistry::Register(&Instance, [] { Instance = nullptr; });
  Instance = this;
}

ThemeManager::~ThemeManager() {
  if (Instance == this) Instance = nullptr;
}

void ThemeManager::Init(bool isNewUser) {
  if (isNewUser) {
    userType = 2;
    Store();
  } else {
    userType = sources_.store->GetInt(kUserTypeKey, 0);
  }
  isTestNewThemeUser = userType > 0;
  isNewTheme = userType == 2;
  // The report names the theme, so it goes once the flags are known.
  if (isNewUser && sources_.report) sources_.report(kTestSkinPlayerEvent);
}

std::string ThemeManager::GetThemeString(std::string_view text) const {
  std::string name(text);
  if (isNewTheme) name += kNewThemeSuffix;
  return name;
}

void ThemeManager::ChangeTheme() {
  if (userType == 2) {
    userType = 1;
    if (sources_.changeGameMode) sources_.changeGameMode();
  } else {
    userType = 2;
  }
  Store();
}

void ThemeManager::ChangeTheme2() {
  userType = 2;
  Store();
}

void ThemeManager::Store() { sources_.store->SetInt(kUserTypeKey, userType); }

}  // namespace letterfall
