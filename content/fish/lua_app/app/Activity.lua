-- The activity window: "evt_show_activity" ("activity", tab title) opens it on that tab, and the tabs are the
-- pages below. Adding a page is one line of Activity.tabs.
local Activity = {}

-- title: the name that "evt_show_activity" gives the tab, also the key of its display text;
-- bundle, template: the page, placed in the window's page area when its tab is chosen;
-- game: a script whose Start(page) runs the page's game.
-- A title that no tab has opens the first one.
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
}

local window = nil
local page = nil

local function IndexOf(title)
    for i, tab in ipairs(Activity.tabs) do
        if tab.title == title then return i end
    end
    return 1
end

local function ShowPage(index)
    if not window or not IsAlive(window) then return end
    if page and IsAlive(page) then page:Destroy() end
    local tab = Activity.tabs[index]
    page = Asset.LoadPrefab(window:Find("anchor/window_body/page"), tab.bundle, tab.template)
    if page and tab.game then tab.game.Start(page) end
end

local function Open(title)
    window = UIPopup.Load("ui_activity", "activity", true)
    if not window then return end
    local column = window:Find("anchor/window_body/tabs/column")
    local template = column:Find("tab")
    window:Find("anchor/window_body/empty").active = (#Activity.tabs == 0)
    local chosen = IndexOf(title)
    for i, tab in ipairs(Activity.tabs) do
        local copy = template:Clone(column)
        copy.name = "tab_" .. i
        copy.active = true
        copy:Find("label"):Get("Text").text = Config.Str(tab.title)
        local toggle = copy:Get("Toggle")
        toggle.isOn = (i == chosen)
        toggle.onChosen:Add(function() ShowPage(i) end)
    end
    if #Activity.tabs > 0 then ShowPage(chosen) end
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
