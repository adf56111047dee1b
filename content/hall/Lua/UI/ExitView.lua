-- Asks whether to leave the game.
local Hall = require "Data/HallState"

local ExitView = {}

function ExitView:Awake()
    self.node:Find("panel/yes"):Get("Button").onClick:Add(function() Application.Quit() end)
    self.node:Find("panel/no"):Get("Button").onClick:Add(function() Hall.Close("ExitView") end)
end

return ExitView
