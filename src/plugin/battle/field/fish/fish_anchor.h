#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Camera;
}

namespace Fish {

/// The view point at which the perspective camera shows a world point; without that camera, the point itself.
Vec2 ProjectToView(Vec3 worldPoint);

/// A point of a fish at which bullets aim and marks are drawn. Marks follow it without turning with the fish.
class FishAnchor : public Component {
public:
    static void Describe(Class<FishAnchor>& c);

    void SetLockMark(bool isAnim);
    void ClearLockMark() { Clear(lockMark_); }
    void SetMatchMark();
    void ClearMatchMark() { Clear(matchMark_); }
    void SetTargetMark();
    void ClearTargetMark() { Clear(targetMark_); }
    void ShowMark() { SetMarksActive(true); }
    void HideMark() { SetMarksActive(false); }
    Ref<Node> GetLockMark() const { return lockMark_; }

    /// Its screen point as the scene's perspective camera sees it; (0, 0, 0) without one.
    Vec3 SetPerspectivePostion();

    float zDepth = 0;  ///< How far in front of it the marks are drawn.
    bool isPerspective = false;
    bool isHide = false;  ///< It never gets a lock mark.

private:
    // A perspective lock mark is no child of the fish.
    void OnDestroy() override { ClearLockMark(); }

    /// The anchors that have held a mark since the last pass, which places their marks after the late updates: the
    /// other anchors are not visited each frame.
    static std::vector<Ref<FishAnchor>>& Marked();
    static void PlaceAllMarks();
    void Mark(Ref<Node>& mark, Ref<Node> loaded);
    Ref<Node> LoadMark(std::string_view name) const;
    void PlaceMarks();
    void SetMarksActive(bool active);
    static void Clear(Ref<Node>& mark);

    Ref<Node> lockMark_, matchMark_, targetMark_;
    Ref<Camera> camera_;
    bool marked_ = false;  // It is among `Marked`.
};

/// Shows a big fish's marks only at the first of its anchors that is in the view.
class FishAnchorGroup : public Component {
public:
    static void Describe(Class<FishAnchorGroup>& c);

    std::vector<Ref<FishAnchor>> anchors;

private:
    void OnLateUpdate() override;
};

}  // namespace Fish
