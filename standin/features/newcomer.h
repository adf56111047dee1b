#pragma once

#include "standin/stateful.h"

namespace standin {

/// Whether an account is offered the newcomer's purchases: the first charge, the three recharge gifts and the
/// newcomer shop. Accounts are not, unless a test or the data says so.
struct NewcomerOffers {
    bool open = false;

    static constexpr const char* kSavedAs = "newcomer";
    Json Save() const { return {{"open", open}}; }
    void Load(const Json& saved) { open = saved.GetBool("open"); }
};

}  // namespace standin
