-- The lucky strike's page of the activity window: the server's twelve prizes round a ring and the day's draws. A draw
-- runs the light to the slot that the server drew; when it has stopped, the page and the reward popup say what was won.
local cjson = require "cjson"
local LuckyStrike = {}

-- The draw of one prize.
LuckyStrike.lotteryType = 1
LuckyStrike.slots = 12
-- Longer than a draw's light takes to stop: a page closed before then hands its prize over when this has passed.
LuckyStrike.handOverSeconds = 7

local page, listening = nil, false
-- The prize of the draw under way, until its light has stopped.
local drawn = nil

local function Alive() return page ~= nil and IsAlive(page) end
local function Find(path) return page:Find(path) end

local function Result(text) return ((cjson.decode(text) or {}).result) or {} end

local function PrizeText(line)
    local item = Config.GetItem(Config.GetItemId(line.name))
    local name = item and Config.Str(item.itemName) or line.name
    return Config.StrFormat("string_lucky_strike_won", {name, Utils.GetGainNumberString(math.floor(line.count))})
end

local function ShowDrawsLeft(left)
    ActivityLuckyStrike.inst.canFreeDraw = left > 0
    Find("middle/left"):Get("Text").text = Config.StrFormat("string_lucky_strike_left", {left})
end

local function OnInfo(text)
    if not Alive() then return end
    local info = Result(text).activity_info
    if not info then return end
    ActivityLuckyStrike.inst.actDate = os.date("%Y%m%d", info.start_time or 0)
    for i, prize in ipairs(info.lottery_rewards_info or {}) do
        local line = (prize.item or {})[1]
        local slot = Find("ring/slot" .. i)
        if slot and line then
            slot:Find("icon"):Get("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItemIcon(line.name))
            slot:Find("num"):Get("Text").text = Utils.AbbrWan(math.floor(line.count))
        end
    end
    ShowDrawsLeft(tonumber((info.lottery_count_info or {})[tostring(LuckyStrike.lotteryType)]) or 0)
end

local function RequestInfo() NetSender.SendFishMsg("game", "second_anniversary_lottery_info", {}) end

-- The light has stopped on the prize: it is named on the page, and the reward popup hands it over.
local function OnStopped()
    local prize = drawn
    drawn = nil
    if not prize then return end
    if Alive() then Find("middle/won"):Get("Text").text = PrizeText(prize.line) end
    GameReward.Inst:ShowReward({prize.gift}, nil, true)
    RequestInfo()
end

local function OnDrawn(text)
    local result = Result(text)
    if not Alive() or result.lottery_type ~= LuckyStrike.lotteryType then return end
    if (result.res_code or 0) ~= 0 then
        MessageTip.Inst:Show(Config.Str("string_lucky_strike_none_left"), 2)
        return
    end
    local slot, line = (result.res_order or {})[1], (result.res_reward or {})[1]
    if not slot or not line then return end
    -- Held back from the shown counters until the popup hands it over.
    drawn = {line = line, gift = MsgGiftItem.New(Config.GetItemId(line.name), math.floor(line.count))}
    Find("middle/won"):Get("Text").text = ""
    local light = Find("ring"):Get("LoopFlash")
    light:Reset()
    light:Run({tonumber(slot)}, OnStopped)
    local prize = drawn
    local keeper = LuaUtils.inst and LuaUtils.inst.node
    if not keeper then return end
    GAction.RunAction(keeper, GAction.Sequence(GAction.DelayTime(LuckyStrike.handOverSeconds), GAction.CallFunc(function()
        if drawn == prize then OnStopped() end
    end)))
end

local function OnDraw()
    if drawn then return end
    if not ActivityLuckyStrike.inst.canFreeDraw then
        MessageTip.Inst:Show(Config.Str("string_lucky_strike_none_left"), 2)
        return
    end
    LuaUtils.LuckyStrikeDraw(LuckyStrike.lotteryType)
end

function LuckyStrike.Start(shown)
    page = shown
    Find("middle/draw"):Get("Button").onClick:Add(OnDraw)
    if not listening then
        listening = true
        LuaUtils.ListenMessage("game_second_anniversary_lottery_info", OnInfo)
        LuaUtils.ListenMessage("game_second_anniversary_lottery_reward", OnDrawn)
    end
    RequestInfo()
    -- A prize whose page went before its light stopped is handed over now.
    if drawn then OnStopped() end
end

return LuckyStrike
