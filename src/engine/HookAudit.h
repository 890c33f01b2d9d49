#pragma once
// Finds the hooks a composition root leaves empty. A seam's `Sources` is a
// plain struct of callbacks (std::function members) and pointers to what
// the object uses; the start-up passes each one to Check before building
// its object, and a Recorder alive at that time collects every hook by its
// qualified name ("GameData::Sources.nowTicks"), with whether it was left
// empty (no callback, null pointer). Nested plain structs are read too
// ("HomeViewController::Sources.manager.context"). Without a Recorder,
// Check does nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/AggregateFields.h"

namespace engine {

class HookAudit {
 public:
  struct Hook {
    std::string name;
    bool empty = false;
  };

  class Recorder {
   public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Every hook checked, in the order seen (a hook checked twice once).
    const std::vector<Hook>& Hooks() const { return hooks_; }
    std::vector<std::string> EmptyHooks() const;

   private:
    friend class HookAudit;
    void Add(std::string name, bool empty);
    std::vector<Hook> hooks_;
    Recorder* outer_ = nullptr;
  };

  template <typename S>
  static void Check(const S& sources) {
    if (!Active()) return;
    Visit(QualifiedName(TypeSignature<S>()), sources);
  }

  // "letterfall::HomeViewController::Sources" → "HomeViewController::Sources":
  // namespaces (lower-case words, anonymous ones) are left out.
  static std::string QualifiedName(std::string_view signature);

 private:
  template <typename T>
  struct IsFunction : std::false_type {};
  template <typename R, typename... A>
  struct IsFunction<std::function<R(A...)>> : std::true_type {};
  template <typename T>
  struct IsArray : std::false_type {};
  template <typename T, std::size_t N>
  struct IsArray<std::array<T, N>> : std::true_type {};

  template <typename T>
  static constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
  }

  template <typename S>
  static void Visit(const std::string& prefix, const S& sources) {
    fields::ForEach(sources, [&prefix](std::string_view name, const auto& member) {
      using Member = std::remove_cvref_t<decltype(member)>;
      const std::string hook = prefix + "." + std::string(name);
      if constexpr (IsFunction<Member>::value) {
        Record(hook, !member);
      } else if constexpr (std::is_pointer_v<Member> &&
                           !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Member>>, char>) {
        Record(hook, member == nullptr);
      } else if constexpr (std::is_class_v<Member> && std::is_aggregate_v<Member> &&
                           !IsArray<Member>::value) {
        Visit(hook, member);
      }
    });
  }

  static bool Active();
  static void Record(std::string name, bool empty);
};

}  // namespace engine
