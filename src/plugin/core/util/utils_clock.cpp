/*
 * Keeps the server's clock as an offset from the device's, and turns times into dates and texts.
 * `SetServerTime` stores the offset and, when given one, the start of the timeline; the readings
 * of server time are worked out from these two and `Tick`, so they run on between messages. Both
 * values are held in milliseconds, while the server's messages and the elapsed time are in
 * seconds. `ListenNextDay` builds on the same clock to wait for midnight.
 */
#include <array>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr int kMillisPerSecond = 1000;
/// Gives the server time to turn its own day first.
constexpr double kMidnightGrace = 5;

int64_t timeDifferences = 0;  // The server's clock minus the device's.
int64_t serverStartTime = 0;
// The one wait for midnight, kept so that a new call can stop it.
RoutineHandle nextDayWait;

int64_t ToMillis(double seconds) { return Narrow<int64_t>(seconds * kMillisPerSecond); }

Routine AnnounceNextDay(double seconds) {
    co_await Seconds(seconds);
    EventCenter::Trigger(Events::NEXT_DAY_TRIGGER);
    GameContext::inst.requestNewDay();
}

/// "2019-06-01 10:30" as month, day and time.
// Both of `FormatDate`'s texts, the month, the day and the time of each.
std::array<std::string, 3> MonthDayTime(std::string_view text) {
    // Fixed places in "2019-06-01 10:30": "06" at 5, "01" at 8, "10:30" at 11. Parsing the numbers
    // drops their leading zeros, giving "6", "1" and "10:30"; seconds after the time are left out.
    constexpr size_t kMonthAt = 5, kDayAt = 8, kTimeAt = 11, kTimeLength = 5;
    // At least 16 characters, so that every cut below lies within the text.
    if (text.size() < kTimeAt + kTimeLength) throw Error("\"{0}\" is no date with a time", text);
    return {ToText(ParseInt(text.substr(kMonthAt, 2))), ToText(ParseInt(text.substr(kDayAt, 2))),
            std::string(text.substr(kTimeAt, kTimeLength))};
}

}  // namespace

int64_t Utils::Tick() { return WallClock::UnixMillis(); }

void Utils::SetServerTime(double serverNow, double serverStart) {
    // With the server at 1000 s and the device at 990,000 ms the offset is 10,000 ms. Each call
    // replaces it; a start of 0 leaves the timeline where it was.
    timeDifferences = ToMillis(serverNow) - Tick();
    if (serverStart > 0) serverStartTime = ToMillis(serverStart);
}

int64_t Utils::GetServerNowTime() { return Tick() + timeDifferences; }

int64_t Utils::GetServerStartTime() { return serverStartTime; }

double Utils::GetServerTimeElapse(double serverNow) {
    // The stored start goes back to seconds first: a start of 1,000,000 ms and a stamp of 1060.5
    // give 60.5.
    if (serverNow > 0) return serverNow - static_cast<double>(serverStartTime) / kMillisPerSecond;
    return static_cast<double>(GetServerNowTime() - serverStartTime) / kMillisPerSecond;
}

// Shifted by the UTC offset, so that its date and hour read as local time. Its `Millis()` are
// therefore no Unix time, and are to be compared only with dates shifted alike.
DateTime Utils::GetServerDateTime() {
    const int64_t now = GetServerNowTime();
    return DateTime::FromMillis(now + int64_t{WallClock::UtcOffset(now / kMillisPerSecond)} * kMillisPerSecond);
}

void Utils::ListenNextDay() {
    const DateTime now = GetServerDateTime();
    const double millisLeft = now.Date().AddDays(1).Millis() - now.Millis();
    // Only one wait runs at a time, so calling again doesn't announce the day twice. At 23:59:50
    // it waits 10 + 5 seconds. The length is fixed here: a later `SetServerTime` doesn't move it,
    // and the day after needs another call.
    StopRoutine(nextDayWait);
    nextDayWait = inst()->StartRoutine(AnnounceNextDay(millisLeft / kMillisPerSecond + kMidnightGrace));
}

int64_t Utils::GetTimeStamp() { return WallClock::UnixSeconds(); }

int64_t Utils::GetTimeStampMs() { return WallClock::UnixMillis(); }

std::string Utils::GetTimeStampStr() { return ToText(GetTimeStamp()); }

DateTime Utils::GetDateTime(int seconds) { return DateTime::FromSeconds(seconds); }

DateTime Utils::GetDateTime(std::string_view seconds) { return Timestamp2Date(ParseInt64(seconds)); }

DateTime Utils::Timestamp2Date(int64_t seconds) { return WallClock::ToLocal(seconds); }

// Pads month and day to two digits, unlike `FormatDate`, and shows no year.
std::string Utils::Timestamp2Date(int64_t from, int64_t to) {
    const DateTime a = Timestamp2Date(from), b = Timestamp2Date(to);
    return Format(Text::InPlayersLanguage("{0:D2}月{1:D2}日-{2:D2}月{3:D2}日"), a.month, a.day, b.month, b.day);
}

std::string Utils::Timestamp2Range(int64_t from, int64_t to) {
    const DateTime a = Timestamp2Date(from), b = Timestamp2Date(to);
    return Format("{0:D4}.{1:D2}.{2:D2}-{3:D4}.{4:D2}.{5:D2}", a.year, a.month, a.day, b.year, b.month, b.day);
}

std::string Utils::FormatDate(std::string_view start, std::string_view end) {
    const auto [startMonth, startDay, startTime] = MonthDayTime(start);
    const auto [endMonth, endDay, endTime] = MonthDayTime(end);
    return Format(Text::InPlayersLanguage("{0}月{1}日{2}-{3}月{4}日{5}"), startMonth, startDay, startTime, endMonth,
                  endDay, endTime);
}

// Hours don't wrap into days: 90,000 s gives "25:00:00". The remainder, below 3600, leaves
// `FormatTime` at most 59 minutes. A time already past shows as "00:00:00".
std::string Utils::FormatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return Format("{0:D2}:{1}", seconds / kSecondsPerHour, FormatTime(seconds % kSecondsPerHour));
}

std::string Utils::FormatTime(int seconds) {
    seconds = std::max(seconds, 0);
    return Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace Fish
