#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

/// One red dot of the lobby, as the server keeps it.
struct Notice {
    int count = 0;
    bool needReport = false;
};

/// What the lobby shows an account: its menu, its red dots and its greeting popups.
struct LobbyState {
    std::vector<std::string> menus{"btn_checkin", "btn_mail", "btn_notice", "btn_music", "btn_help"};
    std::map<std::string, Notice> notices;
    /// The activity poster is due, with this many posters.
    bool flapFace = false;
    int posters = 0;
    /// The hall's notice page opens by itself.
    bool autoHallNotice = true;
};

}  // namespace standin
