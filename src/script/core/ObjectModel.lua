-- How objects read and write through their class records. The class builder loads this once per
-- state and calls the function it returns for every class it sets up; nothing here is reachable
-- from scripts except through the records.
--
-- The compiler only keeps a metamethod in a trace when it is a plain script function with no
-- loop, that grows no table while it runs and reaches no C function on its fast path. So each
-- class keeps maps from a key to the nearest record holding it (own fields, getters, setters),
-- built whole and rebuilt whole when the generation moves; values are always read afresh from
-- the holder, so a method replaced in place is seen at once.
local compile, globals = ...
local rawget, rawset, type, pairs, setmetatable, getmetatable = rawget, rawset, type, pairs, setmetatable, getmetatable
local error, tostring, unpack, format, concat = error, tostring, unpack, string.format, table.concat

-- Moves on every change that could alter which record answers a key. Changes that add no key
-- (a method replaced in place) need not move it; a key removed is noticed by the read that
-- finds its holder empty.
local generation = { n = 1 }

-- The engine remembers which objects answer a per-frame hook (keys it names in `hooks.keys`)
-- and asks again when `hooks[1]` moves: it moves with the generation, when a function is
-- stored on an object under such a key, and when an object's class is replaced.
local hooks = { 0, keys = {} }
local hookKeys = hooks.keys
local function noteHook(k, v)
  if hookKeys[k] and type(v) == "function" then hooks[1] = hooks[1] + 1 end
end
local function weak()
  return setmetatable({}, { __mode = "k" })
end

-- Records, their getter and setter maps and their step lists: a key added to one of them moves
-- the generation, whether it is added by assignment or by rawset.
local watched = weak()
local function bumpAndSet(t, k, v)
  generation.n, hooks[1] = generation.n + 1, hooks[1] + 1
  rawset(t, k, v)
end

local function watch(t)
  if type(t) ~= "table" or watched[t] then return end
  watched[t] = true
  local meta = getmetatable(t)
  if meta == nil then
    setmetatable(t, { __newindex = bumpAndSet })
  elseif type(meta) == "table" then
    rawset(meta, "__newindex", bumpAndSet)
  end
end

globals.rawset = function(t, k, v)
  if watched[t] and v ~= nil and rawget(t, k) == nil then generation.n, hooks[1] = generation.n + 1, hooks[1] + 1 end
  noteHook(k, v)
  return rawset(t, k, v)
end

globals.setmetatable = function(t, meta)
  local had = type(t) == "table" and getmetatable(t) ~= nil and rawget(t, "__cpp") ~= nil
  local answer = setmetatable(t, meta)
  if had then hooks[1] = hooks[1] + 1 end
  return answer
end

-- The standard steps. Each knows its record and the base's step it was linked to; the maps are
-- built by following those links, so they give what running the steps would give.
local chainOf, chainNext = weak(), weak()
local getterOf, getterNext = weak(), weak()
local setterOf, setterNext = weak(), weak()

local function chainStep(record, base)
  local function step(o, k)
    local v = rawget(record, k)
    if v ~= nil then return v end
    if base ~= nil then return base(o, k) end
  end
  chainOf[step], chainNext[step] = record, base
  return step
end

local function getterStep(record, base)
  local function step(o, k)
    local map = rawget(record, "__getters")
    if type(map) == "table" then
      local get = rawget(map, k)
      if get ~= nil then return (get(o)) end
    end
    if base ~= nil then return base(o, k) end
  end
  getterOf[step], getterNext[step] = record, base
  return step
end

local function setterStep(record, base)
  local function step(o, k, v)
    local map = rawget(record, "__setters")
    if type(map) == "table" then
      local set = rawget(map, k)
      if set ~= nil then
        set(o, v)
        return true
      end
    end
    if base ~= nil then return base(o, k, v) end
    return false
  end
  setterOf[step], setterNext[step] = record, base
  return step
end

-- The general rules: every step in list order.
local function readFrom(o, k, list, first)
  if type(list) ~= "table" then return nil end
  for i = first, #list do
    local step = rawget(list, i)
    if step ~= nil then
      local v = step(o, k)
      if v ~= nil then return v end
    end
  end
  return nil
end

local function writeThrough(o, k, v, list)
  if type(list) == "table" then
    for i = 1, #list do
      local step = rawget(list, i)
      if step ~= nil and step(o, k, v) then return end
    end
  end
  noteHook(k, v)
  rawset(o, k, v)
end

