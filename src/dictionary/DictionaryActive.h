#pragma once
// Shows its target (scale 1) only while the current language has meanings
// (English) and hides it (scale 0) otherwise, asked again on every language
// change. Lives as a child of the target's screen; the target is not owned.
#include <functional>

#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class DictionaryActive : public engine::Node {
 public:
  DictionaryActive(engine::Node* target, std::function<bool()> hasMeanings,
                   engine::Sink<void()> languageChanged);

  void Refresh();
  bool Shown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  engine::Node* target_;
  std::function<bool()> hasMeanings_;
  engine::Sink<void()> languageChanged_;
  engine::Connection connection_;
  bool shown_ = false;
};

}  // namespace letterfall
