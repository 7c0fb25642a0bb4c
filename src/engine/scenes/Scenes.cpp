/*
 * Builds scenes and dialogs from descriptor tables and keeps track of which are showing. One scene
 * stands at a time, with a list of open dialogs, oldest first, as children of that scene or of the
 * scene root. show replaces the scene at once, while change only notes the next one and frame
 * switches to it when the transition time is over. Hooks written in script may close or replace
 * things while they run, so nodes are checked again after such calls and lists are copied before
 * loops that call script. nodeRemoved must be told of removed nodes, or the stored indices would
 * go stale.
 */
#include "engine/scenes/Scenes.h"

#include <algorithm>
#include <cmath>

#include "engine/host/ObjectFactory.h"
#include "engine/scenes/SceneClasses.h"
#include "engine/text/Text.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

using script::Value;

// The scene and dialog modules, in the order the engine runs them.
constexpr const char* kModules[] = {"script/scenes/SplashScene",
                                    "script/scenes/MapScene",
                                    "script/scenes/LevelStartDialog",
                                    "script/scenes/EpisodeDialog",
                                    "script/scenes/ShiftClosedDialog",
                                    "script/scenes/YesNoDialog",
                                    "script/scenes/CrossSellDialog",
                                    "script/scenes/AdvertisementDialog",
                                    "script/scenes/HouseScene",
                                    "script/scenes/LovemomentItemDialog",
                                    "script/LoveMoment",
                                    "script/scenes/AirplaneGame"};

// Used when the transition has no descriptor, no time, or a time that is negative or not finite.
constexpr double kDefaultTransitionMs = 300;
constexpr int kMaxDepth = 32;  // a descriptor nested deeper is a loop in the data

// Extends the path used in warnings: "scenes.map" becomes "scenes.map.children[2]". Every level
// adds one '[', which build counts to measure the depth.
std::string indexed(const std::string& where, const char* key, std::size_t i) {
  return where + "." + key + "[" + std::to_string(i) + "]";
}

// Asks the script's global derivesFrom, so subclasses of Button or Label count as well as the
// classes themselves.
bool derives(script::State& s, const Value& object, const char* className) {
  auto is = s.protectedCall(s.global("derivesFrom"), {object, className});
  return is.truthy();
}

}  // namespace

Scenes& Scenes::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* scenes = e.find<Scenes>()) return *scenes;
  // Scenes is registered with the engine before the classes are installed, so a call to Scenes::of
  // during installation finds this object and does not create a second.
  Scenes& scenes = e.add(std::make_unique<Scenes>(e));
  installSceneClasses(state);
  return scenes;
}

Scenes::Scenes(Engine& engine) : engine_(engine) {}

void Scenes::loadModules() {
  // Set before the modules run, so a module that shows a scene or creates a dialog while loading
  // does not start the loading again.
  modulesLoaded_ = true;
  script::State& s = engine_.state();
  for (const char* module : kModules) {
    // An error ends that module alone; it is reported and the next one still runs.
    try {
      s.dofile(module);
    } catch (const script::ScriptError& e) {
      engine_.reportError(std::string(module) + ": " + e.what());
    }
  }
}

// --- building ----------------------------------------------------------------------------------

