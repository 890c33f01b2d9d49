#pragma once
// The texts the dictionary popups show: a meaning page ("\n<size=70>word</size>
// \n\n" and the word's numbered senses) and the plain notice for a word that
// has no meaning. Words are looked up in lower case, as the meanings table
// keys them. Stateless.
#include <functional>
#include <string>
#include <string_view>

namespace letterfall {

struct DictionaryTexts {
  // The meaning of a lower-case word (PartOfSpeechMeanings.Description), or
  // empty when the table has none (or is not published yet).
  using Lookup = std::function<std::string(const std::string& lowerWord)>;
  // A translated interface text by key, with its English default.
  using Text = std::function<std::string(const std::string& key, const std::string& fallback)>;

  static constexpr std::string_view kNoMeaningKey = "NoMeaning";
  static constexpr std::string_view kNoMeaningDefault = "No meaning is available for this word.";

  static std::string Lower(std::string_view word);
  // "\n<size=70>{lower word}</size>\n\n{description}".
  static std::string MeaningPage(std::string_view word, std::string_view description);
  // The page of `word`: its meaning page, or the headword over the notice.
  static std::string PageFor(std::string_view word, const Lookup& lookup, const Text& text);
  // The notice alone (the bonus-word detail shows the headword in its title).
  static std::string NoMeaning(const Text& text);
};

}  // namespace letterfall
