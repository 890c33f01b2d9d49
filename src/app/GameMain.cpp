#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/tools/Commands.h"
#if defined(__EMSCRIPTEN__)
#include "app/hosts/BrowserHost.h"
#include "app/wiring/GameBootstrap.h"
#include "content/ContentStores.h"
#else
#include "app/hosts/DesktopHost.h"
#endif
#include "app/hosts/GameOptions.h"
#include "app/hosts/HeadlessHost.h"
#include "app/hosts/KeyboardButtons.h"
#include "app/hosts/KeyboardSwipe.h"
#include "app/hosts/QuitSignal.h"
#include "app/hosts/SingleLaunch.h"
#include "app/tools/ScriptDriver.h"
#include "app/tools/StartupMilestones.h"
#include "app/tools/StoreTrace.h"
#include "app/wiring/GameStartup.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SqliteStore.h"
#include "play/PlayLook.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"
#include "progress/ProgressReset.h"

namespace letterfall::app {

namespace {

// Follows the Linux link to the running binary. If it cannot be read, a path in the current folder
// stands in, so the resource search still has a starting point.
std::filesystem::path ExecutablePath() {
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() / "letterfall" : path;
}

// What a running game owns, torn down in reverse order of the members: the
// keyboard and the game before the host, the host (whose tree refers to the
// store) before the store.
struct GameSession {
  explicit GameSession(const std::filesystem::path& dataDir) : store(dataDir) {}
  engine::SqliteStore store;
  std::unique_ptr<SingleLaunch> launch;  // the desktop's claim on the data folder
  std::unique_ptr<GameHost> host;
  std::unique_ptr<GameStartup> game;
  std::unique_ptr<KeyboardSwipe> keyboard;
  std::unique_ptr<KeyboardButtons> keyboardButtons;
  engine::Connection saveFailed;
};

// The settings' reset, once the run has ended: the game and its host go
// first, so nothing writes the old progress back, then the store forgets it.
// A window starts the game again in this process's place; a script run ends
// there (its checks read the store).
int StartAfresh(std::unique_ptr<GameSession> session, bool scripted, const Args& args) {
  session->keyboardButtons.reset();
  session->keyboard.reset();
  session->game.reset();
  session->host.reset();
  ProgressReset::ForgetProgress(session->store);
  engine::LogInfo("progress: forgotten at the player's request; the game starts afresh");
  if (scripted) return 0;
#if defined(__EMSCRIPTEN__)
  return 0;
#else
  session.reset();  // the store closed and the folder's claim let go before the new start
  std::string program = ExecutablePath().string();
  std::vector<std::string> words = args;
  std::vector<char*> argv{program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  engine::LogError(std::string("reset: cannot start the game again: ") + std::strerror(errno));
  return 1;
#endif
}

}  // namespace

int RunGame(const Args& args) {
  GameOptions options;
  std::string error;
  if (!GameOptions::Parse(args, &options, &error)) {
    std::fprintf(stderr, "letterfall: %s\n%s", error.c_str(), GameOptions::Usage());
    return 2;
  }
  if (options.version) {
    std::printf("%s\n", GameOptions::Version());
    return 0;
  }
  if (options.help) {
    std::printf("%s\n%s", GameOptions::Usage(), GameOptions::Help());
    return 0;
  }

  HostConfig config;
  config.resourcesRoot = engine::Resources::Locate(
      options.resources ? std::optional<std::filesystem::path>(*options.resources) : std::nullopt,
      ExecutablePath());
  config.dataDir =
      options.dataDir ? std::filesystem::path(*options.dataDir) : engine::DefaultDataFolder();
  config.deviceLanguage = options.deviceLanguage.value_or("");
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  // A folder given by hand that cannot serve is a mistake to report, not
  // something to work around (an empty --data-dir would mean the current folder).
  std::error_code ec;
  if (options.resources && (options.resources->empty() ||
                            !std::filesystem::exists(config.resourcesRoot / "settings.json", ec))) {
    std::fprintf(stderr,
                 "letterfall: --resources \"%s\" is not a resources folder (no settings.json)\n",
                 options.resources->c_str());
    return 2;
  }
  if (options.dataDir && options.dataDir->empty()) {
    std::fprintf(stderr, "letterfall: --data-dir needs a folder, not an empty name\n");
    return 2;
  }
  std::filesystem::create_directories(config.dataDir, ec);
  if (!std::filesystem::is_directory(config.dataDir, ec)) {
    std::fprintf(stderr, "letterfall: the data folder %s cannot be made or is not a folder\n",
                 config.dataDir.c_str());
    return 2;
  }
  InstallQuitSignalHandlers();
  engine::Log::SetFile(config.dataDir / "log.txt");
  // The terminal shows warnings and errors; a developer may ask for more.
  if (const char* level = std::getenv("LETTERFALL_LOG_LEVEL")) {
    std::string_view asked(level);
    engine::Log::SetStderrMinimumLevel(asked == "debug"  ? engine::LogLevel::Debug
                                       : asked == "info" ? engine::LogLevel::Info
                                                         : engine::LogLevel::Warning);
  }
  if (options.seed) engine::Random::Current().Seed(*options.seed);

#if !defined(__EMSCRIPTEN__)
  // One window per data folder: a second launch shows the running one, before
  // it touches the folder's store.
  std::unique_ptr<SingleLaunch> launch;
  if (!options.headless) {
    launch = std::make_unique<SingleLaunch>(config.dataDir);
    if (launch->AnotherIsRunning()) {
      std::printf("letterfall: already running; its window was brought to the front\n");
      return 0;
    }
  }
#endif
  // The store outlives the host, whose tree holds references to it. In the
  // browser the page goes on running frames after this function returns, so
  // the session is then handed to it rather than torn down.
  auto session = std::make_unique<GameSession>(config.dataDir);
#if !defined(__EMSCRIPTEN__)
  session->launch = std::move(launch);
#endif
  engine::SqliteStore& store = session->store;
  config.store = &store;
  config.windowSizeGiven = options.windowSizeGiven;
  StoreTrace trace(store);
  std::unique_ptr<GameHost>& host = session->host;
  if (options.headless)
    host = std::make_unique<HeadlessHost>(config);
  else
#if defined(__EMSCRIPTEN__)
    host = std::make_unique<BrowserHost>(config);
#else
    host = std::make_unique<DesktopHost>(config, *session->launch);
#endif
  if (!host->Start(&error)) {
    std::fprintf(stderr, "letterfall: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = host->GetWorld();
  if (options.now) {
    engine::World* w = &world;
    host->Clock().StartAt(*engine::DateTime::ParseIso(*options.now), [w] { return w->Time(); });
  }

  // The game itself: the loading screen first, then the main screens.
  engine::Node& root = world.Root();
  auto* sounds = root.CreateChild<SoundManager>(store, host->Audio());
  root.CreateChild<BGMControl>(store, host->Audio());
  engine::Settings settings = engine::Settings::Load(config.resourcesRoot, config.dataDir);
#if defined(__EMSCRIPTEN__)
  // A page may only fetch from servers that allow it (CORS), so a public page
  // would always look unreachable: the browser checks only a page set for it.
  const std::string reachability = settings.GetString("browser.reachability_url");
#else
  const std::string reachability = settings.GetString("reachability_url");
#endif
  session->game = std::make_unique<GameStartup>(
      *host, store, *sounds,
      GameStartup::Options{config.deviceLanguage, settings.GetString("game_server"), reachability,
                           !options.script});
  GameStartup& game = *session->game;
  // A read-only folder or a store that could not be opened: the player is
  // told that this session's progress will not last; a disk that fills up
  // later, that it waits in memory.
  if (!store.CanSave()) host->ShowNotice("Progress cannot be saved: " + store.SaveProblem());
  session->saveFailed = store.SaveFailed().Connect([&host] {
    host->ShowNotice(
        "Progress cannot be saved right now (is the disk full?); it is kept and "
        "saved as soon as it can be");
  });
  StartupMilestones::InstallIfAsked(*host, game);
  // The typed word takes its keys first; the buttons get what it leaves.
  session->keyboard = std::make_unique<KeyboardSwipe>(host->Input(), game);
  session->keyboardButtons = std::make_unique<KeyboardButtons>(host->Input(), world);
  host->frameColor = [] { return PlayLook::Current().seriesColor; };
  host->texts = [&game](const std::string& key, const std::string& fallback) {
    return game.Text(key, fallback);
  };
  const GameProbe* probe = &game;

  int code = 0;
  if (options.script) {
    // A folder or FIFO is no script (a FIFO would also block here).
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(*options.script, ec);
    std::ifstream script;
    if (regular) script.open(*options.script);
    if (!regular || !script) {
      std::fprintf(stderr, "letterfall: cannot read the script %s\n", options.script->c_str());
      return 1;
    }
    ScriptDriver driver(*host, probe);
    driver.afterCommand = [&trace](int line) { trace.Mark(line); };
    // The first frame runs before the first command, as when a player starts.
    host->Frame(engine::World::kFrameTime);
    code = driver.Run(script);
    if (code != 0) std::fprintf(stderr, "letterfall: script %s\n", driver.Error().c_str());
  } else {
#if defined(__EMSCRIPTEN__)
    auto& browser = static_cast<BrowserHost&>(*host);
    browser.ExposeDriver(probe);
    GameStartup* started = &game;
    browser.languageCode = [started] {
      GameBootstrap* bootstrap = started->Game();
      return bootstrap ? std::string(bootstrap->Content().Language().GetLanguageName())
                       : std::string();
    };
    host->RunUntilQuit();  // returns at once: the browser calls the frames
    session.release();     // owned by the page from now on
    return 0;
#else
    code = host->RunUntilQuit();
#endif
  }
  world.Quit();
  if (game.Failed()) {
    std::fprintf(stderr, "letterfall: %s\n", game.Error().c_str());
    return 1;
  }
  if (host->AfreshAsked()) return StartAfresh(std::move(session), options.script.has_value(), args);
  return code;
}

}  // namespace letterfall::app
