-- The main hall: the player's name and gold, and the fish game's tile.
local Hall = require "Data/HallState"

local HallView = {}

function HallView:Awake()
    self.name = self.node:Find("top/name"):Get("Text")
    self.gold = self.node:Find("top/gold"):Get("Text")
    self.node:Find("games/fish"):Get("Button").onClick:Add(function() CommonInterfaceToLua.EnterPlugins("Fish") end)
    self.node:Find("top/exit"):Get("Button").onClick:Add(function() Hall.Open("ExitView") end)
    Hall.onPlayer = function(player) self:Show(player) end
end

function HallView:Start()
    if Hall.player then self:Show(Hall.player) end
    -- The hall is ready: the messages that waited for it may come in now.
    CommonInterfaceToLua.SocketConnect_setLockState(false)
end

function HallView:Show(player)
    self.name.text = player.name or ""
    self.gold.text = tostring(player.chip or player.gold or 0)
end

function HallView:OnDestroy()
    Hall.onPlayer = nil
end

return HallView
