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
#include <string>
#include <vector>

#include "app/hosts/GameHost.h"
#include "app/tools/GameProbe.h"
#include "app/wiring/UnwiredHooks.h"
#include "engine/DateTime.h"
#include "engine/HookAudit.h"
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
    // Collects the hooks of the whole start-up; absent: the bootstrap's own.
    engine::HookAudit::Recorder* hookRecorder = nullptr;
  };

  GameBootstrap(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds,
                Options options);
  ~GameBootstrap() override;
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  // False when the shipped content could not be read (the reason is logged).
  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }

  void FillDump(DumpValue& dump) const override;
  std::vector<TrayKeyInfo> TrayKeys() const override;

  ContentStores& Content() { return *content_; }
  // The scene manager of the run (Ready() only).
  ApplicationSceneManager& Scenes();
  // The empty hooks of the start-up against the table of unwired hooks.
  const HookReport& Hooks() const { return hookReport_; }

 private:
  void Build(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds);

  engine::World* world_ = nullptr;
  Options options_;
  std::unique_ptr<Wiring> wiring_;
  HookReport hookReport_;
  std::unique_ptr<ContentStores> content_;
  std::unique_ptr<ConfigRecord> config_;
  bool ready_ = false;
  std::string error_;
};

}  // namespace letterfall::app
