#pragma once
// The interface texts a screen shows, each label with its language key and
// fallback, so that all of them can be shown again in the new language when
// the language changes. Holds pointers to labels of the owner's subtree.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Label.h"

namespace letterfall {

class TextBindings {
 public:
  using TextOf = std::function<std::string(const std::string& key, const std::string& fallback)>;

  // Shows the text of `key` on `label` now and on every Apply.
  engine::Label* Bind(engine::Label* label, std::string key, std::string fallback,
                      const TextOf& text) {
    label->text = text ? text(key, fallback) : fallback;
    bindings_.push_back({label, std::move(key), std::move(fallback)});
    return label;
  }
  void Apply(const TextOf& text) const {
    for (const Binding& b : bindings_) b.label->text = text ? text(b.key, b.fallback) : b.fallback;
  }

 private:
  struct Binding {
    engine::Label* label;
    std::string key, fallback;
  };
  std::vector<Binding> bindings_;
};

}  // namespace letterfall
