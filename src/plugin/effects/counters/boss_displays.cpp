/*
 * Puts a boss round on screen: the warning, the score panel, the damage of a hit, a burst counter
 * and the touch state of a black hole. The panel has the longest path: gold events pass through
 * Collect, wait out kPanelLag, queue in ascendNumbers and leave one at a time from OnUpdate as
 * rising copies of flashTextGo. Its main number moves separately, through StartRolling and
 * RollScore, and the rising texts don't change it. The simpler displays build a whole action
 * sequence up front and let it run.
 */
#include "plugin/effects/counters/boss_displays.h"

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/dev/setting_test.h"
#include "plugin/effects/counters/gain_math.h"
#include "plugin/effects/effect_parts.h"

namespace Fish {
namespace {

using namespace Effects;
using Panel = GameEffectBossPanelRoundGain;

/// The panel shows a gain when its coins set off towards it.
constexpr float kPanelLag = 1.2f;
// The queue waits longer than this between two rising texts, so gains that arrive together appear
// one after another instead of on top of each other.
constexpr float kAscendInterval = 0.1f;

}  // namespace

void GameEffectBossComing::Describe(Class<GameEffectBossComing>& c) { c.Field("img", &GameEffectBossComing::img); }

void GameEffectBossComing::OnStart() {
    GetNode()->SetLocalPosition(Vec2{Position::halfUIWidth, Position::halfUIHeight});
    // Three blinks of 0.4 s, a rest of 0.5 s and a fade of 0.5 s make 2.2 s in all. The node is
    // destroyed by the last step, so the fade is seen to its end.
    const ActionPtr blink = GAction::Sequence(GAction::FadeTo(0.2f, 0.5f), GAction::FadeTo(0.2f, 1));
    RunAction(img->GetNode(),
              GAction::Sequence(GAction::Repeat(blink, 3), GAction::DelayTime(0.5f), GAction::FadeTo(0.5f, 0),
                                GAction::CallFunc({this, [this] { Destroy(GetNode()); }})));
}

void GameEffectBossPanelRoundGain::Describe(Class<Panel>& c) {
    c.Field("text", &Panel::text)
        .Field("backgroundPanel", &Panel::backgroundPanel)
        .Field("flashTextGo", &Panel::flashTextGo)
        .Field("root", &Panel::root)
        .Field("bossId", &Panel::bossId)
        .Field("isAscend", &Panel::isAscend)
        .RuntimeField("seatId", &Panel::seatId)
        .RuntimeField("gain", &Panel::gain)
        .Method("StartRolling", &Panel::StartRolling)
        .Method("_NumberTextRollingEnd", &Panel::_NumberTextRollingEnd);
}

void GameEffectBossPanelRoundGain::OnEnable() {
    EventCenter::Listen(Events::INNER_SKILL_EXPLODE_FISH.name, {this, &Panel::OnSkillExplodeFish});
    EventCenter::Listen(Events::EVT_FAKE_GOLD.name, {this, &Panel::OnFakeGold});
}

// Mirrors OnEnable pair by pair; a listener added there needs its counterpart here.
void GameEffectBossPanelRoundGain::OnDisable() {
    EventCenter::Ignore(Events::INNER_SKILL_EXPLODE_FISH.name, {this, &Panel::OnSkillExplodeFish});
    EventCenter::Ignore(Events::EVT_FAKE_GOLD.name, {this, &Panel::OnFakeGold});
}

void GameEffectBossPanelRoundGain::OnStart() {
    if (SettingTest::IsHideGameUI) GetNode()->SetActive(false);
}

void GameEffectBossPanelRoundGain::OnSkillExplodeFish(ValueList arguments) {
    // Positions in the event's argument list, which have to agree with what the sender passes.
    enum { kGold = 4, kRoundFish = 8 };
    // An empty optional equals no number, so an explosion without a round fish is left out.
    if (ArgumentAt(arguments, kRoundFish).As<std::optional<int>>() == bossId) Collect(ArgumentAt(arguments, kGold));
}

// Unlike an exploded fish, this gold is collected without comparing it to bossId.
void GameEffectBossPanelRoundGain::OnFakeGold(ValueList arguments) { Collect(ArgumentAt(arguments, 0)); }

void GameEffectBossPanelRoundGain::Collect(const Value& gold) {
    if (!isAscend) return;
    // GoldOf runs now, because the reference may not last until the delayed call. isAscend is also
    // read now, so switching it off later doesn't drop the gains already waiting.
    After(GetNode(), kPanelLag, {this, [this, amount = GoldOf(gold)] { ascendNumbers.push_back(amount); }});
}

void GameEffectBossPanelRoundGain::StartRolling(int64_t target, float rollingTime) {
    // The target and the time change at once, but the rolling flag only after the lag. A roll
    // still under way therefore heads for the new target immediately.
    gain = target;
    floatNumberTime = rollingTime;
    const auto begin = [this] {
        backgroundPanel->SetActive(true);
        text->GetNode()->SetActive(true);
        isRolling = true;
    };
    After(GetNode(), kPanelLag, {this, begin});
}

void GameEffectBossPanelRoundGain::OnUpdate() {
    if (isRolling) RollScore();
    if (ascendNumbers.empty()) return;
    // The timer runs only while something is queued and stands at zero once the queue has drained,
    // so even the first gain waits out the interval. Three gains queued together take a little
    // over 0.3 s.
    ascendTimer += FrameClock::Delta();
    if (ascendTimer <= kAscendInterval) return;
    ascendTimer = 0;
    RaiseText(ascendNumbers.front());
    ascendNumbers.pop_front();
}

void GameEffectBossPanelRoundGain::RollScore() {
    // Going from 1000 to 3000 in 2 s, the number is 2000 after 1 s. A time of zero fails this test
    // at once, which also keeps the division below from seeing a zero.
    if (scoreTimer < floatNumberTime) {
        scoreTimer += FrameClock::Delta();
        text->text = Utils::GetGainNumberString(Rolled(preGain, gain, scoreTimer / floatNumberTime));
        return;
    }
    text->text = Utils::GetGainNumberString(gain);
    _NumberTextRollingEnd();
    isRolling = false;
    scoreTimer = 0;
    // The next roll starts from here; without this it would count up again from the older value.
    preGain = gain;
}

void GameEffectBossPanelRoundGain::_NumberTextRollingEnd() const { Pulse(text->GetNode()); }

void GameEffectBossPanelRoundGain::RaiseText(int64_t gold) const {
    const Ref<Node> label = flashTextGo->Clone(root);
    label->GetInChildren<Text>(Search::All)->text = "+" + Utils::GetGainNumberString(gold);
    label->SetLocalScale({});
    // Both branches last 0.75 s: 0.15 + 0.6 for the rise and 0.5 + 0.25 for the fade. Change them
    // together, or the copy is removed before it has faded or lingers unseen.
    const ActionPtr rise =
        GAction::Sequence(GAction::Show(), Zoom(0.15f, 1.2f),
                          GAction::Spawn(Zoom(0.1f, 0.8f), GAction::MoveBy(0.6f, {0, 32})), GAction::RemoveSelf());
    RunAction(label, GAction::Spawn(rise, GAction::Sequence(GAction::DelayTime(0.5f), GAction::FadeTo(0.25f, 0))));
}

void GameEffectBeastLoseHp::Describe(Class<GameEffectBeastLoseHp>& c) {
    c.Field("hp", &GameEffectBeastLoseHp::hp).Method("Play", &GameEffectBeastLoseHp::Play);
}

void GameEffectBeastLoseHp::Play(Vec2 fishPos, int64_t loseHp, int64_t userId) {
    // Each axis draws its own offset of up to 50 units, so the numbers of quick hits on one fish
    // spread out.
    const auto stray = [] { return static_cast<float>(Random::Range(-50, 50)); };
    GetNode()->SetLocalPosition(fishPos + Vec2{stray(), stray()});
    // The local player's own hits keep the template's font.
    if (userId != Me::userId) hp->font = Asset::LoadFnt("fnt_monster_yellow", "fnt");
    hp->text = Format("-{0}", loseHp);
    // The move takes 1 s, and the fade fills its last 0.2 s. The node's own delayed destruction
    // below is set to the same second.
    const ActionPtr rise =
        GAction::Spawn(GAction::Sequence(Zoom(0.1f, 1.5f), Zoom(0.3f, 1)), GAction::MoveBy(1, {0, 100}),
                       GAction::Sequence(GAction::DelayTime(0.8f), GAction::FadeTo(0.2f, 0)));
    RunAction(hp->GetNode(), GAction::Sequence(GAction::FadeTo(0.001f, 1), rise, GAction::RemoveSelf()));
    Destroy(GetNode(), 1);
}

void GameEffectCounter::Describe(Class<GameEffectCounter>& c) {
    c.Field("text", &GameEffectCounter::text)
        .Field("count", &GameEffectCounter::count)
        .Method("NumberAdd", &GameEffectCounter::NumberAdd)
        .Method("AddEffect", &GameEffectCounter::AddEffect)
        .Method("AppareEffect", &GameEffectCounter::AppareEffect)
        .Method("DisappareEffect", &GameEffectCounter::DisappareEffect);
}

void GameEffectCounter::ShowCount() const { text->text = std::to_string(count); }

void GameEffectCounter::NumberAdd() {
    ++count;
    ShowCount();
    AddEffect();
}

// The factors nearly cancel, 1.5 * 0.666 = 0.999, so a pulse ends at about the size it began with.
void GameEffectCounter::AddEffect() { RunAction(GetNode(), GAction::Sequence(ZoomBy(0, 1.5f), ZoomBy(1, 0.666f))); }

// The zoom of no duration sets the scale to zero first, so the growth starts from nothing whatever
// the size was.
void GameEffectCounter::AppareEffect() { RunAction(GetNode(), GAction::Sequence(Zoom(0, 0), Zoom(0.5f, 1))); }

void GameEffectCounter::DisappareEffect(float delayTime) {
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(delayTime), GAction::BlendTo(1, 0), GAction::RemoveSelf()));
}

void GameEffectBlackhole::Describe(Class<GameEffectBlackhole>& c) {
    c.RuntimeField("seatId", &GameEffectBlackhole::seatId)
        .RuntimeField("fishes", &GameEffectBlackhole::fishes)
        .RuntimeField("centers", &GameEffectBlackhole::centers)
        .Method("Init", &GameEffectBlackhole::Init);
}

// Fill fishes before this call, since centers is built from it here.
void GameEffectBlackhole::Init(int seat, Vec2, int, int) {
    seatId = seat;
    // Drops the listener of an earlier call first; overwriting the pointer would leave the old one
    // registered with no way to remove it from here.
    StopListening();
    if (seatId == Game::seatId) {
        listener = std::make_shared<TouchListener>();
        TouchEngine::Add(listener);
    }
    for (const Ref<FishNode>& fish : fishes)
        if (fish) centers.emplace_back(0, 0, fish->GetNode()->LocalPosition().z);
}

void GameEffectBlackhole::StopListening() {
    // The field is emptied as its listener is removed, so a second call finds nothing to do.
    if (listener) TouchEngine::Remove(std::exchange(listener, {}));
}

}  // namespace Fish
