// The engine's love-moment node and keepsake dialog. The node floats its keepsake up for the
// opening, keeps it for its stay and lets it go in the closing phase; the keepsake is the
// player's from the end of the opening (saved at once), and once the node is finished the
// keepsake dialog shows it.
#include <string>

#include "engine/campaign/CampaignFlow.h"
#include "engine/host/Host.h"
#include "engine/player/PlayerData.h"
#include "engine/scenes/Scenes.h"
#include "engine/text/Text.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("LoveMoment", "SpriteExt");
MIVELLA_ENGINE_CLASS("LovemomentItemDialog", "MivDialog");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

int idOf(const Value& v) { return static_cast<int>(v.get<double>("loveMomentId", 0)); }

std::string picture(int id) { return "lovemoment_" + std::to_string(id) + ":lovemoments"; }

int init(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("LoveMoment", self, desc);
  self.set("age", 0);
  Value d = s.newTable();
  d.set("class", "SpriteExt");
  d.set("name", "floatingThing");
  d.set("image", picture(idOf(self)));
  Value at = self.get("floatingThingPos");
  d.set("x", at.isTable() ? at.get<double>("x", 0) : 0);
  d.set("y", at.isTable() ? at.get<double>("y", 0) : 0);
  Value thing = self.callMethod("newChild", {d}).value();
  Value hook = self.get("initFloatingThing");
  if (!thing.isNil() && hook.isFunction()) s.protectedCall(hook, {self, thing});

  Engine::of(s).record("loveMoment", Engine::of(s).indexOf(self), std::to_string(idOf(self)));
  return 0;
}

int onTick(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  if (self.get("finished").toBool()) {
    self.callMethod("remove");
    return 0;
  }
  double age = self.get<double>("age", 0) + c.number(2, 0);
  self.set("age", age);
  double opening = self.get<double>("startDuration", 500);
  double total =
      opening + self.get<double>("loveMomentDuration", 4000) + self.get<double>("endDuration", 1000);
  int id = idOf(self);
  PlayerData& player = PlayerData::of(s);
  if (age >= opening && !self.get("found").toBool()) {
    self.set("found", true);
    if (id > 0 && !player.hasLoveMoment(id)) {
      player.addLoveMoment(id);
      player.save();
      Engine::of(s).record("keepsake", Engine::of(s).indexOf(self), std::to_string(id));
    }
  }
  if (age >= total) {
    self.set("finished", true);
    Scenes::of(s).openDialog("lovemoment_item", self);
  }
  return 0;
}

// LovemomentItemDialog:onShow: the keepsake of the love moment it was opened for.
int itemOnShow(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  int id = idOf(self.get("source"));
  if (id <= 0) id = idOf(self);
  self.set("loveMomentId", id);
  if (id <= 0) return 0;  // opened for no keepsake: nothing to show
  if (auto item = self.callMethod("getChild", {"SPRITE_ITEM"}); item.value().isTable())
    item.value().set("image", picture(id));
  std::string key = "LOVEMOMENT_" + std::to_string(id);
  if (auto header = self.callMethod("getChild", {"header_text"}); header.value().isTable())
    header.value().set("text", getText(s, key));
  if (auto desc = self.callMethod("getChild", {"desc_text"}); desc.value().isTable())
    desc.value().set("text", getText(s, key + "_DESC"));
  return 0;
}

const script::Method kNode[] = {{"init", init}, {"onTick", onTick}};
const script::Method kDialog[] = {{"onShow", itemOnShow}};

}  // namespace

void installKeepsakes(script::State& s) {
  s.getClass("LoveMoment").methods(kNode);
  s.getClass("LovemomentItemDialog").methods(kDialog);
}

}  // namespace mivella::engine
