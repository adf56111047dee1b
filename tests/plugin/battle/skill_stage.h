#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/core/ui/ui.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/net/net_center.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {

/// A networked table with its effect layer, to which a test hands the server's messages. It writes down the events
/// that it is asked to, each as its name and its plain arguments: "set_lock_stat 1 true false".
class SkillStage : public BattleStage {
protected:
    void SitWithEffects(int seatId = 1) {
        Sit(seatId);
        effects = Effects::Load<GameEffect>(UI::canvas, "effect_layer");
        Step();
    }

    /// As the server sends it; the pump hands it on in the next frame.
    void Receive(const std::string& key, engine::Json result) {
        NetCenter::OnRecv(engine::Json{{"cmd", key}, {"result", std::move(result)}});
        Step();
    }

    void Record(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            EventCenter::Listen(name, {&listener, [this, name](ValueList arguments) { Note(name, arguments); }});
    }

    /// The events written down since the last look.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Ref<GameEffect> effects;
    std::vector<std::string> events;

private:
    /// Whole numbers as they are, others to two places, so that a float reads as it was written.
    static std::string Number(double value) {
        const auto whole = static_cast<int64_t>(value);
        return static_cast<double>(whole) == value ? std::to_string(whole) : engine::Format("{0:F2}", value);
    }

    void Note(const std::string& name, const ValueList& arguments) {
        std::string line = name;
        for (const Value& argument : arguments) {
            switch (argument.GetKind()) {
                case Value::Kind::Bool: line += argument.AsBool() ? " true" : " false"; break;
                case Value::Kind::Integer: line += " " + std::to_string(argument.AsInteger()); break;
                case Value::Kind::Number: line += " " + Number(argument.AsNumber()); break;
                case Value::Kind::Text: line += " " + argument.AsText(); break;
                default: line += " _";
            }
        }
        events.push_back(line);
    }
};

}  // namespace Fish
