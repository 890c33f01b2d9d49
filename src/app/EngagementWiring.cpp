/*
 * Creates the engagement parts (reminders, store pages, guides, banner, rating popup, support
 * mail) and joins them to the game through callbacks and signal connections. The constructor
 * builds the plain objects that need no node; AddGuides and AddPopups later create the nodes in
 * the tree they are given, and ApplicationSources hands out the reminder hooks. Many callbacks
 * look up a singleton such as GameData::Instance at the moment they run and fall back to a neutral
 * value when there is none. AddGuides has to come before ConnectPlayScreen, which connects nothing
 * without a guide controller. Signal connections are collected in connections_ and so live no
 * longer than this object.
 */
#include "app/EngagementWiring.h"

#include <sys/utsname.h>

#include "content/ContentStores.h"
#include "engagement/AccessAndroidNotification.h"
#include "engagement/GameNotification.h"
#include "engagement/GuideViewController.h"
#include "engagement/InviteToGooglePlay.h"
#include "engagement/NotificationAndroid.h"
#include "engagement/RateView.h"
#include "engagement/ToolkitManager.h"
#include "engine/LiveInstances.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "play/BonusWordBtn.h"
#include "play/GameInfoHolder.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameViewController.h"
#include "platform/DesktopNotificationScheduler.h"
#include "platform/ExternalOpener.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"
#include "services/ConfigClass.h"

namespace letterfall::app {

namespace {

// Runs anew each time the ToolkitManager asks for its facts, so level, country and purchases are
// those of that moment. Without a GameData instance these three keep the defaults of Facts.
ToolkitManager::Facts DeviceFacts(GameHost& host, ContentStores& content,
                                  const std::string& appVersion) {
  ToolkitManager::Facts facts;
  utsname system{};
  // uname returns 0 on success. On failure both strings keep their defaults instead of being built
  // from the zeroed struct. A system "Linux", release "6.1.0", machine "x86_64" gives "Linux
  // 6.1.0" and "Desktop x86_64".
  if (uname(&system) == 0) {
    facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.model = std::string("Desktop ") + system.machine;
  }
  engine::Vector2 screen = host.ScreenSize();
  facts.width = static_cast<int>(screen.x);
  facts.height = static_cast<int>(screen.y);
  facts.language = std::string(content.Language().GetLanguageName());
  facts.appVersion = appVersion;
  if (GameData* data = GameData::Instance) {
    facts.level = data->UnlockLevel();
    facts.countryCode = data->CountryCode();
    facts.purchases = data->IAPCount();
  }
  return facts;
}

// The guide types for which a node gets its own layer above the dimming.
void LiftWhile(engine::ScopedConnections& connections, GuideViewController& guides,
               const std::string& type, std::function<engine::Node*()> node, int order) {
  // The node is passed as a function and looked up on each signal, so it may be created, replaced
  // or missing at connect time; a null result is skipped. Type, function and order are captured by
  // value because the handlers outlive this call.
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
      // Dismissal sets fixed values rather than restoring what was there before, so this suits
      // nodes that have no sorting override of their own.
      target->overrideSorting = false;
      target->sortingOrder = 0;
    }
  });
}

}  // namespace

