#pragma once

#include "engine/scene/object.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// A line of four labels that reads as one sentence, "Top up 10 more for VIP 1": the two figures stand where they were
/// placed, the word before the first closes up to it, and the word between stands in the middle of the gap. The words
/// are labels of their own width, centred on their nodes; a label left out stays as it was.
void CloseUpSentence(const Ref<Text>& before, const Ref<Text>& figure, const Ref<Text>& between, const Ref<Text>& last);

}  // namespace Fish
