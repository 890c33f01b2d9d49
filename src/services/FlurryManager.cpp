#include "services/FlurryManager.h"

#include "engine/Log.h"

namespace letterfall {

namespace {

constexpr FlurryManager::Milestone kMilestones[] = {
    {15, "levelcomplete15", 1, 9},     {30, "levelcomplete30", 1, 9},
    {60, "levelcomplete60", 4, 19},    {150, "levelcomplete150", 9, 49},
    {250, "levelcomplete250", 9, 59},  {500, "levelcomplete500", 29, 149},
    {700, "levelcomplete700", 29, 149},
};

std::string OnOff(bool on) { return on ? "on" : "off"; }
std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

}  // namespace

const FlurryManager::Milestone* FlurryManager::MilestoneAt(int level) {
  for (const Milestone& milestone : kMilestones)
    if (milestone.level == level) return &milestone;
  return nullptr;
}

FlurryManager::FlurryManager(Sources sources)
    : SingleInstance("FlurryManager"), sources_(std::move(sources)) {}

std::string FlurryManager::LevelGroup(int level) {
  return "group" + std::to_string(level / kLevelGroupSize);
}

void FlurryManager::Send(const std::string& name, const AnalyticsParams& params) {
  if (sources_.service) sources_.service->LogEvent(name, params);
}

void FlurryManager::OnStart() { Invoke("OnAppLaunch", kLaunchReportDelay, [this] { OnAppLaunch(); }); }

void FlurryManager::OnAppLaunch() {
  Send("PurchaseTimes", {{"times", std::to_string(Get(sources_.purchaseCount))}});
  Send("HintTimes", {{"times", std::to_string(Get(sources_.hintCount))}});
  Send("Levels", {{"level", std::to_string(Get(sources_.unlockLevel))}});
  Send("Days", {{"days", std::to_string(Get(sources_.installedDays))}});
  Send("Coins", {{"coin", std::to_string(sources_.coins ? sources_.coins() : 0)}});
}

// Off the phone there is no connectivity service to ask.
void FlurryManager::NetworkConnect() { Send("NetworkConnect", {{"state", OnOff(false)}}); }
void FlurryManager::NetworkUseable(bool useable) {
  Send("NetworkUseable", {{"state", OnOff(useable)}});
}

void FlurryManager::ReportPageLoading() { Send("PageLoading"); }
void FlurryManager::ReportPageHome() { Send("PageHome"); }
void FlurryManager::ReportPageGame() { Send("PageGame"); }

// An interstitial is reported twice under the same name, as the service expects.
void FlurryManager::ReportFullAdsShow() {
  FullAdsShow();
  FullAdsShow();
  FullAdsByLevel();
  ReportTestSkin("TestSkinFullAds");
}
void FlurryManager::FullAdsShow() { Send("FullAdsShow"); }
void FlurryManager::FullAdsByLevel() {
  const int level = Get(sources_.lastPlayingLevel);
  Send("FullAdsByLevel", {{LevelGroup(level), std::to_string(level)}});
}
void FlurryManager::FullAdsIsReady(bool ready) { Send("FullAdsIsReady", {{"state", YesNo(ready)}}); }
void FlurryManager::FullAdsIsReadyAfterFirstShow(bool ready) {
  if (FirstShowed) Send("FullAdsIsReadyAfterFirstShow", {{"state", YesNo(ready)}});
}

void FlurryManager::ReportRewardAdsShow() {
  Send("RewardAdsShow");
  VideoAdsShow();
  VideoAdsByLevel();
  ReportTestSkin("TestSkinVideoAds");
}
void FlurryManager::VideoAdsShow() { Send("VideoAdsShow"); }
void FlurryManager::VideoAdsByLevel() {
  const int level = Get(sources_.lastPlayingLevel);
  Send("VideoAdsByLevel", {{LevelGroup(level), std::to_string(level)}});
}
void FlurryManager::ReportRewardAdsDone() {
  Invoke("RewardAdsDone", 1.0, [this] { Send("RewardAdsDone"); });
}

void FlurryManager::LogPurchaseItem(std::string_view productId) {
  const size_t dot = productId.rfind('.');
  const std::string_view item = dot == std::string_view::npos ? productId : productId.substr(dot + 1);
  Send("PurchaseItem", {{"item", std::string(item)}});
}

void FlurryManager::LogFirstPurchaseDay(int days) {
  if (sources_.store->GetInt(kFirstPurchaseDayKey, 0) == 1) return;
  sources_.store->SetInt(kFirstPurchaseDayKey, 1);
  Send("FirstPurchaseDay", {{"day", std::to_string(days)}});
}

void FlurryManager::LogFirstPurchaseLevel(int level) {
  if (sources_.store->GetInt(kFirstPurchaseLevelKey, 0) == 1) return;
  sources_.store->SetInt(kFirstPurchaseLevelKey, 1);
  Send("FirstPurchaseLevel", {{"level", std::to_string(level)}});
}

void FlurryManager::ReportLevelPassed(int level) {
  if (sources_.isDailyMode && sources_.isDailyMode()) return;
  const std::string language = sources_.languageName ? sources_.languageName() : std::string();
  Send("LevelPassed_" + language, {{LevelGroup(level), std::to_string(level)}});
  ReportTestSkin("TestSkinLevelPassed");
}

// Each paid hint, with the running count (the launch report sends the total).
void FlurryManager::ReportHintUse() {
  Send("HintUse", {{"times", std::to_string(Get(sources_.hintCount))}});
}

void FlurryManager::DailyModeReport(bool isDaily) {
  if (Get(sources_.unlockLevel) <= 14) return;
  Send("TapWhich", {{"type", isDaily ? "daily" : "normal"}});
}

void FlurryManager::DailyChallengePlayReport() {
  if (sources_.isDailyMode && sources_.isDailyMode()) Send("DailyChallengePlay");
}
void FlurryManager::DailyChallengeDoneReport() {
  if (sources_.isDailyMode && sources_.isDailyMode()) Send("DailyChallengeDone");
}

void FlurryManager::AdjustReport() {
  if (Get(sources_.purchaseCount) > 0) return;
  const int level = Get(sources_.unlockLevel);
  const Milestone* milestone = MilestoneAt(level);
  if (!milestone) return;
  const int ads = Get(sources_.adDisplayCount);
  const int games = Get(sources_.completeGameCount);
  if (sources_.resetMilestoneCounters) sources_.resetMilestoneCounters();
  const std::string key(milestone->key);
  const bool adsEnough = ads > milestone->ads;
  const bool gamesEnough = games > milestone->games;
  if (adsEnough && gamesEnough) {
    Send("AdjustStatus", {{key, "yes"}});
    ADjustLevelCompleteReport(level);
    return;
  }
  Send("AdjustStatus", {{key, "no"}});
  const char* reason = !adsEnough && !gamesEnough ? "bothnotenough"
                       : !adsEnough               ? "adsnotenough"
                                                  : "levelsnotenough";
  Send("MaybeCheat", {{key, reason}});
}

void FlurryManager::ADjustLevelCompleteReport(int level) {
  if (!MilestoneAt(level)) return;
  const std::string key = "ADjust_Complete_Level_" + std::to_string(level);
  if (sources_.store->HasKey(key)) return;
  sources_.store->SetInt(key, 1);
  const std::string token = sources_.attributionToken ? sources_.attributionToken(level) : "";
  if (token.empty()) {
    engine::LogWarning("analytics: no attribution token for level " + std::to_string(level));
  } else if (sources_.service) {
    sources_.service->TrackAttribution(token);
  }
  engine::LogInfo(key);
}

void FlurryManager::ReportTestSkinPlayer() { ReportTestSkin("TestSkinPlayer"); }

void FlurryManager::ReportTestSkin(std::string_view event) {
  const std::string type = sources_.themeTestType ? sources_.themeTestType() : std::string();
  if (!type.empty()) Send(std::string(event), {{"type", type}});
}

}  // namespace letterfall
