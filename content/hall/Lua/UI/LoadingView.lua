-- The loading screen, shown while the hall's scripts start; it closes itself once the hall is open.
local Hall = require "Data/HallState"

local LoadingView = {}

function LoadingView:SetParam(text)
    self.node:FindDescendant("tips"):Get("Text").text = tostring(text)
end

function LoadingView:Start()
    local previous = Hall.onPlayer
    Hall.onPlayer = function(player)
        Hall.Close("LoadingView")
        Hall.onPlayer = previous
        if previous then previous(player) end
    end
end

return LoadingView
