#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace {

constexpr int kLongestQuote = 60;
/// Room for a float's shortest decimal form, such as "-1.1754944e-38".
constexpr size_t kShortestFloat = 32;

/// Most names differ in length or in their first letter, which is cheaper to see than a comparison.
bool SameKey(const std::string& name, std::string_view key) {
    return name.size() == key.size() && (key.empty() || name[0] == key[0]) && name == key;
}

const Json& AbsentValue() {
    static const Json absent;
    return absent;
}

/// Writes a value as JSON text.
class JsonWriter {
public:
    explicit JsonWriter(int indent) : indent_(indent) {}

    void Write(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Absent:
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Int: out += fmt::to_string(value.AsInt64()); break;
            case Json::Kind::Double: WriteDouble(value.AsDouble()); break;
            case Json::Kind::String: WriteString(value.AsString()); break;
            case Json::Kind::Array: WriteAll('[', value.Items(), ']'); break;
            case Json::Kind::Object: WriteAll('{', value.Members(), '}'); break;
        }
    }

    std::string out;

private:
    void Write(const Json::Member& member) {
        WriteString(member.key);
        out += indent_ > 0 ? ": " : ":";
        Write(member.value);
    }

    template <class Entry>
    void WriteAll(char open, const std::vector<Entry>& entries, char close) {
        out += open;
        ++depth_;
        for (const Entry& entry : entries) {
            if (&entry != &entries.front()) out += ',';
            BreakLine();
            Write(entry);
        }
        --depth_;
        if (!entries.empty()) BreakLine();
        out += close;
    }

    void BreakLine() {
        if (indent_ > 0) out.append("\n").append(depth_ * indent_, ' ');
    }

    void WriteDouble(double value) { out += std::isfinite(value) ? fmt::format("{}", value) : "null"; }

    void WriteString(std::string_view text) {
        if (!IsValidUtf8(text)) return WriteString(EncodeUtf8(DecodeUtf8(text)));
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
        out += '"';
        for (char c : text) {
            if (static_cast<uint8_t>(c) >= ' ' && c != '"' && c != '\\')
                out += c;
            else if (size_t known = kEscaped.find(c); known != std::string_view::npos)
                out += {'\\', kEscapes[known]};
            else
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
        out += '"';
    }

    int indent_;
    int depth_ = 0;
};

}  // namespace

Json::Json(float value) : kind_(Kind::Double), double_(value) {
    char text[kShortestFloat];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (written.ec == std::errc() && std::from_chars(text, written.ptr, shortest).ec == std::errc() &&
        std::isfinite(shortest))
        double_ = shortest;
}

Json::Json(std::string text) : kind_(Kind::String), content_(std::make_shared<std::string>(std::move(text))) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(std::initializer_list<Member> members) : kind_(Kind::Object) {
    if (members.size() > 0) TakeMembers(std::vector<Member>(members));
}

Json Json::Object() { return Json(std::initializer_list<Member>{}); }

Json Json::Object(std::vector<Member> members) {
    Json object = Object();
    if (!members.empty()) object.TakeMembers(std::move(members));
    return object;
}

void Json::TakeMembers(std::vector<Member> members) {
    // As Set would, one member after the other, but in the given room.
    size_t kept = 0;
    for (size_t next = 0; next < members.size(); ++next) {
        Member& member = members[next];
        const auto front = members.begin(), end = front + static_cast<ptrdiff_t>(kept);
        const auto found =
            std::find_if(front, end, [&](const Member& earlier) { return SameKey(earlier.key, member.key); });
        if (found != end) {
            if (member.value.IsAbsent()) {
                std::move(found + 1, end, found);
                --kept;
            } else {
                found->value = std::move(member.value);
            }
        } else if (!member.value.IsAbsent()) {
            if (kept != next) members[kept] = std::move(member);
            ++kept;
        }
    }
    members.erase(members.begin() + static_cast<ptrdiff_t>(kept), members.end());
    content_ = std::make_shared<std::vector<Member>>(std::move(members));
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.Unshared<std::vector<Json>>(Kind::Array) = std::move(items);
    return array;
}

std::string Json::Dump(int indent) const {
    JsonWriter writer(indent);
    writer.Write(*this);
    return std::move(writer.out);
}

std::string Json::ToString() const { return IsString() ? Text() : IsAbsent() ? std::string() : Dump(); }

const std::string& Json::Text() const {
    static const std::string none;
    return content_ ? *static_cast<const std::string*>(content_.get()) : none;
}

void Json::ThrowNot(const char* expected) const {
    throw Error("expected {0}, found {1}", expected, Substring(Dump(), 0, kLongestQuote));
}

bool Json::AsBool(bool fallback) const {
    if (!HasValue()) return fallback;
    if (IsString())
        if (auto spelled = TryParseBool(Text())) return *spelled;
    return AsDouble() != 0;
}

