// Adverts and the coin store: the desktop ad network and the advert policy
// with its bridge, the banner's room on the play screen, in the guides and
// under the bottom area, interstitials between levels and on return, the
// app-open advert of the start-up, and the video payout of the coin manager.
#include <algorithm>
#include <memory>

#include "app/hosts/GameHost.h"
#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "monetisation/AdController.h"
#include "monetisation/CoinFlight.h"
#include "monetisation/ConfigUtilityClient.h"
#include "monetisation/GUIIAPHandler.h"
#include "monetisation/GUIInAppPurchase.h"
#include "monetisation/IAPViewController.h"
#include "monetisation/OnSaleViewController.h"
#include "monetisation/RewardVideoBtn.h"
#include "monetisation/RewardVideoFreeCoinView.h"
#include "monetisation/StoreContext.h"
#include "platform/DesktopBilling.h"
#include "platform/SimulatedAdNetwork.h"
#include "play/PlayGameView.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "progression/ProgressionScreens.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/BottomArea.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"
#include "services/ConfigClass.h"
#include "services/FlurryManager.h"
#include "services/GUIStatisticalData.h"
#include "services/GameConfig.h"
#include "services/HttpRequest.h"
#include "services/PushManager.h"

namespace letterfall::app {

namespace {

constexpr float kKeyOffset = 125;  // the banner layout helper's key offset

SimulatedAdNetwork::Settings AdSettings(const engine::Settings& settings) {
  SimulatedAdNetwork::Settings ads;
  // The desktop ad network is a stand-in: on only where "stand_ins" asks.
  ads.available = settings.GetBool("stand_ins") && settings.GetBool("ads.available", ads.available);
  ads.fill = settings.GetBool("ads.fill", ads.fill);
  ads.videoCompletes = settings.GetString("ads.video", "complete") != "interrupt";
  ads.loadSeconds = settings.GetNumber("ads.load_seconds", ads.loadSeconds);
  ads.interstitialSeconds = settings.GetNumber("ads.interstitial_seconds", ads.interstitialSeconds);
  ads.videoSeconds = settings.GetNumber("ads.video_seconds", ads.videoSeconds);
  return ads;
}

// The canvas's size in window pixels: the screen the phone's library would see.
engine::Vector2 CanvasPixels(GameHost& host) {
  const engine::Vector2 window = host.ScreenSize();
  const engine::Vector2 canvas = host.GetWorld().Root().Size();
  if (canvas.x <= 0 || canvas.y <= 0) return window;
  const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
  return {canvas.x * scale, canvas.y * scale};
}

// The desktop's advert library: one per World, in front of everything.
SimulatedAdNetwork* DesktopAdNetwork(GameHost& host) {
  engine::Node& root = host.GetWorld().Root();
  if (auto* found = dynamic_cast<SimulatedAdNetwork*>(root.FindChild("AdNetwork"))) return found;
  engine::Settings settings = engine::Settings::Load(host.GetResources().Root(), host.DataDir());
  GameHost* window = &host;
  return root.CreateChild<SimulatedAdNetwork>(host.Input().Layers(), AdSettings(settings),
                                              [window] { return CanvasPixels(*window); });
}

// The bottom area's node: the row of tray-side buttons, moved as one.
engine::Node* BuildBottomViewRect(UIViewController& views) {
  auto* rect = views.CreateChild<engine::Node>("BottomViewRect");
  rect->SetAnchors({0, 0}, {1, 0});
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = {0, BottomArea::kClueHeight};
  for (int index : {UIViewController::kShuffleButton, UIViewController::kHintButton,
                    UIViewController::kBonusWordButton}) {
    if (engine::Node* slot = views.ButtonAnimationController[index]) slot->SetParent(rect);
  }
  return rect;
}

// Runs the bottom area's first layout once the configuration is ready, and
// keeps the area for the run.
class MonetisationState : public engine::Node {
 public:
  MonetisationState(ADClient& ads, std::function<bool()> configReady,
                    std::unique_ptr<BottomArea> bottom)
      : Node("MonetisationState"),
        ads_(ads),
        configReady_(std::move(configReady)),
        bottom_(std::move(bottom)) {
    persistent = true;
  }
  BottomArea* Bottom() const { return bottom_.get(); }
  engine::ScopedConnections connections;

 protected:
  void OnUpdate(float) override {
    if (laidOut_ || (configReady_ && !configReady_())) return;
    laidOut_ = true;
    ads_.OnConfigReady();
    bottom_->handleBannerAdLayout();
  }

