#pragma once

#include <set>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Ties a payout to the effect that shows it: when that node goes, the credit lands and the box is claimed from the
/// server. A box is claimed once for each time that it was marked pending, however many effects carry it.
class GameEffectSettleBox : public Component {
public:
    static void Describe(Class<GameEffectSettleBox>& c);

    /// 0 stands for no box, and for no credit.
    static Ref<GameEffectSettleBox> Create(const Ref<Node>& obj, int boxId, int evtId);
    /// Marks a box as pending.
    static void AddSettleBox(int boxId);
    /// Releases the credit, and claims the box if it is pending.
    static void GetSettleBox(int boxId, int evtId);
    static void GetAllSettleBox();

    int boxId = 0;
    int evtId = 0;

private:
    void OnDestroy() override { GetSettleBox(boxId, evtId); }

    static inline std::set<int> boxIdSet;
};

}  // namespace Fish
