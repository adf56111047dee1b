#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

struct MsgWeaponPrivilege;
class CommonTipsPointer;

/// The forge page's privileges: those that the weapon level has unlocked and those still locked, a ticker of the
/// highlights while the list is closed, and while the server runs a privilege gift, its countdown button.
class WeaponPrivilege : public Component {
public:
    static void Describe(Class<WeaponPrivilege>& c);

    void Refresh();
    void OnBtnMore();
    void OnBtnPromotion();
    void SetPanelVisible(bool visible);

    Ref<Node> btnMore;
    Ref<Text> loopText;
    Ref<Node> scrollView;
    /// The list; its first child is the template of an entry.
    Ref<Node> content;
    Ref<Node> arrow;
    Ref<Node> btnPromotion;
    Ref<Text> countdown;
    std::shared_ptr<MsgWeaponPrivilege> msg;
    int loopIndex = 0;
    bool refreshed = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPrivilege(std::shared_ptr<MsgWeaponPrivilege> record);
    void OnGiftBuy(std::string prodId);
    void SetLoopText();
    void StartLoop();
    void StopLoop();
    Routine Loop();
    Routine CountDown();
    void AddEntry(int index, const std::string& text, bool unlocked);

    RoutineHandle loop_, countDown_;
};

/// The privilege gift: its contents, its discount, its price in coupons and its countdown.
class WeaponPromotion : public WindowBase {
public:
    static void Describe(Class<WeaponPromotion>& c);

    void SetData(const MsgWeaponPrivilege& msg);
    void OnBtnBuy();
    void DoOrderTransaction(const std::string& id);

    Ref<Text> value, time;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    std::vector<Ref<CommonTipsPointer>> pointer;
    Ref<Text> price;
    int seconds = 0;
    int nPrice = 0;
    std::string prodId;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGiftBuy(std::string id);
    Routine Tick();

    RoutineHandle tick_;
};

void RegisterWeaponPrivilege();

}  // namespace Fish
