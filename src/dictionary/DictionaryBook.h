#pragma once
// What the dictionary popups read: the meanings table, the interface texts,
// the words found in the level in play and the bonus words found so far.
// Implemented over the content and the level's record by the composition
// root; by a small fake in tests. Outlives the popups.
#include <string>
#include <vector>

#include "dictionary/DictionaryTexts.h"

namespace letterfall {

class DictionaryBook {
 public:
  virtual ~DictionaryBook() = default;
  // The meaning of a lower-case word, or empty when the table has none (or
  // is not published yet).
  virtual std::string Meaning(const std::string& lowerWord) const = 0;
  // A translated interface text by key, with its English default.
  virtual std::string Text(const std::string& key, const std::string& fallback) const = 0;
  // The current level's found words in the order they were found.
  virtual std::vector<std::string> FoundWords() const = 0;
  // Every bonus word the player has found, in the order found.
  virtual std::vector<std::string> FoundBonusWords() const = 0;

  // The book as the page texts read it.
  DictionaryTexts::Lookup AsLookup() const {
    return [this](const std::string& lowerWord) { return Meaning(lowerWord); };
  }
  DictionaryTexts::Text AsText() const {
    return
        [this](const std::string& key, const std::string& fallback) { return Text(key, fallback); };
  }
};

}  // namespace letterfall
