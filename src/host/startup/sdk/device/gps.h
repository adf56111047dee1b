#pragma once

#include "host/foundation/core/singleton.h"

namespace Host {

/// Finds out once where the device is.
class GPS : public MonoSingleton<GPS> {
public:
    static void Describe(Class<GPS>& c);

    /// The callback gets latitude and longitude, and replaces any earlier one. A failure is only logged.
    void StartGPS(Callback<float, float> callback);

private:
    Routine Locate();

    Callback<float, float> callback_;
};

}  // namespace Host
