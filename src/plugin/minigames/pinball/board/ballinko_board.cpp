/*
 * Replays the server's ball tracks on the free and the paid ballinko boards and shows what each
 * ball won. A press locks the board with isMoving and sends a request; the reply's track is
 * parsed, a short zoom plays, and isUpdate then lets OnFixedUpdate walk the track one frame per
 * fixed step. The end of the track hides the ball, rolls the gold text and unlocks the board. The
 * shared base lays out pegs, buckets and buttons and keeps their indexes in step with the board
 * description. The paid board also counts hits on three reward balls, and the third can start a
 * big prize with several balls at once.
 */
#include "plugin/minigames/pinball/board/ballinko_board.h"

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/pinball_records.h"
#include "plugin/minigames/pinball/board/ballinko_numbers.h"
#include "plugin/minigames/pinball/board/ballinko_parts.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/pinball/track/pinball_board.h"
#include "plugin/net/requests/pinball_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_ballinko_heat";
constexpr const char* kAtlas = "atlas_ballinko_heat";
constexpr float kSafetySeconds = 5;
constexpr float kEffectSeconds = 3;
// A roll of 20 values takes 0.2 seconds and then 20 steps of 1/15, about 1.5 seconds in all.
constexpr float kRollDelay = 0.2f;
constexpr int kRollTimes = 20;
constexpr float kRollStep = 1.0f / 15;
constexpr float kViewSeconds = 0.25f;

Ballinko& Model() { return *Ballinko::inst(); }

// Guards indexes that come from the server or from a track. For a list of seven, 0 to 6 pass,
// while -1 and 7 do not.
template <class T>
bool Holds(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

ActionPtr Call(const Ref<Object>& owner, std::function<void()> call) { return GAction::CallFunc({owner, call}); }

}  // namespace

// The board

void BallinkoBoard::Describe(Class<BallinkoBoard>& c) {
    c.Field("ball", &BallinkoBoard::ball)
        .OptionalField("ballinkoButtons", &BallinkoBoard::ballinkoButtons)
        .Field("lines", &BallinkoBoard::lines)
        .OptionalField("buckets", &BallinkoBoard::buckets)
        .Field("textGold", &BallinkoBoard::textGold)
        .Field("textBall", &BallinkoBoard::textBall)
        .OptionalField("bucketTexts", &BallinkoBoard::bucketTexts)
        .Field("field", &BallinkoBoard::field)
        .Field("pegTemplate", &BallinkoBoard::pegTemplate)
        .Field("paidLayout", &BallinkoBoard::paidLayout)
        .RuntimeField("frame", &BallinkoBoard::frame)
        .RuntimeField("isMoving", &BallinkoBoard::isMoving)
        .RuntimeField("isUpdate", &BallinkoBoard::isUpdate)
        .RuntimeField("lastChipNum", &BallinkoBoard::lastChipNum);
}

// Maps a bucket to its place in the suffix tables for effects, pictures and sounds. A bucket
// outside the table has no tier, and callers then leave out the effect or the sound instead of
// reading past the end.
std::optional<int> BallinkoBoard::TierOf(int bucket) {
    if (bucket < 0 || bucket >= static_cast<int>(std::size(bucketIdx))) return std::nullopt;
    return bucketIdx[bucket];
}

// LayOut does its work once, so paidLayout must have its value before the first call; a later
// change would not move the pegs.
const PinballBoard& BallinkoBoard::Layout() const { return paidLayout ? PinballBoard::Paid() : PinballBoard::Free(); }

void BallinkoBoard::OnCreate() { LayOut(); }

// Pegs, buckets and drop buttons go where the description puts them, so that the server's tracks run through them.
void BallinkoBoard::LayOut() {
    // Both OnCreate and the paid board's InitView call this, and whichever comes first does the
    // work. A second pass would clone every peg again and upset the peg indexes.
    if (std::exchange(laidOut_, true)) return;
    const PinballBoard& board = Layout();
    pegTemplate->SetActive(false);
    // The entries of rowStart are borders: a row runs from its own entry up to the next one. With
    // {0, 3, 7} the first row holds pegs 0 to 2 and the second pegs 3 to 6. Writing row + 1 < size
    // also copes with an empty list, where size - 1 would wrap round.
    for (size_t row = 0; row + 1 < board.rowStart.size(); ++row) {
        const Ref<Node> line = Node::Create("line" + std::to_string(row + 1), lines);
        for (int peg = board.rowStart[row]; peg < board.rowStart[row + 1]; ++peg) {
            const Ref<Node> copy = pegTemplate->Clone(line);
            copy->SetName("peg" + std::to_string(peg));
            copy->SetLocalPosition({board.pegs[peg].center.x, board.pegs[peg].center.y, 0});
            copy->SetActive(true);
        }
    }
    const Ref<Node> bucketRoot = field->Find("buckets");
    // Buckets set in the scene win; the children of the "buckets" node are a fallback for an empty
    // list. Their order decides which description and tier they get.
    if (buckets.empty() && bucketRoot) buckets = bucketRoot->Children();
    for (size_t i = 0; i < buckets.size() && i < board.buckets.size(); ++i) {
        const PinballBoard::Bucket& bucket = board.buckets[i];
        // A bucket is given by its two sides, and the node sits halfway: sides at 100 and 160 put
        // it at 130.
        buckets[i]->SetLocalPosition({(bucket.left + bucket.right) / 2, board.bucketTop, 0});
        // Labels that the scene supplies are kept, and the search fills in just the places beyond
        // the end of that list.
        if (bucketTexts.size() <= i) {
            if (const Ref<Text> label = buckets[i]->GetInChildren<Text>(Search::All)) bucketTexts.push_back(label);
        }
    }
    const Ref<Node> buttonRoot = field->Find("buttons");
    if (ballinkoButtons.empty() && buttonRoot) {
        for (const Ref<Node>& child : buttonRoot->Children())
            if (const Ref<BallinkoButton> button = child->Get<BallinkoButton>()) ballinkoButtons.push_back(button);
    }
    for (size_t i = 0; i < ballinkoButtons.size() && i < board.drops.size(); ++i) {
        // The same index i ties the button to its drop point and to the position that MarkDrop
        // compares, so the order of the list must follow board.drops.
        ballinkoButtons[i]->idx = static_cast<int>(i);
        ballinkoButtons[i]->GetNode()->SetLocalPosition({board.drops[i].x, board.drops[i].y, 0});
    }
    ball->SetActive(false);
    // Has to come after the pegs are cloned, since it collects them from the line nodes.
    BuildPegList();
}

