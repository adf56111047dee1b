-- Opens the equipment window when the lobby's or the table's cannon button asks for it, on the forge page when
-- that is what was asked for and the weapon has reached it.
local Equipment = {}

local function OnShowEquipment(tab)
    Equip.showForge = (tab == "forge")
    UIPopup.Load("ui_lobby", "gun", true)
end

function Equipment.Start()
    LuaUtils.ListenEvent("evt_show_equipment", OnShowEquipment)
end

return Equipment
