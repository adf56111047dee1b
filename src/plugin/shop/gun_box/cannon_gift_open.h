#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// Opens gun boxes from the bag: all of them, unless the player chooses fewer.
class CannonGiftOpen : public Component {
public:
    static void Describe(Class<CannonGiftOpen>& c);
    /// Shows the dialog for the boxes of that item.
    static Ref<CannonGiftOpen> Open(int itemId);

    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel();
    void OnBtnSub();
    void OnBtnAdd();
    void OnBtnSub10();
    void OnBtnAdd10();

    Ref<Text> count;
    int itemId = 0;
    int curCount = 1;
    int maxCount = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpened();
    void Step(int by, int eventId);
    void Report(int eventId, int chosen) const;
    void ShowCount();
};

}  // namespace Fish
