/*
 * Plays the scenes around an egg's rewards, from pieces flying off a fish to the windows that show
 * what an egg held. The second opening shows one to four rewards, then passes the same list to the
 * prize ring, which in turn passes it to the general reward window and removes itself. Flying
 * pieces share a single Play, while the derived classes supply timing, accepted items and look.
 * The mystical egg follows the players' updates and asks for its reward once its chips reach the
 * cost. Most motion is a queued action that removes its node at the end, so these objects clean up
 * after themselves.
 */
#include "plugin/activities/gifts/hatch/hatch_open.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/hatch/hatch_parts.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/requests/hatch_requests.h"

namespace Fish {
namespace {

using namespace HatchParts;

// Both ranges include their last id and hold four items each. The laser icons are numbered from
// the first id of their range, so moving it also changes the icon names that HatchDropLaser
// builds.
constexpr int kCrystalFirst = 3111, kCrystalLast = 3114;
constexpr int kLaserFirst = 3106, kLaserLast = 3109;

bool IsCrystal(int itemId) { return itemId >= kCrystalFirst && itemId <= kCrystalLast; }
bool IsLaser(int itemId) { return itemId >= kLaserFirst && itemId <= kLaserLast; }

}  // namespace

// The prize ring.

void HatchOpenEggLottery::Describe(Class<HatchOpenEggLottery>& c) {
    c.Base<WindowBase>()
        .Field("icons", &HatchOpenEggLottery::icons)
        .OptionalField("icons_small", &HatchOpenEggLottery::icons_small)
        .OptionalField("icon_parent", &HatchOpenEggLottery::icon_parent)
        .Field("texts", &HatchOpenEggLottery::texts)
        .Field("isMask", &HatchOpenEggLottery::isMask)
        .OptionalField("labText", &HatchOpenEggLottery::labText)
        .Field("startIndex", &HatchOpenEggLottery::startIndex)
        .Field("icon1", &HatchOpenEggLottery::icon1)
        .Field("icon2", &HatchOpenEggLottery::icon2)
        .Field("icon3", &HatchOpenEggLottery::icon3)
        .Field("icon4", &HatchOpenEggLottery::icon4)
        .Field("icon5", &HatchOpenEggLottery::icon5)
        .Field("icon6", &HatchOpenEggLottery::icon6)
        .Field("icon7", &HatchOpenEggLottery::icon7)
        .Field("reward1", &HatchOpenEggLottery::reward1)
        .Field("reward2", &HatchOpenEggLottery::reward2)
        .Field("reward3", &HatchOpenEggLottery::reward3)
        .Field("reward4", &HatchOpenEggLottery::reward4)
        .Field("reward5", &HatchOpenEggLottery::reward5)
        .Field("reward6", &HatchOpenEggLottery::reward6)
        .Field("reward7", &HatchOpenEggLottery::reward7)
        .Method("OnBtnClose", &HatchOpenEggLottery::OnBtnClose);
}

// The four crystals share one picture, which suits the single slot that RewardSlots gives them. An
// item that the table does not know shows the gold icon.
std::string HatchOpenEggLottery::RewardIcon(int itemId) {
    if (itemId == 102) return "icon_diamond4";
    if (itemId == 101) return "icon_gold5";
    if (IsCrystal(itemId)) return "icon_crystal";
    const auto item = Config::GetItem(itemId);
    return item ? item->icon : "icon_gold5";
}

// Picks the ring places for the rewards, in the order of the list. With start 5, one reward takes
// slot 5, two take 5 and 6, three take 6 to 8, and four take 4 to 7. Any other count takes no
// slot. The result is not checked against the ring's size; SetEggIcon does that.
std::vector<int> HatchOpenEggLottery::RewardSlots(const GiftItems& rewards, int start) {
    switch (rewards.size()) {
        case 1: return {start};
        case 2: return {start, start + 1};
        case 3: return {start + 1, start + 2, start + 3};
        case 4:
            // Only the first reward is tested. A crystal there puts all four into one slot, and
            // SetEggIcon then shows their sum.
            if (IsCrystal(rewards[0]._id)) return {start};
            return {start - 1, start, start + 1, start + 2};
        default: return {};
    }
}

// Works in two passes: first each slot gets the usual prizes of the star, then the slots that were
// won are overwritten with the real rewards. The order matters, as the first pass would otherwise
// wipe the rewards out.
void HatchOpenEggLottery::SetEggIcon(GiftItems rewards, int star) {
    _msgGiftItems = std::move(rewards);
    const std::vector<std::string>* iconsByStar[] = {&icon1, &icon2, &icon3, &icon4, &icon5, &icon6, &icon7};
    const std::vector<int>* rewardsByStar[] = {&reward1, &reward2, &reward3, &reward4, &reward5, &reward6, &reward7};
    for (int s = 1; s <= 7; ++s) {
        eggIcons[s] = *iconsByStar[s - 1];
        rewardsDic[s] = *rewardsByStar[s - 1];
    }
    // A star outside 1 to 7 uses the nearest end, so 0 reads as 1 and 9 as 7.
    const std::vector<std::string>& names = eggIcons[std::clamp(star, 1, 7)];
    const std::vector<int>& amounts = rewardsDic[std::clamp(star, 1, 7)];
    for (size_t i = 0; i < icons.size(); ++i) {
        // Lists shorter than the ring repeat: with 8 names, slot 9 takes name 1. An empty list
        // leaves the pictures as they are and also keeps the remainder from dividing by zero.
        if (!names.empty()) SetSprite(icons[i], kIcons, names[i % names.size()]);
        if (i < texts.size() && !amounts.empty()) SetText(texts[i], Utils::AbbrWan(amounts[i % amounts.size()]));
    }
    const std::vector<int> slots = RewardSlots(_msgGiftItems, startIndex);
    // One slot for four rewards happens only in the crystal case; a single ordinary reward also
    // has one slot but a list of one.
    const bool crystals = slots.size() == 1 && _msgGiftItems.size() == 4;
    for (size_t k = 0; k < slots.size(); ++k) {
        const int slot = slots[k];
        // The slots do not wrap round the ring. With startIndex 0 and four ordinary rewards the
        // first slot is -1; it is logged and skipped, and the other three are still filled.
        if (slot < 0 || slot >= static_cast<int>(icons.size())) {
            Log::Warning("Hatch: the ring has no slot {0}", slot);
            continue;
        }
        // RewardSlots never returns more slots than there are rewards, so k is a valid index here.
        const MsgGiftItem& reward = _msgGiftItems[k];
        SetSprite(icons[slot], kIcons, RewardIcon(reward._id));
        int64_t count = reward._count;
        // The one slot stands for all four crystals: amounts of 10, 20, 30 and 40 show as 100.
        if (crystals) {
            count = 0;
            for (const MsgGiftItem& each : _msgGiftItems) count += each._count;
        }
        if (slot < static_cast<int>(texts.size())) SetText(texts[slot], Utils::AbbrWan(count));
    }
    StartRoutine(DelayDestroy());
}

// The ring goes with the opening effect that holds it.
Ref<Node> HatchOpenEggLottery::Owner() const {
    // The search begins at the parent. A ring opened on its own, as ShowOpenLottery does, finds no
    // effect above it and removes just its own node.
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<HatchOpenEggLotteryEffect> effect = parent ? parent->GetInParent<HatchOpenEggLotteryEffect>() : nullptr;
    return effect ? effect->GetNode() : GetNode();
}

Routine HatchOpenEggLottery::DelayDestroy() {
    co_await Seconds(kLifeSeconds);
    // The reward window gets the list before the node is destroyed, because the list belongs to
    // this component.
    GameReward::Inst().ShowReward(_msgGiftItems, std::nullopt, true);
    Destroy(Owner());
}

void HatchOpenEggLottery::OnBtnClose() {
    // Without isMask a press does nothing, and the ring stays until DelayDestroy removes it.
    if (isMask) Destroy(Owner());
}

void HatchOpenEggLotteryEffect::Describe(Class<HatchOpenEggLotteryEffect>& c) {
    c.Field("lottery", &HatchOpenEggLotteryEffect::lottery);
}

void HatchOpenEggLotteryEffect::SetData(GiftItems rewards, int star) {
    // Copied before the list is moved into the ring; in the other order this copy would be taken
    // from a list already given away.
    _msgGiftItems = rewards;
    if (lottery) lottery->SetEggIcon(std::move(rewards), star);
}

// The second opening.

void HatchOpenEggCommon::Describe(Class<HatchOpenEggCommon>& c) {
    c.Base<WindowBase>()
        .Field("list1", &HatchOpenEggCommon::list1)
        .Field("list2", &HatchOpenEggCommon::list2)
        .Field("list3", &HatchOpenEggCommon::list3)
        .Field("list4", &HatchOpenEggCommon::list4)
        .Field("text1", &HatchOpenEggCommon::text1)
        .Field("text2", &HatchOpenEggCommon::text2)
        .Field("text3", &HatchOpenEggCommon::text3)
        .Field("text4", &HatchOpenEggCommon::text4)
        .Field("ani", &HatchOpenEggCommon::ani)
        .Field("egg", &HatchOpenEggCommon::egg)
        .Method("OnBtnClose", &HatchOpenEggCommon::OnBtnClose);
}

void HatchOpenEggCommon::SetReward(GiftItems rewards, const std::string& eggSprite) {
    _msgGiftItems = std::move(rewards);
    // The property events go out at once, one per reward, and do not wait for the animation or the
    // ring.
    for (const MsgGiftItem& reward : _msgGiftItems) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, reward._evtId);
    SetSprite(egg, kAtlas, eggSprite);
    StartRoutine(Run());
}

