#pragma once

#include <memory>

namespace Fish {

/// The pearl gift's state.
class PearlGiftData {
public:
    static const std::shared_ptr<PearlGiftData>& inst() {
        static const auto data = std::make_shared<PearlGiftData>();
        return data;
    }

    /// The player has left the pearl gift's tasks.
    static inline bool isLeft = false;
    /// Seconds that the lobby's pearl button has left.
    int lobbyCountDown = 0;
};

}  // namespace Fish
