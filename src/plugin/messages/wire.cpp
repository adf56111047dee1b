/*
 * Finds values in parsed JSON and converts them to C++ types, throwing an Error wherever the shape
 * or type does not fit. Lookup walks a path and gives an absent value if the last name is missing;
 * At turns that absence into an error. The To... functions convert a value that must be there,
 * while ReadOrKeep leaves a field alone when there is none. ReadField joins a hinted Lookup to
 * ReadOrKeep, and the caller keeps the hint between fields.
 */
#include "plugin/messages/wire.h"

#include <cstring>

namespace Fish::Wire {
namespace {

constexpr int kIndent = 2;

// Lookups return references, so the absent value has to outlive the call; one static object serves
// them all.
const Json& AbsentValue() {
    static const Json absent;
    return absent;
}

[[noreturn]] void ThrowNot(std::string_view expected, const Json& value) {
    // Indexed by the number of the Json::Kind, so the order must match that enum.
    constexpr const char* kKinds[] = {"nothing",  "null",   "a boolean", "an integer",
                                      "a number", "a text", "an array",  "an object"};
    throw Error("expected {0}, found {1}", expected, kKinds[static_cast<int>(value.GetKind())]);
}

[[noreturn]] void ThrowNoObject(std::string_view path, const Json& value) {
    ThrowNot(Format("an object on the way to \"{0}\"", path), value);
}

/// Most names differ in their length or their first letter.
bool SameName(const std::string& key, std::string_view name) {
    // The name must not be empty, since its first letter is read; the hinted Lookup sends empty
    // names elsewhere. The lengths are compared first, which keeps memcmp within both texts.
    return key.size() == name.size() && key[0] == name[0] && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

const Json& Present(const Json& value, std::string_view path) {
    if (value.IsAbsent()) throw Error("\"{0}\" is missing", path);
    return value;
}

}  // namespace

const Json& Lookup(const Json& from, std::string_view path) {
    const Json* value = &from;
    // "tabs[0].items" is walked as "tabs", "[0]" and ".items". An empty path has no steps and
    // gives `from` itself.
    for (size_t start = 0; start < path.size();) {
        // The search for the end starts one past the beginning, because a step may open with its
        // own '.' or '['.
        size_t end = start + 1;
        while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
        std::string_view step = path.substr(start, end - start);
        if (step.starts_with('[')) {
            // Cuts off both brackets: "[0]" has three characters, so one is kept. An index out of
            // range throws even as the last step, unlike a missing name.
            value = &Element(*value, ParseInt(step.substr(1, step.size() - 2)));
        } else {
            if (step.starts_with('.')) step.remove_prefix(1);
            // A name missing midway leaves an absent value, which is no object, so the next named
            // step throws here.
            if (!value->IsObject()) ThrowNoObject(path, *value);
            value = &(*value)[step];
        }
        start = end;
    }
    return *value;
}

const Json& At(const Json& from, std::string_view path) { return Present(Lookup(from, path), path); }

const Json& Lookup(const Json& from, const FieldKey& path, size_t& hint) {
    const std::string_view name = path.View();
    // Only a single name can use the hint. Paths with several steps take the general walk and
    // leave the hint as it was.
    if (!path.IsName() || name.empty()) return Lookup(from, name);
    if (!from.IsObject()) ThrowNoObject(name, from);
    // An object's names are unique, so that the first member found is the one.
    const std::vector<Json::Member>& members = from.Members();
    const size_t count = members.size();
    // The hint is only a guess: it stands at the count after the last member was found, and may be
    // too large for a shorter object. Both cases start over at 0.
    size_t at = hint < count ? hint : 0;
    // Looks at each member at most once, wrapping at the end. With members a, b, c and the hint at
    // 1, a search for a tries b, c, a and leaves the hint at 1. A name that is not found leaves
    // the hint unchanged.
    for (size_t left = count; left > 0; --left) {
        if (SameName(members[at].key, name)) {
            hint = at + 1;
            return members[at].value;
        }
        if (++at == count) at = 0;
    }
    return AbsentValue();
}

const Json& At(const Json& from, const FieldKey& path, size_t& hint) {
    return Present(Lookup(from, path, hint), path.View());
}

bool Has(const Json& from, std::string_view path) { return !Lookup(from, path).IsAbsent(); }

bool IsEmptyObject(const Json& from, std::string_view path) {
    const Json& value = Lookup(from, path);
    // Accepts an empty object as well as the text "{}". A missing or null value is not an empty
    // object.
    return value.IsObject() ? value.Size() == 0 : value.IsString() && value.AsString() == "{}";
}

const std::vector<Json>& Elements(const Json& array) {
    if (!array.IsArray()) ThrowNot("an array", array);
    return array.Items();
}

const std::vector<Json>& Elements(const Json& from, std::string_view path) { return Elements(At(from, path)); }

const Json& Element(const Json& array, size_t index) {
    const std::vector<Json>& items = Elements(array);
    // A negative index parsed from a path becomes a huge size_t and is caught here too.
    if (index >= items.size()) throw Error("an array of {0} has no element {1}", items.size(), index);
    return items[index];
}

const std::vector<Json::Member>& Members(const Json& object) {
    if (!object.IsObject()) ThrowNot("an object", object);
    return object.Members();
}

const std::vector<Json::Member>& Members(const Json& from, std::string_view path) { return Members(At(from, path)); }

// Goes through 64 bits, so that rounding and parsing are the same as for ToLong and only the range
// differs.
int ToInt(const Json& value) { return Narrow<int>(ToLong(value)); }

int64_t ToLong(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Int: return value.AsInt64();
        case Json::Kind::Double: return RoundToInt64(value.AsDouble());
        case Json::Kind::String: return ParseInt64(value.AsString());
        case Json::Kind::Bool: return value.AsBool();
        // Null and absent values end up here along with arrays and objects; there is no silent
        // zero.
        default: ThrowNot("an integer", value);
    }
}

float ToFloat(const Json& value) { return static_cast<float>(ToDouble(value)); }

double ToDouble(const Json& value) {
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return ParseDouble(value.AsString());
    if (value.IsBool()) return value.AsBool();
    ThrowNot("a number", value);
}

bool ToFlag(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble() != 0;
    if (value.IsString()) return ParseBool(value.AsString());
    ThrowNot("a flag", value);
}

std::string TextOf(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::String: return value.AsString();
        case Json::Kind::Int: return std::to_string(value.AsInt64());
        case Json::Kind::Double: return ToText(value.AsDouble());
        case Json::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Json::Kind::Null: return {};
        default: ThrowNot("a text", value);
    }
}

