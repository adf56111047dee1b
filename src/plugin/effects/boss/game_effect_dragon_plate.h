#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// The parts of the dragon plate's template. It does nothing by itself.
class GameEffectDragonPlate : public Component {
public:
    static void Describe(Class<GameEffectDragonPlate>& c);

    std::vector<Ref<Node>> plates;  ///< The three rings, outermost first: the order in which they spin.
    std::vector<Ref<Text>> texts;   ///< One for each prize but the jackpot.
    Ref<Text> gainText;
    std::vector<Ref<Node>> arrowBlueEffect;  ///< One for each ring.
    std::vector<Ref<Node>> textBlueEffect;   ///< The highlight of a ring's winning sector.
    Ref<Node> goldEffect;
    Ref<Node> carrierFire;
    Ref<Node> plateLight;
    Ref<Node> needle;
    Ref<Node> stopEffect;
    Ref<Node> titleGo;
    Ref<Text> titleText;
    Ref<Node> img1, img2;  ///< The ornaments on either side of the title.
    Ref<Node> root;        ///< Turned round for the seats across the table.
    float charWidth = 28;
};

/// The payout of the dragon plate fish. The fish flies to the winner's seat and becomes a wheel of three rings; the
/// rings spin one after another until the drawn prize stands under the needle, the gain rolls up, and the show ends
/// by releasing the local player's credit and announcing the end of the boss.
class GameEffectFishDragonPlate : public Component {
public:
    static void Describe(Class<GameEffectFishDragonPlate>& c);

    static constexpr int kFishResId = 1410;
    static constexpr int kPrizeCount = 11;
    static constexpr int kJackpot = 10;

    void Init(int seatId, Vec2 fishPos, int fishId, std::vector<int> scores, int index, int64_t gain);

    /// The last ring that spins for a prize.
    static int StepOf(int index) { return index <= 3 ? 0 : index <= 7 ? 1 : 2; }
    /// The turn of the highlight's holder on the ring that stops last.
    static float ResultRotation(int step, int index);

    int fishId = 0;
    int seatId = 0;
    int relativeSeat = 0;
    Vec2 seatPos;
    Vec2 fishPos;
    int evtId = 0;
    bool isRotating = false;
    float timer = 0;
    float rotateTime = 6;
    float stepTime = 6;
    int rotateNum = 3;
    int stepCounter = 0;
    std::vector<int> scores;
    int index = 0;
    int64_t gain = 0;
    int step = 0;
    bool isFinalGain = false;
    std::array<Vec3, 3> destAngles{};
    Ref<GameEffectDragonPlate> plateUI;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CalculateAngles();
    Routine FlyFish();
    void ShowPlate();
    void FlashTitle();
    void SpinRing();
    void OnRingStopped();
    void ShowResult();
    Routine Finish();
    void Jackpot();
    void End();
    void OnPlayerLeave(int64_t userId, int seat);

    bool isLocal_ = false;
    bool firing_ = true;  // Until the plate stops the seat's fire.
    bool ended_ = false;
};

}  // namespace Fish
