/*
 * Shows the artifacts on a turning carousel and lets the player activate or upgrade the one in
 * front. ArtifactModels turns swipes and taps into slot moves; once a move settles, it passes the
 * front index to Artifact::SelectItem, which redraws the window from ArtifactData and has the
 * carousel light its front again. One index serves both sides, so carousel item i and entry i of
 * the list have to be the same artifact. The window requests the list when it starts and redraws
 * on the update event. ArtifactModelsCenter lets a drag turn the front model by hand and delays
 * the automatic spin until the drag is over.
 */
#include "plugin/weapons/artifacts/artifact.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/artifact_data.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {

namespace {

constexpr const char* kBundle = "ui_artifact";
constexpr float kDesignWidth = 1280, kDesignHeight = 640;
constexpr float kSelectEffectSeconds = 2, kUseEffectSeconds = 3;
// Takes the place of the level count when ArtifactData::config has no list for an artifact. The
// top level is then 98, so levels 1 to 97 are drawn as ones that can still rise, with empty texts,
// and not as the highest.
constexpr int kNoLevelList = 99;
// In this state the window hides the icon frame, the button and the info title together.
constexpr int kHidden = 3;
constexpr Color kDim{1, 1, 1, 0.5f};

// Wraps into 0 to n - 1 for a negative `a` too, where % alone would give a negative index: Mod(-1,
// 3) is 2. `n` must be positive.
int Mod(int a, int n) { return ((a % n) + n) % n; }

const std::vector<MsgGetArtifactInfo::Item>& Items() { return ArtifactData::items; }

// The delayed Destroy is the effect's whole cleanup, so callers keep no reference to it. If the
// prefab fails to load, nothing happens.
void ShowFor(const Ref<Node>& parent, const char* name, float seconds) {
    if (const Ref<Node> effect = Asset::LoadPrefab(parent, "effect", name)) Destroy(effect, seconds);
}

}  // namespace

// A slot.

void ArtifactItemTrailEffects::Describe(Class<ArtifactItemTrailEffects>& c) {
    c.OptionalField("effects", &ArtifactItemTrailEffects::effects);
}

void ArtifactItem::Describe(Class<ArtifactItem>& c) {
    c.RuntimeField("spin", &ArtifactItem::spin).RuntimeField("angle", &ArtifactItem::angle);
}

// Call it once per slot: nothing here removes an earlier model, which would stay as a child next
// to the new one. Artifact::Refresh guards this with `inited`. A model that fails to load leaves
// `trailEffects` empty, and the other methods check `model` before they use it.
void ArtifactItem::Init(int itemId) {
    model = Asset::LoadPrefab(GetNode(), kBundle, Format("artifact_{0}", itemId));
    effect = Asset::LoadPrefab(GetNode(), kBundle, Format("effect_{0}", itemId));
    const Ref<ArtifactItemTrailEffects> trails = model ? model->Get<ArtifactItemTrailEffects>() : nullptr;
    trailEffects = trails ? trails->effects : std::vector<Ref<Node>>{};
}

// Only the model's own animator counts: its trails animate themselves.
void ArtifactItem::ShowEffect() {
    // The slot turns in one of two ways. A model with an animator plays its own motion at speed 1,
    // and one without is rotated by OnUpdate. Clearing `spin` in the first case keeps the two from
    // working on the same model.
    spin = true;
    if (const Ref<Animator> animator = model ? model->Get<Animator>() : nullptr) {
        spin = false;
        animator->speed = 1;
    }
    ShowEffects(true);
}

void ArtifactItem::HideEffect() {
    // Speed 0 freezes the animator in its present pose, and ShowEffect lets it go on from there.
    if (const Ref<Animator> animator = model ? model->Get<Animator>() : nullptr) animator->speed = 0;
    ShowEffects(false);
}

void ArtifactItem::ShowEffects(bool shown) {
    if (effect) effect->SetActive(shown);
    for (const Ref<Node>& trail : trailEffects)
        if (trail) trail->SetActive(shown);
}

