/*
 * Asks a predicate once on creation and again on each language signal, and turns the answer into
 * the target's scale, leaving its other properties alone.
 */
#include "dictionary/DictionaryActive.h"

namespace letterfall {

DictionaryActive::DictionaryActive(engine::Node* target, std::function<bool()> hasMeanings,
                                   engine::Sink<void()> languageChanged)
    : Node("DictionaryActive"),
      target_(target),
      hasMeanings_(std::move(hasMeanings)),
      languageChanged_(languageChanged) {}

void DictionaryActive::OnCreate() {
  connection_ = languageChanged_.Connect([this] { Refresh(); });
  Refresh();
}

void DictionaryActive::Refresh() {
  // An empty predicate counts as no meanings, so the target is hidden.
  shown_ = hasMeanings_ && hasMeanings_();
  if (!target_) return;
  target_->localScale = shown_ ? engine::Vector2{1, 1} : engine::Vector2{0, 0};
}

}  // namespace letterfall
