#pragma once
// The process-wide game mode. Never stored: every start of the app begins in
// Normal mode; Daily switches the per-level keys to their daily forms.

namespace letterfall {

enum class GameMode { Normal = 0, Daily = 1 };

}  // namespace letterfall
