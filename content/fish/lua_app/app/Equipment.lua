-- Opens the equipment window when the lobby's or the table's cannon button asks for it, on the forge page when
-- that is what was asked for and the weapon has reached it; and the preview of a wing behind a cannon when the wing
-- page asks for it.
local Equipment = {}

-- An event's listener gets the list of its arguments.
local function OnShowEquipment(args)
    Equip.showForge = (args[1] == "forge")
    UIPopup.Load("ui_lobby", "gun", true)
end

local function OnShowPreview(args)
    local window = UIPopup.Load("ui_lobby", "equipment_preview", true)
    if not window then return end
    -- A preview whose ids are set before it starts loads them itself: the wing shows, then the cannon fires.
    local preview = window:Find("anchor/window_body/stage"):Get("EquipmentCombine")
    preview.wingId = args[1]
    preview.cannonId = args[2]
end

function Equipment.Start()
    LuaUtils.ListenEvent("evt_show_equipment", OnShowEquipment)
    LuaUtils.ListenEvent("evt_show_equipment_preview", OnShowPreview)
end

return Equipment
