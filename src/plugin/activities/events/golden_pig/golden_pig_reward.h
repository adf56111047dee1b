#pragma once

#include <array>
#include <map>

#include "engine/anim/easing.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The wheel of the golden pig's reward: six symbols on a turning disc, and three hands that stop on the three
/// symbols that the server drew.
class GoldenPigReward : public Component {
public:
    static constexpr int kSectorDegrees = 60;

    static void Describe(Class<GoldenPigReward>& c);

    /// Starts the disc and the hands.
    void Init();
    void DoRotateBg(const Ref<Node>& disc, float angle, float seconds);
    void DoRotate(const Ref<Node>& hand, float angle, float seconds, EaseType ease);
    /// How far hand `k` (1 to 3) turns past the disc to stop on the middle of the symbol's sector.
    float GoldenTotalAngleOffset(int k, int symbol) const;
    /// The sector (1 to 6) under a hand at angle `hand` on a disc at angle `disc`, both in degrees.
    static int SectorUnder(float disc, float hand);

    int SeatId() const { return seatId; }
    void SetSeatId(int seat) { seatId = seat; }

    Ref<Node> hands1, hands2, hands3, bg;
    EaseType easeType1 = EaseType::SineIn;
    EaseType easeType2 = EaseType::QuartOut;
    Ref<Node> bgTrans, handsTrans1, handsTrans2, handsTrans3;
    std::vector<Ref<Node>> lightList;
    float updateTime = 0;
    bool isUpdate = false;
    int num = 0;
    int seatId = 0;
    int lastIndex1 = -1, lastIndex2 = -1, lastIndex3 = -1;
    int idx1 = 0, idx2 = 0, idx3 = 0;
    std::map<int, int> rewardDics{{1, 1}, {2, 3}, {3, 5}, {4, 4}, {5, 6}, {6, 2}};

private:
    void OnUpdate() override;
    void HandStopped();
    void LightHand(int hand, float disc, float angle, int& last, int& now);
};

/// The panel of a local win: the gold, which it credits at once, and the claim of the catch's settle box.
class GoldenPigLucky : public Component {
public:
    static void Describe(Class<GoldenPigLucky>& c);

    Ref<Text> textPool;

private:
    void OnCreate() override;
};

/// The same reward as three reels.
class GoldenPigSlotMovie;
class GoldenPigSlotCoin;
class GoldenPigLight;

class GoldenPigSlot : public Component {
public:
    static void Describe(Class<GoldenPigSlot>& c);

    void SetSeatId(int seat);
    void SetAnimationType(int type);
    void ShowLight(int type);
    void OnSlotEnd();
    void ForSlotHide();

    Ref<Animator> animator;
    Ref<GoldenPigSlotMovie> slotMovie1, slotMovie2, slotMovie3;
    Ref<GoldenPigSlotCoin> slotCoin;
    Ref<GoldenPigLight> slotLight;
    int seatId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine HideLater(float seconds);
};

/// One reel: it spins, and stops on its symbol between the two beside it.
class GoldenPigSlotMovie : public Component {
public:
    static void Describe(Class<GoldenPigSlotMovie>& c);

    void StartMovie();
    void OnSlotEnd();
    void ReSetReward();

    int slotTag = 0;
    Ref<Animator> ani;
    Ref<Image> icon1, icon2, icon3;
    int seatId = 0;

private:
    void OnStart() override;
    Routine Run();
};

/// The three scores under the reels.
class GoldenPigSlotCoin : public Component {
public:
    static void Describe(Class<GoldenPigSlotCoin>& c);

    void OnSlotEnd();

    Ref<Animator> ani;
    Ref<Text> coin1, coin2, coin3;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The lights around the reels.
class GoldenPigLight : public Component {
public:
    static void Describe(Class<GoldenPigLight>& c);

    void SetAnimator(int type);

    Ref<Animator> ani;
};

void RegisterGoldenPigReward();

}  // namespace Fish
