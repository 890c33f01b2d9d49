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
#include <vector>

#include "app/wiring/GameBootstrap.h"
#include "app/wiring/ScreenButtonsBuilder.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "play/PlayOverlaySignals.h"
#include "progression/ProgressionScreens.h"

namespace letterfall {
class ADClient;
class ApplicationController;
class ApplicationSceneManager;
class BackgroundControl;
class BannerRoom;
class ColorConfig;
class GameSetting;
class GUIEventHandler;
class SoundManager;
class PlayModes;
class CoinSoundControl;
struct ConfigClass;
class ConfigRecord;
class ContentStores;
class GameData;
class PlayerCoinManager;
class GameEventController;
class BonusWordBtn;
class GameInfoHolder;
class GuideViewController;
class GameController;
class LetterGridLayout;
class LetterTrayMaker;
class BoardClue;
class PlayGameView;
class PlayGameViewController;
class PushManager;
class UIViewController;
}  // namespace letterfall

namespace letterfall::app {

class DailyState;
class GameHost;

struct Wiring {
  Wiring(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds,
         const GameBootstrap::Options& options, engine::Node& root)
      : host(host), store(store), sounds(sounds), options(options), root(root) {}

  GameHost& host;
  engine::KeyValueStore& store;
  SoundManager& sounds;  // the interface sounds, made by the host before the loading
  const GameBootstrap::Options& options;
  engine::Node& root;
  ContentStores* content = nullptr;
  // The configuration record in force (its values change when a download is
  // adopted; read them at each use).
  const ConfigRecord* record = nullptr;
  std::function<const ConfigClass&()> config;
  std::function<bool()> configReady;

  // ---- Built by the core unit ----
  GameData* data = nullptr;
  GameSetting* settings = nullptr;
  PlayerCoinManager* coins = nullptr;
  GameEventController* hub = nullptr;
  GameInfoHolder* holder = nullptr;
  GameController* controller = nullptr;
  const PlayModes* modes = nullptr;  // the clue switch, the advert removal
  ApplicationController* app = nullptr;
  GUIEventHandler* events = nullptr;      // the screens' event hub
  ColorConfig* colors = nullptr;          // the series' colour tables
  BackgroundControl* backdrop = nullptr;  // the scenery behind the screens

  // ---- Made by the monetisation unit's Hooks step ----
  const BannerRoom* banner = nullptr;  // the banner the bottom areas make room for
  ADClient* ads = nullptr;             // the advert policy the start-up built
  ApplicationSceneManager* scenes = nullptr;
  UIViewController* views = nullptr;
  engine::Node* background = nullptr;    // the scenery behind the screens
  engine::Node* screensLayer = nullptr;  // one child per screen
  engine::Node* popupsLayer = nullptr;   // popups, above the screens
  engine::Node* flyLayer = nullptr;      // coins in flight, above the screens
  ScreenButtons buttons;
  PlayOverlaySignals overlay;

  // ---- Found by the promotion unit's Hooks step ----
  // The cross-promotion the start-up made; none in a bare build of the main
  // screens (the bench, some tests).
  PushManager* promo = nullptr;

  // ---- Built by the play unit ----
  PlayGameViewController* play = nullptr;
  PlayGameView* playView = nullptr;
  LetterGridLayout* board = nullptr;
  BonusWordBtn* bonusButton = nullptr;
  GuideViewController* guides = nullptr;  // built by the engagement unit
  CoinSoundControl* coinSounds = nullptr;

  // ---- Built by the progression unit ----
  ProgressionScreens::Built progression;
  DailyState* daily = nullptr;  // the calendar save and new-day test (DailyWiring)

  // ---- Made by the clue unit's Hooks step ----
  LetterTrayMaker* trays = nullptr;  // the play screen's tray (the clue tray)
  BoardClue* boardClue = nullptr;    // the clue mode's part of the board

  // Connections the units keep for the whole run.
  engine::ScopedConnections connections;

  // Keeps a plain object (an adapter between features) for the whole run;
  // the nodes referring to it go first (GameBootstrap empties the tree).
  template <typename T, typename... Args>
  T& Keep(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& kept = *object;
    kept_.push_back(std::move(object));
    return kept;
  }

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

 private:
  std::map<std::type_index, std::shared_ptr<void>> pending_;
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace letterfall::app