// The rewards stay on show for three seconds before the ring replaces this window.
Routine HatchOpenEggCommon::Run() {
    ShowReward();
    co_await Seconds(3);
    ShowOpenLottery();
}

void HatchOpenEggCommon::ShowReward() {
    const int count = static_cast<int>(_msgGiftItems.size());
    // There are layouts for one to four rewards only. Another count shows nothing here, but Run
    // still goes on to the ring.
    if (count < 1 || count > 4) return;
    const std::vector<Ref<Image>>* lists[] = {&list1, &list2, &list3, &list4};
    const std::vector<Ref<Text>>* textLists[] = {&text1, &text2, &text3, &text4};
    // Each count has its own set of images, labels and animation: three rewards use list3, text3
    // and "a_reward_egg_3".
    const auto& images = *lists[count - 1];
    const auto& labels = *textLists[count - 1];
    for (int i = 0; i < count; ++i) {
        std::string name = _msgGiftItems[i]._id == 102   ? "icon_diamond4"
                           : _msgGiftItems[i]._id == 101 ? "icon_gold5"
                                                         : std::string();
        // Other items take their icon from the table, so crystals show their own picture here,
        // unlike in the ring's RewardIcon.
        if (name.empty()) {
            const auto item = Config::GetItem(_msgGiftItems[i]._id);
            name = item ? item->icon : "icon_gold5";
        }
        if (i < static_cast<int>(images.size())) SetSprite(images[i], kIcons, name);
        if (i < static_cast<int>(labels.size())) SetText(labels[i], Utils::AbbrWan(_msgGiftItems[i]._count));
    }
    // Runs as a routine of its own, so its pauses do not hold back the animation started next.
    StartRoutine(Sounds(count));
    if (ani) ani->Play(Format("a_reward_egg_{0}", count));
}