// Flattens the rows in order, so that a peg's place in ballTransforms equals its number in the
// board description. ShowPegHit looks pegs up by the number in a collision event, so extra or
// reordered children under lines would light the wrong peg.
void BallinkoBoard::BuildPegList() {
    ballTransforms.clear();
    for (const Ref<Node>& line : lines->Children())
        for (const Ref<Node>& peg : line->Children()) ballTransforms.push_back(peg);
}

void BallinkoBoard::ShowPegHit(int32_t pegIndex) {
    // The index is read from a track, and a number without a peg just shows no effect.
    if (!Holds(ballTransforms, pegIndex)) return;
    const Ref<Node> hit = Asset::LoadPrefab(ballTransforms[pegIndex], kBundle, "ui_danzhu_hit");
    if (hit) Destroy(hit, kEffectSeconds);
}

void BallinkoBoard::ShowLanding(int bucket) {
    const std::optional<int> tier = TierOf(bucket);
    // Both tests are needed: the tier chooses the effect's name, and the bucket node is what the
    // effect is loaded under. EndBigPrize relies on this when it passes -1 to show nothing.
    if (!tier || !Holds(buckets, bucket)) return;
    const Ref<Node> effect =
        Asset::LoadPrefab(buckets[bucket], kBundle, std::string(bucketEffPre) + bucketSuffix[*tier]);
    if (effect) Destroy(effect, kEffectSeconds);
}

void BallinkoBoard::AllButtonsToRest() {
    for (const Ref<BallinkoButton>& button : ballinkoButtons) button->SetDefault();
}

// Selects one button and switches the others to their number effect. A position that matches no
// button leaves none selected. The marks stay until AllButtonsToRest.
void BallinkoBoard::MarkDrop(int position) {
    for (size_t i = 0; i < ballinkoButtons.size(); ++i) {
        if (static_cast<int>(i) == position) {
            ballinkoButtons[i]->PlayEffectSelect();
        } else {
            ballinkoButtons[i]->PlayEffectShowNum();
        }
    }
}

