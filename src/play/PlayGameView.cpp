/*
 * Builds the play screen's nodes once, in the constructor, and afterwards fills and places them.
 * When the controller announces that the screen appears, prepareGameView lays the level on the
 * board, sets title and buttons, places everything and raises Prepared. Placement is the work of
 * handleBannerAdLayout, which also runs at the start and whenever the canvas size changes. The
 * signals of controller and hub stay connected from the start on, those of the guides while the
 * view is enabled. Two flags carry state between the methods: onScreen_ decides whether layouts
 * are announced, and buttonCanResponse whether the chapter button reacts.
 */
#include "play/PlayGameView.h"

#include "content/WordDictionary.h"
#include "engine/DrawLayers.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "play/FlyBonusWordController.h"
#include "play/FlyWordController.h"
#include "play/GUILinePath.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickupLetterTextController.h"
#include "play/PlayGameViewController.h"
#include "presentation/AFXButton.h"
#include "presentation/ScreenColumn.h"
#include "progress/GameData.h"
#include "services/GameConfig.h"

namespace letterfall {

namespace {
// Tray frame parts, from its bottom edge (the frame is 1080 x 858).
constexpr float kTrayCentreY = 372;
// Height of the strip above the tray frame's bottom edge. The word flight stands outside that
// frame and has to apply the tray's scale itself: with the tray at y 100 and scale 0.5 it starts
// at 100 + 389 = 489.
constexpr float kStripY = 778;
// Centred on a frame 1080 wide, the box spans 350 to 730.
constexpr float kTitleWidth = 380;  // the level title's box
}  // namespace

// Positions set here are design values inside each frame. The tray frame, the board area and the
// word flight get their final place and scale in handleBannerAdLayout, and the board itself comes
// later through SetBoard.
PlayGameView::PlayGameView(PlayGameViewController& controller, GameEventController& hub,
                           GameData& data, GameInfoHolder& holder, MatchedWordHandler& record,
                           WordDictionary& dictionary, Surroundings around)
    : SingleInstance("PlayGameView"),
      controller_(controller),
      hub_(hub),
      data_(data),
      holder_(holder),
      record_(record),
      dictionary_(dictionary),
      around_(std::move(around)) {
  StretchToParent();

  gridLayoutRect = CreateChild<engine::Node>("GridLayoutRect");
  gridLayoutRect->StretchToParent();
  wordViewRect = gridLayoutRect->CreateChild<engine::Node>("WordViewRect");
  wordViewRect->SetSize({1080, PlayScreenLayout::kBoardDesignHeight});

  letterTrayRect = CreateChild<engine::Node>("LetterTrayRect");
  letterTrayRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  letterTrayRect->pivot = {0.5f, 0};
  letterTrayRect->SetSize({1080, PlayScreenLayout::kTrayDesignHeight});

  // The cast is not checked at run time: it relies on AddChild returning the very tray that the
  // maker produced.
  tray = static_cast<LetterTray*>(
      letterTrayRect->AddChild(around_.trays.MakeTray(LetterTray::Sources{{}, around_.playSound})));
  tray->SetAnchors({0.5f, 0}, {0.5f, 0});
  tray->anchoredPosition = {0, kTrayCentreY};
  line = tray->CreateChild<GUILinePath>(hub_, controller_, around_.overlay);
  // Moves the line to the letters' index among the tray's children, so that it comes before them
  // in sibling order.
  line->SetSiblingIndex(tray->letterTransform->SiblingIndex());

  pickedLetters =
      letterTrayRect->CreateChild<PickupLetterTextController>(controller_, around_.overlay);
  // Captures the address of the shape object itself, not of this view, so the shape has to outlive
  // the strip.
  pickedLetters->isClueMode = [shape = &around_.shape] { return shape->ClueMode(); };
  pickedLetters->SetAnchors({0.5f, 0}, {0.5f, 0});
  pickedLetters->anchoredPosition = {0, kStripY};

  PlayScreenScene* scene = &around_.scene;
  const auto flying = [scene] { scene->WordFlightStarted(); };
  const auto landed = [scene] { scene->WordFlightEnded(); };
  flyBonusWord = letterTrayRect->CreateChild<FlyBonusWordController>();
  // The flights are children: their signals go with them.
  flyBonusWord->WordFlying().Connect(flying).Release();
  flyBonusWord->WordStopFlying().Connect(landed).Release();
  flyBonusWord->SetAnchors({0.5f, 0}, {0.5f, 0});
  flyBonusWord->anchoredPosition = {0, kStripY};

  // Title and chapter button in the top bar.
  engine::TextStyle title;
  title.face = engine::FontFace::Display;
  title.fontSize = 68;
  title.color = engine::Color::White();
  // Between the chapter button (right edge at 278) and the coin counter (left
  // edge at 740), centred: "Poziom 1000" shrinks rather than running under them.
  title.bestFit = true;
  title.minFontSize = 44;
  LevelText = CreateChild<engine::Label>("LevelText", "", title);
  LevelText->SetAnchors({0.5f, 1}, {0.5f, 1});
  LevelText->SetSize({kTitleWidth, 100});
  LevelText->anchoredPosition = {0, -80};
  // UpdateTitle finds this label by its name, so a renamed shadow would stop following the title.
  auto* titleShadow = CreateChild<engine::Label>("LevelTextShadow", "", title);
  titleShadow->SetAnchors({0.5f, 1}, {0.5f, 1});
  titleShadow->SetSize({kTitleWidth, 100});
  titleShadow->anchoredPosition = {3, -85};
  titleShadow->style.color = engine::Color(0, 0, 0, 0.35f);
  titleShadow->SetSiblingIndex(LevelText->SiblingIndex());

  // U+F03A: list, the chapters.
  SelectChapterObj = MakeButton(this, "ChapterButton", {116, 116}, engine::palette::kChapterButton,
                                "\xEF\x80\xBA");
  SelectChapterObj->SetAnchors({0, 1}, {0, 1});
  SelectChapterObj->anchoredPosition = {220, -80};
  SelectChapterObj->onClick.Connect([this](const engine::PointerEvent&) { SelectChapter(); })
      .Release();

  AaBtn = MakeButton(letterTrayRect, "DictionaryButton", {128, 128},
                     engine::palette::kMeaningButton, "Aa");
  AaBtn->SetAnchors({0.5f, 0}, {0.5f, 0});
  // The resting place. The button starts 300 further right, at x 725 from the centre; being 128
  // wide, its left edge is at 661, beyond the frame's half width of 540.
  aaHome_ = {425, 640};
  AaBtn->anchoredPosition = aaHome_ + engine::Vector2{300, 0};
  AaBtn->SetActive(false);
  AaBtn->onClick.Connect([this](const engine::PointerEvent&) { OpenDictionary(); }).Release();

  // The found word flies from the strip, above the board and the tray.
  flyWord = CreateChild<FlyWordController>(hub_);
  flyWord->WordFlying().Connect(flying).Release();
  flyWord->WordStopFlying().Connect(landed).Release();
  flyWord->SetAnchors({0.5f, 0}, {0.5f, 0});
  flyWord->overrideSorting = true;
  flyWord->sortingOrder = engine::layers::kFlyingWord;
}

engine::Node* PlayGameView::MakeButton(engine::Node* parent, const std::string& name,
                                       engine::Vector2 size, engine::Color face,
                                       const std::string& icon) {
  auto* button = parent->CreateChild<engine::RoundedRect>(
      name,
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color::Lerp(face, engine::Color::Black(), 0.18f),
                              engine::Color::Lerp(face, engine::Color::White(), 0.2f)),
      std::min(size.x, size.y) * 0.5f);
  // The corner radius above is half the shorter side, so a 116 x 116 button becomes a full circle,
  // matching its circular hit shape.
  button->SetSize(size);
  button->touchable = true;
  button->hitShape = engine::HitShape::Circle;
  button->CreateChild<AFXButton>();
  auto* shadow = button->CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.28f)), button->cornerRadius);
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -8};
  shadow->softness = 14;
  shadow->drawBeneathParent = true;
  engine::TextStyle style;
  // Picks the font by the first UTF-8 byte: 0xE0 and above starts a character of three or more
  // bytes, taken as an icon. The list icon starts with 0xEF and gets the icon font, "Aa" starts
  // with 0x41 and gets the display font. The cast matters because char may be signed, which would
  // make 0xEF negative.
  style.face = static_cast<unsigned char>(icon[0]) >= 0xE0 ? engine::FontFace::Icons
                                                           : engine::FontFace::Display;
  style.fontSize = size.y * 0.46f;
  style.color = engine::Color::White();
  auto* label = button->CreateChild<engine::Label>("Icon", icon, style);
  label->StretchToParent();
  return button;
}

