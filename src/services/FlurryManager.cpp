/*
 * Turns moments of the game into named analytics events with text parameters. A reporting call
 * checks its conditions against the progress, the session or flags in the store, then goes through
 * Send, which drops the event when there is no service. Progress is read at the moment of the
 * call, so callers must report before it moves on. AdjustReport carries the most state: it weighs
 * two counters against the milestone table, resets them and may go on to the attribution call,
 * which a stored flag limits to once per level.
 */
#include "services/FlurryManager.h"

#include "engine/Log.h"

namespace letterfall {

namespace {

// Each row holds level, key, adverts and games, and the comparison is strict: at level 15, 2
// adverts and 10 games are the smallest counts that pass.
constexpr FlurryManager::Milestone kMilestones[] = {
    {15, "levelcomplete15", 1, 9},      {30, "levelcomplete30", 1, 9},
    {60, "levelcomplete60", 4, 19},     {150, "levelcomplete150", 9, 49},
    {250, "levelcomplete250", 9, 59},   {500, "levelcomplete500", 29, 149},
    {700, "levelcomplete700", 29, 149},
};

std::string OnOff(bool on) { return on ? "on" : "off"; }
std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

}  // namespace

// Only an exact level matches, so 16 gives null. The pointer leads into the static table and stays
// valid.
const FlurryManager::Milestone* FlurryManager::MilestoneAt(int level) {
  for (const Milestone& milestone : kMilestones)
    if (milestone.level == level) return &milestone;
  return nullptr;
}

// The service may be null, but progress and session are used unchecked and must not be.
FlurryManager::FlurryManager(std::shared_ptr<IAnalyticsService> service,
                             engine::KeyValueStore& store,
                             std::unique_ptr<AnalyticsProgress> progress,
                             std::unique_ptr<AnalyticsSession> session)
    : SingleInstance("FlurryManager"),
      service_(std::move(service)),
      store_(store),
      progress_(std::move(progress)),
      session_(std::move(session)) {}

// Integer division: levels 0 to 94 give "group0", 95 to 189 "group1". The group serves as the
// parameter's name and the level as its value.
std::string FlurryManager::LevelGroup(int level) {
  return "group" + std::to_string(level / kLevelGroupSize);
}

void FlurryManager::Send(const std::string& name, const AnalyticsParams& params) {
  if (service_) service_->LogEvent(name, params);
}

void FlurryManager::OnStart() {
  Invoke("OnAppLaunch", kLaunchReportDelay, [this] { OnAppLaunch(); });
}

// The figures are read when the delayed call runs, not when OnStart schedules it.
void FlurryManager::OnAppLaunch() {
  Send("PurchaseTimes", {{"times", std::to_string(progress_->PurchaseCount())}});
  Send("HintTimes", {{"times", std::to_string(progress_->HintCount())}});
  Send("Levels", {{"level", std::to_string(progress_->UnlockLevel())}});
  Send("Days", {{"days", std::to_string(session_->InstalledDays())}});
  Send("Coins", {{"coin", std::to_string(progress_->Coins())}});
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
  const int level = progress_->LastPlayingLevel();
  Send("FullAdsByLevel", {{LevelGroup(level), std::to_string(level)}});
}
void FlurryManager::FullAdsIsReady(bool ready) {
  Send("FullAdsIsReady", {{"state", YesNo(ready)}});
}
void FlurryManager::FullAdsIsReadyAfterFirstShow(bool ready) {
  // This class only reads FirstShowed; whoever shows the first interstitial has to set it.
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
  const int level = progress_->LastPlayingLevel();
  Send("VideoAdsByLevel", {{LevelGroup(level), std::to_string(level)}});
}
void FlurryManager::ReportRewardAdsDone() {
  Invoke("RewardAdsDone", 1.0, [this] { Send("RewardAdsDone"); });
}

void FlurryManager::LogPurchaseItem(std::string_view productId) {
  // "a.b.coins" is sent as "coins"; an id without a dot is sent whole.
  const size_t dot = productId.rfind('.');
  const std::string_view item =
      dot == std::string_view::npos ? productId : productId.substr(dot + 1);
  Send("PurchaseItem", {{"item", std::string(item)}});
}

void FlurryManager::LogFirstPurchaseDay(int days) {
  // The flag is written before the event goes out, even without a service, so a later call with
  // another day sends nothing.
  if (store_.GetInt(kFirstPurchaseDayKey, 0) == 1) return;
  store_.SetInt(kFirstPurchaseDayKey, 1);
  Send("FirstPurchaseDay", {{"day", std::to_string(days)}});
}

void FlurryManager::LogFirstPurchaseLevel(int level) {
  if (store_.GetInt(kFirstPurchaseLevelKey, 0) == 1) return;
  store_.SetInt(kFirstPurchaseLevelKey, 1);
  Send("FirstPurchaseLevel", {{"level", std::to_string(level)}});
}

void FlurryManager::ReportLevelPassed(int level) {
  if (progress_->IsDailyMode()) return;
  const std::string language = session_->LanguageName();
  Send("LevelPassed_" + language, {{LevelGroup(level), std::to_string(level)}});
  ReportTestSkin("TestSkinLevelPassed");
}

// Each paid hint, with the running count (the launch report sends the total).
void FlurryManager::ReportHintUse() {
  Send("HintUse", {{"times", std::to_string(progress_->HintCount())}});
}

void FlurryManager::DailyModeReport(bool isDaily) {
  // Unlock level 15 is the first that reports the choice.
  if (progress_->UnlockLevel() <= 14) return;
  Send("TapWhich", {{"type", isDaily ? "daily" : "normal"}});
}

void FlurryManager::DailyChallengePlayReport() {
  if (progress_->IsDailyMode()) Send("DailyChallengePlay");
}
void FlurryManager::DailyChallengeDoneReport() {
  if (progress_->IsDailyMode()) Send("DailyChallengeDone");
}

void FlurryManager::AdjustReport() {
  if (progress_->PurchaseCount() > 0) return;
  const int level = progress_->UnlockLevel();
  const Milestone* milestone = MilestoneAt(level);
  if (!milestone) return;
  const int ads = progress_->AdDisplayCount();
  const int games = progress_->CompleteGameCount();
  // The counters were copied above because this clears them. It happens whether or not the player
  // qualifies, so the next milestone counts afresh.
  progress_->ResetMilestoneCounters();
  const std::string key(milestone->key);
  const bool adsEnough = ads > milestone->ads;
  const bool gamesEnough = games > milestone->games;
  // At level 60 (limits 4 and 19), 5 adverts with 20 games give "yes", 5 with 19
  // "levelsnotenough", 4 with 19 "bothnotenough".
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
  if (store_.HasKey(key)) return;
  // Stored before the token is looked up, so a level without a token logs its warning once and is
  // not tried again.
  store_.SetInt(key, 1);
  const std::string token = session_->AttributionToken(level);
  if (token.empty()) {
    engine::LogWarning("analytics: no attribution token for level " + std::to_string(level));
  } else if (service_) {
    service_->TrackAttribution(token);
  }
  engine::LogInfo(key);
}

void FlurryManager::ReportTestSkinPlayer() { ReportTestSkin("TestSkinPlayer"); }

void FlurryManager::ReportTestSkin(std::string_view event) {
  const std::string type = session_->ThemeTestType();
  if (!type.empty()) Send(std::string(event), {{"type", type}});
}

}  // namespace letterfall