Value Scenes::build(const Value& descriptor, std::uint32_t parent, const std::string& where,
                    const std::string& defaultClass) {
  script::State& s = engine_.state();
  // A refusal prints the path and the reason and returns nil, so the caller can go on with the
  // siblings.
  auto refuse = [&](const std::string& what) {
    s.print("Warning: " + where + ": " + what + "; built without it");
    return Value();
  };
  if (!descriptor.isTable()) return refuse("is no descriptor table");
  Value cls = descriptor.get("class");
  // A missing class is allowed and falls back to defaultClass. Class and preset are checked before
  // anything is created, so the warning can name the faulty key.
  if (!cls.isNil() && !cls.isString()) return refuse("key class is no class name");
  if (cls.isString() && !s.classRecord(cls.toString()).isTable())
    return refuse("key class names the unknown class '" + cls.toString() + "'");
  Value setup = descriptor.get("setup");
  if (setup.isString() && !s.global("setups").get(setup.toString()).isTable())
    return refuse("key setup names the unknown preset '" + setup.toString() + "'");

  Value object;
  try {
    object = buildObject(s, descriptor, parent, defaultClass);
  } catch (const script::ScriptError& e) {
    return refuse(e.what());
  }
  std::uint32_t index = engine_.indexOf(object);
  // An object without a node cannot be a parent, so its components and children are not built.
  if (index == kNoNode) return object;
  // A label that names a text id shows that text unless it was given one.
  if (object.get("text").isNil() && object.get("textId").isString())
    object.set("text", getText(s, object.get("textId").toString()));
  if (where.size() < 4096)  // the path grows with the depth; a deeper tree is refused below
    for (const char* key : {"components", "children"}) {
      Value list = descriptor.get(key);
      if (list.isNil()) continue;
      if (!list.isTable()) {
        s.print("Warning: " + where + ": key " + key + " is no list; built without it");
        continue;
      }
      std::size_t n = list.length();
      for (std::size_t i = 1; i <= n; ++i) {
        // Counts the list steps taken so far: "scenes.map.children[1].children[4]" has two. A
        // table that contains itself would otherwise recurse without end. The break makes the
        // warning appear once per list and not once per entry.
        if (std::count(where.begin(), where.end(), '[') >= kMaxDepth) {
          s.print("Warning: " + where + ": nested too deep; built without its children");
          break;
        }
        // The result is dropped on purpose: a refused child has given its warning, and the parent
        // stands without it.
        build(list.get(static_cast<double>(i)), index, indexed(where, key, i), "Sprite");
      }
    }
  return object;
}

// --- scenes ------------------------------------------------------------------------------------

Value Scenes::current() const { return currentNode_ == kNoNode ? Value() : engine_.objectOf(currentNode_); }

void Scenes::dropScene() {
  std::vector<Shown> open;
  // The list is emptied first because nodeRemoved erases from dialogs_, which would upset a loop
  // running over it. Dialogs go newest first, and the scene that holds them goes last.
  open.swap(dialogs_);
  for (auto it = open.rbegin(); it != open.rend(); ++it) engine_.removeNode(it->node);
  if (currentNode_ != kNoNode) engine_.removeNode(currentNode_);
  currentNode_ = kNoNode;
  currentId_.clear();
}

// Replaces the current scene and returns the new one, or nil if the id is unknown, the build fails
// or the scene is gone after its hooks. An unknown id leaves the present scene standing; a failed
// build does not, since the old scene has been dropped by then.
Value Scenes::show(const std::string& id) {
  script::State& s = engine_.state();
  if (!modulesLoaded_) loadModules();
  // Showing a scene directly cancels a change that is still waiting, which would otherwise replace
  // this scene a moment later.
  pendingScene_.clear();
  Value desc = s.global("scenes").get(id);
  if (!desc.isTable()) {
    engine_.reportError("scenes." + id + " does not exist");
    return Value();
  }
  dropScene();
  Value scene = build(desc, engine_.sceneRoot(), "scenes." + id, "Scene");
  // Set before the hook runs, so a dialog opened from onSceneBuilt gets this scene as its parent.
  currentNode_ = engine_.indexOf(scene);
  if (currentNode_ == kNoNode) return Value();
  currentId_ = id;
  // Must come before onSceneBuilt: the map reads the count there to tell its first showing from
  // later ones.
  ++timesShown_[id];
  scene.set("sceneId", id);
  s.setGlobal("scene", scene);
  Value built = scene.get("onSceneBuilt");
  if (built.isFunction()) s.protectedCall(built, {scene});
  // Layout follows the hook so that it also covers nodes the hook added.
  runLayout(currentNode_);
  recordShown("scene", id, currentNode_);
  return currentNode_ == kNoNode ? Value() : scene;
}

int Scenes::timesShown(const std::string& id) const {
  auto it = timesShown_.find(id);
  return it == timesShown_.end() ? 0 : it->second;
}

// Schedules the scene and returns at once. The transition's time is read from the scenes table
// under its own id, and a time of 0 switches at the next frame. A second call before the switch
// replaces the first.
void Scenes::change(const std::string& id, const std::string& transitionId) {
  script::State& s = engine_.state();
  Value desc = s.global("scenes").get(transitionId);
  double ms = desc.isTable() ? desc.get<double>("time", kDefaultTransitionMs) : kDefaultTransitionMs;
  if (!std::isfinite(ms) || ms < 0) ms = kDefaultTransitionMs;
  engine_.record("transition", kNoNode, transitionId);
  pendingScene_ = id;
  pendingMs_ = ms;
}

