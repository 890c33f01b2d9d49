#pragma once
// PushManager: the cross-promotion. It loads the promotion configuration
// (downloaded from the game server, else the cached copy, else the built-in
// "Config/PushConfig"), keeps each promoted app's tile picture in the data
// folder, tracks which promoted apps are installed (store key per package:
// 1 not installed when first checked, 2 installed), builds the strip under
// the screen shown (PushPanelCtrl) and announces shows, clicks and new
// installs (StateReports, sent on by FlurryReport). What it needs of the
// platform (downloads, real seconds, installed apps, store pages, a random
// draw) it asks a PromotionPlatform it owns. Push() shows the strip when enough tiles are
// there; the completion screen asks for it. Downloads that did not all
// succeed are tried again, every `Interval` seconds, five cycles at most.
// Network waits count real seconds, as the start-up's do. One instance,
// registered as Instance, made with the loading screen and kept for the run.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "services/HttpRequest.h"
#include "services/PushAssetCache.h"
#include "services/PushConfig.h"
#include "services/PushPanelCtrl.h"

namespace letterfall {

// What the cross-promotion needs of the platform, implemented by the
// composition root (and by fakes in tests).
class PromotionPlatform {
 public:
  virtual ~PromotionPlatform() = default;
  virtual std::unique_ptr<HttpRequest> StartRequest(const std::string& url,
                                                    double timeoutSeconds) = 0;
  // Seconds of the host's clock (the network waits count them): real time on
  // the desktop, the frames' virtual time in headless runs.
  virtual double RealSeconds() const = 0;
  virtual bool IsPackageInstalled(const std::string& package) const = 0;
  virtual void OpenStorePage(const std::string& package) = 0;  // a tile's click
  // A draw in [lo, hi), for the random tile order.
  virtual int RandomRange(int lo, int hi) = 0;
};

class PushManager : public engine::SingleInstance<PushManager> {
 public:
  static constexpr double kConfigTimeout = 4.0;
  static constexpr double kTileTimeout = 8.0;
  static constexpr double kReportInterval = 5.0;
  static constexpr int kNotInstalled = 1;
  static constexpr int kInstalled = 2;

  enum class ShowMode { Auto = 0, Custom = 1 };

  struct Setup {
    std::filesystem::path dataDir;  // "PushConfig", "PushAsset/"
    std::string configURL;          // the configuration's address; empty: no download
    std::string serverURL;          // tiles are serverURL + package id; empty: none downloaded
  };

  // Settings (constructed defaults; the start-up may set others before Start).
  bool logInfo = false;
  engine::Vector2 DesignCellSize{220, 220};
  PushSizeMode SizeMode = PushSizeMode::Server;
  engine::Vector2 PanelSize{1080, 200};
  engine::Vector2 CellSize{220, 220};
  engine::Vector2 CellSpacing{10, 10};
  float PanelHeight = 200;
  ShowMode showMode = ShowMode::Custom;
  double Delay = 1.0;
  std::string resourceURL = "Config/PushConfig";
  bool eliminateSelf = true;
  std::string appPackageName = "org.quillmaze.search";
  int DownLoadTimes = 4;
  double Interval = 45.0;

  // The install states are kept in `store`, the built-in configuration read
  // from `resources`; both outlive the manager.
  PushManager(engine::KeyValueStore& store, const engine::Resources& resources, Setup setup,
              std::unique_ptr<PromotionPlatform> platform);

  // A tile shown, clicked or its app found installed (FlurryReport's types).
  engine::Sink<void(int type, const std::string& package)> StateReports() {
    return stateReports_.AsSink();
  }

  // Builds and shows the strip: the number of tiles shown, or -1.
  int Push();
  // Hides the strip if it is shown.
  void Pull();
  // A new screen is shown: a new hidden strip under `canvas` (null: keep the old one).
  void OnScreenChange(engine::Node* canvas);

  int ShowedCount() const { return static_cast<int>(showedDic_.size()); }
  engine::Node* GetCanvas() const { return canvas_.Get(); }
  const PanelSettingData& GetPanelSettingData() const { return psd_; }
  PushPanelCtrl* Panel() const { return panel_.Get(); }
  const std::optional<PushConfig>& Config() const { return pushConfig_; }
  int PushCount() const { return pushCount_; }
  bool IsLoadOver() const { return isLoadOver_; }
  bool IsAllAssetLoad() const { return isAllAssetLoad_; }
  const std::vector<std::string>& InstalledList() const { return installedList_; }
  bool HasTile(const std::string& package) const { return assetDic_.count(package) > 0; }
  size_t PendingReports() const { return reports_.size(); }
  // The configuration loads (also the reload cycles) done so far.
  int ConfigLoads() const { return configLoads_; }

 protected:
  void OnStart() override;

 private:
  engine::Co LoadConfig();
  engine::Co DownloadTiles();
  void LoadTiles();
  void AdoptConfig(std::string text, bool downloaded);
  void CopyPanelSettings();
  void CheckInstalls();
  void PushOne(const std::string& package);
  void QueueShownReport(const std::string& package);
  void SendNextReport();
  std::unique_ptr<HttpRequest> StartRequest(const std::string& url, double timeout) const;
  // Waits, frame by frame, until `request` is done or `timeout` real seconds passed.
  engine::Co AwaitRequest(HttpRequest& request, double timeout) const;
  double RealSeconds() const;
  void Log(const std::string& line) const;

  engine::KeyValueStore& store_;
  const engine::Resources& resources_;
  Setup setup_;
  std::unique_ptr<PromotionPlatform> platform_;
  engine::Signal<void(int, const std::string&)> stateReports_;
  PushAssetCache cache_;
  std::optional<PushConfig> pushConfig_;
  PanelSettingData psd_;
  std::map<std::string, std::filesystem::path> assetDic_;  // package -> tile picture
  std::map<std::string, engine::NodeRef<engine::Node>> showedDic_;
  std::vector<std::string> installedList_;
  int pushCount_ = 0;
  bool isLoadOver_ = false;
  bool isAllAssetLoad_ = false;
  int configLoads_ = 0;
  uint64_t tileVersion_ = 0;
  std::deque<std::string> reports_;
  engine::NodeRef<engine::Node> canvas_;
  engine::NodeRef<PushPanelCtrl> panel_;
};

}  // namespace letterfall
