#pragma once
// What the wiring units share while the game is put together: the host,
// the store, the content and configuration, the objects the earlier units
// built (for the later ones to connect to), and the pending `Sources` of
// objects not built yet, so that a feature's unit can fill hooks of an
// object another unit builds without editing that unit.
//
// Every unit runs its Hooks step first (fill pending sources, nothing built
// yet), then every unit's Build step, in the order of WiringUnits.cpp.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "app/wiring/GameBootstrap.h"
#include "app/wiring/ScreenButtonsBuilder.h"
#include "engine/HookAudit.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "play/PlayOverlaySignals.h"
#include "progression/ProgressionScreens.h"

namespace letterfall {
class ApplicationSceneManager;
class CoinSoundControl;
struct ConfigClass;
class ContentStores;
class LetterGridLayout;
class PlayGameView;
class PlayGameViewController;
class UIViewController;
}  // namespace letterfall

namespace letterfall::app {

class GameHost;

struct Wiring {
  Wiring(GameHost& host, engine::KeyValueStore& store, const GameBootstrap::Options& options,
         engine::Node& root)
      : host(host), store(store), options(options), root(root) {}

  GameHost& host;
  engine::KeyValueStore& store;
  const GameBootstrap::Options& options;
  engine::Node& root;
  ContentStores* content = nullptr;
  std::function<const ConfigClass&()> config;
  std::function<bool()> configReady;

  // ---- Built by the core unit ----
  ApplicationSceneManager* scenes = nullptr;
  UIViewController* views = nullptr;
  engine::Node* background = nullptr;    // the scenery behind the screens
  engine::Node* screensLayer = nullptr;  // one child per screen
  engine::Node* popupsLayer = nullptr;   // popups, above the screens
  engine::Node* flyLayer = nullptr;      // coins in flight, above the screens
  ScreenButtons buttons;
  PlayOverlaySignals overlay;

  // ---- Built by the play unit ----
  PlayGameViewController* play = nullptr;
  PlayGameView* playView = nullptr;
  LetterGridLayout* board = nullptr;
  CoinSoundControl* coinSounds = nullptr;

  // ---- Built by the progression unit ----
  ProgressionScreens::Built progression;

  // Connections the units keep for the whole run.
  engine::ScopedConnections connections;

  // The pending sources of an object of another unit: a feature's Hooks
  // step fills the members it owns, the unit that builds the object takes
  // them and fills the rest (member by member, keeping what is set).
  template <typename S>
  S& Pending() {
    auto& slot = pending_[std::type_index(typeid(S))];
    if (!slot) slot = std::make_shared<S>();
    return *static_cast<S*>(slot.get());
  }
  template <typename S>
  S Take() {
    S sources = Pending<S>();
    pending_.erase(std::type_index(typeid(S)));
    return sources;
  }
  // Pending sources no unit took: hooks given to an object that is not built.
  size_t UntakenSources() const { return pending_.size(); }

  // Creates the object under `parent` from its sources, noting the hooks
  // they leave empty.
  template <typename T, typename S, typename... Rest>
  T* Create(engine::Node* parent, S sources, Rest&&... rest) {
    engine::HookAudit::Check(sources);
    return parent->CreateChild<T>(std::move(sources), std::forward<Rest>(rest)...);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> pending_;
};

}  // namespace letterfall::app
