#pragma once

namespace Fish {

/// A countdown stepped with the frame time: it reports its end exactly once, until it is started again.
class OneShotTimer {
public:
    explicit OneShotTimer(float seconds) : seconds_(seconds), left_(seconds) {}

    void Reset() {
        left_ = seconds_;
        reported_ = false;
    }
    /// True in the step in which the time runs out.
    bool Step(float delta) {
        if (reported_) return false;
        left_ -= delta;
        if (left_ > 0) return false;
        reported_ = true;
        return true;
    }

private:
    float seconds_;
    float left_;
    bool reported_ = false;
};

/// Fires when its interval of frame time has gathered since it last fired; the excess is dropped.
class RepeatTimer {
public:
    explicit RepeatTimer(float interval) : interval_(interval) {}

    bool Step(float delta) {
        gathered_ += delta;
        if (gathered_ < interval_) return false;
        gathered_ = 0;
        return true;
    }

private:
    float interval_;
    float gathered_ = 0;
};

}  // namespace Fish
