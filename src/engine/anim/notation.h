#pragma once

#include "engine/scene/value.h"

namespace engine {

/// The `Convert` of a type that templates write in a notation of its own, which `T::Parse` reads. Parsed values
/// travel boxed, so a template parses them once and not for each copy.
template <class T>
struct ConvertsByParsing : ConvertsAs<T> {
    static Value To(const T& value) { return std::make_shared<const T>(value); }
    static T From(const Value& value) {
        if (std::shared_ptr<void> boxed = value.Unbox(typeid(T))) return *static_cast<const T*>(boxed.get());
        return T::Parse(value);
    }
};

}  // namespace engine
