-- What the server's account holds: counts in its lists of {id, count} pairs, and its units.

local holdings = {}

-- The count of `id` in a list of {id, count} pairs, such as the account's items or consumables; 0 when absent.
function holdings.count(list, id)
    for _, pair in ipairs(list or {}) do
        if pair[1] == id then return pair[2] end
    end
    return 0
end

-- The account's unit of that id among its "heroes" or "soldiers".
function holdings.unit(kind, id)
    for _, unit in ipairs(server_account()[kind]) do
        if unit.id == id then return unit end
    end
end

-- The first of the account's "heroes" or "soldiers" of that model, and of that star if one is given.
function holdings.unit_of(kind, mid, star)
    for _, unit in ipairs(server_account()[kind]) do
        if unit.mid == mid and (not star or unit.star == star) then return unit end
    end
end

-- How many units of that model the account has among its "heroes" or "soldiers".
function holdings.units_of(kind, mid)
    local count = 0
    for _, unit in ipairs(server_account()[kind]) do
        if unit.mid == mid then count = count + 1 end
    end
    return count
end

return holdings
