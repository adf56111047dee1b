-- The pushing game, as a page of the activity window. A quick flick up the play area sends the penguin along the
-- stones; where it stops decides the prize. The page's PushPushMove does the slide; this script allows each push,
-- shows the prize of the stone and ends the game after three pushes.
local PushGame = {}

PushGame.pushes = 3
-- The prize of each stone, from the start to the mountain.
PushGame.prizes = {100, 200, 300, 500, 800, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000}

local page, move, pushesText, resultText, totalText = nil, nil, nil, nil, nil
local left, total = 0, 0
local listening = false

local function Show()
    pushesText.text = tostring(left)
    totalText.text = Utils.GetGainNumberString(total)
end

local function Allow()
    move:InitGame()
    move.isEnding = false
    move.allowGame = true
end

local function OnMoveEnd(args)
    if not page or not IsAlive(page) then return end
    local slot = args[1]
    local prize = PushGame.prizes[slot + 1] or 0
    total = total + prize
    left = left - 1
    Show()
    move:ShowEffect()
    resultText.node.active = true
    if left > 0 then
        resultText.text = Config.StrFormat("string_push_prize", {slot + 1, Utils.GetGainNumberString(prize)})
        Allow()
    else
        move.allowGame = false
        resultText.text = Config.StrFormat("string_push_done", {Utils.GetGainNumberString(total)})
    end
end

local function OnMoveBegin()
    if not page or not IsAlive(page) then return end
    resultText.node.active = false
end

function PushGame.Start(node)
    page = node
    move = node:Find("area/track"):Get("PushPushMove")
    pushesText = node:Find("side/pushes/num"):Get("Text")
    totalText = node:Find("side/total/num"):Get("Text")
    resultText = node:Find("result"):Get("Text")
    resultText.node.active = false
    left, total = PushGame.pushes, 0
    Show()
    Allow()
    if not listening then
        listening = true
        LuaUtils.ListenEvent("evt_push_push_move_end", OnMoveEnd)
        LuaUtils.ListenEvent("evt_push_push_move_begin", OnMoveBegin)
    end
end

return PushGame
