-- The main hall: the player's name and gold, and the fish game's tile.
local Hall = require "Data/HallState"

local MainUI = {}

-- 1234567 reads "1,234,567", as the fish game writes its balances.
local function Grouped(amount)
    local digits = string.format("%.0f", amount)
    local sign, body = digits:match("^(-?)(%d+)$")
    return sign .. body:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
end

function MainUI:Awake()
    self.name = self.node:FindDescendant("name"):Get("Text")
    self.gold = self.node:FindDescendant("gold"):Get("Text")
    self.node:FindDescendant("fish"):Get("Button").onClick:Add(function() CommonInterfaceToLua.EnterPlugins("Fish") end)
    self.node:FindDescendant("exit"):Get("Button").onClick:Add(function() Hall.Open("ExitConfirmDialog") end)
    Hall.onPlayer = function(player) self:Show(player) end
end

function MainUI:Start()
    if Hall.player then self:Show(Hall.player) end
    -- The hall is ready: the messages that waited for it may come in now.
    CommonInterfaceToLua.SocketConnect_setLockState(false)
end

function MainUI:Show(player)
    self.name.text = player.name or ""
    self.gold.text = Grouped(player.chip or player.gold or 0)
end

function MainUI:OnDestroy()
    Hall.onPlayer = nil
end

return MainUI
