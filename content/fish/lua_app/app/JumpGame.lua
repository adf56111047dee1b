-- The jumping game, as a page of the activity window. The chick stands on a box; holding the play area charges the
-- jump and letting go jumps. The page's JumpMain does the charge and the jump; this script lays the boxes out, says
-- which box the chick stands on, switches the input and keeps the score. A game is five jumps, or a miss; then
-- "Play again" starts the next one on the same page.
local JumpGame = {}

JumpGame.jumps = 5
-- How far the next box may stand, in the world's units; the jump reaches 0.23 to 0.42.
JumpGame.nearest = 0.25
JumpGame.farthest = 0.38
-- Half a box's width: the chick must land within it.
JumpGame.reach = 0.08

local page, main, world, boxes, template, scoreText, resultText, again = nil, nil, nil, nil, nil, nil, nil, nil
local current, following = nil, nil
local startX = 0
local worldAt, chickAt, chickTurn = nil, nil, nil
local score = 0
local listening = false

local function Place(x)
    local box = template:Clone(boxes)
    box.name = "box_" .. (boxes.childCount)
    box.active = true
    local at = box.localPosition
    box.localPosition = {x = x, y = at.y, z = at.z}
    return box
end

local function ShowScore()
    scoreText.text = tostring(score)
end

local function End(text)
    JumpMain.EnableInputState(false)
    resultText.node.active = true
    resultText.text = Config.StrFormat(text, {score})
    again.active = true
end

-- A new game: two boxes, the chick on the first, the world where it began.
local function NewGame()
    resultText.node.active = false
    again.active = false
    score = 0
    ShowScore()
    current = Place(0)
    following = Place(JumpGame.nearest + math.random() * (JumpGame.farthest - JumpGame.nearest))
    JumpMain.BoxState(current)
    JumpMain.LineInputState(true)
    JumpMain.EnableInputState(true)
end

local function OnAgain()
    if not page or not IsAlive(page) then return end
    GAction.StopAllActions(main.xiaojiMove)
    GAction.StopAllActions(world)
    for i = boxes.childCount - 1, 0, -1 do boxes:Child(i):Destroy() end
    main.xiaojiMove.siblingIndex = world.childCount - 1
    main.xiaojiMove.localPosition = chickAt
    main.xiaojiRotation.localEuler = chickTurn
    world.localPosition = worldAt
    NewGame()
end

local function OnJumpOver()
    if not page or not IsAlive(page) then return end
    local x = main.xiaojiMove.localPosition.x
    if math.abs(x - following.localPosition.x) > JumpGame.reach then
        local at = main.xiaojiMove.localPosition
        -- It falls behind the boxes, down the gap beside them.
        main.xiaojiMove.siblingIndex = 0
        GAction.RunAction(main.xiaojiMove, GAction.MoveTo(0.4, {x = at.x, y = at.y - 0.3, z = at.z}))
        End(score == 1 and "string_jump_over_one" or "string_jump_over")
        return
    end
    score = score + 1
    ShowScore()
    current = following
    JumpMain.BoxState(current)
    if score >= JumpGame.jumps then
        End("string_jump_done")
        return
    end
    following = Place(current.localPosition.x + JumpGame.nearest + math.random() * (JumpGame.farthest - JumpGame.nearest))
    -- The world slides so that the chick comes back to where the game began on the screen.
    local at = world.localPosition
    GAction.RunAction(world, GAction.MoveTo(0.3, {x = startX - current.localPosition.x * world.localScale.x, y = at.y, z = at.z}))
    JumpMain.EnableInputState(true)
end

function JumpGame.Start(node)
    page = node
    local area = node:Find("area")
    main = area:Get("JumpMain")
    world = area:Find("world")
    boxes = world:Find("boxes")
    template = world:Find("box")
    startX = world.localPosition.x
    worldAt = world.localPosition
    chickAt = main.xiaojiMove.localPosition
    chickTurn = main.xiaojiRotation.localEuler
    scoreText = node:Find("score/num"):Get("Text")
    resultText = node:Find("result"):Get("Text")
    again = node:Find("again")
    again:Get("Button").onClick:Add(OnAgain)
    NewGame()
    if not listening then
        listening = true
        LuaUtils.ListenEvent("evt_jump_jump_over", OnJumpOver)
    end
end

return JumpGame
