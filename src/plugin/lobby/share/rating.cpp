/*
 * Turns a server request for a rating into a chain of windows and sends the player's answer back.
 * A popup message sets Rating::source, OpenIfAsked shows the short prompt while it is set, and
 * Lead replaces that prompt with RatingMainAndroid. The rate button there asks for an address, the
 * reply opens it, and the return of focus decides whether a reward is requested. The suggest
 * button leads to RatingSuggest instead. Handlers and windows meet through the two static fields
 * of Rating, so the order in which these are set and cleared matters.
 */
#include "plugin/lobby/share/rating.h"

#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/config/item_id.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/lobby/share/share_mgr.h"
#include "plugin/lobby/share/share_qr_code.h"
#include "plugin/messages/share_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_rating";
// The "type" of a five_star_praise message: 1 comes from the rate button of RatingMain, 2 from the
// suggestion form, which adds its ticks and text.
constexpr int kRated = 1, kSuggested = 2;
constexpr int kHelpVipLevel = 2;

// Analytics of the prompt.
constexpr int kPromptShown = 120101, kRatePressed = 120102, kHelpPressed = 120103, kPromptClosed = 120104,
              kRewardAsked = 120105;

// The requests of these windows share the "game" route and differ in the action and its
// parameters; without parameters a default Json goes out.
void SendGame(std::string_view action, const Json& params = {}) { NetSender::SendFishMsg("game", action, params); }

// Only a type above 0 marks a moment; a server's other values ask for no prompt.
void OnMsgRatingPopup(const MsgRatingPopup& message) {
    // A source of 3 becomes CatchTurtle, while 0 or -1 becomes None and so also withdraws an
    // earlier request that has not led to a prompt yet.
    Rating::source = message.source > 0 ? static_cast<Rating::Source>(message.source) : Rating::Source::None;
}

void OnMsgRatingResult(const MsgRatingResult& message) {
    // A result for another user leaves the flag up, so the player's own result can still be
    // thanked. Clearing it before the box shows gives one thank-you for each submission.
    if (message.userId != Me::userId || !Rating::showMessageBox) return;
    Rating::showMessageBox = false;
    MessageBox::Inst()->Show("感谢您的反馈!");
}

void OnMsgRewardTuCao(const Json& message) {
    const Json& result = message["result"];
    // A reply without a code reads as -1 and so counts as refused; 0 alone pays out.
    if (result.GetInt("code", -1) != 0) return;
    GameReward::Inst().ShowReward({MsgGiftItem(ItemId::kGold, result.GetInt64("reward_chip"))});
}

// The address is the server's: only a web or store page is opened, never a file or a program.
void OnMsgUrlTuCao(const Json& message) {
    const Json& result = message["result"];
    const std::string url = result["res"].GetString("url");
    if (result.GetInt("code", -1) != 0 || url.empty()) return;
    if (!IsWebAddress(url) && !IsStoreAddress(url)) {
        Log::Warning("The rating page is no web or store address: {0}", url);
        return;
    }
    // Opening the page takes the player out of the game, and the later return reaches
    // RatingMainAndroid::OnFocus, which measures the absence.
    OpenUrl(url);
}

}  // namespace

// The prompt

void Rating::Describe(Class<Rating>& c) {
    RegisterEnum<Source>({{"None", Source::None},
                          {"CatchCrocodile", Source::CatchCrocodile},
                          {"CatchMermaid", Source::CatchMermaid},
                          {"CatchTurtle", Source::CatchTurtle},
                          {"Lottery", Source::Lottery},
                          {"MiniGame", Source::MiniGame}});
    c.Base<WindowBase>()
        .StaticField("source", &source)
        .StaticField("showMessageBox", &showMessageBox)
        .Static("OpenIfAsked", &OpenIfAsked);
}

Ref<Rating> Rating::OpenIfAsked() {
    // The request is not used up here. RatingMainAndroid::OnStart clears it once the main window
    // stands, so a call after that returns null until the server asks again.
    if (source == Source::None) return nullptr;
    return UIPopup::Load<Rating>(kBundle, "rating");
}

void Rating::OnStart() { StartRoutine(Lead()); }

Routine Rating::Lead() {
    // The prompt stays up for three seconds before the rating window takes its place. Destroy
    // comes last because it removes the node that this routine was started from.
    co_await Seconds(kLeadSeconds);
    UIPopup::Load(kBundle, "rating_main_android");
    Destroy(GetNode());
}

// The window of the variant in use

void RatingMainAndroid::Describe(Class<RatingMainAndroid>& c) {
    c.Base<WindowBase>()
        .RuntimeField("CutToBack", &RatingMainAndroid::CutToBack)
        .RuntimeField("startTime", &RatingMainAndroid::startTime)
        .Method("OnBtnRate", &RatingMainAndroid::OnBtnRate)
        .Method("OnBtnHelp", &RatingMainAndroid::OnBtnHelp)
        .Method("OnBtnSuggest", &RatingMainAndroid::OnBtnSuggest)
        .Method("OnBtnClose", &RatingMainAndroid::OnBtnClose);
}

void RatingMainAndroid::OnStart() { Rating::source = Rating::Source::None; }

// Arms the check in OnFocus before the address is requested. The time runs from the press, so the
// wait for the server's reply counts as part of the absence.
void RatingMainAndroid::OnBtnRate() {
    startTime = WallClock::UnixSeconds();
    CutToBack = true;
    SendGame("get_tu_cao_url");
    BI::ReportBi(kRatePressed);
}

