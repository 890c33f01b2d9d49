#pragma once
// The sixteen game languages, their two-letter codes (which name archive
// entries and prefix per-language store keys) and the first-start choice
// from the device language.
#include <array>
#include <string>
#include <string_view>

namespace letterfall {

enum class LanguageType : int {
  EN = 0,
  DE = 1,
  FR = 2,
  ES = 3,
  IT = 4,
  NL = 5,
  DA = 6,
  PT = 7,
  PL = 8,
  SE = 9,
  CS = 10,
  HU = 11,
  JP = 12,
  FI = 13,
  NO = 14,
  RU = 15,
};

inline constexpr int kLanguageCount = 16;

// Code of a language value; any value outside 1..15 is English ("en").
std::string_view LanguageCode(int value);
inline std::string_view LanguageCode(LanguageType type) {
  return LanguageCode(static_cast<int>(type));
}

// The language of a code ("de" → DE); unknown codes give nothing.
bool LanguageFromCode(std::string_view code, LanguageType& out);

// Clamps a stored integer to a language (outside 0..15 → EN).
LanguageType LanguageFromValue(int value);

// The first-start language for a device language named in English
// ("Portuguese" → PT); languages the game does not carry give EN.
LanguageType LanguageForDevice(std::string_view deviceLanguageName);
// The English name of a language ("German"), as people write it.
std::string_view LanguageEnglishName(LanguageType type);

// "{0}" in `pattern` replaced by the code: ("{0}_levels.txt", DE) → "de_levels.txt".
std::string EntryName(std::string_view pattern, LanguageType type);

}  // namespace letterfall
