// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace engine {

namespace {

/// Builds a value straight from the parser's events. The method names are the library's.
class JsonBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }

    // The library's own message quotes the input, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        problem = Format("malformed JSON at byte {0}", position);
        return false;
    }

    Json result;
    std::string problem;

private:
    /// An array or object that is still being read, with the name of the member that comes next.
    struct Container {
        Json value;
        std::string key;
    };

    bool Put(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (Container& parent = open_.back(); parent.value.IsArray())
            parent.value.Add(std::move(value));
        else
            parent.value.Set(parent.key, std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == Json::kMaxDepth) {
            problem = "JSON is nested too deeply";
            return false;
        }
        open_.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Json finished = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> open_;
};

bool Read(std::string_view text, JsonBuilder& builder) {
    return nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
}

}  // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!Read(text, builder)) throw Error(builder.problem);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonBuilder builder;
    if (!Read(text, builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace engine
