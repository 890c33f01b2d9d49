#pragma once
// GameConfig: the loading screen's start-up controller. It records the
// first-run and version facts, starts the main screen set loading, fills the
// loading bar while it downloads the remote configuration (a worker-thread
// GET polled once per frame, given up after 4 s of frames), decides on the
// app-open advert and finally lets the main screen set activate. It holds
// the configuration record in force for the whole run: read `config()` once
// `Ready()`. The start-up steps above this layer (clue switch, theme, daily
// data, screens) and the advert come in as interfaces; analytics listens.
// One instance, registered as Instance; lives in the World's tree.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/LanguageType.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "services/ConfigRecord.h"
#include "services/HttpRequest.h"

namespace letterfall {

// The steps of the start-up above this layer: the clue switch, the theme,
// the daily data and the main screen set.
class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void InitClueMode(bool isInstallPlay) = 0;
  virtual void InitTheme(bool isInstallPlay) = 0;
  virtual void DayChange() = 0;
  // Maps "Scene/main" through the theme.
  virtual std::string MainSceneName(const std::string& scene) = 0;
  // Starts building the main screen set with its activation held back.
  virtual void StartLoadingMainScreens(const std::string& sceneName) = 0;
  // Lets the main screen set activate (called once).
  virtual void ActivateMainScreens() = 0;
};

// Steps that do nothing (tools and tests without the main screens).
struct BareStartupSteps : StartupSteps {
  void InitClueMode(bool) override {}
  void InitTheme(bool) override {}
  void DayChange() override {}
  std::string MainSceneName(const std::string& scene) override { return scene; }
  void StartLoadingMainScreens(const std::string&) override {}
  void ActivateMainScreens() override {}
};

// What the start-up asks of the device: network requests, the host's clock
// (which the network time-outs count: real time on the desktop, the frames'
// virtual time in headless runs, so a hanging server costs a headless run the
// same few seconds of game time it costs a player), the SIM's country.
class StartupPlatform {
 public:
  virtual ~StartupPlatform() = default;
  virtual std::unique_ptr<HttpRequest> StartRequest(const std::string& url,
                                                    double timeoutSeconds) = 0;
  virtual double RealSeconds() const = 0;
  // Empty when the device has no telephony service.
  virtual std::string TelephonyCountryCode() const = 0;
};

// The device's own: HttpRequest::Start, the host's clock (the World's
// unscaled time), no SIM (a desktop).
struct SystemStartupPlatform : StartupPlatform {
  explicit SystemStartupPlatform(const engine::Clock& clock) : clock_(clock) {}
  std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double timeoutSeconds) override;
  double RealSeconds() const override { return clock_.UnscaledTime(); }
  std::string TelephonyCountryCode() const override { return {}; }

 private:
  const engine::Clock& clock_;
};

// The app-open advert.
class OpenAdvert {
 public:
  virtual ~OpenAdvert() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual bool IsShowing() const = 0;
  virtual engine::Sink<void()> Loaded() = 0;
  // The advert could not be loaded: the start-up goes on without waiting.
  virtual engine::Sink<void()> Failed() = 0;
};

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

  struct Setup {
    std::filesystem::path dataDir;   // holds "ws_config_online.json"
    std::string gameServer;          // base URL; empty: no download
    std::string reachabilityUrl;     // empty: no reachability check
    std::string appVersion = "1.0";  // parsed as a decimal number
  };

  // `openAd` may be null: no app-open advert is ever shown. The others
  // outlive the object.
  GameConfig(engine::KeyValueStore& store, const engine::Resources& resources, Setup setup,
             StartupSteps& steps, StartupPlatform& platform, OpenAdvert* openAd);

  // The start-up's reports: "PageLoading" (first run), "NetworkConnect".
  engine::Sink<void(const std::string& event)> Reports() { return reports_.AsSink(); }
  // Whether the reachability check succeeded.
  engine::Sink<void(bool success)> NetworkChecked() { return networkChecked_.AsSink(); }
  // The loading bar's fill, 0 to 1.
  engine::Sink<void(float)> Progress() { return progress_.AsSink(); }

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
  bool AdoptDownloaded(const std::string& body);

  engine::KeyValueStore& store_;
  Setup setup_;
  StartupSteps& steps_;
  StartupPlatform& platform_;
  OpenAdvert* openAd_;
  engine::Signal<void(const std::string&)> reports_;
  engine::Signal<void(bool)> networkChecked_;
  engine::Signal<void(float)> progress_;
  ConfigRecord record_;
  bool activated_ = false;
  bool downloadFinished_ = false;
  bool downloadSucceeded_ = false;
  engine::Connection openAdLoadedConnection_;
  engine::Connection openAdFailedConnection_;
};

}  // namespace letterfall
