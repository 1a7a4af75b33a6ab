-- The trial tower: its tables, a floor won, the instant trial with its wait, a reset and a revive.

local function enter_tower()
    tap("campaignBtn")
    wait(1)
    tap("ud_map_trial1_0.png")
    wait_for("trialFloor")
end

local function fight()
    tap("trialFloor")
    tap("startBattle")
end

start{account = "veteran"}
-- Nicknames travel escaped; the ranking shows them as they were typed.
edit_account({nickname = "Orrinx39s Own"}, "Orrin")
enter_tower()
assert(sees("Floor 3") and sees("2 left"))
shot("tower")

tap("ui_circle_button_rank")
wait_for("ui_pvp_rank_index1.png")
wait(1)
assert(sees("Your record: floor 5") and sees("Your rank: 6"))
assert(sees("Orrin's Own") and not sees("Orrinx39s Own"))
shot("ranking")
tap("close")
wait_gone("TrialRankPopup")
tap("ui_circle_button_bonus_preview")
wait_for("Skill Scroll")
wait(1)
shot("rewards")
tap("close")
wait_gone("TrialRewardPopup")

-- A floor won, with a stranger's hero, who may then be asked to become a friend.
edit_account({states = {friends = {friends = {}}}})
fight()
play_battle{skills = true}
tap("confirmMenu")
wait_for("friend request")
tap("cancel")
wait_for("Floor 4")
assert_equal(server_account().states.trial.floor, 4)

-- The instant trial: a short reply starts nothing, and the wait blocks all else.
reply("instanttrial", "instanttrial;0")
tap("ui_circle_button_sweep")
tap("confirm")
wait(2)
assert(not sees("Climbing"))
tap("ui_circle_button_sweep")
tap("confirm")
wait_for("Climbing 00:00:5")
shot("waiting")
tap("trialFloor")
tap("ui_circle_button_reset")
wait_for("Your team is still climbing.")
assert_equal(sent_count("battlestart"), 1)
advance_time(60)
wait_for("Floor 6")
assert(not sees("Climbing"))
tap("ui_circle_button_sweep")
tap("confirm")
wait_for("You are at your record already.")

-- A reset, which lasts.
tap("ui_circle_button_reset")
tap("confirm")
wait_for("Floor 1")
assert(sees("1 left"))
restart()
enter_tower()
assert(sees("Floor 1") and sees("1 left"))

-- On the top floor a hero who stands idle falls, and is revived.
restart{edit = {states = {trial = {floor = 10, best = 9}}, consumables = {}}}
enter_tower()
local diamonds = server_account().diamonds
fight()
wait_for("NormalPopup", 170)
shot("revive")
tap("confirm")
wait_until(function() return sent_count("trialrelive") == 1 and not probe.board().paused end, 10, "the revive")
assert(server_account().diamonds < diamonds)
