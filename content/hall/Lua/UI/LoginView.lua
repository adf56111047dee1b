-- The hall's login: as a guest, or with the account of the last login.
local Hall = require "Data/HallState"

local LoginView = {}

function LoginView:Awake()
    self.tips = self.node:Find("tips"):Get("Text")
    self.node:Find("guest"):Get("Button").onClick:Add(function() self:Login("LoginByGuest") end)
    self.node:Find("again"):Get("Button").onClick:Add(function() self:Login("LoginByTokenOwer") end)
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
