// Cross-promotion: the manager made at launch (CreateCrossPromotion), its
// strip following the screen shown, and the completion screen's bottom area
// lifted out of the strip's way while it shows.
#include "app/wiring/PromoWiring.h"

#include <memory>

#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "platform/AndroidUtil.h"
#include "platform/ExternalOpener.h"
#include "progression/CompleteLevelViewController.h"
#include "progression/ProgressionContext.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/BottomArea.h"
#include "services/FlurryReport.h"
#include "services/HttpRequest.h"
#include "services/PushManager.h"

namespace letterfall::app {

namespace {

constexpr const char* kPromotionPath = "/VozaRazari/CrossPromote_Common/";

// What the hooks of the completion screen reach: made in Hooks (handed to
// Build through the pending sources), filled in Build.
struct Lift {
  std::unique_ptr<BottomArea> bottom;
};
using LiftHandle = std::shared_ptr<Lift>;

// The host screen's aspect, the root's height in design units.
class HostShape final : public ScreenShape {
 public:
  HostShape(GameHost& host, const engine::Node& root) : host_(host), root_(root) {}
  float Aspect() const override { return host_.ScreenAspect(); }
  float DesignHeight() const override { return root_.Size().y; }

 private:
  GameHost& host_;
  const engine::Node& root_;
};

// The desktop under the cross-promotion: real downloads, the host's clock
// (real time, or the frames' time when headless), the installed-apps list and
// store pages of the Android stand-in, the game's random source.
class DesktopPromotion final : public PromotionPlatform {
 public:
  DesktopPromotion(std::shared_ptr<platform::ExternalOpener> opener,
                   std::shared_ptr<platform::AndroidUtil> util, const engine::Clock& clock)
      : opener_(std::move(opener)), util_(std::move(util)), clock_(clock) {}

  std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double timeout) override {
    return HttpRequest::Start(url, timeout);
  }
  double RealSeconds() const override { return clock_.UnscaledTime(); }
  bool IsPackageInstalled(const std::string& package) const override {
    return util_->IsPackageInstalled(package);
  }
  void OpenStorePage(const std::string& package) override { util_->JumpToGoogle(package); }
  int RandomRange(int lo, int hi) override { return engine::Random::Current().Range(lo, hi); }

 private:
  std::shared_ptr<platform::ExternalOpener> opener_;  // util points at it
  std::shared_ptr<platform::AndroidUtil> util_;
  const engine::Clock& clock_;
};

}  // namespace

PushManager* CreateCrossPromotion(GameHost& host, engine::KeyValueStore& store,
                                  FlurryManager& analytics) {
  engine::Settings settings = engine::Settings::Load(host.GetResources().Root(), host.DataDir());
  std::shared_ptr<platform::ExternalOpener> opener;
  if (host.IsHeadless())
    opener = std::make_shared<platform::RecordingOpener>();
  else
    opener = std::make_shared<platform::DesktopOpener>();
  auto util = std::make_shared<platform::AndroidUtil>(
      host.DataDir(), opener.get(),
      settings.GetString("store_page", "https://play.google.com/store/apps/details?id="));

  PushManager::Setup setup{.dataDir = host.DataDir()};
  const std::string server = settings.GetString("game_server");
  if (!server.empty()) {
    setup.serverURL = server + kPromotionPath;
    setup.configURL =
        settings.GetString("cross_promotion.config_url", setup.serverURL + "PushConfig.json");
  }
  auto* manager = host.GetWorld().Root().CreateChild<PushManager>(
      store, host.GetResources(), std::move(setup),
      std::make_unique<DesktopPromotion>(std::move(opener), std::move(util),
                                         host.GetWorld().GetClock()));
  FlurryReport::Follow(*manager, analytics);
  manager->appPackageName = settings.GetString("app_id", manager->appPackageName);
  manager->logInfo = true;
  return manager;
}

void PromoWiring::Hooks(Wiring& w) {
  w.promo = w.options.promotion;
  auto lift = std::make_shared<Lift>();
  w.Pending<LiftHandle>() = lift;
}

namespace {

// The strip and the completion screen's bottom area, as the screen sees
// them; the bottom area exists once Build made it.
class PromotionForScreens : public ScreensPromotion {
 public:
  // `promo` null: a run without the cross-promotion (nothing shows).
  PromotionForScreens(LiftHandle lift, PushManager* promo)
      : lift_(std::move(lift)), promo_(promo) {}
  bool PushCrossPromotion() override { return promo_ && promo_->Push() != -1; }
  void PullCrossPromotion() override {
    if (promo_) promo_->Pull();
  }
  void SetOriPos() override {
    if (lift_->bottom) lift_->bottom->SetOriPos();
  }
  void UpByPush() override {
    if (lift_->bottom) lift_->bottom->UpByPush();
  }
  void ResetByPull() override {
    if (lift_->bottom) lift_->bottom->ResetByPull();
  }

 private:
  LiftHandle lift_;
  PushManager* promo_;
};

}  // namespace

std::unique_ptr<ScreensPromotion> PromoWiring::ForScreens(Wiring& w) {
  LiftHandle& lift = w.Pending<LiftHandle>();
  if (!lift) lift = std::make_shared<Lift>();
  return std::make_unique<PromotionForScreens>(lift, w.promo);
}

void PromoWiring::Build(Wiring& w) {
  // The cross-promotion is made at launch with the loading screen and
  // outlives the main screens; a bare build of the main screens (the bench,
  // some tests) has none, and then nothing is connected to it.
  PushManager* promo = w.promo;
  LiftHandle lift = w.Take<LiftHandle>();
  CompleteLevelViewController* complete = w.progression.complete;
  if (lift && complete && complete->view()) {
    // The banner comes from the adverts' unit; the screen's shape, as the
    // other progression screens see it, picks the tablet or phone placement
    // of the buttons.
    lift->bottom = std::make_unique<BottomArea>(complete->view()->bottomViewRect, *w.modes,
                                                *w.banner, w.Keep<HostShape>(w.host, w.root));
    if (promo)
      w.connections += lift->bottom->CrossPromotionRoom().Connect([promo] { promo->Pull(); });
  }
  ApplicationSceneManager* scenes = w.scenes;
  if (!scenes || !promo) return;
  w.connections += scenes->onPresentingSceneChange.Connect(
      [scenes, promo](SceneType, SceneType to) { promo->OnScreenChange(scenes->SceneRoot(to)); });
}

void PromoWiring::FillDump(DumpValue& dump) {
  PushManager* manager = PushManager::Instance;
  if (!manager) return;
  DumpValue promo = DumpValue::Object();
  PushPanelCtrl* panel = manager->Panel();
  const bool shown = panel && panel->ActiveInHierarchy();
  promo["shown"] = shown;
  DumpValue tiles = DumpValue::Array();
  if (shown)
    for (engine::Node* tile : panel->contentGLG->Children()) tiles.Push(tile->Name());
  promo["tiles"] = tiles;
  promo["width"] = shown ? static_cast<double>(panel->CurrentLayout().size.x) : 0.0;
  promo["y"] = shown ? static_cast<double>(panel->anchoredPosition.y) : 0.0;
  CompleteLevelViewController* complete = CompleteLevelViewController::Instance;
  promo["lifted"] = complete && complete->liftedByPush();
  if (complete && complete->view())
    promo["bottomY"] = static_cast<double>(complete->view()->bottomViewRect->anchoredPosition.y);
  promo["pendingReports"] = static_cast<int>(manager->PendingReports());
  dump["promo"] = promo;
}

}  // namespace letterfall::app
