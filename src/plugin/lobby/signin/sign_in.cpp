/*
 * Draws the sign-in calendar from the static data of Sign and sends the player's sign-in to the
 * server. A press changes no day by itself: the reply updates Sign, whose refresh event brings
 * OnRefresh and a new Draw. Draw therefore has to work on cards that were drawn before. The window
 * also plays a greeting when it starts and hands over to the next lobby popup when it is
 * destroyed.
 */
#include "plugin/lobby/signin/sign_in.h"

#include "engine/base/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action_manager.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/sound_emitter.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/lobby/vip/vip_view.h"
#include "plugin/net/requests/sign_in_requests.h"

namespace Fish {
namespace {

constexpr Color kTaken{0.41f, 0.41f, 0.41f, 1};
// Items counted in days on their cards.
constexpr int kFirstDayItem = 3091, kLastDayItem = 3099;

// Accepts a null node or one without a graphic, so Draw can pass the parts of a card without
// checking each.
void Tint(const Ref<Node>& node, Color color) {
    if (!node) return;
    if (const Ref<Graphic> graphic = node->Get<Graphic>()) graphic->color = color;
}

}  // namespace

void SignIn::Describe(Class<SignIn>& c) {
    c.Base<WindowBase>()
        .Field("content", &SignIn::content)
        .Field("signDay", &SignIn::signDay)
        .Field("btnSign", &SignIn::btnSign)
        .Method("OnBtnDay", &SignIn::OnBtnDay)
        .Method("OnBtnSign", &SignIn::OnBtnSign)
        .Method("OnBtnVip", &SignIn::OnBtnVip);
}

// The day cards are the calendar's children, in day order.
void SignIn::OnCreate() {
    for (const Ref<Node>& card : content->Children()) {
        // A child without a button is left out, so a position in buttons is the zero-based day
        // that Draw reads from Sign::data.
        if (const Ref<Button> button = card->Get<Button>()) buttons.push_back(button);
    }
}

// Listens just while enabled; OnDisable must remove the same pair of object and method, or the
// event would reach a window that is gone.
void SignIn::OnEnable() { EventCenter::Listen(Events::EVT_REFRESH_SIGNIN, {this, &SignIn::OnRefresh}); }

void SignIn::OnDisable() { EventCenter::Ignore(Events::EVT_REFRESH_SIGNIN, {this, &SignIn::OnRefresh}); }

void SignIn::OnStart() {
    Draw();
    btnSign->GetNode()->SetActive(Sign::canSign);
    PlayVoice();
}

void SignIn::OnDestroy() {
    // The greeting may have ended by itself or never have started, so both the handle and its
    // state are checked.
    if (soundHandler && soundHandler->IsLive()) soundHandler->Stop();
    // Runs however the window was closed, which keeps the lobby's chain of popups going.
    LobbyContext::Inst()->showNextPopup();
}

// Once a login, and not over a start video that has yet to be shown.
void SignIn::PlayVoice() {
    // The video counts as done when none is wanted or when the stored setting under its name is
    // not 0.
    const bool videoDone = !Sign::showStartVideo || StoredSettings::GetInt(Sign::showVideoName) != 0;
    if (!videoDone || !Game::isQvdAudioOpen || !Sign::canSign || GameSound::playSigninSound) return;
    // Set before playing, so reopening the window doesn't start the greeting again.
    GameSound::playSigninSound = true;
    soundHandler = Audio::PlayEffect("tessaly_sign");
}

void SignIn::OnRefresh() {
    Sign::canSign = false;
    btnSign->GetNode()->SetActive(false);
    Draw();
}

void SignIn::Draw() {
    // The glow of the last drawing goes first; otherwise a redraw would leave it on yesterday's
    // card or put a second one beside it.
    if (particle) Destroy(particle);
    particle = nullptr;
    signDay->text = ToText(Sign::days);
    // Takes the smaller number, so neither a layout with fewer cards nor a calendar that is still
    // empty is read past its end.
    const int count = std::min<int>(static_cast<int>(buttons.size()), static_cast<int>(Sign::data.size()));
    for (int i = 0; i < count; ++i) {
        const SignInItemDate& slot = Sign::data[i];
        const Ref<Node> card = buttons[i]->GetNode();
        GActionManager::StopAll(card);
        if (slot.special > 0) card->Get<Image>()->sprite = Asset::LoadSprite("atlas_sign", "sign_card_purple");
        const Ref<Node> ribbon = card->At("ribbon");
        // The ribbon is switched both ways because a redraw reuses the card; its text is set just
        // when there is a multiple to name.
        ribbon->SetActive(slot.double_value != 0);
        if (slot.double_value != 0)
            ribbon->At("vip")->Get<Text>()->text = Config::StrFormat("string_vipXfanbei", slot.double_value);
        card->At("day")->Get<Text>()->text = Config::StrFormat("string_sign_dayX", i + 1);

        // Days are counted from 0 here: with 3 taken, the glow belongs to index 3, the fourth
        // card.
        if (i == Sign::days && Sign::canSign) {
            particle = Asset::LoadPrefab(card, "ui_effect", "sign_in_qiandao_liuguang");
        } else if (i < Sign::days) {
            card->At("check")->SetActive(true);
        }
        const Ref<Node> icon = card->At("icon");
        // An empty icon name clears the sprite, so the card can't keep a picture from its prefab
        // or from an earlier drawing.
        icon->Get<Image>()->sprite = slot.icon.empty() ? nullptr : Asset::LoadSprite("atlas_icon", slot.icon);
        icon->SetLocalScale({slot.scale, slot.scale, 1});
        const bool inDays = slot.itemId >= kFirstDayItem && slot.itemId <= kLastDayItem;
        card->At("count")->Get<Text>()->text =
            "x" + (inDays ? Config::StrFormat("string_Xtian2", slot.count) : ToText(slot.count));

        card->At("check")->SetActive(slot.received);
        const Color tint = slot.received ? kTaken : kWhite;
        // The parts are tinted one by one, and white is written as well as grey, so a card that is
        // open again loses its grey.
        for (const Ref<Node>& part : {card, icon, card->At("count"), ribbon, card->At("day"), ribbon->At("vip")}) {
            Tint(part, tint);
        }
    }
    // Scrolls to the row of the day to sign, or of the last one taken. With 7 taken and today
    // open, day 7 is in row 1 and the content moves by 174; once 7 are taken and today is done,
    // day 6 keeps it at row 0. The max covers a calendar with nothing taken, where day would be
    // -1.
    const int day = Sign::canSign ? Sign::days : Sign::days - 1;
    const int row = std::max(day, 0) / kDaysPerRow;
    content->SetAnchoredPosition({0, row * kRowHeight});
}

void SignIn::OnBtnDay(int index) {
    // Cards of past and later days do nothing; the index counts from 0 like Sign::days.
    if (index == Sign::days && Sign::canSign) NetSender::Sign();
}

void SignIn::OnBtnSign() {
    if (!Sign::canSign) return;
    // Hidden before the request goes out, so this button can't send a second one while the reply
    // is on its way.
    btnSign->GetNode()->SetActive(false);
    NetSender::Sign();
}

void SignIn::OnBtnVip() { VipView::Open(); }

// Registers the data class together with its window and connects the messages that fill it.
void RegisterSignIn() {
    Register<Sign, SignIn>();
    InitSignHandlers();
}

}  // namespace Fish
