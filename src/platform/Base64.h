#pragma once
// Base64 of bytes in the standard alphabet with padding (RFC 4648), and the
// escaping that lets any text stand as a URL query value.
#include <string>
#include <string_view>

namespace letterfall::platform {

// With `wrap`, lines of 76 characters ending in CRLF (for mail bodies).
std::string Base64(std::string_view bytes, bool wrap = false);
// Percent-escapes every byte but the unreserved A-Z a-z 0-9 - . _ ~.
std::string UrlEscape(std::string_view text);

}  // namespace letterfall::platform
