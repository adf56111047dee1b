/*
 * Converts between calendar dates and counts of seconds or milliseconds, and supplies the wall
 * clock and the time since program start. Both clocks are an AdjustableClock over a different
 * source, each with its own lock, so either can be stopped and moved without the other. Local time
 * is the wall clock plus an offset from the device's zone or from a fixed one, which has a lock of
 * its own. Conversions from a count go through CheckRange, and those from a date through IsValid,
 * so values outside the years 1 to 9999 throw.
 */
#include "engine/base/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace chrono = std::chrono;

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kMicrosPerMilli = 1000;
constexpr double kMicrosPerSecond = 1e6;
constexpr int64_t kFirstSecond = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kLastSecond = 253402300799;   // 9999-12-31 23:59:59
constexpr int kLastYear = 9999;

/// A system clock in microseconds that can be stopped and pushed ahead.
template <class Source>
class AdjustableClock {
public:
    int64_t Micros() {
        std::lock_guard lock(mutex_);
        // While the clock is frozen, `shift_` is the whole time; while it runs, it is the lead
        // over the source. Advance can therefore add to it in both states.
        return shift_ + (frozen_ ? 0 : SourceMicros());
    }

    void Freeze(int64_t micros) {
        std::lock_guard lock(mutex_);
        frozen_ = true;
        shift_ = micros;
    }

    void Advance(double seconds) {
        std::lock_guard lock(mutex_);
        shift_ += RoundToInt64(seconds * kMicrosPerSecond);
    }

    /// Back to the source, shifted by `shift` microseconds.
    void Thaw(int64_t shift) {
        std::lock_guard lock(mutex_);
        frozen_ = false;
        shift_ = shift;
    }

    static int64_t SourceMicros() {
        return chrono::duration_cast<chrono::microseconds>(Source::now().time_since_epoch()).count();
    }

private:
    std::mutex mutex_;
    bool frozen_ = false;
    int64_t shift_ = 0;
};

AdjustableClock<chrono::system_clock> wallClock;
AdjustableClock<chrono::steady_clock> steadyClock;
// On the same scale as steadyClock.Micros() while that is unshifted, so the difference of the two
// is the running time.
const int64_t programStart = steadyClock.SourceMicros();

std::mutex zoneMutex;
std::optional<int> fixedUtcOffset;

