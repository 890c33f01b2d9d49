/*
 * Takes dots from a pool for the cells of a board, then flies them along three joined paths to a
 * point at the top. SetDotPanelSize clears the old dots and fits the layer, CreateParticleDot
 * fills dotList, and the finish signal runs CompleteAnim, whose Flight coroutine waits and starts
 * the dots in turn through StartDot. If the play screen leaves, ParkNextFrame moves the dots under
 * completeDotRoot and empties dotList, and the next Revert collects them from there.
 */
#include "clue/ParticleDotLayout.h"

#include "clue/DotFlightPath.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "play/LetterGridLayout.h"
#include "play/PlayLook.h"
#include "progress/GameData.h"

namespace letterfall {

namespace {

// x with a random sign: negative when a draw from 0..999 exceeds 500.
float Signed(engine::Random& random, float x) { return random.Range(0, 1000) > 500 ? -x : x; }

engine::Node* Point(engine::Node* parent, const std::string& name, engine::Vector2 at) {
  auto* point = parent->CreateChild<engine::Node>(name);
  point->SetSize({0, 0});
  point->anchoredPosition = at;
  return point;
}

}  // namespace

ParticleDotLayout::ParticleDotLayout(LetterGridLayout& board, GameInfoHolder& holder,
                                     GameData& data, engine::Node& parkedDots,
                                     engine::Sink<void()> playScreenGoes,
                                     engine::Sink<void()> levelFinished)
    : SingleInstance("ParticleDotLayout"),
      completeDotRoot(&parkedDots),
      board_(board),
      holder_(holder),
      data_(data),
      playScreenGoes_(playScreenGoes),
      levelFinished_(levelFinished) {
  StretchToParent();
  dotPanelRect = CreateChild<engine::Node>("DotPanel");
  dotPanelRect->StretchToParent();
  // Above the board, then up into the top bar (canvas units from the centre).
  animeDot_1 = Point(this, "AnimeDot_1", {0, 360});
  sunDotLeft = Point(this, "SunDotLeft", {-300, 790});
  sunDotCenter = Point(this, "SunDotCenter", {0, 860});
  sunDotRight = Point(this, "SunDotRight", {300, 790});
  objectPool = CreateChild<engine::ObjectPoolSimple>("DotPool");
  objectPool->SetTemplate("ParticleDot", [] { return std::make_unique<ParticleDot>(); });
}

void ParticleDotLayout::OnStart() {
  connections_ += playScreenGoes_.Connect([this] { ViewWillDisappear(); });
  // Every way of finishing the level (a swipe or a hint) releases the dots.
  connections_ += levelFinished_.Connect([this] { CompleteAnim(); });
}

void ParticleDotLayout::OnEnable() { Revert(); }

bool ParticleDotLayout::ShowDots() const {
  return holder_.completedLevel && holder_.completedLevel->order == holder_.lastUnlockLevel &&
         !data_.Store().HasKey(data_.IsAllLevelComplete());
}

void ParticleDotLayout::ReturnDots() {
  engine::World* world = GetWorld();
  for (ParticleDot* dot : dotList) {
    // The path is killed before the dot goes back, or it would go on moving a pooled dot and its
    // closing callback could hide the dot in its next use.
    if (world) world->Tweens().KillTweensOf(dot);
    dot->Revert();
    objectPool->Return(dot);
  }
  dotList.clear();
}

void ParticleDotLayout::Revert() {
  flying_ = false;
  ReturnDots();
  // Dots parked above the screens after the last flight.
  std::vector<engine::Node*> parked;
  // Parked dots have left dotList, so ReturnDots misses them. They are gathered first because
  // returning one may change the child list being walked.
  for (engine::Node* child : completeDotRoot->Children())
    if (dynamic_cast<ParticleDot*>(child)) parked.push_back(child);
  engine::World* world = GetWorld();
  for (engine::Node* dot : parked) {
    if (world) world->Tweens().KillTweensOf(dot);
    static_cast<ParticleDot*>(dot)->Revert();
    objectPool->Return(dot);
  }
}

void ParticleDotLayout::SetDotPanelSize(engine::Vector2 size, float cellSize) {
  // A new board: the dots of an earlier one go back first.
  ReturnDots();
  flying_ = false;
  if (engine::Node* container = board_.containerTransform) {
    if (dotPanelRect->Parent() != container) dotPanelRect->SetParent(container);
    dotPanelRect->SetAsLastSibling();
    dotPanelRect->StretchToParent();
  } else {
    dotPanelRect->SetSize(size);
  }
  curCellSize = cellSize;
}

void ParticleDotLayout::CreateParticleDot(engine::Vector2 worldPosition, float scale,
                                          bool direction) {
  auto* dot = objectPool->TakeAs<ParticleDot>();
  dot->Revert();
  dot->SetParent(dotPanelRect);
  dot->localScale = {scale, scale};
  dot->anchoredPosition = {0, 0};
  // Init comes after the parent is set: it places the dot in world space, which replaces the zero
  // anchor above.
  dot->Init(worldPosition, direction, PlayLook::Current().seriesColor);
  dotList.push_back(dot);
}

void ParticleDotLayout::CompleteAnim() {
  // An empty list means no dots were laid out for this board. flying_ stays set after the last dot
  // lands, so a repeated signal does not restart the flight.
  if (dotList.empty() || flying_ || !GetWorld() || !ActiveInHierarchy()) return;
  flying_ = true;
  dotPanelRect->SetAsLastSibling();  // above the cells laid out after it
  StartCoroutine(Flight());
}

engine::Co ParticleDotLayout::Flight() {
  co_await engine::Wait(kShowDelay);
  const bool show = ShowDots();
  if (show)
    for (ParticleDot* dot : dotList) dot->Show();
  co_await engine::Wait(kStartDelay);
  // A copy, because ParkNextFrame may clear dotList while the loop below waits between two dots;
  // the remaining ones still get their start.
  const std::vector<ParticleDot*> dots = dotList;
  const double interval = DotFlightPath::StartInterval(static_cast<int>(dots.size()));
  for (ParticleDot* dot : dots) {
    StartDot(dot);
    if (interval > 0) co_await engine::Wait(interval);
  }
}

// Draws one dot's random route and queues it as a sequence. Each stage begins where the one before
// ends (end, then stage2.back()), so the dot does not jump between them. The random offsets are
// fractions of kUnit.
void ParticleDotLayout::StartDot(ParticleDot* dot) {
  engine::World* world = GetWorld();
  if (!world) return;
  engine::Random& random = engine::Random::Current();
  constexpr float u = DotFlightPath::kUnit;
  const engine::Vector2 start = dot->WorldPosition();

  const engine::Vector2 gather = animeDot_1->WorldPosition();
  const engine::Vector2 end{gather.x + Signed(random, random.Range(0.0f, 0.8f) * u),
                            gather.y + Signed(random, random.Range(0.1f, 0.6f) * u)};
  float d = random.Range(0.5f, 1.0f);
  const bool flipped = random.Range(0, 1000) > 500;
  dot->SetDotAnimeType(flipped);
  // A negative distance puts the bow on the other side of the line, in step with the type just
  // set, which also steers the loop and the side of the last stage.
  if (flipped) d = -d;
  const engine::Vector2 bow = DotFlightPath::BowPoint(start, end, d * u);
  std::vector<engine::Vector2> stage1 = DotFlightPath::Stage1(start, bow, end);

  const float r = random.Range(0.15f, 0.7f) * u;
  std::vector<engine::Vector2> stage2 = DotFlightPath::Stage2(end, r, dot->dotAnimType);

  const engine::Vector2 last = stage2.back();
  const engine::Vector2 target = DotFlightPath::EndsLeft(dot->dotAnimType)
                                     ? sunDotLeft->WorldPosition()
                                     : sunDotRight->WorldPosition();
  const engine::Vector2 centre = sunDotCenter->WorldPosition();
  const engine::Vector2 p1{target.x + Signed(random, random.Range(0.0f, 0.5f) * u),
                           target.y + Signed(random, random.Range(0.0f, 0.8f) * u)};
  // Halfway between the collecting point and p1, then raised: with centre.y 8, p1.y 6 and a lift
  // of 0.5, p2.y is 7.5.
  const engine::Vector2 p2{(centre.x + p1.x) * 0.5f,
                           (centre.y + p1.y) * 0.5f + random.Range(0.3f, 0.6f) * u};
  std::vector<engine::Vector2> stage3 = DotFlightPath::Stage3(last, p1, p2, centre);

  auto& tweens = world->Tweens();
  // The stages add up to 3.5 seconds. The callback hides the dot but does not return it to the
  // pool; ReturnDots or Revert does that later.
  tweens.NewSequence()
      .Append(tweens.Path(dot, std::move(stage1), kStage1Duration))
      .Append(tweens.Path(dot, std::move(stage2), kStage2Duration))
      .Append(tweens.Path(dot, std::move(stage3), kStage3Duration))
      .AppendCallback([dot] { dot->Revert(); })
      .SetLink(dot);
}

void ParticleDotLayout::ViewWillDisappear() {
  if (dotList.empty() || !GetWorld() || !ActiveInHierarchy()) return;
  StartCoroutine(ParkNextFrame());
}

engine::Co ParticleDotLayout::ParkNextFrame() {
  co_await engine::NextFrame();
  // The flight goes on above the next screen; the pool takes them back later.
  for (ParticleDot* dot : dotList) dot->SetParent(completeDotRoot, true);
  // From here the dots are found through completeDotRoot's children, so ReturnDots for a new board
  // does not cut their flight short.
  dotList.clear();
  flying_ = false;
}

}  // namespace letterfall
