#pragma once

#include "plugin/core/actions/g_action_interval.h"

namespace Fish {

/// Moves the node by a distance. Moves that others make meanwhile are kept.
class GActionMoveBy : public GActionInterval {
public:
    GActionMoveBy(float seconds, Vec3 delta) : GActionInterval(seconds), deltaPosition(delta) {}
    ActionPtr Clone() const override;
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

protected:
    Vec3 deltaPosition, startPosition, previousPosition;
};

/// Moves the node so that it ends exactly on a point.
class GActionMoveTo : public GActionMoveBy {
public:
    GActionMoveTo(float seconds, Vec3 end) : GActionMoveBy(seconds, {}), endPosition(end) {}
    ActionPtr Clone() const override { return MoveTo(duration, endPosition); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    Vec3 endPosition;
};

/// Moves the node along a cubic curve, wherever it stood before.
class GActionBezierTo : public GActionInterval {
public:
    GActionBezierTo(float seconds, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
        : GActionInterval(seconds), endPosition(p3), startPosition(p0), control1(p1), control2(p2) {}
    ActionPtr Clone() const override { return BezierTo(duration, startPosition, control1, control2, endPosition); }
    void Update(float t) override;

private:
    Vec3 Bezier(float e) const;

    Vec3 endPosition, startPosition, control1, control2;
};

/// Turns the node in the plane of the screen; any tilt is lost.
class GActionRotateBy : public GActionInterval {
public:
    GActionRotateBy(float seconds, float delta) : GActionInterval(seconds), deltaAngle(delta) {}
    ActionPtr Clone() const override { return RotateBy(duration, deltaAngle); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

protected:
    float startAngle = 0, deltaAngle;
};

/// Turns the node to an angle, the shorter way.
class GActionRotateTo : public GActionRotateBy {
public:
    GActionRotateTo(float seconds, float end) : GActionRotateBy(seconds, 0), endAngle(end) {}
    ActionPtr Clone() const override { return RotateTo(duration, endAngle); }
    void StartWithTarget(const Ref<Node>& node) override;

private:
    float endAngle;
};

/// Scales the node to a size.
class GActionScaleTo : public GActionInterval {
public:
    GActionScaleTo(float seconds, Vec3 end) : GActionInterval(seconds), endScale(end) {}
    ActionPtr Clone() const override { return ScaleTo(duration, endScale.x, endScale.y, endScale.z); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

protected:
    Vec3 startScale, endScale, delta;
};

/// Multiplies the node's scale; `endScale` holds the factors.
class GActionScaleBy : public GActionScaleTo {
public:
    using GActionScaleTo::GActionScaleTo;
    ActionPtr Clone() const override { return ScaleBy(duration, endScale.x, endScale.y, endScale.z); }
    void StartWithTarget(const Ref<Node>& node) override;
};

}  // namespace Fish
