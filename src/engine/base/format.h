#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Numbers to text and back. Nothing here depends on the locale.
namespace engine {

/// One argument of Format: a number, an enum, a text, a path, or anything that has a ToString().
class FormatArg {
public:
    FormatArg(bool value) : value_(std::string_view(value ? "true" : "false")) {}
    FormatArg(const char& value) : value_(std::string_view(&value, 1)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(static_cast<uint64_t>(value)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    template <class T>
    requires requires(const T& path) { path.native(); }
    FormatArg(const T& path) : value_(std::string_view(path.native())) {}
    template <class T>
    requires requires(const T& object) { object.ToString(); }
    FormatArg(const T& object) : value_(std::string(object.ToString())) {}

    /// `style` is what follows the colon in a placeholder. Texts ignore it.
    std::string Render(std::string_view style = {}) const;

private:
    std::variant<int64_t, uint64_t, float, double, std::string_view, std::string> value_;
};

/// Format with an argument list that is put together at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders `{index[,width][:style]}`; `{{` and `}}` are braces. A broken pattern throws.
///
///     D2 -> 07      F1 -> 2.5       N0 -> 1,234     X2 -> 0A      P0 -> 25%
///     00 -> 07      0.## -> 2.5     #,##0 -> 1,234
///
/// Without a style a float shows up to 7 significant digits and a double up to 15. Styles round those digits as one
/// does on paper (a half goes up). A negative width aligns left.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// A message for the log or an error: without arguments the pattern stands as it is, and a broken one never throws.
std::string FormatMessage(std::string_view pattern, std::span<const FormatArg> args);

/// One value as its placeholder would show it: `ToText(7, "D2")`.
inline std::string ToText(const FormatArg& value, std::string_view style = {}) { return value.Render(style); }

/// To `decimals` places; a half goes to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

// These throw when the result does not fit.
int RoundToInt(double value);  ///< A half goes to the even neighbour.
int64_t RoundToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// The whole text must be the number, apart from blanks around it and a sign; it must be in range and finite.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text, int base = 10);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  ///< "true" or "false", in any case.

// The same, throwing.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text, int base = 10);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
