#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Fish {

class GAction;

/// The marquee at the top of the table: the server's broadcasts scroll across it from right to left, one at a time, in
/// the order in which they came. A seat's win that stands over its strip comes first: the strip fades out and its text
/// holds still until the win has gone, and a text that is due meanwhile waits its turn. A panel that stands out over
/// the strip's left end, such as a newcomer's task, is given the room: the strip starts beside it while it is out.
class LedView : public Component {
public:
    static void Describe(Class<LedView>& c);

    /// Starts the next text when the strip is idle.
    void Show();
    void Load();
    /// Renders the two known broadcast sentences through the display texts; any other text stays as it came.
    static std::string TranslateLedText(const std::string& text);

    /// The most texts that wait their turn. A server sends a few a minute, and one scrolls for some ten seconds; past
    /// this many the oldest waiting one gives way, so that a flood of broadcasts cannot fill the memory.
    static constexpr size_t kMostWaiting = 30;
    /// Seconds that the strip takes to fade out under a win that comes over it, and to come back.
    static constexpr float kFadeSeconds = 0.2f;
    /// The tag of a panel that the strip starts beside while it stands over the strip's left end.
    static constexpr char kBesideTag[] = "MarqueeBeside";

    std::deque<std::string> messages;
    Ref<Node> led;
    Ref<Text> label;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLed(std::string text);
    /// Moves the label on from where it stands to the end of its way, at the pace of a whole scroll.
    void Scroll();
    void OnScrolled();
    /// Whether a seat's win that shows stands over the strip.
    bool IsBandTaken() const;
    /// Shortens the strip from its left end so that it starts beside the panel that stands there, or gives it back its
    /// whole length; the text stays where it is on screen and goes on at its pace.
    void GiveWayToPanel();
    float StartX() const;
    float EndX() const;

    /// Texts dropped since the queue last had room; a flood is logged once, when it starts and when it ends.
    int dropped_ = 0;
    Ref<CanvasGroup> fade_;
    std::shared_ptr<GAction> scroll_;
    float width_ = 0;                 ///< The scrolling text's.
    float inset_ = 0;                 ///< How much of the strip's left end is given to a panel.
    Vec2 stripPosition_, stripSize_;  ///< The strip's place at its whole length.
    bool held_ = false;
};

void RegisterMarquee();

}  // namespace Fish