-- A map replaced whole on a record adds no key anywhere, so the maps of a class are checked
-- against the ones they were built from. The check is straight-line code, one comparison per
-- record of the chain, generated once per chain length.
local checkers = {}
local function checker(field, records, maps)
  local n = #records
  if n > 60 then return nil end
  local name = field .. n
  local make = checkers[name]
  if make == nil then
    local params, tests = {}, {}
    for i = 1, n do
      params[i] = format("r%d, m%d", i, i)
      tests[i] = format("rawget(r%d, %q) == m%d", i, field, i)
    end
    make = compile(format("local rawget = ... return function(%s) return function() return %s end end",
      concat(params, ", "), n > 0 and concat(tests, " and ") or "true"))(rawget)
    checkers[name] = make
  end
  local args = {}
  for i = 1, n do
    args[2 * i - 1], args[2 * i] = records[i], maps[i]
  end
  return make(unpack(args, 1, 2 * n))
end

-- Fills map with key -> nearest record along the steps from first; answers false when a step
-- that is not a standard one stands in the chain. With a field name, the keys are those of each
-- record's map of that name, whose tables are noted in records/maps.
local function gather(map, first, of, nextOf, field, records, maps)
  local step = first
  while step ~= nil do
    local record = of[step]
    if record == nil then return false end
    local source = record
    if field then
      source = rawget(record, field)
      local n = #records + 1
      records[n], maps[n] = record, source
      watch(source)
    end
    if type(source) == "table" then
      for k in pairs(source) do
        if map[k] == nil then map[k] = record end
      end
    end
    step = nextOf[step]
  end
  return true
end

local function buildRead(record, c)
  c.gen, c.fast = generation.n, false
  local list = rawget(record, "__index_funcs")
  if type(list) ~= "table" or #list ~= 2 then return end
  watch(list)
  local own, get, records, maps = {}, {}, {}, {}
  local s1, s2 = rawget(list, 1), rawget(list, 2)
  if not gather(own, s1, chainOf, chainNext) then return end
  if not gather(get, s2, getterOf, getterNext, "__getters", records, maps) then return end
  local valid = checker("__getters", records, maps)
  if valid == nil then return end
  c.list, c.s1, c.s2, c.own, c.get, c.valid, c.fast = list, s1, s2, own, get, valid, true
end

local function buildWrite(record, c)
  c.wgen, c.wfast = generation.n, false
  local list = rawget(record, "__newindex_funcs")
  if type(list) ~= "table" or #list ~= 1 then return end
  watch(list)
  local set, records, maps = {}, {}, {}
  local w1 = rawget(list, 1)
  if not gather(set, w1, setterOf, setterNext, "__setters", records, maps) then return end
  local valid = checker("__setters", records, maps)
  if valid == nil then return end
  c.wlist, c.w1, c.set, c.wvalid, c.wfast = list, w1, set, valid, true
end

-- The fast forms: exactly two standard read steps, exactly one standard write step. Anything
-- they cannot vouch for goes to the slow form, which rebuilds the maps and runs every step.
local function fastIndex(record, c, slow)
  return function(o, k)
    local list = rawget(record, "__index_funcs")
    if c.fast and c.gen == generation.n and list == c.list and rawget(list, 1) == c.s1 then
      local holder = c.own[k]
      if holder ~= nil then
        local v = rawget(holder, k)
        if v ~= nil then return v end
      elseif rawget(list, 2) == c.s2 and c.valid() then
        holder = c.get[k]
        if holder ~= nil then
          local get = rawget(rawget(holder, "__getters"), k)
          if get ~= nil then
            local v = get(o)
            if v ~= nil or rawget(list, 3) == nil then return v end
            return readFrom(o, k, list, 3)
          end
        elseif rawget(list, 3) == nil then
          return nil
        end
      end
    end
    return slow(o, k)
  end
end

local function fastNewindex(record, c, slow)
  return function(o, k, v)
    local list = rawget(record, "__newindex_funcs")
    if c.wfast and c.wgen == generation.n and list == c.wlist and rawget(list, 1) == c.w1 and rawget(list, 2) == nil
      and c.wvalid() then
      local holder = c.set[k]
      if holder == nil then
        if hookKeys[k] then noteHook(k, v) end
        rawset(o, k, v)
        return
      end
      local set = rawget(rawget(holder, "__setters"), k)
      if set ~= nil then
        set(o, v)
        return
      end
    end
    return slow(o, k, v)
  end
end

local function slowIndex(record, c)
  return function(o, k)
    if c.fast or c.gen ~= generation.n then buildRead(record, c) end
    return readFrom(o, k, rawget(record, "__index_funcs"), 1)
  end
