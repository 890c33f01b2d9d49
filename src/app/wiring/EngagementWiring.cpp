// Guides, the message banner, the rating popup and the support mail, the
// store and privacy pages, and the reminders planned when the player leaves
// and cancelled when the player is back. The guide controller is built
// before the play screen (which listens to its notifications); the play
// screen's guide reactions and the popups are connected once the screens
// exist. The platform layers and the plain engagement objects live in one
// node of the tree (EngagementServices), so they go with it.
#include <sys/utsname.h>

#include <memory>

#include "app/hosts/GameHost.h"
#include "app/tools/DumpValue.h"
#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "engagement/AccessAndroidNotification.h"
#include "engagement/GameNotification.h"
#include "engagement/GuideInputLayer.h"
#include "engagement/GuideViewController.h"
#include "engagement/GuideViewScript.h"
#include "engagement/InviteToGooglePlay.h"
#include "engagement/NotificationAndroid.h"
#include "engagement/RateView.h"
#include "engagement/SecondSeriesRoute.h"
#include "engagement/ToolkitManager.h"
#include "engine/DrawLayers.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "platform/DesktopNotificationScheduler.h"
#include "platform/ExternalOpener.h"
#include "play/BonusWordBtn.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "presentation/ScaleControl.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"
#include "services/ConfigClass.h"

namespace letterfall::app {

namespace {

// The guides' view of the game: the level in play and progress, the
// screens and popups, the banner, the clue mode's guides and the route of
// the finished-series guide. Made with the guides, kept by the engagement
// services.
class GuideHooks : public GuideContext, public GuideActions {
 public:
  GuideHooks(GameInfoHolder& holder, GameData& data, GameEventController& hub,
             ApplicationSceneManager& scenes, UIViewController& views, ContentStores& content,
             ADClient& ads, GuideViewController::ClueGuides clue)
      : holder_(holder),
        hub_(hub),
        data_(data),
        scenes_(scenes),
        views_(views),
        content_(content),
        ads_(ads),
        clue_(std::move(clue)),
        secondSeries_(holder, scenes) {}

  int LevelInPlay() const override {
    return holder_.currentLevel() ? holder_.currentLevel()->order : 0;
  }
  int UnlockLevel() const override { return data_.UnlockLevel(); }
  LanguageType Language() const override { return content_.Language().CurrentLanguage(); }
  bool PlayScreenShown() const override { return IsGamePlayScene(scenes_.PresentingSceneType()); }
  bool IsClueMode() const override { return clue_.isClueMode && clue_.isClueMode(); }
  float BannerHeight() const override {
    return ads_.ShouldShowBannerAD() ? ads_.UIBannerAdHeight() : 0.0f;
  }
  GuidePlayBoard PlayBoard() const override {
    return {.judge = judge_, .holder = &holder_, .tray = tray_, .hub = &hub_};
  }
  // The play screen is built after the guides.
  void AttachPlayScreen(PickedUpLetterHandler& judge, LetterTray& tray) {
    judge_ = &judge;
    tray_ = &tray;
  }

  void HideForegroundPopup() override { views_.HideForegroundPopView(); }
  void ShowForegroundPopup() override { views_.ShowForegroundPopView(); }
  void GoToSecondSeries() override { secondSeries_.Go(); }
  void OpenRemoveAds() override { views_.OpenIAP(); }
  std::unique_ptr<GuideViewScript> ExchangeClueCardGuide(int which,
                                                         GuideViewController& guides) override {
    return clue_.exchangeCardGuide ? clue_.exchangeCardGuide(which, guides) : nullptr;
  }

 private:
  GameInfoHolder& holder_;
  GameEventController& hub_;
  GameData& data_;
  ApplicationSceneManager& scenes_;
  UIViewController& views_;
  ContentStores& content_;
  ADClient& ads_;
  GuideViewController::ClueGuides clue_;
  SecondSeriesRoute secondSeries_;
  PickedUpLetterHandler* judge_ = nullptr;
  LetterTray* tray_ = nullptr;
};

// The game as the reminders read it: the player's switch, the
// configuration's days, the progress and, once the play screen is
// connected, its record of the level's words.
class GameReminderFacts : public ReminderFacts {
 public:
  GameReminderFacts(GameSetting& setting, GameData& data,
                    std::function<const ConfigClass&()> config, std::function<bool()> configReady)
      : setting_(setting),
        data_(data),
        config_(std::move(config)),
        configReady_(std::move(configReady)) {}

