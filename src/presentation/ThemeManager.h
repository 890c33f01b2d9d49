#pragma once
// ThemeManager: which visual theme this player sees (the old one, or the new
// one of the theme test) and the resource-name suffix that follows from it.
// The choice is stored under "TestNewTheme_Letterfall" and fixed for a run:
// the flags are computed by Init only. One per run, owned by the start-up and
// reachable as ThemeManager::Instance while it lives; it owns the ThemeEvents
// it tells.
#include <memory>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"

namespace letterfall {

// What the theme choice tells the rest of the game.
class ThemeEvents {
 public:
  virtual ~ThemeEvents() = default;
  // A first start after install joined the theme test (told once the flags are known).
  virtual void TestSkinPlayerJoined() = 0;
  // The player left the new theme; the clue mode goes with it.
  virtual void LeftNewTheme() = 0;
};

class ThemeManager {
 public:
  static constexpr std::string_view kUserTypeKey = "TestNewTheme_Letterfall";
  static constexpr std::string_view kNewThemeSuffix = "_newTheme";

  // The store must outlive the manager.
  ThemeManager(engine::KeyValueStore& store, std::unique_ptr<ThemeEvents> events);
  ~ThemeManager();
  ThemeManager(const ThemeManager&) = delete;
  ThemeManager& operator=(const ThemeManager&) = delete;

  static inline ThemeManager* Instance = nullptr;

  // 0: not in the theme test (old theme); 1: in the test, old theme;
  // 2: in the test, new theme.
  int userType = 0;
  bool isTestNewThemeUser = false;
  bool isNewTheme = false;

  // At start-up: a first start after install joins the new theme.
  void Init(bool isNewUser);
  // Resource name of a screen set, guide view or panel for this theme.
  std::string GetThemeString(std::string_view text) const;
  // The home screen's switch; takes effect at the next start.
  void ChangeTheme();
  // The clue switch moves the player to the new theme (next start).
  void ChangeTheme2();

 private:
  void Store();

  engine::KeyValueStore& store_;
  std::unique_ptr<ThemeEvents> events_;
};

}  // namespace letterfall
