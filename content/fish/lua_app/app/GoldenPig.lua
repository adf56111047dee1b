-- The golden pig's catch at the table: the wheel opens where the pig died, for the seat that caught it, and the
-- lucky panel claims the catch's settle box.
local cjson = require "cjson"

local PigCatch = {}

-- The pig among the fish.
PigCatch.fishResId = 1701

-- The pig's last catch at each seat: its settle box.
local boxes = {}

-- catch_success: reason, seatId, bulletId, fishId, items, weaponId, recovery, boxId
local function OnCatch(args)
    local seatId, fishId, boxId = args[2], args[4], args[8]
    local view = GameView.inst
    if not view or not IsAlive(view) or view:GetFishResID(fishId) ~= PigCatch.fishResId then return end
    boxes[seatId] = boxId or 0
    LuaUtils.TriggerEvent("game_pig_die", {fishId})
end

local function OnKillReward(text)
    local result = (cjson.decode(text) or {}).result or {}
    if (result.code or 0) ~= 0 or not result.seatId then return end
    GoldenPig.inst.goldPigBoxId = boxes[result.seatId] or 0
    boxes[result.seatId] = nil
    LuaUtils.TriggerEvent("game_pig_slot", {result.seatId})
end

function PigCatch.Start()
    LuaUtils.ListenEvent("catch_success", OnCatch)
    LuaUtils.ListenMessage("game_golden_pig_kill_reward", OnKillReward)
end

return PigCatch
