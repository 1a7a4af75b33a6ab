-- Calls the driver's C++ side, raising what it throws.
return function(name, arguments)
    local succeeded, result = native(name, arguments)
    if not succeeded then error(result, 0) end
    return result
end
