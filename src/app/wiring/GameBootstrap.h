#pragma once
// Builds the running game inside a host's World: the content stores and the
// configuration record, then each feature's wiring unit in turn (progress
// and the puzzle core, the play screen, the progression screens, ... see
// WiringUnits.h), and compares the hooks they left empty with the table of
// unwired hooks; optionally enters play at once (tools and tests that need
// no start-up; the game itself starts through GameStartup).
// Answers the script driver as the game's probe. Owns the plain objects;
// the nodes belong to the World's tree, which it empties when destroyed so
// no node outlives the stores it refers to.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hosts/GameHost.h"
#include "app/tools/GameProbe.h"
#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"

namespace letterfall {
class ADClient;
class ApplicationSceneManager;
class FlurryManager;
class PushManager;
class SoundManager;
class ContentStores;
class ConfigRecord;
struct ConfigClass;
class GameConfig;
class LetterTray;
}  // namespace letterfall

namespace letterfall::app {

struct Wiring;

class GameBootstrap : public GameProbe {
 public:
  struct Options {
    std::string deviceLanguage;  // English name; empty: the host's
    bool enterPlayAtStart = true;
    // The start-up's configuration record; absent: the game reads its own
    // (the stored online copy, else the shipped default).
    const ConfigRecord* config = nullptr;
    // The start-up controller, for the update reminder (absent: none).
    GameConfig* startup = nullptr;
    // What the launch made before the loading screen; absent in a bare build
    // of the main screens (benchmarks), which then runs without them.
    ADClient* ads = nullptr;             // the advert policy
    FlurryManager* analytics = nullptr;  // the analytics catalogue
    PushManager* promotion = nullptr;    // the cross-promotion
    // Built by Step() calls, one a frame, so a loading screen keeps its pace
    // while the level list is read on a worker; otherwise built whole in
    // the constructor.
    bool inSteps = false;
  };

  GameBootstrap(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds,
                Options options);
  ~GameBootstrap() override;
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  // Built in steps: does the next step, or nothing while the level list is
  // still being read; true once the game is built or has failed.
  bool Step();
  // Does every step left at once (waiting for the level list).
  void Finish();
  bool Done() const { return ready_ || !error_.empty(); }

  // False when the shipped content could not be read (the reason is logged),
  // and until the last step.
  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }

  void FillDump(DumpValue& dump) const override;
  std::vector<TrayKeyInfo> TrayKeys() const override;
  std::vector<LayoutPart> LayoutParts() const override;

  ContentStores& Content() { return *content_; }
  // The scene manager of the run (Ready() only).
  ApplicationSceneManager& Scenes();

 private:
  // The next step of the build: the content's reading starts; then, once
  // the level list is read (or at once, waiting for it, when `wait`), the
  // rest. False when it had to wait.
  bool RunStep(bool wait);
  void StartContent();
  void BuildWiring();
  void FinishBuild();

  GameHost& host_;
  engine::KeyValueStore& store_;
  SoundManager& sounds_;
  size_t step_ = 0;

  engine::World* world_ = nullptr;
  Options options_;
  std::unique_ptr<Wiring> wiring_;
  std::unique_ptr<ContentStores> content_;
  std::unique_ptr<ConfigRecord> config_;
  bool ready_ = false;
  std::string error_;
};

}  // namespace letterfall::app
