/*
 * Joins all meanings into one numbered text and keeps it for later calls.
 */
#include "content/PartOfSpeechMeanings.h"

namespace letterfall {

const std::string& PartOfSpeechMeanings::Description() const {
  if (described_) return description_;
  std::string text;
  int number = 0;
  for (const auto& item : meaningItems) {
    for (const auto& meaning : item.MeaningList) {
      text += std::to_string(++number);
      text += ".(" + item.PartOfSpeech + ") ";
      text += meaning;
      text += "\n\n";
    }
  }
  description_ = std::move(text);
  // A separate flag lets an empty text count as built; later changes to meaningItems don't show.
  described_ = true;
  return description_;
}

}  // namespace letterfall
