/*
 * Drives the profile window and the windows for choosing a picture, changing the name and
 * redeeming a code. Changes go to the server as requests and leave Me untouched here; once the
 * reply has updated Me, an event refreshes the profile or closes the window that asked. The
 * windows that follow such events listen from OnEnable to OnDisable, so each Listen needs an
 * Ignore with the same event and method. The redemption window waits for nothing: it goes as soon
 * as its request is sent.
 */
#include "plugin/lobby/profile/user_info.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/regex.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/toggle.h"
#include "plugin/config/config.h"
#include "plugin/config/player_rows.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/sign_in_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_lobby";
constexpr int kShownNameUnits = 14;
constexpr float kTipSeconds = 2;
constexpr int kBoy = 1, kGirl = 0;
constexpr int kPhoneStep = 1;
constexpr int kCodeCostsDiamonds = 1, kCodeFree = 0;

}  // namespace

// The profile

void UserInfo::Describe(Class<UserInfo>& c) {
    c.Base<WindowBase>()
        .Field("head", &UserInfo::head)
        .Field("textName", &UserInfo::textName)
        .Field("textLevel", &UserInfo::textLevel)
        .Field("slider", &UserInfo::slider)
        .Field("textProgress", &UserInfo::textProgress)
        .Field("textId", &UserInfo::textId)
        .Field("textVip", &UserInfo::textVip)
        .Field("gunLevel", &UserInfo::gunLevel)
        .Field("textMember", &UserInfo::textMember)
        .Field("boyTog", &UserInfo::boyTog)
        .Field("girlTog", &UserInfo::girlTog)
        .Field("accountUpgrade", &UserInfo::accountUpgrade)
        .Method("OnBtnHead", &UserInfo::OnBtnHead)
        .Method("OnBtnName", &UserInfo::OnBtnName)
        .Method("OnBtnUpgrade", &UserInfo::OnBtnUpgrade)
        .Static("Open", &UserInfo::Open);
}

Ref<UserInfo> UserInfo::Open() { return UIPopup::Load<UserInfo>(kBundle, "user_info"); }

// At the very start of a level above the first the player has gained nothing in it yet, rather than all they have.
std::optional<std::pair<int, int>> UserInfo::LevelProgress(int level, int exp) {
    // The rows hold running totals, so the gain is the experience minus the total of the level
    // below. With 450 experience at level 3 and a total of 300 in the row of level 2, the result
    // is 150 gained, next to what the row of level 3 asks for.
    const Config::Row<Config::UserLvel> row = Config::GetUserLvel(level);
    // Level 1 has no level below it and reads its own row here.
    const Config::Row<Config::UserLvel> before = Config::GetUserLvel(level > 1 ? level - 1 : 1);
    if (!row || !before) return std::nullopt;
    int gained = exp - before->total_exp;
    // At level 1 the subtraction takes off the level's own total: 40 experience against a total of
    // 100 gives -60, and the plain 40 is used instead. On higher levels a gain of zero or less
    // becomes 0.
    if (gained <= 0) gained = level == 1 ? exp : 0;
    return std::pair{gained, row->exp};
}

void UserInfo::OnEnable() {
    EventCenter::Listen(Events::EVT_USER_CHG_NAME, {this, &UserInfo::OnNameChanged});
    EventCenter::Listen(Events::EVT_USER_CHG_PURL, {this, &UserInfo::OnHeadChanged});
    EventCenter::Listen(Events::EVT_USER_FREE_CHG_NAME, {this, &UserInfo::OnFreeChangeName});
}

void UserInfo::OnDisable() {
    EventCenter::Ignore(Events::EVT_USER_CHG_NAME, {this, &UserInfo::OnNameChanged});
    EventCenter::Ignore(Events::EVT_USER_CHG_PURL, {this, &UserInfo::OnHeadChanged});
    EventCenter::Ignore(Events::EVT_USER_FREE_CHG_NAME, {this, &UserInfo::OnFreeChangeName});
}

