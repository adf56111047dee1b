-- The fish game's scripts. The bridge runs this file once, then calls Main.
FishLua = FishLua or {}
FishLua.insts = FishLua.insts or {}

local Welcome = require "app/Welcome"
local Equipment = require "app/Equipment"
local Activity = require "app/Activity"
local PigCatch = require "app/GoldenPig"

function Main()
    Welcome.Start()
    Equipment.Start()
    Activity.Start()
    PigCatch.Start()
end