// Going through the text is what makes this strict: 2.5 becomes "2.5" and is refused, where ToInt
// would round it to 2.
int ParsedInt(const Json& value) { return ParseInt(TextOf(value)); }

int64_t ParsedLong(const Json& value) { return ParseInt64(TextOf(value)); }

int64_t WideInt(const Json& object, std::string_view key) {
    const Json& value = Lookup(object, key);
    return value.HasValue() ? ToLong(value) : 0;
}

void ReadOrKeep(const Json& value, int& field) {
    if (value.HasValue()) field = ToInt(value);
}

void ReadOrKeep(const Json& value, int64_t& field) {
    // Null is not absent, so it reaches ToLong and throws instead of keeping the field. The float,
    // double and bool readers do the same.
    if (!value.IsAbsent()) field = ToLong(value);
}

void ReadOrKeep(const Json& value, float& field) {
    if (!value.IsAbsent()) field = ToFloat(value);
}

void ReadOrKeep(const Json& value, double& field) {
    if (!value.IsAbsent()) field = ToDouble(value);
}

void ReadOrKeep(const Json& value, bool& field) {
    if (!value.IsAbsent()) field = ToFlag(value);
}

void ReadOrKeep(const Json& value, std::string& field) {
    if (value.IsAbsent()) return;
    // A null clears the field, since TextOf gives the empty text. Objects and arrays are kept as
    // indented JSON instead of throwing as they would in TextOf.
    field = value.IsObject() || value.IsArray() ? value.Dump(kIndent) : TextOf(value);
}

// In each overload a missing last name keeps the field's value, but a broken way to it throws.
void ReadField(const Json& from, const FieldKey& path, size_t& hint, int& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadField(const Json& from, const FieldKey& path, size_t& hint, int64_t& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadField(const Json& from, const FieldKey& path, size_t& hint, float& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadField(const Json& from, const FieldKey& path, size_t& hint, double& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadField(const Json& from, const FieldKey& path, size_t& hint, bool& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadField(const Json& from, const FieldKey& path, size_t& hint, std::string& field) {
    ReadOrKeep(Lookup(from, path, hint), field);
}

void ReadFirstPair(const Json& object, int& key, int& value) {
    const std::vector<Json::Member>& members = Members(object);
    // Both outputs keep their values when there is no pair. Members after the first are ignored.
    if (members.empty()) return;
    key = ParseInt(members.front().key);
    value = ToInt(members.front().value);
}

int64_t CheckedSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // The builtin reports the overflow instead of running into the undefined behaviour of signed
    // arithmetic: the largest int64_t plus 1 throws.
    if (__builtin_add_overflow(a, b, &sum)) throw Error("{0} + {1} overflows", a, b);
    return sum;
}

int64_t CheckedDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    // Negating by subtraction is covered too: 0 minus the smallest int64_t does not fit and
    // throws.
    if (__builtin_sub_overflow(a, b, &difference)) throw Error("{0} - {1} overflows", a, b);
    return difference;
}

}  // namespace Fish::Wire
