/*
 * Brings a run of the game up in two steps, reports on its state, and takes it down again. The
 * first step creates the content stores and starts their reading; the second needs that reading
 * finished, then creates the shared Wiring, lets the wiring units fill it and the node tree, and
 * marks the run ready. Step makes one attempt without waiting for the reading, Finish carries on
 * to the end, and both turn a standard exception into a logged error text. The probe methods read
 * the game through the Wiring and the Instance pointers, leaving out parts that are not there.
 */
#include "app/wiring/GameBootstrap.h"

#include <algorithm>
#include <optional>

#include "app/wiring/WiringUnits.h"
#include "clue/ClueGameModeStrategy.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "dictionary/DictionaryPopupState.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "play/HintPriceObject.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PlayGameView.h"
#include "play/PlayLook.h"
#include "play/PuzzleHooks.h"
#include "play/WordGestureReceiver.h"
#include "presentation/BGMControl.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"
#include "services/ConfigRecord.h"

namespace letterfall::app {

namespace {

// Runs once, when the start step of every object built before it is over:
// the first screen switch of the run.
class StartUpStep : public engine::Node {
 public:
  explicit StartUpStep(std::function<void()> step) : Node("StartUp"), step_(std::move(step)) {}

 protected:
  void OnStart() override {
    if (step_) step_();
  }