void Scenes::leaveForLevel() {
  dropScene();
  pendingScene_.clear();
  // The global would otherwise still refer to the removed scene, so it is pointed at the scene
  // root.
  engine_.state().setGlobal("scene", engine_.objectOf(engine_.sceneRoot()));
}

// Counts the waiting time down and shows the scene when it reaches zero: 300 ms at 16 ms a frame
// ends on the 19th frame.
void Scenes::frame(double ms) {
  if (pendingScene_.empty()) return;
  pendingMs_ -= ms;
  if (pendingMs_ > 0) return;
  // A copy is needed: show takes its id by reference and clears pendingScene_ before using it,
  // which would leave the id empty.
  std::string id = pendingScene_;
  show(id);
}

// Forgets a removed node, whether scene or dialog, so that no stored index points to a node that
// is gone.
void Scenes::nodeRemoved(std::uint32_t index) {
  if (index == currentNode_) {
    currentNode_ = kNoNode;
    currentId_.clear();
  }
  std::erase_if(dialogs_, [index](const Shown& d) { return d.node == index; });
}

// --- dialogs -----------------------------------------------------------------------------------

std::uint32_t Scenes::dialogParent() { return currentNode_ != kNoNode ? currentNode_ : engine_.sceneRoot(); }

// Builds the dialog without listing it in dialogs_, so isOpen and closeDialog do not see it.
// openDialog does the listing.
Value Scenes::createDialog(const std::string& id) {
  script::State& s = engine_.state();
  if (!modulesLoaded_) loadModules();
  Value desc = s.global("dialogs").get(id);
  if (!desc.isTable()) {
    engine_.reportError("dialogs." + id + " does not exist");
    return Value();
  }
  Value dialog = build(desc, dialogParent(), "dialogs." + id, "Dialog");
  if (engine_.indexOf(dialog) == kNoNode) return Value();
  dialog.set("dialogId", id);
  return dialog;
}

// Creates the dialog, places it, lists it as open, then runs onShow and layout in that order.
// Returns nil if it could not be built or if a hook removed it.
Value Scenes::openDialog(const std::string& id, const Value& source) {
  script::State& s = engine_.state();
  Value dialog = createDialog(id);
  std::uint32_t node = engine_.indexOf(dialog);
  if (node == kNoNode) return Value();
  std::uint32_t from = engine_.indexOf(source);
  // The source may be absent. If it is a node, its screen position is stored on it before onShow,
  // so the hook can use the place the dialog was opened from.
  if (from != kNoNode) {
    double x = 0, y = 0;
    screenPosition(engine_, from, x, y);
    source.set("screenX", x);
    source.set("screenY", y);
    dialog.set("source", source);
  }
  if (dialog.get("autoCenter").toBool()) {
    dialog.set("x", units_.width / 2);
    dialog.set("y", units_.height / 2);
  }
  // Listed before onShow, so the hook can already find the dialog by id or close it.
  dialogs_.push_back({id, node});
  Value onShow = dialog.get("onShow");
  if (onShow.isFunction()) s.protectedCall(onShow, {dialog});
  runLayout(node);
  recordShown("dialog", id, node);
  return engine_.indexOf(dialog) == kNoNode ? Value() : dialog;
}

// Closes the most recently opened dialog with this id and leaves older ones with the same id open.
// Returns false if there is none.
bool Scenes::closeDialog(const std::string& id) {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
    if (it->id != id) continue;
    std::uint32_t node = it->node;
    // A reverse iterator's base lies one element further on, so next(it).base() is the element
    // itself. The erase invalidates the iterator, which is why the node was copied first.
    dialogs_.erase(std::next(it).base());
    // Recorded while the node still exists.
    engine_.record("dialogClosed", node, id);
    engine_.removeNode(node);
    return true;
  }
  return false;
}

bool Scenes::isOpen(const std::string& id) const {
  for (const Shown& d : dialogs_)
    if (d.id == id) return true;
  return false;
}

// Searches from the newest, so it returns the same dialog that closeDialog would close.
Value Scenes::dialog(const std::string& id) const {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if (it->id == id) return engine_.objectOf(it->node);
  return Value();
}

std::vector<std::string> Scenes::openDialogIds() const {
  std::vector<std::string> out;
  for (const Shown& d : dialogs_) out.push_back(d.id);
  return out;
}

// --- buttons, layout and the record ------------------------------------------------------------

