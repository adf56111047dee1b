-- The hall's login: as a guest, or with the account of the last login.
local Hall = require "Data/HallState"

local LoginView = {}

-- Shown instead of asking the servers when this device has never logged in.
local kNoLastAccount = "No account has played on this device yet: play as a guest to make one."

function LoginView:Awake()
    Hall.Close("LoadingView")
    self.tips = self.node:FindDescendant("tips"):Get("Text")
    self.node:FindDescendant("guest"):Get("Button").onClick:Add(function() self:Login("LoginByGuest") end)
    self.node:FindDescendant("again"):Get("Button").onClick:Add(function() self:LoginAgain() end)
end

function LoginView:SetParam(text)
    self.tips.text = text and tostring(text) or ""
end

function LoginView:LoginAgain()
    if AccountData and AccountData.Instance.Token == "" then
        self.tips.text = kNoLastAccount
        return
    end
    self:Login("LoginByTokenOwer")
end

function LoginView:Login(how)
    self.tips.text = ""
    if LoginManager then LoginManager[how]() end
    Hall.Close("LoginView")
end

return LoginView
