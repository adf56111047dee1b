#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "plugin/core/prelude.h"

/// The strict reading of the fish server's JSON: whatever is not as the protocol says throws, which drops the message.
/// A `path` leads down from an object or array: "gain.chip", "tabs[0].items", "[2]".
namespace Fish::Wire {

/// The absent value when the last member of the path is missing. Every other step must exist.
const Json& Lookup(const Json& from, std::string_view path);
const Json& At(const Json& from, std::string_view path);

/// A path as the records' descriptions write it, a literal: whether it is a single name is known when compiling.
class FieldKey {
public:
    /// None: a field without a key of its own goes by its name.
    constexpr FieldKey() = default;
    template <size_t size>
    consteval FieldKey(const char (&text)[size]) : text_(text), length_(size - 1) {
        for (size_t at = 0; at < length_; ++at) isName_ = isName_ && text[at] != '.' && text[at] != '[';
    }

    explicit operator bool() const { return text_ != nullptr; }
    const char* Text() const { return text_; }
    std::string_view View() const { return {text_, length_}; }
    bool IsName() const { return isName_; }

private:
    const char* text_ = nullptr;
    size_t length_ = 0;
    bool isName_ = true;
};

// The same for the records' fields, which are mostly one name. The search begins at the member `hint` and leaves it
// past the member found, so that fields read in the order of the message are each found at the first look.
const Json& Lookup(const Json& from, const FieldKey& path, size_t& hint);
const Json& At(const Json& from, const FieldKey& path, size_t& hint);
bool Has(const Json& from, std::string_view path);
/// `{}` is how the server says that there is nothing.
bool IsEmptyObject(const Json& from, std::string_view path);

const std::vector<Json>& Elements(const Json& array);
const std::vector<Json>& Elements(const Json& from, std::string_view path);
const Json& Element(const Json& array, size_t index);
const std::vector<Json::Member>& Members(const Json& object);
const std::vector<Json::Member>& Members(const Json& from, std::string_view path);

// Conversions without a default. Numbers, booleans and strings that spell them convert to each other; a half goes to
// the even neighbour.
int ToInt(const Json& value);
int64_t ToLong(const Json& value);
float ToFloat(const Json& value);
double ToDouble(const Json& value);
bool ToFlag(const Json& value);
/// Null gives the empty text, a boolean "True" or "False".
std::string TextOf(const Json& value);

// The value's text as a decimal integer: unlike the conversions, these refuse fractions and booleans.
int ParsedInt(const Json& value);
int64_t ParsedLong(const Json& value);

/// `MsgBase::Int` with the range of 64 bits, for amounts of gold and user ids.
int64_t WideInt(const Json& object, std::string_view key);

// The field readers of `MsgBase`, on a value that is already looked up: the field's present value is the default.
void ReadOrKeep(const Json& value, int& field);
void ReadOrKeep(const Json& value, int64_t& field);
void ReadOrKeep(const Json& value, float& field);
void ReadOrKeep(const Json& value, double& field);
void ReadOrKeep(const Json& value, bool& field);
void ReadOrKeep(const Json& value, std::string& field);

// The same, with the field looked up as for the records.
void ReadField(const Json& from, const FieldKey& path, size_t& hint, int& field);
void ReadField(const Json& from, const FieldKey& path, size_t& hint, int64_t& field);
void ReadField(const Json& from, const FieldKey& path, size_t& hint, float& field);
void ReadField(const Json& from, const FieldKey& path, size_t& hint, double& field);
void ReadField(const Json& from, const FieldKey& path, size_t& hint, bool& field);
void ReadField(const Json& from, const FieldKey& path, size_t& hint, std::string& field);

/// Reads `{"105": 3, ...}` as 105 and 3. An empty object changes nothing.
void ReadFirstPair(const Json& object, int& key, int& value);

// These throw where the result would overflow.
int64_t CheckedSum(int64_t a, int64_t b);
int64_t CheckedDifference(int64_t a, int64_t b);

/// A key that comes twice is an error.
template <class Map, class Mapped>
void AddOnce(Map& map, const typename Map::key_type& key, Mapped&& value) {
    if (map.contains(key)) throw Error("the key {0} comes twice", key);
    map[key] = std::forward<Mapped>(value);
}

}  // namespace Fish::Wire