// Parse reports a bad track by throwing; here that becomes false, so the exception does not escape
// into the event handler. Callers must leave before they replay ballTrack when the answer is
// false.
bool BallinkoBoard::ParseTrack(const std::vector<uint8_t>& bytes) {
    try {
        ballTrack.Parse(bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(Format("A ball's track is refused, and the ball is not played: {0}", error.what()));
        return false;
    }
}

void BallinkoBoard::PlaceAt(const Ref<Node>& ball, const BallTrack& track, int32_t frame) {
    // A frame without a position leaves the ball where it is. The depth is kept, since a track
    // holds just x and y.
    if (const std::optional<Vec2> at = ReplayPosition(track, frame)) {
        const Vec3 now = ball->LocalPosition();
        ball->SetLocalPosition({at->x, at->y, now.z});
    }
}

// The free board

void BallinkoNormal::Describe(Class<BallinkoNormal>& c) {
    c.Base<BallinkoBoard>()
        .Method("OnBtnTab", &BallinkoNormal::OnBtnTab)
        .Method("OnBtnClose", &BallinkoNormal::OnBtnClose)
        .Static("AbbrWan", &BallinkoNormal::AbbrWan);
}

std::string BallinkoNormal::AbbrWan(int64_t number) { return BallinkoNumbers::AbbrWan(number); }

void BallinkoNormal::OnCreate() {
    // The base call goes first because it fills buckets and bucketTexts, which the loops below
    // walk.
    BallinkoBoard::OnCreate();
    const Ballinko& model = Model();
    // The loop stops at the shorter list, so a model with fewer values leaves the remaining labels
    // as they are.
    for (size_t i = 0; i < bucketTexts.size() && i < model.buckets.size(); ++i)
        bucketTexts[i]->text = AbbrWanADDN(model.buckets[i]);
    for (size_t i = 0; i < buckets.size(); ++i) {
        const std::optional<int> tier = TierOf(static_cast<int>(i));
        if (!tier) continue;
        // The bucket's base and its picture are both chosen by tier, so buckets that share a tier
        // look alike.
        Asset::LoadPrefab(buckets[i], kBundle, std::string("ui_bottom_common_") + bucketSuffix[*tier]);
        if (const Ref<Image> picture = buckets[i]->Get<Image>())
            picture->sprite = Asset::LoadSprite(kAtlas, std::string("ballinko_heat_") + bucketImgSuffix[*tier]);
    }
    textBall->text = ToText(model.ballNum);
    textGold->text = AbbrWan(model.chipNum);
    lastChipNum = model.chipNum;
    Audio::PlayEffect("activity_free_coin_effect");
    Audio::PlayEffect("activity_ballinkoheatt_inter");
}

void BallinkoNormal::OnEnable() {
    EventCenter::Listen(Events::EVT_BALLINKO_START, {this, &BallinkoNormal::OnEvtBallinkoStart});
}

void BallinkoNormal::OnDisable() {
    EventCenter::Ignore(Events::EVT_BALLINKO_START, {this, &BallinkoNormal::OnEvtBallinkoStart});
    Audio::StopEffect("activity_free_coin_effect");
}

void BallinkoNormal::OnBtnTab(int position) {
    Audio::PlayEffect("common_click");
    // The lock is taken at the press, not at the reply, so a second press cannot send another
    // request while the first is pending. It also protects frame, which is reset just below and
    // would restart a running replay.
    if (isMoving) return;
    frame = 0;
    isMoving = true;
    Schedule::After(kSafetySeconds, {this, &BallinkoNormal::SafetyReset});
    // Remembers the total from before this ball. EndBall rolls from here to the model's total at
    // that time, so the difference is what the player sees being added.
    lastChipNum = Model().chipNum;
    NetSender::SendBallInkoHeat(position);
}

void BallinkoNormal::SafetyReset() {
    // Unlocks a board whose request has brought no ball within five seconds. A ball that is
    // already moving has isUpdate set and keeps its lock until EndBall's sequence lets go.
    if (!isUpdate && isMoving) isMoving = false;
}

void BallinkoNormal::OnEvtBallinkoStart(std::shared_ptr<MsgBallinkoReward> record) {
    MarkDrop(Model().beginBucket);
    // With no usable track there is nothing to animate, so the ball is closed here, before
    // isUpdate could ever be set.
    if (!ParseTrack(record->path)) return EndRefusedBall();
    BuildPegList();
    // Indexes the collisions by frame, so that the replay needs one lookup per step and not a
    // search of the track.
    eventDic = EventsByStep(ballTrack);
    isMoving = true;
    durationTime = 0;
    // The ball appears after 0.1 seconds of waiting and 1.2 of zooming. Until then isUpdate is
    // false and frame stands still, so no part of the track is lost behind the zoom.
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(0.1f), GAction::ScaleTo(1.2f, 1.1f, 1.1f, 1), Call(this, [this] {
                                    ball->SetActive(true);
                                    isUpdate = true;
                                })));
    textBall->text = ToText(Model().ballNum);
}

// One fixed step plays one frame. A track of 300 positions shows frames 0 to 299, and frame 300
// ends the ball. Collisions are looked up before the end test, so one recorded on the final frame
// is still heard and seen.
void BallinkoNormal::OnFixedUpdate() {
    if (!isUpdate) return;
    durationTime += fixedTime;
    const int count = static_cast<int>(ballTrack.TrackPositions.size());
    PlaceAt(ball, ballTrack, frame);
    if (const auto hit = eventDic.find(frame); hit != eventDic.end()) {
        Audio::PlayEffect("activity_ballinkoheat_bounce_se");
        ShowPegHit(hit->second.BallIndex);
    }
    if (frame >= count) {
        if (const std::optional<int> tier = TierOf(Model().endBucket))
            Audio::PlayEffect(std::string(bucketMusicPre) + bucketSuffix[*tier]);
        // Clears isUpdate, so the end is reached once for a ball even though frame is raised again
        // below.
        EndBall();
    }
    ++frame;
}

void BallinkoNormal::EndBall() {
    isUpdate = false;
    ball->SetActive(false);
    // The bucket is read now and copied into the callback, so what lands is this ball's bucket
    // whatever the model holds when the callback runs.
    const int bucket = Model().endBucket;
    RunAction(GetNode(),
              GAction::Sequence(
                  Call(this,
                       [this, bucket] {
                           AllButtonsToRest();
                           ShowLanding(bucket);
                       }),
                  GAction::ScaleTo(1, 1, 1, 1),
                  Call(this, [this] { RollNumber(kRollDelay, textGold, lastChipNum, Model().chipNum, kRollTimes); }),
                  GAction::DelayTime(1), Call(this, [this] {
                      // The lock opens before the reward event. It opens a second after the roll
                      // was started, not when the roll ends, because the roll runs on the text's
                      // own node.
                      isMoving = false;
                      if (Model().ballNum == 0) EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
                  })));
}

// The server has counted the ball all the same, so the board shows where that leaves the game.
void BallinkoNormal::EndRefusedBall() {
    const Ballinko& model = Model();
    // No replay ran, so the texts are written outright without a roll, and the steps that normally
    // end EndBall's sequence are done here at once.
    AllButtonsToRest();
    lastChipNum = model.chipNum;
    textGold->text = AbbrWan(model.chipNum);
    textBall->text = ToText(model.ballNum);
    isMoving = false;
    if (model.ballNum == 0) EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
}