// With `hideEffect` false this ends just the rotation from OnUpdate: the glow, the trails and an
// animator's own motion go on.
void ArtifactItem::StopSpin(bool hideEffect) {
    spin = false;
    if (hideEffect) HideEffect();
}

void ArtifactItem::OnUpdate() {
    if (!spin || !model) return;
    const Vec3 euler = model->LocalEuler();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 25 degrees a
    // second, a frame of 0.02 s adds 0.5 degrees.
    model->SetLocalEuler({euler.x, euler.y + kDegreesASecond * FrameClock::Delta(), euler.z});
}

// The carousel.

CarouselStep CarouselStep::Of(float delta) {
    CarouselStep step;
    step.delta = delta;
    step.f = std::fmod(std::abs(delta), 1.f);
    step.k = static_cast<int>(delta < 0 ? std::floor(delta) : std::ceil(delta));
    return step;
}

int CarouselStep::SlotOf(int i, int n, bool settled) const {
    int slot = Mod(k + i, n);
    // A released carousel must rest on a slot, so a last step that is no more than half done is
    // taken back. With three slots, the front item goes to slot 1 for a delta of 0.6, but returns
    // to slot 0 for 0.3, where k is 1 as well.
    if (settled && f <= 0.5f) slot = delta < 0 ? (slot + 1) % n : (slot + n - 1) % n;
    return slot;
}

void ArtifactModels::Describe(Class<ArtifactModels>& c) {
    c.OptionalField("artifact", &ArtifactModels::artifact)
        .Field("items", &ArtifactModels::items)
        .RuntimeField("currItem", &ArtifactModels::currItem)
        .Method("Move", &ArtifactModels::Move)
        .Method("HandleRelease", &ArtifactModels::HandleRelease);
}

void ArtifactModels::OnStart() {
    if (!artifact) artifact = GetNode()->GetInParent<Artifact>();
    // Kept at 1 or more because drags and releases divide by it.
    screenHalf = std::max(1.f, static_cast<float>(Screen::Width()) * 0.5f);
    const float width = Position::uiWidth > 0 ? Position::uiWidth : kDesignWidth;
    const float height = Position::uiHeight > 0 ? Position::uiHeight : kDesignHeight;
    for (const Ref<ArtifactItem>& item : items) {
        const Vec3 authored = item->GetNode()->LocalPosition();
        // Fits the authored layout to the real UI size: an x of 320 in the 1280-wide design
        // becomes 400 when the UI is 1600 wide. These vectors are indexed by slot, with slot 0 in
        // front, and stay fixed while the items in `trans` move between them. At this point item i
        // stands in slot i.
        originalPt.push_back({authored.x / kDesignWidth * width, authored.y / kDesignHeight * height, authored.z});
        originalScale.push_back(item->GetNode()->LocalScale());
        trans.push_back(item->GetNode());
        item->GetNode()->SetLocalPosition(originalPt.back());
    }
    const auto& data = Items();
    // The moves below need the slot vectors filled above. A negative step brings item 1 to the
    // front and a positive one the last item, which is item 2 in a carousel of three.
    if (Artifact::initArtifact == "jubaopen") {
        Move(-kNeighbourStep);
    } else if (Artifact::initArtifact == "fantianyin") {
        Move(kNeighbourStep);
    } else {
        // Any other name, "lianjinlu" included, opens on the first artifact that has a positive
        // state and a sufficient count. If that is entry 0, or if none qualifies or the list is
        // still empty, the carousel stays as it is.
        for (size_t i = 0; i < data.size(); ++i) {
            if (data[i].state <= 0 || data[i].currCount < data[i].needCount) continue;
            if (i == 1)
                Move(-kNeighbourStep);
            else if (i > 1)
                Move(kNeighbourStep);
            break;
        }
    }
    AutoSpin();
}

