#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct CatchSuccessMsg;

/// Holds back one kind of item that a boss drops until its round ends, then credits it and flies it to the seat.
/// The icons go under the parent of this node's parent.
class BossRoundDrop : public Component {
protected:
    explicit BossRoundDrop(int maxIcons) : maxIcons_(maxIcons) {}

private:
    virtual bool Accepts(int itemId) const = 0;
    virtual Ref<Node> LoadIcon(const Ref<Node>& parent, int itemId) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDrop(const std::shared_ptr<CatchSuccessMsg>& drop, int boxId);
    void OnBossEnd(int fishId, int fishResId);

    int maxIcons_;
    std::map<int, std::shared_ptr<CatchSuccessMsg>> dic;  // By fish id.
};

/// The cake pieces of the anniversary.
class GameEffectCakeDrop : public BossRoundDrop {
public:
    GameEffectCakeDrop();

private:
    bool Accepts(int itemId) const override;
    Ref<Node> LoadIcon(const Ref<Node>& parent, int itemId) const override;
};

/// The fragments of a cannon.
class GameEffectCannonChipDrop : public BossRoundDrop {
public:
    GameEffectCannonChipDrop();

private:
    bool Accepts(int itemId) const override;
    Ref<Node> LoadIcon(const Ref<Node>& parent, int itemId) const override;
};

}  // namespace Fish
