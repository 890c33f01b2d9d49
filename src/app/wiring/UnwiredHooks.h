#pragma once
// The table of unwired hooks: every hook the real start-up leaves empty,
// with the feature that will fill it. See UnwiredHooks.cpp for how a
// feature plugs in.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HookAudit.h"

namespace letterfall::app {

struct UnwiredHook {
  std::string_view hook;  // "Sources-struct.field", as HookAudit names it
  std::string_view
      feature;  // "daily", "clue", "dictionary", "ads-store", "analytics", "engagement"
};

std::span<const UnwiredHook> UnwiredHooks();

// How the hooks of a start-up compare with the table.
struct HookReport {
  std::vector<std::string> unlisted;  // empty, and not on the table
  std::vector<std::string> wired;     // on the table, but the start-up filled it
  std::vector<std::string> unseen;    // on the table, but no such hook was built
  bool Clean() const { return unlisted.empty() && wired.empty() && unseen.empty(); }
};

HookReport CompareWithTable(const std::vector<engine::HookAudit::Hook>& hooks);

// Logs one warning per hook of the report (nothing for the table's own rows).
void LogHookReport(const HookReport& report);

}  // namespace letterfall::app