// Builds the whole roll in advance as pairs of a pause and a text change. The lambda copies its
// value, since the loop variable is gone when the action runs.
void BallinkoNormal::RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times) {
    std::vector<ActionPtr> steps{GAction::DelayTime(delay),
                                 Call(this, [] { Audio::PlayEffect("activity_ballinkoheat_coin_countdown"); })};
    for (const int64_t value : BallinkoNumbers::RollValues(from, dest, times)) {
        steps.push_back(GAction::DelayTime(kRollStep));
        steps.push_back(Call(text, [text, value] { text->text = Utils::AbbrWan(value); }));
    }
    RunAction(text->GetNode(), GAction::Sequence(steps));
}

void BallinkoNormal::OnBtnClose() { Destroy(GetNode()); }

// The paid window's boards

void BallinkoPro::Describe(Class<BallinkoPro>& c) {
    c.Base<BallinkoBoard>()
        .OptionalField("reward1", &BallinkoPro::reward1)
        .OptionalField("reward2", &BallinkoPro::reward2)
        .OptionalField("labReward1", &BallinkoPro::labReward1)
        .OptionalField("labReward2", &BallinkoPro::labReward2)
        .OptionalField("ball1Lock", &BallinkoPro::ball1Lock)
        .OptionalField("ball2Lock", &BallinkoPro::ball2Lock)
        .OptionalField("center", &BallinkoPro::center)
        .OptionalField("ballinkoBall3", &BallinkoPro::ballinkoBall3)
        .OptionalField("ballinkoBall2", &BallinkoPro::ballinkoBall2)
        .OptionalField("ballinkoBall1", &BallinkoPro::ballinkoBall1)
        .Field("arrow", &BallinkoPro::arrow)
        .OptionalField("rewardBallA", &BallinkoPro::rewardBallA)
        .OptionalField("rewardBallB", &BallinkoPro::rewardBallB)
        .OptionalField("rewardBallC", &BallinkoPro::rewardBallC)
        .RuntimeField("ball1Hit", &BallinkoPro::ball1Hit)
        .RuntimeField("ball2Hit", &BallinkoPro::ball2Hit)
        .RuntimeField("ball3Hit", &BallinkoPro::ball3Hit)
        .RuntimeField("isBigPrize", &BallinkoPro::isBigPrize)
        .RuntimeField("isUpdateBigPrize", &BallinkoPro::isUpdateBigPrize)
        .Method("InitView", &BallinkoPro::InitView)
        .Method("OnBtnTab", &BallinkoPro::OnBtnTab)
        .Method("OnBtnClose", &BallinkoPro::OnBtnClose)
        .Method("OnEvtBallinkoEnd", &BallinkoPro::OnEvtBallinkoEnd)
        .Method("ShowNumRoll", &BallinkoPro::ShowNumRoll)
        .Method("AutoPlayBallPath", &BallinkoPro::AutoPlayBallPath)
        .Static("AbbrWan", &BallinkoPro::AbbrWan);
}

// The paid board formats through the Pro variants, so its texts need not match what the free board
// shows for the same number.
std::string BallinkoPro::AbbrWan(int64_t number) { return BallinkoNumbers::ProAbbrWan(number); }
std::string BallinkoPro::AbbrWanADDN(int64_t number) { return BallinkoNumbers::ProAbbrWanADDN(number); }
std::string BallinkoPro::AbbrWanInt(int64_t number) { return BallinkoNumbers::ProAbbrWanInt(number); }
std::string BallinkoPro::AbbrWanStatic(int64_t number, int decLength) {
    return BallinkoNumbers::ProAbbrWanStatic(number, decLength);
}

void BallinkoPro::OnCreate() {
    BallinkoBoard::OnCreate();
    Model().isSocketReconnect = true;
    const PinballBoard& board = Layout();
    // The order matters: entry 0 of the description's reward balls is A, then B, then C. Nodes
    // that the scene does not supply are skipped without shifting the others.
    const Ref<Node> places[] = {rewardBallA, rewardBallB, rewardBallC};
    for (size_t i = 0; i < board.rewardBalls.size() && i < std::size(places); ++i) {
        if (!places[i]) continue;
        const PinballBoard::Circle& shape = board.rewardBalls[i].shape;
        places[i]->SetLocalPosition({shape.center.x, shape.center.y, 0});
    }
    Audio::PlayEffect("activity_free_coin_effect");
    Audio::PlayEffect("activity_ballinkoheatt_inter");
}

void BallinkoPro::OnEnable() {
    EventCenter::Listen(Events::EVT_BALLINKO_START, {this, &BallinkoPro::OnEvtBallinkoStart});
    EventCenter::Listen(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoPro::OnEvtBallinkoBuySuccess});
}

void BallinkoPro::OnDisable() {
    EventCenter::Ignore(Events::EVT_BALLINKO_START, {this, &BallinkoPro::OnEvtBallinkoStart});
    EventCenter::Ignore(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoPro::OnEvtBallinkoBuySuccess});
}

