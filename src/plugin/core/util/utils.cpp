#include "plugin/core/util/utils.h"

#include "engine/base/codec.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

constexpr int64_t kWan = 10'000;
constexpr int kWanDigits = 4;
constexpr int64_t kYi = 100'000'000;

std::string InWan(const std::string& count) { return Format(Text::Translated("string_Xwan"), count); }

/// To two decimals without trailing zeros. The point stays even when nothing follows it. The sign stands once, before
/// the whole amount, which is rounded away from zero.
std::string InYi(int64_t money) {
    constexpr uint64_t kHundredth = kYi / 100;
    const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    const uint64_t hundredths = magnitude / kHundredth + (magnitude % kHundredth >= kHundredth / 2);
    const std::string figure = TrimEnd(Format("{0}.{1:D2}", hundredths / 100, hundredths % 100), "0");
    return Format(Text::Translated("string_Xyi"), money < 0 ? "-" + figure : figure);
}

void AppendFiles(const std::filesystem::path& folder, std::vector<std::string>& files) {
    std::vector<std::filesystem::path> subFolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory())
            subFolders.push_back(entry.path());
        else if (entry.path().extension() != ".meta")
            files.push_back(entry.path());
    }
    for (const auto& subFolder : subFolders) AppendFiles(subFolder, files);
}

}  // namespace

Ref<Utils> Utils::inst() {
    static Ref<Utils> instance;
    if (!instance) {
        instance = Node::Create("Utils")->Add<Utils>();
        instance->GetNode()->MakePersistent();
    }
    return instance;
}

std::string Utils::GetGainNumberString(int64_t number) { return ToText(number, "N0"); }

std::string Utils::MoneyFormat(int64_t money, int minLength) {
    const auto length = std::ssize(ToText(money));
    if (length < minLength) return GetGainNumberString(money);
    if (length < minLength + kWanDigits) return InWan(GetGainNumberString(money / kWan));
    return InYi(money);
}

std::string Utils::AbbrWan(int64_t number) { return number < kWan ? ToText(number) : InWan(ToText(number / kWan)); }

std::string Utils::AbbrWanGreatThan10000(int64_t number) {
    return number < 10 * kWan ? ToText(number) : AbbrWan(number);
}

std::string Utils::GetGainNumberStringWithWan(int64_t number) {
    return number < kWan ? ToText(number) : InWan(GetGainNumberString(number / kWan));
}

// The limit counts UTF-16 units, as the server does: a character beyond the basic plane is two, and neither shows.
std::string Utils::CheckUserNameLengthLimit(std::string_view name, int limit) {
    std::u32string units;
    for (const char32_t character : DecodeUtf8(name)) {
        if (character > U'\uFFFF')
            units.append(2, U'\uFFFD');
        else
            units += character;
    }
    std::u32string kept;
    int width = 0;
    for (const char32_t unit : units) {
        const bool isIdeograph = unit >= U'\u4E00' && unit <= U'\u9FA5';
        width += isIdeograph ? 2 : 1;
        if (width > limit) break;
        kept += unit;
    }
    return EncodeUtf8(kept);
}

std::vector<int> Utils::StrArr2IntArr(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    for (const std::string& text : texts) numbers.push_back(TryParseInt(text).value_or(0));
    return numbers;
}

std::string Utils::DecodeBase64(std::string_view text) { return Base64Decode(text); }

std::string Utils::GetDeviceName() { return "android"; }

std::string Utils::GetLang() { return Global::lang; }

std::shared_ptr<const ItemRow> Utils::GetItem(std::string_view rewardName) { return itemOfRewardName(rewardName); }

int Utils::GetFishResId(int id) {
    static const std::map<int, int> kSharedModels{{1513, 1502}, {1519, 1502}, {1514, 1503}, {1520, 1503},
                                                  {1515, 1504}, {1521, 1504}, {1516, 1505}, {1522, 1505},
                                                  {1517, 1506}, {1523, 1506}, {1518, 1508}, {1524, 1508}};
    const auto shared = kSharedModels.find(id);
    return shared == kSharedModels.end() ? id : shared->second;
}

std::vector<std::string> Utils::GetAllFiles(const std::string& folder) {
    std::vector<std::string> files;
    AppendFiles(folder, files);
    return files;
}

}  // namespace Fish