 private:
  std::function<void()> step_;
};

}  // namespace

GameBootstrap::GameBootstrap(GameHost& host, engine::KeyValueStore& store, SoundManager& sounds,
                             Options options)
    : world_(&host.GetWorld()),
      options_(std::move(options)),
      host_(host),
      store_(store),
      sounds_(sounds) {
  // In steps, the constructor only starts the content's reading and the caller must go on calling
  // Step; otherwise the game is built, or has failed, when the constructor returns.
  if (options_.inSteps)
    Step();
  else
    Finish();
}

bool GameBootstrap::Step() {
  if (Done()) return true;
  try {
    // False means do not wait: while the level list is still being read, the call returns at once
    // and the caller tries again later.
    RunStep(false);
  } catch (const std::exception& failure) {
    error_ = failure.what();
    engine::LogError(std::string("start-up: ") + error_);
  }
  return Done();
}

void GameBootstrap::Finish() {
  // The try surrounds the whole loop, so a failing step ends it instead of being run again.
  try {
    while (!Done()) RunStep(true);
  } catch (const std::exception& failure) {
    error_ = failure.what();
    engine::LogError(std::string("start-up: ") + error_);
  }
}

// Undoes the start in reverse: first the global hooks, then the tree, then the wiring. The content
// stores and the own configuration record are members, so they outlive this body and the nodes
// that refer to them.
GameBootstrap::~GameBootstrap() {
  PlayLook::SetProvider({});
  // The switch was bound to this run's store and content.
  ClueGameModeStrategy::Reset();
  engine::Node& root = world_->Root();
  // The tree goes before the stores its nodes refer to, newest first, so
  // nothing is told about the loss of an object it was built after.
  while (root.ChildCount() > 0) root.RemoveChild(root.ChildAt(root.ChildCount() - 1));
  // Only now, because nodes hold references to objects the wiring keeps, such as the book given to
  // the dictionary popups.
  wiring_.reset();
}

bool GameBootstrap::RunStep(bool wait) {
  // The content's reading starts; once the level list is read, the rest is
  // built in one go, so every object still starts in the same frame as the
  // others it may look for.
  if (step_ == 0) {
    StartContent();
  } else {
    // Returning here leaves step_ as it was, so the next call asks the same question again.
    if (!wait && !content_->LoadingReady()) return false;
    content_->FinishLoading();
    BuildWiring();
    FinishBuild();
    // Set last, so an exception while building never leaves the run marked as ready.
    ready_ = true;
  }
  ++step_;
  return true;
}

void GameBootstrap::StartContent() {
  const engine::Resources& resources = host_.GetResources();
  engine::Settings settings = engine::Settings::Load(resources.Root(), host_.DataDir());
  // A language given in the options wins; the system's is asked for only when that option is
  // empty.
  const std::string language =
      options_.deviceLanguage.empty() ? host_.SystemLanguage() : options_.deviceLanguage;

  // The level list and bonus words are read in their clue form while the
  // clue mode is shown, which asks the language of these very stores.
  content_ = std::make_unique<ContentStores>(
      resources, settings.GetString("archive_password"), store_, language,
      [] { return ClueGameModeStrategy::IsShowClueGameMode(); }, PuzzleHooks::ForDictionary());
  ContentStores* content = content_.get();
  // Must come after the stores exist, since it captures their address, and before StartLoading,
  // since the reading may ask for the clue mode and so for this language.
  ClueGameModeStrategy::BindLanguage([content] { return content->Language().CurrentLanguage(); });
  content_->StartLoading();
}

void GameBootstrap::BuildWiring() {
  wiring_ = std::make_unique<Wiring>(host_, store_, sounds_, options_, world_->Root());
  Wiring& w = *wiring_;
  w.content = content_.get();
  w.record = options_.config;
  // A record handed in through the options is borrowed; otherwise one is created here and owned by
  // config_.
  if (!w.record) {
    config_ = std::make_unique<ConfigRecord>(host_.GetResources(), host_.DataDir());
    config_->UpdateAppEditor("");
    w.record = config_.get();
  }
  const ConfigRecord* record = w.record;
  // Returns a reference to the record's configuration on each call, so units should call it when
  // they need a value instead of keeping a copy from build time.
  w.config = [record]() -> const ConfigClass& { return record->config(); };
  w.configReady = [record] { return record->Ready(); };

  // Two full passes: what a unit hands over in its hooks is there for any unit's build, whatever
  // their order. The guides, for example, take the clue mode's part that its hooks step left.
  // Within a pass the order of WiringUnits still counts, as later units use what earlier ones put
  // in w.
  for (const WiringUnit& unit : WiringUnits())
    if (unit.hooks) unit.hooks(w);
  for (const WiringUnit& unit : WiringUnits())
    if (unit.build) unit.build(w);
}

void GameBootstrap::FinishBuild() {
  Wiring& w = *wiring_;
  if (w.UntakenSources() > 0)
    engine::LogWarning("start-up: a unit handed over something that no later unit took");

  if (options_.enterPlayAtStart) {
    ApplicationSceneManager* scenes = w.scenes;
    // Created after the units have built their nodes, so that its start step follows theirs and
    // the switch finds the screens started.
    w.root.CreateChild<StartUpStep>([scenes] { scenes->SwitchToPlayGameScene(); });
  }
}

// Valid only once the second step has built the wiring; before that wiring_ is null.
ApplicationSceneManager& GameBootstrap::Scenes() { return *wiring_->scenes; }

// ---- Probe ----

void GameBootstrap::FillDump(DumpValue& dump) const {
  // An Instance is null while its object does not exist; the keys that depend on it are then left
  // out, so a reader of the dump must allow for missing keys.
  if (ApplicationSceneManager* scenes = ApplicationSceneManager::Instance) {
    dump["scene"] = SceneTypeName(scenes->PresentingSceneType());
  }
  GameInfoHolder* holder = GameInfoHolder::Instance;
  GameData* data = GameData::Instance;
  if (holder && holder->currentLevel()) dump["level"] = holder->currentLevel()->order;
  if (data) {
    dump["mode"] = data->curGameMode() == GameMode::Daily ? "Daily" : "Normal";
    dump["coins"] = static_cast<double>(data->CoinBalance());
    dump["points"] = data->BrilliancePoint();
  }
  if (UIViewController* views = UIViewController::Instance) {
    dump["popups"] = DumpValue::ArrayOf(views->PopupNames());
    // Only the front popup is asked, and the cast gives null unless it is a dictionary popup, so a
    // dictionary lying under another popup is not reported.
    if (auto* open = dynamic_cast<const IDictionaryPopup*>(views->FrontPopup())) {
      DictionaryPopupState state = open->State();
      DumpValue dictionary = DumpValue::Object();
      dictionary["view"] = state.view;
      dictionary["word"] = state.word;
      dictionary["text"] = state.text;
      dictionary["words"] = DumpValue::ArrayOf(state.words);
      dump["dictionary"] = dictionary;
    }
  }
  if (LetterGridLayout* board = LetterGridLayout::Instance; board && board->levelData) {
    DumpValue grid = DumpValue::Object();
    grid["rows"] = board->levelData->rowLength;
    grid["columns"] = board->levelData->columnLength;
    std::vector<std::pair<Coordinate2D, GameLetterGridCell*>> cells(board->levelCellDic.begin(),
                                                                    board->levelCellDic.end());
    // Orders the cells by row, then by column, so the dump does not depend on the dictionary's own
    // order: (2,0), (0,1), (1,0) come out as (1,0), (2,0), (0,1).
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
    });
    DumpValue list = DumpValue::Array();
    for (const auto& [position, cell] : cells) {
      DumpValue item = DumpValue::Object();
      item["x"] = position.x;
      item["y"] = position.y;
      item["letter"] = cell->Letter;
      item["revealed"] = cell->isReveal;
      item["star"] = cell->isStarWord;
      list.Push(item);
    }
    grid["cells"] = list;
    dump["board"] = grid;
  }
  // Written even without a visible tray, as an empty list.
  std::vector<std::string> tray;
  for (const TrayKeyInfo& key : TrayKeys()) tray.push_back(key.letter);
  dump["tray"] = DumpValue::ArrayOf(tray);
  if (MatchedWordHandler* record = MatchedWordHandler::Instance) {
    dump["found"] = DumpValue::ArrayOf(record->matchedLevelWord);
  }
  if (content_)
    dump["bonus"] = DumpValue::ArrayOf(content_->Dictionary().playerDiscoveredBonusWord());
  if (wiring_ && wiring_->playView && wiring_->playView->LevelText) {
    DumpValue play = DumpValue::Object();
    play["title"] = wiring_->playView->LevelText->text;
    dump["play"] = play;
  }
  if (HintPriceObject* hint = HintPriceObject::Instance) {
    DumpValue price = DumpValue::Object();
    price["price"] = hint->priceText->text;
    price["countdown"] = hint->countDownObject && hint->countDownObject->visible
                             ? hint->countDownText->text
                             : std::string();
    dump["hint"] = price;
  }
  if (auto* music = dynamic_cast<BGMControl*>(world_->Root().FindChild("BGMControl")))
    dump["music"] = music->IsPlaying() ? "playing" : "stopped";
  EngagementWiring::FillDump(dump);
  if (wiring_) {
    for (const auto& field : ProgressionScreens::DumpFields(wiring_->progression)) {
      // Several fields can share a group, so the group's object is made only for the first of
      // them; making it again would drop the fields already stored.
      if (!dump.Has(field.group)) dump[field.group] = DumpValue::Object();
      dump[field.group][field.field] = field.value;
    }
  }
  // The settings' levels, as numbers from 0 to 1.
  if (GameSetting* settings = GameSetting::Instance) {
    // The progression fields above may already have opened this group, so it is extended, not
    // replaced.
    if (!dump.Has("settings")) dump["settings"] = DumpValue::Object();
    dump["settings"]["soundVolume"] = static_cast<double>(settings->SoundVolume());
    dump["settings"]["musicVolume"] = static_cast<double>(settings->MusicVolume());
  }
  DailyWiring::FillDump(dump);
  ClueWiring::FillDump(dump);
  PromoWiring::FillDump(dump);
  MonetisationWiring::FillDump(dump);
}

