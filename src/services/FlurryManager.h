#pragma once
// FlurryManager: the analytics event catalogue. Other parts call one
// operation per moment of the game (a level passed, an advert shown, a
// purchase verified, the daily challenge played ...); this class fixes the
// event names, their text parameters and the conditions, and sends them to
// the analytics service, fire-and-forget. It also runs the attribution
// milestones: at levels 15, 30, 60, 150, 250, 500 and 700 a non-paying
// player who saw enough adverts and played enough levels is reported once
// per install with the milestone's token. What it reads when an event goes
// out comes through AnalyticsProgress and AnalyticsSession, owned by the
// catalogue. One instance, registered as Instance (for the callers that
// come before the screens); the start-of-app report goes out 1 s after it
// starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/SingleInstance.h"
#include "platform/IAnalyticsService.h"

namespace letterfall {

// The player's progress as the catalogue reads it when an event goes out.
class AnalyticsProgress {
 public:
  virtual ~AnalyticsProgress() = default;
  virtual int PurchaseCount() const = 0;
  virtual int HintCount() const = 0;
  virtual int UnlockLevel() const = 0;
  virtual int LastPlayingLevel() const = 0;
  virtual int64_t Coins() const = 0;
  virtual int CompleteGameCount() const = 0;
  virtual int AdDisplayCount() const = 0;
  virtual bool IsDailyMode() const = 0;
  // Both milestone counters (games and adverts) back to 0.
  virtual void ResetMilestoneCounters() = 0;
};

// The facts of the install and the run the catalogue reports.
class AnalyticsSession {
 public:
  virtual ~AnalyticsSession() = default;
  virtual std::string LanguageName() const = 0;  // "EN", "DE", ...
  virtual int InstalledDays() const = 0;
  virtual std::string ThemeTestType() const = 0;  // "new", "old", or "" outside the test
  virtual std::string AttributionToken(int level) const = 0;  // the milestone's token
};

class FlurryManager : public engine::SingleInstance<FlurryManager> {
 public:
  static constexpr double kLaunchReportDelay = 1.0;
  static constexpr int kLevelGroupSize = 95;
  static constexpr std::string_view kFirstPurchaseDayKey = "FirstPurchaseDay";
  static constexpr std::string_view kFirstPurchaseLevelKey = "FirstPurchaseLevel";

  struct Milestone {
    int level;
    std::string_view key;  // "levelcomplete15"
    int ads, games;        // counts must exceed these
  };
  static const Milestone* MilestoneAt(int level);

  // `store` keeps the milestone and purchase flags and outlives the catalogue.
  FlurryManager(std::shared_ptr<IAnalyticsService> service, engine::KeyValueStore& store,
                std::unique_ptr<AnalyticsProgress> progress,
                std::unique_ptr<AnalyticsSession> session);

  // "group{n ÷ 95}".
  static std::string LevelGroup(int level);

  bool FirstShowed = false;  // the first interstitial of the run was shown

  void NetworkConnect();
  void NetworkUseable(bool useable);
  void OnAppLaunch();
  void ReportPageLoading();
  void ReportPageHome();
  void ReportPageGame();
  void ReportFullAdsShow();
  void FullAdsShow();
  void FullAdsByLevel();
  void FullAdsIsReady(bool ready);
  void FullAdsIsReadyAfterFirstShow(bool ready);
  void ReportRewardAdsShow();
  void VideoAdsShow();
  void VideoAdsByLevel();
  void ReportRewardAdsDone();
  void LogPurchaseItem(std::string_view productId);
  void LogFirstPurchaseDay(int days);
  void LogFirstPurchaseLevel(int level);
  void ReportLevelPassed(int level);
  void ReportHintUse();
  void DailyModeReport(bool isDaily);
  void DailyChallengePlayReport();
  void DailyChallengeDoneReport();
  void AdjustReport();
  void ADjustLevelCompleteReport(int level);
  void ReportTestSkinPlayer();

  // Sends any event of the catalogue by name (for callers that pass names).
  void Send(const std::string& name, const AnalyticsParams& params = {});

 protected:
  void OnStart() override;

 private:
  void ReportTestSkin(std::string_view event);

  std::shared_ptr<IAnalyticsService> service_;
  engine::KeyValueStore& store_;
  std::unique_ptr<AnalyticsProgress> progress_;
  std::unique_ptr<AnalyticsSession> session_;
};

}  // namespace letterfall
