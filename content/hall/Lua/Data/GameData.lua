-- What the host calls in the hall's scripts. Hall messages arrive as JSON text in ReceiveDate.
local cjson = require "cjson"
local Hall = require "Data/HallState"

local GameData = {}

-- The hall's state machine waits in its first state until the scripts are loaded.
local kStateChange, kLoadingEnd = 0, 2

function GameData.StartLoadingLua()
    Hall.Open("LoadingView")
    EventMgr.Instance:SendEvent(kStateChange, kLoadingEnd)
end

function GameData.ReceiveDate(text)
    local ok, message = pcall(cjson.decode, text)
    if not ok or type(message) ~= "table" then return end
    if message.cmd == "user_info" and type(message.result) == "table" then
        Hall.SetPlayer(message.result.udata or message.result)
    elseif message.cmd == "login_failed_ret" or message.cmd == "native_login_failed" then
        -- The login window says why, so that the player knows to try again.
        local result = type(message.result) == "table" and message.result or {}
        local reason = result.info or message.msg
        Hall.Open("LoginView", type(reason) == "string" and reason or nil)
    end
end

function GameData.DispatchEvent(name, ...)
    if name == "EVENT_TYPE_SOCKET_SUCCESS" then
        Hall.connected = true
        Hall.returning = false
    elseif name == "ShowAntiAddiction" then
        -- No minors' check stands in the way here: the login goes on to the hall server.
        Notification.Instance:TriggerEvent("EnterHall", "")
    end
    -- "MSG_NET_RECONNECTED" follows the connect view, which has already said "Reconnecting...".
end

function GameData.CreateTips(text, seconds) Hall.Tip(text, seconds) end
-- Every close is reported, also the ones that the hall asks for: on the way into the fish game, at a logout and before
-- each new connection. None of them says anything by itself.
function GameData.SocketClose() Hall.connected = false end
function GameData.LoginFail(text) Hall.Open("LoginView", text) end
function GameData.LoginError(text) Hall.Open("LoginView", text) end
function GameData.EnterHall() Hall.Open("MainUI") end
-- Each reconnection attempt. Only a lost connection is replaced while it still stands; a closed one is tried again
-- after a failure, and the way back from the fish game connects once as a matter of course.
function GameData.EnterConnectView()
    if Hall.connected then return Hall.Tip("The hall is offline") end
    if Hall.returning then
        Hall.returning = false
        return
    end
    Hall.Tip("Reconnecting...")
end
function GameData.ShareSuccess(text) end
function GameData.AntiAddictionInfo(text) end
function GameData.AntiAddictionCertification(text) end
function GameData.ClearZQLuaCacheGObj() Hall.Forget() end

-- Back from the fish game: the hall's windows are ready again.
function GameData.PluginEnterZQ(text)
    Hall.returning = true
    CommonInterfaceToLua.initHallEnd()
end

return GameData
