/*
 * Declares the calendar window that shows the state held by Sign; it keeps no days of its own,
 * just the widgets, the glow and the sound.
 */
#pragma once

#include <vector>

#include "plugin/core/audio/audio.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Fish {

/// The calendar window: 30 day cards, today's glowing while it can be taken.
class SignIn : public WindowBase {
public:
    static void Describe(Class<SignIn>& c);

    static constexpr int kDaysPerRow = 7;
    static constexpr float kRowHeight = 174;

    void OnBtnDay(int index);
    void OnBtnSign();
    void OnBtnVip();

    Ref<Node> content;
    // Filled by OnCreate in the order of the content's children, so the index is the zero-based
    // day.
    std::vector<Ref<Button>> buttons;
    Ref<Text> signDay;
    Ref<Button> btnSign;
    // The glow on today's card; null when no day can be taken.
    Ref<Node> particle;
    Audio::Emitter soundHandler;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Draw();
    void OnRefresh();
    void PlayVoice();
};

void RegisterSignIn();

}  // namespace Fish
