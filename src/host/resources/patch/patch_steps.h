#pragma once

#include <string>

#include "engine/patch/step_machine.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Bytes at the start of an "encrypted" fish bundle that are not part of the bundle. Nothing is enciphered.
inline constexpr int kPatchBundleLeadIn = 32;

void AddPatchSteps(StepMachine& machine);

/// Takes the content hosts and the resource version from an address of the form base/version/platform/.
void ApplyCdnUrl(const std::string& url);

}  // namespace Host
