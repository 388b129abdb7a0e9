#pragma once
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace support {

// While alive, allocations are not reported as leaks: for the display and sound libraries' own
// start-up (D-Bus, the GL driver), which keep what they allocate for the whole process.
class ForeignAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocations() { __lsan_disable(); }
    ~ForeignAllocations() { __lsan_enable(); }
#else
    ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

} // namespace support
