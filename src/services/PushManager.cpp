/*
 * Runs the promotion from configuration to strip. LoadConfig picks a configuration, fetches or
 * just loads the tiles, and LoadTiles may schedule another round. Apart from that, OnScreenChange
 * puts an empty hidden panel under each new screen, and Push fills it with the pictures known by
 * then, so it has nothing to show until a load has finished. Loading and showing meet in shared
 * state: the adopted configuration, the tile paths and the list of installed apps. Shown reports
 * go through a queue that spaces them out, whereas clicks and new installs are raised at once.
 */
#include "services/PushManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "services/FlurryReport.h"

namespace letterfall {

// cache_ reads setup_.dataDir, not the moved-from parameter, which works because setup_ is
// declared before cache_ and so is initialized first.
PushManager::PushManager(engine::KeyValueStore& store, const engine::Resources& resources,
                         Setup setup, std::unique_ptr<PromotionPlatform> platform)
    : SingleInstance("PushManager"),
      store_(store),
      resources_(resources),
      setup_(std::move(setup)),
      platform_(std::move(platform)),
      cache_(setup_.dataDir) {}

void PushManager::OnStart() { StartCoroutine(LoadConfig()); }

void PushManager::Log(const std::string& line) const {
  if (logInfo) engine::LogInfo(line);
}

double PushManager::RealSeconds() const { return platform_->RealSeconds(); }

std::unique_ptr<HttpRequest> PushManager::StartRequest(const std::string& url,
                                                       double timeout) const {
  return platform_->StartRequest(url, timeout);
}

// Returns without waiting a frame if the request is already done. The request is held by
// reference, so the awaiting coroutine has to keep it alive; LoadConfig and DownloadTiles hold it
// in a local.
engine::Co PushManager::AwaitRequest(HttpRequest& request, double timeout) const {
  const double start = RealSeconds();
  while (!request.IsDone() && RealSeconds() - start <= timeout) co_await engine::NextFrame();
}

engine::Co PushManager::LoadConfig() {
  ++configLoads_;
  std::string text;
  bool downloaded = false;
  if (!setup_.configURL.empty()) {
    // The transfer gets 5 seconds and the wait 4, so the wait normally gives up first and the
    // failure is logged as a timeout.
    auto request = StartRequest(setup_.configURL, kConfigTimeout + 1);
    co_await AwaitRequest(*request, kConfigTimeout);
    std::string reason;
    if (request->Succeeded()) {
      text = request->Body();
      // A body that is no usable configuration counts as a failed download
      // and is never cached over the last good copy.
      downloaded = PushConfig::Parse(text, &reason).has_value();
      if (downloaded)
        cache_.WriteConfig(text);
      else
        engine::LogWarning("cross-promotion: the downloaded PushConfig is refused: " + reason);
    } else {
      engine::LogInfo("cross-promotion: PushConfig download failed: " +
                      (request->IsDone() ? request->Error() : std::string("timed out")));
    }
  }
  // Without a good download an empty text is passed, and AdoptConfig goes straight to the cached
  // copy.
  AdoptConfig(downloaded ? std::move(text) : std::string(), downloaded);
  // With no configuration from this load or an earlier one, isLoadOver_ stays false and Push keeps
  // returning -1.
  if (!pushConfig_) co_return;
  if (downloaded)
    co_await DownloadTiles();
  else
    LoadTiles();
}

// Tries the sources in order: download, cached copy, built-in resource. The first that parses
// wins.
void PushManager::AdoptConfig(std::string text, bool downloaded) {
  std::string reason;
  std::optional<PushConfig> parsed;
  if (downloaded) parsed = PushConfig::Parse(text, &reason);
  if (!parsed) {
    if (auto cached = cache_.ReadConfig()) {
      parsed = PushConfig::Parse(*cached, &reason);
      if (!parsed)
        engine::LogWarning("cross-promotion: the cached PushConfig is refused: " + reason);
    }
  }
  if (!parsed) {
    auto builtIn = resources_.ReadText(resourceURL, ".json");
    if (builtIn) parsed = PushConfig::Parse(*builtIn, &reason);
    if (!parsed) engine::LogWarning("cross-promotion: no usable PushConfig; no strip");
  }
  Log(downloaded ? "cross-promotion: using the downloaded list"
                 : "cross-promotion: no download; using the cached or shipped list");
  // Starts out true for a downloaded list, and DownloadTiles clears it on a failed tile. A cached
  // or built-in list leaves it false, which is what makes LoadTiles ask for another round.
  isAllAssetLoad_ = downloaded;
  // A reload that finds nothing usable keeps the configuration adopted before.
  if (!parsed) return;
  for (const std::string& name : parsed->refused)
    engine::LogWarning("cross-promotion: the entry \"" + name.substr(0, 60) +
                       "\" is not a package id; left out");
  pushConfig_ = std::move(parsed);
  // The game's own entry goes before CheckInstalls runs, so it is never counted in pushCount_ nor
  // given an install state.
  if (eliminateSelf) {
    auto& list = pushConfig_->PushList;
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [this](const PushItem& item) { return item.packageName == appPackageName; }),
        list.end());
  }
  CopyPanelSettings();
  CheckInstalls();
}

