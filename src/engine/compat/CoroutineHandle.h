#pragma once
// The coroutine library types under one name, engine::coro. Newer standard
// libraries have <coroutine>; libc++ 13 (the browser toolchain) has only
// <experimental/coroutine>, which clang 14 accepts for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
