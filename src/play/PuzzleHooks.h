#pragma once
// The links between the bonus-word dictionary and the puzzle core, so every
// owner wires them the same way: the dictionary stores its found words under
// the progress store's bonus-words key and announces them through the hub;
// the judge asks the dictionary. The links reach the progress store, the hub
// and the level holder through their registered instances when called.
#include "content/WordDictionary.h"
#include "play/PickedUpLetterHandler.h"

namespace letterfall {

struct PuzzleHooks {
  // Hooks for WordDictionary (language and clue hooks are left to the caller).
  static WordDictionaryHooks ForDictionary();
  // The judge's view of `dictionary`, which must outlive the judge.
  static PickedUpLetterHandler::BonusDictionary BonusDictionaryOf(WordDictionary& dictionary);
};

}  // namespace letterfall
