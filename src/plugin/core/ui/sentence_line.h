#pragma once

#include "engine/scene/object.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// A line of four labels that reads as one sentence, "Top up 10 more for VIP 1": the figure stands where it was placed,
/// the word before it closes up to it, and the words after it follow a space apart, the rank last. The words are
/// labels of their own width, centred on their nodes; a label left out stays as it was.
void CloseUpSentence(const Ref<Text>& before, const Ref<Text>& figure, const Ref<Text>& between, const Ref<Text>& last);

}  // namespace Fish
