-- The pieces every venue's layout is built from. A room file starts with
--   local room = dofile("script/rooms/shared/layout")("room1")
-- and adds its nodes in order through the helpers; `room.nodes` is the list it hands to
-- `levelDesc.nodes`. The argument names the sprite section of the room's own props.
--
-- Points given to the helpers are in the room's view, which is the level's space itself unless
-- the room moves it (`room.view`). Work positions are where the worker stands.

return function(section)
  local room = { nodes = {} }
  local left, top, marks = 0, 0, nil

  function room.at(x, y)
    return { x = x, y = y }
  end
  local at = room.at

  -- A point of the view in the level's space.
  function room.inView(x, y)
    return at(left + x, top + y)
  end
  local inView = room.inView

  -- From here on, points are taken in the view whose top left corner lies at (viewLeft,
  -- viewTop) of the level, and every node added gets the fields of `fields`.
  function room.view(viewLeft, viewTop, fields)
    left, top, marks = viewLeft, viewTop, fields
  end

  -- d with the fields of `fields` added or put in place of its own.
  function room.with(d, fields)
    for k, v in pairs(fields or {}) do
      d[k] = v
    end
    return d
  end
  local with = room.with

  function room.node(d)
    room.nodes[#room.nodes + 1] = with(d, marks)
    return d
  end
  local node = room.node

  -- Stations name their product group and slot (productGroup, productSlot); productChoice is
  -- the group's choice in use. A station can be worked from the start from above, facing down,
  -- unless it says otherwise (cookers, bushes and stock buttons do).
  function room.station(d)
    local p = inView(d.x, d.y)
    d.x, d.y = p.x, p.y
    d.class = d.class or "IngredientButton"
    d.productChoice = d.productChoice or 1
    d.initialState = d.initialState or "available"
    d.workDirection = d.workDirection or "down"
    d.workPos = d.workPos or at(d.x, d.y - 120)
    return node(d)
  end
  local station = room.station

  -- A bar of `slots` stations of one group, named <name><slot>, each dx further right and
  -- every odd one dy lower; the first starts the compound, and all are worked from `work`.
  -- `fields` go on every one.
  function room.bar(b)
    for slot = 1, b.slots do
      station(with({
        name = b.name .. slot,
        productGroup = b.group,
        productSlot = slot,
        x = b.x + (slot - 1) * b.dx,
        y = b.y + (slot % 2) * (b.dy or 0),
        mustBeStartOfCompound = slot == 1,
        workPos = inView(b.work[1], b.work[2]),
      }, b.fields))
    end
  end

  -- A cooker with two places: raw food from the source station (slot 1 of the group) goes
  -- onto the cooker, whose places <buttons>1 and <buttons>2 (slot 2), 80 apart about its middle
  -- and 20 above it, cook it. The cooker and its places are worked from 120 above it.
  -- `fields` go on both places.
  function room.cooker(c)
    local p = inView(c.x, c.y)
    local work = { c.x, c.y - 120 }
    station({ name = c.source[1], productGroup = c.group, productSlot = 1, x = c.source[2], y = c.source[3], notifyObjectId = c.name })
    node({
      class = "Cooker",
      name = c.name,
      x = p.x,
      y = p.y,
      button1 = c.buttons .. 1,
      button2 = c.buttons .. 2,
      workPos = inView(work[1], work[2]),
      workDirection = "down",
    })
    for i = 1, 2 do
      station(with({
        name = c.buttons .. i,
        productGroup = c.group,
        productSlot = 2,
        x = c.x - 40 + (i - 1) * 80,
        y = c.y - 20,
        prepareDuration = c.prepareDuration,
        decayDelay = c.decayDelay,
        isOvenProduct = true,
        initialState = "inactive",
        workPos = inView(work[1], work[2]),
      }, c.fields))
    end
  end

  -- A tap: a cup or glass is filled at the tap (slot 1 of the group) and stands ready at the
  -- done station (slot 2) once the tap's cooker, worked from `work`, has filled it.
  function room.tap(t)
    local tapName, doneName = t.tap[1], t.done[1]
    local cookerName = tapName .. "_cooker"
    local p = inView(t.cooker[1], t.cooker[2])
    station({ name = tapName, class = "TapButton", productGroup = t.group, productSlot = 1, x = t.tap[2], y = t.tap[3], notifyObjectId = cookerName })
    node({
      class = "Cooker",
      name = cookerName,
      x = p.x,
      y = p.y,
      button1 = doneName,
      cookerButton = tapName,
      workPos = inView(t.work[1], t.work[2]),
      workDirection = "down",
    })
    station({
      name = doneName,
      productGroup = t.group,
      productSlot = 2,
      x = t.done[2],
      y = t.done[3],
      prepareDuration = t.prepareDuration,
      decayDelay = t.decayDelay,
      initialState = "inactive",
    })
  end

  -- The counter, its queue's places from the first on, and the register beside it that checks
  -- out the counter's guests. Both are worked from 100 units off their side `facing` ("up":
  -- from below, the default; "down": from above).
  local function sideOf(x, y, facing)
    return inView(x, facing == "down" and y - 100 or y + 100)
  end
  function room.counter(x, y, queue, facing)
    local places = {}
    for i, q in ipairs(queue) do
      places[i] = inView(q[1], q[2])
    end
    local p = inView(x, y)
    return node({
      class = "Counter",
      name = "counter",
      x = p.x,
      y = p.y,
      queuePositions = places,
      workPos = sideOf(x, y, facing),
      workDirection = facing or "up",
    })
  end
  function room.register(x, y, facing)
    local p = inView(x, y)
    return node({
      class = "CashRegister",
      name = "register",
      x = p.x,
      y = p.y,
      counter1 = "counter",
      workPos = sideOf(x, y, facing),
      workDirection = facing or "up",
    })
  end

  -- Seats laid out about a table, each {dx, dy, direction} from its middle.
  room.twoSeats = { { -95, 0, "right" }, { 95, 0, "left" } }
  room.fourSeats = { { -100, -20, "right" }, { 100, -20, "left" }, { -100, 50, "right" }, { 100, 50, "left" } }

  -- A table of n seats and its chairs, named by the chair rule (<table>_chair<i>), all worked
  -- from below; `fields` go on the table.
  function room.tableWithChairs(name, x, y, seats, fields)
    local p = inView(x, y)
    node(with({
      class = "Table",
      name = name,
      x = p.x,
      y = p.y,
      numChairs = #seats,
      workPos = at(p.x, p.y + 130),
      workDirection = "up",
      floaterPosition = at(p.x, p.y - 120),
    }, fields))
    for i, seat in ipairs(seats) do
      node({
        class = "Chair",
        name = name .. "_chair" .. i,
        table = name,
        x = p.x + seat[1],
        y = p.y + seat[2],
        direction = seat[3],
        workPos = at(p.x, p.y + 130),
        workDirection = "up",
      })
    end
  end

  -- The heroine at her post, facing down.
  function room.heroine(x, y)
    local p = inView(x, y)
    return node({
      class = "MivCharacter",
      name = "wrenna",
      traits = "wrenna",
      baseAnimation = "wrenna",
      defaultSection = "wrenna",
      x = p.x,
      y = p.y,
      direction = "down",
    })
  end

  -- A sprite of the room's own section drawn with the animation of its name; `fields` may add
  -- to it or override its defaults.
  function room.prop(name, x, y, fields)
    local p = inView(x, y)
    return node(with({ class = "SpriteExt", name = name, baseAnimation = name, defaultSection = section, x = p.x, y = p.y }, fields))
  end

  return room
end
