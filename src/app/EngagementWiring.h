#pragma once
// Connects the engagement subsystem into the running game: the guide
// controller and its notifications (before the play screen is built, which
// listens to them), the play screen's guide reactions, the message banner,
// the rating popup and the support mail, the store and privacy pages, and
// the reminders planned when the player leaves and cancelled when the
// player is back. Owns the platform layers (scheduler, opener) and the
// plain engagement objects; the nodes belong to the World's tree.
#include <functional>
#include <memory>
#include <string>

#include "app/DumpValue.h"
#include "app/GameHost.h"
#include "engine/KeyValueStore.h"
#include "engine/Settings.h"
#include "play/PlayOverlaySignals.h"
#include "screens/ApplicationController.h"

namespace letterfall {
class AccessAndroidNotification;
class ConfigClass;
class ContentStores;
class InviteToGooglePlay;
class NotificationAndroid;
class PlayGameViewController;
namespace platform {
class DesktopNotificationScheduler;
class ExternalOpener;
}  // namespace platform
}  // namespace letterfall

namespace letterfall::app {

class EngagementWiring {
 public:
  struct Sources {
    GameHost* host = nullptr;                // required
    engine::KeyValueStore* store = nullptr;  // required
    ContentStores* content = nullptr;        // required
    const engine::Settings* settings = nullptr;
    std::function<const ConfigClass&()> config;
    std::function<bool()> configReady;
    std::string appVersion = "1.0";
  };

  explicit EngagementWiring(Sources sources);
  ~EngagementWiring();

  // The guide controller in the tree, and its notifications in `overlay`.
  void AddGuides(engine::Node& root, PlayOverlaySignals& overlay);
  // The application controller's reminder hooks; the reminders of an
  // earlier run are cancelled now (the game is in front again).
  ApplicationController::Sources ApplicationSources(ApplicationController::Sources base);
  // The play screen's parts that follow the guides, and the banner's
  // bonus-word and word-length messages.
  void ConnectPlayScreen(PlayGameViewController* play);
  // The banner, the rating popup and the mail helper in the popup layer.
  void AddPopups(engine::Node& popups);

  // For the progression screens.
  void ShowBanner(const std::string& text);
  void SendSupportMailFromSettings();
  void OpenPrivacyPolicy();
  void OpenStorePage(const std::string& appId);

  static void FillDump(DumpValue& dump);

 private:
  std::string Text(const std::string& key, const std::string& fallback) const;

  Sources sources_;
  std::unique_ptr<platform::DesktopNotificationScheduler> scheduler_;
  std::unique_ptr<platform::ExternalOpener> opener_;
  std::unique_ptr<NotificationAndroid> systemNotifications_;
  std::unique_ptr<AccessAndroidNotification> reminders_;
  std::unique_ptr<InviteToGooglePlay> storePages_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall::app
