// The story of the first slot as data: its two sequence files are well-formed descriptions
// whose trees name only entries that exist, and every line they show has a text in every
// language.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tasks/SequenceFiles.h"
#include "engine/text/Text.h"
#include "support/ScriptTest.h"

using mivella::engine::languageCodes;
using mivella::test::ScriptTest;

namespace {

const char* const kLevels[] = {"room1_1", "room6_livingroom_intro"};

class VenueStoriesTest : public ScriptTest {
 protected:
  // The text ids that a level's sequences show, after its file has been run.
  std::set<std::string> shownIds() {
    std::set<std::string> ids;
    auto list = state().global("animationsDesc");
    for (const auto& key : list.sortedKeys()) {
      auto entries = list.get(key.toNumber()).get("list");
      for (const auto& e : entries.sortedKeys()) {
        auto id = entries.get(e.toNumber()).get("textId");
        if (id.isString()) ids.insert(id.toString());
      }
    }
    return ids;
  }
};

TEST_F(VenueStoriesTest, BothSequenceFilesBuildAsStoryDescriptions) {
  for (const char* level : kLevels) {
    SCOPED_TRACE(level);
    restart("en");
    for (const char* module :
         {"script/objects/Object", "script/ControlTasks", "script/ActorTasks", "script/PresentationTasks",
          "script/ScreenTasks", "script/MotionTasks", "script/EffectTasks", "script/TaskSystem"})
      load(module);
    ASSERT_GT(mivella::engine::loadSequenceFile(state(), level), 0);
    run(R"lua(
      out = {}
      local function note(fmt, ...) out[#out + 1] = string.format(fmt, ...) end
      local ids = {}
      for idx, d in pairs(animationsList) do
        local where = tostring(d.id)
        if d.class ~= "TasksAnimation" or d.idx ~= idx then note("%s: class or idx wrong", where) end
        if type(d.id) ~= "string" or ids[d.id] then note("%s: id missing or twice", where) end
        ids[d.id or ""] = true
        for _, a in ipairs(d.actors or {}) do
          if type(a) ~= "string" then note("%s: an actor is no name", where) end
        end
        local named = {}
        local function walk(tree)
          for _, item in ipairs(tree) do
            if type(item) == "table" then
              walk(item)
            elseif d.list[item] == nil then
              note("%s: the tree names entry %s, which does not exist", where, tostring(item))
            elseif named[item] then
              note("%s: entry %d stands twice in the tree", where, item)
            else
              named[item] = true
            end
          end
        end
        walk(d.tree or {})
        for n, e in pairs(d.list) do
          if not named[n] then note("%s: entry %d never plays", where, n) end
          if not classes[e.class] then note("%s: entry %d has no task class %s", where, n, tostring(e.class)) end
        end
        if taskSystem:getAnimationDesc(d.id) ~= d then note("%s: not found by its id", where) end
      end
    )lua");
    EXPECT_EQ(str("table.concat(out, '\\n')"), "");
  }
}

TEST_F(VenueStoriesTest, TheStoryLevelEndsWithNextLevelAndTheTutorialAsksFirst) {
  load("script/animations/room6_livingroom_intro_animations");
  EXPECT_EQ(
      str("(function() local d = animationsDesc[1] local t = d.tree return d.list[t[#t]].trigger end)()"),
      "nextLevel");
  run("animationsDesc = {}");
  load("script/animations/room1_1_animations");
  // The opening scene closes with the yes/no question the level script answers.
  EXPECT_TRUE(
      truth("(function() local d = animationsDesc[2] local last = d.list[d.tree[#d.tree]] "
            "return last.class == 'MessageTask' and last.msgType == 'yesno' and "
            "last.dialogId == 'TUTORIAL_QUESTION' end)()"));
  // Both roads meet in the closing sequence, which starts the shift.
  EXPECT_TRUE(
      truth("animationsDesc[28461].list[2].trigger == 'animation' and "
            "animationsDesc[28461].list[2].name == 'onTutorialEnd'"));
  EXPECT_EQ(str("animationsDesc[7].list[2].trigger"), "startShift");
}

// Every line the two levels show, in all seven languages: story ids in the first episode's
// table, the tutorial's in the interface texts.
TEST_F(VenueStoriesTest, EveryLineTheFirstSlotShowsHasATextInEveryLanguage) {
  std::set<std::string> ids;
  for (const char* level : kLevels) {
    run("animationsDesc = {}");
    load(std::string("script/animations/") + level + "_animations");
    auto shown = shownIds();
    ids.insert(shown.begin(), shown.end());
  }
  EXPECT_EQ(ids.size(), 40u);  // 21 story lines, the question and 18 tutorial lines
  const std::regex storyId("EP1_D0[01]_DAY_(START|END)[1-9][0-9]*");
  std::set<std::string> storyIds;
  for (const auto& id : ids)
    if (std::regex_match(id, storyId)) storyIds.insert(id);
  EXPECT_EQ(storyIds.size(), 21u);

  for (const auto& lang : languageCodes()) {
    SCOPED_TRACE(lang);
    restart(lang);
    run("texts = {}");
    load("script/Room1_Text");
    std::set<std::string> table;
    auto texts = state().global("texts");
    for (const auto& key : texts.sortedKeys()) table.insert(key.toString());
    EXPECT_TRUE(std::includes(table.begin(), table.end(), storyIds.begin(), storyIds.end()))
        << "the table holds the lines these levels show";
    load("script/Text");
    for (const auto& id : ids) {
      auto text = state().global("texts").get(id);
      EXPECT_TRUE(text.isString() && !text.toString().empty()) << id;
    }
  }
}

// The tables are plain assignments with a speaker's note, one per line, as writers keep them.
TEST_F(VenueStoriesTest, StoryTablesHoldOnlyAssignmentsOfOneLineTexts) {
  const std::regex line(R"re(texts\["EP1_[A-Za-z0-9_]+"\] = "[^"\\]*" -- [a-z0-9_]+)re");
  for (const auto& lang : languageCodes()) {
    std::ifstream in(std::string(MIVELLA_SOURCE_DATA_DIR) + "/" + lang + ".lproj/script/Room1_Text.lua");
    ASSERT_TRUE(in) << lang;
    std::string text;
    while (std::getline(in, text)) {
      if (text.empty() || text.rfind("--", 0) == 0) continue;
      EXPECT_TRUE(std::regex_match(text, line)) << lang << ": " << text;
    }
  }
}

}  // namespace
