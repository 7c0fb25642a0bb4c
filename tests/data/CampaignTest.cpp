// The campaign tables as data: the map, the engine's slot runner, the stars and the shop
// all read them without checking, so their shape is tested here once.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/shift/LevelId.h"
#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

// Shared by the checks below: the map slot order and a failure that names its place.
const char* const kSlotOrder = R"lua(
  function fail(...) error(string.format(...), 0) end
  function isChallengeSlot(e, s)
    local list = e == 1 and { 4, 6, 8, 11, 14 } or { 2, 5, 8, 11, 14 }
    for k, slot in ipairs(list) do if slot == s then return k end end
    return nil
  end
  -- the playable level id of a slot as the slot order predicts it
  function playableId(e, s)
    local c = isChallengeSlot(e, s)
    if c then return "room" .. e .. "_challenge" .. c end
    local k = 0
    for t = 1, s do if not isChallengeSlot(e, t) then k = k + 1 end end
    return "room" .. e .. "_" .. k
  end
  function isWhole(v) return type(v) == "number" and v == math.floor(v) end
  -- the seven house rooms and their number of house stages
  houseRooms = { lieslroom = 0, garden = 0, livingroom = 7, bathroom = 4, bedroom = 3, attic = 4, wrenna = 4 }
)lua";

// Splits a text at its newlines. An empty text gives an empty vector, a final newline adds no
// extra line, and an empty line in the middle is kept as an empty string.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// GoogleTest makes a new fixture object for each test, so SetUp runs before every test body and
// the three data modules and the Lua helpers are in place when it starts.
class CampaignTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Episodes");
    load("script/Scores");
    load("script/Shop");
    // The helpers are Lua globals, since a local would end with this chunk and later run calls
    // could not see it. For example, slot 5 of episode 1 is not in the list 4, 6, 8, 11, 14, and
    // slots 1, 2, 3 and 5 are the regular ones up to there, so playableId gives room1_4, while
    // slot 4 gives room1_challenge1. fail passes level 0 to error, so no script position is put in
    // front of the place it names.
    run(kSlotOrder);
  }
};

}  // namespace

