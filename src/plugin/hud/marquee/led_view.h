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

    std::deque<std::string> messages;
    Ref<Node> led;
    Ref<Text> label;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLed(std::string text);
    void OnScrolled();
};

void RegisterMarquee();

}  // namespace Fish