end

local function slowNewindex(record, c)
  return function(o, k, v)
    if c.wfast or c.wgen ~= generation.n then buildWrite(record, c) end
    return writeThrough(o, k, v, rawget(record, "__newindex_funcs"))
  end
end

-- Copies the base's list (entries 1..n) into the record's own, then puts the record's standard
-- steps first, each linked to the base's step at its place.
local function linkSteps(record, base, name, makers)
  local list = rawget(record, name)
  if type(list) ~= "table" then
    list = {}
    rawset(record, name, list)
  end
  local baseList = base ~= nil and base[name] or nil
  if type(baseList) ~= "table" then baseList = nil end
  if baseList then
    for i = 1, #baseList do
      rawset(list, i, rawget(baseList, i))
    end
  end
  for i = 1, #makers do
    rawset(list, i, makers[i](record, baseList and rawget(baseList, i)))
  end
  watch(list)
end

local function ownMap(record, name)
  local map = rawget(record, name)
  if type(map) ~= "table" then
    map = {}
    rawset(record, name, map)
  end
  watch(map)
  return map
end

local function accessorName(fname, name)
  local kind = type(name)
  if kind == "number" then return tostring(name) end
  if kind ~= "string" then
    error(format("bad argument #1 to '%s' (string expected, got %s)", fname, kind), 3)
  end
  return name
end

-- A function, or a value whose class defines a call operation that is itself callable.
local function callable(f, depth)
  if type(f) == "function" then return true end
  local meta = getmetatable(f)
  if type(meta) ~= "table" or (depth or 0) > 8 then return false end
  local call = rawget(meta, "__call")
  return call ~= nil and callable(call, (depth or 0) + 1)
end

local function nothing() end

-- The functions every record carries for its objects: construction, the base's and the
-- object's own init, and the text form inherited from the base.
local function recordFunctions(record, base)
  rawset(record, "new", function(...)
    local o = setmetatable({ class = record }, record)
    local init = o.init
    if callable(init) then init(o, ...) end
    return o
  end)
  if base == nil then
    rawset(record, "superInit", nothing)
    rawset(record, "classInit", nothing)
    return
  end
  rawset(record, "superInit", function(o, ...)
    local init = base.init
    if callable(init) then init(o, ...) end
  end)
  rawset(record, "classInit", function(o, ...)
    local class = o.class
    if type(class) ~= "table" then return end
    local init = class.init
    if callable(init) then init(o, ...) end
  end)
  if rawget(record, "__tostring") == nil then
    rawset(record, "__tostring", function(o)
      local text = base.__tostring
      if type(text) == "function" then return (text(o)) end
      return type(o)
    end)
  end
end

local function setSide(record, field, name, fn)
  rawset(ownMap(record, field), name, fn)
end

local function link(record, base)
  generation.n, hooks[1] = generation.n + 1, hooks[1] + 1
  -- Class-level fallback: a field the record lacks is read from its base; a write on the
  -- record always stays in it.
  local meta = getmetatable(record)
  if type(meta) ~= "table" then
    meta = {}
    setmetatable(record, meta)
  end
  rawset(meta, "__index", base)
  rawset(meta, "__newindex", bumpAndSet)
  watched[record] = true

  recordFunctions(record, base)
  ownMap(record, "__getters")
  ownMap(record, "__setters")
  linkSteps(record, base, "__index_funcs", { chainStep, getterStep })
  linkSteps(record, base, "__newindex_funcs", { setterStep })

  rawset(record, "setAccessors", function(name, getter, setter)
    name = accessorName("setAccessors", name)
    setSide(record, "__getters", name, getter)
    setSide(record, "__setters", name, setter)
    generation.n, hooks[1] = generation.n + 1, hooks[1] + 1
  end)
  rawset(record, "setGetter", function(name, getter)
    setSide(record, "__getters", accessorName("setGetter", name), getter)
    generation.n, hooks[1] = generation.n + 1, hooks[1] + 1
  end)
  rawset(record, "setSetter", function(name, setter)
    setSide(record, "__setters", accessorName("setSetter", name), setter)
    generation.n, hooks[1] = generation.n + 1, hooks[1] + 1
  end)

  local c = { gen = 0, wgen = 0, fast = false, wfast = false }
  rawset(record, "__index", fastIndex(record, c, slowIndex(record, c)))
  rawset(record, "__newindex", fastNewindex(record, c, slowNewindex(record, c)))
end

return link, hooks
