// Analytics: the event catalogue (FlurryManager) over the desktop's
// analytics service, made when the game launches (the loading screen's own
// events go through it), and the reports of the main screens, connected to
// the catalogue's operations. Counters are read from the progress store at
// the moment an event is sent.
#include "app/wiring/AnalyticsWiring.h"

#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "content/LanguageService.h"
#include "content/LanguageType.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "platform/JsonLinesAnalytics.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "presentation/ThemeManager.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "services/FlurryManager.h"
#include "services/GUIStatisticalData.h"

namespace letterfall::app {

namespace {

FlurryManager* Flurry() { return FlurryManager::Instance; }

int FromData(int (GameData::*read)() const) {
  GameData* data = GameData::Instance;
  return data ? (data->*read)() : 0;
}

}  // namespace

FlurryManager* CreateAnalytics(GameHost& host, engine::KeyValueStore& store) {
  engine::LocalClock* clock = &host.Clock();
  auto service = std::make_shared<JsonLinesAnalytics>(
      host.DataDir() / "analytics.jsonl", [clock] { return clock->Now().ToIsoString(); });
  auto statistics = std::make_shared<GUIStatisticalData>(store, [clock] { return clock->Now(); });
  engine::Settings settings = engine::Settings::Load(host.GetResources().Root(), host.DataDir());

  FlurryManager::Sources sources;
  sources.service = service;
  sources.store = &store;
  sources.purchaseCount = [] { return FromData(&GameData::IAPCount); };
  sources.hintCount = [] { return FromData(&GameData::HintTimes); };
  sources.unlockLevel = [] { return FromData(&GameData::UnlockLevel); };
  sources.lastPlayingLevel = [] { return FromData(&GameData::LastPlayingLevelOrder); };
  sources.coins = [] {
    GameData* data = GameData::Instance;
    return data ? static_cast<int64_t>(data->CoinBalance()) : int64_t{0};
  };
  sources.completeGameCount = [] { return FromData(&GameData::CompleteGameCount); };
  sources.adDisplayCount = [] {
    GameData* data = GameData::Instance;
    return data ? data->CompleteAdDisplayCount() : 0;
  };
  sources.resetMilestoneCounters = [] {
    GameData* data = GameData::Instance;
    if (!data) return;
    engine::Transaction(&data->Store(), [data] {
      data->SetCompleteAdDisplayCount(0);
      data->SetCompleteGameCount(0);
    });
  };
  sources.isDailyMode = [] {
    GameData* data = GameData::Instance;
    return data && data->curGameMode() == GameMode::Daily;
  };
  sources.languageName = [&store] {
    return std::string(LanguageCode(store.GetInt(LanguageService::kLanguageKey, 0)));
  };
  sources.installedDays = [statistics] { return statistics->InstalledDays(); };
  sources.themeTestType = [] {
    ThemeManager* theme = ThemeManager::Instance;
    if (!theme || !theme->isTestNewThemeUser) return std::string();
    return std::string(theme->isNewTheme ? "new" : "old");
  };
  auto tokens = std::make_shared<engine::Settings>(std::move(settings));
  sources.attributionToken = [tokens](int level) {
    return tokens->GetString("attribution.level" + std::to_string(level));
  };
  engine::HookAudit::Check(sources);
  return host.GetWorld().Root().CreateChild<FlurryManager>(std::move(sources));
}

void AnalyticsWiring::Hooks(Wiring& w) {
  w.Pending<GameEventController::StandingHandlers>().reportHintUse = [] {
    if (Flurry()) Flurry()->ReportHintUse();
  };
  auto& holder = w.Pending<GameInfoHolder::Sources>();
  holder.reportCompleteGameCount = [] {
    if (Flurry()) Flurry()->AdjustReport();
  };
  holder.reportLevelPassed = [](int level) {
    if (Flurry()) Flurry()->ReportLevelPassed(level);
  };
  w.Pending<PlayGameViewController::Sources>().reportDailyPlay = [] {
    if (Flurry()) Flurry()->DailyChallengePlayReport();
  };
  w.Pending<PlayGameView::Sources>().reportPageGame = [] {
    if (Flurry()) Flurry()->ReportPageGame();
  };
  auto& screens = w.Pending<ProgressionScreens::Sources>();
  screens.reportTap = [](const std::string& type) {
    if (Flurry()) Flurry()->DailyModeReport(type == "daily");
  };
  screens.reportFirstHome = [] {
    if (Flurry()) Flurry()->ReportPageHome();
  };
  screens.analytics = [](const std::string& event) {
    if (Flurry() && event == "DailyChallengeDone") Flurry()->DailyChallengeDoneReport();
  };
}

}  // namespace letterfall::app