// Keeps a plain pointer to the board, so the board has to stay alive as long as the view may lay
// out levels.
void PlayGameView::SetBoard(LetterGridLayout& board) {
  board_ = &board;
  board.SetParent(wordViewRect);
  board.StretchToParent();
  // On stretched anchors this is relative to the parent: in an area 1080 wide the board becomes
  // 1024 wide.
  board.sizeDelta = {-56, -20};  // a margin from the screen's edges
}

void PlayGameView::LayoutBoard(bool daily) {
  // Comes before the early return, so the found bonus words are reloaded even when there is no
  // board or level yet. TryShowBonusWordBtn reads them later in prepareGameView.
  dictionary_.FetchLastRecordBonusWord();
  const std::shared_ptr<WordLevel>& level = holder_.currentLevel();
  if (!board_ || !level) return;
  board_->Measure();
  if (daily) {
    board_->SetDailySubviewLayout(level);
  } else {
    board_->SetSubviewLayout(level);
  }
  board_->ShowLetterGridWithAnimation();
}

void PlayGameView::OnStart() {
  standing_ += controller_.onViewWillAppear.Connect([this] {
    // Set before preparing, because handleBannerAdLayout announces the frame only while this is
    // true.
    onScreen_ = true;
    prepareGameView();
  });
  standing_ += controller_.onViewWillDisAppear.Connect([this] {
    onScreen_ = false;
    frameReleased_.Raise();
    TryHideAaBtn();
  });
  standing_ += hub_.onWordReveal.Connect([this] { TryShowAaBtn(); });
  standing_ += hub_.onBonusWordReveal.Connect([this] { TryShowAaBtn(); });
  standing_ += hub_.onWordCollectCompleted.Connect([this] { disableButtonOnGameComplete(); });
  // Gives the nodes a place before the screen first appears. onScreen_ is still false here, so no
  // frame is announced.
  handleBannerAdLayout();
}