  bool NotificationsOn() const override { return setting_.NotificationOn(); }
  std::vector<int> AfterDays() const override {
    std::vector<int> days;
    if (!config_ || (configReady_ && !configReady_())) return days;
    for (const NotificationItem& item : config_().notification) days.push_back(item.after_day);
    return days;
  }
  std::string UnmatchedWords() const override { return data_.UnMatchLevelWordString(); }
  int UnlockLevel() const override { return data_.UnlockLevel(); }
  int LastPlayingLevel() const override { return data_.LastPlayingLevelOrder(); }
  std::vector<std::string> RecordedLevelWords() const override {
    return record_ ? record_->levelWord : std::vector<std::string>{};
  }
  // The play screen is built after the reminders.
  void AttachRecord(MatchedWordHandler& record) { record_ = &record; }

 private:
  GameSetting& setting_;
  GameData& data_;
  std::function<const ConfigClass&()> config_;
  std::function<bool()> configReady_;
  MatchedWordHandler* record_ = nullptr;
};

// The reminders' clock, texts and random draw: the game's.
class GameReminderContext final : public ReminderContext {
 public:
  GameReminderContext(engine::LocalClock& clock, ContentStores& content)
      : clock_(clock), content_(content) {}
  engine::DateTime Now() const override { return clock_.Now(); }
  std::string Text(const std::string& key, const std::string& fallback) const override {
    return content_.Language().GetStringByKey(key, fallback);
  }
  int RandomRange(int lo, int hi) override { return engine::Random::Current().Range(lo, hi); }

 private:
  engine::LocalClock& clock_;
  ContentStores& content_;
};

// The engagement objects that are not nodes, kept by one node of the tree.
class EngagementServices : public engine::Node {
 public:
  EngagementServices(Wiring& w);

  std::string Text(const std::string& key, const std::string& fallback) const {
    return content_->Language().GetStringByKey(key, fallback);
  }

  GameHost& host;
  engine::Settings settings;
  std::string appVersion = LETTERFALL_VERSION;  // as `--version` and the package say
  std::unique_ptr<platform::DesktopNotificationScheduler> scheduler;
  std::unique_ptr<platform::ExternalOpener> opener;
  std::unique_ptr<NotificationAndroid> systemNotifications;
  std::unique_ptr<GameReminderFacts> reminderFacts;
  std::unique_ptr<GameReminderContext> reminderContext;
  std::unique_ptr<AccessAndroidNotification> reminders;
  std::unique_ptr<InviteToGooglePlay> storePages;
  std::unique_ptr<GuideHooks> guideHooks;
  GuideViewController* guides = nullptr;  // built after the services
  GameNotification* banner = nullptr;     // built with the popups
  std::unique_ptr<ToolkitManager::SupportFacts> mailFacts;
  ToolkitManager* mail = nullptr;  // built with the popups
  engine::ScopedConnections connections;

 private:
  ContentStores* content_;
};

// A page named in the settings: a web address as it is; a name of the
// shipped resources ("pages/privacy.html") as the file's local address.
std::string PageAddress(const engine::Resources& resources, const std::string& page) {
  if (page.empty() || page.find("://") != std::string::npos) return page;
  if (!engine::Resources::IsSafeName(page)) return {};
  std::error_code ec;
  return "file://" + std::filesystem::absolute(resources.Root() / page, ec).lexically_normal().string();
}

ToolkitManager::Facts DeviceFacts(GameHost& host, ContentStores& content, GameData& data,
                                  const std::string& appVersion) {
  ToolkitManager::Facts facts;
  utsname system{};
  if (uname(&system) == 0) {
    facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.model = std::string("Desktop ") + system.machine;
  }
  engine::Vector2 screen = host.ScreenSize();
  facts.width = static_cast<int>(screen.x);
  facts.height = static_cast<int>(screen.y);
  facts.language = std::string(LanguageEnglishName(content.Language().CurrentLanguage()));
  facts.appVersion = appVersion;
  facts.level = data.UnlockLevel();
  facts.countryCode = data.CountryCode();
  facts.purchases = data.IAPCount();
  return facts;
}

EngagementServices::EngagementServices(Wiring& w)
    : Node("EngagementServices"),
      host(w.host),
      settings(engine::Settings::Load(w.host.GetResources().Root(), w.host.DataDir())),
      content_(w.content) {
  engine::LocalClock* clock = &host.Clock();
  scheduler = std::make_unique<platform::DesktopNotificationScheduler>(
      host.DataDir(), [clock] { return clock->Now(); });
  if (host.IsHeadless()) {
    opener = std::make_unique<platform::RecordingOpener>();
  } else {
    opener = std::make_unique<platform::DesktopOpener>();
  }
  systemNotifications = std::make_unique<NotificationAndroid>(scheduler.get());

  auto config = w.config;
  auto configReady = w.configReady;
  ContentStores* content = w.content;
  GameSetting* setting = w.settings;
  GameData* data = w.data;
  reminderFacts = std::make_unique<GameReminderFacts>(*setting, *data, config, configReady);
  reminderContext = std::make_unique<GameReminderContext>(*clock, *content);
  reminders = std::make_unique<AccessAndroidNotification>(w.store, *scheduler, *systemNotifications,
                                                          *reminderFacts, *reminderContext);

  storePages = std::make_unique<InviteToGooglePlay>(
      *opener, w.store,
      InviteToGooglePlay::Pages{.ownAppId = settings.GetString("app_id"),
                                .storePagePrefix = settings.GetString(
                                    "store_page", "https://play.google.com/store/apps/details?id="),
                                .privacyPage = PageAddress(host.GetResources(),
                                                           settings.GetString("privacy_url")),
                                .newAppId = [config, configReady] {
                                  if (!config || (configReady && !configReady()))
                                    return std::string();
                                  const ConfigClass& record = config();
                                  return record.Update ? record.Update->NewAppID : std::string();
                                }});
}

// The services the guides' step made, for the later steps and the screens.
using ServicesSlot = EngagementServices*;
EngagementServices& Services(Wiring& w) { return *w.Pending<ServicesSlot>(); }

// The device and the progress, as the support mail reads them.
class MailFacts final : public ToolkitManager::SupportFacts {
 public:
  MailFacts(GameHost& host, ContentStores& content, GameData& data, std::string appVersion)
      : host_(host), content_(content), data_(data), appVersion_(std::move(appVersion)) {}
  ToolkitManager::Facts Read() const override {
    return DeviceFacts(host_, content_, data_, appVersion_);
  }

