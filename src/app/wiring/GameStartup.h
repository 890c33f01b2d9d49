#pragma once
// The game from launch: the loading screen and the start-up controller
// GameConfig (configuration download and its fallbacks), then, when it asks
// for them, the main screens (GameBootstrap: content, progress, puzzle core,
// play screen) with the progression screens on top, and the switch to the
// home screen when the loading is over. Answers the script driver as the
// game's probe once the main screens exist. Owns the game objects; the nodes
// belong to the host's World.
#include <memory>
#include <string>
#include <vector>

#include "app/hosts/GameHost.h"
#include "app/tools/GameProbe.h"
#include "engine/Coroutine.h"
#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "services/GameConfig.h"

namespace letterfall {
class ADClient;
class FlurryManager;
class LoadingView;
class PushManager;
class SoundManager;
class ThemeManager;
}  // namespace letterfall

namespace letterfall::app {

class GameBootstrap;

class GameStartup : public GameProbe, private StartupSteps {
 public:
  struct Options {
    std::string deviceLanguage;   // English name; empty: the host's
    std::string gameServer;       // base URL of the game server; empty: no download
    std::string reachabilityUrl;  // a public page the start-up checks; empty: no check
    // The main screens are built beside the loading screen (the content read
    // on a worker); off, they are built in one frame, at the same frame of
    // every run (scripts, whose frames do not wait for a worker).
    bool buildBeside = true;
  };

  // `sounds` plays the interface sounds of the main screens (the host made it
  // before the loading screen).
  GameStartup(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds, Options options);
  ~GameStartup() override;
  GameStartup(const GameStartup&) = delete;
  GameStartup& operator=(const GameStartup&) = delete;

  // True when the main screens could not be built (the shipped content is
  // unreadable); the host has been asked to quit and Error() says why.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // An interface text in the player's language (the fallback until the
  // texts are loaded).
  std::string Text(const std::string& key, const std::string& fallback) const;

  void FillDump(DumpValue& dump) const override;
  std::vector<TrayKeyInfo> TrayKeys() const override;
  std::vector<LayoutPart> LayoutParts() const override;
  void AwaitWordTables() const override;

  // The main screens, once built (else null).
  const GameBootstrap* Game() const;
  GameBootstrap* Game();

 private:
  // The main screens are built from the frame after the one that asks for
  // them, in steps (the content is read on a worker meanwhile), so that the
  // loading screen keeps its frames; activation finishes them at once if it
  // comes first.
  static engine::Co BuildMainScreensNextFrame(GameStartup* self);
  void StartMainScreens(bool inSteps);
  void BuildMainScreens();
  void MainScreensBuilt();
  bool Built() const;

  // ---- The start-up controller's steps ----
  void InitClueMode(bool isInstallPlay) override;
  void InitTheme(bool isInstallPlay) override;
  void DayChange() override;
  std::string MainSceneName(const std::string& scene) override;
  void StartLoadingMainScreens(const std::string& sceneName) override;
  void ActivateMainScreens() override;

  GameHost& host_;
  SoundManager& sounds_;
  engine::KeyValueStore& store_;
  Options options_;
  SystemStartupPlatform platform_;
  // Made at launch, nodes of the World; handed to the main screens.
  ADClient* ads_ = nullptr;
  FlurryManager* analytics_ = nullptr;
  PushManager* promotion_ = nullptr;
  std::unique_ptr<OpenAdvert> openAd_;
  LoadingView* loading_ = nullptr;
  GameConfig* startup_ = nullptr;
  std::unique_ptr<ThemeManager> theme_;  // chosen at launch, for the run
  std::unique_ptr<GameBootstrap> game_;
  bool built_ = false;  // the main screens are done (built or failed)
  bool switched_ = false;
  std::string error_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall::app
