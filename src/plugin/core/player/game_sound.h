#pragma once

#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// Which of the voice prompts that play once after a login have played.
class GameSound {
public:
    static void Describe(Class<GameSound>& c);
    static void ReSetData();

    static inline bool playGiftSound = false;
    static inline bool playFirstChargeSound = false;
    static inline bool playNoticeSound = false;
    static inline bool playSigninSound = false;
    static inline bool playThemeActivitySound = false;
};

}  // namespace Fish
