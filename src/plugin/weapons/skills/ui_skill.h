#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace Fish {

class TouchListener;

/// A skill button at the table: it shows the props held or, without any, the diamond price; a click asks the server
/// for the skill, and the skill's own event pays for it and starts the cool-down.
class UI_Skill : public Component {
public:
    static void Describe(Class<UI_Skill>& c);

    void Init();
    void CheckItemCount();
    void FitTextMask();
    float GetTextCodeWidth(int number);
    void StartCD(float seconds);
    void StopCD();
    virtual void OnClick();
    void UseSkillDiamond();
    void SetUseDiamondWarning(bool dontRemind);
    void OnEventAutoLock() { OnClick(); }
    void OnEventAutoFury() { OnClick(); }
    void OnEventCountChange();

    Ref<Text> numText;
    Ref<Image> maskImage;
    Ref<Image> textMask;
    float textMaskNumberWidth = 0;
    Ref<Node> diamondIcon;
    bool bCD = false;
    float cdTotal = 0;
    float cdTimer = 0;
    int costDiamonds = 0;
    int count = 0;
    int skillId = 0;
    int itemID = 0;
    bool isUseDiamond = false;
    Ref<Node> effectGo;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// The ids of a button whose template doesn't give them.
    virtual void SetIds() {}
    virtual void Listen(bool /*on*/) {}
    /// Takes one use off the displayed counters: a prop, or its price in diamonds.
    void Pay(bool withDiamonds);
    static float SkillSeconds(float usual, float prolonged);
    void ShowAutoEffect(bool shown);
};

class UI_Lock : public UI_Skill {
public:
    static void Describe(Class<UI_Lock>& c);
    void OnShowAutoFile();

private:
    void SetIds() override;
    void Listen(bool on) override;
    void OnSetLock(int seatId, bool on, bool isUseDiamond);
    void OnSetFury(int seatId, bool on, bool isUseDiamond);
};

class UI_Freeze : public UI_Skill {
public:
    static void Describe(Class<UI_Freeze>& c);

private:
    void SetIds() override;
    void Listen(bool on) override;
    void OnFreeze(int seatId, double beginTime, bool isUseDiamond);
    void OnUnfreeze(double beginTime, double endTime);
};

class UI_Summon : public UI_Skill {
public:
    static void Describe(Class<UI_Summon>& c);
    void OnClick() override;

private:
    void SetIds() override;
    void Listen(bool on) override;
    void OnSummon(int seatId, const std::string& track, bool isUseDiamond);
};

class UI_Fury : public UI_Skill {
public:
    static void Describe(Class<UI_Fury>& c);
    void OnClick() override;
    void SetIcon();
    void OnShowAutoFile();

    Ref<Image> iconImage;

private:
    void SetIds() override;
    void Listen(bool on) override;
    void OnSetFury(int seatId, bool on, bool isUseDiamond);
};

class UI_Laser : public UI_Skill {
public:
    static void Describe(Class<UI_Laser>& c);
    void OnClick() override;

private:
    void Listen(bool on) override;
    void OnLaserBegin(int seatId, int skillId);
    void OnLaserFire(int seatId, Vec2 point, int skillId);
};

/// The nuclear bomb's button; the super bomb's differs in its price, its VIP level and its skill.
class UI_Nbomb : public UI_Skill {
public:
    static void Describe(Class<UI_Nbomb>& c);
    void OnClick() override;

protected:
    virtual int OwnSkill() const;
    virtual int DiamondPrice() const { return 200; }
    virtual int VipNeeded() const { return 1; }
    virtual const char* VipText() const { return "string_xuyaoVIP2cainenggoumaihedanjinengo"; }

private:
    void Listen(bool on) override;
    void OnNbombBegin(int seatId, int skillId, int reason, bool isUseDiamond);
    void OnNbombFire(int seatId, Vec2 percent);
};

class UI_SuperNbomb : public UI_Nbomb {
public:
    static void Describe(Class<UI_SuperNbomb>& c);

private:
    int OwnSkill() const override;
    int DiamondPrice() const override { return 2000; }
    int VipNeeded() const override { return 4; }
    const char* VipText() const override { return "string_xuyaoVIP5cainenggoumaichaojihedanjinengo"; }
};

/// Opens the auto-fire window; it glows while auto-fire runs.
class UI_AutoFire : public Component {
public:
    static void Describe(Class<UI_AutoFire>& c);
    void OnClick();
    void ShowIcon();

    Ref<Node> effect;
    Ref<Node> maskGo;
    Ref<Node> frame;

private:
    void OnStart() override;
    Routine ShowIconLater();
    void SetShown(bool shown);
    void OnEnable() override;
    void OnDisable() override;
    void OnShowAutoFire(bool shown);
};

/// The column of the local player's skills. A match table has no summon or freeze, and its fury button is larger.
class SkillColumn : public Component {
public:
    static void Describe(Class<SkillColumn>& c);

    Ref<Node> freeze, summon, fury;

private:
    void OnStart() override;
};

/// The fold-out panel of special weapons beside the local cannon, on the side of it nearer the table's middle.
class UI_WeaponPanel : public Component {
public:
    static void Describe(Class<UI_WeaponPanel>& c);

    bool HideWeapon(Vec2 point);
    void ShowWeapon();
    void OnClick();
    void Fold();

    Ref<Node> root;
    /// The button that brings the tray out and folds it.
    Ref<Node> toggle;
    bool isOpen = true;
    std::shared_ptr<TouchListener> listener;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void MirrorChildren();
    void OnLaserBegin(int seatId, int skillId);
    void OnNbombBegin(int seatId, int skillId, int reason, bool isUseDiamond);
    void OnFoldOut(std::string name);

    /// A press on another control of the table came while the tray was out; it folds once the press is over.
    bool foldAfterPress_ = false;
};

/// Plays a wing display's animations from their start.
class UIWing : public Component {
public:
    static void Describe(Class<UIWing>& c);
    void Loop();
};

}  // namespace Fish
