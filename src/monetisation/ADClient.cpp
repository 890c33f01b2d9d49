#include "monetisation/ADClient.h"

#include "engine/SingletonRegistry.h"

namespace letterfall {

ADClient& ADClient::Instance() {
  static ADClient* instance = nullptr;
  if (!instance) {
    static ADClient storage;
    instance = &storage;
    // Each World starts with a policy in its first state.
    engine::SingletonRegistry::Register(&instance, [] { *instance = ADClient(); });
  }
  return *instance;
}

}  // namespace letterfall
