/*
 * Runs the loading screen as several coroutines that share the bar's fill and a few flags. StartUp
 * records the first run and version, then starts the bar, the download and the reachability check
 * side by side. Init waits for both the configuration and the bar, and either goes on to QuickAd
 * or leaves that to the advert's callbacks and timer. QuickAd fills the bar, shows the advert if
 * asked and lets the main screens activate. A failed download falls back to the stored copies, so
 * start-up does not depend on the network.
 */
#include "services/GameConfig.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>

#include "content/JsonFields.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/compat/FromChars.h"
#include "services/HttpRequest.h"

namespace letterfall {

namespace {

// Progress steps compare with a little slack so 0.1 + 50 x 0.01 counts as 0.6.
constexpr float kSlack = 1e-4f;

// Works byte by byte; the cast matters because toupper is undefined for negative char values.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "1.5" -> 1.5 with a decimal point whatever the C locale says.
float ParseVersion(std::string_view text) {
  // Text that does not parse counts as version 0, the same value StoredVersion gives when nothing
  // is stored.
  float value = 0;
  auto result = engine::FromChars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0.0f;
}

}  // namespace

std::unique_ptr<HttpRequest> SystemStartupPlatform::StartRequest(const std::string& url,
                                                                 double timeoutSeconds) {
  return HttpRequest::Start(url, timeoutSeconds);
}

// record_ is built from setup_, not from the moved-from parameter, which works because setup_ is
// declared before it.
GameConfig::GameConfig(engine::KeyValueStore& store, const engine::Resources& resources,
                       Setup setup, StartupSteps& steps, StartupPlatform& platform,
                       OpenAdvert* openAd)
    : store_(store),
      setup_(std::move(setup)),
      steps_(steps),
      platform_(platform),
      openAd_(openAd),
      record_(resources, setup_.dataDir) {
  SetName("GameConfig");
}

void GameConfig::OnCreate() {
  // Numbers and version texts parse the same on every device.
  std::setlocale(LC_NUMERIC, "C");
  // Done here so that the country code is stored before OnStart begins the start-up.
  loadCountryCode();
}

void GameConfig::OnStart() { StartCoroutine(StartUp()); }

engine::Co GameConfig::StartUp() {
  engine::KeyValueStore& store = store_;
  IsInstallPlay = false;
  if (!store.HasKey(IsFirstIn)) {
    store.SetInt(IsFirstIn, 1);
    reports_.Raise("PageLoading");
    IsInstallPlay = true;
  }
  steps_.InitClueMode(IsInstallPlay);
  steps_.InitTheme(IsInstallPlay);

  float version = ParseVersion(setup_.appVersion);
  // Any difference restarts the reminder count, a downgrade as well as an upgrade.
  if (StoredVersion() != version) {
    store.SetFloat(versionNow, version);
    store.SetInt(VersionRemindCount, 0);
  }
  steps_.DayChange();
  steps_.StartLoadingMainScreens(steps_.MainSceneName("Scene/main"));

  ShowProgress();
  StartCoroutine(SliderMove());
  // Init reads showOpenAd only after the bar has reached 0.6, which takes timed steps, so the flag
  // set further down is in place by then.
  StartCoroutine(Init());
  reports_.Raise("NetworkConnect");
  StartCoroutine(WaitPingDone());

  // A first start never shows an app-open advert: the flag below is written
  // only once an interstitial was allowed.
  showOpenAd =
      store.HasKey(kHaveShowInterstitialKey) && store.GetInt(kAdRemovalKey) != 1 && openAd_;
  if (showOpenAd) {
    openAdLoadedConnection_ = openAd_->Loaded().Connect([this] { OnOpenAdLoaded(); });
    openAdFailedConnection_ = openAd_->Failed().Connect([this] { OnOpenAdFailed(); });
    Invoke("OpenAdMaxWait", kOpenAdMaxWait, [this] { OpenAdMaxWait(); });
    // Comes after the connections and the timer, so a result raised during the call is still
    // heard.
    openAd_->Load();
  }
  co_return;
}

void GameConfig::ShowProgress() { progress_.Raise(process); }

// From 0.1 to 0.6 takes 50 steps of 0.01, one every 0.02 s: about one second at least.
engine::Co GameConfig::SliderMove() {
  while (process < kDownloadProgress - kSlack) {
    co_await engine::Wait(0.02);
    process += 0.01f;
    ShowProgress();
  }
}

engine::Co GameConfig::Init() {
  co_await downloadCor();
  if (process < kDownloadProgress - kSlack) {
    // SliderMove is still running here, so both loops add to the same fill and the bar moves about
    // twice as fast. When the download took longer than the bar, this block and its pause are
    // skipped.
    while (process < kDownloadProgress - kSlack) {
      co_await engine::Wait(0.02);
      process += 0.01f;
      ShowProgress();
    }
    co_await engine::Wait(0.2);
  }
  if (showOpenAd && !openAdLoaded && !openAdFailed) {
    sceneReady = true;  // OnOpenAdLoaded, OnOpenAdFailed or OpenAdMaxWait goes on
    co_return;
  }
  StartCoroutine(QuickAd(showOpenAd));
}

void GameConfig::OnOpenAdLoaded() {
  // Whichever comes second, the scene or the advert, starts QuickAd: with the scene still pending
  // only the flag is set, and Init picks it up.
  if (sceneReady)
    StartCoroutine(QuickAd(true));
  else
    openAdLoaded = true;
}

void GameConfig::OnOpenAdFailed() {
  openAdFailed = true;
  if (sceneReady) StartCoroutine(QuickAd(false));
}

void GameConfig::OpenAdMaxWait() {
  // An advert already on screen is left alone; otherwise the start-up stops waiting and goes on
  // without one.
  if (openAd_ && openAd_->IsShowing()) return;
  StartCoroutine(QuickAd(false));
}

engine::Co GameConfig::QuickAd(bool ad) {
  while (process < 1.0f - kSlack) {
    co_await engine::Wait(0.01);
    process += 0.12f;
    ShowProgress();
  }
  // The steps overshoot: from 0.6, four steps of 0.12 make 1.08, so the fill is set to exactly 1.
  process = 1.0f;
  ShowProgress();
  // Gives the full bar its frame before the advert or the main screens take over.
  co_await engine::EndOfFrame();
  if (ad && openAd_) openAd_->Show();
  // From here a late advert result or the timer can no longer start another QuickAd.
  openAdLoadedConnection_.Disconnect();
  openAdFailedConnection_.Disconnect();
  CancelInvoke("OpenAdMaxWait");
  // A second QuickAd (the advert timer and Init both finishing) only repeats
  // the permission already given.
  if (!activated_) {
    activated_ = true;
    steps_.ActivateMainScreens();
  }
}

bool GameConfig::AdoptDownloaded(const std::string& body) {
  // A body that is not a usable configuration (an error page, garbage, a
  // record without "Update" or with unusable coin amounts) is treated as a
  // failed download and never saved, so the next start still has the last
  // good copy.
  std::string reason;
  if (!ConfigRecord::Check(body, "downloaded configuration", &reason)) {
    engine::LogWarning("downloaded configuration refused (" + reason + "); kept the stored one");
    return false;
  }
  // A failed save is only a warning: the new configuration still applies to this run, but the next
  // start finds the older copy.
  if (!engine::WriteFileAtomically(onlineFilePath(), body))
    engine::LogWarning("could not save the downloaded configuration");
  record_.UpdateAppEditor(body);
  return true;
}

engine::Co GameConfig::downloadCor() {
  downloadFinished_ = false;
  downloadSucceeded_ = false;
  std::unique_ptr<HttpRequest> request;
  // The request's own limit is 5 s, one more than the loop below allows, so a slow server normally
  // ends at the loop's limit and is logged as a time-out.
  if (!setup_.gameServer.empty())
    request =
        platform_.StartRequest(setup_.gameServer + std::string(kConfigPath), kDownloadTimeout + 1);
  if (request) {
    const double start = platform_.RealSeconds();
    while (!request->IsDone() && platform_.RealSeconds() - start <= kDownloadTimeout)
      co_await engine::NextFrame();
    if (request->Succeeded()) {
      downloadSucceeded_ = AdoptDownloaded(request->Body());
    } else {
      engine::LogInfo(request->IsDone() ? "configuration download failed: " + request->Error()
                                        : std::string("configuration download timed out"));
    }
  }
  // The empty text makes the record load its stored copies. onConfigReady is raised on either
  // outcome, after both flags are set, so listeners can read them.
  if (!downloadSucceeded_) record_.UpdateAppEditor("");
  downloadFinished_ = true;
  onConfigReady.Raise();
}

engine::Co GameConfig::WaitPingDone() {
  if (setup_.reachabilityUrl.empty()) co_return;
  auto request = platform_.StartRequest(setup_.reachabilityUrl, kPingTimeout);
  const double start = platform_.RealSeconds();
  while (!request->IsDone() && platform_.RealSeconds() - start <= kPingTimeout)
    co_await engine::NextFrame();
  // A time-out is reported as false like a failure; with no URL set, nothing is raised at all.
  networkChecked_.Raise(request->Succeeded());
}

void GameConfig::UpdateAppEditor(std::string_view json) {
  record_.UpdateAppEditor(json);
  onConfigReady.Raise();
}

bool GameConfig::isOnlineFileExist() const {
  std::error_code ec;
  // The error_code overload makes a file system error read as "no file" instead of throwing.
  return std::filesystem::is_regular_file(onlineFilePath(), ec);
}

std::filesystem::path GameConfig::onlineFilePath() const {
  return setup_.dataDir / std::string(ConfigRecord::kOnlineFile);
}

void GameConfig::TryFetchConfigFileOnline() { StartCoroutine(downloadCor()); }

void GameConfig::loadCountryCode() { store_.SetString(kCountryCodeKey, GetISOCountryCode()); }

std::string GameConfig::GetISOCountryCode() const {
  std::string code = platform_.TelephonyCountryCode();
  // A desktop has no telephony service: "null" is stored then.
  std::string stored = code.empty() ? "null" : code;
  engine::LogInfo(code.empty() ? "country: none known (no telephony service on this device)"
                               : "country: " + code);
  return stored;
}

std::array<std::string, 3> GameConfig::GetUpdateStr(LanguageType language) const {
  if (!config().Update) return {};
  const PopupBean& popup = config().Update->Popup;
  return {UpperCase(popup.Title.getValue(language)), popup.Content.getValue(language),
          popup.Button.getValue(language)};
}

float GameConfig::StoredVersion() const { return store_.GetFloat(versionNow, 0.0f); }

// The lists hold versions times ten: "10, 15" matches 1.0 and 1.5. The first entry that matches
// decides; without a match the stored reminder count is also reset.
int GameConfig::GetRemindTimes() {
  float version = StoredVersion();
  if (config().Update) {
    for (const TypeitemBean& entry : config().Update->Type) {
      std::string_view list = entry.RemindVersion;
      while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view piece = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int number = 0;
        auto result = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // Only a piece that is a whole integer counts. An empty piece fails to parse, and "1.5"
        // stops at the dot, so both are skipped.
        if (result.ec != std::errc() || result.ptr != piece.data() + piece.size()) continue;
        // Compared as floats: 1.5 x 10 against 15.
        if (std::fabs(version * 10.0f - static_cast<float>(number)) < 1e-3f)
          return entry.RemindTimes;
      }
    }
  }
  store_.SetInt(VersionRemindCount, 0);
  return 0;
}

}  // namespace letterfall
