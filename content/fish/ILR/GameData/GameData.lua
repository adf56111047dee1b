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

-- A message whose key has a record comes as that record.
local function OnRoomList(record)
    board.rooms = #record.rooms
end

local function OnLoginFinished()
    if board.node and IsAlive(board.node) then board.node:Destroy() end
    board.node = Node.Create("Rooms " .. board.rooms, nil)
end

-- A boss that plays rounds counts their gold on a panel where the round's coins land. The panel stands with the
-- banners above every effect and the table's own panels, so that its figure is read whatever lies there. It goes a
-- little after the last round, or when the boss's show ends.
local kRoundPanelLinger = 3
local roundPanels = {}

local function CloseRoundPanel(bossId, delay)
    local shown = roundPanels[bossId]
    roundPanels[bossId] = nil
    if shown and IsAlive(shown.panel) then
        GAction.RunAction(shown.panel.node, GAction.Sequence(GAction.DelayTime(delay), GAction.RemoveSelf()))
    end
end

local function ShowBossRounds(record)
    local rounds = math.max(record.max_rounds, record.rounds)
    local bossId = record.fId
    if record.rounds <= 0 or roundPanels[bossId] then return end
    local above = Scene.FindWithTag("EffectUpperRoot") or GameEffect.inst.node
    local panel = Asset.LoadPrefab(above, "effect", "boss_round_gain"):Get("GameEffectBossPanelRoundGain")
    panel.bossId = bossId
    panel.seatId = record.seatId
    roundPanels[bossId] = {panel = panel, gain = 0, rounds = rounds}
end

local function OnBossRound(bossId, round, chip)
    local shown = roundPanels[bossId]
    if not shown or not IsAlive(shown.panel) then return end
    shown.gain = shown.gain + (tonumber(chip) or 0)
    shown.panel:StartRolling(shown.gain, 1)
    if (tonumber(round) or 0) >= shown.rounds then CloseRoundPanel(bossId, kRoundPanelLinger) end
end

local function OnBossEnd(bossId)
    CloseRoundPanel(bossId, kRoundPanelLinger)
end

-- The laser boss's cards come with a banner of its gold, which shows itself to its winner alone: they have no flight
-- of their own. Any other boss's cards fly to the seat, and its gold shows where it was caught, so a banner would show
-- them twice. The record's items list what the boss paid: gold as item 1, laser cards by their item ids.
local kCoin, kFirstLaserCard, kLastLaserCard, kLaserBoss = 1, 3106, 3109, 1510

-- The boss has left the field by the time its record comes here: the kind of the fish that died last tells it.
local lastDied = {}

local function OnFishDie(fishId, fishResId)
    lastDied.fishId, lastDied.fishResId = fishId, fishResId
end

local function OnCatchBoss(record)
    if not IsAlive(GameEffect.inst) then return end
    ShowBossRounds(record)
    if lastDied.fishId ~= record.fId or lastDied.fishResId ~= kLaserBoss then return end
    local gold, card, cards = 0, nil, 0
    for _, item in ipairs(record.items) do
        if item.itemId == kCoin then gold = gold + item.itemCount end
        if item.itemId >= kFirstLaserCard and item.itemId <= kLastLaserCard then
            card = card or item.itemId
            cards = cards + item.itemCount
        end
    end
    if not card then return end
    local banner = Asset.LoadPrefab(GameEffect.inst.node, "effect", "laser_card_bigwin"):Get("GameEffectLaserDrop")
    banner.seatId = record.seatId
    banner.gain = gold
    banner.itemId = card - kFirstLaserCard + 1
    banner.itemCount = cards
end

-- A boss's entrance, which the player may skip.
local function OnBossCutScene()
    if IsAlive(GameEffect.inst) then Asset.LoadPrefab(GameEffect.inst.node, "effect", "boss_cut_scene") end
end

HotGame.Main = {}

function HotGame.Main.Start()
    ILRBindings.ListenMessage("room_list", OnRoomList)
    ILRBindings.ListenEvent("login_finish", OnLoginFinished)
    ILRBindings.ListenEvent("fish_die", OnFishDie)
    ILRBindings.ListenMessage("catch_boss", OnCatchBoss)
    ILRBindings.ListenEvent("boss_cg_bgn", OnBossCutScene)
    ILRBindings.ListenEvent("boss_catch_round", OnBossRound)
    ILRBindings.ListenEvent("boss_end", OnBossEnd)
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
