#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The one-line toast. There is one at a time: showing it again changes its text but doesn't make it last longer.
///
///     MessageTip::Inst()->Show(Config::Str("string_saved"));
class MessageTip : public Component {
public:
    static constexpr float kUsualSeconds = 2;

    static void Describe(Class<MessageTip>& c);
    /// The toast that is up, or a new one.
    static Ref<MessageTip> Inst();

    void Show(std::string text, float seconds = kUsualSeconds);

    Ref<Text> textTips;
};

/// A toast that rises above the local player's cannon, or below the middle of the screen. Several may be up at once.
class MessageTip2 : public Component {
public:
    enum class MessageTypes { skill, center, wing, cannonTitle };

    static void Describe(Class<MessageTip2>& c);
    /// Opens another toast each time.
    static Ref<MessageTip2> Inst();

    void Show(std::string text, MessageTypes type = MessageTypes::skill);

    Ref<Image> bg;
    Ref<Text> textTips;
    Ref<Animator> animator;
};

}  // namespace Fish
