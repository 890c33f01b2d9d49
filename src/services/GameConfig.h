#pragma once
// GameConfig: the loading screen's start-up controller. It records the
// first-run and version facts, starts the main screen set loading, fills the
// loading bar while it downloads the remote configuration (a worker-thread
// GET polled once per frame, given up after 4 s of frames), decides on the
// app-open advert and finally lets the main screen set activate. It holds
// the configuration record in force for the whole run: read `config()` once
// `Ready()`. Everything the start-up touches above this layer (clue switch,
// theme, daily data, screens, adverts, analytics) comes in through Sources.
// One instance, registered as Instance; lives in the World's tree.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/LanguageType.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "services/ConfigRecord.h"
#include "services/HttpRequest.h"

namespace letterfall {

class GameConfig : public engine::SingleInstance<GameConfig> {
 public:
  static constexpr std::string_view kConfigPath = "/VozaRazari/ws_config.json";
  static constexpr std::string_view IsFirstIn = "IsFirstIn_Letterfall";
  static constexpr std::string_view versionNow = "Version_Letterfall";
  static constexpr std::string_view VersionRemindCount = "remindCountVersion";
  static constexpr std::string_view LANGUAGE = "language";
  static constexpr std::string_view kCountryCodeKey = "countryCode";
  static constexpr std::string_view kHaveShowInterstitialKey = "HaveShowInterstitial";
  static constexpr std::string_view kAdRemovalKey = "DontShowADEveryAgain";
  static constexpr double kDownloadTimeout = 4.0;
  static constexpr double kPingTimeout = 30.0;
  static constexpr double kOpenAdMaxWait = 5.0;
  static constexpr float kStartProgress = 0.1f;
  static constexpr float kDownloadProgress = 0.6f;

  using RequestFactory =
      std::function<std::unique_ptr<HttpRequest>(const std::string& url, double timeoutSeconds)>;

  struct Sources {
    engine::KeyValueStore* store = nullptr;        // required
    const engine::Resources* resources = nullptr;  // required
    std::filesystem::path dataDir;                 // holds "ws_config_online.json"
    std::string gameServer;                        // base URL; empty: no download
    std::string reachabilityUrl;                   // empty: no reachability check
    std::string appVersion = "1.0";                // parsed as a decimal number
    RequestFactory startRequest;                   // empty: libcurl
    // Seconds of real time, which the network time-outs count (headless
    // frames run far faster than real time); empty: the system's steady clock.
    std::function<double()> realSeconds;
    std::function<std::string()> telephonyCountryCode;  // empty answer: "null"
    std::function<void(bool isInstallPlay)> initClueMode;
    std::function<void(bool isInstallPlay)> initTheme;
    std::function<void()> dailyDayChange;
    // Starts building the main screen set with its activation held back.
    std::function<void(const std::string& sceneName)> startLoadingMainScreens;
    // Maps "Scene/main" through the theme (empty: unchanged).
    std::function<std::string(const std::string&)> themeSceneName;
    // Lets the main screen set activate (called once).
    std::function<void()> activateMainScreens;
    std::function<void(const std::string& event)> analytics;  // "PageLoading", "NetworkConnect"
    std::function<void(bool success)> networkUseable;
    // App-open advert (all empty: never shown).
    std::function<void()> loadOpenAd;
    std::function<void()> showOpenAd;
    std::function<bool()> isShowingOpenAd;
    std::function<engine::Connection(std::function<void()>)> subscribeOpenAdLoaded;
    // The advert could not be loaded: the start-up goes on without waiting.
    std::function<engine::Connection(std::function<void()>)> subscribeOpenAdFailed;
  };

  explicit GameConfig(Sources sources);

  // ---- The configuration record ----
  const ConfigClass& config() const { return record_.config(); }
  bool Ready() const { return record_.Ready(); }
  ConfigRecord& Record() { return record_; }
  // Adopts a text (empty: the stored copies) and sets Ready.
  void UpdateAppEditor(std::string_view json);
  std::string getJsonString() const { return record_.getJsonString(); }
  bool isOnlineFileExist() const;
  std::filesystem::path onlineFilePath() const;
  // Starts the download again (nothing in the game calls it).
  void TryFetchConfigFileOnline();
  engine::Signal<void()> onConfigReady;  // after every adoption attempt

  // ---- Start-up state ----
  float process = kStartProgress;
  bool showOpenAd = false;
  bool openAdLoaded = false;
  bool openAdFailed = false;
  bool sceneReady = false;
  static inline bool IsInstallPlay = false;
  static inline bool IsShowTestBtn = false;
  // The loading bar (any node whose fill this controller sets; may be absent).
  std::function<void(float)> progressBar;
  bool MainScreensActivated() const { return activated_; }
  bool DownloadFinished() const { return downloadFinished_; }
  bool DownloadSucceeded() const { return downloadSucceeded_; }

  void OnOpenAdLoaded();
  void OpenAdMaxWait();
  void OnOpenAdFailed();

  // ---- Country code and the update reminder ----
  void loadCountryCode();
  std::string GetISOCountryCode() const;
  // Title (upper-cased), content and button of the update reminder.
  std::array<std::string, 3> GetUpdateStr(LanguageType language) const;
  int GetRemindTimes();
  // The stored version as a number (0 when absent).
  float StoredVersion() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Co StartUp();
  engine::Co SliderMove();
  engine::Co Init();
  engine::Co QuickAd(bool ad);
  engine::Co downloadCor();
  engine::Co WaitPingDone();
  void ShowProgress();
  std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double timeout) const;
  double RealSeconds() const;
  bool AdoptDownloaded(const std::string& body);

  Sources sources_;
  ConfigRecord record_;
  bool activated_ = false;
  bool downloadFinished_ = false;
  bool downloadSucceeded_ = false;
  engine::Connection openAdLoadedConnection_;
  engine::Connection openAdFailedConnection_;
};

}  // namespace letterfall
