#pragma once
// The support mail as a file: an RFC 5322 message ("X-Unsent: 1", so mail
// programs open it as a draft) with a UTF-8 text body and, when the file
// exists, one PNG attachment, written in the data folder and handed to the
// desktop's handler for .eml files. Header texts lose any line breaks, so
// no text can add a header.
#include <filesystem>
#include <string>

#include "platform/ExternalOpener.h"

namespace letterfall::platform {

struct MailMessage {
  std::string to;  // may be empty
  std::string subject;
  std::string body;
  std::filesystem::path attachment;  // empty or missing: none
};

class MailDraft {
 public:
  static constexpr const char* kFileName = "SupportMail.eml";

  // The message text (CRLF line ends, base64 attachment); `boundary` is
  // fixed for tests, the game passes its own.
  static std::string Compose(const MailMessage& message, const std::string& boundary);
  // Writes kFileName in `dataDir` and opens it; false when it could not be
  // written or no handler took it (the reason is logged).
  static bool WriteAndOpen(const MailMessage& message, const std::filesystem::path& dataDir,
                           ExternalOpener* opener);
};

}  // namespace letterfall::platform
