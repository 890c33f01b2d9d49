#pragma once
// FlurryManager: the analytics event catalogue. Other parts call one
// operation per moment of the game (a level passed, an advert shown, a
// purchase verified, the daily challenge played ...); this class fixes the
// event names, their text parameters and the conditions, and sends them to
// the analytics service, fire-and-forget. It also runs the attribution
// milestones: at levels 15, 30, 60, 150, 250, 500 and 700 a non-paying
// player who saw enough adverts and played enough levels is reported once
// per install with the milestone's token. One instance, registered as
// Instance; the start-of-app report goes out 1 s after it starts.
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

  struct Sources {
    std::shared_ptr<IAnalyticsService> service;  // required
    engine::KeyValueStore* store = nullptr;  // required: the milestone and purchase flags
    std::function<int()> purchaseCount, hintCount, unlockLevel, lastPlayingLevel;
    std::function<int64_t()> coins;
    std::function<int()> completeGameCount, adDisplayCount;
    std::function<void()> resetMilestoneCounters;  // both counters back to 0
    std::function<bool()> isDailyMode;
    std::function<std::string()> languageName;      // "EN", "DE", ...
    std::function<int()> installedDays;
    std::function<std::string()> themeTestType;     // "new", "old", or "" outside the test
    std::function<std::string(int level)> attributionToken;  // the milestone's token (settings)
  };

  explicit FlurryManager(Sources sources);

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
  int Get(const std::function<int()>& read) const { return read ? read() : 0; }
  void ReportTestSkin(std::string_view event);

  Sources sources_;
};

}  // namespace letterfall
