/*
 * Changes case and splits text one code point at a time, without using the locale. Case mapping
 * decodes each code point, maps it and encodes it again, while splitting uses only the decoder's
 * advance. Invalid bytes are carried through unchanged.
 */
#include "content/Utf8Text.h"

#include <cstdint>

namespace letterfall {

namespace {

// Decodes the code point at `i`, advancing `i`; an invalid sequence yields the byte itself.
char32_t Decode(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  // The leading bits give the number of bytes that follow: 0xC3 is 110 00011, so one. A stray
  // continuation byte or impossible lead gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  // Also catches a sequence cut off by the end of the text, before any byte past it is read.
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return b | 0x80000000u;  // marks a raw byte (never a real code point)
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra bytes.
  // C3 A9 gives 3 << 6 | 0x29 = 0xE9.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + static_cast<size_t>(k));
    if ((c & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so a valid character right after it is still decoded.
      ++i;
      return b | 0x80000000u;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  // Tested first, since a marked byte would otherwise reach the four-byte branch.
  if (cp & 0x80000000u) {
    out.push_back(static_cast<char>(cp & 0xFF));
  } else if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Latin Extended-A pairs: in these ranges the upper-case letter has the even
// (or odd) code point and its lower case follows it.
bool InPairedRange(char32_t cp, bool& upperIsEven) {
  if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) {
    upperIsEven = true;
    return true;
  }
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) {
    upperIsEven = false;
    return true;
  }
  return false;
}

char32_t Upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  // 0xF7 is the division sign, which has no case; Lower leaves out the multiplication sign 0xD7
  // likewise.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  // This pair lies in two different blocks, so no offset rule covers it.
  if (cp == 0xFF) return 0x178;
  if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
  if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
  bool upperIsEven = false;
  // Steps back only from the lower-case half: 0x101 becomes 0x100, and 0x13A becomes 0x139 where
  // upper case is odd.
  if (InPairedRange(cp, upperIsEven) && ((cp % 2 == 0) != upperIsEven)) return cp - 1;
  return cp;
}

char32_t Lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  bool upperIsEven = false;
  if (InPairedRange(cp, upperIsEven) && ((cp % 2 == 0) == upperIsEven)) return cp + 1;
  return cp;
}

template <typename Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  // Decode moves on by at least one byte, so the loop ends. Marked raw bytes lie above every
  // mapped range and pass both maps untouched.
  for (size_t i = 0; i < text.size();) Encode(map(Decode(text, i)), out);
  return out;
}

}  // namespace

std::string ToUpperUtf8(std::string_view text) { return MapText(text, Upper); }
std::string ToLowerUtf8(std::string_view text) { return MapText(text, Lower); }

// Each item is one code point, so a combining mark becomes an item of its own, as does an invalid
// byte.
std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    Decode(text, i);
    out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

}  // namespace letterfall