 private:
  ADClient& ads_;
  std::function<bool()> configReady_;
  std::unique_ptr<BottomArea> bottom_;
  bool laidOut_ = false;
};

// The advert client's banner, as the bottom areas make room for it.
class AdvertBanner final : public BannerRoom {
 public:
  explicit AdvertBanner(ADClient& ads) : ads_(ads) {}
  bool BannerToShow() const override { return ads_.ShouldShowBannerAD(); }
  float BannerHeight() const override { return ads_.UIBannerAdHeight(); }
  float KeyOffset() const override { return kKeyOffset; }

 private:
  ADClient& ads_;
};

// The game around the advert policy: the configuration record once ready,
// the local clock, the canvas's height in window pixels.
class GameSurroundings final : public AdvertSurroundings {
 public:
  GameSurroundings(GameHost& host, std::function<const ConfigClass&()> config,
                   std::function<bool()> configReady)
      : host_(host), config_(std::move(config)), configReady_(std::move(configReady)) {}
  const ConfigClass* Config() const override {
    if (!config_ || (configReady_ && !configReady_())) return nullptr;
    return &config_();
  }
  engine::DateTime Now() const override { return host_.Clock().Now(); }
  float ScreenHeightPixels() const override { return CanvasPixels(host_).y; }

 private:
  GameHost& host_;
  std::function<const ConfigClass&()> config_;
  std::function<bool()> configReady_;
};

// The advert policy's reports, to the analytics catalogue.
void ReportAdverts(engine::ScopedConnections& connections, ADClient& ads,
                   FlurryManager& analytics) {
  connections += ads.RewardVideoDone().Connect([&analytics] { analytics.ReportRewardAdsDone(); });
  connections +=
      ads.RewardVideoStarted().Connect([&analytics] { analytics.ReportRewardAdsShow(); });
  connections += ads.InterstitialReadyAsked().Connect([&analytics](bool loaded) {
    analytics.FullAdsIsReady(loaded);
    analytics.FullAdsIsReadyAfterFirstShow(loaded);
  });
  connections += ads.InterstitialShowing().Connect([&analytics] { analytics.ReportFullAdsShow(); });
  connections +=
      ads.InterstitialPresented().Connect([&analytics] { analytics.FirstShowed = true; });
}

// The shape of the game's root, in design units.
class RootShape final : public ScreenShape {
 public:
  explicit RootShape(const engine::Node& root) : root_(root) {}
  float Aspect() const override {
    engine::Vector2 size = root_.Size();
    return size.y > 0 ? size.x / size.y : 1080.0f / 1920.0f;
  }
  float DesignHeight() const override { return root_.Size().y; }

