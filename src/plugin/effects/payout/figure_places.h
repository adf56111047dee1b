#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Where the catch figures of one table stand while they show, in the effect layer's space, so that each new one
/// takes a place of its own: apart from every other figure, so that two never read as one, and clear of whatever else
/// it is given to avoid (the seats' wins, the marquee's strip).
class FigurePlaces {
public:
    /// How a figure is moved, and shrunk about its anchor, to stand in a free place.
    struct Place {
        Vec2 offset;
        float scale = 1;
    };

    /// The nearest free place for a figure of `box` inside `area`, searched in rings around it at its own size and
    /// then smaller, about `anchor`; nothing when there is none near.
    std::optional<Place> Find(const Rect& box, Vec2 anchor, const Rect& area, const std::vector<Rect>& avoid) const;
    /// The figure `label` stands in `box` for `seconds`, or until it goes.
    void Take(const Ref<Node>& label, const Rect& box, float seconds);
    /// The boxes of the figures that still show.
    std::vector<Rect> Taken() const;

private:
    struct Figure {
        Ref<Node> label;
        Rect box;
        double until;
    };
    void DropGone() const;

    mutable std::vector<Figure> figures_;
};

}  // namespace Fish