void UserInfo::OnStart() {
    // The same switch stops OnFreeChangeName from opening the name window, so the icon beside the
    // name is hidden along with it.
    if (!Me::showChat) {
        const Ref<Node> name = GetNode()->FindDescendant("name");
        if (const Ref<Node> icon = name ? name->Find("icon") : nullptr) icon->SetActive(false);
    }
    // The toggles take their state silently and before the listeners are added, so that opening
    // the profile does not send a ChangeSex request.
    boyTog->SetOnSilently(Me::sex == kBoy);
    girlTog->SetOnSilently(Me::sex != kBoy);
    boyTog->onValueChanged.Add({this, &UserInfo::OnBoy});
    girlTog->onValueChanged.Add({this, &UserInfo::OnGirl});

    // The name is shortened first and escaped afterwards. The other way round, the cut could fall
    // inside an escape sequence and the escape characters would count towards the length. Escaping
    // makes markup in a player's name appear as plain text.
    textName->text = EscapeRichText(Utils::CheckUserNameLengthLimit(Me::name, kShownNameUnits));
    textId->text = ToText(Me::userId);
    textVip->text =
        Me::vipLevel < 1 ? Config::Str("string_putongyonghu") : Config::StrFormat("string_vipX", Me::vipLevel);
    gunLevel->text = Config::GetWeaponName(Me::weaponId);
    textMember->GetNode()->SetActive(Me::isMonthMember);
    if (Me::isMonthMember) textMember->text = Config::StrFormat("string_guizuyuekashengyu2", Me::monthMemRemainDays);

    textLevel->text = Config::StrFormat("string_lvX", Me::level);
    // When the table has no row for the level, the slider and its text stay as the window was
    // loaded.
    if (const auto progress = LevelProgress(Me::level, Me::exp)) {
        const auto [gained, needed] = *progress;
        // A level that needs 0 experience shows an empty slider instead of dividing by zero.
        slider->SetValue(needed > 0 ? static_cast<float>(gained) / needed : 0);
        textProgress->text = Format("{0}/{1}", gained, needed);
    }
    accountUpgrade->GetNode()->SetActive(Certificate::isNeedBindNumber && Me::mobile <= 0);
    OnHeadChanged();
}

// A toggle reports being switched off as well as on. Only the one switched on sends, so going from
// one to the other makes one request, not two.
void UserInfo::OnBoy(bool on) {
    if (on) NetSender::ChangeSex(kBoy);
}

void UserInfo::OnGirl(bool on) {
    if (on) NetSender::ChangeSex(kGirl);
}

void UserInfo::OnNameChanged(int code, std::string name, int /*isFree*/) {
    if (code == 0) textName->text = EscapeRichText(name);
}

void UserInfo::OnHeadChanged() { Utils::SetHeadSprite(Me::headUrl, head); }

void UserInfo::OnBtnHead() { UIPopup::Load(kBundle, "user_info_head"); }

// The window does not open here. The reply to this request arrives as EVT_USER_FREE_CHG_NAME, and
// OnFreeChangeName then opens it with the matching price text.
void UserInfo::OnBtnName() { NetSender::FreeSetName(); }

void UserInfo::OnBtnUpgrade() {
    Destroy(GetNode());
    EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, kPhoneStep);
}

// Codes other than 0 and 1 still open the window, with the tip text it was loaded with.
void UserInfo::OnFreeChangeName(int code) {
    if (!Me::showChat) return;
    const Ref<ChangeName> window = UIPopup::Load<ChangeName>(kBundle, "user_name");
    if (!window) return;
    if (code == kCodeCostsDiamonds) window->textTip->text = Config::Str("string_xiugaimingzixiaohao500");
    if (code == kCodeFree) window->textTip->text = Config::Str("string_xiugaimingzimianfei");
}

// Head pictures

void UserInfoHead::Describe(Class<UserInfoHead>& c) {
    c.Base<WindowBase>().Method("OnBtnHead", &UserInfoHead::OnBtnHead).Static("HeadUrl", &UserInfoHead::HeadUrl);
}

// The host comes from the settings, and the extension is added here, so a button passes the bare
// picture name: "12" ends up as 12.png.
std::string UserInfoHead::HeadUrl(const std::string& pictureName) {
    return Format("https://{0}/kr2d/avatar/{1}.png", Settings::GetString("account_windows.avatar_host"), pictureName);
}

void UserInfoHead::OnEnable() { EventCenter::Listen(Events::EVT_USER_CHG_PURL, {this, &UserInfoHead::OnHeadChanged}); }

void UserInfoHead::OnDisable() { EventCenter::Ignore(Events::EVT_USER_CHG_PURL, {this, &UserInfoHead::OnHeadChanged}); }

// The window stays open until the server confirms. A refused picture triggers no event, so the
// player can choose another one.
void UserInfoHead::OnBtnHead(std::string pictureName) { NetSender::ChangeHead(HeadUrl(pictureName)); }

void UserInfoHead::OnHeadChanged() { CloseWindow(); }

// The name

