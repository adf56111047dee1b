-- The hall's login: as a guest, or with the account of the last login.
local Hall = require "Data/HallState"

local LoginView = {}

function LoginView:Awake()
    Hall.Close("LoadingView")
    self.tips = self.node:FindDescendant("tips"):Get("Text")
    self.node:FindDescendant("guest"):Get("Button").onClick:Add(function() self:Login("LoginByGuest") end)
    self.node:FindDescendant("again"):Get("Button").onClick:Add(function() self:Login("LoginByTokenOwer") end)
end

function LoginView:SetParam(text)
    self.tips.text = text and tostring(text) or ""
end

function LoginView:Login(how)
    self.tips.text = ""
    if LoginManager then LoginManager[how]() end
    Hall.Close("LoginView")
end

return LoginView
