#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/messages/msg_base.h"
#include "plugin/messages/wire.h"

// A record is a plain struct whose initialisers are its defaults. Its `Describe` names each field once, and that line
// both reads the field from a message and opens it to the scripts:
//
//     void MsgQuickStart::Describe(Fields<MsgQuickStart>& f) {
//         f.In("result")
//             .Field("reason", &MsgQuickStart::reason)
//             .StopUnlessZero(&MsgQuickStart::reason)
//             .Field("tableId", &MsgQuickStart::tableId);
//     }
//
// The field's type says how it is read. A number, flag or text keeps its default when its key is missing, and a
// std::optional stays empty. A list, map or nested struct must be there, unless it is named with `Optional`.
namespace Fish {

namespace Wire {

template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t size>
inline constexpr bool kIsArray<std::array<T, size>> = true;

/// Reads a `Result` its own way. For a field that holds `Result`s, it is applied to each of them.
template <class Result>
using Rule = Result (*)(const Json&);

inline void ReadLeaf(const Json& value, int& out) { out = ToInt(value); }
inline void ReadLeaf(const Json& value, int64_t& out) { out = ToLong(value); }
inline void ReadLeaf(const Json& value, float& out) { out = ToFloat(value); }
inline void ReadLeaf(const Json& value, double& out) { out = ToDouble(value); }
inline void ReadLeaf(const Json& value, std::string& out) { out = TextOf(value); }
inline void ReadLeaf(const Json& value, Json& out) { out = value; }
template <Described T>
void ReadLeaf(const Json& value, T& out) {
    Fields<T> fields(out, value);
    T::Describe(fields);
}

/// Converts a value that must be there. A fixed array takes fewer elements than it holds, but not more.
template <class F, class Result = void>
void ReadValue(const Json& value, F& out, Rule<Result> rule = nullptr) {
    if constexpr (std::is_same_v<F, Result>) {
        out = rule(value);
    } else if constexpr (kIsOptional<F>) {
        out = typename F::value_type{};
        ReadValue(value, *out, rule);
    } else if constexpr (kIsList<F>) {
        for (const Json& element : Elements(value)) ReadValue(element, out.emplace_back(), rule);
    } else if constexpr (kIsArray<F>) {
        size_t index = 0;
        for (const Json& element : Elements(value)) ReadValue(element, out.at(index++), rule);
    } else if constexpr (Map<F>) {
        for (const auto& [name, member] : Members(value)) {
            typename F::mapped_type mapped{};
            ReadValue(member, mapped, rule);
            if constexpr (std::is_integral_v<typename F::key_type>) {
                AddOnce(out, Narrow<typename F::key_type>(ParseInt64(name)), std::move(mapped));
            } else {
                AddOnce(out, name, std::move(mapped));
            }
        }
    } else {
        static_assert(std::is_void_v<Result>, "the rule gives nothing that this field holds");
        ReadLeaf(value, out);
    }
}

template <class F>
F ReadAs(const Json& value) {
    F out{};
    ReadValue(value, out);
    return out;
}

/// A member that scripts expect to find in a map, under its own name.
template <class F>
std::map<std::string, F> SoleEntry(const Json& object, const std::string& key) {
    return {{key, ReadAs<F>(At(object, key))}};
}

template <class F>
std::map<std::string, F> SoleEntryIfAny(const Json& object, const std::string& key) {
    return Has(object, key) ? SoleEntry<F>(object, key) : std::map<std::string, F>();
}

/// The display text of the key that a member holds.
std::string DisplayText(const Json& object, std::string_view key);

/// Opens the structs that an `F` holds, and `F` itself if it is one, to the scripts.
template <class F>
void RegisterStructs();

}  // namespace Wire

/// Builds a record from a whole message. Throws when the message is malformed, and then the reward lines read before
/// the fault credit nothing: the message reaches no handler, so nobody shows or pays them.
template <class T>
std::shared_ptr<T> ReadRecord(const Json& message) {
    // Not make_shared, whose control block with its allocator is a good part of what a record costs to compile.
    std::shared_ptr<T> record(new T());
    if constexpr (Wire::Described<T>) {
        const int lastCredit = PropertyCredits::eventId;
        try {
            Wire::ReadLeaf(message, *record);
        } catch (...) {
            PropertyCredits::DropAfter(lastCredit);
            throw;
        }
    }
    return record;
}

/// What a record's `Describe` talks to. It either fills one record from one message, or describes the class.
/// A `key` is a path (see wire.h) from the current object; without one, the field's name is its key.
template <class T>
class Fields {
public:
    Fields(T& record, const Json& source) : record_(&record), source_(&source), in_(&source) {}
    explicit Fields(Class<T>& description) : description_(&description) {}