void PlayGameView::OnEnable() {
  engine::KeyValueStore& store = around_.store;
  if (GameConfig::IsInstallPlay && store.GetInt(GameConfig::IsFirstIn) == 2) {
    // Cleared before the signal is raised, so the first page is reported once and later enables
    // skip this branch.
    store.SetInt(GameConfig::IsFirstIn, 0);
    firstPlayPage_.Raise();
  }
  around_.scene.EnteredPlayScreen();
  // Each enable starts with the buttons unlocked, whatever guide, timer or finished level had
  // locked them before.
  buttonCanResponse = true;
  around_.scene.ResetLevelCompleted();
  if (around_.overlay.guideViewPresent) {
    whileEnabled_ += around_.overlay.guideViewPresent->Connect(
        [this](const std::string&) { buttonCanResponse = false; });
  }
  if (around_.overlay.guideViewDismiss) {
    whileEnabled_ += around_.overlay.guideViewDismiss->Connect([this](const std::string& type) {
      // Dismissing "FirstEnterGame1" leaves the buttons locked; the dismissal of a different guide
      // unlocks them.
      if (type != "FirstEnterGame1") buttonCanResponse = true;
    });
  }
}

void PlayGameView::OnDisable() {
  whileEnabled_.Clear();
  around_.scene.ResetLevelCompleted();
}

std::string PlayGameView::Text(const std::string& key, const std::string& fallback) const {
  return around_.routes.Text(key, fallback);
}

// Puts the level's order in place of "{0}": order 12 turns "Level {0}" into "Level 12". Without a
// level the number is 0, and a text without the mark is shown unchanged.
void PlayGameView::UpdateTitle() {
  const bool daily = data_.curGameMode() == GameMode::Daily;
  std::string title;
  if (daily) {
    title = Text("Daily", "DAILY");
  } else {
    title = Text("Level", "Level {0}");
    const int order = holder_.currentLevel() ? holder_.currentLevel()->order : 0;
    size_t at = title.find("{0}");
    if (at != std::string::npos) title.replace(at, 3, std::to_string(order));
  }
  LevelText->text = title;
  if (auto* shadow = dynamic_cast<engine::Label*>(FindChild("LevelTextShadow"))) {
    shadow->text = title;
  }
}

// The order matters: LayoutBoard reloads the bonus words that TryShowBonusWordBtn checks, and
// Prepared is raised last so that its listeners find board, title and buttons set.
void PlayGameView::prepareGameView() {
  around_.routes.SetBackground();
  const bool daily = data_.curGameMode() == GameMode::Daily;
  SelectChapterObj->SetActive(!daily);
  LayoutBoard(daily);
  UpdateTitle();
  TryShowAaBtn();
  TryShowBonusWordBtn();
  handleBannerAdLayout();
  prepared_.Raise();
}