 private:
  GameHost& host_;
  ContentStores& content_;
  GameData& data_;
  std::string appVersion_;
};

// Gives `node()` its own layer above the guides' dimming while a guide of
// `type` shows.
void LiftWhile(engine::ScopedConnections& connections, GuideViewController& guides,
               const std::string& type, std::function<engine::Node*()> node, int order) {
  connections += guides.onGuideViewPresent.Connect([type, node, order](const std::string& shown) {
    if (shown != type) return;
    if (engine::Node* target = node()) {
      target->overrideSorting = true;
      target->sortingOrder = order;
    }
  });
  connections += guides.onGuideViewDismiss.Connect([type, node](const std::string& gone) {
    if (gone != type) return;
    if (engine::Node* target = node()) {
      target->overrideSorting = false;
      target->sortingOrder = engine::layers::kBase;
    }
  });
}

void AddGuides(Wiring& w) {
  EngagementServices* services = &Services(w);
  ContentStores* content = w.content;
  // The clue mode's part comes from that feature's unit (its Hooks step).
  services->guideHooks =
      std::make_unique<GuideHooks>(*w.holder, *w.data, *w.hub, *w.scenes, *w.views, *content,
                                   *w.ads, w.Take<GuideViewController::ClueGuides>());
  GuideHooks& hooks = *services->guideHooks;
  auto* guides = w.guides = services->guides = w.root.CreateChild<GuideViewController>(
      w.store, *w.events, hooks, hooks,
      [content](const std::string& key, const std::string& fallback) {
        return content->Language().GetStringByKey(key, fallback);
      });
  w.Keep<GuideInputLayer>(*guides, w.host.Input().Layers());
  // Above the screens and their buttons, under the popups.
  if (w.popupsLayer) guides->SetSiblingIndex(w.popupsLayer->SiblingIndex());
  // The tree goes newest first: the services (with the guides' hooks) stand
  // before the guides, so they outlive the guides' last dismissal.
  services->SetSiblingIndex(guides->SiblingIndex());
  w.overlay.guideViewPresent = &guides->onGuideViewPresent;
  w.overlay.guideViewDismiss = &guides->onGuideViewDismiss;
  if (UIViewController* views = w.views) {
    services->connections += guides->onGuideViewPresent.Connect(
        [views](const std::string& type) { views->onGuideViewPresent(type); });
    services->connections += guides->onGuideViewDismiss.Connect(
        [views](const std::string& type) { views->onGuideViewDismiss(type); });
  }
}

void AddPopups(Wiring& w) {
  EngagementServices* services = &Services(w);
  ContentStores* content = w.content;
  auto text = [content](const std::string& key, const std::string& fallback) {
    return content->Language().GetStringByKey(key, fallback);
  };
  // The banner slides over the screens and guides, under the popups.
  auto* banner = w.root.CreateChild<GameNotification>();
  services->banner = banner;
  banner->text = text;
  banner->overrideSorting = true;
  banner->sortingOrder = engine::layers::kBanner;

  services->mailFacts =
      std::make_unique<MailFacts>(w.host, *content, *w.data, services->appVersion);
  auto* mail = w.popupsLayer->CreateChild<ToolkitManager>(
      *services->opener, *services->mailFacts,
      ToolkitManager::Setup{.dataDir = w.host.DataDir(),
                            .contactTarget = services->settings.GetString("support_mail")});
  services->mail = mail;

  GUIEventHandler& events = *w.events;
  auto* rate =
      w.popupsLayer->CreateChild<RateView>(*w.views, events, *services->storePages, *mail, text);
  w.views->rateView = rate;
  services->connections += events.onRateViewDisplay.Connect([rate] { rate->Display(); });
}

void ConnectPlayScreen(Wiring& w) {
  EngagementServices* services = &Services(w);
  GuideViewController* guides = services->guides;
  engine::ScopedConnections& connections = services->connections;
  // The play screen's parts, built inactive by the play unit (they take
  // their Instance only when the screen first shows).
  PickedUpLetterHandler& judge = *w.play->FindOfType<PickedUpLetterHandler>();
  LetterTray* tray = w.playView->tray;
  services->guideHooks->AttachPlayScreen(judge, *tray);
  services->reminderFacts->AttachRecord(*w.play->FindOfType<MatchedWordHandler>());
  connections += w.play->onViewWillDisAppear.Connect([guides] { guides->DismissPlayGuides(); });
  connections += guides->onGuideViewPresent.Connect(
      [tray](const std::string& type) { tray->onGuideViewPresent(type); });
  connections += guides->onGuideViewDismiss.Connect(
      [tray](const std::string& type) { tray->onGuideViewDismiss(type); });
  UIViewController* views = w.views;
  LiftWhile(
      connections, *guides, "FirstFoundBonusWord",
      [views]() -> engine::Node* {
        return views->ButtonAnimationController[UIViewController::kBonusWordButton];
      },
      engine::layers::kGuideLifted);
  GameNotification* banner = services->banner;
  connections += judge.onPickupExistedDictionaryWord.Connect(
      [banner](const std::string& word) { banner->onBonusWordAlreadyFound(word); });
  connections += judge.onWordLengthWrong.Connect([banner] { banner->onWrongWordLength(); });
}

}  // namespace

namespace {

// The outside services as the progression screens see them. The services
// are built before the screens, the message banner and the support mail
// after them (the popups' step): until then they are not asked for.
class ServicesForScreens : public ScreensServices {
 public:
  explicit ServicesForScreens(EngagementServices& services) : services_(services) {}
  void OpenStorePage(const std::string& appId) override {
    if (!services_.storePages->OpenStorePage(appId)) services_.storePages->Update();
  }
  void ShowNotification(const std::string& text) override {
    if (services_.banner) services_.banner->Show(text);
  }
  void SendSupportMail() override {
    if (services_.mail) services_.mail->SendSupportMail(false);
  }
  void OpenPrivacyPolicy() override { services_.storePages->OpenPrivacyPolicy(); }
  void OpenHelp() override {
    services_.opener->Open(PageAddress(services_.host.GetResources(), "pages/help.html"));
  }

