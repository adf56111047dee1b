#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Shows its node after a delay, and then short-lived copies of it one after another.
class Repeat : public Component {
public:
    static void Describe(Class<Repeat>& c);

    /// In spite of its name, this only puts the first copy off by one more `InvokeTime`.
    bool RepeatForever = false;
    int RepeatTime = 4;    ///< How many copies.
    float InvokeTime = 1;  ///< Seconds between them.
    float StartDelayTime = 0;
    float DestoryTime = 1;  ///< Seconds that each lives.

private:
    void OnStart() override;
    void RepeatFunc();
    void RepeatForeverFunc();

    int repatCounter = 0;
};

}  // namespace Fish