// Draws a drag in progress, or with `tween` settles the carousel and picks a new front. The delta
// is counted from the resting layout around `currItem`, not from the previous frame, so `currItem`
// must not change until the release.
void ArtifactModels::Place(float delta, bool tween) {
    const int n = static_cast<int>(trans.size());
    if (n == 0 || delta == 0) return;
    const CarouselStep step = CarouselStep::Of(delta);
    int front = currItem;
    for (int i = 0; i < n; ++i) {
        // `i` counts places after the front item, which is also the slot the item rests in before
        // the move.
        const Ref<Node>& node = trans[Mod(currItem + i, n)];
        if (tween) {
            const int slot = step.SlotOf(i, n, true);
            RunAction(node, GAction::Spawn(GAction::MoveTo(kTweenSeconds, originalPt[slot]),
                                           GAction::ScaleTo(kTweenSeconds, originalScale[slot].x, originalScale[slot].y,
                                                            originalScale[slot].z)));
            // The item that lands in slot 0 is the new front. With three items and item 0 in
            // front, a delta of 0.9 sends item 2 there, and -0.9 sends item 1. It is held in
            // `front` because the loop still reads the old `currItem`.
            if (slot == 0) front = Mod(currItem + i, n);
        } else {
            const int to = step.SlotOf(i, n, false);
            // The slot just before `to` in the direction of travel. For a delta of 0.3 and three
            // slots, the front item has to = 1 and from = 0, and is drawn 30% of the way between
            // them.
            const int from = delta < 0 ? (to + 1) % n : (to + n - 1) % n;
            node->SetLocalPosition(Lerp(originalPt[from], originalPt[to], step.f));
            node->SetLocalScale(Lerp(originalScale[from], originalScale[to], step.f));
        }
    }
    if (!tween) return;
    // This has to be set before SelectItem, whose Refresh calls back into AutoSpin and lights the
    // item at `currItem`.
    currItem = front;
    if (artifact) artifact->SelectItem(currItem);
}

void ArtifactModels::Move(float delta) { Place(delta, true); }

// Uses the same scale as OnDrag, so the carousel settles from where the finger left it: on a
// screen 1280 pixels wide, a swipe of 384 pixels is a delta of 0.6 and moves on by one slot.
void ArtifactModels::HandleRelease(float pixels) { Move(pixels / screenHalf); }

void ArtifactModels::AutoSpin() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (i == currItem)
            items[i]->ShowEffect();
        else
            items[i]->StopSpin(true);
    }
}

void ArtifactModels::StopAutoSpin(bool hideEffect) {
    StopRoutine(pendingSpin_);
    for (const Ref<ArtifactItem>& item : items) item->StopSpin(hideEffect);
}

void ArtifactModels::AutoSpinLater(float seconds) {
    // Cancelling the earlier wait lets the delay count from the latest call; otherwise an older
    // routine could start the spin too soon.
    StopRoutine(pendingSpin_);
    pendingSpin_ = StartRoutine(SpinAfter(seconds));
}

Routine ArtifactModels::SpinAfter(float seconds) {
    co_await Seconds(seconds);
    AutoSpin();
}

Ref<ArtifactItem> ArtifactModels::FrontItem() const {
    return currItem >= 0 && currItem < static_cast<int>(items.size()) ? items[currItem] : nullptr;
}

void ArtifactModels::OnPointerDown(const PointerEvent& event) {
    beginTouchX = event.position.x;
    dragged_ = false;
}

void ArtifactModels::OnDrag(const PointerEvent& event) {
    dragged_ = true;
    // The glow and the trails stay off while the slots move; OnPointerUp turns them on again for
    // whichever item is then in front.
    StopAutoSpin(true);
    Place((event.position.x - beginTouchX) / screenHalf, false);
}

