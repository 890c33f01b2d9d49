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
  ads.available = settings.GetBool("ads.available", ads.available);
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
  return root.CreateChild<SimulatedAdNetwork>(AdSettings(settings),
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
  MonetisationState(std::function<bool()> configReady, std::unique_ptr<BottomArea> bottom)
      : Node("MonetisationState"),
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
    ADClient::Instance().OnConfigReady();
    bottom_->handleBannerAdLayout();
  }

 private:
  std::function<bool()> configReady_;
  std::unique_ptr<BottomArea> bottom_;
  bool laidOut_ = false;
};

bool BannerToShow() { return ADClient::Instance().ShouldShowBannerAD(); }
float BannerHeight() { return ADClient::Instance().UIBannerAdHeight(); }

// The advert client's banner, as the bottom areas make room for it.
class AdvertBanner final : public BannerRoom {
 public:
  bool BannerToShow() const override { return app::BannerToShow(); }
  float BannerHeight() const override { return app::BannerHeight(); }
  float KeyOffset() const override { return kKeyOffset; }
};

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

void BuildAdverts(Wiring& w) {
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
  GameHost* host = &w.host;
  engine::LocalClock* clock = &w.host.Clock();
  ADClient& ads = ADClient::Instance();
  ads.screenSize = w.root.Size();
  ads.Init(&w.root, std::make_unique<ConfigUtilityClient>(*network, units),
           ADClient::Sources{.store = &w.store,
                             .config = w.config,
                             .configReady = w.configReady,
                             .now = [clock] { return clock->Now(); },
                             .screenHeightPixels = [host] { return CanvasPixels(*host).y; },
                             .openAdLibrary = network});
  // The front end for layout controls of later screens (the clue screens).
  w.root.CreateChild<AdController>(ads, *GUIEventHandler::Instance);
  // Back in front: the banner is put back in its place.
  if (engine::Device* device = engine::Device::Current()) {
    w.connections += device->onApplicationPause.Connect(
        [](bool paused) { ADClient::Instance().OnApplicationFocus(!paused); });
  }
}

void BuildBottomArea(Wiring& w) {
  UIViewController* views = w.views;
  if (!views) return;
  auto area = std::make_unique<BottomArea>(BuildBottomViewRect(*views), *w.modes, *w.banner,
                                           w.Keep<RootShape>(w.root));
  // The cross-promotion of the launch, when this run made one (PromoWiring).
  if (PushManager* promo = PushManager::Instance)
    w.connections += area->CrossPromotionRoom().Connect([promo] { promo->Pull(); });
  auto* state = w.root.CreateChild<MonetisationState>(w.configReady, std::move(area));
  BottomArea* bottom = state->Bottom();
  views->bottomArea = bottom;
  bottom->layoutBottomViewRect();
  // The banner coming or going re-lays the play screen and the bottom area.
  PlayGameView* play = w.playView;
  auto relayout = [bottom, play] {
    bottom->handleBannerAdLayout();
    if (play) play->handleBannerAdLayout();
  };
  GUIEventHandler& events = *GUIEventHandler::Instance;  // built by the core
  state->connections += events.onBannerADAboutToShow.Connect(relayout);
  state->connections += events.onUserBuyRemoveAd.Connect(relayout);
  state->connections += events.testOnAdHeightChange.Connect([bottom, relayout] {
    bottom->layoutBottomViewRect();
    relayout();
  });
}

constexpr double kReceiptCheckSeconds = 10;

float RandomRange(float lo, float hi) { return engine::Random::Current().Range(lo, hi); }

void PlaySound(const std::string& name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
}

DesktopBilling::Settings BillingSettings(const engine::Settings& settings,
                                         const std::array<std::string, 7>& ids) {
  DesktopBilling::Settings billing;
  billing.available = settings.GetBool("billing.available", true);
  for (const std::string& id : ids) {
    const std::string key = "billing.price." + id.substr(id.rfind('.') + 1);
    if (settings.Has(key)) billing.prices[id] = settings.GetString(key);
  }
  return billing;
}

// The store's state for the run: the first-launch record of the reports.
struct StoreState : engine::Node {
  StoreState() : Node("StoreState") { persistent = true; }
  std::unique_ptr<GUIStatisticalData> statistics;
  engine::ScopedConnections connections;
};

