// The clue mode: the switch read at start-up and its mode button on the
// home screen, the clue branches of the scene flow, judge, board, swipe,
// play screen, guides and progression screens, and the clue pieces of the
// play screen: the card board, the clue tray, the completion dots and the
// clue dictionary page.
#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "clue/ClueCardLayout.h"
#include "clue/ClueGameModeStrategy.h"
#include "clue/ClueModeDictionary.h"
#include "clue/ExchangeClueCardGuide.h"
#include "clue/ExchangeClueCardGuide2.h"
#include "clue/LetterTrayClue.h"
#include "clue/ParticleDotLayout.h"
#include "content/ContentStores.h"
#include "engagement/GuideViewController.h"
#include "engine/DrawLayers.h"
#include "monetisation/ADClient.h"
#include "monetisation/ObjLayoutBannerAD.h"
#include "play/FlyWordController.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/GestureController.h"
#include "play/LetterGridLayout.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PickupLetterTextController.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "presentation/ThemeManager.h"
#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall::app {

namespace {

bool Shown() { return ClueGameModeStrategy::IsShowClueGameMode(); }

// Store keys of the clue progress: English clue levels are counted apart
// from the normal English levels.
constexpr const char* kClueProgressCode = "en_clue";

std::string Text(ContentStores* content, const std::string& key, const std::string& fallback) {
  return content->Language().GetStringByKey(key, fallback);
}

}  // namespace

std::string ClueWiring::ProgressLanguage(ContentStores& content) {
  return Shown() ? std::string(kClueProgressCode)
                 : std::string(content.Language().GetLanguageName());
}

namespace {

// The play screen's tray is the clue tray; made once, while the play unit
// builds the screen.
class ClueTrays final : public LetterTrayMaker {
 public:
  explicit ClueTrays(Wiring& w) : w_(w) {}
  std::unique_ptr<LetterTray> MakeTray(LetterTray::Sources sources) override {
    return std::make_unique<LetterTrayClue>(
        std::move(sources),
        LetterTrayClue::Play{.hub = *w_.hub,
                             .view = *w_.play,
                             .record = *w_.play->FindOfType<MatchedWordHandler>(),
                             .holder = *w_.holder});
  }

 private:
  Wiring& w_;
};

// The clue screens' part of the board.
class ClueBoardPart final : public BoardClue {
 public:
  bool ClueMode() const override { return Shown(); }
  int SelectedClueIndex() const override { return ClueCardLayout::selectWordIndex; }
  void MatchWordByOtherWay(const std::vector<std::string>& words) override {
    if (ClueCardLayout::Instance) ClueCardLayout::Instance->MatchWordByOtherWay(words);
  }
  void UpdateClueCards() override {
    if (ClueCardLayout::Instance) ClueCardLayout::Instance->UpdateClueCardState();
  }
  void SetDotPanelSize(float width, float height, float cellSize) override {
    if (ParticleDotLayout::Instance)
      ParticleDotLayout::Instance->SetDotPanelSize({width, height}, cellSize);
  }
  void CreateParticleDot(engine::Vector2 position, float scale, int direction) override {
    if (ParticleDotLayout::Instance)
      ParticleDotLayout::Instance->CreateParticleDot(position, scale, direction != 0);
  }
  bool Animating() const override { return ClueCardLayout::isAnimPlaying; }
};

void PlayHooks(Wiring& w) {
  w.boardClue = &w.Keep<ClueBoardPart>();

  w.trays = &w.Keep<ClueTrays>(w);
}

// The clue pieces the exchange guides point at, built after the guides'
// factory is handed over; kept for the whole run.
struct GuideTargets {
  ClueCardLayout* cards = nullptr;
  LetterGridLayout* board = nullptr;
  GameEventController* hub = nullptr;
};

// The clue switch as the progression screens see it.
class ClueForScreens : public ScreensClue {
 public:
  explicit ClueForScreens(ContentStores& content) : content_(content) {}
  bool IsClueMode() override { return Shown(); }
  int ChangeMode() override {
    const bool before = Shown();
    const int mode = ClueGameModeStrategy::ChangeGameMode();
    // The level list, chapters and bonus words follow the mode at once.
    if (Shown() != before) content_.Language().RefreshCurrentLanguage();
    return mode;
  }

 private:
  ContentStores& content_;
};

void ScreenHooks(Wiring& w) {
  ContentStores* content = w.content;
  GuideTargets* targets = &w.Keep<GuideTargets>();
  w.Pending<GuideTargets*>() = targets;

  auto& guides = w.Pending<GuideViewController::ClueGuides>();
  guides.isClueMode = Shown;
  guides.exchangeCardGuide =
      [content, targets](int which,
                         GuideViewController& controller) -> std::unique_ptr<GuideViewScript> {
    if (which == 1) {
      return std::make_unique<ExchangeClueCardGuide>(
          Text(content, "ExchangeGuide1", "Tap the cards to change the clue."),
          [&controller] { controller.ShowExchangeClueCardGuide_2(); }, *targets->cards,
          *targets->hub);
    }
    return std::make_unique<ExchangeClueCardGuide2>(
        Text(content, "ExchangeGuide2", "Or tap a square of another word."), *targets->board,
        *targets->hub);
  };
}

}  // namespace

