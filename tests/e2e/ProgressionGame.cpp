// The real game, headless, from the loading screen on: the start-up
// controller with its configuration download (from --server, if given), the
// game's screens and the progression screens, then a driver script. Used by
// the progression end-to-end scripts; exits as the script driver does.
// Usage: e2e_progression_game --resources DIR --data-dir DIR --script FILE
//        [--server URL] [--device-language NAME]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameBootstrap.h"
#include "app/HeadlessHost.h"
#include "app/ScriptDriver.h"
#include "content/ContentStores.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SqliteStore.h"
#include "progress/GameSetting.h"
#include "progression/ProgressionScreens.h"
#include "screens/ApplicationSceneManager.h"
#include "services/GameConfig.h"
#include "services/LoadingView.h"

using namespace letterfall;

int main(int argc, char** argv) {
  std::string resources = "assets", data, script, server, language = "English";
  // Options come in pairs, so the loop stops when a last option has no value. With the four
  // arguments "prog --script f --server", i = 1 reads the script, then i = 3 fails 3 + 1 < 4 and
  // --server is dropped. An unknown option is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--resources")
      resources = argv[i + 1];
    else if (option == "--data-dir")
      data = argv[i + 1];
    else if (option == "--script")
      script = argv[i + 1];
    else if (option == "--server")
      server = argv[i + 1];
    else if (option == "--device-language")
      language = argv[i + 1];
  }
  if (data.empty() || script.empty()) {
    std::fputs("usage: e2e_progression_game --resources DIR --data-dir DIR --script FILE\n",
               stderr);
    return 2;
  }
  // Has to come before the log is opened, because the log file is placed inside this directory.
  std::filesystem::create_directories(data);
  engine::Log::SetFile(std::filesystem::path(data) / "log.txt");
  // A fixed seed makes the draws from this generator repeat from run to run.
  engine::Random::Current().Seed(1);
  engine::SqliteStore store(data);
  app::HostConfig config;
  config.resourcesRoot = resources;
  config.dataDir = data;
  config.deviceLanguage = language;
  app::HeadlessHost host(config);
  std::string error;
  if (!host.Start(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  engine::World& world = host.GetWorld();
  auto* loading = world.Root().CreateChild<LoadingView>(1080.0f / 1920.0f);
  ProgressionScreens::Built built;
  std::unique_ptr<app::GameBootstrap> game;
  // The callbacks below capture this variable by reference, since they are written before the node
  // exists. They may read it only after the CreateChild call further down has returned.
  GameConfig* startup = nullptr;
  bool switched = false;

  GameConfig::Sources sources;
  sources.store = &store;
  sources.resources = &host.GetResources();
  sources.dataDir = data;
  sources.gameServer = server;
  // Builds the game before the progression screens, because those take their content from it. The
  // result goes into game and built, which outlive the callback and which the probe reads later.
  sources.startLoadingMainScreens = [&](const std::string&) {
    app::GameBootstrap::Options options;
    options.deviceLanguage = language;
    options.enterPlayAtStart = false;
    game = std::make_unique<app::GameBootstrap>(host, store, options);
    engine::Node& root = world.Root();
    ProgressionScreens::Sources screens;
    screens.content = &game->Content();
    screens.store = &store;
    screens.settings = GameSetting::Instance;
    // Passed as a function so that the screens get the configuration that startup holds at the
    // moment they ask, not the one from when they were built.
    screens.config = [&startup]() -> const ConfigClass& { return startup->config(); };
    screens.screensLayer = root.FindChild("Screens");
    screens.popupsLayer = root.FindChild("Popups");
    screens.coinTarget = root.FindDescendant("CoinTarget");
    screens.startup = startup;
    built = ProgressionScreens::Build(screens);
    // The loading screen stays in front until the main set takes over.
    loading->SetAsLastSibling();
  };
  sources.activateMainScreens = [&] {
    // A second call does nothing. A call before the game is built returns without setting
    // switched, so a later call can still make the switch.
    if (switched || !game) return;
    switched = true;
    loading->Destroy();
    ApplicationSceneManager::Instance->SwitchToHomeScene();
  };
  startup = world.Root().CreateChild<GameConfig>(sources);
  startup->jinduBar = [loading](float p) { loading->SetProgress(p); };

  std::ifstream in(script);
  if (!in) return 1;
  // The probe is the game once it exists; until then the dump has no game fields.
  struct LateProbe : app::GameProbe {
    // Points at the owner, not at the game, because game is still empty here and is filled when
    // the start-up callback runs.
    std::unique_ptr<app::GameBootstrap>* game;
    const ProgressionScreens::Built* screens;
    void FillDump(app::DumpValue& dump) const override {
      if (!*game) return;
      (*game)->FillDump(dump);
      for (const auto& field : ProgressionScreens::DumpFields(*screens)) {
        // A group that the game has already filled keeps its fields and gains the new ones; an
        // object is created just where the group is missing.
        if (!dump.Has(field.group)) dump[field.group] = app::DumpValue::Object();
        dump[field.group][field.field] = field.value;
      }
    }
    std::vector<app::TrayKeyInfo> TrayKeys() const override {
      return *game ? (*game)->TrayKeys() : std::vector<app::TrayKeyInfo>{};
    }
  } probe;
  probe.game = &game;
  probe.screens = &built;
  app::ScriptDriver driver(host, &probe);
  host.Frame(engine::World::kFrameTime);
  int code = driver.Run(in);
  if (code != 0) std::fprintf(stderr, "script %s\n", driver.Error().c_str());
  // Drops the game while the host, the store and the driver still exist. The exit code was taken
  // before this, and the probe now finds an empty pointer.
  game.reset();
  return code;
}
