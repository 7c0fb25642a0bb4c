/*
 * Connects the script side to Scenes and prepares what scene modules expect to find. Creating
 * Scenes runs installSceneClasses, which attaches the native methods; install then makes sure that
 * the descriptor tables and default presets exist. The dialog methods work out an id from their
 * argument and hand over to Scenes, which owns the list of open dialogs. recordLabel serves the
 * other direction, turning a label into a record entry when Scenes logs what is shown.
 */
#include "engine/scenes/SceneClasses.h"

#include "engine/campaign/CampaignFlow.h"
#include "engine/feedback/FeedbackBindings.h"
#include "engine/host/Host.h"
#include "engine/scenes/Scenes.h"
#include "engine/text/Fonts.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

MIVELLA_ENGINE_CLASS("MapScene", "Scene");
MIVELLA_ENGINE_CLASS("SplashScene", "Scene");
MIVELLA_ENGINE_CLASS("FailScene", "Scene");
MIVELLA_ENGINE_CLASS("HouseScene", "Scene");
MIVELLA_ENGINE_CLASS("FadeBlackTransition", "GameNode");
MIVELLA_ENGINE_CLASS("ScrollPanel", "Sprite");
MIVELLA_ENGINE_CLASS("MivDialog", "Dialog");
MIVELLA_ENGINE_CLASS("LevelStartDialog", "MivDialog");
MIVELLA_ENGINE_CLASS("EpisodeDialog", "MivDialog");
MIVELLA_ENGINE_CLASS("ShiftClosedDialog", "MivDialog");
MIVELLA_ENGINE_CLASS("YesNoDialog", "MivDialog");
MIVELLA_ENGINE_CLASS("CrossSellDialog", "MivDialog");
MIVELLA_ENGINE_CLASS("AdvertisementDialog", "MivDialog");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// Returns the global table, making it if needed. An existing table is kept with its entries; a
// global of another type is replaced.
Value tableNamed(script::State& s, const char* name) {
  Value t = s.global(name);
  if (!t.isTable()) {
    t = s.newTable();
    s.setGlobal(name, t);
  }
  return t;
}

// The label presets and the frame painter that no module defines, for tables that lack them.
void addPresets(script::State& s) {
  Value setups = tableNamed(s, "setups");
  struct Label {
    const char* name;
    const char* font;
    bool outlined;
  };
  for (const Label& l :
       {Label{"outline", "vag_rounded_kq:default", true}, Label{"txt", "vag_rounded_kq:default", false},
        Label{"txt_small", "vag_rounded_kq_small:default", false}}) {
    // rawget looks at the table itself and not at anything it inherits. A preset already there
    // wins over the default.
    if (!setups.rawget(l.name).isNil()) continue;
    Value preset = s.newTable();
    preset.set("font", l.font);
    // The outlined label is white with the plain labels' text colour as its second layer; the
    // plain ones have no second layer.
    preset.set("color0", l.outlined ? 0xffffff : 0x5a2d0c);
    if (l.outlined) {
      preset.set("color1", 0x5a2d0c);
      preset.set("alpha1", 1);
    }
    setups.set(l.name, preset);
  }
  Value blueprints = tableNamed(s, "blueprints");
  if (blueprints.rawget("default_painter").isNil()) {
    Value painter = s.newTable();
    painter.set("class", "Sprite");
    painter.set("name", "painter");
    painter.set("image", "dialog_frame:default");
    blueprints.set("default_painter", painter);
  }
}

// Accepts the id itself or a dialog object, whose dialogId was set by Scenes::createDialog.
// Argument 1 is the scene the method is called on, so the dialog is argument 2. Anything else
// raises a script error, so callers can rely on getting a string.
std::string dialogIdOf(Call& c) {
  Value arg = c.value(2);
  if (arg.isString()) return arg.toString();
  if (arg.isTable() && arg.get("dialogId").isString()) return arg.get("dialogId").toString();
  script::raise("A dialog is named by its id in dialogs");
}

int createDialog(Call& c) { return c.push(Scenes::of(c.state()).createDialog(dialogIdOf(c))); }

// A dialog made by createDialog opens in its place, built anew as every dialog is.
int openDialog(Call& c) {
  // The id must be read before the object is removed below, as it may come from that object.
  std::string id = dialogIdOf(c);
  Value made = c.value(2);
  Scenes& scenes = Scenes::of(c.state());
  // Without this the dialog from createDialog would stay in the scene beside the newly opened one.
  if (made.isTable()) made.callMethod("remove");
  // Argument 3 is the node the dialog was opened from; Scenes::openDialog stores its screen
  // position on it.
  return c.push(scenes.openDialog(id, c.value(3)));
}

// Hands the script true if an open dialog had this id, false if none did.
int closeDialog(Call& c) { return c.push(Scenes::of(c.state()).closeDialog(dialogIdOf(c))); }

int getUnitWidth(Call& c) { return c.push(Scenes::of(c.state()).units().width); }
int getUnitHeight(Call& c) { return c.push(Scenes::of(c.state()).units().height); }

const script::Method kSceneMethods[] = {
    {"createDialog", createDialog}, {"openDialog", openDialog}, {"closeDialog", closeDialog}};
const script::Method kKQ[] = {{"getUnitWidth", getUnitWidth}, {"getUnitHeight", getUnitHeight}};

void install(script::State& s) {
  // Called for its effect: the first call creates Scenes and installs the classes.
  Scenes::of(s);
  tableNamed(s, "scenes");
  tableNamed(s, "dialogs");
  installBalloonDialog(s);  // the button presets
  addPresets(s);
}

}  // namespace

// Run by Scenes::of when it first creates Scenes. The methods sit on the base class Scene, and the
// calls that follow add what single scenes and dialogs need.
void installSceneClasses(script::State& s) {
  s.getClass("Scene").methods(kSceneMethods);
  installMapScene(s);
  installSplashScene(s);
  installFailScene(s);
  installLevelStartDialog(s);
  installHouseScene(s);
  installKeepsakes(s);
  script::addFunctions(s, s.global("KQ"), kKQ);
}

void recordLabel(Engine& engine, std::uint32_t label) {
  Value object = engine.objectOf(label);
  Value text = object.get("text");
  RecordEntry entry;
  entry.kind = "text";
  entry.node = engine.graph().name(label);
  // A label whose text is neither string nor number is still recorded, with empty text.
  entry.ref = text.isString() || text.isNumber() ? text.toString() : "";
  Value font = object.get("font");
  const Font* f = font.isString() ? Fonts::of(engine.state()).font(font.toString()) : nullptr;
  // Without a known font the text cannot be measured, and the entry keeps its default size.
  if (f) {
    TextSize size =
        Fonts::measure(*f, entry.ref, object.get<double>("textScale", 0), object.get<double>("maxWidth", 0));
    entry.width = size.width;
    entry.height = size.height;
  }
  engine.addRecord(std::move(entry));
}

}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/scenes", mivella::engine::install);
