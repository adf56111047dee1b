-- Greets the player in the lobby: the login's "user_info" brings the name, "login_finish" the moment.
local cjson = require "cjson"

local Welcome = {name = nil, banner = nil}

local function OnUserInfo(text)
    local message = cjson.decode(text)
    local result = message.result or {}
    Welcome.name = result.name or (result.udata and result.udata.name)
end

local function OnLoginFinished()
    if Welcome.banner and IsAlive(Welcome.banner) then Welcome.banner:Destroy() end
    Welcome.banner = Node.Create("Welcome " .. tostring(Welcome.name or "player"), nil)
end

function Welcome.Start()
    LuaUtils.ListenMessage("user_info", OnUserInfo)
    LuaUtils.ListenEvent("login_finish", OnLoginFinished)
end

return Welcome