bool Scenes::press(const std::string& button) {
  // Presses the first visible button of that name, looking through the dialogs from newest to
  // oldest and then the scene. A dialog thus takes precedence over a scene button with the same
  // name. Returns false if nothing matches.
  script::State& s = engine_.state();
  SceneGraph& g = engine_.graph();
  // Walks the tree below root. A hidden node is skipped with its whole subtree, since a visible
  // child of a hidden parent does not show; root itself can hide everything but is never the
  // match.
  auto shownBelow = [&](std::uint32_t root) -> std::uint32_t {
    for (std::uint32_t n = root; n != kNoNode;) {
      if (!g.at(n).visible) {
        n = g.nextAfterSubtree(n, root);
        continue;
      }
      if (n != root && g.name(n) == button && derives(s, engine_.objectOf(n), "Button")) return n;
      n = g.nextInWalk(n, root);
    }
    return kNoNode;
  };
  std::string owner;
  std::uint32_t found = kNoNode;
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend() && found == kNoNode; ++it)
    if ((found = shownBelow(it->node)) != kNoNode) owner = it->id;
  if (found == kNoNode && currentNode_ != kNoNode && (found = shownBelow(currentNode_)) != kNoNode)
    owner = currentId_;
  if (found == kNoNode) return false;
  // Recorded ahead of onClick, which may remove the button.
  engine_.record("press", found, owner);
  Value object = engine_.objectOf(found);
  Value onClick = object.get("onClick");
  if (onClick.isFunction()) s.protectedCall(onClick, {object});
  // Runs after the script's handler and gets names, not the node, which may be gone by now.
  if (onPress_) onPress_(owner, button);
  return true;
}

// Rejects zero, negative, infinite and NaN sizes before storing anything, so a failed call leaves
// the old size in force. A valid size lays out the scene and open dialogs again.
void Scenes::setUnits(UnitSize units) {
  if (!(units.width > 0) || !(units.height > 0) || !std::isfinite(units.width) ||
      !std::isfinite(units.height))
    script::raise("The unit size must be positive");
  units_ = units;
  layout();
}

void Scenes::runLayout(std::uint32_t node) {
  // Callers come here after running hooks, which may have removed the node.
  if (node == kNoNode || !engine_.graph().alive(node)) return;
  Value object = engine_.objectOf(node);
  Value hook = object.get("layout");
  if (hook.isFunction()) engine_.state().protectedCall(hook, {object});
}

void Scenes::layout() {
  runLayout(currentNode_);
  // Works on a copy, because a layout hook may open or close dialogs and so change dialogs_ during
  // the loop.
  std::vector<Shown> open = dialogs_;
  for (const Shown& d : open) runLayout(d.node);
}

// Climbs from the node to the scene root, applying each parent's scale and then its offset. A node
// at x 100 under a parent at 50 with scale 0.5 lies at 50 + 100 * 0.5 = 100. Rotation is not
// considered. The node index must be valid.
void Scenes::screenPosition(Engine& engine, std::uint32_t node, double& x, double& y) {
  const SceneGraph& g = engine.graph();
  const Node& n = g.at(node);
  x = n.x;
  y = n.y;
  for (std::uint32_t p = n.parent; p != kNoNode && p != engine.sceneRoot(); p = g.at(p).parent) {
    const Node& up = g.at(p);
    x = up.x + x * up.scaleX;
    y = up.y + y * up.scaleY;
  }
}

// The shown scene or dialog, then its buttons and labels in drawing order.
void Scenes::recordShown(const char* kind, const std::string& id, std::uint32_t node) {
  if (node == kNoNode || !engine_.graph().alive(node)) return;
  script::State& s = engine_.state();
  engine_.record(kind, node, id);
  const SceneGraph& g = engine_.graph();
  for (std::uint32_t n = g.nextInWalk(node, node); n != kNoNode;) {
    if (!g.at(n).visible) {  // nothing below a hidden node shows either
      n = g.nextAfterSubtree(n, node);
      continue;
    }
    Value object = engine_.objectOf(n);
    if (derives(s, object, "Button"))
      engine_.record("button", n, object.get("image").toString());
    else if (derives(s, object, "Label"))
      recordLabel(engine_, n);
    // The walk continues into a button's children, so a label inside a button gets its own entry.
    n = g.nextInWalk(n, node);
  }
}

}  // namespace mivella::engine
