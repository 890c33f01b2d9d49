/*
 * Builds page strings from a word, a lookup and a translator. Either function may be empty:
 * without a lookup the word counts as having no meaning, and without a translator the English
 * default is used.
 */
#include "dictionary/DictionaryTexts.h"

#include "content/Utf8Text.h"

namespace letterfall {

std::string DictionaryTexts::Lower(std::string_view word) { return ToLowerUtf8(word); }

std::string DictionaryTexts::MeaningPage(std::string_view word, std::string_view description) {
  std::string page = "\n<size=70>";
  page += Lower(word);
  page += "</size>\n\n";
  page += description;
  return page;
}

std::string DictionaryTexts::NoMeaning(const Text& text) {
  const std::string fallback(kNoMeaningDefault);
  return text ? text(std::string(kNoMeaningKey), fallback) : fallback;
}

std::string DictionaryTexts::PageFor(std::string_view word, const Lookup& lookup,
                                     const Text& text) {
  // The lookup gets the lowered word, so "CAT" asks for "cat"; MeaningPage lowers the headword
  // separately.
  std::string description = lookup ? lookup(Lower(word)) : std::string();
  // A missing meaning keeps the page's layout: the headword over the notice.
  return MeaningPage(word, description.empty() ? NoMeaning(text) : description);
}

}  // namespace letterfall
