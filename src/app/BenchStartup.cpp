// `letterfall bench startup`: runs the start-up five times, each in a fresh
// process on a fresh data folder (no game server, English), and prints the
// medians of its milestones in milliseconds since process start, next to
// the loading screen's own timed floor measured on a virtual clock.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BenchCommands.h"
#include "app/GameBootstrap.h"
#include "app/HeadlessHost.h"
#include "content/ContentStores.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"
#include "engine/World.h"
#include "progress/GameSetting.h"
#include "progression/HomeViewController.h"
#include "screens/ApplicationSceneManager.h"
#include "services/GameConfig.h"
#include "services/LoadingView.h"

namespace letterfall::app {

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Taken while the executable's globals are set up: as close to the process
// start as the program itself can see.
const Clock::time_point kProcessStart = Clock::now();

// Odd, so the median is a measured value: the third of five after sorting.
constexpr int kRuns = 5;
// Marks the child process. Only its presence is tested, not its value.
constexpr const char* kOnceVariable = "LETTERFALL_BENCH_STARTUP_ONCE";
// The names RunOnce prints, in this order. They must match the keys it records, and their number
// is the 5 it compares against.
const char* const kKeys[] = {"first_frame_ms", "content_ready_ms", "main_screens_ms",
                             "tables_published_ms", "home_frame_ms"};

double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(Clock::now() - kProcessStart).count();
}

fs::path ResourcesFrom(const Args& args) {
  // Stops one short of the end, so a trailing --resources without a value is ignored. The first
  // match wins.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--resources") return args[i + 1];
  std::error_code ec;
  return engine::Resources::Locate(std::nullopt, fs::read_symlink("/proc/self/exe", ec));
}

// The loading screen's timed steps alone (instant download, no advert), plus
// the home screen's 0.1 s appearance delay, on a virtual clock of 1 ms frames.
double LoadingFloorMs(const fs::path& resources) {
  engine::Log::SetEchoToStderr(false);
  engine::World world;
  engine::MemoryStore store;
  engine::Resources res(resources);
  // Negative means not yet activated; the callback below replaces it with the virtual time.
  double activatedAt = -1;
  GameConfig::Sources sources;
  sources.store = &store;
  sources.resources = &res;
  sources.activateMainScreens = [&] { activatedAt = world.Time(); };
  world.Root().CreateChild<GameConfig>(sources);
  while (activatedAt < 0 && world.Time() < 10) world.Step(0.001);
  // Activation at 2.0 s gives (2.0 + 0.1) * 1000 = 2100. Without activation within 10 virtual
  // seconds the result is -900.
  return (activatedAt + 0.1) * 1000;
}

