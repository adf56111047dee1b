-- Asks whether to leave the game.
local Hall = require "Data/HallState"

local ExitView = {}

function ExitView:Awake()
    self.node:FindDescendant("yes"):Get("Button").onClick:Add(function() Util.QuitGame() end)
    self.node:FindDescendant("no"):Get("Button").onClick:Add(function() Hall.Close("ExitView") end)
end

return ExitView
