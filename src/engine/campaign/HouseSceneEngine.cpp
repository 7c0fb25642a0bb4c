// The engine's half of the house scene: the purse on its sign, every room of housedef either a
// button to zoom into (with its restoration share when the room shows one) or a lock mark
// while the room is not open, and the view between the whole house and one room.
#include <cmath>
#include <string>

#include "engine/campaign/CampaignFlow.h"
#include "engine/player/PlayerData.h"
#include "engine/scenes/Scenes.h"
#include "engine/shift/Campaign.h"
#include "engine/text/Text.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kOverlayAlpha = 0.5;

void setView(const Value& house, const Value& at, double scale) {
  house.set("viewX", at.isTable() ? at.get<double>("x", 0) : 0);
  house.set("viewY", at.isTable() ? at.get<double>("y", 0) : 0);
  house.set("viewScale", scale);
}

Value node(script::State& s, const Value& parent, const char* cls, const std::string& name, const char* image,
           double x, double y) {
  Value d = s.newTable();
  d.set("class", cls);
  d.set("name", name);
  if (image) d.set("image", image);
  d.set("x", x);
  d.set("y", y);
  return Scenes::of(s).build(d, Engine::of(s).indexOf(parent), "scenes.house " + name, cls);
}

// In a room's view the overlay, which lies below the rooms' buttons, marks and shares, dims
// the house around them; the whole house shows undimmed.
void dimHouse(script::State& s, const Value& house, bool dim) {
  Value overlay = house.callMethod("getChild", {"overlay"}).value();
  if (!overlay.isTable()) return;
  UnitSize units = Scenes::of(s).units();
  Value black = s.newTable();
  for (const char* key : {"r", "g", "b"}) black.set(key, 0);
  black.set("a", kOverlayAlpha);
  overlay.set("draw", "color");
  overlay.set("color", black);
  overlay.set("width", units.width);
  overlay.set("height", units.height);
  overlay.set("visible", dim);
  Engine::of(s).record("houseOverlay", Engine::of(s).indexOf(overlay), dim ? "dimmed" : "clear");
}

int onSceneBuilt(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  setView(self, self.get("zoomOutPosition"), self.get<double>("zoomOutFactor", 1));
  dimHouse(s, self, false);
  houseFill(s, self);
  return 0;
}

}  // namespace

// The share of a room's house items the player owns, in whole percent.
int restoredPercent(script::State& s, const std::string& room) {
  Value items = campaignTable(s, "houseDesc", "script/Shop");
  int all = 0, owned = 0;
  for (std::size_t i = 1; items.isTable() && i <= items.length(); ++i) {
    if (houseItemRoom(s, static_cast<int>(i)) != room) continue;
    ++all;
    owned += PlayerData::of(s).ownsHouseItem(static_cast<int>(i));
  }
  return all ? static_cast<int>(std::round(100.0 * owned / all)) : 0;
}

void houseFill(script::State& s, const Value& house) {
  if (auto sign = house.callMethod("getChild", {"house_mode"}); sign.value().isTable())
    if (auto money = sign.value().callMethod("getChild", {"house_money"}); money.value().isTable())
      money.value().set("text", toNumberString(PlayerData::of(s).money(), numberSymbols(s)));
  Value rooms = house.get("housedef"), unlock = campaignTable(s, "houseRoomUnlock", "script/Episodes");
  std::size_t n = rooms.isTable() ? rooms.length() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    Value room = rooms.get(static_cast<double>(i));
    Value id = room.isTable() ? room.get("roomId") : Value();
    if (!id.isString()) {
      s.print("Warning: scenes.house: key housedef[" + std::to_string(i) +
              "].roomId is no room id; left out");
      continue;
    }
    std::string name = id.toString();
    for (const std::string prefix : {"room_", "lock_", "percent_"})
      if (auto old = house.callMethod("getChild", {prefix + name}); old.value().isTable())
        old.value().callMethod("remove");
    double x = room.get<double>("x", 0), y = room.get<double>("y", 0);
    if (!houseRoomOpen(s, name)) {
      Value lock = node(s, house, "Sprite", "lock_" + name, "lock:house", x, y);
      if (lock.isTable()) lock.set("scale", house.get<double>("lockScale", 1));
      continue;
    }
    node(s, house, "Button", "room_" + name, "room_button:house", x, y);
    if (!unlock.get(name).get("showPercentage").toBool()) continue;
    Value box = room.get("infoBoxPosition");
    Value label =
        node(s, house, "Label", "percent_" + name, nullptr, box.get<double>("x", x), box.get<double>("y", y));
    if (label.isTable()) {
      label.set("text", std::to_string(restoredPercent(s, name)) + "%");
      label.set("scale", house.get<double>("dialogboxScale", 1));
    }
  }
}

// The room of housedef with that id, or nil.
Value houseRoom(const Value& house, const std::string& id) {
  Value rooms = house.get("housedef");
  for (std::size_t i = 1; rooms.isTable() && i <= rooms.length(); ++i) {
    Value room = rooms.get(static_cast<double>(i));
    if (room.isTable() && room.get("roomId").toString() == id) return room;
  }
  return Value();
}

void houseZoom(script::State& s, const Value& house, const std::string& room) {
  Value r = houseRoom(house, room);
  if (r.isTable())
    setView(house, r.get("zoomPosition"), r.get<double>("zoomFactor", 1));
  else
    setView(house, house.get("zoomOutPosition"), house.get<double>("zoomOutFactor", 1));
  Engine::of(s).record("houseView", Engine::of(s).indexOf(house), r.isTable() ? room : "house");
  dimHouse(s, house, r.isTable());
}

const script::Method kMethods[] = {{"onSceneBuilt", onSceneBuilt}};

void installHouseScene(script::State& s) { s.getClass("HouseScene").methods(kMethods); }

}  // namespace mivella::engine