Routine HatchOpenEggCommon::Sounds(int count) {
    for (int i = 0; i < count; ++i) {
        // The first sound plays immediately and the others follow 0.2 s apart, so four rewards
        // sound at 0, 0.2, 0.4 and 0.6 s.
        if (i > 0) co_await Seconds(0.2);
        Audio::PlayEffect("activity_hatch_reward_item");
    }
}

void HatchOpenEggCommon::ShowOpenLottery() {
    // The star is fixed at 1 because this window does not know the egg's star. It affects only the
    // usual prizes around the ring; the rewards are drawn from their own ids and amounts.
    if (const auto ring = UIPopup::Load<HatchOpenEggLottery>(kBundle, "hatch_open_lottery", false))
        ring->SetEggIcon(_msgGiftItems, 1);
    // Closes even when the ring could not be loaded.
    CloseWindow();
}

void HatchOpenEggCommon::OnBtnClose() { CloseWindow(); }

void HatchOpenEgg::Describe(Class<HatchOpenEgg>& c) {
    c.Field("egg", &HatchOpenEgg::egg).Method("SetEggIcon", &HatchOpenEgg::SetEggIcon);
}

void HatchOpenEgg::OnStart() { Audio::PlayEffect("activity_hatch_openegg"); }

void HatchOpenEgg::SetEggIcon(const std::string& name) { SetSprite(egg, kAtlas, name); }

