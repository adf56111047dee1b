#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class InputField;
}

namespace Fish {

class TouchListener;
struct MsgTableChat;

/// The table's chat: a button that opens the panel of emoji and text, and a bubble beside each seat that has spoken.
/// What is sent shows only when the server hands it to the table.
class GameUIEmoji : public Component {
public:
    static constexpr float cdTime = 3.0f;

    static void Describe(Class<GameUIEmoji>& c);

    void OnClick();
    void OnClickSend();
    void SelectEmoji(int id);

    Ref<Node> button, panel;
    Ref<InputField> chatContent;
    Ref<Node> emojiTemplate, msgTemplate;
    Ref<Node> effectRoot;
    /// The bubble on show for each seat id, 1 to 4.
    std::array<Ref<Node>, 5> emojiInst;
    float timer = cdTime;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OpenPanel();
    void ClosePanel();
    bool OnTouchBegin(Vec2 point);
    void OnFoldOut(std::string name);
    void OnTableChat(std::shared_ptr<MsgTableChat> msg);
    void OnPlayerLeave(int64_t userId, int seatId);
    /// A new bubble for the seat, in place of the one it had; none for a seat outside 1 to 4.
    Ref<Node> NewBubble(int seatId, const Ref<Node>& bubbleTemplate);
    void ShowEmoji(int seatId, int emojiId);
    void ShowText(int seatId, const std::string& text);
    Routine FitBubble(Ref<Node> bubble);

    std::shared_ptr<TouchListener> listener_;
};

void RegisterChat();

}  // namespace Fish