// A missing item leaves the slot as the scene drew it. The count and the icon are independent, so
// either may be absent. Diamonds and gold have pictures of their own, other items take theirs from
// the config, and an id that the config lacks keeps the old picture.
void BallinkoPro::ShowReward(const Ref<Image>& icon, const Ref<Text>& count, const std::optional<MsgCommonItem>& item) {
    if (!item) return;
    if (count) count->text = ToText(item->itemCount);
    if (!icon) return;
    if (item->itemId == ItemId::kDiamond) {
        icon->sprite = Asset::LoadSprite("atlas_icon", "icon_diamond4");
    } else if (item->itemId == ItemId::kGold) {
        icon->sprite = Asset::LoadSprite("atlas_icon", "icon_gold4");
    } else if (Config::GetItem(item->itemId)) {
        icon->sprite = Asset::LoadSprite("atlas_icon", Config::GetItemIcon(item->itemId));
    }
}

void BallinkoPro::InitView() {
    // The labels filled in below come from the layout, and this method may be called before
    // OnCreate has run.
    LayOut();
    const Ballinko& model = Model();
    maxBall1 = static_cast<float>(model.ballAMaxHit);
    maxBall2 = static_cast<float>(model.ballBMaxHit);
    maxBall3 = static_cast<float>(model.ballCMaxHit);
    // The counters continue from the hits the model already holds; Collide then counts on from
    // these copies during a replay.
    ball1Hit = model.ballAHit;
    ball2Hit = model.ballBHit;
    ball3Hit = model.ballCHit;
    for (size_t i = 0; i < bucketTexts.size() && i < model.bucketsPro.size(); ++i)
        bucketTexts[i]->text = AbbrWanADDN(model.bucketsPro[i]);
    if (ballinkoBall1) ballinkoBall1->ShowPro(ball1Hit, kViewSeconds);
    if (ballinkoBall2) ballinkoBall2->ShowPro(ball2Hit, kViewSeconds);
    if (ballinkoBall3) ballinkoBall3->ShowPro(ball3Hit, kViewSeconds);
    ShowReward(reward1, labReward1, model.rewardA);
    ShowReward(reward2, labReward2, model.rewardB);
    textBall->text = ToText(model.ballNumPro);
    textGold->text = AbbrWan(model.chipNumPro);
    // The starting point for the next roll. From here on EndBall and EndBigPrize move it forward
    // themselves.
    lastChipNum = model.chipNumPro;
    for (const Ref<Image>& lock : {ball1Lock, ball2Lock})
        if (lock) lock->GetNode()->SetLocalScale({0.4f, 0.4f, 1});
    Schedule::After(4, {this, &BallinkoPro::ShowBallEffect});
}

void BallinkoPro::ShowBallEffect() {
    SetArrow(true);
    const Ballinko& model = Model();
    if (ballinkoBall1) ballinkoBall1->ShowPro(ball1Hit, kViewSeconds);
    if (ballinkoBall2) ballinkoBall2->ShowPro(ball2Hit, kViewSeconds);
    if (ballinkoBall3) ballinkoBall3->ShowPro(ball3Hit, kViewSeconds);
    if (!center) return;
    // A reward ball counts as full from its maximum upwards: with a maximum of 5, four hits choose
    // the stop animation and five or six the running one. Collide tests for equality instead,
    // because it looks for the moment of filling and not for the state.
    const bool fullA = ball1Hit >= model.ballAMaxHit, fullB = ball2Hit >= model.ballBMaxHit;
    const bool fullC = ball3Hit >= model.ballCMaxHit;
    center->PlayBallEffect(fullA ? "a_ballinko_heat_sp01" : "a_ballinko_heat_sp01_stop", 0, fullA);
    center->PlayBallEffect(fullB ? "a_ballinko_heat_sp02" : "a_ballinko_heat_sp02_stop", 1, fullB);
    center->PlayBallEffect(fullC ? "a_ballinko_heat_sp03_1" : "a_ballinko_heat_sp03_stop", 2, fullC);
}

void BallinkoPro::SetArrow(bool shown) { arrow->SetActive(shown); }

void BallinkoPro::OnEvtBallinkoBuySuccess() { textBall->text = ToText(Model().ballNumPro); }

void BallinkoPro::OnBtnTab(int position) {
    Audio::PlayEffect("common_click");
    if (isMoving) return;
    frame = 0;
    isMoving = true;
    // The arrow follows the lock: it is hidden while a ball is under way and comes back wherever
    // isMoving is cleared.
    SetArrow(false);
    Schedule::After(kSafetySeconds, {this, &BallinkoPro::SafetyReset});
    NetSender::SendBallInkoHeatPro(position);
}

void BallinkoPro::SafetyReset() {
    if (!isUpdate && isMoving) {
        isMoving = false;
        SetArrow(true);
    }
}

void BallinkoPro::OnEvtBallinkoStart(std::shared_ptr<MsgBallinkoReward> record) {
    // The reply has come, so the pending reset must go. For a reply 4.5 seconds after the press,
    // isUpdate stays false until about 5.8, and the reset at 5 would unlock the board during the
    // zoom.
    Schedule::Cancel({this, &BallinkoPro::SafetyReset});
    Ballinko& model = Model();
    // Done before the track is parsed, so that a refused track does not skip it.
    if (model.gameTypePro == 1 && model.ballNumPro == 0) model.isSocketReconnect = false;
    MarkDrop(model.beginBucketPro);
    if (!ParseTrack(record->path)) return EndRefusedBall();
    StartReplay();
}