// The coin burst.

void HatchRewardPie::Describe(Class<HatchRewardPie>& c) {
    c.Field("coin", &HatchRewardPie::coin)
        .Field("ptFrom", &HatchRewardPie::ptFrom)
        .Field("ptTo", &HatchRewardPie::ptTo)
        .Field("goldDelayTime", &HatchRewardPie::goldDelayTime)
        .Field("runDelayTime", &HatchRewardPie::runDelayTime)
        .Field("evtId", &HatchRewardPie::evtId);
}

void HatchRewardPie::OnStart() {
    static constexpr Vec2 kAnchors[] = {{-103, 168},  {-2, 184}, {103, 146}, {-68, 122},  {36, 123},
                                        {-149, 69},   {-87, 41}, {6, 67},    {149, 87},   {-166, -26},
                                        {-105, -25},  {-39, -2}, {28, 36},   {100, 27},   {146, 3},
                                        {-122, -111}, {16, -60}, {125, -69}, {-29, -127}, {59, -142}};
    // The resting points are shifted once here, by up to 20 units each way, and each coin adds its
    // own larger shift below. Coins that share an anchor, such as 0 and 20, therefore do not land
    // on one another exactly.
    std::vector<Vec2> anchors;
    for (const Vec2 anchor : kAnchors)
        anchors.push_back(anchor + ptFrom + Vec2{Random::Range(-20.f, 20.f), Random::Range(-20.f, 20.f)});
    if (!coin) return;
    for (int i = 0; i < kCoins; ++i) {
        // The coin from the prefab serves as the first piece and the rest are cloned from it. By
        // then it has already been hidden and shrunk, and each piece is given its full starting
        // state below in any case.
        const Ref<Node> piece = i == 0 ? coin : coin->Clone(coin->Parent());
        if (i > 0) piece->SetAsFirstSibling();
        piece->SetActive(false);
        piece->SetLocalPosition({});
        piece->SetLocalScale({0.1f, 0.1f, 0.1f});
        const Vec2 rest = anchors[i % anchors.size()] +
                          Vec2{static_cast<float>(Random::Range(-50, 50)), static_cast<float>(Random::Range(-50, 50))};
        // Coin 10 appears after 0.2 s, spreads out for 0.25 s, rests for one second and flies to
        // ptTo in another 0.2 s, arriving at 1.65 s. Growing and settling take 0.2 + 0.05 s, the
        // same as the move they run beside.
        RunAction(piece,
                  GAction::Sequence(GAction::DelayTime(i * 0.02f), GAction::Show(),
                                    GAction::Spawn(GAction::Sequence(GAction::ScaleTo(0.2f, 115, 115, 115),
                                                                     GAction::ScaleTo(0.05f, 90, 90, 90)),
                                                   GAction::MoveTo(0.25f, Vec3(rest, 0))->Ease(EaseType::QuadIn)),
                                    GAction::DelayTime(1), GAction::MoveTo(0.2f, Vec3(ptTo, 0))->Ease(EaseType::QuadIn),
                                    GAction::RemoveSelf()));
    }
    // The delay counts from the start and must outlast the slowest coin, since destroying the node
    // ends the whole burst.
    Destroy(GetNode(), goldDelayTime + 6);
}

// Pieces flying from a fish to a seat.

