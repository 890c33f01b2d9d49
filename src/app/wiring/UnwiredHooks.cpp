// The table of unwired hooks.
//
// Every hook (a std::function or pointer member of a `Sources` struct, see
// engine/HookAudit.h) that the real start-up leaves empty is listed here
// with the feature that will fill it. The start-up logs a warning for an
// empty hook missing from this table, and for a row whose hook is filled or
// no longer exists; test_app's UnwiredHooksTest builds the real game and
// fails on either.
//
// To plug a feature in:
//   1. Write its wiring unit, src/app/<Feature>Wiring.cpp, declare it in
//      src/app/wiring/WiringUnits.h and add its row to kWiringUnits
//      (src/app/wiring/WiringUnits.cpp). Do not edit the other units.
//   2. In its Hooks step, fill the hooks it owns in the pending sources of
//      the objects other units build, e.g.
//        w.Pending<GameInfoHolder::Sources>().isBackFromDaily = [] { ... };
//      (the building unit keeps what is set there). In its Build step,
//      create its own objects from what the earlier units built
//      (w.scenes, w.views, w.play, w.board, ...), with w.Create<T>(parent,
//      sources) so their own empty hooks are seen too.
//   3. Remove its rows below; run `scripts/test -R UnwiredHooks`.
#include "app/wiring/UnwiredHooks.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"

namespace letterfall::app {

namespace {

// Left empty on purpose: the object's own default is the game's behaviour
// (the reason follows each row). No row is left.
constexpr std::array<UnwiredHook, 0> kUnwiredHooks{};

}  // namespace

std::span<const UnwiredHook> UnwiredHooks() { return kUnwiredHooks; }

HookReport CompareWithTable(const std::vector<engine::HookAudit::Hook>& hooks) {
  HookReport report;
  auto listed = [](const std::string& name) {
    return std::any_of(std::begin(kUnwiredHooks), std::end(kUnwiredHooks),
                       [&name](const UnwiredHook& row) { return row.hook == name; });
  };
  for (const auto& hook : hooks) {
    if (hook.empty && !listed(hook.name)) report.unlisted.push_back(hook.name);
    if (!hook.empty && listed(hook.name)) report.wired.push_back(hook.name);
  }
  for (const UnwiredHook& row : kUnwiredHooks) {
    auto same = [&row](const engine::HookAudit::Hook& hook) { return hook.name == row.hook; };
    if (std::none_of(hooks.begin(), hooks.end(), same)) report.unseen.emplace_back(row.hook);
  }
  return report;
}

void LogHookReport(const HookReport& report) {
  for (const auto& name : report.unlisted)
    engine::LogWarning("start-up: the hook " + name +
                       " is empty and not on the table of unwired hooks");
  for (const auto& name : report.wired)
    engine::LogWarning("start-up: the hook " + name +
                       " is wired; take it off the table of unwired hooks");
  for (const auto& name : report.unseen)
    engine::LogWarning("start-up: the table of unwired hooks names " + name +
                       ", which the start-up does not build");
}

}  // namespace letterfall::app
