#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

/// The marquee at the top of the table: the server's broadcasts scroll across it from right to left, one at a time, in
/// the order in which they came.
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

    std::deque<std::string> messages;
    Ref<Node> led;
    Ref<Text> label;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLed(std::string text);
    void OnScrolled();

    /// Texts dropped since the queue last had room; a flood is logged once, when it starts and when it ends.
    int dropped_ = 0;
};

void RegisterMarquee();

}  // namespace Fish