int Json::AsInt(int fallback) const { return Narrow<int>(AsInt64(fallback)); }

int64_t Json::AsInt64(int64_t fallback) const {
    if (!HasValue()) return fallback;
    if (IsInt() || IsBool()) return int_;
    if (IsString())
        if (auto exact = TryParseInt64(Text())) return *exact;
    return RoundToInt64(AsDouble());
}

float Json::AsFloat(float fallback) const {
    auto value = static_cast<float>(AsDouble(fallback));
    if (HasValue() && !std::isfinite(value)) ThrowNot("a single-precision number");
    return value;
}

double Json::AsDouble(double fallback) const {
    if (!HasValue()) return fallback;
    if (IsDouble()) return double_;
    if (IsInt() || IsBool()) return static_cast<double>(int_);
    if (IsString())
        if (auto spelled = TryParseDouble(Text())) return *spelled;
    ThrowNot("a number");
}

std::string Json::AsString(std::string_view fallback) const { return HasValue() ? ToString() : std::string(fallback); }

namespace {

/// Converts a member, naming it in the error.
template <class T>
T Convert(const Json& object, std::string_view key, T (Json::*as)(T) const, T fallback) {
    try {
        return (object[key].*as)(fallback);
    } catch (const Error& error) {
        throw Error("member '{0}': {1}", key, error.what());
    }
}

}  // namespace

bool Json::GetBool(std::string_view key, bool fallback) const { return Convert(*this, key, &Json::AsBool, fallback); }
int Json::GetInt(std::string_view key, int fallback) const { return Convert(*this, key, &Json::AsInt, fallback); }

int64_t Json::GetInt64(std::string_view key, int64_t fallback) const {
    return Convert(*this, key, &Json::AsInt64, fallback);
}

float Json::GetFloat(std::string_view key, float fallback) const {
    return Convert(*this, key, &Json::AsFloat, fallback);
}

double Json::GetDouble(std::string_view key, double fallback) const {
    return Convert(*this, key, &Json::AsDouble, fallback);
}

std::string Json::GetString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].AsString(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    for (const Member& member : Members())
        if (SameKey(member.key, key)) return member.value;
    return AbsentValue();
}

const Json& Json::Item(int64_t index) const {
    return index >= 0 && index < std::ssize(Items()) ? Items()[index] : AbsentValue();
}

const Json& Json::At(std::string_view key) const {
    const Json& value = (*this)[key];
    if (value.IsAbsent()) throw Error("member '{0}' is missing", key);
    return value;
}

const Json& Json::RequiredItem(int64_t index) const {
    const Json& value = Item(index);
    if (value.IsAbsent()) throw Error("item {0} is missing", index);
    return value;
}

int Json::Size() const { return static_cast<int>(IsArray() ? Items().size() : Members().size()); }

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> none;
    return IsArray() && content_ ? *static_cast<const std::vector<Json>*>(content_.get()) : none;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> none;
    return IsObject() && content_ ? *static_cast<const std::vector<Member>*>(content_.get()) : none;
}

template <class Content>
Content& Json::Unshared(Kind kind) {
    if (HasValue() && kind_ != kind) ThrowNot(kind == Kind::Array ? "an array" : "an object");
    kind_ = kind;
    if (!content_)
        content_ = std::make_shared<Content>();
    else if (content_.use_count() > 1)
        content_ = std::make_shared<Content>(*static_cast<const Content*>(content_.get()));
    return *static_cast<Content*>(content_.get());
}

Json& Json::Edit(std::string_view key) {
    auto& members = Unshared<std::vector<Member>>(Kind::Object);
    auto found = std::ranges::find_if(members, [key](const Member& member) { return SameKey(member.key, key); });
    return found != members.end() ? found->value : members.emplace_back(std::string(key), nullptr).value;
}

Json& Json::Set(std::string_view key, Json value) {
    if (value.IsAbsent())
        Remove(key);
    else
        Edit(key) = std::move(value);
    return *this;
}

bool Json::Remove(std::string_view key) {
    if (!Has(key)) return false;
    auto& members = Unshared<std::vector<Member>>(Kind::Object);
    members.erase(std::ranges::find(members, key, &Member::key));
    return true;
}

Json& Json::Add(Json item) {
    Unshared<std::vector<Json>>(Kind::Array).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    auto shared = [&](const Member& member) { return other[member.key] == member.value; };
    switch (kind_) {
        case Kind::Double: return double_ == other.double_;
        case Kind::String: return Text() == other.Text();
        case Kind::Array: return Items() == other.Items();
        case Kind::Object: return Size() == other.Size() && std::ranges::all_of(Members(), shared);
        default: return int_ == other.int_;
    }
}

}  // namespace engine
