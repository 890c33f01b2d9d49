#pragma once
// The meanings dictionary ("Data/word_meanings"): word → its meanings, as
// published by the meanings worker. Immutable once published.
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/PartOfSpeechMeanings.h"

namespace letterfall {

struct WordMeaningsTable {
  std::unordered_map<std::string, PartOfSpeechMeanings> AllWordDictionary;  // lower-case keys

  // A JSON array of {"Word", "PartOfSpeechMeanings": [{"PartOfSpeech", "MeaningList"}]};
  // throws JsonFormatError. A repeated word keeps its first entry.
  static WordMeaningsTable Parse(std::string_view text,
                                 std::string_view document = "word_meanings");
  // The meanings of `word` (any case), or null.
  const PartOfSpeechMeanings* Find(std::string_view word) const;
};

}  // namespace letterfall