void HatchDropPieces::Play(int seatId, int itemId, int count, Vec2 fishPos) {
    // Sends count pieces out from the fish to random points around it, then on to the seat.
    // GetStyle, Accepts and Dress let each kind of drop set its own timing, filter and look.
    const Style style = GetStyle();
    // Set before the checks, so the node also goes away when there is no item to fly.
    Destroy(GetNode(), style.lifeSeconds);
    if (!Accepts(itemId)) {
        Destroy(GetNode());
        return;
    }
    if (!item) return;
    // The seat number is first turned into the seat as this player sees it, and then into a point
    // on the screen.
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(seatId));
    for (int i = 0; i < count; ++i) {
        // As with the coins, the first piece is the template itself. It is dressed and hidden
        // before it is cloned, so each clone is dressed and reset again.
        const Ref<Node> piece = i == 0 ? item : item->Clone(GetNode());
        Dress(piece, itemId);
        piece->SetActive(false);
        piece->SetLocalPosition(Vec3(fishPos, 0));
        piece->SetLocalScale({});
        const Vec2 out = fishPos + Vec2{static_cast<float>(Random::Range(-style.spread, style.spread)),
                                        static_cast<float>(Random::Range(-style.spread, style.spread))};
        const float pop = style.popScale, settle = style.settleScale;
        // Later pieces start later but wait less. With four pieces and a step of 0.05, the first
        // waits 0.4 s, while the last starts 0.15 s later and waits only 0.1 s, so it leaves for
        // the seat 0.15 s before the first. A step above 0.1 would turn that order round.
        RunAction(
            piece,
            GAction::Sequence(
                GAction::DelayTime(i * style.step), GAction::Show(),
                GAction::Spawn(GAction::Sequence(GAction::ScaleTo(style.popSeconds, pop, pop, pop),
                                                 GAction::ScaleTo(style.settleSeconds, settle, settle, settle)),
                               GAction::MoveTo(style.outSeconds, Vec3(out, 0))->Ease(EaseType::ExpoOut)),
                GAction::DelayTime((count - i) * 0.1f),
                GAction::MoveTo(style.toSeatSeconds, Vec3(seat, 0))->Ease(EaseType::QuadIn), GAction::RemoveSelf()));
    }
}

void HatchDropCrystal::Describe(Class<HatchDropCrystal>& c) {
    c.Field("icon", &HatchDropCrystal::icon)
        .Field("item", &HatchDropCrystal::item)
        .Field("names", &HatchDropCrystal::names)
        .Method("Play", &HatchDropCrystal::Play);
}

HatchDropPieces::Style HatchDropCrystal::GetStyle() const {
    // The values are matched to Style by position, here and in the other two styles, so a change
    // to the order of its members must be carried into all three.
    return {200, 0.05f, 1.15f, 0.15f, 1, 0.15f, 0.5f, 0.3f, 6};
}

// The item id is ignored: each piece draws a name at random, so one drop can mix several looks.
// With no names the prefab's pictures stay.
void HatchDropCrystal::Dress(const Ref<Node>& piece, int) {
    if (names.empty()) return;
    const std::string& name = names[Random::Range(0, static_cast<int>(names.size()))];
    SetSprite(icon, kIcons, name);
    // The icon field is the same object for each piece, so a clone's own picture has to be looked
    // up under its first child.
    if (piece->ChildCount() > 0)
        if (const Ref<Node> laser = piece->Child(0)->Find("icon_laser")) SetSprite(laser->Get<Image>(), kIcons, name);
}

void HatchDropDiamond::Describe(Class<HatchDropDiamond>& c) {
    c.Field("icon", &HatchDropDiamond::icon)
        .Field("item", &HatchDropDiamond::item)
        .Method("Play", &HatchDropDiamond::Play);
}

HatchDropPieces::Style HatchDropDiamond::GetStyle() const {
    return {250, 0.02f, 1.15f, 0.05f, 1, 0.05f, 0.5f, 0.2f, 6};
}

bool HatchDropDiamond::Accepts(int itemId) const { return IsLaser(itemId); }

void HatchDropLaser::Describe(Class<HatchDropLaser>& c) {
    c.Field("icon", &HatchDropLaser::icon).Field("item", &HatchDropLaser::item).Method("Play", &HatchDropLaser::Play);
}

HatchDropPieces::Style HatchDropLaser::GetStyle() const {
    return {150, 0.05f, 1.15f, 0.5f, 0.8f, 0.15f, 1.5f, 0.3f, 4};
}

bool HatchDropLaser::Accepts(int itemId) const { return IsLaser(itemId); }

void HatchDropLaser::Dress(const Ref<Node>& piece, int itemId) {
    // The icons are numbered from 1, so item 3106 gives "icon_laser_fall_1" and 3109 gives
    // "icon_laser_fall_4". Accepts has already turned away other ids, which keeps the number
    // within 1 to 4.
    const std::string name = Format("icon_laser_fall_{0}", itemId - (kLaserFirst - 1));
    SetSprite(icon, kIcons, name);
    if (piece->ChildCount() > 0)
        if (const Ref<Node> laser = piece->Child(0)->Find("icon_laser")) SetSprite(laser->Get<Image>(), kIcons, name);
}

// The falling egg.

void HatchDropEgg::Describe(Class<HatchDropEgg>& c) { c.Field("animator", &HatchDropEgg::animator); }

