/*
 * Builds the callbacks through which the word dictionary reads the tray letters, loads and saves
 * found words and announces a reveal. The lambdas capture nothing and look up the registered
 * instances on each call, so they can be wired before those exist.
 */
#include "play/PuzzleHooks.h"

#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"

namespace letterfall {

WordDictionaryHooks PuzzleHooks::ForDictionary() {
  WordDictionaryHooks hooks;
  hooks.currentTrayLetters = [] {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    return holder && holder->currentLevel() ? holder->currentLevel()->words : std::string();
  };
  // GameData::Instance must exist by the time loading or saving runs; neither checks it.
  hooks.loadFoundWords = [] {
    return GameData::stringToList(GameData::Instance->BonusDictionaryWordString());
  };
  hooks.saveFoundWords = [](const std::vector<std::string>& words) {
    if (words.empty()) {
      GameData::Instance->ResetDictionaryBonus();
    } else {
      GameData::Instance->SetBonusDictionaryWordString(GameData::arrayToString(words));
    }
  };
  hooks.onBonusWordReveal = [](const std::string&) {
    if (GameEventController::Instance) GameEventController::Instance->BonusWordReveal();
  };
  return hooks;
}

}  // namespace letterfall
