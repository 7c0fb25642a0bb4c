#pragma once
// Every component of the engine, declared in one place: its owner (the folder whose code makes
// and keeps it) and its place in the frame. Each frame runs the components' frame() in the
// order of this table, after the sequences moved on and before the scene's nodes tick; a
// component that is not made in a state is passed over. The engine finds each one by its id,
// so a lookup is one index, whatever has been made.

#include <array>
#include <cstddef>
#include <cstdint>

namespace mivella::engine {

enum class ComponentId : std::uint8_t {
  kTaskRuntime,
  kFeedback,
  kChallengeClock,
  kPlaces,
  kGroups,
  kTrays,
  kPayment,
  kStations,
  kScenes,
  kEventTicker,
  kCampaignFlow,
  kShiftSystem,
  kPlayerData,
  kInput,
  kRoad,
  kWalking,
  kFonts,
  kCount
};

struct ComponentEntry {
  ComponentId id;
  const char* name;
  const char* owner;  // the folder under src/engine/
  bool ticks;         // whether it has work of its own each frame
};

// In frame order.
inline constexpr std::array<ComponentEntry, static_cast<std::size_t>(ComponentId::kCount)> kComponents{{
    {ComponentId::kTaskRuntime, "TaskRuntime", "tasks", true},           // task queues and their animations
    {ComponentId::kFeedback, "Feedback", "feedback", true},              // prompts, balloons, videos
    {ComponentId::kChallengeClock, "ChallengeClock", "feedback", true},  // the level's challenges
    {ComponentId::kPlaces, "Places", "service", true},                   // rooms, tables' activation
    {ComponentId::kGroups, "Groups", "service", true},                   // customer groups' clocks
    {ComponentId::kTrays, "Trays", "service", false},                    // the carriers' trays
    {ComponentId::kPayment, "Payment", "service", false},                // values and money
    {ComponentId::kStations, "Stations", "objects", true},               // stations' work cycles
    {ComponentId::kScenes, "Scenes", "scenes", true},                    // scene changes
    {ComponentId::kEventTicker, "EventTicker", "events", true},          // the level's event timers
    {ComponentId::kCampaignFlow, "CampaignFlow", "campaign", true},
    {ComponentId::kShiftSystem, "ShiftSystem", "shift", false},  // levels and their shifts
    {ComponentId::kPlayerData, "PlayerData", "player", false},
    {ComponentId::kInput, "Input", "input", false},  // clicks, answers; drives the frames
    {ComponentId::kRoad, "Road", "input", false},    // the levels played in a run
    {ComponentId::kWalking, "Walking", "walk", false},
    {ComponentId::kFonts, "Fonts", "text", false},  // the fonts' descriptors, read on first use
}};

constexpr bool componentsInIdOrder() {
  for (std::size_t i = 0; i < kComponents.size(); ++i)
    if (static_cast<std::size_t>(kComponents[i].id) != i) return false;
  return true;
}
static_assert(componentsInIdOrder(), "the table lists every component once, in the order of its id");

}  // namespace mivella::engine
