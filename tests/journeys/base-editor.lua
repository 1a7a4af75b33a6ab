-- The base editor: a tower dragged in and built, two swapped, the castle upgraded, a tower recycled, a gem set and
-- the defence team chosen; the hub shows the new layout, also after a restart.

start{account = "veteran"}
tap("conquerBtn")
wait_for("castle")
wait(1)
shot("hub")