 private:
  const engine::Node& root_;
};

void BuildAdverts(Wiring& w, FlurryManager* analytics) {
  SimulatedAdNetwork* network = DesktopAdNetwork(w.host);
  // The network is made with the loading screen; from here on an advert on
  // screen pauses the game (while the game's controller stands: the network
  // outlives the screens).
  engine::NodeRef<ApplicationController> app(w.app);
  w.connections += network->onCoverApp().Connect([app](bool paused) {
    if (ApplicationController* controller = app.Get()) controller->OnApplicationPause(paused);
  });
  engine::Settings settings =
      engine::Settings::Load(w.host.GetResources().Root(), w.host.DataDir());
  ConfigUtilityClient::Units units{.maxbanner = settings.GetString("ads.maxbanner"),
                                   .maxinter = settings.GetString("ads.maxinter"),
                                   .maxreward = settings.GetString("ads.maxreward"),
                                   .admobreward = settings.GetString("ads.admobreward")};
  ADClient& ads = *w.ads;
  GUIEventHandler& events = *w.events;
  ads.screenSize = w.root.Size();
  ads.Init(&w.root, std::make_unique<ConfigUtilityClient>(*network, units),
           ADClient::Parts{.store = w.store,
                           .data = *w.data,
                           .events = events,
                           .context = w.Keep<GameSurroundings>(w.host, w.config, w.configReady),
                           .openAdLibrary = network});
  // The analytics catalogue is made at launch; a bare build of the main
  // screens (the bench, some tests) has none, and then no report is sent.
  if (analytics) ReportAdverts(w.connections, ads, *analytics);
  // The front end for layout controls of later screens (the clue screens).
  w.root.CreateChild<AdController>(ads, events);
  // Back in front: the banner is put back in its place.
  if (engine::Device* device = engine::Device::Current()) {
    w.connections += device->onApplicationPause.Connect(
        [&ads](bool paused) { ads.OnApplicationFocus(!paused); });
  }
}

void BuildBottomArea(Wiring& w) {
  UIViewController* views = w.views;
  if (!views) return;
  auto area = std::make_unique<BottomArea>(BuildBottomViewRect(*views), *w.modes, *w.banner,
                                           w.Keep<RootShape>(w.root));
  // The cross-promotion of the launch, when this run made one (PromoWiring).
  if (PushManager* promo = w.promo)
    w.connections += area->CrossPromotionRoom().Connect([promo] { promo->Pull(); });
  auto* state = w.root.CreateChild<MonetisationState>(*w.ads, w.configReady, std::move(area));
  BottomArea* bottom = state->Bottom();
  views->bottomArea = bottom;
  bottom->layoutBottomViewRect();
  // The banner coming or going re-lays the play screen and the bottom area.
  PlayGameView* play = w.playView;
  auto relayout = [bottom, play] {
    bottom->handleBannerAdLayout();
    if (play) play->handleBannerAdLayout();
  };
  GUIEventHandler& events = *w.events;
  state->connections += events.onBannerADAboutToShow.Connect(relayout);
  state->connections += events.onUserBuyRemoveAd.Connect(relayout);
  state->connections += events.testOnAdHeightChange.Connect([bottom, relayout] {
    bottom->layoutBottomViewRect();
    relayout();
  });
}

constexpr double kReceiptCheckSeconds = 10;

float RandomRange(float lo, float hi) { return engine::Random::Current().Range(lo, hi); }

// The store, for the screens' adapter made before it (empty until built).
using PurchasesSlot = std::shared_ptr<GUIInAppPurchase*>;

DesktopBilling::Settings BillingSettings(const engine::Settings& settings,
                                         const std::array<std::string, 7>& ids) {
  DesktopBilling::Settings billing;
  // The desktop billing is a stand-in too: without it nothing is for sale.
  billing.available = settings.GetBool("stand_ins") && settings.GetBool("billing.available", true);
  for (const std::string& id : ids) {
    const std::string key = "billing.price." + id.substr(id.rfind('.') + 1);
    if (settings.Has(key)) billing.prices[id] = settings.GetString(key);
  }
  return billing;
}

// The game as the store's popups and the video placements see it: the
// language's text, the billing's prices, the configuration's video coins,
// the game's random source and sound.
class StoreOfTheGame final : public StoreContext {
 public:
  StoreOfTheGame(ContentStores& content, SoundManager& sounds, DesktopBilling& billing,
                 std::array<std::string, 7> ids, std::function<const ConfigClass&()> config,
                 std::function<bool()> configReady)
      : content_(content),
        sounds_(sounds),
        billing_(billing),
        ids_(std::move(ids)),
        config_(std::move(config)),
        configReady_(std::move(configReady)) {}

  std::string Text(const std::string& key, const std::string& fallback) const override {
    return content_.Language().GetStringByKey(key, fallback);
  }
  std::string Price(int index) const override {
    return index >= 0 && index < 7 ? billing_.Price(ids_[index]) : std::string();
  }
  bool ConfigReady() const override { return !configReady_ || configReady_(); }
  float VideoRewardCoins() const override { return config_().video_reward_coins; }
  float RandomRange(float lo, float hi) override { return app::RandomRange(lo, hi); }
  void PlaySound(const std::string& name) override { sounds_.PlayAudioEffect(name); }

 private:
  ContentStores& content_;
  SoundManager& sounds_;
  DesktopBilling& billing_;
  std::array<std::string, 7> ids_;
  std::function<const ConfigClass&()> config_;
  std::function<bool()> configReady_;
};

// The receipt check over the network, and the install's age of the
// first-launch record.
class ServerChecks final : public PurchaseChecks {
 public:
  explicit ServerChecks(GUIStatisticalData& statistics) : statistics_(statistics) {}
  std::unique_ptr<HttpRequest> StartRequest(const std::string& url) override {
    return HttpRequest::Start(url, kReceiptCheckSeconds);
  }
  int InstalledDays() const override { return statistics_.InstalledDays(); }