// As on the free board: the total counts the ball's gold, and that of a big prize, which is not played either.
void BallinkoPro::EndRefusedBall() {
    const Ballinko& model = Model();
    AllButtonsToRest();
    lastChipNum = model.chipNumPro;
    textGold->text = AbbrWan(lastChipNum);
    textBall->text = ToText(model.ballNumPro);
    isMoving = false;
    SetArrow(true);
    if (model.ballNumPro == 0) EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
}

// Shared by the server's balls and the demonstration track. Needs a ballTrack that parsed, because
// the event index is built from it here.
void BallinkoPro::StartReplay() {
    BuildPegList();
    eventDic = EventsByStep(ballTrack);
    isMoving = true;
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(0.1f), GAction::ScaleTo(1.2f, 1.1f, 1.1f, 1), Call(this, [this] {
                                    ball->SetActive(true);
                                    isUpdate = true;
                                })));
    textBall->text = ToText(Model().ballNumPro);
}

void BallinkoPro::AutoPlayBallPath() {
    MarkDrop(Model().beginBucketPro);
    const std::optional<std::string> bytes = Asset::LoadByte("ball_path");
    if (!bytes) {
        Log::Warning("The demonstration track \"ball_path\" is missing.");
        return;
    }
    // The asset arrives as a string while Parse takes bytes, hence the copy. A track that is
    // refused puts the buttons back to rest, undoing the mark made above.
    if (!ParseTrack(std::vector<uint8_t>(bytes->begin(), bytes->end()))) return AllButtonsToRest();
    StartReplay();
}

void BallinkoPro::OnFixedUpdate() {
    if (!isUpdate) return;
    // While the big prize runs, its own step replaces the single ball's, and both use the same
    // frame counter.
    if (isUpdateBigPrize) return BigPrizeStep();
    const int count = static_cast<int>(ballTrack.TrackPositions.size());
    PlaceAt(ball, ballTrack, frame);
    // Handled before the end test, so a hit on the last frame can still fill the third reward ball
    // before EndBall's sequence looks at isBigPrize.
    if (const auto hit = eventDic.find(frame); hit != eventDic.end()) Collide(hit->second);
    if (frame >= count) {
        if (const std::optional<int> tier = TierOf(Model().endBucketPro))
            Audio::PlayEffect(std::string(bucketMusicPre) + bucketSuffix[*tier]);
        EndBall();
    }
    ++frame;
}

// Plays one collision, for an ordinary ball as well as for those of the big prize. A reward ball's
// view follows its counter up to the maximum. With a maximum of 3, hits one and two redraw it, hit
// three redraws it and starts the full effect, and hit four raises the counter and plays the
// bounce without touching the view.
void BallinkoPro::Collide(const CollisionEvent& event) {
    Ballinko& model = Model();
    const auto fill = [](const Ref<BallinkoBallView>& view, int hits) {
        if (view) view->ShowPro(hits, kViewSeconds);
    };
    switch (event.BallType) {
        case EFixedBallType::White:
            Audio::PlayEffect("activity_ballinkoheat_bounce_se");
            ShowPegHit(event.BallIndex);
            break;
        case EFixedBallType::RewardA:
            Audio::PlayEffect("activity_ballinkoheat_bounce_se");
            ++ball1Hit;
            // The maximum is a float and the counter an int. Whole numbers up to 2^24 convert
            // exactly, so the equality test below is reliable for hit counts.
            if (maxBall1 > static_cast<float>(ball1Hit)) {
                fill(ballinkoBall1, ball1Hit);
                Audio::PlayEffect("activity_ballinkoheat_bounce_side");
            }
            if (maxBall1 == static_cast<float>(ball1Hit)) {
                fill(ballinkoBall1, ball1Hit);
                Audio::PlayEffect("activity_ballinkoheat_bounce_side");
                if (center) center->PlayBallEffect("a_ballinko_heat_sp01", 0, true);
            }
            // The model gets the new count as well, including hits beyond the maximum.
            model.lastAHit = ball1Hit;
            break;
        case EFixedBallType::RewardB:
            Audio::PlayEffect("activity_ballinkoheat_bounce_se");
            ++ball2Hit;
            if (maxBall2 > static_cast<float>(ball2Hit)) {
                fill(ballinkoBall2, ball2Hit);
                Audio::PlayEffect("activity_ballinkoheat_bounce_side");
            }
            if (maxBall2 == static_cast<float>(ball2Hit)) {
                if (center) center->PlayBallEffect("a_ballinko_heat_sp02", 1, true);
                fill(ballinkoBall2, ball2Hit);
                Audio::PlayEffect("activity_ballinkoheat_bounce_side");
            }
            model.lastBHit = ball2Hit;
            break;
        case EFixedBallType::RewardC:
            Audio::PlayEffect("activity_ballinkoheat_bounce_middle");
            ++ball3Hit;
            if (maxBall3 > static_cast<float>(ball3Hit)) {
                fill(ballinkoBall3, ball3Hit);
                if (center) center->PlayBallEffect("a_ballinko_heat_sp03", 2, true);
            }
            // Equality marks the one hit that reaches the maximum; a test for "at least" would ask
            // for the big prize again on each later hit. The flag is acted on after the ball has
            // landed, in EndBall.
            if (maxBall3 == static_cast<float>(ball3Hit)) {
                isBigPrize = true;
                fill(ballinkoBall3, ball3Hit);
                if (center) center->PlayBallEffect("a_ballinko_heat_sp03", 2, true);
            }
            model.lastCHit = ball3Hit;
            break;
        default: break;
    }
}

