#pragma once
// The meanings of one word, grouped by part of speech, and their numbered
// text for the dictionary views. Built by the meanings worker, then read-only
// except for the Description cache, which only the main thread touches.
#include <string>
#include <vector>

namespace letterfall {

struct PartOfSpeechMeaningItem {
  std::string PartOfSpeech;
  std::vector<std::string> MeaningList;
};

struct PartOfSpeechMeanings {
  std::vector<PartOfSpeechMeaningItem> meaningItems;

  // Every meaning numbered from 1 across all items: "1.(n) sense\n\n2.(v) sense\n\n".
  // Built on first request and cached.
  const std::string& Description() const;

 private:
  mutable std::string description_;
  mutable bool described_ = false;
};

}  // namespace letterfall
