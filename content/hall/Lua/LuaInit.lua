-- The hall's start script. It names the script windows and hands each step of a window's life to that window's script.

-- For each window: its template and its script.
LuaUIConfig = {
    LoginView = {"Assets/DirazoZO/ABRes/UI/LoginView.prefab", "UI/LoginView"},
    LoadingView = {"Assets/DirazoZO/ABRes/UI/LoadingView.prefab", "UI/LoadingView"},
    MainUI = {"Assets/DirazoZO/ABRes/UI/MainUI.prefab", "UI/MainUI"},
    TipsView = {"Assets/DirazoZO/ABRes/UI/TipsView.prefab", "UI/TipsView"},
}
UIManager.RegisterUIPath()

-- Each open window's own table, made from its script: {window = the window, node = its node}.
local views = {}

local function ViewOf(window)
    local view = views[window]
    if view == nil and window.luaScriptPath then
        local script = require(window.luaScriptPath)
        view = setmetatable({window = window, node = window.node}, {__index = script})
        views[window] = view
    end
    return view
end

local function Step(name)
    return function(window, ...)
        local view = ViewOf(window)
        if view and view[name] then view[name](view, ...) end
    end
end

LuaUIManager = {
    Awake = Step("Awake"),
    OnEnable = Step("OnEnable"),
    Start = Step("Start"),
    OnDisable = Step("OnDisable"),
    SetParam = Step("SetParam"),
}

function LuaUIManager.OnDestroy(window)
    Step("OnDestroy")(window)
    views[window] = nil
end
