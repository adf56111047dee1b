#pragma once

#include <string_view>

#include "plugin/battle/field/bullets/bullet_node.h"

namespace Fish {

/// A shot that joins the cannon to the locked fish for one fire interval, and then hits. Its art is 640 UI units long.
class BulletBeam : public BulletNode {
protected:
    /// What tells one family of beams from another.
    struct Shape {
        std::string_view net;
        float extraLength;  ///< UI units beyond the distance from the fire point to the fish.
        float startOffset;  ///< View units from the fire point towards the fish.
    };

    explicit BulletBeam(Shape shape) : shape_(shape) {}

private:
    void InitTransform(int weaponId, Vec2 ptView) override;
    void Step(float alpha) override;
    int64_t LockedLegTime() const override { return time_; }
    virtual void StepFreely(float alpha) = 0;
    void LinkFish();

    Shape shape_;
    Ref<Node> net_;
    int64_t time_ = 0;  // Milliseconds.
};

/// A beam that hits at once when it loses its fish.
class BulletNodeLink : public BulletBeam {
public:
    static void Describe(Class<BulletNodeLink>& c);
    BulletNodeLink() : BulletBeam({.net = "net_108_fury", .extraLength = -100, .startOffset = 1}) {}

    void MoveFreely() override;

private:
    void StepFreely(float alpha) override;
};

/// A beam that runs its time out, whatever becomes of its fish.
class BulletNode109 : public BulletBeam {
public:
    static void Describe(Class<BulletNode109>& c);
    BulletNode109() : BulletBeam({.net = "net_109_fury", .extraLength = 20, .startOffset = 0}) {}

    void MoveFreely() override {}

private:
    void StepFreely(float alpha) override;
    // Overlaps the next beam, so that steady fire doesn't flicker.
    float LingerTime() const override { return 0.02f; }
};

}  // namespace Fish
