-- The competition's page of the activity window. Fish at the competition's tables drop trophies; this page shows how
-- many the player holds, tells of each chest's rewards when its icon is pressed, and opens the chosen chest, whose
-- rewards then show in their own window.
local cjson = require "cjson"
local Competition = {}

Competition.trophy = 3021
-- What each chest costs in trophies, by its id.
Competition.costs = {5, 10, 20}

local page, chosen = nil, 1
local listening = false

local function Find(path) return page:Find(path) end

local function Show()
    local count = Bag.GetItemCount(Competition.trophy)
    Find("board/count"):Get("Text").text = tostring(count)
    for i, cost in ipairs(Competition.costs) do
        Find("board/chests/chest" .. i .. "/cost"):Get("Text").text = Config.StrFormat("string_competition_cost", {cost})
    end
    return count
end

local function OnRewardInfo(args)
    if not page or not IsAlive(page) then return end
    chosen = args[2]
    local tip = Find("tip")
    tip.worldPosition = args[1]
    Find("tip/bubble/wide"):Get("Text").text = Config.StrFormat("string_competition_chest_" .. chosen, {Competition.costs[chosen]})
    tip:Get("customeRewardInfoTip").autoHide = false
end

local function OnOpened(text)
    local result = cjson.decode(text).result
    if not page or not IsAlive(page) or result.code ~= 0 then return end
    Show()
    local window = UIPopup.Load("ui_activity_competition", "box_rewards", true)
    if not window then return end
    for i = 1, 3 do
        local slot = window:Find("anchor/window_body/gifts/g" .. i)
        local line = result.rewards[i]
        slot.active = line ~= nil
        if line then
            slot:Find("icon"):Get("Image").sprite = Asset.LoadSprite("atlas_icon", Config.GetItemIcon(line.name))
            slot:Find("num"):Get("Text").text = string.format("%d", math.floor(line.count))
        end
    end
end

local function OnOpen()
    if Bag.GetItemCount(Competition.trophy) < Competition.costs[chosen] then
        MessageTip.Inst:Show(Config.Str("string_competition_too_few"), 2)
        return
    end
    NetSender.SendFishMsg("game", "competition_open_box", {boxId = chosen})
end

function Competition.Start(shown)
    page = shown
    local count = Show()
    if count > 0 then
        local hint = Asset.LoadPrefab(Find("board/hint_place"), "ui_activity_competition", "drop_hint")
        if hint then hint:Get("competitionDropCntHint"):updateCnt(count) end
    end
    LuaUtils.TriggerEvent("play_com_ani_with_index", {1})
    Find("board/open"):Get("Button").onClick:Add(OnOpen)
    if not listening then
        listening = true
        LuaUtils.ListenEvent("show_custom_reward_info", OnRewardInfo)
        LuaUtils.ListenMessage("game_competition_open_box", OnOpened)
        LuaUtils.ListenEvent("bag_item_change", function()
            if page and IsAlive(page) then Show() end
        end)
    end
end

return Competition
