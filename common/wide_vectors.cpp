/*
 * Decides once, while static objects are built, whether hot loops take wide steps:
 * VX4820CAL_VECTORS=narrow refuses, otherwise the processor must report both features.
 */
#include "common/wide_vectors.h"

#if defined(VX4820CAL_WIDE_VECTORS)
#include <cstdlib>
#include <string_view>

namespace vx4820cal {
namespace {

bool Decide() {
  if (const char* asked = std::getenv("VX4820CAL_VECTORS"); asked && std::string_view(asked) == "narrow") return false;
  // Needed before __builtin_cpu_supports when it runs during static initialization, ahead of the
  // runtime's own setup.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}

}  // namespace

namespace detail {
const bool wide_vectors_chosen = Decide();
}  // namespace detail

}  // namespace vx4820cal
#endif