// Each mode copies just the fields it uses; the others keep their former values. Server mode reads
// pushConfig_, so a configuration has to be adopted first.
void PushManager::CopyPanelSettings() {
  psd_.SizeMode = SizeMode;
  psd_.DesignSize = DesignCellSize;
  switch (SizeMode) {
    case PushSizeMode::Auto:
      psd_.PanelHeight = PanelHeight;
      break;
    case PushSizeMode::Custom:
      psd_.PanelSize = PanelSize;
      psd_.CellSize = CellSize;
      psd_.CellSpacing = CellSpacing;
      break;
    case PushSizeMode::Server: {
      const PanelSetting& s = pushConfig_->panelSetting;
      psd_.PanelSize = {s.PanelWidth, s.PanelHeight};
      psd_.CellSize = {s.ItemWidth, s.ItemHeight};
      psd_.CellSpacing = {s.SpacingWidth, s.SpaceHeight};
      break;
    }
  }
}

// Compares each app with its stored state and rebuilds the list of those to leave out. An app
// already present at its first check is stored as 2 without a report, so a report means it
// appeared after having been stored as 1. Nothing here sets 2 back to 1, so an app removed later
// still counts as installed.
void PushManager::CheckInstalls() {
  engine::KeyValueStore& store = store_;
  installedList_.clear();
  for (const PushItem& item : pushConfig_->PushList) {
    const std::string& package = item.packageName;
    const bool installed = platform_->IsPackageInstalled(package);
    if (!store.HasKey(package)) {
      store.SetInt(package, installed ? kInstalled : kNotInstalled);
    } else if (store.GetInt(package) == kNotInstalled && installed) {
      store.SetInt(package, kInstalled);
      stateReports_.Raise(FlurryReport::kInstalled, package);
    }
    // Either flag, the list's or the item's, is enough to keep an installed app in the strip.
    if (!pushConfig_->PushMode_Install && !item.PushMode_Install &&
        store.GetInt(package) == kInstalled)
      installedList_.push_back(package);
  }
  // Six listed apps with two left out give 4. The subtraction cannot go below zero, since each
  // name left out comes from an entry of this list.
  pushCount_ = static_cast<int>(pushConfig_->PushList.size() - installedList_.size());
}