void HatchDropEgg::OnStart() {
    if (animator) animator->Play("drop");
    // The burst and the beam are found by their path under this node and shown 0.6 s and 1 s after
    // the drop begins. One that is not there is skipped, and renaming it in the prefab would
    // silently drop it.
    if (const Ref<Node> burst = GetNode()->Find("baofa"))
        RunAction(burst, GAction::Sequence(GAction::DelayTime(0.6f), GAction::Show()));
    if (const Ref<Node> beam = GetNode()->Find("egg_guangzhu_keep/guangzhu"))
        RunAction(beam, GAction::Sequence(GAction::DelayTime(1), GAction::Show()));
}

void HatchDropSingle::Describe(Class<HatchDropSingle>& c) {
    c.Field("icon", &HatchDropSingle::icon).Method("SetIcon", &HatchDropSingle::SetIcon);
}

void HatchDropSingle::SetIcon(const std::string& name) { SetSprite(icon, kIcons, name); }

// The mystical egg at the table.

void HatchMystical::Describe(Class<HatchMystical>& c) {
    c.Field("probg", &HatchMystical::probg)
        .Field("pro", &HatchMystical::pro)
        .OptionalField("ani", &HatchMystical::ani)
        .Field("egg", &HatchMystical::egg)
        .Method("MoveToCenter", &HatchMystical::MoveToCenter);
}

void HatchMystical::SetData(const MysticalEgg& eggInfo, int64_t userId, int) {
    mysticalEgg = eggInfo;
    _userId = userId;
    // The star is the thousands part of the egg id, so 4003 looks up star 4. Without an entry for
    // that star the bar is not filled and the egg is never reported as mature.
    _matureInfo = Hatch::Instance()->GetMatureInfo(eggInfo.eggId / Hatch::kEggsPerStar);
    Fill(eggInfo.chip);
}

// The bar shows chips as a share of the cost: 30 of 120 fills a quarter. A cost of 0 is skipped to
// avoid dividing by it.
void HatchMystical::Fill(int chips) {
    if (pro && _matureInfo && _matureInfo->cost_count > 0)
        pro->fillAmount = static_cast<float>(chips) / static_cast<float>(_matureInfo->cost_count);
}

void HatchMystical::OnEnable() { EventCenter::Listen(Events::HATCH_UPDATE_PLAYERS, {this, &HatchMystical::OnPlayers}); }

void HatchMystical::OnDisable() {
    EventCenter::Ignore(Events::HATCH_UPDATE_PLAYERS, {this, &HatchMystical::OnPlayers});
}

void HatchMystical::OnPlayers(bool isEnter, PlayerEggs eggs) {
    // Updates for a player entering are not progress, and once isMature is set the egg no longer
    // follows updates.
    if (isEnter || isMature) return;
    const auto found = eggs.find(_userId);
    if (found == eggs.end()) return;
    for (const MysticalEgg& each : found->second) {
        // A player can have several eggs, and the position tells which of them this object shows.
        // If it is not in the list, nothing changes.
        if (each.pos != mysticalEgg.pos) continue;
        Fill(each.chip);
        if (_matureInfo && each.chip >= _matureInfo->cost_count) {
            NetSender::GetHatchRewardsGame(each.pos);
            // Set together with the request, so the updates that follow stop at the top and the
            // reward is asked for only once.
            isMature = true;
        }
        return;
    }
}

void HatchMystical::MoveToCenter() {
    if (probg) probg->SetActive(false);
    if (pro) pro->GetNode()->SetActive(false);
    // With the animator off, only the action below moves and scales the egg.
    if (ani) ani->SetEnabled(false);
    if (!egg || !GetNode()->Parent()) return;
    // Moved up to this node's parent first, so the egg no longer depends on this node and the
    // target of zero means the parent's origin. The event fires when the 1.5 s move is over, just
    // before the egg is removed.
    egg->SetParent(GetNode()->Parent());
    RunAction(egg,
              GAction::Sequence(GAction::Spawn(GAction::MoveTo(1.5f, Vec3{}), GAction::ScaleTo(1.5f, 1, 1, 1)),
                                GAction::CallFunc([] { EventCenter::Trigger(Events::HATCH_HATCH_MOVE_TO_CENTER); }),
                                GAction::RemoveSelf()));
}

}  // namespace Fish