void ArtifactModels::OnPointerUp(const PointerEvent& event) {
    const float moved = event.position.x - beginTouchX;
    if (moved != 0 && dragged_) {
        HandleRelease(moved);
    } else if (const int n = static_cast<int>(trans.size()); n > 1) {
        const Vec2 at = event.PositionIn(GetNode());
        // Tests a square of 200 units, 100 to each side of the slot's centre. It looks at the
        // fixed slot positions, so it does not matter which item stands there.
        const auto inside = [&](int slot) {
            return std::abs(at.x - originalPt[slot].x) <= kTapSquare / 2 &&
                   std::abs(at.y - originalPt[slot].y) <= kTapSquare / 2;
        };
        // The last slot is the neighbour that a positive step brings to the front, and slot 1 the
        // one that a negative step brings. With two slots both are slot 1, and the first test
        // wins.
        if (inside(n - 1))
            Move(kNeighbourStep);
        else if (inside(1))
            Move(-kNeighbourStep);
    }
    // Needed even if the front stays the same: SelectItem then returns early without a Refresh,
    // and the effects hidden during the drag would stay off.
    AutoSpin();
}

// The turning area.

void ArtifactModelsCenter::Describe(Class<ArtifactModelsCenter>& c) {
    c.Field("models", &ArtifactModelsCenter::models).RuntimeField("prevX", &ArtifactModelsCenter::prevX);
}

void ArtifactModelsCenter::OnPointerDown(const PointerEvent&) {
    prevX = 0;
    models->StopAutoSpin(false);
}

void ArtifactModelsCenter::OnDrag(const PointerEvent& event) {
    const float x = event.position.x;
    const Ref<ArtifactItem> front = models->FrontItem();
    if (prevX != 0 && front && front->model) {
        // An animator left running would go on moving the model against the finger. ShowEffect
        // sets its speed back to 1 when the spin resumes.
        if (const Ref<Animator> animator = front->model->Get<Animator>()) animator->speed = 0;
        const Vec3 euler = front->model->LocalEuler();
        // Ten pixels to the left in a frame of 0.02 s turn the model by 0.02 * 10 * 15 = 3
        // degrees.
        const float turn = FrameClock::Delta() * (prevX - x) * kTurnRate;
        front->model->SetLocalEuler({euler.x, euler.y + turn, euler.z});
    }
    prevX = x;
}

void ArtifactModelsCenter::OnPointerUp(const PointerEvent&) { models->AutoSpinLater(kSpinAgainAfter); }

// The window.

void Artifact::Describe(Class<Artifact>& c) {
    c.Base<WindowBase>()
        .StaticField("initArtifact", &initArtifact)
        .Field("models", &Artifact::models)
        .Field("items", &Artifact::items)
        .Field("title", &Artifact::title)
        .Field("currPrivilege", &Artifact::currPrivilege)
        .Field("currDesc", &Artifact::currDesc)
        .Field("nextPrivilege", &Artifact::nextPrivilege)
        .Field("nextTitle", &Artifact::nextTitle)
        .Field("nextDesc", &Artifact::nextDesc)
        .Field("infoTitle", &Artifact::infoTitle)
        .Field("iconFrame", &Artifact::iconFrame)
        .Field("icon", &Artifact::icon)
        .Field("count", &Artifact::count)
        .Field("btnUse", &Artifact::btnUse)
        .OptionalField("useAnimator", &Artifact::useAnimator)
        .Field("useEffect", &Artifact::useEffect)
        .Field("useText", &Artifact::useText)
        .Field("desc", &Artifact::desc)
        .Field("descText", &Artifact::descText)
        .RuntimeField("inited", &Artifact::inited)
        .RuntimeField("currItem", &Artifact::currItem)
        .Method("SelectItem", &Artifact::SelectItem)
        .Method("OnBtnUse", &Artifact::OnBtnUse)
        .Method("OnBtnDesc", &Artifact::OnBtnDesc)
        .Method("OnBtnDescClose", &Artifact::OnBtnDescClose)
        .Method("OnBtnClose", &Artifact::OnBtnClose)
        .Static("GetDescFormat", &Artifact::GetDescFormat);
}

