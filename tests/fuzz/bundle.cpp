// A damaged bundle may only be refused.

#include "engine/assets/bundle.h"

#include "engine/base/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Only engine::Error counts as a refusal; any other exception leaves the function and the
    // fuzzer reports it.
    try {
        engine::Bundle bundle({reinterpret_cast<const char*>(data), size});
        for (const std::string& path : bundle.Paths()) bundle.Read(path);
    } catch (const engine::Error&) {
    }
    return 0;
}
