/*
 * Turns gold amounts into the short texts of the two boards and works out what a rolling number
 * shows on its way to a new total. Each formatter picks its unit by comparing the amount with
 * fixed thresholds, so negative amounts stay plain numbers. A paid roll formats its final value
 * first, then fits the steps before it to that text's decimals. Nothing here keeps state between
 * calls.
 */
#include "plugin/minigames/pinball/board/ballinko_numbers.h"

#include <cctype>
#include <cmath>

#include "engine/base/format.h"
#include "plugin/config/config.h"

namespace Fish::BallinkoNumbers {

using engine::ToText;
namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kYi = 100'000'000;

std::string InWan(float tens) {
    std::string text = Config::StrFormat("string_XXXwan", tens);
    // A '|' in the configured text marks a line break.
    for (char& c : text)
        if (c == '|') c = '\n';
    return text;
}

std::string Scaled(int64_t number, std::string_view wanStyle, std::string_view yiStyle) {
    if (number < kMillion) return ToText(number);
    if (number < kYi) return ToText(static_cast<float>(number) / kWan, wanStyle) + Config::Str("万");
    return ToText(static_cast<float>(number) / kYi, yiStyle) + Config::Str("亿");
}

}  // namespace

std::string AbbrWan(int64_t number) {
    return number < kWan ? ToText(number) : InWan(static_cast<float>(number) / kWan);
}

std::string ProAbbrWanADDN(int64_t number) {
    if (number < kWan) return ToText(number);
    // Floor cuts instead of rounding up: 12,399 gives 1.2399, then 123, then 1.23.
    return InWan(std::floor(static_cast<float>(number) / kWan * 100) / 100);
}

std::string ProAbbrWan(int64_t number) { return Scaled(number, "0.##", "0.##"); }

std::string ProAbbrWanInt(int64_t number) { return Scaled(number, "0", "0.##"); }

std::string ProAbbrWanStatic(int64_t number, int decLength) {
    // The unit counts as one: "101.2万" gives 2 and one decimal, "1.25万" gives 3 and two.
    const std::string_view style = decLength == 2 ? "0.0" : "0.00";
    return Scaled(number, style, style);
}

std::vector<int64_t> RollValues(int64_t from, int64_t dest, int times) {
    std::vector<int64_t> values;
    // Integer division drops the remainder, which the last step makes up: 0 to 100 in 3 shows 33,
    // 66, 100.
    const int64_t step = times == 1 ? 0 : (dest - from) / times;
    for (int i = 1; i < times; ++i) values.push_back(from + step * i);
    values.push_back(dest);
    return values;
}

int DecLength(std::string_view finalText) {
    const size_t point = finalText.find('.');
    if (point == std::string_view::npos) return 0;
    size_t digits = 0;
    while (point + 1 + digits < finalText.size() &&
           std::isdigit(static_cast<unsigned char>(finalText[point + 1 + digits])))
        ++digits;
    const bool unit = point + 1 + digits < finalText.size();
    return static_cast<int>(digits) + (unit ? 1 : 0);
}

std::vector<std::string> ProRollTexts(int64_t from, int64_t dest, int times) {
    const std::string last = ProAbbrWan(dest);
    const int decLength = DecLength(last);
    std::vector<std::string> texts;
    const std::vector<int64_t> values = RollValues(from, dest, times);
    // Stops before the last value, whose text is already made.
    for (size_t i = 0; i + 1 < values.size(); ++i)
        texts.push_back(decLength == 0 ? ProAbbrWanInt(values[i]) : ProAbbrWanStatic(values[i], decLength));
    texts.push_back(last);
    return texts;
}

}  // namespace Fish::BallinkoNumbers
