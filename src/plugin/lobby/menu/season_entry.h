#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Fish {

/// The season's entry button. The first time that the free guide unlocks it, its icon flies in before it shows.
/// This version of the game has no season pass: a press says so.
class SeasonEntry : public Component {
public:
    static constexpr float kShowIconAfter = 5;

    static void Describe(Class<SeasonEntry>& c);

    /// Shows the entry again after its unlock effect.
    void ShowIcon();
    void OnBtnSeason();

    Ref<Node> RedPointImg;

private:
    void OnStart() override;
    void SetShown(bool shown);
    Routine ShowIconLater();
};

}  // namespace Fish
