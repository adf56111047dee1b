#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kWidestField = 1000;

/// A number as decimal digits, so that rounding is exact for 64-bit integers too.
struct Decimal {
    bool negative = false;
    std::string whole;  // without leading zeros; empty for zero
    std::string fraction;

    template <std::integral T>
    static Decimal Of(T value, int) {
        std::string digits = fmt::to_string(value);
        bool negative = digits.starts_with('-');
        return {negative, value == 0 ? "" : digits.substr(negative)};
    }

    static Decimal Of(double value, int significant) {
        std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        size_t e = scientific.find('e');
        Decimal number{value < 0, "", scientific.substr(0, 1) + scientific.substr(2, e - 2)};
        number.Shift(ParseInt(scientific.substr(e + 1)) + 1);
        return number;
    }

    /// Multiplies by a power of ten; only a number below 1 is shifted by a negative one.
    void Shift(int places) {
        if (places < 0) {
            fraction.insert(0, -places, '0');
            return;
        }
        fraction.resize(std::max<size_t>(fraction.size(), places), '0');
        whole += fraction.substr(0, places);
        fraction.erase(0, places);
        whole.erase(0, whole.find_first_not_of('0'));
    }

    void Round(size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* part : {&fraction, &whole})
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : *digit + 1;
            }
        if (carry) whole.insert(0, "1");
        if (whole.empty() && fraction.find_first_not_of('0') == std::string::npos) negative = false;
    }
};

/// What a style asks for.
struct Layout {
    size_t minWhole = 1, minDecimals = 0, maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix, suffix;
};

std::string Render(Decimal number, const Layout& layout) {
    if (layout.suffix.find('%') != std::string_view::npos) number.Shift(2);
    number.Round(layout.maxDecimals);
    std::string& whole = number.whole;
    std::string& fraction = number.fraction;
    while (fraction.size() > layout.minDecimals && fraction.back() == '0') fraction.pop_back();
    if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    if (layout.grouped)
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

/// A style drawn as a picture of the number, such as "#,##0.0#".
Layout PictureLayout(std::string_view style) {
    size_t first = style.find_first_of("0#."), last = style.find_last_of("0#.");
    if (first == std::string_view::npos) throw Error("'{0}' is not a number style", style);
    std::string_view picture = style.substr(first, last + 1 - first);
    std::string_view whole = picture.substr(0, picture.find('.'));
    std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.minWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = fraction.rfind('0') + 1,
            .maxDecimals = fraction.size(),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = style.substr(0, first),
            .suffix = style.substr(last + 1)};
}

size_t Precision(std::string_view style, int fallback) {
    auto precision = style.size() > 1 ? TryParseInt(style.substr(1)) : fallback;
    if (!precision || *precision < 0 || *precision > kWidestField) throw Error("'{0}' is not a number style", style);
    return *precision;
}

Layout LayoutOf(std::string_view style) {
    char letter = ToUpper(style.substr(0, 1))[0];
    if (letter == 'D') return {.minWhole = std::max<size_t>(Precision(style, 1), 1)};
    if (letter != 'F' && letter != 'N' && letter != 'P') return PictureLayout(style);
    size_t decimals = Precision(style, kDefaultDecimals);
    return {1, decimals, decimals, letter != 'F', "", letter == 'P' ? "%" : ""};
}

template <std::integral T>
std::string RenderValue(T value, std::string_view style) {
    if (style.empty()) return fmt::to_string(value);
    if (style[0] == 'x') return fmt::format("{:0{}x}", value, Precision(style, 1));
    if (style[0] == 'X') return fmt::format("{:0{}X}", value, Precision(style, 1));
    return Render(Decimal::Of(value, 0), LayoutOf(style));
}

template <std::floating_point T>
std::string RenderValue(T value, std::string_view style) {
    int significant = std::same_as<T, float> ? kFloatDigits : kDoubleDigits;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (style.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
    return Render(Decimal::Of(value, significant), LayoutOf(style));
}

std::string RenderValue(std::string_view text, std::string_view) { return std::string(text); }

std::string RenderPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    size_t colon = placeholder.find(':');
    std::string_view head = placeholder.substr(0, colon);
    size_t comma = head.find(',');
    auto index = TryParseInt(head.substr(0, comma));
    auto width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || std::cmp_greater_equal(*index, args.size()) || !width || *width > kWidestField ||
        *width < -kWidestField)
        throw Error("nothing fills the placeholder {{{0}}}", placeholder);
    std::string text = args[*index].Render(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
    if (*width == 0) return text;
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

template <class T, class... Base>
std::optional<T> TryParse(std::string_view text, Base... base) {
    text = TrimView(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T Expect(std::optional<T> value, std::string_view text, const char* expected) {
    if (!value) throw Error("'{0}' is not {1}", text, expected);
    return *value;
}

}  // namespace

std::string FormatArg::Render(std::string_view style) const {
    return std::visit([style](const auto& value) { return RenderValue(value, style); }, value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        char c = pattern[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            result += pattern[at++];
        } else {
            size_t close = pattern.find('}', at);
            if (c == '}' || close == std::string_view::npos) throw Error("unmatched brace in '{0}'", pattern);
            result += RenderPlaceholder(pattern.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return result;
}

std::string FormatMessage(std::string_view pattern, std::span<const FormatArg> args) {
    if (args.empty()) return std::string(pattern);
    try {
        return FormatList(pattern, args);
    } catch (const Error&) {
        std::string message(pattern);
        for (const FormatArg& arg : args) message += " | " + arg.Render();
        return message;
    }
}

double RoundHalfEven(double value, int decimals) {
    if (decimals == 0) return std::nearbyint(value);
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) { return Narrow<int>(RoundHalfEven(value)); }
int64_t RoundToInt64(double value) { return Narrow<int64_t>(RoundHalfEven(value)); }
int FloorToInt(double value) { return Narrow<int>(std::floor(value)); }
int CeilToInt(double value) { return Narrow<int>(std::ceil(value)); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text, int base) { return TryParse<int64_t>(text, base); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(TrimView(text), "true")) return true;
    if (EqualsIgnoreCase(TrimView(text), "false")) return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) { return Expect(TryParseInt(text), text, "a 32-bit whole number"); }
int64_t ParseInt64(std::string_view text, int base) {
    return Expect(TryParseInt64(text, base), text, "a whole number");
}
float ParseFloat(std::string_view text) { return Expect(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Expect(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Expect(TryParseBool(text), text, "true or false"); }

}  // namespace engine
