-- The hall's tip: one line that shows for its time and goes. A new tip takes the place of the one on screen.
local Hall = require "Data/HallState"

local TipsView = {}

function TipsView:Awake()
    self.text = self.node:FindDescendant("text"):Get("Text")
    self.animator = self.node:Get("Animator")
    self.player = self.node:Get("AnimatorExtensions")
end

-- Every opening, also of the open tip, shows the latest tip.
function TipsView:SetParam()
    local tip = Hall.tip
    if not tip then return end
    self.text.text = tip.text
    self.animator.speed = self.player:GetStateInfoLength("show") / tip.seconds
    self.player:Play("show", function() Hall.Close("TipsView") end, 0, 0)
    -- A question to the player stays in front of whatever the hall has to say meanwhile.
    Hall.KeepOnTop("ExitConfirmDialog")
end

return TipsView
