-- Pieces of the rooms' defaults. A defaults file takes them with
--   local shared = dofile("script/rooms/shared/defaults")

local shared = {}

-- A function rows(names, row) that gives each product of `names` its own row of `products`, a
-- copy of `base` (if any) with the fields of `row` over it. Each row owns its lists too: a
-- level that changes one product changes only it.
function shared.productRows(products, base)
  return function(names, row)
    for _, name in ipairs(names) do
      local copy = {}
      for k, v in pairs(base or {}) do
        copy[k] = v
      end
      for k, v in pairs(row) do
        copy[k] = type(v) == "table" and { unpack(v) } or v
      end
      products[name] = copy
    end
  end
end

-- The choices of a piece of furniture that only changes its look: <name>-a to start with, then
-- one upgrade per goal, <name>-b on, each with a tip.
function shared.looks(name, goals)
  local list = { { images = { name .. "-a" } } }
  for i, goal in ipairs(goals) do
    list[#list + 1] = { images = { name .. "-" .. string.char(97 + i) }, icons = { "tip" }, goal = goal }
  end
  return list
end

return shared
