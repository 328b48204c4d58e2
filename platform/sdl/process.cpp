// The Linux process's set-up: its standard streams are those it inherits; its heap gives large
// blocks back to the system.
#include <malloc.h>

#include "platform/backend.h"

namespace platform {
namespace {

constexpr int LargeBlockBytes = 128 * 1024;  // glibc's initial mmap threshold
constexpr int HeapSlackBytes = 1024 * 1024;  // free heap top kept for the next frame

}  // namespace

void PrepareNativeProcess() {
  // A fixed mmap threshold: glibc otherwise raises it whenever a large block is freed, after which
  // the OpenGL driver's window-sized buffers, reallocated on every resize, come from the heap and
  // its fragments stay resident. Fixed, such buffers go back to the system when freed. Fixing it
  // also fixes the trim threshold, which at its default would give back and regrow the heap
  // around the driver's per-frame allocations, thousands of times a second.
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, HeapSlackBytes);
}

}  // namespace platform
