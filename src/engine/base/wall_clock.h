#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// A calendar date and time of day in the years 1 to 9999, in no particular zone. Leaving that range throws.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// Counted from 1970-01-01 00:00 of the same zone.
    static DateTime FromMillis(int64_t millis);
    static DateTime FromSeconds(int64_t seconds);
    int64_t Millis() const;
    int64_t Seconds() const;

    /// Reads "2024-03-09", with '-', '/' or '.', and after a blank or 'T' an optional "18:30" or "18:30:05".
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// Fills in yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and fff; other characters stand as they are.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    bool IsValid() const;
    /// The midnight that began the day.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    int SecondOfDay() const { return hour * kSecondsPerHour + minute * kSecondsPerMinute + second; }
    int DayOfWeek() const;  ///< Sunday is 0.
    int DayOfYear() const;  ///< January 1 is 1.
    static int DaysInMonth(int year, int month);

    auto operator<=>(const DateTime&) const = default;
};

/// The device's date, time and zone. Any thread may read it.
class WallClock {
public:
    static int64_t UnixMillis();
    static int64_t UnixSeconds();
    static DateTime Now();  ///< Local.
    static DateTime UtcNow();

    /// How many seconds local time is ahead of UTC at that moment.
    static int UtcOffset(int64_t unixSeconds);
    static DateTime ToLocal(int64_t unixSeconds);
    static int64_t ToUnixSeconds(const DateTime& local);

    /// Stops the clock at that moment; from then on only Advance moves it.
    static void Freeze(int64_t unixMillis);
    static void Advance(double seconds);
    /// A fixed zone in place of the device's.
    static void SetUtcOffset(int seconds);
    /// The device's clock and zone again, after Freeze, Advance or SetUtcOffset.
    static void Thaw();
};

/// Time since the program started. It never jumps back and ignores the frame clock's scale. Any thread may read it.
class RealTime {
public:
    static double Seconds();
    static int64_t Millis();

    /// Stops the clock; from then on only Advance moves it.
    static void Freeze();
    static void Advance(double seconds);
    /// Runs on from where it stands.
    static void Thaw();
};

}  // namespace engine
