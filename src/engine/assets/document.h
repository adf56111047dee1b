#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

struct AssetFile;

/// A piece of a YAML file that remembers where it was written, so that errors can say so.
struct Document {
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    static Document Parse(const AssetFile& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool Is(std::string_view word) const { return kind == Kind::Scalar && !quoted && text == word; }
    /// A map's member, or null.
    const Document* Find(std::string_view name) const;
    /// Replaces the member with the same key, or adds it.
    void Set(Document member);

    // These fail for another kind; nothing counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<Document>& Items() const;
    const std::vector<Document>& Members() const;

    /// Unquoted scalars become numbers and booleans where they read as such.
    Value ToValue() const;
    template <class T>
    T As() const {
        try {
            return ToValue().As<T>();
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }

    /// "file:line"
    std::string Where() const;
    /// Throws "file:line: key: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    bool quoted = false;
    std::string key;  // Of a map's member.
    std::string text;
    std::vector<Document> parts;
    std::shared_ptr<const std::string> path;
    int line = 0;
};

}  // namespace engine
