-- The story guests of a table-order event who sit at one table of the level. The table is kept
-- from spawned groups; the guests, seated by the level's opening sequence, are found by name
-- at the first order, hold their hands up while an order waits, and eat or drink what the
-- heroine brings them. `desc` is the level description, whose `eventDesc` gets the hooks.

function tableOrderGuests(desc, tableName, guestNames)
  -- Serving the party is work at the table, which the room's tables of plain service do not
  -- need; half a second unless the room says otherwise.
  for _, node in ipairs(desc.nodes or {}) do
    if node.name == tableName and node.workDuration == nil then
      node.workDuration = 500
    end
  end

  default_old_l_oninitialized = desc.onInitialized
  local kept = default_old_l_oninitialized
  function desc:onInitialized()
    if kept then
      kept(self)
    end
    local tableNode = self:getSpriteExt(tableName)
    if tableNode then
      tableNode.usedInGameplay = false
    end
  end

  local ev = desc.eventDesc

  function ev:initActors()
    if self.guests then
      return
    end
    self.guests = {}
    for _, name in ipairs(guestNames) do
      self.guests[#self.guests + 1] = level:resolveActor(name)
    end
  end

  local function everyGuest(self, animation)
    for _, guest in ipairs(self.guests or {}) do
      if type(guest) == "table" and guest.playAnimation then
        guest:playAnimation(animation, -1)
      end
    end
  end

  function ev:onProductsAddedToOrder(item)
    if not self.tableHintShown then
      self.tableHintShown = true
      self:showHint(item.obj)
    end
    self:initActors()
    everyGuest(self, "order")
    self.eating = false
  end

  function ev:onProductsDelivered(order, matched, owner)
    classes.TableOrderEvent.onProductsDelivered(self, order, matched, owner)
    local tableNode = level:getSpriteExt(tableName)
    if not owner or owner.obj ~= tableNode then
      return
    end
    self.eating = true
    local consume = owner.consumeAnimation or "eat"
    if consume == "eat" or consume == "drink" then
      if tableNode.setPlateState then
        tableNode:setPlateState("busy")
      else
        tableNode.plateState = "busy"
      end
    end
    self:initActors()
    everyGuest(self, consume)
  end
end
