#pragma once

// Every request of the fish game's server at once. New code includes the header of the feature whose requests it
// makes (src/plugin/net/requests/), which a change elsewhere leaves alone.

#include "plugin/net/requests/arena_requests.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/corsair_requests.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/mail_requests.h"
#include "plugin/net/requests/minigame_requests.h"
#include "plugin/net/requests/monster_requests.h"
#include "plugin/net/requests/pinball_requests.h"
#include "plugin/net/requests/progress_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/net/requests/shot_requests.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/net/requests/test_command_requests.h"
#include "plugin/net/requests/weapon_requests.h"
