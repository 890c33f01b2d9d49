/*
 * Passes presses and taps on to the list: a press starts a possible drag there, and a tap asks for
 * the word's detail unless that drag has moved. The chip keeps no drag state of its own.
 */
#include "dictionary/BonusDictionaryItem.h"

#include "dictionary/BonusDictionaryViewController.h"
#include "engine/Palette.h"

namespace letterfall {

BonusDictionaryItem::BonusDictionaryItem(BonusDictionaryViewController* list)
    : UIViewButton("BonusWord", kSize, engine::palette::kBonusWordItem, ""), vc(list) {
  cornerRadius = 30;
  ScaleWhenPointerClick = false;
  iconLabel()->style.fontSize = 46;
  iconLabel()->style.bestFit = true;
  iconLabel()->sizeDelta = {-24, 0};
}

void BonusDictionaryItem::OnCreate() {
  UIViewButton::OnCreate();
  // This press also resets the list's moved flag, so an earlier scroll does not swallow the coming
  // tap.
  onPointerDown
      .Connect([this](const engine::PointerEvent& e) {
        if (vc) vc->BeginDrag(e.position);
      })
      .Release();
  onTap.Connect([this] { checkDetail(); }).Release();
}

void BonusDictionaryItem::SetWord(const std::string& word) {
  Word = word;
  SetName("BonusWord_" + word);
  iconLabel()->text = word;
}

void BonusDictionaryItem::checkDetail() {
  if (vc && !vc->DragMoved()) vc->CheckDetailForWord(Word);
}

}  // namespace letterfall