void BuildStore(Wiring& w) {
  UIViewController* views = w.views;
  ADClient& ads = ADClient::Instance();
  GUIEventHandler& events = *GUIEventHandler::Instance;
  engine::Settings settings =
      engine::Settings::Load(w.host.GetResources().Root(), w.host.DataDir());
  ContentStores* content = w.content;
  auto text = [content](const std::string& key, const std::string& fallback) {
    return content->Language().GetStringByKey(key, fallback);
  };
  engine::LocalClock* clock = &w.host.Clock();
  auto* state = w.root.CreateChild<StoreState>();
  state->statistics =
      std::make_unique<GUIStatisticalData>(w.store, [clock] { return clock->Now(); });
  GUIStatisticalData* statistics = state->statistics.get();

  std::array<std::string, 7> ids;
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = GUIInAppPurchase::kProductIds[i];
  auto* billing = w.root.CreateChild<DesktopBilling>(w.host.DataDir() / "billing_account.json",
                                                     BillingSettings(settings, ids));
  // The purchase shower starts where the store's panel stood.
  auto* coinPlace = w.flyLayer->CreateChild<engine::Node>("CoinGeneratePlace");
  coinPlace->SetSize({300, 300});
  engine::Node* flyLayer = w.flyLayer;
  engine::Node* coinTarget = w.buttons.coinTarget;
  const std::string server = settings.GetString("game_server");
  auto* purchases = w.Create<GUIInAppPurchase>(
      &w.root,
      GUIInAppPurchase::Sources{
          .billing = billing,
          .store = &w.store,
          .gameServer = server,
          .startRequest =
              [](const std::string& url) { return HttpRequest::Start(url, kReceiptCheckSeconds); },
          .installedDays = [statistics] { return statistics->InstalledDays(); },
          .data = w.data,
          .analytics = FlurryManager::Instance});
  auto* checkout = w.root.CreateChild<GUIIAPHandler>(
      *purchases, *w.data, ads, [flyLayer, coinPlace, coinTarget] {
        CoinFlight::Play(flyLayer, coinPlace, coinTarget, CoinFlight::kPurchase, RandomRange,
                         PlaySound);
      });
  auto price = [billing, ids](int index) {
    return index >= 0 && index < 7 ? billing->Price(ids[index]) : std::string();
  };
  auto config = w.config;

  RewardVideoFreeCoinView::Sources freeSources{
      .text = text,
      .videoRewardCoins = [config] { return config().video_reward_coins; },
      .coinTarget = coinTarget,
      .randomRange = RandomRange,
      .playSound = PlaySound};
  auto* freeCoins =
      w.popupsLayer->CreateChild<RewardVideoFreeCoinView>(ads, events, std::move(freeSources));

  IAPViewController::Sources storeSources{
      .text = text,
      .price = price,
      .displayedOnSale = [views] { return views->displayedOnsaleThisLaunch; },
      .playSound = PlaySound};
  auto* storePopup = w.popupsLayer->CreateChild<IAPViewController>(
      *views, *checkout, ads, *w.scenes, *freeCoins, std::move(storeSources));
  auto* onSale = w.popupsLayer->CreateChild<OnSaleViewController>(
      *views, *checkout, OnSaleViewController::Sources{.text = text, .price = price});
  {
    // The store replaces the empty stand-in the core built.
    if (views->IAPPage && views->IAPPage != storePopup) views->IAPPage->Destroy();
    views->IAPPage = storePopup;
    views->onSaleViewObject = onSale;
  }

  if (PlayGameView* play = w.playView) {
    RewardVideoBtn::Sources buttonSources{
        .videoRewardCoins = [config] { return config().video_reward_coins; },
        .configReady = w.configReady,
        .coinTarget = coinTarget,
        .randomRange = RandomRange,
        .playSound = PlaySound};
    auto* button = play->CreateChild<RewardVideoBtn>(ads, events, std::move(buttonSources));
    // Above the bonus-word button, clear of the tray and the dictionary button.
    button->SetAnchors({0, 0}, {0, 0});
    auto place = [button] {
      const float lift = BannerToShow() ? BannerHeight() - 25 : 0;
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
  void Load() override { ADClient::Instance().LoadOpenAd(); }
  void Show() override { ADClient::Instance().ShowOpenAd(); }
  bool IsShowing() const override { return ADClient::Instance().isShowingAd; }
  engine::Sink<void()> Loaded() override { return ADClient::Instance().OpenAdLoaded(); }
  engine::Sink<void()> Failed() override { return ADClient::Instance().OpenAdFailed(); }
};

}  // namespace

std::unique_ptr<OpenAdvert> MonetisationWiring::OpenAd(GameHost& host) {
  DesktopAdNetwork(host);
  // The advert policy is built here, first: the start-up asks it for the
  // app-open advert, and the screens built before the adverts (the ad-removal
  // flag, the placements) ask it too; BuildAdverts gives it its bridge.
  host.GetWorld().Root().CreateChild<ADClient>();
  return std::make_unique<ClientOpenAd>();
}

namespace {

// Adverts and purchases as the progression screens see them.
class MonetisationForScreens : public ScreensMonetisation {
 public:
  bool AdRemovalBought() override { return ADClient::Instance().DontShowADEveryAgain(); }
  bool RewardVideoReady() override { return ADClient::Instance().RewardVideoReady(); }
  void TryInterstitial() override { ADClient::Instance().TryShowInterstitialAD(); }
  void ShowLevelCompleteVideo() override {
    ADClient::Instance().rewardType = RewardType::LevelComplete;
    ADClient::Instance().TryShowRewardVideo();
  }
  bool RewardIsForLevelComplete() override {
    return ADClient::Instance().rewardType == RewardType::LevelComplete;
  }
  void SetBannerShown(bool shown) override { ADClient::Instance().SetBannerPM(shown); }
  void RestorePurchases() override {
    if (GUIInAppPurchase* store = GUIInAppPurchase::Instance) store->RestorePurchases();
  }
};

}  // namespace

std::unique_ptr<ScreensMonetisation> MonetisationWiring::ForScreens(Wiring& w) {
  ADClient::Instance().store = &w.store;
  return std::make_unique<MonetisationForScreens>();
}

void MonetisationWiring::Hooks(Wiring& w) {
  auto& play = w.Pending<PlayGameView::Sources>();
  play.bannerShown = BannerToShow;
  play.bannerHeight = BannerHeight;
  w.banner = &w.Keep<AdvertBanner>();
}

void MonetisationWiring::Build(Wiring& w) {
  w.connections +=
      w.app->PlayerReturned().Connect([] { ADClient::Instance().TryShowInterstitialAD(); });
  w.connections += w.views->StoreOpening().Connect(
      [](bool normal) { IAPViewController::showNormalView = normal; });
  BuildAdverts(w);
  BuildBottomArea(w);
  BuildStore(w);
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
