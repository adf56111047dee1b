-- The hot-update module. The host calls HotGame.Main.Start once, Update every frame, and asks it to drive the scene
-- objects whose ILRBehaviour or ILRDock names one of its classes.
HotGame = {}

-- Counts the rooms that the server lists, and shows the count on a node once the lobby is ready.
HotGame.RoomBoard = {__typename = "HotGame.RoomBoard"}

function HotGame.RoomBoard.new()
    return setmetatable({rooms = 0}, {__index = HotGame.RoomBoard})
end

local board = HotGame.RoomBoard.new()
local behaviours = {}

local function OnRoomList(message)
    local rooms = message.rooms or (message.result and message.result.rooms) or {}
    board.rooms = #rooms
end

local function OnLoginFinished()
    if board.node and IsAlive(board.node) then board.node:Destroy() end
    board.node = Node.Create("Rooms " .. board.rooms, nil)
end

HotGame.Main = {}

function HotGame.Main.Start()
    ILRBindings.ListenMessage("room_list", OnRoomList)
    ILRBindings.ListenEvent("login_finish", OnLoginFinished)
end

function HotGame.Main.Update() end

function HotGame.Main.LateUpdate() end

function HotGame.Main.CreateBehaviour(behaviour, className)
    local class = HotGame[className:gsub("^HotGame%.", "")]
    behaviours[behaviour] = class and class.new() or {}
end

function HotGame.Main.DestroyBehaviour(behaviour)
    behaviours[behaviour] = nil
end
