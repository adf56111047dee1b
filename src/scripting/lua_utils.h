#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "engine/script/lua_state.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The fish game's side of the shared script state: the base that starts the game's main script.
class LuaFishBase : public Component {
public:
    static void Describe(Class<LuaFishBase>& c);

    virtual void OpenLibs() {}
    /// Calls the global function at that dotted path with one argument; nothing when there is none.
    virtual void CallFunc(const std::string& func, const Value& obj);

    LuaState* luaState = nullptr;
    static inline Ref<LuaFishBase> Instance;
    static inline Ref<LuaFishBase> inst;

private:
    void OnCreate() override;
};

/// The fish game's script bridge, on the game's persistent object: per-object script tables, script listeners of
/// events and server messages, and the utilities that the scripts call (lua_utils_helpers.cpp).
class LuaUtils : public LuaFishBase {
public:
    /// One per-object table.
    struct TableComponent {
        std::string filePath;
        std::string tablePath;  ///< "FishLua.insts.table7"
        LuaTable table;
    };

    static void Describe(Class<LuaUtils>& c);

    /// The game uses the libraries that the hall opened, JSON included.
    void OpenLibs() override {
        LuaFishBase::OpenLibs();
        OpenCJson();
    }
    void OpenCJson() {}

    // Per-object tables.
    /// Runs the file with `this` bound to a new table of its own, and returns that table's path.
    static std::optional<std::string> DoFile(const std::string& filePath, const Ref<Node>& go);
    static bool HasTable(const Ref<Node>& go, const std::string& filePath);
    static LuaTable GetTable(const Ref<Node>& go, const std::string& filePath);
    static void RemoveTable(const Ref<Node>& go, const std::string& className);
    static void Call(const std::string& func, const Value& obj);

    // Listeners. A function is held once; each gets one argument: the event's arguments, or the message's JSON text.
    static void ListenEvent(const std::string& evt, const LuaFunction& func);
    /// Without a function, removes every script listener of the event.
    static void IgnoreEvent(const std::string& evt, const LuaFunction& func);
    static void TriggerEvent(const std::string& evt, const ValueList& args);
    static void ListenMessage(const std::string& cmd, const LuaFunction& func);
    static void IgnoreMessage(const std::string& cmd, const LuaFunction& func);
    /// On a logout that reloads the game: forgets the game's own modules and every script listener.
    static void Reset();

    // The game's script packs.
    static void InitBundle();
    static void ReloadBundle() { InitBundle(); }

    // Scene objects.
    static bool IsDestroy(const Value& object);
    static void BindButton(const Ref<Node>& root, const std::string& btnName, const LuaFunction& func,
                           const Value& obj);
    static void SetLayer(const Ref<Node>& root, const std::string& layerName);
    static Ref<Component> AddComponent(const Ref<Node>& go, const std::string& className);
    static void RemoveComponent(const Ref<Node>& go, const std::string& className);
    static Ref<Component> GetComponentInChildren(const Ref<Node>& root, const std::string& type);
    static void Convert2UINode(const Ref<Node>& go, bool setScale, bool setRoot, bool setChildren, bool setParticle);

    // The player and the settings.
    static bool IsInvestNewUser();
    static bool IsFromFishGame();
    static int GetFireGunLevel();
    static double GetItemCount(int itemId);
    static void SetPlayerPrefsInt(const std::string& key, int value);
    static int GetPlayerPrefsInt(const std::string& key, int defalutValue);
    /// True once a local day for each name.
    static bool GetWarcraftTipSign(const std::string& name);
    static void CopyToClipboard(const std::string& text);
    static std::string DecodeBase64(const std::string& source);
    static void GotoVIP();

    // Countdowns. Dates are "yyyy-MM-dd HH:mm:ss" local time; `endTime` of CalcLeftTime is Unix seconds.
    static std::string CalcCountdown(const std::string& endTime);
    static std::string CalcWeekLeft(const std::string& startTime, int week);
    static std::string CalcDayLeft(const std::string& startTime, int week);
    static std::string CalcLeftTime(const std::string& endTime);

    // Purchases with coupons, each confirmed in a dialog.
    static void Buy(const std::string& name, int price, const std::string& cmd, const std::string& action,
                    const std::optional<std::string>& paramName, const Value& paramValue);
    static void BuyEx(const std::string& name, int price, const std::string& cmd, const std::string& action,
                      const std::optional<std::string>& paramName, const Value& paramValue);
    static void BuyFishCoin(int count, int price);
    static void BuyPeach(int count, int price);

    // Activity requests.
    static void LuckyStrikeDraw(int type);
    static void LuckyStrikeBox(int index);
    static void ThemeSetRemind(int rewardId, bool isOn);
    static void ThemeGet(int taskId);
    static void ThemeExchange(int rewardId);
    static void BaicaishenPut(const std::vector<int>& indexes, bool isFree);
    static void JumpToNewDice(int diceNum, int baseChip);
    static void JumpToWarcraftFreeCoinRoulette(int diceNum, int baseChip);

    /// Ends the pause of LuckyStrikeDraw.
    void ResetLuckyStrikeDraw() { isLuckyStrikeDraw = false; }

    static inline Ref<LuaUtils> inst;
    static inline int tableIndex = 1;
    static inline std::map<Ref<Node>, std::vector<TableComponent>> tables;
    static inline bool isLuckyStrikeDraw = false;

private:
    using Listeners = std::map<std::string, std::vector<LuaFunction>>;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventRelay(const std::string& evt, const ValueList& args);
    void OnMessageRelay(const std::string& cmd, const std::string& message);
    static bool AddListener(Listeners& listeners, const std::string& key, const LuaFunction& func);
    /// True when the key has no listener left.
    static bool RemoveListener(Listeners& listeners, const std::string& key, const LuaFunction& func);
    static void SetSortingNodes(const Ref<Node>& node);

    Listeners _events, _msgs;
};

/// Gives its object a script table, whose functions hear the object's life.
class LuaComponent : public Component {
public:
    static void Describe(Class<LuaComponent>& c);

    /// Nothing calls it.
    void Init(const Value& jobj);

    std::string luafile;
    std::optional<std::string> className;

private:
    void OnCreate() override;
    void OnEnable() override { CallHook("{0}.OnEnable"); }
    void OnStart() override { CallHook("{0}.Start"); }
    void OnDisable() override { CallHook("{0}.OnDisable"); }
    void OnDestroy() override;
    void CallHook(std::string_view format) const;
};

/// What the scripts' utilities ask of features above the core; each fills in its entry.
struct ScriptHelperContext {
    static ScriptHelperContext inst;

    /// The name of the scene that was shown before the current one.
    engine::Hook<std::string()> lastSceneName{"ScriptHelperContext.lastSceneName"};
    /// Opens the shop on its coupon tab.
    engine::Hook<void()> openCouponShop{"ScriptHelperContext.openCouponShop"};
    /// Tops up coupons, then buys: name, price, command, action, parameter name and value.
    engine::Hook<void(std::string, int, std::string, std::string, std::optional<std::string>, Value)> storeExBuy{
        "ScriptHelperContext.storeExBuy"};
    /// Opens a popup of the dice or roulette games and gives it the dice count and the base chip.
    engine::Hook<void(std::string, std::string, int, int)> openDiceGame{"ScriptHelperContext.openDiceGame"};
};

inline ScriptHelperContext ScriptHelperContext::inst;

}  // namespace Fish
