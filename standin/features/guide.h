#pragma once

#include "standin/server.h"

namespace standin {

/// The forced tutorial of one account: the step that it has reached, 0 once it is done or was never owed, and
/// whether its end has still to pay what the tutorial gave.
struct TutorialProgress {
    static constexpr int kFirstStep = 10010;
    static constexpr const char* kSavedAs = "tutorial";

    int step = 0;
    bool unpaid = false;

    Json Save() const { return {{"step", step}, {"unpaid", unpaid}}; }
    void Load(const Json& saved) {
        step = saved.GetInt("step");
        unpaid = saved.GetBool("unpaid");
    }
};

/// Who owes the tutorial. Journeys that log in as new guests but are about something else turn it off.
struct TutorialRules {
    bool newGuests = true;
};

/// Sends a guest that has just been made through the tutorial, when the rules say so.
void MarkNewGuest(Server& server, Account& account);

}  // namespace standin
