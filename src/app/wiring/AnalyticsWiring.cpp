// Analytics: the event catalogue (FlurryManager) over the desktop's
// analytics service, made when the game launches (the loading screen's own
// events go through it), and the reports of the main screens, connected to
// the catalogue's operations. Counters are read from the progress store at
// the moment an event is sent.
#include "app/wiring/AnalyticsWiring.h"

#include "app/wiring/ScreenPortsWiring.h"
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

// The progress as the catalogue reads it. The catalogue is made at launch,
// before the progress object the core builds: until then every counter
// reads 0.
class ProgressCounters : public AnalyticsProgress {
 public:
  int PurchaseCount() const override { return Read(&GameData::IAPCount); }
  int HintCount() const override { return Read(&GameData::HintTimes); }
  int UnlockLevel() const override { return Read(&GameData::UnlockLevel); }
  int LastPlayingLevel() const override { return Read(&GameData::LastPlayingLevelOrder); }
  int64_t Coins() const override {
    GameData* data = GameData::Instance;
    return data ? static_cast<int64_t>(data->CoinBalance()) : int64_t{0};
  }
  int CompleteGameCount() const override { return Read(&GameData::CompleteGameCount); }
  int AdDisplayCount() const override {
    GameData* data = GameData::Instance;
    return data ? data->CompleteAdDisplayCount() : 0;
  }
  bool IsDailyMode() const override {
    GameData* data = GameData::Instance;
    return data && data->curGameMode() == GameMode::Daily;
  }
  void ResetMilestoneCounters() override {
    GameData* data = GameData::Instance;
    if (!data) return;
    engine::Transaction(&data->Store(), [data] {
      data->SetCompleteAdDisplayCount(0);
      data->SetCompleteGameCount(0);
    });
  }

 private:
  static int Read(int (GameData::*read)() const) {
    GameData* data = GameData::Instance;
    return data ? (data->*read)() : 0;
  }
};

// The install's facts: the language in the store, the install date, the
// theme test and the attribution tokens of the settings.
class SessionFacts : public AnalyticsSession {
 public:
  SessionFacts(engine::KeyValueStore& store, std::unique_ptr<GUIStatisticalData> statistics,
               engine::Settings settings)
      : store_(store), statistics_(std::move(statistics)), settings_(std::move(settings)) {}

  std::string LanguageName() const override {
    return std::string(LanguageCode(store_.GetInt(LanguageService::kLanguageKey, 0)));
  }
  int InstalledDays() const override { return statistics_->InstalledDays(); }
  std::string ThemeTestType() const override {
    ThemeManager* theme = ThemeManager::Instance;
    if (!theme || !theme->isTestNewThemeUser) return std::string();
    return std::string(theme->isNewTheme ? "new" : "old");
  }
  std::string AttributionToken(int level) const override {
    return settings_.GetString("attribution.level" + std::to_string(level));
  }

 private:
  engine::KeyValueStore& store_;
  std::unique_ptr<GUIStatisticalData> statistics_;
  engine::Settings settings_;
};

}  // namespace

FlurryManager* CreateAnalytics(GameHost& host, engine::KeyValueStore& store) {
  engine::LocalClock* clock = &host.Clock();
  auto service = std::make_shared<JsonLinesAnalytics>(
      host.DataDir() / "analytics.jsonl", [clock] { return clock->Now().ToIsoString(); });
  auto statistics = std::make_unique<GUIStatisticalData>(store, [clock] { return clock->Now(); });
  engine::Settings settings = engine::Settings::Load(host.GetResources().Root(), host.DataDir());
  return host.GetWorld().Root().CreateChild<FlurryManager>(
      std::move(service), store, std::make_unique<ProgressCounters>(),
      std::make_unique<SessionFacts>(store, std::move(statistics), std::move(settings)));
}

void AnalyticsWiring::Connect(Wiring& w) {
  w.connections += w.play->Appearing().Connect([] {
    if (Flurry()) Flurry()->DailyChallengePlayReport();
  });
  w.connections += w.holder->CompleteGameCounted().Connect([] {
    if (Flurry()) Flurry()->AdjustReport();
  });
  w.connections += w.holder->LevelPassed().Connect([](int level) {
    if (Flurry()) Flurry()->ReportLevelPassed(level);
  });
  w.connections += w.playView->FirstPlayPage().Connect([] {
    if (Flurry()) Flurry()->ReportPageGame();
  });
}

namespace {

// What the progression screens report, to the analytics catalogue.
class AnalyticsForScreens : public ScreensAnalytics {
 public:
  void ModeTapped(bool daily) override {
    if (Flurry()) Flurry()->DailyModeReport(daily);
  }
  void FirstHome() override {
    if (Flurry()) Flurry()->ReportPageHome();
  }
  void DailyChallengeDone() override {
    if (Flurry()) Flurry()->DailyChallengeDoneReport();
  }
};

}  // namespace

std::unique_ptr<ScreensAnalytics> AnalyticsWiring::ForScreens(Wiring&) {
  return std::make_unique<AnalyticsForScreens>();
}

}  // namespace letterfall::app
