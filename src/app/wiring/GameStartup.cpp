/*
 * Takes a launch from the loading screen to the home scene. The constructor puts up the loading
 * screen, makes the services the whole run shares, and hands itself to the start-up controller as
 * its set of steps. The main screens are then built over several frames by a coroutine, or
 * finished at once if activation comes first; both paths end in the same completion check, which
 * built_ lets through once. Until that build succeeds, the text, tray and lookup queries answer
 * with fallbacks, empty lists or null.
 */
#include "app/wiring/GameStartup.h"

#include "app/wiring/AnalyticsWiring.h"
#include "app/wiring/GameBootstrap.h"
#include "app/wiring/PromoWiring.h"
#include "app/wiring/ThemeWiring.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "engine/Log.h"
#include "presentation/GUIAnchorMoveSequenceAnimation.h"
#include "presentation/GUIElementAlphaSequenceAnimation.h"
#include "presentation/ThemeManager.h"
#include "presentation/WaterFallAdjust.h"
#include "screens/ApplicationSceneManager.h"
#include "services/FlurryManager.h"
#include "services/GameConfig.h"
#include "services/LoadingView.h"

namespace letterfall::app {

GameStartup::GameStartup(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds,
                         Options options)
    : host_(host),
      sounds_(sounds),
      store_(store),
      options_(std::move(options)),
      platform_(host.GetWorld().GetClock()) {
  engine::World& world = host_.GetWorld();
  engine::Vector2 screen = host_.ScreenSize();
  // A window without height would divide by zero, so the portrait shape 1080 / 1920 = 0.5625
  // stands in.
  float aspect = screen.y > 0 ? screen.x / screen.y : 1080.0f / 1920.0f;
  loading_ = world.Root().CreateChild<LoadingView>(aspect);
  // The shown strip's water keeps reaching the pool on wide screens.
  auto* waterfall = loading_->CreateChild<WaterFallAdjust>();
  waterfall->sprayTrans = loading_->spray;
  for (int i = 0; i < 2; ++i)
    if (loading_->waterFall[i]->ActiveSelf())
      waterfall->waterfallTrans.push_back(loading_->waterDrops[i]);
  waterfall->waterfallCanvas = loading_;
  // The title fades in and then floats gently while the game loads.
  if (engine::Node* title = loading_->FindChild("Title")) {
    auto* fade = title->CreateChild<GUIElementAlphaSequenceAnimation>();
    fade->startFromZero = true;
    fade->allSequence = {{.endValue = 1, .duration = 0.6f}};
    auto* drift = title->CreateChild<GUIAnchorMoveSequenceAnimation>();
    // Equal to the fade's duration, so the floating starts as the title reaches full opacity.
    drift->delay = 0.6f;
    drift->isLoop = true;
    drift->allSequence = {{.endValue = title->anchoredPosition + engine::Vector2{0, 24},
                           .duration = 1.4f,
                           .ease = engine::Ease::InOutQuad}};
  }

  // Made before the promotion, the theme and the report handlers below, which all take it.
  FlurryManager* analytics = CreateAnalytics(host_, store_);
  analytics_ = analytics;
  promotion_ = CreateCrossPromotion(host_, store_, *analytics);
  theme_ = CreateTheme(store_, analytics);
  MonetisationWiring::LaunchAdverts adverts = MonetisationWiring::OpenAd(host_);
  ads_ = &adverts.client;
  // Kept as a member because the controller below receives only a raw pointer to it.
  openAd_ = std::move(adverts.openAd);
  startup_ = world.Root().CreateChild<GameConfig>(
      store_, host_.GetResources(),
      GameConfig::Setup{.dataDir = host_.DataDir(),
                        .gameServer = options_.gameServer,
                        .reachabilityUrl = options_.reachabilityUrl},
      static_cast<StartupSteps&>(*this), platform_, openAd_.get());
  connections_ += startup_->Progress().Connect([this](float progress) {
    // Activation destroys the loading screen and nulls the pointer, so progress reported later is
    // dropped here.
    if (loading_) loading_->SetProgress(progress);
  });
  // Two event names have their own report methods; every other name is sent on unchanged.
  connections_ += startup_->Reports().Connect([analytics](const std::string& event) {
    if (event == "PageLoading") {
      analytics->ReportPageLoading();
    } else if (event == "NetworkConnect") {
      analytics->NetworkConnect();
    } else {
      analytics->Send(event);
    }
  });
  connections_ += startup_->NetworkChecked().Connect(
      [analytics](bool useable) { analytics->NetworkUseable(useable); });
}

void GameStartup::InitClueMode(bool isInstallPlay) {
  ClueWiring::InitStep(store_, *theme_)(isInstallPlay);
}

void GameStartup::InitTheme(bool isInstallPlay) { theme_->Init(isInstallPlay); }

void GameStartup::DayChange() { DailyWiring::DayChangeStep(store_, host_.Clock())(); }

std::string GameStartup::MainSceneName(const std::string& scene) {
  return theme_->GetThemeString(scene);
}

void GameStartup::StartLoadingMainScreens(const std::string&) {
  startup_->StartCoroutine(BuildMainScreensNextFrame(this));
}

GameStartup::~GameStartup() {
  // The game's objects go first; the start-up nodes go with the World.
  game_.reset();
  theme_.reset();
}

engine::Co GameStartup::BuildMainScreensNextFrame(GameStartup* self) {
  co_await engine::NextFrame();
  // With buildBeside off, the constructor builds everything in this frame and the first Step()
  // below returns true without waiting.
  self->StartMainScreens(self->options_.buildBeside);
  // A step a frame: the loading screen keeps moving while the content is read.
  while (self->game_ && !self->game_->Step()) co_await engine::NextFrame();
  // If activation finished the build between two frames, this call finds built_ set and does
  // nothing.
  self->MainScreensBuilt();
}

void GameStartup::StartMainScreens(bool inSteps) {
  // Activation may arrive while a build in steps is under way; it must carry on with that game,
  // not make a second.
  if (game_) return;
  GameBootstrap::Options options;
  options.deviceLanguage = options_.deviceLanguage;
  // Play is not entered here, because activation switches to the home scene.
  options.enterPlayAtStart = false;
  options.inSteps = inSteps;
  options.ads = ads_;
  options.analytics = analytics_;
  options.promotion = promotion_;
  // Passed by address, so the controller's record has to outlast the game's use of it.
  options.config = &startup_->Record();
  options.startup = startup_;
  game_ = std::make_unique<GameBootstrap>(host_, store_, sounds_, options);
}

void GameStartup::BuildMainScreens() {
  StartMainScreens(false);
  game_->Finish();
  MainScreensBuilt();
}

// built_ is also set when the build fails, hence the further check of Ready().
bool GameStartup::Built() const { return built_ && game_ && game_->Ready(); }

const GameBootstrap* GameStartup::Game() const { return Built() ? game_.get() : nullptr; }

GameBootstrap* GameStartup::Game() { return Built() ? game_.get() : nullptr; }

void GameStartup::MainScreensBuilt() {
  if (built_ || !game_ || !game_->Done()) return;
  built_ = true;
  // On failure the error text makes Failed() true, and the loading screen stays up while the host
  // quits.
  if (!game_->Ready()) {
    error_ = game_->Error();
    engine::LogError("start-up: the main screens cannot be built: " + error_);
    host_.Quit();
    return;
  }
  // The loading screen stays in front until the main set takes over.
  if (loading_) loading_->SetAsLastSibling();
}

void GameStartup::ActivateMainScreens() {
  if (switched_) return;
  // Completes whatever steps are left, waiting for the level list if needed, so the scenes exist
  // before the loading screen goes.
  BuildMainScreens();
  if (!Built()) return;
  switched_ = true;
  loading_->Destroy();
  loading_ = nullptr;
  game_->Scenes().SwitchToHomeScene();
}

std::string GameStartup::Text(const std::string& key, const std::string& fallback) const {
  if (!Built()) return fallback;
  return game_->Content().Language().GetStringByKey(key, fallback);
}

void GameStartup::FillDump(DumpValue& dump) const {
  if (Built()) game_->FillDump(dump);
  // Until the main screens take over, the loading screen is what is shown.
  if (!switched_) dump["scene"] = "Loading";
}

void GameStartup::AwaitWordTables() const {
  if (Built()) game_->Content().Dictionary().WaitForTables();
}

std::vector<TrayKeyInfo> GameStartup::TrayKeys() const {
  return Built() ? game_->TrayKeys() : std::vector<TrayKeyInfo>{};
}

std::vector<LayoutPart> GameStartup::LayoutParts() const {
  // Asks for less than Built(): a game still under construction is already queried, and only a
  // failed one is left out.
  return game_ && !Failed() ? game_->LayoutParts() : std::vector<LayoutPart>{};
}

}  // namespace letterfall::app
