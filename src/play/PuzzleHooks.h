#pragma once
// The links between the bonus-word dictionary and the puzzle core, so every
// owner wires them the same way: the dictionary stores its found words under
// the progress store's bonus-words key and announces them through the hub;
// the judge asks the dictionary (DictionaryBonusWords). The dictionary's
// links reach the progress store, the hub and the level holder through their
// registered instances when called.
#include "content/WordDictionary.h"
#include "play/StrokeLetters.h"

namespace letterfall {

// The judge's view of a bonus-word dictionary, which must outlive it.
class DictionaryBonusWords final : public BonusWords {
 public:
  explicit DictionaryBonusWords(WordDictionary& dictionary) : dictionary_(dictionary) {}
  bool Match(const std::string& word) override { return dictionary_.Match(word); }
  bool isNewMatchWord(const std::string& word) override { return dictionary_.isNewMatchWord(word); }
  void AddWord(const std::string& word) override { dictionary_.AddWord(word); }

 private:
  WordDictionary& dictionary_;
};

struct PuzzleHooks {
  // Hooks for WordDictionary (language and clue hooks are left to the caller).
  static WordDictionaryHooks ForDictionary();
};

}  // namespace letterfall