    /// The fields of the base class come first.
    template <class B>
    Fields& Base() {
        if (description_) {
            Wire::RegisterStructs<B>();
            description_->template Base<B>();
        }
        if (in_) Wire::ReadLeaf<B>(*source_, *record_);
        return *this;
    }

    /// What follows is read from the object at this path from the top.
    Fields& In(const Wire::FieldKey& path) {
        size_t hint = 0;
        if (source_) Enter(Wire::At(*source_, path, hint));
        return *this;
    }
    /// The same, but what follows is skipped when the object is missing.
    Fields& InOptional(const Wire::FieldKey& path) {
        in_ = nullptr;
        size_t hint = 0;
        if (source_ && !Wire::Lookup(*source_, path, hint).IsAbsent()) In(path);
        return *this;
    }
    Fields& AtTop() {
        in_ = source_;
        hint_ = 0;
        return *this;
    }

    /// The remaining fields keep their defaults when the server reports a failure.
    Fields& StopUnlessZero(int T::*code) { return in_ && record_->*code != 0 ? Stop() : *this; }
    Fields& StopIf(bool (*stop)(const T& record, const Json& in)) {
        return in_ && stop(*record_, *in_) ? Stop() : *this;
    }
    /// A step that needs more than a line.
    Fields& Then(void (*step)(T& record, const Json& in)) {
        if (in_) step(*record_, *in_);
        return *this;
    }

    template <class F>
    Fields& Field(Wire::FieldKey name, F T::*member, Wire::FieldKey key = {}) {
        if constexpr (Wire::Scalar<F>) {
            if (F* field = Reach(name.Text(), member)) Wire::ReadField(*in_, key ? key : name, hint_, *field);
            return *this;
        } else {
            return Read<F, void>(name, member, key, nullptr, kDefaultNeed<F>);
        }
    }
    template <class F, class Result>
    Fields& Field(Wire::FieldKey name, F T::*member, Wire::FieldKey key, Wire::Rule<Result> rule) {
        return Read(name, member, key, rule, kDefaultNeed<F>);
    }
    template <class F, class Result>
    Fields& Field(Wire::FieldKey name, F T::*member, Wire::Rule<Result> rule) {
        return Field(name, member, name, rule);
    }

    /// A field that stays empty when its key is missing, and is converted without a default otherwise.
    template <class F, class Result = void>
    Fields& Optional(Wire::FieldKey name, F T::*member, Wire::FieldKey key = {}, Wire::Rule<Result> rule = nullptr) {
        return Read(name, member, key, rule, Need::IfPresent);
    }
    template <class F, class Result>
    Fields& Optional(Wire::FieldKey name, F T::*member, Wire::Rule<Result> rule) {
        return Optional(name, member, name, rule);
    }

    /// An optional list that is also left out when the array is empty.
    template <class F, class Result = void>
    Fields& NonEmpty(Wire::FieldKey name, F T::*member, Wire::FieldKey key = {}, Wire::Rule<Result> rule = nullptr) {
        return Read(name, member, key, rule, Need::IfNotEmpty);
    }
    template <class F, class Result>
    Fields& NonEmpty(Wire::FieldKey name, F T::*member, Wire::Rule<Result> rule) {
        return NonEmpty(name, member, name, rule);
    }

    /// A field whose key must be there, although its type would allow it to be missing.
    template <class F, class Result = void>
    Fields& Direct(Wire::FieldKey name, F T::*member, Wire::FieldKey key = {}, Wire::Rule<Result> rule = nullptr) {
        return Read(name, member, key, rule, Need::Required);
    }

