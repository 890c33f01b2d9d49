#pragma once
// What `bench startup` measures inside a real start of the game: when the
// environment asks for it (LETTERFALL_STARTUP_MILESTONES), the host draws
// every changed frame (also headless) and this prints, in milliseconds since
// the process started (ProcessStart.h), one "name value" line each on
// stdout: the first drawn frame, the content loaded (level list, chapters,
// interface texts), the bonus and meanings tables published by their
// workers, and the first drawn frame in which the home screen takes a tap on
// its PLAY button; then it ends the game.
namespace letterfall::app {

class GameHost;
class GameStartup;

class StartupMilestones {
 public:
  static constexpr const char* kVariable = "LETTERFALL_STARTUP_MILESTONES";
  // Hooks into the host's frames when asked for; does nothing otherwise.
  static void InstallIfAsked(GameHost& host, GameStartup& game);
};

}  // namespace letterfall::app
