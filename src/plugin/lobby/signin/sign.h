#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgGameData;
struct MsgSiginUpdate;
struct MsgSigninCheckin;

/// One day of the calendar.
struct SignInItemDate {
    int itemId = 0;
    std::string icon;
    int count = 0;
    int special = 0;       ///< Above 0 marks a special day.
    int double_value = 0;  ///< The VIP multiple of that day; 0 for none.
    bool received = false;
    float scale = 1;
};

/// The 30-day sign-in: the days taken in this cycle and whether today's may still be taken. Only the day after those
/// taken can be signed.
class Sign {
public:
    static constexpr int kDays = 30;

    static void Describe(Class<Sign>& c);
    static const std::shared_ptr<Sign>& inst();

    static void InitGameData(const MsgGameData& message);
    /// Builds the calendar and opens its window. A reply that lacks a day changes nothing and throws.
    static void SetSignData(const MsgSiginUpdate& message);
    /// After a sign-in that the server accepted.
    static void SetChectInData(const MsgSigninCheckin& message);
    /// The item id and icon of a reward kind such as "user:chip" or "13101". Throws for a kind it can't read.
    static SignInItemDate ReadKind(const std::string& kind);

    static inline int days = 0;
    static inline bool canSign = false;
    static inline std::vector<SignInItemDate> data;
    static inline bool festivalCheckIn = false;
    static inline bool showStartVideo = false;
    static inline std::string showVideoName;
    /// For the scripts.
    static inline bool isFromBtn = false;
};

void InitSignHandlers();

}  // namespace Fish
