-- Finds the way through the altar's camps.

local altar = {}

-- From the home page: the soldiers' sale, scrolled to its end, with the Training Chick picked for sale.
function altar.offer_training_chick()
    tap("altarBtn")
    wait(1.5)
    tap("soldiersTab")
    wait(1.5)
    tap("sellButton")
    wait(1.5)
    drag(160, 100, 160, 440)
    wait(1)
    tap("Training Chick")
    wait_for("450")
end

return altar