    /// 64 bits that, like an int, may be sent as null.
    Fields& Wide(const char* name, int64_t T::*member, const char* key = nullptr) {
        if (int64_t* field = Reach(name, member)) *field = Wire::WideInt(*in_, key ? key : name);
        return *this;
    }
    /// A flag that only the number 1 sets.
    Fields& IsOne(const char* name, bool T::*member, const char* key = nullptr) {
        if (bool* field = Reach(name, member)) *field = MsgBase::Int(*in_, key ? key : name) == 1;
        return *this;
    }
    /// A text that is sent as the key of a display text.
    Fields& Translated(const char* name, std::string T::*member) {
        if (std::string* field = Reach(name, member)) *field = Wire::DisplayText(*in_, name);
        return *this;
    }

    /// `compute` takes the current object, or else the record so far and the current object.
    template <class F, class Compute>
    Fields& Computed(const char* name, F T::*member, Compute compute) {
        F* field = Reach(name, member);
        if (!field) return *this;
        if constexpr (std::is_invocable_v<Compute, const Json&>) {
            *field = compute(*in_);
        } else {
            *field = compute(*record_, *in_);
        }
        return *this;
    }

    /// A field that this line doesn't read: another step fills it, or the server never sends it.
    template <class F>
    Fields& Unread(const char* name, F T::*member) {
        Reach(name, member);
        return *this;
    }

    template <class Function>
    Fields& Method(const char* name, Function function) {
        if (description_) description_->Method(name, function);
        return *this;
    }
    template <class Function>
    Fields& Static(const char* name, Function function) {
        if (description_) description_->Static(name, function);
        return *this;
    }

private:
    enum class Need { Required, IfPresent, IfNotEmpty };
    template <class F>
    static constexpr Need kDefaultNeed = Wire::kIsOptional<F> ? Need::IfPresent : Need::Required;

    /// Describes the field, or gives it for reading unless it is skipped.
    template <class F>
    F* Reach(const char* name, F T::*member) {
        if (description_) [[unlikely]]
            Open(name, member);
        return in_ ? &(record_->*member) : nullptr;
    }
    /// Apart from the reading, which then takes less room in each description.
    template <class F>
    [[gnu::noinline]] void Open(const char* name, F T::*member) {
        Wire::RegisterStructs<F>();
        description_->RuntimeField(name, member);
    }

    template <class F, class Result>
    Fields& Read(Wire::FieldKey name, F T::*member, Wire::FieldKey key, Wire::Rule<Result> rule, Need need) {
        F* field = Reach(name.Text(), member);
        if (!field) return *this;
        const Wire::FieldKey path = key ? key : name;
        const Json& value = need == Need::Required ? Wire::At(*in_, path, hint_) : Wire::Lookup(*in_, path, hint_);
        if (value.IsAbsent() || (need == Need::IfNotEmpty && Wire::Elements(value).empty())) return *this;
        Wire::ReadValue(value, *field, rule);
        return *this;
    }

    void Enter(const Json& object) {
        Wire::Members(object);  // Throws for anything but an object.
        in_ = &object;
        hint_ = 0;
    }

    Fields& Stop() {
        source_ = in_ = nullptr;
        return *this;
    }

    Class<T>* description_ = nullptr;
    T* record_ = nullptr;
    const Json* source_ = nullptr;  // Null once the reading has stopped.
    const Json* in_ = nullptr;      // The current object; null while fields are skipped.
    size_t hint_ = 0;               // Where in the current object to look for the next field.
};

template <class F>
void Wire::RegisterStructs() {
    if constexpr (kIsOptional<F> || kIsList<F> || kIsArray<F>) {
        RegisterStructs<typename F::value_type>();
    } else if constexpr (Map<F>) {
        RegisterStructs<typename F::mapped_type>();
    } else if constexpr (Described<F> || std::is_base_of_v<MsgBase, F>) {
        RegisterWith<F>([](Class<F>& description) {
            if constexpr (std::is_base_of_v<MsgBase, F>)
                description.template Base<MsgBase>().Static("New", &ReadRecord<F>);
            if constexpr (Described<F>) {
                Fields<F> fields(description);
                F::Describe(fields);
            }
        });
    }
}

}  // namespace Fish
