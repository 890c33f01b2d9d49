#pragma once
// The phone's memory class: a device with more than 2048 MB of memory
// counts as high performance (the animated backgrounds need it). The
// figures come from the platform layer; 0 (unknown) keeps the default, true.
#include "platform/SystemMemory.h"

namespace letterfall {

class SystemInfoAccess {
 public:
  static constexpr int kHighPerformanceMB = 2048;

  explicit SystemInfoAccess(SystemMemory memory = SystemMemory::Read());

  bool isDeviceHighPerformance = true;
  int getTotalMemory() const { return memory_.totalMB; }
  // What is available now; the total when that is unknown.
  int getAvailMemory() const {
    return memory_.availableMB > 0 ? memory_.availableMB : memory_.totalMB;
  }

 private:
  SystemMemory memory_;
};

}  // namespace letterfall