std::unique_ptr<ScreensClue> ClueWiring::ForScreens(Wiring& w) {
  return std::make_unique<ClueForScreens>(*w.content);
}

std::function<void(bool)> ClueWiring::InitStep(engine::KeyValueStore& store, ThemeManager& theme) {
  engine::KeyValueStore* kept = &store;
  ThemeManager* themes = &theme;
  return [kept, themes](bool isInstallPlay) {
    // The language source is bound once the content exists; entering the
    // clue mode moves the player to the clue theme (next start).
    ClueGameModeStrategy::Init(isInstallPlay, *kept, {}, [themes] { themes->ChangeTheme2(); });
  };
}

void ClueWiring::Hooks(Wiring& w) {
  PlayHooks(w);
  ScreenHooks(w);
}

void ClueWiring::Build(Wiring& w) {
  ContentStores* content = w.content;

  MatchedWordHandler* record = w.play->FindOfType<MatchedWordHandler>();
  PickedUpLetterHandler* judge = w.play->FindOfType<PickedUpLetterHandler>();
  auto* cards = w.playView->CreateChild<ClueCardLayout>(
      ClueCardLayout::Play{.view = *w.play,
                           .judge = *judge,
                           .hub = *w.hub,
                           .holder = *w.holder,
                           .record = *record,
                           .board = *w.board},
      engine::Sink<void(const std::string&)>(*w.overlay.guideViewPresent),
      engine::Sink<void(const std::string&)>(*w.overlay.guideViewDismiss));
  *w.Take<GuideTargets*>() = GuideTargets{.cards = cards, .board = w.board, .hub = w.hub};

  // The dots fly on above the completion screen, under the popups.
  auto* parked = w.root.CreateChild<engine::Node>("CompleteDots");
  parked->StretchToParent();
  parked->overrideSorting = true;
  parked->sortingOrder = engine::layers::kCompleteDots;
  w.playView->CreateChild<ParticleDotLayout>(*w.board, *w.holder, *w.data, *parked,
                                             engine::Sink<void()>(w.play->onViewWillDisAppear),
                                             engine::Sink<void()>(w.hub->onWordCollectCompleted));

  // In clue mode the tray, and the strip the word flight starts from, keep
  // clear of the banner each time the play screen lays itself out (its
  // normal layout makes its own room).
  PlayGameView* view = w.playView;
  auto* room = view->CreateChild<ObjLayoutBannerAD>(*view->letterTrayRect, 0.0f, *w.ads, *w.events,
                                                    *w.modes);
  w.connections += room->SlideEnd().Connect([view](float y) {
    view->flyWord->anchoredPosition.y = y + view->pickedLetters->anchoredPosition.y;
  });
  room->Follow(view->Prepared());

  auto* page = w.popupsLayer->CreateChild<ClueModeDictionary>(
      *record, [content](const std::string& key, const std::string& fallback) {
        return Text(content, key, fallback);
      });
  page->SetActive(false);
  w.views->ClueWordDictionaryPage = page;
}

void ClueWiring::FillDump(DumpValue& dump) {
  DumpValue clue = DumpValue::Object();
  clue["on"] = Shown();
  clue["userType"] = ClueGameModeStrategy::userType();
  if (ClueCardLayout* layout = ClueCardLayout::Instance) {
    std::vector<std::string> order;
    for (ClueCard* card : layout->CardsInOrder()) order.push_back(card->myWord);
    clue["cards"] = DumpValue::ArrayOf(order);
    clue["selected"] = ClueCardLayout::selectWordIndex;
    clue["animating"] = ClueCardLayout::isAnimPlaying;
    ClueCard* front = layout->FrontCard();
    clue["clue"] = front ? front->clueText->text : std::string();
    std::string shown;
    if (front)
      for (int i = 0; i < front->UsedLetters(); ++i)
        shown += front->LetterShown(i) ? front->letterList[static_cast<size_t>(i)]->letterText->text
                                       : std::string("_");
    clue["letters"] = shown;
  }
  if (ParticleDotLayout* dots = ParticleDotLayout::Instance) {
    clue["dots"] = static_cast<int>(dots->dotList.size());
    int shown = 0;
    for (ParticleDot* dot : dots->dotList) shown += dot->Shown() ? 1 : 0;
    if (dots->completeDotRoot)
      for (engine::Node* child : dots->completeDotRoot->Children())
        if (auto* dot = dynamic_cast<ParticleDot*>(child); dot && dot->Shown()) ++shown;
    clue["dotsShown"] = shown;
  }
  dump["clue"] = clue;
}

}  // namespace letterfall::app
