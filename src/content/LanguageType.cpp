/*
 * Translates between a language's number, its two-letter code, its English name and the name a
 * device gives it, using constant tables and no shared state. Codes and English names are found by
 * using the enum's number as an index, while the device table is searched by name. EntryName puts
 * the code into a pattern to form an entry name.
 */
#include "content/LanguageType.h"

namespace letterfall {

namespace {
// Position n holds the code of the language whose value is n, so the order must match
// LanguageType. A row left out would not fail to compile: the array would end in an empty code.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {
    "en", "de", "fr", "es", "it", "nl", "da", "pt", "pl", "se", "cs", "hu", "jp", "fi", "no", "ru"};
}

std::string_view LanguageCode(int value) {
  if (value < 1 || value >= kLanguageCount) return kCodes[0];
  return kCodes[static_cast<size_t>(value)];
}

bool LanguageFromCode(std::string_view code, LanguageType& out) {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kCodes[static_cast<size_t>(i)] == code) {
      out = static_cast<LanguageType>(i);
      return true;
    }
  }
  return false;
}

LanguageType LanguageFromValue(int value) {
  if (value < 0 || value >= kLanguageCount) return LanguageType::EN;
  return static_cast<LanguageType>(value);
}

std::string_view LanguageEnglishName(LanguageType type) {
  static constexpr std::array<std::string_view, kLanguageCount> kNames = {
      "English", "German",  "French", "Spanish",   "Italian",  "Dutch",   "Danish",    "Portuguese",
      "Polish",  "Swedish", "Czech",  "Hungarian", "Japanese", "Finnish", "Norwegian", "Russian"};
  // A negative value turns into a huge size_t, so the single comparison below covers both ends of
  // the range.
  auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

LanguageType LanguageForDevice(std::string_view name) {
  struct Pair {
    std::string_view name;
    LanguageType type;
  };
  // English needs no row, as the final return covers it. Names must match exactly, including case.
  static constexpr Pair kDevice[] = {
      {"Czech", LanguageType::CS},     {"Danish", LanguageType::DA},
      {"Dutch", LanguageType::NL},     {"Finnish", LanguageType::FI},
      {"French", LanguageType::FR},    {"German", LanguageType::DE},
      {"Hungarian", LanguageType::HU}, {"Italian", LanguageType::IT},
      {"Japanese", LanguageType::JP},  {"Norwegian", LanguageType::NO},
      {"Polish", LanguageType::PL},    {"Portuguese", LanguageType::PT},
      {"Russian", LanguageType::RU},   {"Spanish", LanguageType::ES},
      {"Swedish", LanguageType::SE},
  };
  for (const auto& p : kDevice)
    if (p.name == name) return p.type;
  return LanguageType::EN;
}

std::string EntryName(std::string_view pattern, LanguageType type) {
  std::string out(pattern);
  auto at = out.find("{0}");
  // Only the first "{0}" is replaced, 3 being its length; a pattern without one comes back
  // unchanged.
  if (at != std::string::npos) out.replace(at, 3, LanguageCode(type));
  return out;
}

}  // namespace letterfall
