#include "plugin/core/ui/message_tip.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

struct TipStyle {
    const char* state;
    Vec2 size;
    float seconds;
};

/// In the order of MessageTypes.
constexpr std::array<TipStyle, 4> kStyles{{{"message_tips2_skill", {360, 47}, 3},
                                           {"message_tips2_center", {360, 47}, 2},
                                           {"message_tips2_wing", {220, 47}, 3},
                                           {"message_tips2_cannon_title", {360, 47}, 4}}};
constexpr Vec2 kAboveSeat{0, 150};
/// As a share of the canvas's height.
constexpr float kBelowCenter = -0.25f;

// Away from a seat (the table has just been left), every tip stands where the centred one does.
Vec2 PlaceOf(MessageTip2::MessageTypes type) {
    if (type == MessageTip2::MessageTypes::center || TableState::seatId < 1)
        return Position::Percent2ValueUI(0, kBelowCenter);
    return Position::GetSeatPositionUI(Position::GetRelativeSeat(TableState::seatId)) + kAboveSeat;
}

}  // namespace

void MessageTip::Describe(Class<MessageTip>& c) {
    c.Field("textTips", &MessageTip::textTips).Method("Show", &MessageTip::Show).StaticProperty("Inst", &Inst);
}

Ref<MessageTip> MessageTip::Inst() {
    static Ref<MessageTip> toast;
    if (!toast) toast = UIPopup::Load<MessageTip>("ui_base", "message_tips");
    return toast;
}

// In the player's language where the string table knows the text, as the other tips.
void MessageTip::Show(std::string text, float seconds) {
    textTips->text = Text::InPlayersLanguage(text);
    Destroy(GetNode(), seconds);
}

void MessageTip2::Describe(Class<MessageTip2>& c) {
    using enum MessageTypes;
    RegisterEnum<MessageTypes>({{"skill", skill}, {"center", center}, {"wing", wing}, {"cannonTitle", cannonTitle}});
    c.Field("bg", &MessageTip2::bg)
        .Field("textTips", &MessageTip2::textTips)
        .Field("animator", &MessageTip2::animator)
        .Method("Show", &MessageTip2::Show)
        .StaticProperty("Inst", &Inst);
}

Ref<MessageTip2> MessageTip2::Inst() { return UIPopup::Load<MessageTip2>("ui_base", "message_tips2", false); }

void MessageTip2::Show(std::string text, MessageTypes type) {
    const auto index = static_cast<size_t>(type);
    if (index >= kStyles.size()) return;
    const TipStyle& style = kStyles[index];
    Destroy(GetNode(), style.seconds);
    textTips->text = Text::InPlayersLanguage(text);
    GetNode()->SetLocalPosition({PlaceOf(type), GetNode()->LocalPosition().z});  // The depth is the layer's.
    animator->Play(style.state);
    bg->GetNode()->SetSize(style.size);
}

}  // namespace Fish
