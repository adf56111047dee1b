#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The prize ring of an opened egg: the star's prizes all round, the real ones where the ring stops, and after 7 s
/// the common reward popup.
class HatchOpenEggLottery : public WindowBase {
public:
    static constexpr float kLifeSeconds = 7;

    static void Describe(Class<HatchOpenEggLottery>& c);

    void SetEggIcon(GiftItems rewards, int star);
    void OnBtnClose();
    /// The slots that the real rewards take, in their order, counted from `start`.
    static std::vector<int> RewardSlots(const GiftItems& rewards, int start);
    static std::string RewardIcon(int itemId);

    std::vector<Ref<Image>> icons, icons_small;
    Ref<Node> icon_parent;
    std::vector<Ref<Text>> texts;
    bool isMask = false;
    Ref<Text> labText;
    std::map<int, std::vector<std::string>> eggIcons;
    std::map<int, std::vector<int>> rewardsDic;
    GiftItems _msgGiftItems;
    int startIndex = 0;
    std::vector<std::string> icon1, icon2, icon3, icon4, icon5, icon6, icon7;
    std::vector<int> reward1, reward2, reward3, reward4, reward5, reward6, reward7;

private:
    Routine DelayDestroy();
    Ref<Node> Owner() const;
};

/// The opening effect of one star, which holds its ring.
class HatchOpenEggLotteryEffect : public Component {
public:
    static void Describe(Class<HatchOpenEggLotteryEffect>& c);

    void SetData(GiftItems rewards, int star);

    Ref<HatchOpenEggLottery> lottery;
    GiftItems _msgGiftItems;
};

/// A second way to open an egg: the rewards laid out by their number, then the ring.
class HatchOpenEggCommon : public WindowBase {
public:
    static void Describe(Class<HatchOpenEggCommon>& c);

    void SetReward(GiftItems rewards, const std::string& eggSprite);
    void ShowReward();
    void ShowOpenLottery();
    void OnBtnClose();

    std::vector<Ref<Image>> list1, list2, list3, list4;
    std::vector<Ref<Text>> text1, text2, text3, text4;
    Ref<Animator> ani;
    GiftItems _msgGiftItems;
    Ref<Image> egg;

private:
    Routine Run();
    Routine Sounds(int count);
};

/// An egg that cracks.
class HatchOpenEgg : public Component {
public:
    static void Describe(Class<HatchOpenEgg>& c);

    void SetEggIcon(const std::string& name);

    Ref<Image> egg;

private:
    void OnStart() override;
};

/// Fifty coins that burst out and fly to a point.
class HatchRewardPie : public Component {
public:
    static constexpr int kCoins = 50;

    static void Describe(Class<HatchRewardPie>& c);

    Ref<Node> coin;
    Vec2 ptFrom, ptTo;
    float goldDelayTime = 0;
    float runDelayTime = 1;
    int evtId = 0;

private:
    void OnStart() override;
};

/// Pieces that burst out of a fish and fly to a seat.
class HatchDropPieces : public Component {
public:
    void Play(int seatId, int itemId, int count, Vec2 fishPos);

    Ref<Image> icon;
    Ref<Node> item;

protected:
    struct Style {
        int spread;
        float step, popScale, popSeconds, settleScale, settleSeconds, outSeconds, toSeatSeconds, lifeSeconds;
    };

private:
    virtual Style GetStyle() const = 0;
    virtual bool Accepts(int itemId) const = 0;
    /// Dresses piece `index`; the first is `item` itself.
    virtual void Dress(const Ref<Node>& piece, int itemId) = 0;
};

class HatchDropCrystal : public HatchDropPieces {
public:
    static void Describe(Class<HatchDropCrystal>& c);

    std::vector<std::string> names{"icon_crystal", "icon_crytal_green", "icon_crytal_purple", "icon_crytal_red",
                                   "icon_crytal_yellow"};

private:
    Style GetStyle() const override;
    bool Accepts(int) const override { return true; }
    void Dress(const Ref<Node>& piece, int itemId) override;
};

class HatchDropDiamond : public HatchDropPieces {
public:
    static void Describe(Class<HatchDropDiamond>& c);

private:
    Style GetStyle() const override;
    bool Accepts(int itemId) const override;
    void Dress(const Ref<Node>&, int) override {}
};

class HatchDropLaser : public HatchDropPieces {
public:
    static void Describe(Class<HatchDropLaser>& c);

private:
    Style GetStyle() const override;
    bool Accepts(int itemId) const override;
    void Dress(const Ref<Node>& piece, int itemId) override;
};

/// An egg that falls with its beam of light.
class HatchDropEgg : public Component {
public:
    static void Describe(Class<HatchDropEgg>& c);

    Ref<Animator> animator;

private:
    void OnStart() override;
};

/// One picture that drops.
class HatchDropSingle : public Component {
public:
    static void Describe(Class<HatchDropSingle>& c);

    void SetIcon(const std::string& name);

    Ref<Image> icon;
};

/// An egg that a player at the table hatches by gathering gold.
class HatchMystical : public Component {
public:
    static void Describe(Class<HatchMystical>& c);

    void SetData(const MysticalEgg& egg, int64_t userId, int index);
    void MoveToCenter();

    Ref<Node> probg;
    Ref<Image> pro;
    std::optional<MatureInfo> _matureInfo;
    MysticalEgg mysticalEgg;
    int64_t _userId = 0;
    Ref<Animator> ani;
    Ref<Node> egg;
    bool isMature = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayers(bool isEnter, PlayerEggs eggs);
    void Fill(int chips);
};

}  // namespace Fish
