#include "engine/HookAudit.h"

#include <algorithm>

namespace engine {

namespace {
HookAudit::Recorder* current = nullptr;
}

HookAudit::Recorder::Recorder() : outer_(current) { current = this; }

HookAudit::Recorder::~Recorder() { current = outer_; }

std::vector<std::string> HookAudit::Recorder::EmptyHooks() const {
  std::vector<std::string> names;
  for (const Hook& hook : hooks_)
    if (hook.empty) names.push_back(hook.name);
  return names;
}

void HookAudit::Recorder::Add(std::string name, bool empty) {
  auto same = [&name](const Hook& hook) { return hook.name == name; };
  auto found = std::find_if(hooks_.begin(), hooks_.end(), same);
  // A hook built twice is empty when either build left it so.
  if (found != hooks_.end()) {
    found->empty = found->empty || empty;
    return;
  }
  hooks_.push_back({std::move(name), empty});
}

bool HookAudit::Active() { return current != nullptr; }

void HookAudit::Record(std::string name, bool empty) {
  if (current) current->Add(std::move(name), empty);
}

std::string HookAudit::QualifiedName(std::string_view signature) {
  // "... TypeSignature() [with T = letterfall::X::Sources]" (GCC) or "[T = ...]" (Clang);
  // namespaces, anonymous ones included, start with a lower-case letter or a brace.
  std::size_t start = signature.find("T = ");
  if (start == std::string_view::npos) return std::string(signature);
  start += 4;
  std::size_t end = signature.find_first_of(";]", start);
  std::string_view name = signature.substr(start, end - start);
  while (true) {
    std::size_t colon = name.find("::");
    if (colon == std::string_view::npos || colon == 0) break;
    char first = name.front();
    if (!(first >= 'a' && first <= 'z') && first != '{' && first != '(') break;
    name.remove_prefix(colon + 2);
  }
  return std::string(name);
}

}  // namespace engine
