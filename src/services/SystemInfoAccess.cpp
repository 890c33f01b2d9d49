/*
 * Settles the performance flag once, at construction, from the memory figures passed in.
 */
#include "services/SystemInfoAccess.h"

namespace letterfall {

SystemInfoAccess::SystemInfoAccess(SystemMemory memory) : memory_(memory) {
  if (memory_.totalMB > 0) isDeviceHighPerformance = memory_.totalMB > kHighPerformanceMB;
}

}  // namespace letterfall
