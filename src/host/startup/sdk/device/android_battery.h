#pragma once

namespace Host {

/// The battery's readings; all 0 on a device without one.
class AndroidBattery {
public:
    // Read once, on first use.
    static float Voltage();      ///< In volts.
    static int TotalCapacity();  ///< In milliampere-hours.

    /// The current of the moment, in milliamperes.
    static float Electricity();
};

}  // namespace Host
