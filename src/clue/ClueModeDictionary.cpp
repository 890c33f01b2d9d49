/*
 * Turns the record of found words into a scrolling column of cards. Enabling the page copies the
 * matching words and clues into entries_, makes one card for each entry and places the cards from
 * a single offset. Dragging changes only that offset and places the same cards again. State()
 * reads the same entries, so it reports the list as built at the last opening.
 */
#include "clue/ClueModeDictionary.h"

#include <algorithm>

#include "engine/InputDispatcher.h"
#include "engine/Palette.h"
#include "engine/World.h"
#include "play/MatchedWordHandler.h"

namespace letterfall {

ClueModeDictionary::ClueModeDictionary(const MatchedWordHandler& record, TextLookup text)
    : GUIShadowViewController("ClueDictionaryPopup", "", {980, 1400}),
      record_(record),
      text_(std::move(text)) {
  closeFade = kCloseFade;
}

std::string ClueModeDictionary::Text(const std::string& key, const std::string& fallback) const {
  return text_ ? text_(key, fallback) : fallback;
}

void ClueModeDictionary::OnCreate() {
  ScrolCtr = Body()->CreateChild<engine::Node>("ScrolCtr");
  ScrolCtr->StretchToParent();
  cardPanelTrans = ScrolCtr->CreateChild<engine::Node>("CardPanel");
  cardPanelTrans->SetAnchors({0, 1}, {1, 1});
  cardPanelTrans->pivot = {0.5f, 1};
  cardPanelTrans->sizeDelta = {0, 0};
  engine::TextStyle style;
  style.fontSize = 44;
  style.color = engine::palette::kClueListText;
  style.wrap = true;
  empty_ = ScrolCtr->CreateChild<engine::Label>("Empty", "", style);
  empty_->SetSize({760, 300});
}

void ClueModeDictionary::OnEnable() {
  Title()->text = Text("ClueDictionary", "Clues");
  empty_->text = Text("ClueDictionaryEmpty", "The words you find show here with their clues.");
  scrolling = false;
  dragging_ = false;
  offset_ = 0;
  // Must be cleared at each opening, as OnDisable leaves it set and CloseView would then return at
  // its first check.
  didCloseView = false;
  BuildEntries();
  // In a world, dragging waits for kScrollLock; outside one it is allowed at once.
  if (GetWorld()) {
    Invoke("UnlockScroll", kScrollLock, [this] { scrolling = true; });
  } else {
    scrolling = true;
  }
  GUIShadowViewController::OnEnable();  // fades in and pushes the page on the popup stack
}

void ClueModeDictionary::OnDisable() {
  GUIShadowViewController::OnDisable();
  didCloseView = true;
}

void ClueModeDictionary::CloseView() {
  // The flag is set before the base call, so a second request during the closing fade does
  // nothing.
  if (didCloseView) return;
  didCloseView = true;
  GUIShadowViewController::CloseView();
}

void ClueModeDictionary::BuildEntries() {
  for (DicClueCard* card : cards_) card->Destroy();
  cards_.clear();
  entries_.clear();
  for (const std::string& word : record_.matchedLevelWord) {
    // The scan does not stop at the first match: a word standing twice in levelWord gives two
    // entries, each with the clue of its own index. A found word that is not in levelWord gives
    // none.
    for (size_t k = 0; k < record_.levelWord.size(); ++k) {
      if (record_.levelWord[k] != word) continue;
      const std::string clue =
          k < record_.wordClueList.size() ? record_.wordClueList[k] : std::string();
      entries_.emplace_back(word, clue);
    }
  }
  const float width = Body()->Size().x;
  for (const auto& [word, clue] : entries_) {
    auto* card = cardPanelTrans->CreateChild<DicClueCard>(width);
    card->SetAnchors({0.5f, 1}, {0.5f, 1});
    card->pivot = {0.5f, 1};
    card->Init(word, clue);
    cards_.push_back(card);
  }
  empty_->visible = entries_.empty();
  Place();
}

float ClueModeDictionary::MaxOffset() const {
  // There is one gap fewer than cards: three cards take 3 * (250 + 22) - 22 = 794, so a viewport
  // 600 tall can scroll by 194. An empty list gives -22, which the max turns into 0.
  const float content = static_cast<float>(cards_.size()) * (DicClueCard::kHeight + kGap) - kGap;
  return std::max(0.0f, content - ScrolCtr->Size().y);
}

void ClueModeDictionary::ScrollTo(float offset) {
  // std::clamp needs its lower bound not above the upper one; MaxOffset is at least 0, so this
  // holds.
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Place();
}

void ClueModeDictionary::Place() {
  const float height = ScrolCtr->Size().y;
  for (size_t i = 0; i < cards_.size(); ++i) {
    // `top` is measured downwards from the viewport's top edge and negated for the position. At
    // offset 100 the second card has 272 - 100 = 172 and sits at y -172. The slack of one unit in
    // the visibility test keeps a card that just fits from vanishing through rounding.
    const float top = static_cast<float>(i) * (DicClueCard::kHeight + kGap) - offset_;
    cards_[i]->anchoredPosition = {0, -top};
    // Only whole entries are drawn, so none spills out of the page.
    cards_[i]->visible = top >= -1 && top + DicClueCard::kHeight <= height + 1;
  }
}

void ClueModeDictionary::OnUpdate(float dt) {
  GUIShadowViewController::OnUpdate(dt);
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  if (!input || !scrolling || IsClosing()) return;
  const engine::Vector2 p = input->PointerPosition();
  if (input->PointerWentDown()) {
    const engine::Vector2 local = ScrolCtr->InverseTransformPoint(p);
    const engine::Vector2 half = ScrolCtr->Size() * 0.5f;
    // Only a press that begins inside the viewport starts a drag; after that the pointer may leave
    // it and still scroll.
    dragging_ = std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
    lastY_ = p.y;
  }
  if (dragging_ && input->PointerHeld()) {
    // Moving the pointer up by 30 adds 30 to the offset, which lifts the cards by 30. lastY_
    // follows even when the offset is clamped, so turning back at an end of the list scrolls at
    // once.
    ScrollTo(offset_ + (p.y - lastY_));
    lastY_ = p.y;
  }
  if (!input->PointerHeld()) dragging_ = false;
}

DictionaryPopupState ClueModeDictionary::State() const {
  DictionaryPopupState state{"clue", "", "", {}};
  for (const auto& [word, clue] : entries_) {
    state.words.push_back(word);
    // The break goes before each entry but the first, so the text has no trailing newline.
    if (!state.text.empty()) state.text += "\n";
    state.text += word + ": " + clue;
  }
  return state;
}

}  // namespace letterfall
