/*
 * Takes a snapshot of the found words on opening, builds the header and dots from it at once and
 * the meaning pages a moment later. curIdx is the shared index into lookupWords, indicators_ and
 * pages_. Buttons and sideways drags both end in previousWord or nextWord, which go through
 * ShowPage: OnScrollIndexChange first moves the header, dot and buttons, then the two pages are
 * animated. Because pages_ can still be empty while words exist, code that indexes it checks its
 * size first.
 */
#include "dictionary/DictionaryViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

namespace {

constexpr float kDotSize = 24;
constexpr float kDotGap = 18;
constexpr float kOperateHeight = 110;

}  // namespace

DictionaryViewController::DictionaryViewController(const DictionaryBook& book)
    : GUIShadowViewController("DictionaryPopup", "", {1030, 1320}), book_(book) {}

void DictionaryViewController::OnCreate() {
  engine::Node* body = Body();
  pageArea_ = body->CreateChild<engine::Node>("wordMeaningTransform");
  pageArea_->SetAnchors({0.5f, 1}, {0.5f, 1});
  pageArea_->pivot = {0.5f, 1};

  operatePanel_ = body->CreateChild<engine::Node>("operatePanel");
  operatePanel_->SetAnchors({0, 0}, {1, 0});
  operatePanel_->pivot = {0.5f, 0};
  operatePanel_->sizeDelta = {0, kOperateHeight};
  dots_ = operatePanel_->CreateChild<engine::Node>("Indicators");
  dots_->SetSize({600, kDotSize});

  const engine::Color face = engine::palette::kDictionaryFace;
  // U+F053 / U+F054: the icon font's chevrons.
  previous_ = operatePanel_->CreateChild<UIViewButton>("PreviousButton", engine::Vector2{100, 100},
                                                       face, "\xEF\x81\x93");
  previous_->SetAnchors({0, 0.5f}, {0, 0.5f});
  previous_->anchoredPosition = {60, 0};
  previous_->onTap.Connect([this] { previousWord(); }).Release();
  next_ = operatePanel_->CreateChild<UIViewButton>("NextButton", engine::Vector2{100, 100}, face,
                                                   "\xEF\x81\x94");
  next_->SetAnchors({1, 0.5f}, {1, 0.5f});
  next_->anchoredPosition = {-60, 0};
  next_->onTap.Connect([this] { nextWord(); }).Release();
}

void DictionaryViewController::OnEnable() {
  GUIShadowViewController::OnEnable();
  // Reset before the steps below, since InitMeaning shows the page at curIdx and UpdateBtnForIndex
  // compares against it.
  curIdx = 0;
  InitLookupWords();
  InitScrollIndicator();
  // With a world the pages come after kMeaningDelay; without one they are built immediately.
  if (GetWorld()) {
    Invoke("InitMeaning", kMeaningDelay, [this] { InitMeaning(); });
  } else {
    InitMeaning();
  }
  UpdateBtnForIndex();
}

void DictionaryViewController::OnDisable() {
  GUIShadowViewController::OnDisable();
  // Only the pages go on closing. The dots stay until InitScrollIndicator replaces them at the
  // next opening.
  for (MeaningTextView* page : pages_) page->Destroy();
  pages_.clear();
}

void DictionaryViewController::InitLookupWords() { lookupWords = book_.FoundWords(); }

void DictionaryViewController::InitScrollIndicator() {
  // Dots left from the previous opening are removed first, and current_ is cleared with them
  // because it points at one of them.
  for (engine::Circle* dot : indicators_) dot->Destroy();
  indicators_.clear();
  current_ = nullptr;
  const bool several = lookupWords.size() > 1;
  // Several words use a page area 100 units shorter (890 instead of 990), with the operate panel
  // shown at the bottom.
  pageSize_ = several ? multipleWordsSize : oneWordSize;
  pageArea_->SetSize(pageSize_);
  operatePanel_->SetActive(several);
  CurLookupWordText()->text = lookupWords.empty() ? std::string() : lookupWords.front();
  // With one word or none there are no dots, and current_ stays null.
  if (!several) return;
  const float count = static_cast<float>(lookupWords.size());
  const float step = kDotSize + kDotGap;
  for (size_t i = 0; i < lookupWords.size(); ++i) {
    auto* dot = dots_->CreateChild<engine::Circle>("Dot_" + std::to_string(i),
                                                   engine::Paint::Solid(notCurColor));
    dot->SetSize({kDotSize, kDotSize});
    // Centres the row on its parent: a step is 24 + 18 = 42, so three dots sit at -42, 0 and 42,
    // and two at -21 and 21.
    dot->anchoredPosition = {(static_cast<float>(i) - (count - 1) * 0.5f) * step, 0};
    indicators_.push_back(dot);
  }
  current_ = indicators_.front();
  current_->paint = engine::Paint::Solid(curColor);
}

