/*
 * Turns bytes into text for mail bodies and URLs: Base64 maps groups of three bytes to four
 * characters, and UrlEscape replaces reserved bytes one at a time.
 */
#include "platform/Base64.h"

#include <cstdint>

namespace letterfall::platform {

std::string Base64(std::string_view bytes, bool wrap) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t column = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, read back as four 6-bit indexes. "Ma" gives 0x4D6100, indexes 19,
    // 22 and 4, and so "TWE=", the '=' standing for the absent third byte.
    uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    column += 4;
    if (wrap && column >= 76) {
      out += "\r\n";
      column = 0;
    }
  }
  // Ends a partly filled last line; a full one already has its CRLF.
  if (wrap && column > 0) out += "\r\n";
  return out;
}

std::string UrlEscape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Works on UTF-8 bytes, not characters, so "é" becomes %C3%A9; unsigned keeps the table index
    // from going negative.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace letterfall::platform
