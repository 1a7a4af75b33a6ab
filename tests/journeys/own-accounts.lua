-- The game's own accounts: a guest who registers, a wrong and a right password, and how the password is kept.

local function fill(name, password)
    tap("mailInput")
    enter(name)
    tap("passwordInput")
    enter(password)
end

local function dismiss(notice)
    wait_for(notice)
    tap("OK")
end

local function signed_in_uid() return last_reply("login"):match("^login;0;(%d+)") end

launch{own_accounts = true}
wait_until(function() return sent_count("login") == 2 end, 10, "the guest's second sign-in")
settle()
assert_equal(sent_count("register"), 1)
local guest = assert(signed_in_uid())
assert(not setting("QOVRPassword") or setting("QOVRPassword") == "", "a guest's password is not stored")

tap("Account")
tap("regBtn")
for _, typed in ipairs{{"sixteen-letters!", "x", "Enter a name"}, {"a;b", "x", "Enter a name"}, {"ada", "a:b", "Enter a password"}} do
    fill(typed[1], typed[2])
    tap("regBtn")
    dismiss(typed[3])
end
assert_equal(sent_count("alterusername"), 0)

fill("ada", "opensesame")
shot("register")
reply("alterusername", "alterusername;9")
tap("regBtn")
assert(sees("New account") and sent_count("login") == 2, "only code 0 is a success")
wait(1)
tap("regBtn")
wait_for("Signed in as ada")
assert_equal(signed_in_uid(), guest, "the guest's account got the name")
assert(not setting("QOVRPassword"):find("opensesame"))

relaunch()
wait_for("Signed in as ada")
tap("Account")
shot("login")
tap("loginBtn")
dismiss("already signed in")
fill("grace", "guess")
tap("loginBtn")
dismiss("do not match")
tap("cancelBtn")
tap("startButton")
wait_until(function() return scene() == "MainScene" end, 10, "the home scene")
assert_equal(signed_in_uid(), guest, "the failed attempt put the earlier account back")

relaunch{settings = {QOVRPassword = "stale"}}
dismiss("do not match")
tap("Account")
fill("ada", "opensesame")
tap("loginBtn")
wait_for("Signed in as ada")

relaunch{settings = {QOVRPassword = "opensesame"}}
wait_for("Signed in as ada")
assert(not setting("QOVRPassword"):find("opensesame"), "a clear password is read, and then sealed")
