/*
 * Converts hint entries to two parallel strings and back. The k-th word belongs to the k-th group,
 * so both encoders must be given the same list: CAT with 0 and 2, then DOG with 1, become
 * "CAT,DOG" and "0,2|1". Decode splits both and pairs them up again.
 */
#include "play/HintWordPieces.h"

namespace letterfall {
namespace {

// Keeps empty parts, so n separators give n + 1 parts. An empty group thus still holds its place
// and later groups stay with their words.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

bool ParsePosition(const std::string& text, int* out) {
  // Three digits at most keep the value under 1000, so the sum below can't overflow.
  if (text.empty() || text.size() > 3) return false;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  if (value > HintWordPieces::kMaxPosition) return false;
  *out = value;
  return true;
}

}  // namespace

std::string HintWordPieces::EncodeWords(const std::vector<Entry>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i].word;
  return text;
}

std::string HintWordPieces::EncodePositions(const std::vector<Entry>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) text += "|";
    for (size_t k = 0; k < entries[i].positions.size(); ++k)
      text += (k ? "," : "") + std::to_string(entries[i].positions[k]);
  }
  return text;
}

std::vector<HintWordPieces::Entry> HintWordPieces::Decode(const std::string& words,
                                                          const std::string& positions) {
  std::vector<Entry> entries;
  const std::vector<std::string> wordList = Split(words, ',');
  const std::vector<std::string> groups = Split(positions, '|');
  for (size_t k = 0; k < wordList.size(); ++k) {
    Entry entry{wordList[k], {}};
    // A word without a group keeps an empty position list; surplus groups are ignored.
    if (k < groups.size()) {
      for (const std::string& piece : Split(groups[k], ',')) {
        int position = 0;
        if (ParsePosition(piece, &position)) entry.positions.push_back(position);
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace letterfall
