/*
 * Checks a room's layout from inside Lua. The chunk defines global functions that read levelDesc
 * and classes and append a line for each problem to the shared list out, which findings() joins
 * and empties. They look those globals up when called, not when defined, so the walk can be added
 * before the room's files run, as enterRoom does. A test enters a room, calls the checks it wants
 * and then reads the findings.
 */
#include "support/RoomWalk.h"

namespace mivella::test {

namespace {

// A group's slot count is the highest image index among its choices: with images at 1 and 2 in one
// choice and 1 and 3 in another, slots 1 to 3 must each have a node. Link keys match whole names,
// so button12 is a link and buttons is not; a new kind of link must be added to isLink or it goes
// unchecked. A node table1 with numChairs 2 needs table1_chair1 and table1_chair2, both of class
// Chair. A node without a clickable field counts as clickable, so it needs a work position and
// direction unless its class is exempt.
const char* const kRoomWalk = R"lua(
  out = {}
  function note(fmt, ...) out[#out + 1] = string.format(fmt, ...) end
  function findings() local s = table.concat(out, "\n") out = {} return s end
  function nodeNamed(name)
    for _, n in ipairs(levelDesc.nodes or {}) do if n.name == name then return n end end
  end

  -- wanted: name -> what names it
  function noteAbsent(wanted)
    for name, why in pairs(wanted) do
      if not nodeNamed(name) then note("%s (named by %s) is not in the room", name, why) end
    end
  end

  -- The cast of a room's stories stands in it or is made from its character type.
  function noteAbsentCast(names)
    for _, n in ipairs(names) do
      if not nodeNamed(n) and not levelDesc.characterTypes[n] then note("no character %s", n) end
    end
  end

  function noteEmptySlots()
    for group, list in pairs(levelDesc.productGroups) do
      local slots = 0
      for _, choice in ipairs(list) do for slot in pairs(choice.images) do slots = math.max(slots, slot) end end
      for slot = 1, slots do
        local found = false
        for _, n in ipairs(levelDesc.nodes) do
          if n.productGroup == group and n.productSlot == slot then found = true end
        end
        if not found then note("no object fills slot %d of %s", slot, group) end
      end
    end
  end

  -- The keys by which a node names another one: its cooker, buttons, items, carts, counter.
  local function isLink(key)
    if type(key) ~= "string" then return false end
    for _, pattern in ipairs({ "^button%d+$", "^item%d+$", "^cart%d+$", "^smallCart%d+$", "^ingredientToAttend%d+$" }) do
      if key:match(pattern) then return true end
    end
    return ({ notifyObjectId = true, counter1 = true, cookerButton = true, restockerObjectName = true,
              ropeObjectID = true })[key] == true
  end

  function noteNodeFaults()
    local seen = {}
    for i, n in ipairs(levelDesc.nodes) do
      if type(n.name) ~= "string" then
        note("node %d has no name", i)
      elseif seen[n.name] then
        note("%s stands twice", n.name)
      end
      if n.name ~= nil then seen[n.name] = true end
      if type(n.class) ~= "string" or not classes[n.class] or type(n.x) ~= "number" or type(n.y) ~= "number" then
        note("%s needs a known class and a position", tostring(n.name))
      end
      -- what a worker is sent to needs a place to stand and a way to face; what cannot be
      -- clicked is never worked
      if n.class ~= "SpriteExt" and n.class ~= "MivCharacter" and n.clickable ~= false then
        if not (n.workPos and type(n.workPos.x) == "number" and type(n.workPos.y) == "number") then
          note("%s has no work position", n.name)
        end
        if not ({ up = true, down = true, left = true, right = true })[n.workDirection] then
          note("%s has no work direction", n.name)
        end
      end
      -- tables and rides seat on chairs named by the chair rule
      for c = 1, n.numChairs or 0 do
        local chair = nodeNamed(n.name .. "_chair" .. c)
        if not chair or chair.class ~= "Chair" then note("%s lacks its chair %d", n.name, c) end
      end
      for key, v in pairs(n) do
        if isLink(key) and not nodeNamed(v) then note("%s.%s names %s, which is not in the room", n.name, key, tostring(v)) end
      end
    end
    local room = levelDesc.rooms and levelDesc.rooms[levelDesc.areaId]
    if not (room and #room.entrances > 0 and #room.exits > 0) then note("the room has no way in or out") end
  end
)lua";

}  // namespace

// The base SetUp comes first because it creates the state that the loads and the walk run in.
void RoomTest::SetUp() {
  ScriptTest::SetUp();
  load("script/Main");
  load("script/Values");
  addWalk();
}

// The restart drops every global, the walk included, so all of it is loaded again before the room.
// The room name is pasted into a single-quoted Lua string and must hold no quote or backslash.
void RoomTest::enterRoom(const std::string& room) {
  restart("en");
  load("script/Main");
  load("script/Values");
  addWalk();
  run("doRoomFiles('" + room + "')");
}

// Running the chunk again also sets out to a new list, so findings not yet read are lost.
void RoomTest::addWalk() { run(kRoomWalk); }

}  // namespace mivella::test
