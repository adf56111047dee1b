// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace engine {

namespace {

/// Builds a value straight from the parser's events. The method names are the library's. The members and items of
/// the open containers wait on two stacks, so that each container takes its room once, when it closes.
class JsonBuilder {
public:
    /// Ready for the next text. The stacks keep their room.
    void Reset() {
        result = Json();
        problem.clear();
        open_.clear();
        members_.clear();
        items_.clear();
    }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(false); }
    bool start_array(size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    /// The member's value comes with the next value.
    bool key(std::string& name) {
        members_.emplace_back(std::move(name), Json());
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
    /// An array or object that is still being read: where its entries begin on their stack.
    struct Container {
        bool isArray;
        size_t first;
    };

    bool Put(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (open_.back().isArray)
            items_.push_back(std::move(value));
        else
            members_.back().value = std::move(value);
        return true;
    }

    bool Open(bool isArray) {
        if (open_.size() == Json::kMaxDepth) {
            problem = "JSON is nested too deeply";
            return false;
        }
        open_.push_back({isArray, isArray ? items_.size() : members_.size()});
        return true;
    }

    bool Close() {
        const Container closed = open_.back();
        open_.pop_back();
        return Put(closed.isArray ? Json::Array(TakeFrom(items_, closed.first))
                                  : Json::Object(TakeFrom(members_, closed.first)));
    }

    template <class Entry>
    static std::vector<Entry> TakeFrom(std::vector<Entry>& stack, size_t first) {
        const auto from = stack.begin() + static_cast<ptrdiff_t>(first);
        std::vector<Entry> taken(std::make_move_iterator(from), std::make_move_iterator(stack.end()));
        stack.erase(from, stack.end());
        return taken;
    }

    std::vector<Container> open_;
    std::vector<Json::Member> members_;
    std::vector<Json> items_;
};

bool Read(std::string_view text, JsonBuilder& builder) {
    return nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
}

/// The builder of this thread, whose stacks then take their room once rather than for each text.
JsonBuilder& Builder() {
    thread_local JsonBuilder builder;
    builder.Reset();
    return builder;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder& builder = Builder();
    if (!Read(text, builder)) throw Error(builder.problem);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    JsonBuilder& builder = Builder();
    if (!Read(text, builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace engine