// The scheduler and the opener are made first because the objects after them take raw pointers to
// both. The lambdas capture copies or plain pointers and not `this`, so host, store, content and
// settings must outlive what is built here.
EngagementWiring::EngagementWiring(Sources sources) : sources_(std::move(sources)) {
  GameHost& host = *sources_.host;
  engine::LocalClock* clock = &host.Clock();
  // The same host clock feeds the scheduler and the reminders' `now`, so both measure due times
  // against one time source.
  scheduler_ = std::make_unique<platform::DesktopNotificationScheduler>(
      host.DataDir(), [clock] { return clock->Now(); });
  // Later code sees only the common ExternalOpener pointer, so a headless run differs from a
  // windowed one in this choice alone.
  if (host.IsHeadless()) {
    opener_ = std::make_unique<platform::RecordingOpener>();
  } else {
    opener_ = std::make_unique<platform::DesktopOpener>();
  }
  systemNotifications_ = std::make_unique<NotificationAndroid>(scheduler_.get());

  auto config = sources_.config;
  auto configReady = sources_.configReady;
  ContentStores* content = sources_.content;
  // With no GameSetting instance notificationsOn answers true, so a missing settings object does
  // not switch reminders off.
  reminders_ = std::make_unique<AccessAndroidNotification>(AccessAndroidNotification::Sources{
      .store = sources_.store,
      .scheduler = scheduler_.get(),
      .systemNotifications = systemNotifications_.get(),
      .notificationsOn = [] { return !GameSetting::Instance || GameSetting::Instance->NotificationOn(); },
      .now = [clock] { return clock->Now(); },
      .afterDays =
          [config, configReady] {
            std::vector<int> days;
            // An absent configReady counts as ready; only one that answers false blocks the read.
            // The empty list therefore means either no config yet or a config without notification
            // entries.
            if (!config || (configReady && !configReady())) return days;
            for (const NotificationItem& item : config().notification) days.push_back(item.after_day);
            return days;
          },
      .unmatchedWords = [] { return GameData::Instance ? GameData::Instance->UnMatchLevelWordString() : ""; },
      .levelWords =
          [] {
            GameData* data = GameData::Instance;
            MatchedWordHandler* record = MatchedWordHandler::Instance;
            // Words are given only if the level played last is also the newest unlocked one. With
            // level 12 unlocked and level 7 played last, the list is empty.
            if (!data || !record || data->UnlockLevel() != data->LastPlayingLevelOrder())
              return std::vector<std::string>{};
            return record->levelWord;
          },
      .randomRange = [](int lo, int hi) { return engine::Random::Current().Range(lo, hi); },
      .text = [content](const std::string& key, const std::string& fallback) {
        return content->Language().GetStringByKey(key, fallback);
      }});

  const engine::Settings* settings = sources_.settings;
  // Used only during this constructor, so the strings it yields are fixed from then on, while
  // newAppId below reads the config on each call.
  auto setting = [settings](const char* key, const char* fallback) {
    return settings ? settings->GetString(key, fallback) : std::string(fallback);
  };
  storePages_ = std::make_unique<InviteToGooglePlay>(InviteToGooglePlay::Sources{
      .opener = opener_.get(),
      .store = sources_.store,
      .ownAppId = setting("app_id", ""),
      .storePagePrefix = setting("store_page", "https://play.google.com/store/apps/details?id="),
      .privacyPage = setting("privacy_url", ""),
      .newAppId =
          [config, configReady] {
            // Same gate as for the reminder days. An empty id covers no config, a config that is
            // not ready and a record without Update.
            if (!config || (configReady && !configReady())) return std::string();
            const ConfigClass& record = config();
            return record.Update ? record.Update->NewAppID : std::string();
          }});
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them. Members go in reverse order of declaration: the connections first, then
// the objects, and last the opener and scheduler they point to.
EngagementWiring::~EngagementWiring() = default;

std::string EngagementWiring::Text(const std::string& key, const std::string& fallback) const {
  return sources_.content->Language().GetStringByKey(key, fallback);
}

void EngagementWiring::AddGuides(engine::Node& root, PlayOverlaySignals& overlay) {
  ContentStores* content = sources_.content;
  auto* guides = root.CreateChild<GuideViewController>(GuideViewController::Sources{
      .store = sources_.store,
      .text = [content](const std::string& key, const std::string& fallback) {
        return content->Language().GetStringByKey(key, fallback);
      },
      .levelInPlay =
          [] {
            // Level 0 stands for no level in play.
            GameInfoHolder* holder = GameInfoHolder::Instance;
            return holder && holder->currentLevel() ? holder->currentLevel()->order : 0;
          },
      .isClueMode = {},
      .language = [content] { return content->Language().CurrentLanguage(); },
      .unlockLevel = [] { return GameData::Instance ? GameData::Instance->UnlockLevel() : 0; },
      .playScreenShown =
          [] {
            ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
            return scenes && scenes->PresentingSceneType() == SceneType::GamePlay;
          },
      .screenRatio = {},
      .bannerHeight = {},
      .hideForegroundPopup =
          [] {
            if (UIViewController::Instance) UIViewController::Instance->HideForegroundPopView();
          },
      .showForegroundPopup =
          [] {
            if (UIViewController::Instance) UIViewController::Instance->ShowForegroundPopView();
          },
      .goToSecondSeries =
          [content] {
            GameInfoHolder* holder = GameInfoHolder::Instance;
            const auto& chapters = content->Chapters().allChapters();
            // Index 1 is the second series, so the chapter needs at least two. With one series or
            // no chapter the holder keeps its current selection, and the level selection still
            // opens.
            if (holder && !chapters.empty() && chapters[0]->wordSeriesInChapter.size() > 1) {
              holder->currentChapter = chapters[0];
              holder->currentSeries = chapters[0]->wordSeriesInChapter[1];
            }
            if (ApplicationSceneManager::Instance)
              ApplicationSceneManager::Instance->SwitchToSelectLevelScene();
          },
      .openRemoveAds =
          [] {
            if (UIViewController::Instance) UIViewController::Instance->OpenIAP();
          }});
  // The overlay gets bare pointers to signals inside the guide node, valid only while that node
  // stays in the tree. Whoever reads the overlay must be given it after this point.
  overlay.guideViewPresent = &guides->onGuideViewPresent;
  overlay.guideViewDismiss = &guides->onGuideViewDismiss;
  // Unlike the callbacks above, this binds to the instance that exists now. A UIViewController
  // created later would not hear the guides.
  if (UIViewController* views = UIViewController::Instance) {
    connections_ += guides->onGuideViewPresent.Connect(
        [views](const std::string& type) { views->onGuideViewPresent(type); });
    connections_ += guides->onGuideViewDismiss.Connect(
        [views](const std::string& type) { views->onGuideViewDismiss(type); });
  }
}

// Takes the caller's sources by value, fills in the two reminder hooks and returns the result.
// Call it once per run, since each call adds another quit handler.
ApplicationController::Sources EngagementWiring::ApplicationSources(
    ApplicationController::Sources base) {
  AccessAndroidNotification* reminders = reminders_.get();
  base.rescheduleNotifications = [reminders] { reminders->UpdateTasks(); };
  base.cancelNotifications = [reminders] { reminders->CancelNotification(); };
  // A readiness check the caller has already set is kept. The quit handler below still uses the
  // one from sources_, so the two can differ.
  if (!base.configReady) base.configReady = sources_.configReady;
  // Opening the game brings it to the front: what an earlier run left is cancelled.
  reminders->CancelNotification();
  // Leaving the game is going to the background for good.
  auto configReady = sources_.configReady;
  // Nothing is planned on quit while the config is not ready, when the list of reminder days would
  // be empty anyway.
  connections_ += sources_.host->GetWorld().onApplicationQuit.Connect([reminders, configReady] {
    if (!configReady || configReady()) reminders->UpdateTasks();
  });
  return base;
}

// `play` may be null; then only the dismissal of guides on leaving the screen is left out.
void EngagementWiring::ConnectPlayScreen(PlayGameViewController* play) {
  GuideViewController* guides = GuideViewController::Instance;
  // This return also skips the two banner messages at the end, although they do not use the
  // guides.
  if (!guides) return;
  if (play) {
    connections_ += play->onViewWillDisAppear.Connect([guides] { guides->DismissPlayGuides(); });
  }
  connections_ += guides->onGuideViewPresent.Connect([](const std::string& type) {
    if (LetterTray::Instance) LetterTray::Instance->onGuideViewPresent(type);
  });
  connections_ += guides->onGuideViewDismiss.Connect([](const std::string& type) {
    if (LetterTray::Instance) LetterTray::Instance->onGuideViewDismiss(type);
  });
  // The button is found by its node name, so that name must match the one it is built with. Its
  // parent is what gets lifted, to order 12: between the 5 of the UIViewController and the 15 of
  // the coin flights set in GameBootstrap.
  LiftWhile(connections_, *guides, "FirstFoundBonusWord", [] {
    engine::World* world = GuideViewController::Instance ? GuideViewController::Instance->GetWorld() : nullptr;
    engine::Node* button = world ? world->Root().FindDescendant("BonusWordButton") : nullptr;
    return button ? button->Parent() : nullptr;
  }, 12);
  // The judge must exist by now for these messages to be connected, whereas the banner is looked
  // up per message and may come later.
  if (PickedUpLetterHandler* judge = PickedUpLetterHandler::Instance) {
    connections_ += judge->onPickupExistedDictionaryWord.Connect([](const std::string& word) {
      if (GameNotification* banner = GameNotification::Instance()) banner->onBonusWordAlreadyFound(word);
    });
    connections_ += judge->onWordLengthWrong.Connect([] {
      if (GameNotification* banner = GameNotification::Instance()) banner->onWrongWordLength();
    });
  }
}

void EngagementWiring::AddPopups(engine::Node& popups) {
  ContentStores* content = sources_.content;
  auto text = [content](const std::string& key, const std::string& fallback) {
    return content->Language().GetStringByKey(key, fallback);
  };
  // The banner slides over the screens, under the popups.
  auto* bannerLayer = popups.Parent() ? popups.Parent() : &popups;
  // Placed beside the popup layer if that has a parent, else inside it. Its order 18 lies below
  // the 20 that GameBootstrap gives the popups.
  auto* banner = bannerLayer->CreateChild<GameNotification>();
  banner->text = text;
  banner->overrideSorting = true;
  banner->sortingOrder = 18;

  GameHost* host = sources_.host;
  std::string appVersion = sources_.appVersion;
  const engine::Settings* settings = sources_.settings;
  // The contact target is read once and is empty without settings. The facts callback holds its
  // own copy of the version and plain pointers to host and content.
  popups.CreateChild<ToolkitManager>(ToolkitManager::Sources{
      .opener = opener_.get(),
      .dataDir = host->DataDir(),
      .contactTarget = settings ? settings->GetString("support_mail") : std::string(),
      .facts = [host, content, appVersion] { return DeviceFacts(*host, *content, appVersion); }});

  InviteToGooglePlay* pages = storePages_.get();
  auto* rate = popups.CreateChild<RateView>(RateView::Sources{
      .text = text,
      .rateUs = [pages] { pages->rtUs(); },
      .sendSupportMail =
          [](std::function<void()> before, std::function<void()> after, std::function<void()> done) {
            // `done` is called even without a ToolkitManager, so a caller waiting for the end is
            // not left hanging; `before` and `after` are dropped in that case.
            if (ToolkitManager::Instance) {
              ToolkitManager::Instance->SendSupportMail(true, std::move(before), std::move(after),
                                                        std::move(done));
            } else if (done) {
              done();
            }
          }});
  // The rating popup is shared as a raw pointer; the tree owns it.
  if (UIViewController* views = UIViewController::Instance) views->rateView = rate;
  if (GUIEventHandler* events = GUIEventHandler::Instance) {
    connections_ += events->onRateViewDisplay.Connect([rate] { rate->Display(); });
    connections_ += events->onRateCompleted.Connect([] {
      if (GameData::Instance) GameData::Instance->RateCompleted();
    });
  }
}

void EngagementWiring::ShowBanner(const std::string& message) {
  // Without a banner node the message is dropped, not kept for later.
  if (GameNotification* banner = GameNotification::Instance()) banner->Show(message);
}

void EngagementWiring::SendSupportMailFromSettings() {
  if (ToolkitManager::Instance) ToolkitManager::Instance->SendSupportMail(false);
}

void EngagementWiring::OpenPrivacyPolicy() { storePages_->OpenPrivacyPolicy(); }

void EngagementWiring::OpenStorePage(const std::string& appId) {
  // Update() is the second way, taken when OpenStorePage reports false for this id.
  if (!storePages_->OpenStorePage(appId)) storePages_->Update();
}

// Static, as it reads only global instances; it works without a wiring object and writes empty
// strings when nothing is shown.
void EngagementWiring::FillDump(DumpValue& dump) {
  dump["guide"] = GuideViewController::Instance ? GuideViewController::Instance->GuideOnScreen() : "";
  std::string banner;
  if (engine::World* world = engine::World::Current()) {
    // If several banners are alive, the text of the last one visited is reported.
    for (GameNotification* found : engine::LiveInstancesOf<GameNotification>(*world))
      banner = found->TextOnScreen();
  }
  dump["banner"] = banner;
}

}  // namespace letterfall::app
