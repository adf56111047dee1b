#pragma once

#include "engine/scene/node.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Shows a cannon as the lobby's pages do: its plain template, or else the one of its level, or else the default
/// cannon; without its seat behaviour, so that it doesn't react to the table. Replaces whatever `parent` held.
Ref<Node> LoadCannonPreview(const Ref<Node>& parent, int cannonId, int level);

/// Takes the seat's behaviour off a cannon that is only shown.
void RemoveSeatBehaviour(const Ref<Node>& cannon);

}  // namespace Fish
