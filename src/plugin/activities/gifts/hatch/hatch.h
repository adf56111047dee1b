#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/hatch_records.h"

namespace Fish {

struct BagItemInfo;
struct MsgChg;

/// Egg hatching as the server last told it: the rules, the pits, the bag's eggs and what the windows share. The eggs
/// are the items 3726 to 3732, stars 1 to 7; an egg in a pit is named by star × 1000 + kind.
class Hatch {
public:
    enum class TabType { Hatch = 0, Synthesize = 1, HatchBook = 2 };

    /// The two eggs chosen for a synthesis, as item id + 10000, and their star (0 while none is chosen).
    struct SynthesizeData {
        std::vector<int> itemList;
        int star = 0;

        void ClearData();
        void AddItem(int item, int itemStar);
        void DelItem(int item);
    };

    static constexpr int kEggsPerStar = 1000;
    static constexpr int kServerItemOffset = 10000;
    static constexpr int kMaxPits = 8;
    static constexpr int kFreePits = 2;

    static void Describe(Class<Hatch>& c);
    static const std::shared_ptr<Hatch>& Instance();

    void ChangeData(const MsgChg& record);
    void UpdateEggItem();
    void InitEggItem();
    void UpdatePitList(const MsgHatchUnclockPosition& record);
    void UpdatePitList(const MsgStartHatch& record);
    void UpdatePitList(const MsgDelHatchPosition& record);
    void UpdatePitList(const MsgGetHatchReawrds& record);
    void CheckQuickSynthesize();
    std::optional<MatureInfo> GetMatureInfo(int star) const;
    void UpdateMysticalEggList(MsgHatchUpdatePlayers& record);
    /// The first empty pit's position; 0 when every pit holds an egg.
    int GetFreeEggHitPos() const;
    bool isHaveEgg() const;
    /// The drop template of an egg item; empty for any other item.
    std::string GetEggDropEff(int itemId) const;
    /// Puts the sparkle of an egg's star under the node, in place of what was there.
    static void AddEggEffect(const Ref<Node>& node, int eggId);
    /// 1 to 7 for an egg item, else 0.
    int StarOfItem(int itemId) const;
    /// The price in conch of one more pit; none once no further pit can be bought.
    std::optional<int> NextPitPrice() const;

    std::vector<int> eggBookList{1001, 2001, 3001, 4001, 5001, 6001, 1002, 2002, 3002, 4002, 5002, 6002, 1003,
                                 2003, 3003, 4003, 5003, 6003, 4004, 5004, 6004, 7000, 0,    0,    0};
    std::map<int, MatureInfo> matureInfoDict;
    std::map<int, HatchTaskConfigInfo> hatchTaskInfoDict;
    std::vector<UnclockHatchPosConfig> unclockHatchPosConfigs;
    std::map<int, MatureEgg> matureEggs;
    std::vector<HatchPit> hatchPits;
    std::vector<HatchTaskInfo> hatchTaskInfos;
    int unclock_num = 0;
    int64_t now_ts = 0, st = 0, et = 0;
    std::vector<std::shared_ptr<BagItemInfo>> eggItems;
    std::vector<int> eggLists{3726, 3727, 3728, 3729, 3730, 3731, 3732};
    std::map<int, int> quickMap;
    std::map<int64_t, std::vector<MysticalEgg>> mysticalEggList;
    std::vector<std::string> eggDropEffectList{"egg_guangzhu_baofa_white",  "egg_guangzhu_baofa_green",
                                               "egg_guangzhu_baofa_blue",   "egg_guangzhu_baofa_purple",
                                               "egg_guangzhu_baofa_golden", "egg_guangzhu_baofa_orenge",
                                               "egg_guangzhu_baofa_red"};
    std::vector<int64_t> matureEndTime;
    std::map<int, std::vector<EggTips>> eggTipsDict;
    bool eggItemView = false;
    int eggDropCount = 0;
    bool isShowWindow = false;
    TabType tabType = TabType::Hatch;
    bool isWaitPutEgg = false;
    int curPitPosition = 0;
    bool isDirty = false;
    SynthesizeData synthesizeData;

private:
    void RebuildEggItems();
};

/// On the table's view: asks for the hatching state, looks now and then whether an egg has matured, and opens the
/// window when the egg button asked for it.
class HatchView : public Component {
public:
    static void Describe(Class<HatchView>& c);

    void TictGameDot();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTotalInfo();
    Routine Tick();
};

void RegisterHatch();

}  // namespace Fish
