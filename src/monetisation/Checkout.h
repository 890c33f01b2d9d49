#pragma once
// Checkout: how a store popup buys a product. The purchase starts, and
// `succeeded` runs once when it completes (it is dropped when the purchase
// fails or cannot start). Implemented by GUIIAPHandler.
#include <functional>

namespace letterfall {

class Checkout {
 public:
  virtual ~Checkout() = default;
  virtual void Buy(int productIndex, std::function<void()> succeeded) = 0;
};

}  // namespace letterfall
