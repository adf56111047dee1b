// Builds records from lines of the form `key {"result": ...}`. A record without a key goes by its class's name.

#include <random>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/shop_data.h"

using namespace Fish;

// Weak, so that the program also links without libFuzzer, which supplies this function.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Filled once at start-up and then only read, as the stock the mutator draws from. AnyOf needs
// both to hold something.
std::vector<std::string> keys;
std::vector<std::string> fieldNames;

// Splits at the first space; `a {"x": 1}` gives the key `a` and the object. Without a space the
// whole line is the key and the rest is empty. The min is needed because substr throws on npos.
std::pair<std::string, std::optional<Json>> SplitLine(const std::string& line) {
    const size_t gap = std::min(line.find(' '), line.size());
    return {line.substr(0, gap), Json::TryParse(line.substr(gap))};
}

// Tries the key as a message key first and then as a class name, where only a kind of MsgBase that
// has a base itself is built.
void Build(const std::string& key, const Json& message) {
    if (MsgBase::Convert(key, message)) return;
    const ClassInfo* record = Registry::Find(key);
    if (record && record->IsA(typeid(MsgBase)) && record->base) record->FindMethod("New", 1)->Call({}, {message});
}

/// Changes one place of a message and keeps it well-formed, which mutating its bytes seldom does.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    bool OneIn(unsigned chances) { return random_() % chances == 0; }
    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        // The list must not be empty, or this divides by zero. The result refers into the list.
        return items[random_() % items.size()];
    }

    Json Mutate(const Json& value) {
        // A value of size 0 always ends the descent here, so the two functions below get at least
        // one item or member to choose from. One time in eight a larger value is replaced or
        // extended whole.
        if (value.Size() == 0 || OneIn(8))
            return value.IsObject() && OneIn(2) ? Json(value).Set(AnyOf(fieldNames), OddValue()) : OddValue();
        return value.IsArray() ? MutateArray(value.Items()) : MutateObject(value);
    }

private:
    Json MutateArray(std::vector<Json> items) {
        const auto item = items.begin() + random_() % items.size();
        // The chances are taken in turn: 1/6 to drop the item, 5/6 of 1/5, again 1/6, to repeat it
        // at the end, and 2/3 to go deeper.
        if (OneIn(6)) {
            items.erase(item);
        } else if (OneIn(5)) {
            items.push_back(Json(*item));
        } else {
            *item = Mutate(*item);
        }
        return Json::Array(items);
    }

    Json MutateObject(Json object) {
        const Json::Member member = AnyOf(object.Members());
        // Nulling a member, copying its value under an odd key and setting some known field each
        // come to 1/8; the other 5/8 go deeper.
        if (OneIn(8)) return object.Set(member.key, Json());
        if (OneIn(7)) return object.Set(OddValue().ToString(), member.value);
        if (OneIn(6)) return object.Set(AnyOf(fieldNames), OddValue());
        return object.Set(member.key, Mutate(member.value));
    }

    Json OddValue() {
        static const Json values = Json::Parse(R"([null, true, 0, 1, -1, 2.5, 12, 35, 1e300, 2147483647, -2147483648,
            4294967296, 9223372036854775807, -9223372036854775808, "", "null", "{}", "007", "item", "item:", "item:1",
            "item:13104", "item:-2147483648", "user:chip", "user:coupon", "a#b", "：|", [], [[]], [{}], [0, 1], {}])");
        return AnyOf(values.Items());
    }

    std::minstd_rand random_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetTerminalLevel(LogLevel::Error);
    Assets::MountFolder(Files::ProjectDir() / "content");
    MountContentMaps();
    Asset::InitAsset();
    Config::Init();
    Game::roomId = 201010001;
    RegisterMessages();

    // Both kinds of key that Build understands are gathered, after the messages are registered.
    // The field names come from every registered class, not just the records.
    for (const std::string_view key : RecordTable::Get().Keys()) keys.emplace_back(key);
    for (const ClassInfo* type : Registry::All()) {
        if (type->IsA(typeid(MsgBase))) keys.push_back(type->name);
        for (const FieldInfo& field : type->fields) fieldNames.push_back(field.name);
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Mutator mutator(seed);
    const std::vector<std::string> lines = SplitLines({reinterpret_cast<const char*>(data), size});
    if (lines.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    // Only the chosen line goes on, so an input of several lines comes out of a message mutation
    // as one.
    auto [key, message] = SplitLine(mutator.AnyOf(lines));
    if (!message || mutator.OneIn(5)) return LLVMFuzzerMutate(data, size, maxSize);

    // One time in ten the message stays as it is and goes to another record.
    if (mutator.OneIn(10)) {
        key = mutator.AnyOf(keys);
    } else {
        message = mutator.Mutate(*message);
    }
    // Cuts off whatever exceeds maxSize. A line cut that way may no longer parse, and then its
    // bytes are mutated next time.
    return (key + ' ' + message->Dump()).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const std::string& line : SplitLines({reinterpret_cast<const char*>(data), size})) {
        const auto [key, message] = SplitLine(line);
        // The try is inside the loop, so a refused line does not keep the later ones from being
        // built.
        try {
            if (message) Build(key, *message);
        } catch (const std::exception&) {
            // A malformed message is refused; only a crash is a finding.
        }
    }
    // These outlive the call, so they are emptied to keep one input's records from affecting the
    // next.
    PropertyCredits::evtLists.clear();
    ShopData::inst.Release();
    return 0;
}