// Compares the one level of a slot that has no story mark with the id playableId predicts. Two
// playable entries fail just as none does. fail raises an error, so the walk stops at the first
// slot that is off.
TEST_F(CampaignTest, EverySlotPlaysTheShiftTheMapOrderPutsThere) {
  // An entry may hold its file name at index 1 and the key story, which has to be true: a playable
  // level leaves the key out, and story = false is refused. Story levels may stand before or after
  // the shift in a regular slot, while a challenge slot holds its one level only.
  run(R"lua(
    if #episodeLevels ~= 6 then fail("%d episodes", #episodeLevels) end
    for e, ep in ipairs(episodeLevels) do
      if ep.room ~= "room" .. e then fail("episode %d: room %s", e, tostring(ep.room)) end
      if #ep.shifts ~= 15 then fail("episode %d: %d slots", e, #ep.shifts) end
      for s, slot in ipairs(ep.shifts) do
        local playable = {}
        for i, entry in ipairs(slot) do
          local file = entry[1]
          if type(file) ~= "string" or not file:find("%.lua$") then
            fail("episode %d slot %d entry %d: file %s", e, s, i, tostring(file))
          end
          for key, value in pairs(entry) do
            if key ~= 1 and not (key == "story" and value == true) then
              fail("episode %d slot %d entry %d: key %s", e, s, i, tostring(key))
            end
          end
          if not entry.story then playable[#playable + 1] = file end
        end
        if #playable ~= 1 or playable[1] ~= playableId(e, s) .. ".lua" then
          fail("episode %d slot %d plays %s, expected %s", e, s, table.concat(playable, ","), playableId(e, s))
        end
        if isChallengeSlot(e, s) and #slot ~= 1 then fail("challenge slot %d.%d has story levels", e, s) end
      end
    end
  )lua");
}

// The id rule is a C++ function of the engine, so the names are carried out of Lua as one text and
// checked on this side.
TEST_F(CampaignTest, EveryLevelFileNamesAnIdThatPassesTheLevelIdCheck) {
  // Gives one line per entry, such as "P room1_1.lua" for a playable level and "S
  // room6_livingroom_intro.lua" for a story. The mark travels with the name so that the counts
  // below know a story without reading its name.
  std::string files = str(R"lua((function()
    local out = {}
    for _, ep in ipairs(episodeLevels) do
      for _, slot in ipairs(ep.shifts) do
        for _, entry in ipairs(slot) do out[#out + 1] = (entry.story and "S " or "P ") .. entry[1] end
      end
    end
    return table.concat(out, "\n")
  end)())lua");

  std::set<std::string> seen;
  int stories = 0, shifts = 0, challenges = 0;
  for (const std::string& line : lines(files)) {
    const std::string file = line.substr(2);
    // The length is asserted before 4 is taken from it: size() is unsigned, so for a shorter name
    // the subtraction would wrap to a huge number. With "P room1_1.lua" the file is room1_1.lua
    // and the id room1_1.
    ASSERT_GT(file.size(), 4u) << line;
    const std::string id = file.substr(0, file.size() - 4);
    EXPECT_TRUE(mivella::engine::isValidLevelId(id)) << id;
    // insert reports false when the id is already in the set, so a level file listed twice is
    // caught across episodes as well as inside one slot.
    EXPECT_TRUE(seen.insert(id).second) << id << " stands in two slots";
    if (line[0] == 'S')
      ++stories;
    else if (id.find("challenge") != std::string::npos)
      ++challenges;
    else
      ++shifts;
  }
  // Six episodes with 10 regular and 5 challenge slots give 60 and 30, and the 47 stories bring
  // the sum to 137. Adding or removing a story level means changing both the story count and this
  // sum.
  EXPECT_EQ(seen.size(), 137u);
  EXPECT_EQ(shifts, 60);
  EXPECT_EQ(challenges, 30);
  EXPECT_EQ(stories, 47);
}

TEST_F(CampaignTest, SlotsPlayTheirLevelsInListOrderWhateverTheStoryNumbers) {
  struct Case {
    int episode, slot;
    const char* files;
  };
  // The numbers in the story names do not give the place of the shift. In slot 10 of episode 4 it
  // stands between stories 2 and 3, in slot 13 of episode 6 the story numbered 1 comes after it,
  // and in slot 15 of episode 4 the stories start at 2.
  const Case cases[] = {
      {1, 1, "room6_livingroom_intro,room1_1"},
      {4, 10,
       "room6_livingroom_story_4_7_1,room6_attic_story_4_7_2,room4_7,room6_livingroom_story_4_7_3,"
       "room6_attic_story_4_7_4"},
      {5, 10, "room6_wrenna_story_5_7_2,room5_7"},
      {6, 13, "room6_9,room6_bedroom_story_6_9_1"},
      {4, 15, "room4_10,room1_story_4_10_2,room6_attic_story_4_10_3,room6_wrenna_story_4_10_4"},
  };
  for (const Case& c : cases) {
    const std::string slot =
        "episodeLevels[" + std::to_string(c.episode) + "].shifts[" + std::to_string(c.slot) + "]";
    // gsub returns the new string and the number of replacements; assigning to ids[i] keeps the
    // string alone. The slot is handed in as an argument, so the same function text serves each
    // row.
    EXPECT_EQ(str("(function(slot) local ids = {} for i, entry in ipairs(slot) do ids[i] = "
                  "entry[1]:gsub('%.lua$', '') end "
                  "return table.concat(ids, ',') end)(" +
                  slot + ")"),
              c.files)
        << slot;
  }
}

// Six episodes with 2 love moments each make 12. The ids are whole, lie between 1 and 12 and may
// not repeat, so each of them is used exactly once. The table used stands outside the episode loop
// for that reason.
TEST_F(CampaignTest, LoveMomentsAndHouseStagesNameRealRoomsAndStages) {
  // lieslroom and garden have 0 stages in houseRooms, which is not nil: they can hold a love
  // moment, but no house stage passes for them. A stage such as wrenna_4 splits into wrenna and
  // the text 4, and tonumber is needed because Lua raises an error when text is compared with a
  // number.
  run(R"lua(
    local used = {}
    for e, ep in ipairs(episodeLevels) do
      if #ep.loveMoments ~= 2 then fail("episode %d: %d love moments", e, #ep.loveMoments) end
      for _, lm in ipairs(ep.loveMoments) do
        if houseRooms[lm.houseRoomId] == nil then fail("episode %d: love moment room %s", e, tostring(lm.houseRoomId)) end
        if not isWhole(lm.loveMomentId) or lm.loveMomentId < 1 or lm.loveMomentId > 12 or used[lm.loveMomentId] then
          fail("episode %d: love moment %s", e, tostring(lm.loveMomentId))
        end
        used[lm.loveMomentId] = true
      end
      local stages = ep.specialUnlockHouseIdsPerShift
      if #stages ~= 10 then fail("episode %d: %d house stages", e, #stages) end
      for k, stage in ipairs(stages) do
        local room, n = stage:match("^(%a+)_(%d+)$")
        if not room or not houseRooms[room] or tonumber(n) < 1 or tonumber(n) > houseRooms[room] then
          fail("episode %d shift %d: house stage %s", e, k, stage)
        end
      end
    end
    for _, stage in ipairs(episodeLevels[6].specialUnlockHouseIdsPerShift) do
      if stage ~= "wrenna_4" then fail("episode 6 stage %s", stage) end
    end
  )lua");
}

// The rooms are keyed by name, so the loop counts them itself. Each key must be a known room and a
// key cannot repeat, so a count of 7 means that no house room is missing.
TEST_F(CampaignTest, HouseRoomsOpenAtTheirShiftsAndMatchTheHouseLayoutGroups) {
  run(R"lua(
    local count, fromStart = 0, 0
    for room, entry in pairs(houseRoomUnlock) do
      count = count + 1
      if houseRooms[room] == nil then fail("unknown house room %s", room) end
      if entry.exeptionGroup ~= "room6_" .. room then fail("%s: group %s", room, tostring(entry.exeptionGroup)) end
      if not isWhole(entry.cumShiftId) or entry.cumShiftId < 1 then fail("%s: shift %s", room, tostring(entry.cumShiftId)) end
      if type(entry.showPercentage) ~= "boolean" then fail("%s: showPercentage", room) end
      if entry.showPercentage ~= (room ~= "garden") then fail("%s shows its percentage wrongly", room) end
      if entry.cumShiftId == 1 then fromStart = fromStart + 1 end
    end
    if count ~= 7 or fromStart ~= 3 then fail("%d rooms, %d from the first shift", count, fromStart) end
  )lua");
}

// The two numbers of a type are joined with a comma, which keeps 1 and 12 apart from 11 and 2;
// without it both would read 112. The walk over types finds a missing type, and the count finds
// one that is in the data but not in this list.
TEST_F(CampaignTest, EveryCustomerTypeHasItsOwnPairAndEveryVenueItsChoiceCounts) {
  // For the venues only the difference is held: in venue 4 the total must exceed the number to
  // unlock by 12. Raising both by the same amount passes, while a new product group needs a new
  // number in groups.
  run(R"lua(
    local types = { "athlete", "athlete_ski", "business", "farmer", "foodie", "granola", "granola_ski",
      "hipster", "kid", "regular", "scout", "senior", "socialite", "socialite_ski", "teen", "teen_ski",
      "tourist", "yuppie", "varnet" }
    local pairsSeen, count = {}, 0
    for _, t in ipairs(types) do
      local p = customerUnlockDays[t]
      if type(p) ~= "table" or #p ~= 2 or not isWhole(p[1]) or not isWhole(p[2]) then fail("customer type %s", t) end
      local key = p[1] .. "," .. p[2]
      if pairsSeen[key] then fail("%s shares %s with %s", t, key, pairsSeen[key]) end
      pairsSeen[key] = t
    end
    for _ in pairs(customerUnlockDays) do count = count + 1 end
    if count ~= #types then fail("%d customer types", count) end
    -- the difference is the venue's number of product groups
    local groups = { 9, 9, 7, 12, 9, 7 }
    if #numChoicesToUnlock ~= 6 or #totalNumChoices ~= 6 then fail("choice counts for %d venues", #totalNumChoices) end
    for v = 1, 6 do
      if totalNumChoices[v] - numChoicesToUnlock[v] ~= groups[v] then fail("venue %d: choice counts", v) end
    end
  )lua");
}

// A module that kept an existing table and filled it in again would look right after the first
// load and show old entries after the second. The edits leave four kinds of traces: a sixteenth
// slot, a changed field, an added field and an added upgrade.
TEST_F(CampaignTest, RunningTheModulesAgainReplacesTheTablesWhole) {
  run(R"lua(
    table.insert(episodeLevels[1].shifts, { { "room1_99.lua" } })
    episodeLevels[2].room = "edited"
    storyStarScores[1][4].expert = 1
    upgrades.upgrade_stale = { { id = "walkSpeed", value = 2 } }
  )lua");
  load("script/Episodes");
  load("script/Scores");
  load("script/Shop");
  EXPECT_EQ(num("#episodeLevels[1].shifts"), 15);
  EXPECT_EQ(str("episodeLevels[2].room"), "room2");
  // Slot 4 of episode 1 is a challenge slot, which has no expert score of its own, so the planted
  // 1 can disappear only if its table was replaced.
  EXPECT_FALSE(truth("storyStarScores[1][4].expert"));
  EXPECT_FALSE(truth("upgrades.upgrade_stale"));
}

TEST_F(CampaignTest, RegularSlotsHaveThreeRisingStarsAndChallengeSlotsOne) {
  // isWhole is tried before the comparisons, and the and stops at the first false, so a missing
  // score is reported with its slot and does not end in Lua's own error about comparing nil. Equal
  // scores fail too.
  run(R"lua(
    if #storyStarScores ~= 6 then fail("%d episodes of star scores", #storyStarScores) end
    for e, episode in ipairs(storyStarScores) do
      if #episode ~= 15 then fail("episode %d: %d star entries", e, #episode) end
      for s, stars in ipairs(episode) do
        local where = string.format("episode %d slot %d", e, s)
        for key in pairs(stars) do
          if key ~= "target" and key ~= "expert" and key ~= "mega" then fail("%s: key %s", where, tostring(key)) end
        end
        if not isWhole(stars.target) or stars.target <= 0 then fail("%s: target %s", where, tostring(stars.target)) end
        if isChallengeSlot(e, s) then
          if stars.expert ~= nil or stars.mega ~= nil then fail("%s: a challenge has one star", where) end
        elseif not (isWhole(stars.expert) and isWhole(stars.mega) and stars.target < stars.expert
                    and stars.expert < stars.mega) then
          fail("%s: stars %s/%s/%s", where, tostring(stars.target), tostring(stars.expert), tostring(stars.mega))
        end
      end
    end
  )lua");
  // Not an error: this shift asks less for its first star than the shift before it.
  EXPECT_EQ(num("storyStarScores[1][10].target"), 500);
  // Slots 9 and 10 are both regular, room1_6 and room1_7. The loop above compares the stars inside
  // one slot, never those of neighbouring slots, so a fall from 750 to 500 passes it.
  EXPECT_EQ(num("storyStarScores[1][9].target"), 750);
}

// kinds lists the parameters of each challenge class with a function that checks the value. A new
// class or parameter has to be entered there before the data can use it.
TEST_F(CampaignTest, EverySlotHasAChallengeOfAKnownKindWithItsParameters) {
  // The comparison runs both ways: each listed parameter must pass its function, where a missing
  // one arrives as nil and fails, and each further key in the data must be listed. An empty table
  // means a class without parameters. At the end, slots 2, 5, 9 and 12 are regular shifts 2, 4, 6
  // and 8 because challenges take slots 4, 6, 8 and 11 between them. Rooms 2 to 6 are free to
  // place their EventChallenge anywhere.
  run(R"lua(
    local posWhole = function(v) return isWhole(v) and v > 0 end
    local kinds = {
      TravelDistanceChallenge = { goal = posWhole },
      EventChallenge = {},
      QuickBonusesChallenge = { goal = posWhole },
      CatchMiceChallenge = { goal = posWhole, appear = posWhole, deviation = posWhole, show = posWhole },
      BrokenTrayChallenge = {},
      ServeFullOrderOnlyChallenge = {},
      OrderOnlyProductCategoriesChallenge = { categories = function(v)
        if type(v) ~= "table" or #v == 0 then return false end
        for _, c in ipairs(v) do if type(c) ~= "string" then return false end end
        return true
      end },
      EarlyStarScoreChallenge = { levelTimeFraction = function(v) return type(v) == "number" and v > 0 and v < 1 end },
      VIPChallenge = { fail = function(v) return type(v) == "string" and v ~= "" end },
      ServeEcstaticEachTypeChallenge = { goal = posWhole },
      StartMoodChallenge = { moodDelta = function(v) return isWhole(v) and v ~= 0 end },
      MakeAllProductsChallenge = {},
    }
    if #challenges ~= 6 then fail("%d rooms of challenges", #challenges) end
    for r, room in ipairs(challenges) do
      if #room ~= 15 then fail("room %d: %d challenges", r, #room) end
      for s, c in ipairs(room) do
        local where = string.format("room %d slot %d (%s)", r, s, tostring(c.class))
        local params = kinds[c.class]
        if not params then fail("%s: unknown kind", where) end
        if c.description ~= "CHALLENGE" .. r .. "_" .. s then fail("%s: description %s", where, tostring(c.description)) end
        for key, check in pairs(params) do
          if not check(c[key]) then fail("%s: %s = %s", where, key, tostring(c[key])) end
        end
        for key in pairs(c) do
          if key ~= "class" and key ~= "description" and not params[key] then fail("%s: stray key %s", where, key) end
        end
      end
    end
    -- the first venue's event shifts 2, 4, 6 and 8, and no other slot of it, follow their event
    for s, c in ipairs(challenges[1]) do
      local isEventShift = s == 2 or s == 5 or s == 9 or s == 12
      if (c.class == "EventChallenge") ~= isEventShift then fail("room 1 slot %d: %s", s, c.class) end
    end
  )lua");
  // The first venue's fourth challenge is judged by the VIP it has to keep happy.
  EXPECT_EQ(str("challenges[1][11].class"), "VIPChallenge");
  // Slot 11 is the fourth in the first episode's challenge list 4, 6, 8, 11, 14.
  EXPECT_EQ(str("challenges[1][11].fail"), "VIP_FAILED");
}

// The target of a change decides which keys it may name: no object means the level, hero and
// cleaner mean a character, and another name or a list of names means objects. walkSpeed, for
// instance, passes for hero but not for a change without an object.
TEST_F(CampaignTest, EveryUpgradeChangeNamesATuningKeyOfItsTarget) {
  // A list of names is held to the object keys as a whole, so hero and cleaner are refused inside
  // one. Each value must be above 0, as a factor and as an amount. The 25 is a lower bound, so new
  // upgrades do not break the test.
  run(R"lua(
    local levelKeys = { moodDropTime = true, tableMoodDurationMultiplier = true,
      tableStartMoodDropTimeMultiplier = true, counterMoodDurationMultiplier = true,
      queueMoodDurationMultiplier = true, entertainDuration = true,
      tipNormal = true, tipHappy = true, tipEcstatic = true }
    local characterKeys = { actorWorkDurationMultiplier = true, walkSpeed = true }
    local objectKeys = { prepareDuration = true, decayDuration = true, decayDelay = true, workDuration = true,
      initialMaxStock = true, tableMoodDurationMultiplier = true }
    local tips = { tipNormal = true, tipHappy = true, tipEcstatic = true }
    local count = 0
    for upgradeId, changes in pairs(upgrades) do
      count = count + 1
      if not upgradeId:find("^upgrade_") or type(changes) ~= "table" or #changes == 0 then fail("upgrade %s", upgradeId) end
      for i, change in ipairs(changes) do
        local where = string.format("%s change %d (%s)", upgradeId, i, tostring(change.id))
        for key in pairs(change) do
          if key ~= "object" and key ~= "id" and key ~= "value" then fail("%s: stray key %s", where, tostring(key)) end
        end
        local o = change.object
        local allowed
        if o == nil then allowed = levelKeys
        elseif o == "hero" or o == "cleaner" then allowed = characterKeys
        elseif type(o) == "string" and o ~= "" then allowed = objectKeys
        elseif type(o) == "table" and #o > 0 then
          for _, name in ipairs(o) do
            if type(name) ~= "string" or name == "" or name == "hero" or name == "cleaner" then
              fail("%s: object %s", where, tostring(name))
            end
          end
          allowed = objectKeys
        else fail("%s: object %s", where, tostring(o)) end
        if not allowed[change.id] then fail("%s: not a tuning key of its target", where) end
        if type(change.value) ~= "number" or change.value <= 0 then fail("%s: value %s", where, tostring(change.value)) end
        -- a tip change is an amount of money added to the tip, never a fraction
        if tips[change.id] and not isWhole(change.value) then fail("%s: tip amount %s", where, change.value) end
      end
    end
    if count < 25 then fail("%d upgrades", count) end
  )lua");
  // The fryer also speeds the tapped drinks' decay, like the tap upgrade does.
  EXPECT_EQ(str("upgrades.upgrade_fryer[2].object"), "tap_done");
  EXPECT_EQ(str("upgrades.upgrade_fryer[2].id"), "decayDuration");
}

// Changes that look like slips but are meant: three factors of 1 that change nothing, and the
// tips, which get an amount added rather than a factor.
TEST_F(CampaignTest, NeutralFactorsAndTipAmountsStayAsTheyAre) {
  // A case holds the upgrade, the position of the change, its key and its value. The lookup stops
  // at a missing upgrade and reports it as missing. The second loop fixes the lengths: find gives
  // a position for upgrade_tip1 and so 3 changes, and nil for upgrade_moodDropTime and so 1.
  run(R"lua(
    local cases = {
      { "upgrade_moodDropTime", 1, "moodDropTime", 1 },
      { "upgrade_tableStartMoodDropTime", 1, "tableStartMoodDropTimeMultiplier", 1 },
      { "upgrade_counterMoodDropTime", 2, "queueMoodDurationMultiplier", 1 },
      { "upgrade_tip1", 1, "tipNormal", 1 }, { "upgrade_tip1", 2, "tipHappy", 1 },
      { "upgrade_tip1", 3, "tipEcstatic", 1 },
      { "upgrade_tip2", 1, "tipNormal", 2 }, { "upgrade_tip2", 2, "tipHappy", 2 },
      { "upgrade_tip2", 3, "tipEcstatic", 2 },
    }
    for _, c in ipairs(cases) do
      local change = upgrades[c[1]] and upgrades[c[1]][c[2]]
      if not change or change.object ~= nil or change.id ~= c[3] or change.value ~= c[4] then
        fail("%s change %d: %s", c[1], c[2], change and (tostring(change.id) .. " " .. tostring(change.value)) or "missing")
      end
    end
    for _, id in ipairs({ "upgrade_moodDropTime", "upgrade_tableStartMoodDropTime", "upgrade_tip1", "upgrade_tip2" }) do
      local want = id:find("tip") and 3 or 1
      if #upgrades[id] ~= want then fail("%s: %d changes", id, #upgrades[id]) end
    end
  )lua");
}

// The room is cut from the group name, livingroom from livingroom_couch, and looked up in the
// loaded houseRoomUnlock, so the two data tables are checked against each other. A group with a
// digit or a second underscore does not match the pattern and fails.
TEST_F(CampaignTest, HouseItemsHavePricesAndBelongToAHouseRoom) {
  run(R"lua(
    if #houseDesc < 2 then fail("%d house items", #houseDesc) end
    local first = houseDesc[1]
    if first.price ~= 5 or first.upgradeGroup ~= "livingroom_couch" then fail("first house item") end
    for i, item in ipairs(houseDesc) do
      if not isWhole(item.price) or item.price <= 0 then fail("house item %d: price %s", i, tostring(item.price)) end
      local room = type(item.upgradeGroup) == "string" and item.upgradeGroup:match("^(%a+)_%a+$")
      if not room or not houseRoomUnlock[room] then fail("house item %d: group %s", i, tostring(item.upgradeGroup)) end
    end
  )lua");
}
