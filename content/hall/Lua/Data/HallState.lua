-- The player as the hall knows them, and the hall's windows.
local HallState = {player = nil, tips = {}}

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

function HallState.Tip(text, seconds)
    table.insert(HallState.tips, text)
    print("hall tip: " .. tostring(text))
end

function HallState.Forget()
    HallState.onPlayer = nil
end

return HallState
