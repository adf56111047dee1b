#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

struct MsgAuPigBossUpdate;
struct MsgAuPigRecordItemData;
class UIRollPool;
class UIScrollView;

/// One winner of the golden pig's jackpot.
class GoldenPigRecordItem : public Component {
public:
    static void Describe(Class<GoldenPigRecordItem>& c);

    void Init(const MsgAuPigRecordItemData& record);
    /// How long ago a win was, in words.
    static std::string formatTime(int64_t seconds);
    /// The bar of a share of the jackpot.
    static std::string GetSpoilBg(int spoils);

    Ref<Image> head;
    Ref<Text> userName, vip, time, room;
    Ref<Image> spoilBg;
    Ref<Text> spoil, prize;
};

/// The jackpots of the three rooms and their last winners, with the way into each room.
class GoldenPigRecord : public Component {
public:
    static void Describe(Class<GoldenPigRecord>& c);

    void OnEvtGoldenPigRecord(std::shared_ptr<MsgAuPigBossUpdate> record);
    void OnEvtGoldenPigPool();
    void OnBtn30();
    void OnBtn300();
    void OnBtn800();
    void OnBtnRule();

    Ref<UIRollPool> pool1, pool2, pool3;
    Ref<GoldenPigRecordItem> champion;
    Ref<UIScrollView> scrollView;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

void RegisterGoldenPigRecord();

}  // namespace Fish
