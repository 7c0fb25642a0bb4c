// The first venue's blocking areas: every place the room, the level and the venue's stories send
// someone to lies outside them and can be reached from the heroine's post; and the first shift,
// played on both roads, walks everyone where the sequences send them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"
#include "engine/tasks/SequenceFiles.h"
#include "engine/walk/Paths.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

using engine::walk::Area;
using engine::walk::Field;
using engine::walk::Point;

class VenueBlockingTest : public ScriptTest {
 protected:
  void enter(const std::string& level) {
    restart(defaultOptions());
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
      load(module);
    ASSERT_TRUE(engine::enterLevel(state(), level)) << printed();
    engine::installSequenceHarness(state());
  }
  void checkPlaces(const std::string& level);
};

// For every day of the venue whose level is there, with what its level adds to the room.
TEST_F(VenueBlockingTest, EveryPlaceSomeoneIsSentToIsFreeAndReachable) {
  int levels = 0;
  for (int day = 1; day <= 10; ++day) {
    const std::string level = "room1_" + std::to_string(day);
    if (!std::filesystem::exists(std::string(MIVELLA_SOURCE_DATA_DIR) + "/script/levels/" + level + ".lua"))
      continue;
    SCOPED_TRACE(level);
    ++levels;
    enter(level);
    checkPlaces(level);
  }
  EXPECT_GE(levels, 1);
}

void VenueBlockingTest::checkPlaces(const std::string& level) {
  // "x y what" per place: work positions, chairs, queue places, entrances, exits, and every
  // point a walk of the day's stories goes to.
  std::string places = str(R"lua((function()
    local out = {}
    local function add(what, p) if type(p) == "table" and p.x then out[#out + 1] = p.x .. " " .. p.y .. " " .. what end end
    for _, d in ipairs(levelDesc.nodes) do
      add("workPos of " .. d.name, d.workPos)
      if d.class == "Chair" then add(d.name, d) end
      for i, q in ipairs(d.queuePositions or {}) do add("queue place " .. i, q) end
    end
    local room = level:getRoom(0)
    for _, side in ipairs({ "entrances", "exits" }) do
      for i, p in ipairs(room[side]) do add(side .. " " .. i, p) end
    end
    for _, s in pairs(animationsDesc) do
      for _, e in pairs(s.list or {}) do
        if e.class == "WalkToTask" then add("a walk of '" .. tostring(s.id) .. "'", e.target) end
      end
    end
    return table.concat(out, "\n")
  end)())lua");
  std::vector<Area> areas;
  const int n = static_cast<int>(num("#level:getRoom(0).blockingAreas"));
  ASSERT_GT(n, 10);
  for (int i = 1; i <= n; ++i) {
    const std::string a = "level:getRoom(0).blockingAreas[" + std::to_string(i) + "].";
    areas.push_back(
        {num(a + "x"), num(a + "y"), num(a + "x") + num(a + "width"), num(a + "y") + num(a + "height")});
  }
  Field field(areas);
  const Point post{num("hero.x"), num("hero.y")};
  std::istringstream in(places);
  std::string line, findings;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Point p;
    std::string what;
    words >> p.x >> p.y;
    std::getline(words, what);
    ++count;
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (areas[i].containsStrictly(p)) findings += what + " lies in area " + std::to_string(i + 1) + "\n";
    if (!field.path(post, p)) findings += what + " cannot be reached\n";
  }
  EXPECT_GT(count, 40);
  EXPECT_EQ(findings, "") << level;
}

// Every walk of the first shift ends where it was sent: exactly at a point, and beside the
// furniture a walk to a table or station goes to.
TEST_F(VenueBlockingTest, TheFirstShiftsWalksArriveWhereTheySendThem) {
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "the tutorial" : "no tutorial");
    enter("room1_1");
    run(R"lua(
      misses, walks = {}, 0
      local areas = level:getRoom(0).blockingAreas
      local finish = classes.WalkToTask.finish
      classes.WalkToTask.finish = function(task, ...)
        local a, t = task.actor, task.target
        -- A walk back to the post gives way to the next task: it need not arrive.
        if type(a) == "table" and not a.__deleted and not task.lockWalk then
          walks = walks + 1
          local p = type(t) == "table" and t.x and t or nil
          if p and (math.abs(a.x - p.x) > 0.01 or math.abs(a.y - p.y) > 0.01) then
            misses[#misses + 1] = a.name .. " at " .. a.x .. "," .. a.y .. " for " .. p.x .. "," .. p.y
          end
          for i, r in ipairs(areas) do
            if a.x > r.x and a.x < r.x + r.width and a.y > r.y and a.y < r.y + r.height then
              misses[#misses + 1] = a.name .. " stands in area " .. i
            end
          end
        end
        return finish(task, ...)
      end
    )lua");
    engine::Autoplayer player(state(), engine::AutoplayPolicy::kGood);
    engine::Input::of(state()).setAutoAnswer(tutorial);
    engine::Engine& e = engine::Engine::of(state());
    const double until = e.time() + 20 * 60 * 1000;
    while (!engine::roadDone(state()) && e.time() < until && state().errors().empty()) player.runFrame();
    EXPECT_TRUE(state().errors().empty()) << printed();
    EXPECT_TRUE(engine::roadDone(state()));
    EXPECT_GT(num("walks"), 20);
    EXPECT_EQ(str("table.concat(misses, '\\n')"), "");
  }
}

}  // namespace
}  // namespace mivella::test
