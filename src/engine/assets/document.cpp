/*
 * Turns YAML into a tree of Documents that each know their file and line, then serves it through
 * checked accessors and ToValue. Parse converts the whole file at once, with all nodes sharing one
 * path string. Every wrong kind or duplicate key ends in Fail, which puts the place in front of
 * the message.
 */
#include "engine/assets/document.h"

#include <yaml-cpp/yaml.h>

#include "engine/assets/assets.h"
#include "engine/base/error.h"

namespace engine {

namespace {

Document Read(const YAML::Node& node, const std::shared_ptr<const std::string>& path) {
    // The parser counts lines from 0, people from 1. A node that matches no branch below keeps the
    // kind Null.
    Document document{.path = path, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        document.kind = Document::Kind::Scalar;
        document.text = node.Scalar();
        // yaml-cpp gives a quoted scalar the tag "!", which is how "12" in quotes stays a text.
        document.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        document.kind = Document::Kind::List;
        for (const auto& item : node) document.parts.push_back(Read(item, path));
    } else if (node.IsMap()) {
        document.kind = Document::Kind::Map;
        for (const auto& entry : node) {
            Document member = Read(entry.second, path);
            member.key = entry.first.Scalar();
            // Points at the key, since the value may begin on a later line. Key and line are set
            // before the duplicate check because Fail reports both.
            member.line = entry.first.Mark().line + 1;
            if (document.Find(member.key)) member.Fail("this is given twice");
            document.parts.push_back(std::move(member));
        }
    }
    return document;
}

Value ScalarValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // Integers are tried first, so 3 stays an integer and 3.5 becomes a double.
    if (std::optional<int64_t> integer = TryParseInt64(text)) return *integer;
    if (std::optional<double> number = TryParseDouble(text)) return *number;
    return text;
}

}  // namespace

Document Document::Parse(const AssetFile& file) {
    try {
        return Read(YAML::Load(file.bytes), std::make_shared<std::string>(file.path));
    } catch (const YAML::Exception& failure) {
        throw Error("{0}:{1}: {2}", file.path, failure.mark.line + 1, failure.msg);
    }
}

const Document* Document::Find(std::string_view name) const {
    for (const Document& member : Members())
        if (member.key == name) return &member;
    return nullptr;
}

void Document::Set(Document member) {
    // Makes a map of a null document too. A replaced member keeps its place in the order.
    kind = Kind::Map;
    auto same = std::ranges::find(parts, member.key, &Document::key);
    if (same != parts.end())
        *same = std::move(member);
    else
        parts.push_back(std::move(member));
}

const std::string& Document::Text() const {
    if (kind != Kind::Scalar) Fail("expected a name or a text");
    return text;
}

const std::vector<Document>& Document::Items() const {
    if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
    return parts;
}

const std::vector<Document>& Document::Members() const {
    if (kind != Kind::Map && kind != Kind::Null) Fail("expected a map");
    return parts;
}

Value Document::ToValue() const {
    if (kind == Kind::Null) return {};
    if (kind == Kind::Scalar) return quoted ? Value(text) : ScalarValue(text);
    ValueList list;
    ValueMap map;
    for (const Document& part : parts) {
        if (kind == Kind::List)
            list.push_back(part.ToValue());
        else
            map.emplace_back(ScalarValue(part.key), part.ToValue());
    }
    return kind == Kind::List ? Value(std::move(list)) : Value(std::move(map));
}

std::string Document::Where() const { return Format("{0}:{1}", path ? *path : "", line); }

void Document::Fail(std::string_view problem) const {
    // Reads like "ui/a.yaml:4: size: expected a list"; without a key, that part is left out.
    throw Error("{0}: {1}{2}", Where(), key.empty() ? "" : key + ": ", problem);
}

}  // namespace engine