 private:
  EngagementServices& services_;
};

}  // namespace

std::unique_ptr<ScreensServices> EngagementWiring::ForScreens(Wiring& w) {
  return std::make_unique<ServicesForScreens>(Services(w));
}

void EngagementWiring::BuildGuides(Wiring& w) {
  auto* services = w.root.CreateChild<EngagementServices>(w);
  w.Pending<ServicesSlot>() = services;
  // Opening the game brings it to the front: what an earlier run left is
  // cancelled; leaving it for good is going to the background.
  services->reminders->CancelNotification();
  auto configReady = w.configReady;
  AccessAndroidNotification* reminders = services->reminders.get();
  services->connections += w.host.GetWorld().onApplicationQuit.Connect([configReady, reminders] {
    if (!configReady || configReady()) reminders->UpdateTasks();
  });
  AddGuides(w);
}

void EngagementWiring::Connect(Wiring& w) {
  AddPopups(w);
  ConnectPlayScreen(w);
  // The reminders are planned when the game goes to the background, and
  // withdrawn when it comes back (while the services stand: they go with
  // the tree).
  EngagementServices& services = Services(w);
  w.Take<ServicesSlot>();
  auto configReady = w.configReady;
  engine::NodeRef<EngagementServices> kept(&services);
  w.connections += w.app->WentToBackground().Connect([configReady, kept] {
    if (EngagementServices* live = kept.Get(); live && configReady())
      live->reminders->UpdateTasks();
  });
  w.connections += w.app->CameBack().Connect([kept] {
    if (EngagementServices* live = kept.Get()) live->reminders->CancelNotification();
  });
}

void EngagementWiring::FillDump(DumpValue& dump) {
  dump["guide"] =
      GuideViewController::Instance ? GuideViewController::Instance->GuideOnScreen() : "";
  std::string banner;
  if (GameNotification::Instance) banner = GameNotification::Instance->TextOnScreen();
  dump["banner"] = banner;
}

}  // namespace letterfall::app
