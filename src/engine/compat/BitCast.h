#pragma once
// engine::BitCast is std::bit_cast, which the browser toolchain's libc++ 13
// lacks: a memcpy between objects of the same size, which compilers turn
// into a plain register move.
#include <cstring>
#include <type_traits>

namespace engine {

template <typename To, typename From>
To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "BitCast needs types of the same size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace engine