void DictionaryViewController::InitMeaning() {
  // Clearing first lets this run again without doubling the pages.
  for (MeaningTextView* page : pages_) page->Destroy();
  pages_.clear();
  for (size_t i = 0; i < lookupWords.size(); ++i) {
    auto* page = pageArea_->CreateChild<MeaningTextView>("Page_" + std::to_string(i));
    page->StretchToParent();
    page->SetText(DictionaryTexts::PageFor(lookupWords[i], book_.AsLookup(), book_.AsText()));
    // curIdx is read when the pages are built, so a button pressed during the delay still leads to
    // the right page.
    page->visible = static_cast<int>(i) == curIdx;
    page->onSideDrag.Connect([this](float dx, bool ended) { OnSideDrag(dx, ended); }).Release();
    pages_.push_back(page);
  }
}

void DictionaryViewController::OnScrollIndexChange(int newPos) {
  const int count = static_cast<int>(lookupWords.size());
  // An index outside the word list is ignored and leaves header, dot and buttons as they were.
  if (newPos < 0 || newPos >= count) return;
  curIdx = newPos;
  CurLookupWordText()->text = lookupWords[newPos];
  if (count > 1 && newPos < static_cast<int>(indicators_.size())) {
    if (current_) current_->paint = engine::Paint::Solid(notCurColor);
    current_ = indicators_[newPos];
    current_->paint = engine::Paint::Solid(curColor);
    UpdateBtnForIndex();
  }
}

void DictionaryViewController::UpdateBtnForIndex() {
  const int count = static_cast<int>(lookupWords.size());
  // With no words count - 1 is -1, so both buttons are hidden; at either end of the list only the
  // button leading back stays.
  previous_->SetActive(curIdx > 0);
  next_->SetActive(curIdx < count - 1);
}

void DictionaryViewController::previousWord() {
  if (curIdx <= 0) return;
  ShowPage(curIdx - 1, -1);
}

void DictionaryViewController::nextWord() {
  if (curIdx >= static_cast<int>(lookupWords.size()) - 1) return;
  ShowPage(curIdx + 1, 1);
}

// The old page slides out and fades while the new one slides in from the
// side it is turned towards.
void DictionaryViewController::ShowPage(int index, int direction) {
  // Kept before OnScrollIndexChange overwrites curIdx, as the outgoing page is found by it.
  const int old = curIdx;
  OnScrollIndexChange(index);
  // Before the pages are built only the header, dots and buttons move; InitMeaning picks up the
  // new index later.
  if (index >= static_cast<int>(pages_.size())) return;
  engine::World* world = GetWorld();
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    MeaningTextView* page = pages_[i];
    // A turn can begin while the last one is still running. Its tweens are stopped before the
    // pages are reset, or they would keep moving and fading them.
    if (world) world->Tweens().KillTweensOf(page);
    // The old page stays visible only if a world is there to animate it out; otherwise the switch
    // is immediate.
    page->visible = i == index || (i == old && world);
    page->anchoredPosition = {0, 0};
    page->opacity = 1;
  }
  MeaningTextView* incoming = pages_[index];
  incoming->ScrollToTop();
  if (!world || old == index || old >= static_cast<int>(pages_.size())) return;
  MeaningTextView* outgoing = pages_[old];
  // For the next word (direction 1) the old page moves to -160 while the new one starts at 160 and
  // slides to 0; for the previous word the signs swap.
  const float shift = 160.0f * static_cast<float>(direction);
  world->Tweens().AnchorPos(outgoing, {-shift, 0}, kTurnTime);
  world->Tweens().Fade(outgoing, 0, kTurnTime).OnComplete([outgoing] {
    outgoing->visible = false;
    // The hidden page goes back to its resting place and full opacity, ready to be shown again.
    outgoing->anchoredPosition = {0, 0};
    outgoing->opacity = 1;
  });
  incoming->anchoredPosition = {shift, 0};
  incoming->opacity = 0;
  world->Tweens().AnchorPos(incoming, {0, 0}, kTurnTime).SetEase(engine::Ease::OutCubic);
  world->Tweens().Fade(incoming, 1, kTurnTime);
}

void DictionaryViewController::OnSideDrag(float dx, bool ended) {
  if (curIdx >= static_cast<int>(pages_.size())) return;
  MeaningTextView* page = pages_[curIdx];
  if (!ended) {
    // The page follows the finger a little, so the gesture reads as paging.
    page->anchoredPosition = {dx * 0.35f, 0};
    // Fades with distance: a drag of 450 gives 0.5, and from 540 on the opacity stays at 0.4.
    page->opacity = std::clamp(1.0f - std::fabs(dx) / 900.0f, 0.4f, 1.0f);
    return;
  }
  // Undoes the follow offset on release. For a drag shorter than kTurnDistance this is all that
  // happens, and likewise at the first or last word, where the turn below does nothing.
  page->anchoredPosition = {0, 0};
  page->opacity = 1;
  if (dx <= -kTurnDistance) {
    nextWord();
  } else if (dx >= kTurnDistance) {
    previousWord();
  }
}

DictionaryPopupState DictionaryViewController::State() const {
  DictionaryPopupState state{"main", CurLookupWordText()->text, {}, lookupWords};
  // Until the pages are built the text stays empty, though the word and list are already filled.
  if (curIdx < static_cast<int>(pages_.size())) state.text = pages_[curIdx]->Text();
  return state;
}

}  // namespace letterfall
