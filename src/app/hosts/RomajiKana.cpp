/*
 * Converts romaji to hiragana one letter at a time by table lookup over a pending buffer. Feed
 * appends a letter and reduces the buffer until it is empty or only the beginning of some
 * syllable; Flush settles what is left at the end of a word. One flag is carried between calls:
 * whether the waiting "n" follows one that already gave ん. The free functions recognise kana and
 * fold katakana to hiragana on the raw UTF-8 bytes.
 */
#include "app/hosts/RomajiKana.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "content/Utf8Text.h"

namespace letterfall::app {

namespace {

struct Syllable {
  std::string_view romaji;
  std::string_view kana;
};

// Hepburn and the common keyboard spellings (si, ti, tu, hu, zi).
constexpr Syllable kSyllables[] = {
    {"a", "あ"},     {"i", "い"},     {"u", "う"},     {"e", "え"},     {"o", "お"},
    {"ka", "か"},    {"ki", "き"},    {"ku", "く"},    {"ke", "け"},    {"ko", "こ"},
    {"sa", "さ"},    {"shi", "し"},   {"si", "し"},    {"su", "す"},    {"se", "せ"},
    {"so", "そ"},    {"ta", "た"},    {"chi", "ち"},   {"ti", "ち"},    {"tsu", "つ"},
    {"tu", "つ"},    {"te", "て"},    {"to", "と"},    {"na", "な"},    {"ni", "に"},
    {"nu", "ぬ"},    {"ne", "ね"},    {"no", "の"},    {"ha", "は"},    {"hi", "ひ"},
    {"fu", "ふ"},    {"hu", "ふ"},    {"he", "へ"},    {"ho", "ほ"},    {"ma", "ま"},
    {"mi", "み"},    {"mu", "む"},    {"me", "め"},    {"mo", "も"},    {"ya", "や"},
    {"yu", "ゆ"},    {"yo", "よ"},    {"ra", "ら"},    {"ri", "り"},    {"ru", "る"},
    {"re", "れ"},    {"ro", "ろ"},    {"wa", "わ"},    {"wo", "を"},    {"ga", "が"},
    {"gi", "ぎ"},    {"gu", "ぐ"},    {"ge", "げ"},    {"go", "ご"},    {"za", "ざ"},
    {"ji", "じ"},    {"zi", "じ"},    {"zu", "ず"},    {"ze", "ぜ"},    {"zo", "ぞ"},
    {"da", "だ"},    {"di", "ぢ"},    {"du", "づ"},    {"de", "で"},    {"do", "ど"},
    {"ba", "ば"},    {"bi", "び"},    {"bu", "ぶ"},    {"be", "べ"},    {"bo", "ぼ"},
    {"pa", "ぱ"},    {"pi", "ぴ"},    {"pu", "ぷ"},    {"pe", "ぺ"},    {"po", "ぽ"},
    {"kya", "きゃ"}, {"kyu", "きゅ"}, {"kyo", "きょ"}, {"sha", "しゃ"}, {"shu", "しゅ"},
    {"sho", "しょ"}, {"sya", "しゃ"}, {"syu", "しゅ"}, {"syo", "しょ"}, {"cha", "ちゃ"},
    {"chu", "ちゅ"}, {"cho", "ちょ"}, {"tya", "ちゃ"}, {"tyu", "ちゅ"}, {"tyo", "ちょ"},
    {"nya", "にゃ"}, {"nyu", "にゅ"}, {"nyo", "にょ"}, {"hya", "ひゃ"}, {"hyu", "ひゅ"},
    {"hyo", "ひょ"}, {"mya", "みゃ"}, {"myu", "みゅ"}, {"myo", "みょ"}, {"rya", "りゃ"},
    {"ryu", "りゅ"}, {"ryo", "りょ"}, {"gya", "ぎゃ"}, {"gyu", "ぎゅ"}, {"gyo", "ぎょ"},
    {"ja", "じゃ"},  {"ju", "じゅ"},  {"jo", "じょ"},  {"jya", "じゃ"}, {"jyu", "じゅ"},
    {"jyo", "じょ"}, {"zya", "じゃ"}, {"zyu", "じゅ"}, {"zyo", "じょ"}, {"bya", "びゃ"},
    {"byu", "びゅ"}, {"byo", "びょ"}, {"pya", "ぴゃ"}, {"pyu", "ぴゅ"}, {"pyo", "ぴょ"},
    {"xtsu", "っ"},  {"ltsu", "っ"},  {"xya", "ゃ"},   {"xyu", "ゅ"},   {"xyo", "ょ"},
    {"lya", "ゃ"},   {"lyu", "ゅ"},   {"lyo", "ょ"},   {"-", "ー"},
};

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// Feed takes an exact match at once, so no entry may be the beginning of a longer one, or the
// longer one could not be typed. That is why a bare "n" has no entry and is handled in Feed and
// Flush.
const Syllable* Exact(std::string_view text) {
  for (const Syllable& s : kSyllables)
    if (s.romaji == text) return &s;
  return nullptr;
}

// An entry shorter than the text yields its whole romaji from substr, which cannot equal the text,
// so it does not match.
bool StartsSome(std::string_view text) {
  return std::any_of(std::begin(kSyllables), std::end(kSyllables),
                     [text](const Syllable& s) { return s.romaji.substr(0, text.size()) == text; });
}

// Splits the kana so that きゃ leaves as き and ゃ, which the caller types as two tray keys.
void Append(std::vector<std::string>& out, std::string_view kana) {
  for (const std::string& c : SplitCharacters(kana)) out.push_back(c);
}

}  // namespace

std::vector<std::string> RomajiKana::Feed(char letter) {
  std::vector<std::string> out;
  pending_ += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // Each pass either stops or shortens the buffer, so the loop ends. The "n" case must stand
  // before the doubled consonant, or "nn" would give っ.
  while (!pending_.empty()) {
    if (const Syllable* s = Exact(pending_)) {
      Append(out, s->kana);
      pending_.clear();
      doubledN_ = false;
    } else if (pending_.size() >= 2 && pending_[0] == 'n' && !IsVowel(pending_[1]) &&
               pending_[1] != 'y') {
      // "n" before another consonant; "nn" is ん before the next n-syllable
      // ("konnichiha"), or ん alone at the end of the word.
      Append(out, "ん");
      // In "konnichiha" the second n gives ん and stays pending; the "i" then completes に. If the
      // word ended after "konn", the flag would keep Flush from adding another ん.
      doubledN_ = pending_[1] == 'n';
      pending_.erase(0, 1);
    } else if (pending_.size() >= 2 && pending_[0] == pending_[1] && !IsVowel(pending_[0])) {
      Append(out, "っ");  // a doubled consonant: the small tsu
      // One of the pair stays to start the next syllable: "kk" leaves "k", and a following "a"
      // makes か.
      pending_.erase(0, 1);
    } else if (StartsSome(pending_)) {
      break;
    } else {
      // What remains is tried again: "kt" loses the k and keeps "t", which can still become た.
      pending_.erase(0, 1);  // no syllable starts so: the first letter was a slip
    }
  }
  return out;
}

std::vector<std::string> RomajiKana::Flush() {
  std::vector<std::string> out;
  // Other leftovers, such as "sh", spell no kana and are dropped.
  if (pending_ == "n" && !doubledN_) Append(out, "ん");
  pending_.clear();
  doubledN_ = false;
  return out;
}

bool RomajiKana::DropLast() {
  if (pending_.empty()) return false;
  pending_.pop_back();
  return true;
}

// Accepts exactly one three-byte character, so a pair like きゃ, six bytes long, is not a kana here.
bool IsKana(const std::string& letter) {
  // U+3041..U+30FF: E3 81 81 .. E3 83 BF in UTF-8.
  if (letter.size() != 3 || static_cast<unsigned char>(letter[0]) != 0xE3) return false;
  unsigned char b1 = static_cast<unsigned char>(letter[1]);
  return b1 >= 0x81 && b1 <= 0x83;
}

// Decodes the three bytes, shifts the code point and encodes it again: カ is U+30AB, less 0x60 is
// U+304B, which is か.
std::string ToHiragana(const std::string& letter) {
  if (!IsKana(letter)) return letter;
  char32_t cp = (static_cast<char32_t>(letter[0] & 0x0F) << 12) |
                (static_cast<char32_t>(letter[1] & 0x3F) << 6) |
                static_cast<char32_t>(letter[2] & 0x3F);
  // Only this range has hiragana 0x60 below it. Hiragana itself and the long vowel mark ー (U+30FC)
  // come back unchanged.
  if (cp < 0x30A1 || cp > 0x30F6) return letter;
  cp -= 0x60;
  std::string out;
  out += static_cast<char>(0xE0 | (cp >> 12));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
  return out;
}

}  // namespace letterfall::app
