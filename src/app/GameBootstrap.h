#pragma once
// Builds the running game inside a host's World: the content stores, the
// configuration record, the progress store and coin rules, the puzzle core,
// the scene manager, the top-level view controller with its screen buttons
// and popups, the application controller and the play screen with its
// board, tray and widgets; optionally enters play at once (tools and tests
// that need no start-up; the game itself starts through GameStartup).
// Answers the script driver as the game's probe. Owns the plain objects;
// the nodes belong to the World's tree, which it empties when destroyed so
// no node outlives the stores it refers to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/GameProbe.h"
#include "engine/KeyValueStore.h"

namespace letterfall {
class ContentStores;
class ConfigRecord;
class ConfigClass;
class LetterTray;
}  // namespace letterfall

namespace letterfall::app {

class GameBootstrap : public GameProbe {
 public:
  struct Options {
    std::string deviceLanguage;  // English name; empty: the host's
    bool enterPlayAtStart = true;
    // The start-up's configuration record; empty: the game reads its own
    // (the stored online copy, else the shipped default).
    std::function<const ConfigClass&()> config;
    std::function<bool()> configReady;
  };

  GameBootstrap(GameHost& host, engine::KeyValueStore& store, Options options);
  ~GameBootstrap() override;
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  // False when the shipped content could not be read (the reason is logged).
  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }

  void FillDump(DumpValue& dump) const override;
  std::vector<TrayKeyInfo> TrayKeys() const override;

  ContentStores& Content() { return *content_; }

 private:
  void Build(GameHost& host, engine::KeyValueStore& store, const Options& options);

  engine::World* world_ = nullptr;
  std::unique_ptr<ContentStores> content_;
  std::unique_ptr<ConfigRecord> config_;
  bool ready_ = false;
  std::string error_;
};

}  // namespace letterfall::app
