#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value that keeps member order and exact 64-bit integers. Copies are cheap and independent of each other.
///
///     Json request{{"cmd", "fire"}, {"params", {{"seat", 2}, {"targets", Json::Array({7, 9})}}}};
///     int seat = request["params"].GetInt("seat");
///
/// Looking up what is not there gives the *absent* value, which is not null and is left out of an object's text.
class Json {
public:
    enum class Kind : uint8_t { Absent, Null, Bool, Int, Double, String, Array, Object };
    struct Member;

    /// Deeper documents are refused, so that no input can exhaust the stack.
    static constexpr int kMaxDepth = 128;

    Json() {}
    Json(std::nullptr_t) : kind_(Kind::Null) {}
    template <std::same_as<bool> T>
    Json(T value) : kind_(Kind::Bool), int_(value) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T> Json(T value)
        : kind_(Kind::Int),
    int_(static_cast<int64_t>(value)) {}
    Json(float value);  ///< As its shortest decimal: 0.1f is 0.1.
    Json(double value) : kind_(Kind::Double), double_(value) {}
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(std::initializer_list<Member> members);
    template <class T>
    requires std::convertible_to<const T&, Json> Json(const std::vector<T>& items)
        : Json(Array(std::vector<Json>(items.begin(), items.end()))) {}

    static Json Object();
    /// Of two members with one name, the later value holds, in the place of the first; an absent value drops the name.
    static Json Object(std::vector<Member> members);
    static Json Array(std::vector<Json> items = {});

    /// Throws on anything but one well-formed value. Of two members with one name, the later value holds.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or laid out with `indent` spaces a level. Characters beyond ASCII are written as they are.
    std::string Dump(int indent = 0) const;
    /// A string as it stands, nothing for the absent value, anything else as JSON. This is what Format shows.
    std::string ToString() const;

    Kind GetKind() const { return kind_; }
    bool IsAbsent() const { return kind_ == Kind::Absent; }
    bool IsNull() const { return kind_ == Kind::Null; }
    /// Neither absent nor null.
    bool HasValue() const { return kind_ > Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsDouble() const { return kind_ == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Absent and null give the fallback. Numbers, booleans and strings that spell them convert to each other (a
    // half rounds to even); what cannot be converted or does not fit throws. AsString never throws: see ToString.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // The same for a member.
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// True for a null member too.
    bool Has(std::string_view key) const { return !(*this)[key].IsAbsent(); }
    const Json& operator[](std::string_view key) const;
    template <std::integral Index>
    const Json& operator[](Index index) const {
        return Item(static_cast<int64_t>(index));
    }
    // These throw where the brackets give the absent value.
    const Json& At(std::string_view key) const;
    template <std::integral Index>
    const Json& At(Index index) const {
        return RequiredItem(static_cast<int64_t>(index));
    }

    /// The number of items or members; 0 for anything else.
    int Size() const;
    /// Empty for anything but an array. Keep the value alive while looping: not `for (... : Parse(text).Items())`.
    const std::vector<Json>& Items() const;
    /// Empty for anything but an object.
    const std::vector<Member>& Members() const;

    /// Adds a member, or replaces its value in place; the absent value removes it. Absent or null become an object.
    Json& Set(std::string_view key, Json value);
    /// The member to change in place, added as null if need be. Use it at once: do not keep the reference.
    Json& Edit(std::string_view key);
    bool Remove(std::string_view key);
    /// Appends an item. Absent or null become an array.
    Json& Add(Json item);

    /// By content: 1 equals 1.0, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    const Json& Item(int64_t index) const;
    const Json& RequiredItem(int64_t index) const;
    const std::string& Text() const;
    template <class Content>
    Content& Unshared(Kind kind);
    void TakeMembers(std::vector<Member> members);
    [[noreturn]] void ThrowNot(const char* expected) const;

    Kind kind_ = Kind::Absent;
    union {
        int64_t int_ = 0;
        double double_;
    };
    std::shared_ptr<void> content_;  // The text, items or members; shared between copies until one changes.
};

/// A name and its value: `for (const auto& [key, value] : json.Members())`.
struct Json::Member {
    Member(std::string key, Json value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    Json value;
};

}  // namespace engine
