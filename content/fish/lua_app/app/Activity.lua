-- The activity window: "evt_show_activity" ("activity", tab title) opens it on that tab, and the tabs are the
-- pages below. Adding a page is one line of Activity.tabs.
local Activity = {}

-- title: the name that "evt_show_activity" gives the tab, also the key of its display text;
-- bundle, template: the page, placed in the window's page area when its tab is chosen;
-- game: a script whose Start(page) runs the page's game.
-- The empty title opens the first tab. A title that no tab has opens the window on no tab, and its page area says that
-- this version has no such page.
Activity.tabs = {
    {title = "通知礼包", bundle = "ui_activity_push_gift", template = "push_gift"},
    {title = "分享有礼", bundle = "ui_activity", template = "activity_share"},
    {title = "金猪送福", bundle = "ui_activity_golden_pig", template = "golden_pig_record"},
    {title = "免费金币", bundle = "ui_activity_daily_free_coin", template = "free_coin"},
    {title = "叠叠乐", bundle = "ui_stack_up", template = "stack_up"},
    {title = "跳一跳", bundle = "ui_jump_jump", template = "jump_jump", game = require "app/JumpGame"},
    {title = "推推乐", bundle = "ui_push_push", template = "push_push", game = require "app/PushGame"},
    {title = "狩猎大白鲨", bundle = "ui_activity_hunt_shark", template = "hunt_shark"},
    {title = "比赛冲榜", bundle = "ui_activity_competition", template = "competition", game = require "app/Competition"},
    {title = "黑市", bundle = "ui_black_market", template = "black_market"},
    {title = "每日任务", bundle = "ui_activity_daily_task", template = "daily_task"},
    {title = "成长基金", bundle = "ui_activity_growth_big_gift", template = "growth_big_gift"},
    {title = "鸿运当头", bundle = "ui_activity_lucky_strike", template = "lucky_strike", game = require "app/LuckyStrike"},
}

local window = nil
local page = nil

-- The tab of the title: the first for the empty title, nil for a title that no tab has.
local function IndexOf(title)
    if title == nil or title == "" then return 1 end
    for i, tab in ipairs(Activity.tabs) do
        if tab.title == title then return i end
    end
    return nil
end

local function ShowPage(index)
    if not window or not IsAlive(window) then return end
    if page and IsAlive(page) then page:Destroy() end
    -- A chosen tab has a page: the word that the window opened on a missing one goes.
    window:Find("anchor/window_body/empty").active = false
    local tab = Activity.tabs[index]
    page = Asset.LoadPrefab(window:Find("anchor/window_body/page"), tab.bundle, tab.template)
    if page and tab.game then tab.game.Start(page) end
end

local function Open(title)
    window = UIPopup.Load("ui_activity", "activity", true)
    if not window then return end
    local column = window:Find("anchor/window_body/tabs/column")
    local template = column:Find("tab")
    local chosen = IndexOf(title)
    local empty = window:Find("anchor/window_body/empty")
    empty.active = (#Activity.tabs == 0) or chosen == nil
    if chosen == nil then empty:Get("Text").text = Config.StrFormat("string_activity_no_page", {Config.Str(title)}) end
    for i, tab in ipairs(Activity.tabs) do
        local copy = template:Clone(column)
        copy.name = "tab_" .. i
        copy.active = true
        copy:Find("label"):Get("Text").text = Config.Str(tab.title)
        local toggle = copy:Get("Toggle")
        toggle.isOn = (i == chosen)
        toggle.onChosen:Add(function() ShowPage(i) end)
    end
    if chosen == nil or #Activity.tabs == 0 then return end
    ShowPage(chosen)
    -- Once the column is laid out, it scrolls the chosen tab into sight.
    local tabs, shown = window:Find("anchor/window_body/tabs"), column:Find("tab_" .. chosen)
    GAction.RunAction(tabs, GAction.Sequence(GAction.DelayTime(0.1), GAction.CallFunc(function()
        if IsAlive(shown) then tabs:Get("ScrollView"):Reveal(shown) end
    end)))
end

-- Both arguments are empty when a press waited for the download: the first tab opens.
local function OnShowActivity(args)
    if args[1] ~= nil and args[1] ~= "activity" then return end
    Open(args[2])
end

function Activity.Start()
    LuaUtils.ListenEvent("evt_show_activity", OnShowActivity)
end

return Activity
