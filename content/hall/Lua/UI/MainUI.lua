-- The main hall: the player's name and gold, and the fish game's tile.
local Hall = require "Data/HallState"

local MainUI = {}

function MainUI:Awake()
    self.name = self.node:FindDescendant("name"):Get("Text")
    self.gold = self.node:FindDescendant("gold"):Get("Text")
    self.node:FindDescendant("fish"):Get("Button").onClick:Add(function() CommonInterfaceToLua.EnterPlugins("Fish") end)
    self.node:FindDescendant("exit"):Get("Button").onClick:Add(function() Hall.Open("ExitView") end)
    Hall.onPlayer = function(player) self:Show(player) end
end

function MainUI:Start()
    if Hall.player then self:Show(Hall.player) end
    -- The hall is ready: the messages that waited for it may come in now.
    CommonInterfaceToLua.SocketConnect_setLockState(false)
end

function MainUI:Show(player)
    self.name.text = player.name or ""
    self.gold.text = string.format("%.0f", player.chip or player.gold or 0)
end

function MainUI:OnDestroy()
    Hall.onPlayer = nil
end

return MainUI