 private:
  GUIStatisticalData& statistics_;
};

// The store's state for the run: the first-launch record of the reports.
struct StoreState : engine::Node {
  StoreState() : Node("StoreState") { persistent = true; }
  std::unique_ptr<GUIStatisticalData> statistics;
  std::unique_ptr<ServerChecks> checks;
  engine::ScopedConnections connections;
};

void BuildStore(Wiring& w, FlurryManager* analytics) {
  UIViewController* views = w.views;
  ADClient& ads = *w.ads;
  GUIEventHandler& events = *w.events;
  engine::Settings settings =
      engine::Settings::Load(w.host.GetResources().Root(), w.host.DataDir());
  engine::LocalClock* clock = &w.host.Clock();
  auto* state = w.root.CreateChild<StoreState>();
  state->statistics =
      std::make_unique<GUIStatisticalData>(w.store, [clock] { return clock->Now(); });
  state->checks = std::make_unique<ServerChecks>(*state->statistics);

  std::array<std::string, 7> ids;
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = GUIInAppPurchase::kProductIds[i];
  auto* billing = w.root.CreateChild<DesktopBilling>(w.host.Input().Layers(),
                                                     w.host.DataDir() / "billing_account.json",
                                                     BillingSettings(settings, ids));
  // The purchase shower starts where the store's panel stood.
  auto* coinPlace = w.flyLayer->CreateChild<engine::Node>("CoinGeneratePlace");
  coinPlace->SetSize({300, 300});
  engine::Node* flyLayer = w.flyLayer;
  engine::Node* coinTarget = w.buttons.coinTarget;
  const std::string server = settings.GetString("game_server");
  auto* purchases =
      w.root.CreateChild<GUIInAppPurchase>(GUIInAppPurchase::Sources{.billing = billing,
                                                                     .store = &w.store,
                                                                     .gameServer = server,
                                                                     .data = w.data,
                                                                     .analytics = analytics},
                                           *state->checks);
  SoundManager* sounds = &w.sounds;
  auto* checkout = w.root.CreateChild<GUIIAPHandler>(
      *purchases, *w.data, ads, [flyLayer, coinPlace, coinTarget, sounds] {
        CoinFlight::Play(flyLayer, coinPlace, coinTarget, CoinFlight::kPurchase, RandomRange,
                         [sounds](const std::string& name) { sounds->PlayAudioEffect(name); });
      });
  // The screens' restore button reaches the store once it is built.
  if (PurchasesSlot slot = w.Take<PurchasesSlot>()) *slot = purchases;
  // The player who asked for a restore is told what came back.
  GameHost* host = &w.host;
  w.connections += purchases->onRestoreFinished().Connect([host](bool done, int restored) {
    auto text = [host](const std::string& key, const std::string& english) {
      return host->texts ? host->texts(key, english) : english;
    };
    if (!done)
      host->ShowNotice(
          text("restore_unavailable", "The store cannot be reached; nothing was restored"));
    else if (restored > 0)
      host->ShowNotice(text("restore_done", "Purchases restored: ad removal"));
    else
      host->ShowNotice(text("restore_nothing", "There are no purchases to restore"));
  });
  StoreContext& store =
      w.Keep<StoreOfTheGame>(*w.content, w.sounds, *billing, ids, w.config, w.configReady);
  auto* freeCoins =
      w.popupsLayer->CreateChild<RewardVideoFreeCoinView>(ads, events, store, coinTarget);
  auto* storePopup = w.popupsLayer->CreateChild<IAPViewController>(*views, *checkout, ads,
                                                                   *w.scenes, *freeCoins, store);
  auto* onSale = w.popupsLayer->CreateChild<OnSaleViewController>(*views, *checkout, store);
  {
    // The store replaces the empty stand-in the core built. Without a till
    // (the stand-ins off) there is no shop and no sale offer at all.
    if (views->IAPPage && views->IAPPage != storePopup) views->IAPPage->Destroy();
    const bool sells = BillingSettings(settings, ids).available;
    views->IAPPage = sells ? storePopup : nullptr;
    views->onSaleViewObject = sells ? onSale : nullptr;
    if (!sells) {
      storePopup->SetActive(false);
      onSale->SetActive(false);
    }
  }

  if (PlayGameView* play = w.playView) {
    auto* button = play->CreateChild<RewardVideoBtn>(ads, events, store, coinTarget);
    // Above the bonus-word button, clear of the tray and the dictionary button.
    button->SetAnchors({0, 0}, {0, 0});
    auto place = [button, &ads] {
      const float lift = ads.ShouldShowBannerAD() ? ads.UIBannerAdHeight() - 25 : 0;
      button->anchoredPosition = {118, 830 + lift};
    };
    place();
    state->connections += events.onBannerADAboutToShow.Connect(place);
    state->connections += events.onUserBuyRemoveAd.Connect(place);
  }
}

}  // namespace

namespace {

// The advert client's app-open advert, for the start-up controller.
class ClientOpenAd final : public OpenAdvert {
 public:
  explicit ClientOpenAd(ADClient& ads) : ads_(ads) {}
  void Load() override { ads_.LoadOpenAd(); }
  void Show() override { ads_.ShowOpenAd(); }
  bool IsShowing() const override { return ads_.isShowingAd; }
  engine::Sink<void()> Loaded() override { return ads_.OpenAdLoaded(); }
  engine::Sink<void()> Failed() override { return ads_.OpenAdFailed(); }

