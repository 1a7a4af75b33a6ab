-- A new player's first play: the intro, the first battle, the name, and every phase to free play.

local board = require("board")
local guide = require("guide")

start{account = "fresh"}
wait_for("GuideTextLayer")
wait(1.5)
shot("intro")
guide.read(5)
wait_for("BattleScene", 10)
wait(1.5)
shot("first-battle")
print(dump(texts()))
