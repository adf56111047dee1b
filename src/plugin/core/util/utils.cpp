#include "plugin/core/util/utils.h"

#include <algorithm>

#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

constexpr int64_t kWan = 10'000;

/// A large figure in thousands, millions or billions: at most one decimal in thousands and two above, cut rather than
/// rounded, so that an abbreviated balance never shows more than there is. The sign stands once, before the figure.
std::string Compact(int64_t number) {
    struct Scale {
        uint64_t unit;
        int decimals;
        const char* key;
    };
    static constexpr Scale kScales[] = {
        {1'000'000'000, 2, "string_Xbillion"}, {1'000'000, 2, "string_Xmillion"}, {1'000, 1, "string_Xthousand"}};
    const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const Scale& scale = *std::ranges::find_if(kScales, [&](const Scale& s) { return magnitude >= s.unit; });
    const uint64_t step = scale.unit / (scale.decimals == 2 ? 100 : 10);
    const uint64_t whole = magnitude / scale.unit, part = magnitude % scale.unit / step;
    std::string figure = ToText(static_cast<int64_t>(whole), "N0");
    if (part > 0) figure += TrimEnd(Format(scale.decimals == 2 ? ".{0:D2}" : ".{0}", part), "0");
    return Format(Text::Translated(scale.key), number < 0 ? "-" + figure : figure);
}

// A link is neither followed nor listed: what it leads to need not be the game's.
void AppendFiles(const std::filesystem::path& folder, std::vector<std::string>& files) {
    std::vector<std::filesystem::path> subFolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::file_status status = entry.symlink_status();
        if (std::filesystem::is_directory(status))
            subFolders.push_back(entry.path());
        else if (std::filesystem::is_regular_file(status) && entry.path().extension() != ".meta")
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
    return length < minLength || (money > -kWan && money < kWan) ? GetGainNumberString(money) : Compact(money);
}

std::string Utils::AbbrWan(int64_t number) { return number < kWan ? ToText(number) : Compact(number); }

std::string Utils::AbbrWanGreatThan10000(int64_t number) {
    return number < 10 * kWan ? ToText(number) : AbbrWan(number);
}

std::string Utils::GetGainNumberStringWithWan(int64_t number) {
    return number < kWan ? ToText(number) : Compact(number);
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

// Scripts ask for listings, which read names: only of the game's own folders, as the rule resolves them.
std::vector<std::string> Utils::GetAllFiles(const std::string& folder) {
    std::optional<Files::Path> listed = Files::TryScriptFolder(folder);
    if (!listed) listed = Files::TryScriptPath(folder, false);
    if (!listed) {
        Log::Warning("A script was refused the listing of {0}", folder);
        throw Error("{0}: not a folder that the scripts may read", folder);
    }
    std::vector<std::string> files;
    AppendFiles(*listed, files);
    return files;
}

}  // namespace Fish
