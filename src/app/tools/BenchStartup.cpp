// `letterfall bench startup`: starts the real game five times, each in a
// fresh process on a fresh data folder (headless, no game server, English),
// with frames on the real 60 Hz beat and every changed frame drawn, and
// prints the medians of its milestones (StartupMilestones) in milliseconds
// since each process was started, so the dynamic linker is counted, and the
// longest loading frame of all runs (frame to frame). Beside
// them, the loading screen's own timed floor: the least time its timed
// steps take at 60 frames a second, which no speed-up can remove.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tools/BenchCommands.h"
#include "app/tools/StartupMilestones.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "services/GameConfig.h"

namespace letterfall::app {

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
const char* const kKeys[] = {"first_frame_ms", "content_ready_ms", "tables_published_ms",
                             "home_frame_ms", "loading_longest_frame_ms"};

fs::path ResourcesFrom(const Args& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--resources") return args[i + 1];
  std::error_code ec;
  return engine::Resources::Locate(std::nullopt, fs::read_symlink("/proc/self/exe", ec));
}

// The loading screen's timed steps alone (instant download, no advert), plus
// the home screen's 0.1 s appearance delay, in frames of 1/60 s.
double LoadingFloorMs(const fs::path& resources) {
  engine::Log::SetEchoToStderr(false);
  engine::World world;
  engine::MemoryStore store;
  engine::Resources res(resources);
  struct TimedSteps : BareStartupSteps {
    engine::World* world = nullptr;
    double activatedAt = -1;
    void ActivateMainScreens() override { activatedAt = world->Time(); }
  } steps;
  steps.world = &world;
  SystemStartupPlatform platform(world.GetClock());
  world.Root().CreateChild<GameConfig>(store, res, GameConfig::Setup{}, steps, platform, nullptr);
  const double& activatedAt = steps.activatedAt;
  while (activatedAt < 0 && world.Time() < 10) world.Step(engine::World::kFrameTime);
  return (activatedAt + 0.1) * 1000;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// One start of the game in a child process; its milestones into `samples`.
bool RunOnce(const fs::path& self, const fs::path& resources,
             std::map<std::string, std::vector<double>>& samples) {
  std::string pattern = (fs::temp_directory_path() / "letterfall-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return false;
  const fs::path data = pattern;
  int out[2];
  if (pipe(out) != 0) return false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::string spawned =
      std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    setenv(StartupMilestones::kVariable, "1", 1);
    setenv("LETTERFALL_SPAWNED_AT_NS", spawned.c_str(), 1);
    // Started without a shell, so no path can change the command.
    execl(self.c_str(), self.c_str(), "--headless", "--seed", "1", "--device-language", "English",
          "--resources", resources.c_str(), "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* child = fdopen(out[0], "r");
  char key[64];
  double value;
  std::map<std::string, double> seen;
  while (child && std::fscanf(child, "%63s %lf", key, &value) == 2) seen[key] = value;
  if (child) std::fclose(child);
  int status = 0;
  bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::error_code ec;
  fs::remove_all(data, ec);
  for (const char* k : kKeys) {
    if (!seen.count(k)) return false;
    samples[k].push_back(seen[k]);
  }
  return ok;
}

}  // namespace

int RunBenchStartup(const Args& args) {
  const fs::path resources = ResourcesFrom(args);
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  std::map<std::string, std::vector<double>> samples;
  for (int run = 0; run < kRuns; ++run) {
    if (!RunOnce(self, resources, samples)) {
      std::fprintf(stderr, "letterfall: a start-up run failed\n");
      return 1;
    }
  }
  const double floor = LoadingFloorMs(resources);
  const double first = Median(samples["first_frame_ms"]);
  const double home = Median(samples["home_frame_ms"]);
  // The loading screen's worst frame over every run (its pace, not a median).
  const std::vector<double>& frames = samples["loading_longest_frame_ms"];
  const double longest = frames.empty() ? -1 : *std::max_element(frames.begin(), frames.end());
  std::printf(
      "{\"first_frame_ms\":%.1f,\"content_ready_ms\":%.1f,\"tables_published_ms\":%.1f,"
      "\"home_frame_ms\":%.1f,\"loading_floor_ms\":%.1f,\"home_over_floor_ms\":%.1f,"
      "\"loading_longest_frame_ms\":%.1f,\"runs\":%d}\n",
      first, Median(samples["content_ready_ms"]), Median(samples["tables_published_ms"]), home,
      floor, home - first - floor, longest, kRuns);
  return 0;
}

}  // namespace letterfall::app
