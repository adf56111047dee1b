#pragma once

#include <string>

#include "standin/server.h"

namespace standin {

/// The user agreement and the privacy policies that the fish login asks consent to.
struct Agreement {
    std::string version = "20260101";
    /// The version file answers with an error status.
    bool failing = false;
};

}  // namespace standin
