#pragma once
// InviteToGooglePlay: opens store pages: the game's own (rtUs, to rate it;
// then "rted" is stored as 1) and the configured new app's (Update, the
// update reminder's button), plus the privacy page. The pages are the
// store's web address for the app id (a setting), handed to the system's
// URL handler. App ids from outside (the configuration) are used only when
// they look like package names. Plain object, owned by the start-up; the
// opener and the store outlive it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "platform/ExternalOpener.h"

namespace letterfall {

class InviteToGooglePlay {
 public:
  static constexpr std::string_view kRated = "rted";

  struct Pages {
    std::string ownAppId;                   // setting "app_id"
    std::string storePagePrefix;            // setting "store_page"
    std::string privacyPage;                // setting "privacy_url"
    std::function<std::string()> newAppId;  // the configuration's NewAppID
  };

  InviteToGooglePlay(platform::ExternalOpener& opener, engine::KeyValueStore& store, Pages pages)
      : opener_(opener), store_(store), sources_(std::move(pages)) {}

  static bool IsAppId(std::string_view id);
  std::string StorePage(const std::string& appId) const { return sources_.storePagePrefix + appId; }

  void rtUs();
  // The configured new app's page (the own one when the configuration names none).
  void Update();
  bool OpenStorePage(const std::string& appId);
  void OpenPrivacyPolicy();

 private:
  platform::ExternalOpener& opener_;
  engine::KeyValueStore& store_;
  Pages sources_;
};

}  // namespace letterfall