void RatingMainAndroid::OnFocus(bool focused) {
    // Focus that returns without a press of the rate button means nothing here. Lowering the flag
    // first makes one press good for one check.
    if (!focused || !CutToBack) return;
    CutToBack = false;
    // Back after 5 seconds the player gets the hint and the window stays, but the rate button has
    // to be pressed again to arm a new check. Back after 6 seconds the reward is requested, and
    // OnMsgRewardTuCao shows it when the server agrees.
    if (std::abs(WallClock::UnixSeconds() - startTime) < kRatingSeconds) {
        MessageBox::Inst()->Show("需要完成评分才能领奖哦！");
        return;
    }
    SendGame("reward_tu_cao");
    BI::ReportBi(kRewardAsked);
    CloseWindow();
}

void RatingMainAndroid::OnBtnHelp() {
    // A super_vip above 0 gives "1" at once, and -1 leaves the choice to the VIP level: level 3
    // gives "1", level 2 gives "0". With super_vip at 0 the level has no say and the result is
    // "0".
    const bool conversation = Me::super_vip > 0 || (Me::super_vip == -1 && Me::vipLevel > kHelpVipLevel);
    LobbyContext::Inst()->showElva(conversation ? "1" : "0", Me::vipLevel);
    BI::ReportBi(kHelpPressed);
    CloseWindow();
}

void RatingMainAndroid::OnBtnSuggest() {
    UIPopup::Load(kBundle, "rating_suggest");
    Destroy(GetNode());
}

void RatingMainAndroid::OnBtnClose() {
    BI::ReportBi(kPromptClosed);
    Destroy(GetNode());
}

// The other variant

void RatingMain::Describe(Class<RatingMain>& c) {
    c.Base<WindowBase>()
        .Method("OnBtnRate", &RatingMain::OnBtnRate)
        .Method("OnBtnSuggest", &RatingMain::OnBtnSuggest)
        .Static("ReviewUrl", &RatingMain::ReviewUrl);
}

// Scheme, host and application id come from the settings, so another store entry needs no change
// here; the path and its query are fixed.
std::string RatingMain::ReviewUrl() {
    return Format("{0}://{1}/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id={2}",
                  Settings::GetString("account_windows.store.scheme"),
                  Settings::GetString("account_windows.store.host"),
                  Settings::GetString("account_windows.store.app_id"));
}

void RatingMain::OnStart() {
    // The source must be reported before the next line resets it, or the analytics would show 0
    // for each prompt.
    BI::ReportBi(kPromptShown, {{"proj_source", static_cast<int>(Rating::source)}});
    Rating::source = Rating::Source::None;
}

// Tells the server at once that the player rated, without the wait and the focus check that
// RatingMainAndroid uses.
void RatingMain::OnBtnRate() {
    LobbyContext::Inst()->ratePraise();
    SendGame("five_star_praise", {{"type", kRated}});
    BI::ReportBi(kRatePressed);
    CloseWindow();
}

void RatingMain::OnBtnSuggest() {
    // Leads to the store's review page rather than to the RatingSuggest form, so no
    // five_star_praise message is sent from here.
    OpenUrl(ReviewUrl());
    CloseWindow();
}

// The suggestion form

void RatingSuggest::Describe(Class<RatingSuggest>& c) {
    c.Base<WindowBase>()
        .Field("toggles", &RatingSuggest::toggles)
        .Field("suggest", &RatingSuggest::suggest)
        .Field("count", &RatingSuggest::count)
        .Method("OnEdited", &RatingSuggest::OnEdited)
        .Method("OnBtnSubmit", &RatingSuggest::OnBtnSubmit);
}

void RatingSuggest::OnEdited(std::string text) {
    // The field is written back just when the text is too long: 53 characters are cut to 50 and
    // the counter reads 50/50. The counter's limit is a literal, so it has to change together with
    // kMaxLength.
    if (TextLength(text) > kMaxLength) {
        text = Substring(text, 0, kMaxLength);
        suggest->SetTextSilently(text);
    }
    count->text = Format("{0}/50", TextLength(text));
}

void RatingSuggest::OnBtnSubmit() {
    Json indices = Json::Array();
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Reasons are sent as zero-based positions in toggles: the first and third ticked give [0,
        // 2]. Reordering the toggles therefore changes what the server is told. With none ticked
        // an empty list is sent.
        if (toggles[i]->IsOn()) indices.Add(static_cast<int>(i));
    }
    // Raised before the message goes out, so that OnMsgRatingResult finds it set however soon the
    // result arrives.
    Rating::showMessageBox = true;
    SendGame("five_star_praise", {{"type", kSuggested}, {"index", indices}, {"suggestion", suggest->GetText()}});
    CloseWindow();
}

void InitRatingHandlers() {
    NetCenter::Listen(Messages::game_pop_tu_cao, OnMsgRatingPopup);
    NetCenter::Listen(Messages::game_tu_cao, OnMsgRatingResult);
    NetCenter::Listen(Messages::game_reward_tu_cao, OnMsgRewardTuCao);
    NetCenter::Listen(Messages::game_get_tu_cao_url, OnMsgUrlTuCao);
}

// Registers the share types along with the rating windows and connects both sets of message
// handlers, so one call sets up the whole share folder.
void RegisterShare() {
    Register<ShareMgr, ShareQRCode, Rating, RatingMainAndroid, RatingMain, RatingSuggest>();
    InitShareHandlers();
    InitRatingHandlers();
}

}  // namespace Fish