// Gives one entry per key in the tray's order, so a letter that occurs twice gives two entries
// with different nodes. The list is empty while the tray is missing or hidden.
std::vector<TrayKeyInfo> GameBootstrap::TrayKeys() const {
  std::vector<TrayKeyInfo> keys;
  LetterTray* tray = LetterTray::Instance;
  if (!tray || !tray->ActiveInHierarchy()) return keys;
  for (WordGestureReceiver* key : tray->letterObjectRects) {
    keys.push_back({ToUpperUtf8(key->character), key});
  }
  return keys;
}

// Names the nodes that make up each visible part of the layout. The pointers are borrowed from the
// tree, so use them before it changes. Before the wiring exists the list is empty.
std::vector<LayoutPart> GameBootstrap::LayoutParts() const {
  std::vector<LayoutPart> parts;
  if (!wiring_) return parts;
  const Wiring& w = *wiring_;
  // The series' scenery behind play and level selection; the other screens
  // draw their own (the driver finds those).
  if (w.background && w.background->ActiveInHierarchy())
    parts.push_back({"Background", {w.background}});
  if (LetterGridLayout* board = LetterGridLayout::Instance) {
    LayoutPart cells{"Board", {}};
    for (const auto& [position, cell] : board->levelCellDic) cells.nodes.push_back(cell);
    parts.push_back(std::move(cells));
  }
  if (LetterTray* tray = LetterTray::Instance; tray && tray->trayImage)
    parts.push_back({"Tray", {tray->trayImage}});
  if (w.playView && w.playView->LevelText) parts.push_back({"LevelTitle", {w.playView->LevelText}});
  if (w.buttons.coinTarget) parts.push_back({"CoinCounter", {w.buttons.coinTarget}});
  if (UIViewController* views = UIViewController::Instance) {
    // The banner strip has no pointer in the wiring, so it is looked up by node name from the
    // root; renaming either node would silently drop this part.
    if (engine::World* world = views->GetWorld()) {
      if (engine::Node* ads = world->Root().FindChild("AdNetwork"))
        if (engine::Node* strip = ads->FindChild("BannerAd")) parts.push_back({"Banner", {strip}});
    }
  }
  return parts;
}

}  // namespace letterfall::app
