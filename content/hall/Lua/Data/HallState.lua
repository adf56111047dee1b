-- The player as the hall knows them, and the hall's windows.
local HallState = {player = nil, tips = {}}

-- How long a tip stays when whoever tells it gives no time.
local kTipSeconds = 2

function HallState.Open(name, param)
    if UIManager then UIManager.OpenUIAsyn(name, nil, param) end
end

function HallState.Close(name)
    if UIManager then UIManager.CloseUI(name) end
end

function HallState.SetPlayer(player)
    HallState.player = player
    if HallState.onPlayer then HallState.onPlayer(player) end
end

-- Shows a tip for that many seconds. A tip whose window is still on its way shows the latest text when it arrives.
function HallState.Tip(text, seconds)
    seconds = tonumber(seconds)
    if not seconds or seconds <= 0 or seconds == math.huge then seconds = kTipSeconds end
    HallState.tip = {text = tostring(text), seconds = seconds}
    table.insert(HallState.tips, HallState.tip.text)
    print("hall tip: " .. HallState.tip.text)
    if UIManager and UIManager.GetOpenAsyncTagCount("TipsView") == 0 then HallState.Open("TipsView", HallState.tip) end
end

-- Puts an open window back on top of its layer, which a window shown later would otherwise cover.
function HallState.KeepOnTop(name)
    local window = UIManager and UIManager.GetOpenUI(name)
    if not window or UIManager.GetLastUI(window.uiType) == window then return end
    UIManager.CloseUI(window)
    UIManager.ShowUI(window)
end

function HallState.Forget()
    HallState.onPlayer = nil
end

return HallState