void ChangeName::Describe(Class<ChangeName>& c) {
    c.Base<WindowBase>()
        .Field("userName", &ChangeName::userName)
        .Field("textTip", &ChangeName::textTip)
        .RuntimeField("nameStr", &ChangeName::nameStr)
        .Method("OnNameEdited", &ChangeName::OnNameEdited)
        .Method("OnBtnRandom", &ChangeName::OnBtnRandom)
        .Method("OnBtnOk", &ChangeName::OnBtnOk);
}

// Counts decoded characters, not bytes. Each is encoded again by itself because the pattern is
// anchored at both ends and would match a whole name only if it held nothing but ideographs. Two
// letters and two ideographs make 1 + 1 + 2 + 2 = 6 units. The pattern is static so that it is
// built once.
int ChangeName::NameUnits(const std::string& name) {
    static const Regex ideograph(R"(^[\x{4e00}-\x{9fbb}]+$)");
    int units = 0;
    for (const char32_t character : DecodeUtf8(name)) units += ideograph.IsMatch(EncodeUtf8(character)) ? 2 : 1;
    return units;
}

std::string ChangeName::RandomName() {
    const auto first = Config::GetUserName(Random::Range(1, 61));
    const auto middle = Config::GetUserName(Random::Range(1, 8));
    const auto last = Config::GetUserName(Random::Range(1, 101));
    if (!first || !middle || !last) return {};
    // "0" in the middle column stands for no middle part: the parts "A", "0" and "C" give "AC".
    if (middle->random2 == "0") return first->random1 + last->random3;
    return first->random1 + middle->random2 + last->random3;
}

void ChangeName::OnEnable() { EventCenter::Listen(Events::EVT_USER_CHG_NAME, {this, &ChangeName::OnNameChanged}); }

void ChangeName::OnDisable() { EventCenter::Ignore(Events::EVT_USER_CHG_NAME, {this, &ChangeName::OnNameChanged}); }

// The field and nameStr are filled together, because OnBtnOk sends nameStr: confirming without an
// edit sends the current name rather than an empty one.
void ChangeName::OnStart() {
    userName->SetText(Me::name);
    nameStr = Me::name;
}

void ChangeName::OnNameEdited(std::string text) { nameStr = std::move(text); }

void ChangeName::OnBtnRandom() {
    const std::string name = RandomName();
    // A missing table row leaves the player's input as it is.
    if (name.empty()) return;
    userName->SetText(name);
    nameStr = name;
}

void ChangeName::OnBtnOk() {
    // Seven ideographs make 14 units and pass; eight make 16 and get the tip, with the window left
    // open for another try. An empty name counts 0 and goes on to the server.
    if (NameUnits(nameStr) > kMaxUnits) {
        MessageTip::Inst()->Show(Config::Str("string_mingzizuiduoqigezi"), kTipSeconds);
        return;
    }
    NetSender::UserSetName(nameStr);
}

// OnMsgSetName triggers this event for accepted names only. After a refusal its message box
// appears while this window stays open with the text still in it.
void ChangeName::OnNameChanged(int code, std::string /*name*/, int /*isFree*/) {
    if (code == 0) CloseWindow();
}

// The redemption code

void CodeView::Describe(Class<CodeView>& c) {
    c.Base<WindowBase>()
        .Field("input", &CodeView::input)
        .RuntimeField("codeDetail", &CodeView::codeDetail)
        .Method("OnCodeEdited", &CodeView::OnCodeEdited)
        .Method("OnBtnExchange", &CodeView::OnBtnExchange)
        .Method("OnBtnCancel", &CodeView::OnBtnCancel)
        .Static("Open", &CodeView::Open);
}

Ref<CodeView> CodeView::Open() { return UIPopup::Load<CodeView>(kBundle, "code_view"); }

void CodeView::OnCodeEdited(std::string text) { codeDetail = std::move(text); }

void CodeView::OnBtnExchange() {
    if (codeDetail.empty()) {
        MessageTip::Inst()->Show("兑换码不可为空", kTipSeconds);
        return;
    }
    NetSender::CodeGift(codeDetail);
    // The outcome does not need this window: OnCodeViewReward shows the items or a tip whenever
    // the reply arrives.
    Destroy(GetNode());
}

void CodeView::OnBtnCancel() { Destroy(GetNode()); }

// The level data

void UserLevel::Describe(Class<UserLevel>& c) { c.StaticProperty("inst", &inst); }

const std::shared_ptr<UserLevel>& UserLevel::inst() {
    static const auto level = std::make_shared<UserLevel>();
    return level;
}

void UserLevel::SetLevelData(const MsgGameData& /*gameData*/) {}

}  // namespace Fish