engine::Co PushManager::DownloadTiles() {
  cache_.EnsureFolder();
  Log("Start DownLoad Asset");
  // A copy: a later configuration load may replace the list meanwhile.
  const std::vector<PushItem> items = pushConfig_->PushList;
  for (const PushItem& item : items) {
    const std::string& package = item.packageName;
    auto cached = cache_.CachedSize(package);
    // A cached file of the announced size counts as current and is not fetched again. The
    // comparison in float is exact at these sizes, as whole numbers up to 2^24 fit.
    if (cached && static_cast<float>(*cached) == item.assetSize) continue;
    bool success = false;
    if (!setup_.serverURL.empty()) {
      auto request = StartRequest(setup_.serverURL + package, kTileTimeout + 1);
      co_await AwaitRequest(*request, kTileTimeout);
      // Holds the transfer's error first; StoreTile replaces it when the body arrived but was
      // refused.
      std::string reason = request->IsDone() ? request->Error() : "timed out";
      if (request->Succeeded()) success = cache_.StoreTile(package, request->Body(), &reason);
      if (!success) engine::LogWarning("cross-promotion: tile " + package + " not kept: " + reason);
    }
    // One missing tile is enough for another round, but the loop goes on, so the remaining tiles
    // still get their turn.
    if (!success) isAllAssetLoad_ = false;
    Log("DownLoad " + std::string(success ? "True" : "False") + ":" +
        std::string(PushAssetCache::kAssetFolder) + "/" + package);
  }
  LoadTiles();
}

void PushManager::LoadTiles() {
  // A tile downloaded again keeps its path, so this number is what tells the new picture from the
  // old one.
  ++tileVersion_;
  for (const PushItem& item : pushConfig_->PushList) {
    const std::string& package = item.packageName;
    std::string reason;
    auto path = cache_.LoadTile(package, &reason);
    if (!path) {
      // A tile that is simply not there yet is skipped quietly; the warning is for a file that
      // exists but was refused.
      if (cache_.CachedSize(package))
        engine::LogWarning("cross-promotion: tile " + package + " not used: " + reason);
      continue;
    }
    assetDic_[package] = *path;  // a reload replaces the picture
    Log("LoadAsset:" + package);
  }
  // Set even when no tile loaded: it means that a load has finished, not that there is something
  // to show. With DownLoadTimes at 4, the test below passes at 4, 3, 2, 1 and 0, which gives the
  // five repeats.
  isLoadOver_ = true;
  // Without a game server there is nothing to try again.
  if (isAllAssetLoad_ || setup_.configURL.empty()) return;
  // A cycle runs while the count before counting down is 0 or more.
  if (DownLoadTimes-- >= 0)
    Invoke("ReloadConfig", Interval, [this] { StartCoroutine(LoadConfig()); });
}

void PushManager::OnScreenChange(engine::Node* canvas) {
  if (!canvas) return;
  // The old tiles sit in the old panel's row, so they go with it and the map is emptied; Push then
  // builds new ones under the new panel.
  for (auto& [package, tile] : showedDic_)
    if (engine::Node* node = tile.Get()) node->Destroy();
  showedDic_.clear();
  if (PushPanelCtrl* old = panel_.Get()) old->Destroy();
  canvas_ = canvas;
  PushPanelCtrl* panel = canvas->CreateChild<PushPanelCtrl>();
  panel->SetActive(false);
  panel->SetAsLastSibling();
  panel_ = panel;
  if (showMode == ShowMode::Auto) Invoke("AutoPush", Delay, [this] { Push(); });
}

// Adds missing tiles, drops stale ones, then counts what really stands in the row. It can be
// called again at any time: PushOne skips packages already shown.
int PushManager::Push() {
  PushPanelCtrl* panel = panel_.Get();
  if (!panel || !isLoadOver_ || !pushConfig_ || pushCount_ < pushConfig_->minPushCount) return -1;
  if (ShowedCount() != pushCount_)
    for (const PushItem& item : pushConfig_->PushList) PushOne(item.packageName);
  // Tiles of apps installed since they were added leave the row.
  for (auto it = showedDic_.begin(); it != showedDic_.end();) {
    // A reference also tests false when its node is gone, for instance destroyed along with a
    // screen; such entries are erased so that PushOne can build them again.
    bool excluded = std::count(installedList_.begin(), installedList_.end(), it->first) > 0;
    if (excluded || !it->second) {
      if (engine::Node* node = it->second.Get()) node->Destroy();
      it = showedDic_.erase(it);
    } else {
      ++it;
    }
  }
  // Collected by walking the row rather than the map, so the names follow the row's order and
  // tiles being destroyed are not counted.
  std::vector<std::string> shown;
  for (engine::Node* tile : panel->contentGLG->Children())
    for (auto& [package, node] : showedDic_)
      if (node.Get() == tile && !tile->IsDestroying()) shown.push_back(package);
  const int count = static_cast<int>(shown.size());
  // The strip needs more tiles than the minimum: with minPushCount 3, three tiles hide it and four
  // show it. With 0 it still takes one tile.
  if (count <= pushConfig_->minPushCount) {
    panel->Hide();
    return -1;
  }
  // Only tiles a player gets to see are reported as shown.
  for (const std::string& package : shown) {
    // Each tile moves to a drawn place from 0 to count - 1. The loop runs over the copied names,
    // so moving nodes does not disturb it.
    if (pushConfig_->PushMode_random)
      showedDic_[package]->SetSiblingIndex(platform_->RandomRange(0, count));
    QueueShownReport(package);
  }
  // Laid out from the row's final order, then slid in.
  float width = 1080;
  if (engine::Node* canvas = canvas_.Get()) width = canvas->Size().x;
  panel->LayOut(psd_, width);
  panel->Show();
  return count;
}

