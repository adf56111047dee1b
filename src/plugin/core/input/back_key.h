#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The device's back button runs the callback that was registered last. One whose owner has gone is dropped.
class BackKey : public Component {
public:
    static void Describe(Class<BackKey>& c);

    /// A callback that is on the stack already keeps its place.
    static void RegisterBackKey(const Callback<>& callback);
    static void DelBackKey(const Callback<>& callback);
    /// A callback on the stack goes to its top; one that is not on it stays off.
    static void Raise(const Callback<>& callback);

private:
    static Ref<BackKey> inst();
    void OnUpdate() override;

    std::vector<Callback<>> callbacks_;
};

}  // namespace Fish
