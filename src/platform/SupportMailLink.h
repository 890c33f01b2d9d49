#pragma once
// The support mail as a mailto: link (RFC 6068) for the desktop's mail
// program: the address, the subject and the body, each percent-encoded as
// UTF-8, line breaks as CRLF, so that no text can add a field, a recipient
// or a header. A link carries no attachment: the body names the screenshot
// file so the player can attach it.
#include <filesystem>
#include <string>

namespace letterfall::platform {

struct MailMessage {
  std::string to;  // may be empty
  std::string subject;
  std::string body;
  std::filesystem::path attachment;  // empty or missing: none
};

class SupportMailLink {
 public:
  static std::string Uri(const MailMessage& message);
  // Percent-encodes all but RFC 3986's unreserved characters.
  static std::string Encode(const std::string& text);
};

}  // namespace letterfall::platform
