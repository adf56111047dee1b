#pragma once

#include "plugin/core/actions/g_action.h"

namespace Fish {

/// An action that does all its work in its first step.
class GActionInstant : public GAction {
public:
    void Step(float) override { Update(1); }
};

/// Activates the node.
class GActionShow : public GActionInstant {
public:
    ActionPtr Clone() const override { return Show(); }
    void Update(float) override { target->SetActive(true); }
};

/// Deactivates the node.
class GActionHide : public GActionInstant {
public:
    ActionPtr Clone() const override { return Hide(); }
    void Update(float) override { target->SetActive(false); }
};

/// Destroys the node at the frame's end.
class GActionRemoveSelf : public GActionInstant {
public:
    ActionPtr Clone() const override { return RemoveSelf(); }
    void Update(float) override { Destroy(target); }
};

/// Mirrors the node's own sprite left to right.
class GActionFlipX : public GActionInstant {
public:
    ActionPtr Clone() const override { return FlipX(); }
    void Update(float) override;
};

/// Mirrors the node's own sprite top to bottom.
class GActionFlipY : public GActionInstant {
public:
    ActionPtr Clone() const override { return FlipY(); }
    void Update(float) override;
};

/// Calls back.
class GActionCallFunc : public GActionInstant {
public:
    explicit GActionCallFunc(CallBack function) : _function(std::move(function)) {}
    ActionPtr Clone() const override { return CallFunc(_function); }
    void Update(float) override { _function(); }

private:
    CallBack _function;
};

}  // namespace Fish
