// Reading a damaged dependency file must come to an end.

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "host/resources/bundles/asset_bundle_data.h"

using namespace Host;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once and kept for all inputs; the routine needs a component to run on.
    static Ref<Component> runner = Node::Create("runner")->Add<Component>();
    Log::SetTerminalLevel(LogLevel::Error);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto reader = AssetBundleDataReader::For(bytes)) {
        RoutineHandle reading = runner->StartRoutine(reader->Read(bytes));
        // Steps frames until the routine is done. A read that never ends keeps the loop going,
        // which the fuzzer reports as a timeout.
        do Frame::Step(0);
        while (reading);
        reader->Analyze();
    }
    return 0;
}
