// The first episode's levels as data, each entered under --strict: its sequences build, every
// name they look up exists in the level, every line they show has a text in all seven
// languages, every picture, animation and sound they play is in the catalogue, and only the
// sequences that must leave the level fire "nextLevel". Then whole slots autoplayed to the map.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "support/Program.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::engine::languageCodes;
using mivella::test::runProgram;
using mivella::test::ScriptTest;

struct Level {
  const char* id;
  const char* leaves;  // the sequence that fires "nextLevel", or "" when none may
};

const Level kLevels[] = {
    {"room6_livingroom_intro", "preShift"},
    {"room1_1", ""},
    {"room1_2", ""},
    {"room1_3", ""},
    {"room1_4", "postShift"},
    {"room6_livingroom_story_1", "preShift"},
    {"room1_5", ""},
    {"room6_livingroom_story_2", "preShift"},
    {"room1_6", ""},
    {"room1_7", ""},
    {"room1_8", ""},
    {"room6_livingroom_story_1_9_1", "preShift"},
    {"room1_9", ""},
    {"room1_10", "postShift"},
    {"room6_livingroom_story_3", "preShift"},
    {"room1_challenge1", ""},
    {"room1_challenge2", ""},
    {"room1_challenge3", ""},
    {"room1_challenge4", ""},
    {"room1_challenge5", ""},
};

// Enters the level in a started state and prints, line by line, what its sequences use:
// "NEED id:section" (a resource), "TEXT id", "LEAVES seqId", and "MISSING" or "TREE" lines for
// names and trees that do not hold; "DONE id" at the end.
const char* const kSurvey = R"lua(
local function out(kind, text) print(kind .. " " .. text) end
if not headless.enterLevel(id) then out("MISSING", "level " .. id) return end
local types = levelDesc.characterTypes or {}
for n, d in pairs(animationsList or {}) do
  local where = id .. "/" .. tostring(d.id) .. ": "
  if d.class ~= "TasksAnimation" or d.idx ~= n then out("TREE", where .. "class or idx") end
  if taskSystem:getAnimationDesc(d.id) ~= d then out("TREE", where .. "not found by its id") end
  -- what each actor string of the description names: its name and its graphics
  local known = {}
  -- the guests a spawn of the level names, who exist once their group has come
  for _, entry in ipairs((levelDesc.trigger or {}).triggers or levelDesc.triggers or {}) do
    for _, c in ipairs(type(entry.customers) == "table" and entry.customers or {}) do
      if type(c) == "table" and c.name then known[c.name] = (types[c.traits or ""] or {}).baseAnimation or false end
    end
  end
  for _, a in ipairs(d.actors or {}) do
    if a:sub(1, 1) == "{" then
      local t = tryParse(a)
      if type(t) ~= "table" or not t.name then out("MISSING", where .. "actor text " .. a) else
        local base = t.baseAnimation or (types[t.traits or ""] or {}).baseAnimation
        known[t.name] = base or false
      end
    else
      known[a] = false
    end
  end
  local function base(name)
    local sprite = level:getSpriteExt(name)
    if sprite then return sprite.baseAnimation, sprite.defaultSection end
    if known[name] then return known[name], known[name] end
    local t = types[name]
    return t and (t.baseAnimation or name), t and (t.baseAnimation or name)
  end
  local function need(name)
    local b, section = base(name)
    if not b then return nil end
    local sprite = level:getSpriteExt(name)
    if sprite == nil or sprite.className == "MivCharacter" then
      out("NEED", "default:" .. b)
    else
      out("NEED", b .. ":" .. section)
    end
    return section
  end
  local function exists(name)
    return known[name] ~= nil or level:getSpriteExt(name) ~= nil
  end
  for a in pairs(known) do
    if not exists(a) and not types[a] and known[a] == false then out("MISSING", where .. "actor " .. a) end
    need(a)
  end
  local named = {}
  local function walk(tree)
    for _, item in ipairs(tree) do
      if type(item) == "table" then
        walk(item)
      elseif d.list[item] == nil then
        out("TREE", where .. "the tree names entry " .. tostring(item))
      elseif named[item] then
        out("TREE", where .. "entry " .. item .. " twice in the tree")
      else
        named[item] = true
      end
    end
  end
  walk(d.tree or {})
  for k, e in pairs(d.list) do
    local at = where .. "entry " .. k .. ": "
    if not named[k] then out("TREE", at .. "never plays") end
    if not classes[e.class] then out("TREE", at .. "no task class " .. tostring(e.class)) end
    if type(e.actor) == "string" and e.actor ~= "" then
      if not exists(e.actor) then out("MISSING", at .. "actor " .. e.actor) end
      local b = need(e.actor)
      if e.class == "PlayAnimationTask" and b and e.animation then out("NEED", e.animation .. ":" .. b) end
    end
    for _, key in ipairs({ "target", "chair" }) do
      if type(e[key]) == "string" and not level:getSpriteExt(e[key]) then out("MISSING", at .. key .. " " .. e[key]) end
    end
    if e.class == "PlaySoundTask" then out("NEED", e.sound .. ":sound") end
    if e.class == "MessageTask" then out("TEXT", e.textId) end
    if e.class == "TriggerTask" and e.trigger == "nextLevel" and e.taskEnabled ~= false then out("LEAVES", d.id) end
  end
