/*
 * Builds a mail as text and passes it to the system as a file. WriteAndOpen calls Compose, saves
 * the result and only then gives the path to the opener, since the handler reads it from disk.
 * Header values pass through HeaderText, and body and attachment are base64.
 */
#include "platform/MailDraft.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "platform/Base64.h"
#include "platform/TextFile.h"

namespace letterfall::platform {

namespace {

std::string HeaderText(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// RFC 2047 encoded word when the text is not plain ASCII.
std::string EncodedHeader(const std::string& text);

std::string EncodedHeader(const std::string& text) {
  std::string clean = HeaderText(text);
  // One byte from 0x80 up is enough to encode the whole text; plain ASCII stays readable as it is.
  for (unsigned char c : clean)
    if (c >= 0x80) return "=?UTF-8?B?" + Base64(clean, false) + "?=";
  return clean;
}

std::string WithCrlf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Dropping each CR first keeps existing CRLF pairs from doubling: "a\r\nb" and "a\nb" both
    // become "a\r\nb".
    if (text[i] == '\r') continue;
    if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string MailDraft::Compose(const MailMessage& message, const std::string& boundary) {
  std::string attachment;
  bool attached = false;
  std::error_code ec;
  if (!message.attachment.empty() && std::filesystem::is_regular_file(message.attachment, ec)) {
    std::ifstream in(message.attachment, std::ios::binary);
    attachment.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that exists but cannot be opened leaves the stream failed without end of file, so the
    // mail goes out as text only.
    attached = static_cast<bool>(in) || in.eof();
  }
  std::string out;
  if (!message.to.empty()) out += "To: " + HeaderText(message.to) + "\r\n";
  out += "Subject: " + EncodedHeader(message.subject) + "\r\n";
  out += "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
  // Starts with its own headers, so the same string either completes a plain message or serves as
  // the first part of a multipart one.
  const std::string text =
      "Content-Type: text/plain; charset=utf-8\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n" +
      Base64(WithCrlf(message.body), true);
  if (!attached) return out + text;
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  // The base64 alphabet has no hyphen, so no line of encoded content can be mistaken for a
  // boundary. The closing one carries two extra hyphens.
  out += "--" + boundary + "\r\n" + text;
  const std::string name = HeaderText(message.attachment.filename().string());
  out += "--" + boundary + "\r\nContent-Type: image/png; name=\"" + name +
         "\"\r\nContent-Disposition: attachment; filename=\"" + name +
         "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64(attachment, true);
  out += "--" + boundary + "--\r\n";
  return out;
}

bool MailDraft::WriteAndOpen(const MailMessage& message, const std::filesystem::path& dataDir,
                             ExternalOpener* opener) {
  const std::filesystem::path file = dataDir / kFileName;
  if (!WriteFileAtomically(file, Compose(message, "letterfall-support-part"))) {
    engine::LogWarning("mail: cannot write " + file.filename().string());
    return false;
  }
  // A null opener counts as a failure, though the draft stays on disk.
  if (!opener || !opener->Open(file.string())) {
    engine::LogWarning("mail: no mail program took the support mail");
    return false;
  }
  return true;
}

}  // namespace letterfall::platform