// aaIn_ holds where the button is heading, not where it is. It changes at once, so repeated calls
// in the same direction do nothing while the slide runs.
void PlayGameView::SlideAa(bool in) {
  if (in == aaIn_) return;
  aaIn_ = in;
  // Stops a slide in the other direction, which would otherwise pull the button against the new
  // one.
  aaSlide_.Kill();
  engine::World* world = GetWorld();
  const engine::Vector2 out = aaHome_ + engine::Vector2{300, 0};
  if (in) AaBtn->SetActive(true);
  // With no world, or while the view is inactive, the button jumps to its end position instead of
  // sliding.
  if (!world || !ActiveInHierarchy()) {
    AaBtn->anchoredPosition = in ? aaHome_ : out;
    AaBtn->SetActive(in);
    return;
  }
  if (in) {
    AaBtn->anchoredPosition = out;
    aaSlide_ =
        world->Tweens().AnchorPos(AaBtn, aaHome_, kAaSlideDuration).SetEase(engine::Ease::OutBack);
  } else {
    aaSlide_ = world->Tweens().AnchorPos(AaBtn, out, kAaSlideDuration).OnComplete([this] {
      // Checked again at the end, so the button is not switched off once it has been called back
      // in.
      if (!aaIn_) AaBtn->SetActive(false);
    });
  }
}

// Needs at least one matched level word, so a bonus word alone does not bring the button in.
// OnWordMatched skips this check.
void PlayGameView::TryShowAaBtn() {
  if (!aaIn_ && !record_.matchedLevelWord.empty()) SlideAa(true);
}

void PlayGameView::TryHideAaBtn() {
  if (aaIn_) SlideAa(false);
}

void PlayGameView::TryShowBonusWordBtn() {
  if (!dictionary_.playerDiscoveredBonusWord().empty()) around_.routes.ShowBonusWordBtn();
}

void PlayGameView::OpenDictionary() { around_.routes.OpenDictionary(); }

void PlayGameView::SelectChapter() {
  if (buttonCanResponse) around_.routes.SelectChapter();
}

// On an inactive view no timer is started, and the lock lasts until the next enable or another
// unlock.
void PlayGameView::DisableButtonFor(double delay) {
  buttonCanResponse = false;
  if (ActiveInHierarchy()) Invoke("EnableButton", delay, [this] { EnableButton(); });
}

void PlayGameView::handleBannerAdLayout() {
  const PlayScreenShape& shape = around_.shape;
  const bool shown = shape.BannerShown();
  const float height = shape.BannerHeight();
  const bool clue = shape.ClueMode();
  engine::World* world = GetWorld();
  // Remembered so that OnUpdate can tell when the canvas changes; without a world a 1080 x 1920
  // canvas is assumed.
  laidOutCanvas_ = world ? world->Root().Size() : engine::Vector2{1080, 1920};
  currentArrangement = PlayScreenArrangement::Arrange(laidOutCanvas_, height, shown, clue, offset);
  currentLayout = currentArrangement.layout;
  // The screen itself is the phone frame, centred (or at the right edge).
  ScreenColumn::Frame(*this, currentArrangement.frameSize, currentArrangement.frameScale,
                      currentArrangement.frameCentreX);
  letterTrayRect->anchoredPosition = currentLayout.trayPosition;
  letterTrayRect->localScale = {currentLayout.trayScale, currentLayout.trayScale};
  // Insets left, top, right, bottom.
  gridLayoutRect->SetAnchors({0, 0}, {1, 1});
  // Turns the four insets into a size and a shift of the centre. With left 40 and right 20 the
  // area is 60 narrower and its centre moves 10 to the right; with bottom 800 and top 200 it is
  // 1000 shorter and moves up 300.
  gridLayoutRect->sizeDelta = {-(currentLayout.boardLeft + currentLayout.boardRight),
                               -(currentLayout.boardTop + currentLayout.boardBottom)};
  gridLayoutRect->anchoredPosition = {(currentLayout.boardLeft - currentLayout.boardRight) * 0.5f,
                                      (currentLayout.boardBottom - currentLayout.boardTop) * 0.5f};
  wordViewRect->localScale = {currentLayout.boardContentScale, currentLayout.boardContentScale};
  // The word flight starts where the strip stands.
  flyWord->anchoredPosition = {0, currentLayout.trayPosition.y + kStripY * currentLayout.trayScale};
  flyWord->localScale = {currentLayout.trayScale, currentLayout.trayScale};
  if (onScreen_) frameLaidOut_.Raise(currentArrangement);
}

void PlayGameView::OnUpdate(float) {
  // A window reshaped while the screen shows.
  engine::World* world = GetWorld();
  // The layout stores the new size, so one change causes one layout. A banner change alone is not
  // noticed here and needs its own call to handleBannerAdLayout.
  if (world && world->Root().Size() != laidOutCanvas_) handleBannerAdLayout();
}

}  // namespace letterfall