 private:
  ADClient& ads_;  // a node of the tree the start-up's controller goes with
};

}  // namespace

MonetisationWiring::LaunchAdverts MonetisationWiring::OpenAd(GameHost& host) {
  DesktopAdNetwork(host);
  // The advert policy is built here, first: the start-up asks it for the
  // app-open advert, and the screens built before the adverts (the ad-removal
  // flag, the placements) ask it too; BuildAdverts gives it its bridge.
  ADClient& client = *host.GetWorld().Root().CreateChild<ADClient>();
  return {client, std::make_unique<ClientOpenAd>(client)};
}

namespace {

// Adverts and purchases as the progression screens see them.
class MonetisationForScreens : public ScreensMonetisation {
 public:
  MonetisationForScreens(ADClient& ads, PurchasesSlot purchases)
      : ads_(ads), purchases_(std::move(purchases)) {}
  bool AdRemovalBought() override { return ads_.DontShowADEveryAgain(); }
  bool RewardVideoReady() override { return ads_.RewardVideoReady(); }
  void TryInterstitial() override { ads_.TryShowInterstitialAD(); }
  void ShowLevelCompleteVideo() override {
    ads_.rewardType = RewardType::LevelComplete;
    ads_.TryShowRewardVideo();
  }
  bool RewardIsForLevelComplete() override { return ads_.rewardType == RewardType::LevelComplete; }
  void SetBannerShown(bool shown) override { ads_.SetBannerPM(shown); }
  void RestorePurchases() override {
    // The store is built after the screens (nothing to restore before).
    if (GUIInAppPurchase* store = *purchases_) store->RestorePurchases();
  }

 private:
  ADClient& ads_;
  PurchasesSlot purchases_;
};

}  // namespace

std::unique_ptr<ScreensMonetisation> MonetisationWiring::ForScreens(Wiring& w) {
  w.ads->store = &w.store;
  PurchasesSlot& purchases = w.Pending<PurchasesSlot>();
  purchases = std::make_shared<GUIInAppPurchase*>(nullptr);
  return std::make_unique<MonetisationForScreens>(*w.ads, purchases);
}

void MonetisationWiring::Hooks(Wiring& w) {
  // The advert policy the start-up built (OpenAd), for every unit's Build.
  if (!w.options.ads) throw std::logic_error("the adverts unit runs without the advert policy");
  ADClient& ads = *w.options.ads;
  w.ads = &ads;
  w.banner = &w.Keep<AdvertBanner>(ads);
}

void MonetisationWiring::Build(Wiring& w) {
  ADClient& ads = *w.ads;
  w.connections += w.app->PlayerReturned().Connect([&ads] { ads.TryShowInterstitialAD(); });
  w.connections += w.views->StoreOpening().Connect(
      [](bool normal) { IAPViewController::showNormalView = normal; });
  // The analytics catalogue made at launch (none in a bare build).
  FlurryManager* analytics = FlurryManager::Instance;
  BuildAdverts(w, analytics);
  BuildBottomArea(w);
  BuildStore(w, analytics);
}

void MonetisationWiring::FillDump(DumpValue& dump) {
  ADClient& client = ADClient::Instance();
  DumpValue ads = DumpValue::Object();
  SimulatedAdNetwork* library = nullptr;
  if (UIViewController* views = UIViewController::Instance) {
    if (engine::World* world = views->GetWorld())
      library = dynamic_cast<SimulatedAdNetwork*>(world->Root().FindChild("AdNetwork"));
  }
  ads["banner"] = library && library->BannerOnScreen() && client.BannerVisible();
  ads["bannerHeight"] = client.BannerReserved() ? client.UIBannerAdHeight() : 0.0f;
  ads["interstitials"] = client.interstitialsShown;
  ads["adsRemoved"] = client.DontShowADEveryAgain();
  ads["videoReady"] = client.RewardVideoReady();
  std::string showing;
  if (AdvertOverlay* advert = library ? library->Showing() : nullptr) {
    showing = advert->kind() == AdvertOverlay::Kind::Interstitial  ? "interstitial"
              : advert->kind() == AdvertOverlay::Kind::RewardVideo ? "video"
                                                                   : "openAd";
  }
  ads["showing"] = showing;
  static const char* const kPlacements[] = {"Dialog", "Icon", "Daily", "LevelComplete"};
  ads["placement"] = kPlacements[static_cast<int>(client.rewardType)];
  dump["ads"] = ads;
}

}  // namespace letterfall::app