// The string table writes a line break as a backslash and an "n", in its keys as in its texts.
std::string Artifact::GetDescFormat(int itemId) {
    // The line breaks are replaced after the lookup, since the key must reach the table with its
    // backslashes. The raw string literals below keep them as two characters.
    const auto text = [](std::string_view key) { return Replace(Config::Str(key), "\\n", "\n"); };
    switch (itemId) {
        case 3554: return text(R"(每日首次登录金币不足<color=#F9F11D>{0}</color>\n补齐至<color=#F9F11D>{0}</color>)");
        case 3555: return text(R"(获得金币奖励时(捕鱼结算除外)\n金币额外增加<color=#F9F11D>{0}%</color>)");
        case 3556: return text(R"(购买金币商品时\n金币额外增加<color=#F9F11D>+{0}%</color>)");
        default: return "";
    }
}

void Artifact::OnEnable() {
    EventCenter::Listen(Events::EVT_ARTIFACT_UPDATE, {this, &Artifact::Refresh});
    EventCenter::Listen(Events::EVT_ARTIFACT_USE, {this, &Artifact::OnArtifactUse});
}

void Artifact::OnDisable() {
    EventCenter::Ignore(Events::EVT_ARTIFACT_UPDATE, {this, &Artifact::Refresh});
    EventCenter::Ignore(Events::EVT_ARTIFACT_USE, {this, &Artifact::OnArtifactUse});
}

void Artifact::OnStart() {
    // Draws whatever ArtifactData already holds, so the window need not wait for the two requests
    // below.
    Refresh();
    NetSender::SendFishMsg("game", "get_artifact_upgrade_conf");
    NetSender::SendFishMsg("game", "get_artifact_info");
}

void Artifact::SelectItem(int index) {
    // Keeps a swipe that falls back to the same artifact from playing the select effect again.
    if (index == currItem) return;
    currItem = index;
    Refresh();
    PlaySelectEffect();
}

void Artifact::Refresh() {
    const auto& data = Items();
    // The models load once, when there is a list to load them from: a window opened before the list came loads them
    // when it comes.
    if (!inited && !data.empty()) {
        for (size_t i = 0; i < items.size() && i < data.size(); ++i) items[i]->Init(data[i].itemId);
        inited = true;
    }
    // Covers a list that is empty or shorter than the carousel; the window then keeps what it last
    // showed.
    if (currItem < 0 || currItem >= static_cast<int>(data.size())) return;
    const MsgGetArtifactInfo::Item& item = data[currItem];
    RefreshPrivilege(item);
    iconFrame->SetActive(item.state != kHidden);
    btnUse->GetNode()->SetActive(item.state != kHidden);
    icon->sprite = Asset::LoadSprite("atlas_icon", item.itemIcon);
    title->text = item.level < 1
                      ? Config::Str(item.itemName)
                      : Format("{0}{1}{2}", Config::Str(item.itemName), item.level, Config::Str("string_ji"));
    const bool enough = item.currCount >= item.needCount;
    infoTitle->SetActive(item.state != 0 && item.state != kHidden);
    // State 0 locks the button whatever the count is. In the other states the count decides: 5 of
    // 10 gives a grey button and a red 5, and 10 of 10 a working one.
    if (item.state == 0) {
        btnUse->interactable = false;
        Utils::SetGray(btnUse->GetNode()->Get<Image>());
        useText->text = Config::Str("激 活");
        useText->color = kDim;
        useEffect->SetActive(false);
    } else {
        btnUse->interactable = enough;
        enough ? Utils::SetNormal(btnUse->GetNode()->Get<Image>()) : Utils::SetGray(btnUse->GetNode()->Get<Image>());
        if (useAnimator) useAnimator->Play(enough ? "loop" : "none");
        useEffect->SetActive(enough);
        useText->text = Config::Str(item.state == 1 ? "string_jihuo" : "string_shengji");
        useText->color = enough ? Color{1, 1, 1, 1} : kDim;
    }
    count->text = enough ? Format("{0}/{1}", item.currCount, item.needCount)
                         : Format("<color=#FF0000>{0}</color>/{1}", item.currCount, item.needCount);
    if (models) models->AutoSpin();
}