// Does nothing for an app with no loaded picture, with a tile already up, or left out as
// installed. It uses the panel unchecked, relying on Push having checked it.
void PushManager::PushOne(const std::string& package) {
  auto asset = assetDic_.find(package);
  if (asset == assetDic_.end() || showedDic_.count(package) ||
      std::count(installedList_.begin(), installedList_.end(), package))
    return;
  PushPanelCtrl* panel = panel_.Get();
  // A white card with a soft shadow, the app's picture inset in it.
  engine::Node* tile = panel->contentGLG->CreateChild<engine::RoundedRect>(
      "PushTile_" + package, engine::Paint::Solid(engine::Color(1, 1, 1, 1)), 28.0f);
  // The card is built at the design size and scaled as a whole to the cell, so the insets and
  // corner radii below are in design units.
  tile->SetSize(psd_.DesignSize);
  tile->localScale = PushPanelCtrl::CellScale(psd_);
  tile->touchable = true;
  auto* shadow = tile->CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0.1f, 0.15f, 0.3f, 0.25f)), 28.0f);
  shadow->StretchToParent();
  shadow->sizeDelta = {10, 10};
  shadow->anchoredPosition = {0, -6};
  shadow->softness = 10;
  shadow->SetAsFirstSibling();
  auto* face = tile->CreateChild<engine::RoundedRect>(
      "Face", engine::Paint::Solid(engine::Color(1, 1, 1, 1)), 28.0f);
  face->StretchToParent();
  auto* picture = face->CreateChild<engine::Image>("Picture");
  picture->StretchToParent();
  // Ten units of white on each side: a 220-unit card holds a 200-unit picture.
  picture->sizeDelta = {-20, -20};
  picture->file = asset->second.string();
  picture->fileVersion = tileVersion_;
  picture->preserveAspect = true;
  // The package is captured by copy, because the parameter refers into a list that a reload may
  // replace while the tile is still up.
  tile->onClick
      .Connect([this, package](const engine::PointerEvent&) {
        platform_->OpenStorePage(package);
        stateReports_.Raise(FlurryReport::kClicked, package);
      })
      .Release();
  showedDic_[package] = tile;
}

void PushManager::Pull() {
  if (PushPanelCtrl* panel = panel_.Get()) panel->Hide();
}

// Just the report that finds the queue empty starts the timer; SendNextReport keeps it going.
// Three tiles shown together are reported after about 5, 10 and 15 seconds.
void PushManager::QueueShownReport(const std::string& package) {
  const bool idle = reports_.empty();
  reports_.push_back(package);
  if (idle) Invoke("SendShownReport", kReportInterval, [this] { SendNextReport(); });
}

void PushManager::SendNextReport() {
  if (reports_.empty()) return;
  // Raised before the entry is popped, so a listener that queues another report finds the queue
  // filled and starts no second timer.
  stateReports_.Raise(FlurryReport::kShown, reports_.front());
  reports_.pop_front();
  if (!reports_.empty()) Invoke("SendShownReport", kReportInterval, [this] { SendNextReport(); });
}

}  // namespace letterfall
