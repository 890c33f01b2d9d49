#pragma once
// The clue-mode switch: whether the clue mode is in force. A static holder
// asked from everywhere; bound at start-up by Init to the key-value store, the
// current-language source and the clue theme switch, which outlive it.
// `userType`: 0 normal player, 1 had the clue mode but plays normally, 2 clue
// mode on; stored under "ClueGameMode_Letterfall". Main thread only.
#include <functional>
#include <string_view>

#include "content/LanguageType.h"
#include "engine/KeyValueStore.h"

namespace letterfall {

class ClueGameModeStrategy {
 public:
  static constexpr std::string_view kUserTypeKey = "ClueGameMode_Letterfall";

  ClueGameModeStrategy() = delete;

  // New user: userType 0, stored. Otherwise the stored value (a missing key is created with 0).
  static void Init(bool isNewUser, engine::KeyValueStore& store,
                   std::function<LanguageType()> currentLanguage,
                   std::function<void()> changeTheme2 = {});
  // The current-language source, when it exists only after Init (the
  // start-up loads the content after the switch is read).
  static void BindLanguage(std::function<LanguageType()> currentLanguage);
  // Unbinds everything (tests, shutdown).
  static void Reset();

  // Clue mode on and the language is English.
  static bool IsShowClueGameMode();
  // The home screen's mode button: 0 → 1 → 2 → 0; entering 2 switches to theme 2.
  static int ChangeGameMode();
  // Leaving the clue theme: userType 1.
  static int ChangeGameMode_2();

  static int userType() { return userType_; }
  static bool isClueGameModeUser() { return isClueGameModeUser_; }
  static bool isClueGameMode() { return isClueGameMode_; }

 private:
  static void SetUserType(int value);

  static inline int userType_ = 0;
  static inline bool isClueGameModeUser_ = false;
  static inline bool isClueGameMode_ = false;
  static inline engine::KeyValueStore* store_ = nullptr;
  static inline std::function<LanguageType()> currentLanguage_;
  static inline std::function<void()> changeTheme2_;
};

}  // namespace letterfall
