#pragma once
// The tests over a venue's room share one walk over its layout, run in the script state as Lua.
//
// It defines `note(fmt, ...)` (one finding), `findings()` (the findings so far, one a line,
// cleared), `nodeNamed(name)` (the node of levelDesc.nodes of that name), and checks that note
// what they find:
// - `noteAbsent(wanted)`: a wanted name (name -> who names it) that no node has;
// - `noteAbsentCast(names)`: a character neither in the room nor a character type;
// - `noteEmptySlots()`: a slot of a product group that no node fills;
// - `noteNodeFaults()`: a node without a name of its own, a known class or a position, a worked
//   node without a work position or direction, a seat without its chairs, a link to a node
//   that is not there, and a room without a way in or out.

#include <string>

#include "support/ScriptTest.h"

namespace mivella::test {

class RoomTest : public ScriptTest {
 protected:
  // A started state with script/Main, script/Values and the walk.
  void SetUp() override;
  // A fresh state as SetUp leaves it, with the room's files run (doRoomFiles).
  void enterRoom(const std::string& room);
  // The walk's functions, added to the state as it stands.
  void addWalk();
  std::string findings() { return str("findings()"); }
};

}  // namespace mivella::test