chrono::year_month_day CalendarDay(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

// Rounds down also before 1970: -1 ms belongs to second -1, where a plain division would give 0.
int64_t FloorSeconds(int64_t millis) { return chrono::floor<chrono::seconds>(chrono::milliseconds(millis)).count(); }

void CheckRange(int64_t seconds) {
    if (seconds < kFirstSecond || seconds > kLastSecond) throw Error("{0} s is outside the calendar", seconds);
}

/// What a run of `length` times `letter` stands for in a pattern.
std::optional<int> Field(const DateTime& time, char letter, size_t length) {
    switch (letter) {
        case 'y': return length <= 2 ? time.year % 100 : time.year;
        case 'M': return time.month;
        case 'd': return time.day;
        case 'H': return time.hour;
        // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1.
        case 'h': return (time.hour + 11) % 12 + 1;
        case 'm': return time.minute;
        case 's': return time.second;
        // Leading digits of the fraction: 987 ms gives 9 for "f", 98 for "ff" and 987 for "fff".
        case 'f': return time.millisecond / (length == 1 ? 100 : length == 2 ? 10 : 1);
        default: return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::FromMillis(int64_t millis) {
    CheckRange(FloorSeconds(millis));
    chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(millis)};
    // Floor and not truncation, so that a moment before 1970 falls on its own day: -1 ms is
    // 23:59:59.999 on 1969-12-31.
    auto midnight = chrono::floor<chrono::days>(moment);
    chrono::year_month_day date(midnight);
    chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Checked before the multiplication, which could overflow for a far-off count.
    CheckRange(seconds);
    return FromMillis(seconds * kMillisPerSecond);
}

int64_t DateTime::Seconds() const {
    if (!IsValid()) throw Error("{0} is not a date", *this);
    return chrono::sys_days(CalendarDay(*this)).time_since_epoch().count() * kSecondsPerDay + SecondOfDay();
}

int64_t DateTime::Millis() const { return Seconds() * kMillisPerSecond + millisecond; }

bool DateTime::IsValid() const {
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: DaysInMonth throws for a month outside 1 to 12, so the month has to be
    // tested before the day.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::vector<std::string> parts = SplitAny(TrimView(text), "-/.: T", EmptyPieces::Drop);
    DateTime time;
    std::array fields{&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    // A date alone, or one with hours and minutes, or with seconds as well; an hour by itself is
    // refused. This also keeps the loop below within the six fields.
    if (parts.size() != 3 && parts.size() != 5 && parts.size() != 6) return std::nullopt;
    if (parts[0].size() != 4) return std::nullopt;
    // -1 lies outside the range of each field, so a part that is no number makes IsValid fail.
    for (size_t i = 0; i < parts.size(); ++i) *fields[i] = TryParseInt(parts[i]).value_or(-1);
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    auto time = TryParse(text);
    if (!time) throw Error("'{0}' is not a date", text);
    return *time;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Length of the run of equal characters at the front: "yyyy-MM" is taken as "yyyy", "-"
        // and "MM".
        size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        auto field = Field(*this, pattern[0], length);
        // Padding never cuts, so "M" gives "3" or "11" and "MM" gives "03" or "11".
        text += field ? PadLeft(ToText(*field), static_cast<int>(length), '0') : std::string(length, pattern[0]);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Milliseconds up to the year 9999 stay below 2^53, so the double holds them exactly.
    // FromMillis throws if the sum leaves the calendar.
    return FromMillis(RoundToInt64(static_cast<double>(Millis()) + seconds * kMillisPerSecond));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay(*this)).c_encoding()); }

int DateTime::DayOfYear() const {
    // Whole days since January 1; the division drops the time of day. February 1 at 18:00 is 31.75
    // days on, which gives 31 + 1 = 32.
    return static_cast<int>((Seconds() - DateTime{year}.Seconds()) / kSecondsPerDay) + 1;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw Error("there is no month {0}", month);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int64_t WallClock::UnixMillis() { return wallClock.Micros() / kMicrosPerMilli; }
int64_t WallClock::UnixSeconds() { return FloorSeconds(UnixMillis()); }
DateTime WallClock::UtcNow() { return DateTime::FromMillis(UnixMillis()); }

DateTime WallClock::Now() {
    // Read once, so that the offset belongs to the very moment it is added to.
    int64_t millis = UnixMillis();
    return DateTime::FromMillis(millis + UtcOffset(FloorSeconds(millis)) * kMillisPerSecond);
}

int WallClock::UtcOffset(int64_t unixSeconds) {
    std::lock_guard lock(zoneMutex);
    if (fixedUtcOffset) return *fixedUtcOffset;
    std::tm local{};
    std::time_t moment = unixSeconds;
    // tm_gmtoff counts seconds east of UTC and includes summer time. A moment that cannot be
    // converted counts as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

DateTime WallClock::ToLocal(int64_t unixSeconds) {
    CheckRange(unixSeconds);
    return DateTime::FromSeconds(unixSeconds + UtcOffset(unixSeconds));
}

// The offset depends on the moment that is sought; a second look settles it around a change of the clocks.
int64_t WallClock::ToUnixSeconds(const DateTime& local) {
    int64_t seconds = local.Seconds();
    // Say the offset goes from 1 h to 2 h at 01:00 UTC. Local 01:30, taken as UTC, first finds 2
    // h; the look at 23:30 the day before finds 1 h, and the result is the right 00:30 UTC.
    return seconds - UtcOffset(seconds - UtcOffset(seconds));
}

void WallClock::Freeze(int64_t unixMillis) { wallClock.Freeze(unixMillis * kMicrosPerMilli); }
void WallClock::Advance(double seconds) { wallClock.Advance(seconds); }

void WallClock::SetUtcOffset(int seconds) {
    std::lock_guard lock(zoneMutex);
    fixedUtcOffset = seconds;
}

void WallClock::Thaw() {
    // A shift of 0 also discards what Advance added, whether or not the clock was frozen.
    wallClock.Thaw(0);
    std::lock_guard lock(zoneMutex);
    fixedUtcOffset.reset();
}

double RealTime::Seconds() { return static_cast<double>(steadyClock.Micros() - programStart) / kMicrosPerSecond; }
int64_t RealTime::Millis() { return (steadyClock.Micros() - programStart) / kMicrosPerMilli; }
// The current reading becomes the frozen time. It is taken before Freeze locks the mutex, which
// cannot be locked twice by one thread.
void RealTime::Freeze() { steadyClock.Freeze(steadyClock.Micros()); }
void RealTime::Advance(double seconds) { steadyClock.Advance(seconds); }
// It must not jump back, so it keeps the lead or the lag it has on the source.
void RealTime::Thaw() { steadyClock.Thaw(steadyClock.Micros() - steadyClock.SourceMicros()); }

}  // namespace engine