void BallinkoPro::EndBall() {
    isUpdate = false;
    ball->SetActive(false);
    const int bucket = Model().endBucketPro;
    // The roll stops at this ball's own gold, because the model's total already holds the big
    // prize too. From 1000 with 200 for the ball and a total of 6200, it runs to 1200 here, and
    // EndBigPrize later rolls from 1200 to 6200.
    RunAction(GetNode(), GAction::Sequence(Call(this,
                                                [this, bucket] {
                                                    AllButtonsToRest();
                                                    ShowLanding(bucket);
                                                }),
                                           GAction::ScaleTo(1, 1, 1, 1),
                                           Call(this,
                                                [this] {
                                                    RollNumber(kRollDelay, textGold, lastChipNum,
                                                               lastChipNum + Model().rewardChipPro, kRollTimes);
                                                }),
                                           GAction::DelayTime(1), Call(this, [this] {
                                               // Moved forward after the roll was built, since the
                                               // roll takes both its ends from the old value.
                                               lastChipNum += Model().rewardChipPro;
                                               // Leaves without unlocking: isMoving stays set
                                               // through the whole big prize, and whichever path
                                               // ends that prize clears it.
                                               if (isBigPrize) return BigPrize();
                                               isMoving = false;
                                               SetArrow(true);
                                               if (Model().ballNumPro == 0)
                                                   EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
                                           })));
}

void BallinkoPro::BigPrize() {
    // Ends what is still running on the board's node, including the sequence that made this call,
    // so that its scaling cannot compete with the zoom below.
    StopAllActions(GetNode());
    const auto finish = [this] {
        if (center) center->PlayBallEffect("a_ballinko_heat_sp03_finish", 2, true);
        // On false, PrepareBigPrize has already started the ordinary ending, and a second sequence
        // here would work against it.
        if (!PrepareBigPrize()) return;
        Schedule::After(3, {this, [this] {
                                if (center) center->PlayBallEffect("a_ballinko_heat_sp03_1", 2, true);
                            }});
        // The buttons light up 3.5 seconds after preparation and the balls start one second later.
        RunAction(GetNode(),
                  GAction::Sequence(GAction::DelayTime(2), GAction::ScaleTo(1, 1.1f, 1.1f, 1), GAction::DelayTime(0.5f),
                                    Call(this,
                                         [this] {
                                             // Several balls start together, so the buttons are
                                             // selected one by one. MarkDrop would not do, as it
                                             // keeps a single button selected and changes the
                                             // rest.
                                             for (const int start : Model().ballCStart)
                                                 if (Holds(ballinkoButtons, start))
                                                     ballinkoButtons[start]->PlayEffectSelect();
                                             ball->SetActive(false);
                                         }),
                                    GAction::DelayTime(1), Call(this, [this] {
                                        // The ordinary ball left frame beyond its track's end, so
                                        // it must return to 0 before isUpdate goes up. Clearing
                                        // isBigPrize keeps the next ordinary ball from starting
                                        // the prize again.
                                        frame = 0;
                                        ballCount = 0;
                                        isUpdate = true;
                                        isUpdateBigPrize = true;
                                        isBigPrize = false;
                                    })));
    };
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(0.1f), GAction::ScaleTo(1, 1.5f, 1.5f, 1), Call(this, finish)));
}

// A big prize without tracks, or with a track that does not parse, is over before it began: the ball ends as an
// ordinary one, and the board takes drops again.
bool BallinkoPro::PrepareBigPrize() {
    // Removes what an earlier prize may have left, since the loop below appends. The lists balls,
    // ballTracks and evtBigPrize share one index per ball and must grow and shrink together.
    DestroyBigPrizeBalls();
    const Ballinko& model = Model();
    bool usable = model.ballCPath && !model.ballCPath->empty();
    if (usable) {
        for (const std::vector<uint8_t>& bytes : *model.ballCPath) {
            auto track = std::make_unique<BallTrack>();
            try {
                track->Parse(bytes);
            } catch (const std::exception& error) {
                Log::Warning(Format("A track of the big prize does not parse: {0}", error.what()));
                // One bad track cancels the whole prize: if the second of three fails, the first
                // one's ball is destroyed below and the third is never read.
                usable = false;
                break;
            }
            // The events are taken before the track is moved into the list; after the move the
            // pointer is empty.
            evtBigPrize.push_back(EventsByStep(*track));
            ballTracks.push_back(std::move(track));
            const Ref<Node> copy = ball->Clone(ball->Parent());
            copy->SetName("ball_" + std::to_string(balls.size() + 1));
            // The copy stays hidden until BigPrizeStep places it on its first frame.
            copy->SetActive(false);
            balls.push_back(copy);
        }
    }
    if (usable) return true;
    if (!model.ballCPath || model.ballCPath->empty()) Log::Warning("Ballinko.inst.ballCPath is Null!");
    DestroyBigPrizeBalls();
    isUpdateBigPrize = false;
    frame = 0;
    ballCount = 0;
    isBigPrize = false;
    ball->SetActive(false);
    RunAction(GetNode(), GAction::Sequence(GAction::ScaleTo(1, 1, 1, 1), Call(this, [this] {
                                               AllButtonsToRest();
                                               isMoving = false;
                                               SetArrow(true);
                                               if (Model().ballNumPro == 0)
                                                   EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
                                           })));
    return false;
}

