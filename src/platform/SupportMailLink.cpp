/*
 * Builds the mailto: link in Uri, which normalises the body's line breaks, adds the screenshot's
 * path and passes each field through Encode.
 */
#include "platform/SupportMailLink.h"

#include <system_error>

namespace letterfall::platform {

std::string SupportMailLink::Encode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are read as unsigned so that those above 127 give valid indexes into kHex; "é" in UTF-8
  // becomes "%C3%A9".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string SupportMailLink::Uri(const MailMessage& message) {
  std::string body;
  for (char c : message.body) {  // CRLF, as RFC 6068 asks of line breaks
    if (c == '\n') body += '\r';
    // Existing carriage returns are dropped, so "\r\n" does not turn into "\r\r\n".
    if (c != '\r') body += c;
  }
  std::error_code ec;
  if (!message.attachment.empty() && std::filesystem::exists(message.attachment, ec))
    body += "\r\n\r\nA screenshot of the game: " + message.attachment.string() +
            " (attach it if it helps)";
  // The address keeps its "@"; anything that could end it is encoded.
  std::string to = Encode(message.to);
  // Encode writes a literal "%" as "%25", so "%40" found here can only have come from an "@".
  for (size_t at = to.find("%40"); at != std::string::npos; at = to.find("%40", at + 1))
    to.replace(at, 3, "@");
  return "mailto:" + to + "?subject=" + Encode(message.subject) + "&body=" + Encode(body);
}

}  // namespace letterfall::platform
