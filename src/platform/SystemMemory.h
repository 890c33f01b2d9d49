#pragma once
// The machine's memory as the game's device checks want it, in MB: the
// total and what is available now. On Linux from /proc/meminfo; elsewhere,
// or when it cannot be read, 0 (callers fall back to their defaults).
namespace letterfall {

struct SystemMemory {
  int totalMB = 0;
  int availableMB = 0;

  static SystemMemory Read();
  // The figures of a /proc/meminfo text ("MemTotal:  16318412 kB" ...).
  static SystemMemory Parse(const char* meminfo);
};

}  // namespace letterfall