void BallinkoPro::DestroyBigPrizeBalls() {
    // The nodes are destroyed before the list is emptied, because clearing the references alone
    // would leave the balls in the scene.
    for (const Ref<Node>& copy : balls)
        if (copy) Destroy(copy);
    balls.clear();
    ballTracks.clear();
    evtBigPrize.clear();
}

// Moves the prize's balls along on one common frame, each ending at its own track's length. With
// tracks of 200 and 260 positions, ball 0 is hidden and shown landing at frame 200, and at frame
// 260 ball 1 brings ballCount to 2 and closes the prize.
void BallinkoPro::BigPrizeStep() {
    const Ballinko& model = Model();
    for (size_t i = 0; i < ballTracks.size(); ++i) {
        const BallTrack& track = *ballTracks[i];
        const int count = static_cast<int>(track.TrackPositions.size());
        if (frame < count) {
            if (!balls[i]->IsActiveSelf()) balls[i]->SetActive(true);
            PlaceAt(balls[i], track, frame);
        }
        if (const auto hit = evtBigPrize[i].find(frame); hit != evtBigPrize[i].end()) Collide(hit->second);
        // Equality lets a finished ball be counted once. With "at least", a short track would
        // raise ballCount on each further frame and end the prize while other balls still move.
        if (frame != count) continue;
        if (const std::optional<int> tier = TierOf(model.endBucketPro))
            Audio::PlayEffect(std::string(bucketMusicPre) + bucketSuffix[*tier]);
        ++ballCount;
        balls[i]->SetActive(false);
        if (ballCount < static_cast<int>(ballTracks.size())) {
            if (Holds(model.ballCEnd, static_cast<int>(i))) ShowLanding(model.ballCEnd[i]);
        } else {
            // Both flags drop before the closing sequence starts, so no further step reads the
            // lists that EndBigPrize destroys.
            isUpdate = false;
            isUpdateBigPrize = false;
            EndBigPrize(static_cast<int>(i));
            ++frame;
            return;
        }
    }
    ++frame;
}

void BallinkoPro::EndBigPrize(int lastBall) {
    const Ballinko& model = Model();
    // The last ball's landing is left to the sequence below. Without an end bucket for it, -1
    // makes ShowLanding do nothing.
    const int bucket = Holds(model.ballCEnd, lastBall) ? model.ballCEnd[lastBall] : -1;
    RunAction(GetNode(),
              GAction::Sequence(Call(this,
                                     [this, bucket] {
                                         AllButtonsToRest();
                                         ShowLanding(bucket);
                                         DestroyBigPrizeBalls();
                                     }),
                                GAction::ScaleTo(1, 1, 1, 1), GAction::DelayTime(0.5f), Call(this, [this] {
                                    // Here the model's full total is the right goal, since the
                                    // prize has now been played. RollNumber takes its start by
                                    // value, so lastChipNum may be moved forward straight after.
                                    RollNumber(kRollDelay, textGold, lastChipNum, Model().chipNumPro, kRollTimes);
                                    lastChipNum = Model().chipNumPro;
                                    if (Model().ballNumPro != 0) {
                                        isMoving = false;
                                        SetArrow(true);
                                        return;
                                    }
                                    // After the last ball the board stays locked for another
                                    // second, and the reward event goes out before the lock opens.
                                    Schedule::After(1, {this, [this] {
                                                            EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_REAWRD);
                                                            isMoving = false;
                                                            SetArrow(true);
                                                        }});
                                })));
}

// The texts are made in advance and must number at least one, as back() needs an element. The
// final text is written without another pause, so the label always finishes on it.
void BallinkoPro::RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times) {
    const std::vector<std::string> texts = BallinkoNumbers::ProRollTexts(from, dest, times);
    std::vector<ActionPtr> steps{GAction::DelayTime(delay),
                                 Call(this, [] { Audio::PlayEffect("activity_ballinkoheat_coin_countdown"); })};
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        steps.push_back(GAction::DelayTime(kRollStep));
        steps.push_back(Call(text, [text, shown = texts[i]] { text->text = shown; }));
    }
    steps.push_back(Call(text, [text, last = texts.back()] { text->text = last; }));
    // A roll still running on this label would go on writing its own values between the new ones,
    // so it is stopped first.
    StopAllActions(text->GetNode());
    RunAction(text->GetNode(), GAction::Sequence(steps));
}

// Rolls to the model's total but leaves lastChipNum as it is, so a second call starts from the
// same number.
void BallinkoPro::ShowNumRoll() { RollNumber(kRollDelay, textGold, lastChipNum, Model().chipNumPro, kRollTimes); }

void BallinkoPro::OnBtnClose() { Destroy(GetNode()); }

void BallinkoPro::OnEvtBallinkoEnd() { Destroy(GetNode()); }

}  // namespace Fish
