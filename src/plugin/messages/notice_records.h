#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The red dot of one module.
struct NotifyBase {
    std::string _name;
    int _type = 0;
    int _count = 0;
    bool _report = false;  ///< Opening the module must be reported to the server.

    static void Describe(Fields<NotifyBase>& f);
};

/// "module_tip_update": red dots change.
struct MsgGameNotify : MsgBase {
    std::map<std::string, NotifyBase> notifyList;  ///< By name.

    static void Describe(Fields<MsgGameNotify>& f);
};

/// "module_tip_report": the red dots after a report.
struct MsgGameNotifyReport : MsgBase {
    std::map<std::string, NotifyBase> notifyList;  ///< By name.

    static void Describe(Fields<MsgGameNotifyReport>& f);
};

/// The red dots as they were sent.
struct MsgModuleTipUpdate : MsgBase {
    /// One module's dot.
    struct Module {
        std::string name;
        int type = 0;
        int count = 0;
        int needReport = 0;

        static void Describe(Fields<Module>& f);
    };

    std::string action;
    std::vector<Module> modules;

    static void Describe(Fields<MsgModuleTipUpdate>& f);
};

/// "led" and its variants: a marquee message.
struct MsgLedData : MsgBase {
    std::string action;
    std::string scope;
    std::string ts;
    std::string text_shuihu;  ///< The text of a message that has `ts`.
    int gameId = 0;
    std::vector<std::map<std::string, std::string>> text;  ///< The pieces of a message that has none.
    engine::OrderedMap<std::string, engine::Json> param_s;

    static void Describe(Fields<MsgLedData>& f);
};

}  // namespace Fish