end
out("DONE", id)
)lua";

struct Survey {
  std::set<std::string> needs, texts, leaves;
  std::vector<std::string> faults;
  bool done = false;
};

Survey survey(const std::string& id) {
  // A saved-data folder of its own, so that no run reads or writes the user's.
  fs::path home = mivella::test::scratchPath("mivella-ep1-survey-" + id + "-");
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  std::string code = std::string("local id = '") + id + "'\n" + kSurvey;
  auto run = runProgram({"--strict", "script", "-e", code});
  Survey s;
  std::istringstream in(run.output);
  std::string line;
  while (std::getline(in, line)) {
    auto space = line.find(' ');
    std::string kind = line.substr(0, space), rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "NEED")
      s.needs.insert(rest);
    else if (kind == "TEXT")
      s.texts.insert(rest);
    else if (kind == "LEAVES")
      s.leaves.insert(rest);
    else if (kind == "DONE")
      s.done = rest == id;
    else if (kind == "MISSING" || kind == "TREE")
      s.faults.push_back(line);
  }
  fs::remove_all(home);
  if (run.status != 0) s.faults.push_back("exit status " + std::to_string(run.status) + ": " + run.output);
  return s;
}

class Episode1Data : public ScriptTest {
 protected:
  // Everything the catalogue holds, as "id:section".
  std::set<std::string> catalogue() {
    run("resourceList = nil");
    load("script/CompiledResources");
    run(R"lua(
    names = {}
    for _, e in ipairs(resourceList) do
      for section in tostring(e.sections):gmatch("[^,]+") do names[#names + 1] = e.id .. ":" .. section end
    end
  )lua");
    std::set<std::string> out;
    auto names = state().global("names");
    for (std::size_t i = 1; i <= names.length(); ++i)
      out.insert(names.get(static_cast<double>(i)).toString());
    return out;
  }

  std::set<std::string> textIds(const std::string& lang, const char* module) {
    restart(lang);
    run("texts = {}");
    load(module);
    std::set<std::string> out;
    auto texts = state().global("texts");
    for (const auto& key : texts.sortedKeys())
      if (texts.get(key.toString()).isString() && !texts.get(key.toString()).toString().empty())
        out.insert(key.toString());
    return out;
  }
};

class Episode1Levels : public Episode1Data, public ::testing::WithParamInterface<Level> {};

TEST_P(Episode1Levels, BuildsAndEveryNameItUsesExists) {
  const Level& level = GetParam();
  Survey s = survey(level.id);
  EXPECT_TRUE(s.done) << "the level did not build";
  std::string faults;
  for (const auto& f : s.faults) faults += f + "\n";
  EXPECT_EQ(faults, "");

  std::set<std::string> want;
  if (*level.leaves) want.insert(level.leaves);
  EXPECT_EQ(s.leaves, want) << "the sequences that fire nextLevel";

  auto held = catalogue();
  for (const auto& ref : s.needs) EXPECT_TRUE(held.count(ref)) << "not in the catalogue: " << ref;

  for (const auto& lang : languageCodes()) {
    SCOPED_TRACE(lang);
    auto story = textIds(lang, "script/Room1_Text");
    auto ui = textIds(lang, "script/Text");
    for (const auto& id : s.texts) EXPECT_TRUE(story.count(id) || ui.count(id)) << "no text for " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Episode1, Episode1Levels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) {
                           return std::string(info.param.id);
                         });

// Every language's story table holds the same ids, and no line that no sequence shows.
TEST_F(Episode1Data, StoryTablesMatchAcrossLanguagesAndSequences) {
  std::set<std::string> shown;
  for (const auto& level : kLevels) {
    auto s = survey(level.id);
    for (const auto& id : s.texts)
      if (id.rfind("EP1_", 0) == 0) shown.insert(id);
  }
  for (const auto& lang : languageCodes()) {
    SCOPED_TRACE(lang);
    EXPECT_EQ(textIds(lang, "script/Room1_Text"), shown);
  }
}

// Whole slots, autoplayed under --strict from their first level back to the map.
class Episode1Slots : public mivella::test::HomeFolderTest {
 protected:
  Episode1Slots() : HomeFolderTest("mivella-ep1-") {}
};

TEST_F(Episode1Slots, ARegularSlotWithAStoryLevelAfterItsShiftPlaysToTheMap) {
  auto run = runProgram({"--strict", "--seed", "3", "play", "--slot", "1.15", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_10: sequences initScene, preShift, postShift\n"
                            "room6_livingroom_story_3: sequences preShift\n"),
            std::string::npos)
      << run.output;
  std::smatch end;
  ASSERT_TRUE(std::regex_search(
      run.output, end, std::regex("room1_10: score ([0-9]+), stars ([0-3]), customers served ([0-9]+)")))
      << run.output;
  EXPECT_GE(std::stoi(end[2]), 1) << "the story level plays only after a star";
  EXPECT_GT(std::stoi(end[3]), 38);  // of the day's 42
}

// The storm's repairs: the fix event runs through the shift and its challenge is won, and the
// rabbit scene follows.
TEST_F(Episode1Slots, TheSlotWithTheFixEventWinsItsChallengeAndPlaysItsStory) {
  auto run = runProgram({"--strict", "--seed", "1", "play", "--slot", "1.2", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_2: sequences preShift, postShift\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("challenge EventChallenge (CHALLENGE1_2), goal 40000, won"), std::string::npos)
      << run.output;
  std::smatch end;
  ASSERT_TRUE(std::regex_search(run.output, end, std::regex("room1_2: score ([0-9.]+), stars ([0-3])")))
      << run.output;
  EXPECT_GE(std::stoi(end[2]), 2);
}

// The party at the big table: every order the event gives is served before the shift ends, which
// needs lemonade all day long (the press's bushes grow again as it empties).
TEST_F(Episode1Slots, TheTableOrderSlotServesThePartyWholeAndPlaysItsStory) {
  auto run = runProgram({"--strict", "--seed", "1", "play", "--slot", "1.9", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("challenge EventChallenge (CHALLENGE1_9), goal 16, won"), std::string::npos)
      << run.output;
  std::smatch end;
  ASSERT_TRUE(std::regex_search(run.output, end,
                                std::regex("room1_6: score [0-9.]+, stars ([0-3]), "
                                           "customers served [0-9]+, lost ([0-9]+)")))
      << run.output;
  EXPECT_GE(std::stoi(end[1]), 1);
  EXPECT_LE(std::stoi(end[2]), 2) << "nobody leaves for want of lemonade";
}

// The guest of note leaves displeased: its line closes the shift early and the slot goes back
// to the map.
TEST_F(Episode1Slots, ALostGuestOfNoteEndsTheShiftWithItsScene) {
  auto run = runProgram({"--strict", "--seed", "1", "play", "--slot", "1.11", "--autoplay", "careless"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_challenge4: sequences challengeLost\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("challenge VIPChallenge (CHALLENGE1_11), goal 4, failed"), std::string::npos)
      << run.output;
}

// The good player serves the party of note first and each of its orders in one delivery, which
// cheers it up: the party leaves delighted.
TEST_F(Episode1Slots, TheGoodPlayerDelightsTheGuestsOfNote) {
  auto run = runProgram({"--strict", "--seed", "1", "play", "--slot", "1.11", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("challenge VIPChallenge (CHALLENGE1_11), goal 4, won"), std::string::npos)
      << run.output;
}

// The mice: a challenge slot with no sequence at all, whose challenge the good player wins.
TEST_F(Episode1Slots, TheMiceChallengeOpensWithoutAStoryAndIsWon) {
  auto run = runProgram({"--strict", "--seed", "2", "play", "--slot", "1.4", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_challenge1: sequences none\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("challenge CatchMiceChallenge (CHALLENGE1_4), goal 33, won"), std::string::npos)
      << run.output;
}

}  // namespace