// One start-up in this process; prints one line of "key value" pairs.
int RunOnce(const fs::path& resources) {
  engine::Log::SetEchoToStderr(false);
  std::string pattern = (fs::temp_directory_path() / "letterfall-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  fs::path data = pattern;
  // A key is present once its milestone is reached, so each is recorded only the first time.
  std::map<std::string, double> at;
  {
    // The enclosing block closes the host and store before the data folder is removed.
    HostConfig config;
    config.resourcesRoot = resources;
    config.dataDir = data;
    config.deviceLanguage = "English";
    HeadlessHost host(config);
    std::string error;
    if (!host.Start(&error)) {
      std::fprintf(stderr, "letterfall: %s\n", error.c_str());
      return 1;
    }
    engine::SqliteStore store(data);
    engine::World& world = host.GetWorld();
    engine::Vector2 screen = host.ScreenSize();
    // Width over height; 0.5625 is 9:16, used when the height is zero and cannot divide.
    auto* loading =
        world.Root().CreateChild<LoadingView>(screen.y > 0 ? screen.x / screen.y : 0.5625f);
    std::unique_ptr<GameBootstrap> game;
    // The callbacks only set flags. The loop below acts on them after host.Frame has returned, so
    // screens are not built or destroyed from inside a callback.
    bool loadRequested = false, activated = false, switched = false;
    GameConfig::Sources sources;
    sources.store = &store;
    sources.resources = &host.GetResources();
    sources.dataDir = data;
    sources.startLoadingMainScreens = [&](const std::string&) { loadRequested = true; };
    sources.activateMainScreens = [&] { activated = true; };
    auto* startup = world.Root().CreateChild<GameConfig>(sources);
    startup->progressBar = [loading](float p) { loading->SetProgress(p); };

    Clock::time_point last = Clock::now();
    // Gives up after 20 seconds of real time; milestones not reached by then are printed as -1.
    for (long frame = 0; MsSinceStart() < 20000; ++frame) {
      Clock::time_point now = Clock::now();
      // The virtual clock follows real time, as on the desktop.
      double dt = std::max(1e-6, std::chrono::duration<double>(now - last).count());
      last = now;
      // Almost no time has passed before the first frame, so it gets a normal frame's step
      // instead.
      host.Frame(frame == 0 ? engine::World::kFrameTime : dt);
      if (frame == 0) at["first_frame_ms"] = MsSinceStart();
      if (loadRequested && !game) {
        GameBootstrap::Options options;
        options.deviceLanguage = "English";
        options.enterPlayAtStart = false;
        options.config = [startup]() -> const ConfigClass& { return startup->config(); };
        options.configReady = [startup] { return startup->Ready(); };
        options.startup = startup;
        game = std::make_unique<GameBootstrap>(host, store, options);
        if (!game->Ready()) return 1;
        at["content_ready_ms"] = MsSinceStart();
      }
      // Activation can be signalled before the game exists; the switch then waits for it.
      if (activated && game && !switched) {
        switched = true;
        loading->Destroy();
        ApplicationSceneManager::Instance->SwitchToHomeScene();
        at["main_screens_ms"] = MsSinceStart();
      }
      // Checked apart from the switch, because the tables may be ready before or after the main
      // screens.
      if (game && !at.count("tables_published_ms")) {
        WordDictionary& dictionary = game->Content().Dictionary();
        if (dictionary.BonusTable() && dictionary.MeaningsTable())
          at["tables_published_ms"] = MsSinceStart();
      }
      HomeViewController* home = HomeViewController::Instance;
      if (switched && !at.count("home_frame_ms") && home &&
          home->CanvasObject()->ActiveInHierarchy())
        at["home_frame_ms"] = MsSinceStart();
      if (at.size() == 5) break;
    }
    // Destroyed first, while the host, store and startup object it was given are still alive.
    game.reset();
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  // The parent reads these pairs back with fscanf, so names must hold no spaces and stay under 64
  // characters.
  for (const char* key : kKeys) std::printf("%s %.1f ", key, at.count(key) ? at[key] : -1.0);
  std::printf("\n");
  // A missing milestone fails the run, so the parent stops and a -1 never reaches its medians.
  return at.size() == 5 ? 0 : 1;
}

// Takes a copy, so sorting leaves the caller's samples in order. An empty list gives -1.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int RunBenchStartup(const Args& args) {
  fs::path resources = ResourcesFrom(args);
  // Parent and child enter through the same command; the child turns off here and measures one
  // start-up.
  if (getenv(kOnceVariable)) return RunOnce(resources);

  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  std::map<std::string, std::vector<double>> samples;
  for (int run = 0; run < kRuns; ++run) {
    // The child is started without a shell, so no path can change the command.
    int out[2];
    if (pipe(out) != 0) return 1;
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      // Set after the fork, so the parent's own environment stays unchanged. The exec that follows
      // starts the program afresh, which gives the child its own kProcessStart.
      setenv(kOnceVariable, "1", 1);
      std::string dir = resources.string();
      execl(self.c_str(), self.c_str(), "bench", "startup", "--resources", dir.c_str(),
            static_cast<char*>(nullptr));
      // Reached only if the exec fails. _exit skips flushing stdio buffers copied from the parent,
      // and 127 makes the parent's status check fail.
      _exit(127);
    }
    // While the parent held this write end open, the reading loop would never see the end of the
    // output.
    close(out[1]);
    FILE* child = fdopen(out[0], "r");
    if (!child) return 1;
    char key[64];
    double value;
    while (std::fscanf(child, "%63s %lf", key, &value) == 2) samples[key].push_back(value);
    std::fclose(child);
    int status = 0;
    // Waiting comes after reading to the end, so the child cannot block on a full pipe. It also
    // keeps the runs one after another, not competing for the processor.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "letterfall: a start-up run failed\n");
      return 1;
    }
  }
  double floor = LoadingFloorMs(resources);
  double first = Median(samples["first_frame_ms"]);
  double home = Median(samples["home_frame_ms"]);
  double screens = Median(samples["main_screens_ms"]);
  double tables = Median(samples["tables_published_ms"]);
  // Differences are taken between medians, not per run. With home at 2600, first frame at 300 and
  // floor at 2100, home_over_floor_ms is 200. tables_after_screens_ms is negative when the tables
  // came first.
  std::printf(
      "{\"first_frame_ms\":%.1f,\"content_ready_ms\":%.1f,\"tables_published_ms\":%.1f,"
      "\"home_frame_ms\":%.1f,\"loading_floor_ms\":%.1f,\"main_screens_ms\":%.1f,"
      "\"home_over_floor_ms\":%.1f,\"tables_after_screens_ms\":%.1f,\"runs\":%d}\n",
      first, Median(samples["content_ready_ms"]), tables, home, floor, screens,
      home - first - floor, tables - screens, kRuns);
  return 0;
}

}  // namespace letterfall::app
