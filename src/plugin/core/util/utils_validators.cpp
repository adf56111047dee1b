#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

// A resident identity number is a region (6 digits), a date of birth, a serial (3) and, in the long form, a check
// character (GB 11643).
constexpr size_t kShortIdLength = 15;
constexpr size_t kLongIdLength = 18;
constexpr size_t kBirthDateAt = 6;
constexpr std::array kProvinces{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr std::array kCheckWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";
/// Two-digit years below this are in the 2000s.
constexpr int kCenturyPivot = 30;

bool AreDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

bool HasKnownProvince(std::string_view id) { return std::ranges::count(kProvinces, ParseInt(id.substr(0, 2))) > 0; }

bool IsDate(int year, std::string_view monthAndDay) {
    return DateTime{year, ParseInt(monthAndDay.substr(0, 2)), ParseInt(monthAndDay.substr(2, 2))}.IsValid();
}

char CheckCharacterOf(std::string_view digits) {
    int sum = 0;
    for (size_t i = 0; i < kCheckWeights.size(); ++i) sum += (digits[i] - '0') * kCheckWeights[i];
    return kCheckCharacters[sum % kCheckCharacters.size()];
}

}  // namespace

// The whole text must be the number: anything typed after its eleven digits would reach the server as part of it.
bool Utils::CheckPhoneNumberFormat(std::string_view text) { return Regex(R"(^1[3-9]\d{9}$)").IsMatch(text); }

bool Utils::CheckIsNumber(std::string_view text) { return Regex("^[0-9]*$").IsMatch(text); }

bool Utils::CheckVerificationCodeFormat(std::string_view text) { return Regex(R"(^\d{6}$)").IsMatch(text); }

bool Utils::CheckPasswordFormat(std::string_view text) { return Regex("^[0-9a-zA-Z]{6,20}$").IsMatch(text); }

bool Utils::CheckResetPasswordFormat(std::string_view text) {
    return Regex("^(?=.*?[a-zA-Z])(?=.*?[0-9])[a-zA-Z0-9]{6,20}$").IsMatch(text);
}

// Exactly fifteen digits: a longer run of digits is no identity number of either form.
bool Utils::CheckIDCard15(std::string_view text) {
    if (text.size() != kShortIdLength || !AreDigits(text) || !HasKnownProvince(text)) return false;
    const int year = ParseInt(text.substr(kBirthDateAt, 2));
    return IsDate(year + (year < kCenturyPivot ? 2000 : 1900), text.substr(kBirthDateAt + 2));
}

bool Utils::CheckIDCard18(std::string_view text) {
    if (text.size() != kLongIdLength) return false;
    const std::string_view digits = text.substr(0, kLongIdLength - 1);
    return AreDigits(digits) && HasKnownProvince(digits) &&
           IsDate(ParseInt(digits.substr(kBirthDateAt, 4)), digits.substr(kBirthDateAt + 4)) &&
           ToLower(text).back() == CheckCharacterOf(digits);
}

}  // namespace Fish
