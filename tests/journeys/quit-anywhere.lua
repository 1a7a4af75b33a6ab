-- Quitting leaves nothing behind that runs after what it needs: the game ends cleanly from the login menu, the home
-- page and every screen that the home page opens, whichever of them holds scripts or listeners at that moment.

local screens = {
    "actButton", "act1_icon", "taskButton", "missionButton", "attendanceButton", "mailButton", "suppliesButton",
    "materialsButton", "gearButton", "optionsShowBtn", "bagBtn", "shopBtn", "altarBtn", "conquerBtn", "campaignBtn",
    "ui_circle_button_handbook", "ui_circle_button_friend", "deployBtn", "hero", "soldier0",
}

launch{account = "veteran"}
wait_for("startButton")
quit()

restart()
wait_for("HomeContent")
quit()

for _, button in ipairs(screens) do
    restart()
    wait_for("HomeContent")
    tap(button)
    wait(1)
    quit()
end
