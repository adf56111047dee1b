#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Opens the customer-support view.
class BtnHelp : public Component {
public:
    static void Describe(Class<BtnHelp>& c);
    void OnBtnHelp();
};

/// Shows the server's assistance text.
class BtnAssistant : public Component {
public:
    static void Describe(Class<BtnAssistant>& c);
    void OnBtnAssistant();
};

}  // namespace Fish
