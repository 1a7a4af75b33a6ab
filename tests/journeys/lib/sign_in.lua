-- Takes a game that has just been launched through the login scene.
return function()
    wait_until(function() return sent_count("login") > 0 end, 10, "the platform's sign-in")
    tap("startButton")
    wait_for("MainScene")
    settle()
end
