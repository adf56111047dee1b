/*
 * Ties one animated property to one node. The constructor finds the target and records its rest
 * value, Write blends a new value in and applies it, and ReturnToRest writes the rest value the
 * same way. Values travel as a Vec4 whatever the property is, with single numbers in `x`.
 */
#include "engine/anim/channel.h"

#include "engine/base/error.h"

namespace engine {
namespace {

Vec4 Widen(Vec3 v) { return {v.x, v.y, v.z}; }

/// Around zero, as clips write their angles, so that a cross-fade doesn't go the long way round.
float Signed(float degrees) { return WrapDegrees(degrees + 180) - 180; }

}  // namespace

Channel::Channel(const Ref<Node>& node, Animated property, std::string_view field)
    : node_(node),
      property_(property),
      poseLine_(node->PoseLine()),
      restPosition_(node->AnchoredPosition()),
      fieldName_(field) {
    const Vec3 angles = node->LocalEuler();
    // An angle of 350 is kept as -10, so a blend to 10 turns by 20 degrees and not by 340.
    restAngles_ = {Signed(angles.x), Signed(angles.y), Signed(angles.z)};

    if (property == Animated::Field) BindField();
    if (property == Animated::Color || property == Animated::Alpha || property == Animated::Frame) {
        appearance_ = Appearance(*node);
        restSprite_ = appearance_.GetSprite();
    }
    if ((property == Animated::Color && !appearance_.HasColor()) ||
        (property == Animated::Alpha && !appearance_.HasAlpha()))
        throw Error("'{0}' has no colour to animate", node->Name());
    if (property == Animated::Frame && !appearance_.HasSprite())
        throw Error("'{0}' has no sprite to animate", node->Name());
    // Comes last, since Read relies on the rest pose, the appearance and the bound field found
    // above.
    rest_ = written_ = marked_ = Read(*node);
}

void Channel::BindField() {
    // Splits at the last dot, so the component's name may have dots of its own: "A.B.size" is the
    // field `size` of "A.B".
    const size_t dot = fieldName_.rfind('.');
    component_ = node_->GetByName(fieldName_.substr(0, dot));
    instance_ = Instance::Of(component_);
    if (instance_.type) field_ = instance_.type->FindField(fieldName_.substr(dot + 1));
    if (!field_) throw Error("'{0}' has no {1} to animate", node_->Name(), fieldName_);
    // The kind of the present value decides how ApplyField turns numbers back into what the field
    // holds.
    const Value::Kind kind = field_->Get(instance_).GetKind();
    isFlag_ = kind == Value::Kind::Bool;
    isInteger_ = kind == Value::Kind::Integer;
}

bool Channel::Is(const Ref<Node>& node, Animated property, std::string_view field) const {
    return node_ == node && property_ == property && fieldName_ == field;
}

void Channel::Write(Vec4 value, float blend) {
    // Blends from the marked value and not from the last one written: marked 10 and value 20 give
    // 12.5 at a blend of 0.25. Discrete properties have nothing in between and take the new value
    // at once.
    written_ = blend < 1 && !IsDiscrete() ? Lerp(marked_, value, blend) : value;
    if (Node* node = node_.Peek()) Apply(*node, written_);
}

void Channel::ReturnToRest(float blend) { Write(rest_, blend); }

Vec4 Channel::Read(const Node& node) const {
    switch (property_) {
        case Animated::X: return {restPosition_.x};
        case Animated::Y: return {restPosition_.y};
        case Animated::Z: return {node.LocalPosition().z};
        case Animated::Position: return Widen(restPosition_);
        case Animated::Angle: return {restAngles_.z};
        case Animated::Rotation: return Widen(restAngles_);
        case Animated::Scale: return Widen(node.LocalScale());
        case Animated::ScaleX: return {node.LocalScale().x};
        case Animated::ScaleY: return {node.LocalScale().y};
        case Animated::Size: return Widen(node.Size());
        case Animated::Color: {
            const Color c = appearance_.GetColor();
            return {c.r, c.g, c.b, c.a};
        }
        case Animated::Alpha: return {appearance_.Alpha()};
        case Animated::Active: return {static_cast<float>(node.IsActiveSelf())};
        case Animated::Field: return Keyframes::ReadNumber(field_->Get(instance_));
        // Both rest at zero: an offset is counted from the rest position, and a frame's rest is
        // the sprite kept in `restSprite_`.
        case Animated::Offset:
        case Animated::Frame: break;
    }
    return {};
}

void Channel::Apply(Node& node, Vec4 v) const {
    const Vec3 scale = node.LocalScale();
    switch (property_) {
        // Takes the other axis from the node as it is now, so that separate channels can move X
        // and Y without undoing each other.
        case Animated::X: return node.SetAnchoredPosition({v.x, node.AnchoredPosition().y});
        case Animated::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, v.x});
        case Animated::Z: return node.SetLocalPosition({node.LocalPosition().xy(), v.x});
        case Animated::Position: return node.SetAnchoredPosition({v.x, v.y});
        case Animated::Offset: return node.SetAnchoredPosition(restPosition_ + Vec2{v.x, v.y});
        // The other two angles come from the rest pose here, not from the node.
        case Animated::Angle: return node.SetLocalEuler({restAngles_.xy(), v.x});
        case Animated::Rotation: return node.SetLocalEuler({v.x, v.y, v.z});
        case Animated::Scale: return node.SetLocalScale({v.x, v.y, v.z});
        case Animated::ScaleX: return node.SetLocalScale({v.x, scale.y, scale.z});
        case Animated::ScaleY: return node.SetLocalScale({scale.x, v.x, scale.z});
        case Animated::Size: return node.SetSize({v.x, v.y});
        case Animated::Color: return appearance_.SetColor({v.x, v.y, v.z, v.w});
        case Animated::Alpha: return appearance_.SetAlpha(v.x);
        case Animated::Active: return node.SetActive(v.x != 0);
        // A picture doesn't fit in the numbers, so `v` is ignored and the rest sprite is shown.
        case Animated::Frame: return ShowFrame(restSprite_);
        case Animated::Field: return ApplyField(v.x);
    }
}

void Channel::ApplyField(float value) const {
    // The component can go while the channel lives on; writing then does nothing.
    if (!component_) return;
    // A flag is true for anything but 0, even 0.2 in mid-blend, and an integer field gets the
    // nearest whole number, 3 for 2.6.
    field_->Set(instance_, isFlag_ ? Value(value != 0) : isInteger_ ? Value(RoundToInt64(value)) : Value(value));
}

}  // namespace engine