// The list is indexed by level, entry 0 included, so five entries mean a top level of 4. Level 2
// then shows entry 2 as current and entry 3 as next. At level 4 the current block is hidden, and
// the "next" widgets show entry 4 under the "current" title.
void Artifact::RefreshPrivilege(const MsgGetArtifactInfo::Item& item) {
    const auto found = ArtifactData::config.find(item.itemId);
    const std::vector<std::string> none;
    const std::vector<std::string>& list = found == ArtifactData::config.end() ? none : found->second;
    const int length = found == ArtifactData::config.end() ? kNoLevelList : static_cast<int>(list.size());
    const int level = item.level, top = length - 1;
    const auto text = [&](int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? Config::Str(list[index]) : std::string();
    };
    const std::string current = level > 0 && level < length ? text(level) : "";
    const std::string next = level < length - 1 ? text(level + 1) : "";
    currPrivilege->SetActive(level > 0 && level < top);
    if (level == 0) {
        nextTitle->sprite = Asset::LoadSprite("atlas_artifact", "artifact_txt_get");
        nextDesc->text = "???";
    } else if (level < top) {
        nextTitle->sprite = Asset::LoadSprite("atlas_artifact", "artifact_txt_next");
        currDesc->text = current;
        nextDesc->text = next;
    } else {
        nextTitle->sprite = Asset::LoadSprite("atlas_artifact", "artifact_txt_current");
        nextDesc->text = current;
    }
}

void Artifact::OnBtnUse() {
    if (currItem < 0 || currItem >= static_cast<int>(Items().size())) return;
    const MsgGetArtifactInfo::Item& item = Items()[currItem];
    // The id is copied into the callback because the list may be replaced, or another artifact
    // selected, before the player answers the box.
    const int itemId = item.itemId;
    MessageBox::Inst()->Show({this, [this, itemId] { Use(itemId); }},
                             Config::Str(item.state == 1 ? "string_querenjihuoshenqi" : "string_querenshengjishenqi"));
}

void Artifact::Use(int itemId) {
    // The server's item ids are the client's plus a fixed offset, which is added here, just before
    // sending.
    NetCenter::Send(
        NetSender::WrapHallMsg("game", "use_artifact").SetParamInt("itemId", itemId + ItemId::kServerOffset).jobj());
}

void Artifact::OnBtnDesc() {
    const auto& data = Items();
    if (currItem < 0 || currItem >= static_cast<int>(data.size())) return;
    const auto found = ArtifactData::desc.find(data[currItem].itemId);
    // These texts mark a line break with "|". An artifact without a description still opens the
    // panel, with an empty text.
    descText->text = found == ArtifactData::desc.end() ? "" : Replace(Config::Str(found->second), "|", "\n");
    desc->SetActive(true);
}

void Artifact::OnBtnDescClose() { desc->SetActive(false); }
void Artifact::OnBtnClose() { Destroy(GetNode()); }

void Artifact::PlaySelectEffect() {
    ShowFor(title->GetNode(), "effect_artifact_level_baodian", kSelectEffectSeconds);
    ShowFor(title->GetNode(), "effect_artifact_text", kSelectEffectSeconds);
}

void Artifact::OnArtifactUse() {
    PlaySelectEffect();
    ShowFor(GetNode(), "effect_artifact_level", kUseEffectSeconds);
}

void ArtifactBtn::Describe(Class<ArtifactBtn>& c) { c.Method("OnBtnArtifact", &ArtifactBtn::OnBtnArtifact); }

void ArtifactBtn::OnBtnArtifact() {
    // Must be set before the window loads, because the carousel reads it when it starts. It is
    // static, so a name from an earlier opening would otherwise still apply.
    Artifact::initArtifact = "lianjinlu";
    UIPopup::Load(kBundle, "main", false);
}

}  // namespace Fish
