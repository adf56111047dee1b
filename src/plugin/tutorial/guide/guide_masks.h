#pragma once

#include <array>
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Fish {

/// A dim layer with a round hole over a target, drawn by its image's material: the hole starts as large as the screen
/// and shrinks onto the target.
class GuideCircleMask : public Component {
public:
    static void Describe(Class<GuideCircleMask>& c);
    void SetTarget(const Ref<Node>& target);

    Ref<Canvas> canvas;
    Ref<Image> bg;
    bool isUpdate = false;
    Ref<Node> target;
    std::array<Vec3, 4> _corners{};
    Vec4 _center;
    float _radius = 0;
    MaterialPtr _material;
    float _currentRadius = 0;
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0;

private:
    void OnUpdate() override;
};

/// The same with a rectangular hole, shrinking along each axis.
class GuideRectMask : public Component {
public:
    static void Describe(Class<GuideRectMask>& c);
    void SetTarget(const Ref<Node>& target);

    Ref<Canvas> canvas;
    Ref<Image> bg;
    Ref<Node> target;
    std::array<Vec3, 4> _corners{};
    Vec4 _center;
    float _targetOffsetX = 0, _targetOffsetY = 0;
    MaterialPtr _material;
    float _currentOffsetX = 0, _currentOffsetY = 0;
    float _shrinkTime = 0.5f;
    float _shrinkVelocityX = 0, _shrinkVelocityY = 0;

private:
    void OnUpdate() override;
};

/// Puts a rectangular hole of its image's material over a target at once.
class GuideBase : public Component {
public:
    static void Describe(Class<GuideBase>& c);
    void Guide(const Ref<Canvas>& onCanvas, const Ref<Node>& onTarget);

    MaterialPtr material;
    Vec3 center;
    float width = 0, height = 0;
    Ref<Node> target;
    Ref<Canvas> canvas;
    std::array<Vec3, 4> targetCenters{};

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// A rectangular hole that lets only the clicks inside it through to what lies below.
class RectGuide : public Component, public ClickHandler {
public:
    static void Describe(Class<RectGuide>& c);
    void Guide(const Ref<Canvas>& onCanvas, const Ref<Node>& onTarget);
    void OnPointerClick(const PointerEvent& event) override;

    MaterialPtr material;
    Vec3 center;
    float width = 0, height = 0;
    Ref<Node> target;
    std::array<Vec3, 4> targetCenters{};
    std::array<Vec2, 4> screenPoints{};

private:
    void OnCreate() override;
};

}  // namespace Fish
