#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace engine {
class Text;
}

namespace Host {

class HeldScroll;

/// In debug mode, shows the first error of a run over the whole screen, until it is closed.
class ErrorCatchPanelBehaviour final : public Component {
public:
    static void Describe(Class<ErrorCatchPanelBehaviour>& c);

    /// Does nothing outside debug mode.
    static void Init();
    /// Stops catching errors, and hides the panel.
    static void Close();
    /// The error that is shown; empty when there is none.
    static std::string errorInfo();

    /// Makes room for the next error.
    void OnClose();

    Ref<Node> area;
    Ref<Text> label;
    Ref<HeldScroll> scroll;

private:
    void OnUpdate() override;
};

}  // namespace Host
