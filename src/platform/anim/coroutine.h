// The one place that names the coroutine library: the standard header where it
// exists, the experimental one of older C++ libraries (the browser build's)
// otherwise. Everything else writes tp::co::coroutine_handle and friends.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace tp {
namespace co = std;
}  // namespace tp
#else
#include <experimental/coroutine>
namespace tp {
namespace co = std::experimental;
}  // namespace tp
#endif
