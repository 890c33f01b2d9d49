/*
 * Checks an app id or page address before handing it to the opener; what fails is logged and not
 * opened.
 */
#include "engagement/InviteToGooglePlay.h"

#include "engine/Log.h"

namespace letterfall {

// Takes 1 to 150 ASCII letters, digits, dots and underscores, not starting with a dot.
// "com.example.game" passes; "a/b" or "a&b" fails, so an id cannot add a path or parameter to the
// store address.
bool InviteToGooglePlay::IsAppId(std::string_view id) {
  if (id.empty() || id.size() > 150 || id.front() == '.' || id.front() == '-') return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool InviteToGooglePlay::OpenStorePage(const std::string& appId) {
  if (!IsAppId(appId)) {
    engine::LogWarning("store page: not an app id, not opened");
    return false;
  }
  return opener_.Open(StorePage(appId));
}

void InviteToGooglePlay::rtUs() {
  // The rating is recorded only when the opener reports success.
  if (!OpenStorePage(sources_.ownAppId)) return;
  store_.SetInt(kRated, 1);
}

void InviteToGooglePlay::Update() {
  const std::string id = sources_.newAppId ? sources_.newAppId() : std::string();
  // Only an empty id falls back to the own page; a malformed one is refused.
  OpenStorePage(id.empty() ? sources_.ownAppId : id);
}

void InviteToGooglePlay::OpenPrivacyPolicy() {
  const std::string& page = sources_.privacyPage;
  // rfind with position 0 tests just the start of the text, and is case-sensitive.
  if (page.rfind("https://", 0) != 0 && page.rfind("http://", 0) != 0 &&
      page.rfind("file:///", 0) != 0) {
    engine::LogWarning("privacy page: no web or local address set");
    return;
  }
  opener_.Open(page);
}

}  // namespace letterfall
