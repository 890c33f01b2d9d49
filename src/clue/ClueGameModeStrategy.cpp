/*
 * Keeps one stored number and two flags derived from it, and answers from them whether clue play
 * applies. Every change goes through SetUserType, so number and flags cannot disagree; writing to
 * the store is left to its callers.
 */
#include "clue/ClueGameModeStrategy.h"

namespace letterfall {

void ClueGameModeStrategy::Init(bool isNewUser, engine::KeyValueStore& store,
                                std::function<LanguageType()> currentLanguage,
                                std::function<void()> changeTheme2) {
  store_ = &store;
  currentLanguage_ = std::move(currentLanguage);
  changeTheme2_ = std::move(changeTheme2);
  if (isNewUser) {
    store.SetInt(kUserTypeKey, 0);
    SetUserType(0);
    return;
  }
  if (!store.HasKey(kUserTypeKey)) store.SetInt(kUserTypeKey, 0);
  SetUserType(store.GetInt(kUserTypeKey));
}

void ClueGameModeStrategy::BindLanguage(std::function<LanguageType()> currentLanguage) {
  currentLanguage_ = std::move(currentLanguage);
}

void ClueGameModeStrategy::Reset() {
  store_ = nullptr;
  currentLanguage_ = nullptr;
  changeTheme2_ = nullptr;
  SetUserType(0);
}

void ClueGameModeStrategy::SetUserType(int value) {
  userType_ = value;
  isClueGameModeUser_ = value > 0;
  isClueGameMode_ = value == 2;
}

bool ClueGameModeStrategy::IsShowClueGameMode() {
  // The language is asked at each call, so a switch of language counts at once. With no source
  // bound the answer is false.
  return isClueGameMode_ && currentLanguage_ && currentLanguage_() == LanguageType::EN;
}

int ClueGameModeStrategy::ChangeGameMode() {
  // The remainder wraps the cycle: from 2, (2 + 1) % 3 gives 0. Without a store the change lives
  // in memory only.
  SetUserType((userType_ + 1) % 3);
  if (userType_ == 2 && changeTheme2_) changeTheme2_();
  if (store_) store_->SetInt(kUserTypeKey, userType_);
  return userType_;
}

int ClueGameModeStrategy::ChangeGameMode_2() {
  SetUserType(1);
  if (store_) store_->SetInt(kUserTypeKey, userType_);
  return userType_;
}

}  // namespace letterfall
