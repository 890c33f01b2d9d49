/*
 * Picks two figures out of the kernel's memory text; a figure that is missing, not a number or not
 * positive becomes 0 on its own, without affecting the other.
 */
#include "platform/SystemMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace letterfall {

namespace {

int FieldMB(const char* text, const char* name) {
  const char* at = std::strstr(text, name);
  if (!at) return 0;
  at += std::strlen(name);
  char* end = nullptr;
  const long long kb = std::strtoll(at, &end, 10);
  if (end == at || kb <= 0) return 0;
  // The division rounds down: 16318412 kB gives 15935 MB, and less than 1024 kB gives 0.
  return static_cast<int>(kb / 1024);
}

}  // namespace

SystemMemory SystemMemory::Parse(const char* meminfo) {
  SystemMemory memory;
  memory.totalMB = FieldMB(meminfo, "MemTotal:");
  memory.availableMB = FieldMB(meminfo, "MemAvailable:");
  return memory;
}

SystemMemory SystemMemory::Read() {
  std::ifstream file("/proc/meminfo");
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str().c_str());
}

}  // namespace letterfall
