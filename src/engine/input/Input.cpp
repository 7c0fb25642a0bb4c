/*
 * Turns injected clicks, skips, answers and button events into calls of the scene objects' script
 * handlers, and records how each one ended. The click functions only choose a target node; route()
 * then decides who gets the click, calls the handler and writes the record. Timed actions wait in
 * a list sorted by time, and beforeFrame() performs those that are due, then the automatic answer,
 * before the engine runs its frame. Facts remembered about a node are tied to its handle as well
 * as its index, because an index alone does not identify a node for good.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/feedback/Feedback.h"
#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::engine {
namespace {

// Edges in view units, with y growing downwards, so top is the smaller y.
struct Area {
  double left, top, right, bottom;
};

}  // namespace

// There is no default case, so a compiler that checks switches can point out an enumerator added
// without a name.
const char* takerName(ClickTaker taker) {
  switch (taker) {
    case ClickTaker::kBalloon:
      return "balloon";
    case ClickTaker::kTask:
      return "task";
    case ClickTaker::kObject:
      return "object";
    case ClickTaker::kLocked:
      return "locked";
    case ClickTaker::kNone:
      break;
  }
  return "none";
}

// The first call makes the component and hands it to the engine; later calls find that same one.
Input& Input::of(script::State& state) {
  Engine& engine = Engine::of(state);
  if (auto* input = engine.find<Input>()) return *input;
  return engine.add(std::make_unique<Input>(state));
}

// The task runtime and the feedback component answer for tasks, skips and story mode.
Input::Input(script::State& state)
    : state_(state),
      engine_(Engine::of(state)),
      onClickKey_(state.string("onClick")),
      clickableKey_(state.string("clickable")),
      classNameKey_(state.string("className")),
      superKey_(state.string("super")),
      balloonClassName_(state.string("BalloonDialog")) {
  // The runtime is looked up at each click, not kept, so one made after this component is still
  // found. Without one, no task takes the click.
  routes_.offerClickToTasks = [this] {
    auto* tasks = engine_.find<TaskRuntime>();
    return tasks && tasks->offerClick();
  };
  routes_.skip = [this] {
    auto* tasks = engine_.find<TaskRuntime>();
    return tasks && tasks->skipAll();
  };
  routes_.inStory = [this] { return Feedback::of(state_).inStory(); };
}

void Input::record(const std::string& kind, const std::string& node, const std::string& ref, double x,
                   double y) {
  RecordEntry e;
  e.kind = kind;
  e.node = node;
  e.ref = ref;
  e.x = x;
  e.y = y;
  engine_.addRecord(std::move(e));
}

bool Input::takesClicks(std::uint32_t index) {
  if (!shownInScene(index)) return false;
  return takesClicks(engine_.objectOf(index));
}

// The alive test comes before at() reads the node. The climb does not stop at the scene root, so a
// hidden node above the root hides the scene's nodes too.
bool Input::shownInScene(std::uint32_t index) {
  const SceneGraph& g = engine_.graph();
  std::uint32_t root = engine_.sceneRoot();
  if (!g.alive(index) || !g.at(index).isNode || root == kNoNode || !g.isInSubtree(index, root)) return false;
  for (std::uint32_t n = index; n != kNoNode; n = g.at(n).parent)
    if (!g.at(n).visible) return false;
  return true;
}

// The object's half of the check, read without a reference made per field: a click at a point
// asks it of every node shown.
bool Input::takesClicks(const script::Value& object) {
  if (!script::fieldKind(object, onClickKey_).isFunction) return false;
  // Only a literal false refuses the click; an object without the field takes it.
  return !script::fieldKind(object, clickableKey_).isFalse;
}

bool Input::isBalloon(std::uint32_t index) {
  double handle = engine_.graph().handleOf(index);
  // An entry counts only if its handle matches, so what was learnt of an earlier node at this
  // index is never reused. If index 7 is asked while the list holds 3 entries, it grows to 8, and
  // entries 3 to 6 stay unknown at -1.
  if (index < balloonClass_.size() && balloonClass_[index].first == handle)
    return balloonClass_[index].second;
  bool balloon = isBalloonClass(index);
  if (index >= balloonClass_.size()) balloonClass_.resize(index + 1, {-1, false});
  balloonClass_[index] = {handle, balloon};
  return balloon;
}

bool Input::isBalloonClass(std::uint32_t index) {
  script::Value cls = state_.global("getmetatable").call({engine_.objectOf(index)}).value();

  // Raw reads look at each class table itself, not at what it inherits, so the climb goes by
  // `super` alone. The limit of 64 ends the walk if the chain loops back on itself.
  for (int depth = 0; cls.isTable() && depth < 64; ++depth) {
    if (cls.rawIs(classNameKey_, balloonClassName_)) return true;
    cls = cls.rawget(superKey_);
  }
  return false;
}

// The node itself counts, so a click on the balloon's own node is inside it as well.
bool Input::inBalloon(std::uint32_t index) {
  const SceneGraph& g = engine_.graph();
  for (std::uint32_t n = index; n != kNoNode; n = g.at(n).parent)
    if (isBalloon(n)) return true;
  return false;
}

// Story mode holds the objects still; the tutorial lifts the lock with inputAlwaysEnabled.
bool Input::storyLocked() {
  if (!routes_.inStory || !routes_.inStory()) return false;
  script::Value level = state_.global("level");
  return !(level.isTable() && level.get("inputAlwaysEnabled").toBool());
}

bool Input::press(std::uint32_t index) {
  script::Value object = engine_.objectOf(index);
  // The object is passed as the first argument, as a method call would pass it.
  state_.protectedCall(object.get("onClick"), {object});
  return true;
}

// The target may be kNoNode: the tasks are still offered the click, and the label stands in for
// the node's name in the record.
ClickResult Input::route(std::uint32_t target, const std::string& label, bool hasPoint, double x, double y) {
  const SceneGraph& g = engine_.graph();
  // Named first: the click may remove its node.
  std::string name = target != kNoNode && g.alive(target) ? g.name(target) : label;
  ClickTaker taker = ClickTaker::kNone;
  // Offering the click to the tasks can use it up, so the balloon is tested first and the tasks
  // are not asked when it takes the click. The object's test comes after the offer and checks
  // again that the node is alive and shown, since a task may have changed the scene. A locked
  // click is recorded but calls no handler.
  if (target != kNoNode && inBalloon(target) && takesClicks(target))
    taker = ClickTaker::kBalloon;
  else if (routes_.offerClickToTasks && routes_.offerClickToTasks())
    taker = ClickTaker::kTask;
  else if (target != kNoNode && takesClicks(target))
    taker = storyLocked() ? ClickTaker::kLocked : ClickTaker::kObject;
  if (taker == ClickTaker::kBalloon || taker == ClickTaker::kObject) press(target);
  record(hasPoint ? "clickAt" : "click", name, takerName(taker), x, y);
  return {taker, target};
}

// By name: a balloon's node of that name first (the top-most), else the first node of that
// name in scene order.
ClickResult Input::click(const std::string& name) {
  std::uint32_t root = engine_.sceneRoot();
  std::uint32_t balloon = kNoNode, first = kNoNode;
  const SceneGraph& g = engine_.graph();
  for (std::uint32_t n = root; n != kNoNode; n = g.nextInWalk(n, root)) {
    if (g.name(n) != name) continue;
    // The first match is kept even when it is hidden or has no handler. route() then finds nothing
    // to press there, and the click ends with a task or with nobody.
    if (first == kNoNode) first = n;
    if (inBalloon(n) && takesClicks(n)) balloon = n;
  }
  // Only a warning: the click is still routed, so a task waiting for any click can take it.
  if (first == kNoNode) state_.print("Warning: click: no node is named '" + name + "'");
  return route(balloon != kNoNode ? balloon : first, name, false, 0, 0);
}

ClickResult Input::click(const script::Value& object) {
  std::uint32_t index = engine_.indexOf(object);
  if (index == kNoNode) state_.print("Warning: click: the object is not a node of the engine (or is gone)");
  return route(index, "", false, 0, 0);
}

// A node's area in view units: its `width` and `height` about its anchor, through the
// positions and scales of its parents. Rotation is not taken into account.
namespace {
std::optional<Area> areaOf(Engine& engine, std::uint32_t index, const script::Value& object) {
  const SceneGraph& g = engine.graph();
  // A node with no width has no area, whatever its height.
  double w = object.get<double>("width", 0);
  // Written as a negation so that NaN is turned away along with zero and negative sizes.
  if (!(w > 0)) return std::nullopt;
  double h = object.get<double>("height", 0);
  if (!(h > 0)) return std::nullopt;
  std::vector<std::uint32_t> chain;
  for (std::uint32_t n = index; n != kNoNode && n != engine.sceneRoot(); n = g.at(n).parent)
    chain.push_back(n);
  // Goes from the outermost parent below the scene root down to the node, each position scaled by
  // the parents above it. With a parent at x 100 and scale 2, and a node at x 10, scale 1 and
  // width 30, x becomes 100 + 2 * 10 = 120 and the width 60; centred, the area spans 90 to 150.
  double x = 0, y = 0, sx = 1, sy = 1;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node& n = g.at(*it);
    x += sx * n.x;
    y += sy * n.y;
    sx *= n.scaleX;
    sy *= n.scaleY;
  }
  // A mirrored node has a negative scale; without abs its left edge would lie right of its right
  // edge and no point could hit it.
  w *= std::abs(sx);
  h *= std::abs(sy);
  std::string anchor = object.get<std::string>("anchor", "center");
  // Both spellings are searched so that combined names work: "bottomRight" at (200, 100) with a
  // size of 40 x 20 covers x 160 to 200 and y 80 to 100.
  double left = anchor.find("left") != std::string::npos || anchor.find("Left") != std::string::npos ? x
                : anchor.find("right") != std::string::npos || anchor.find("Right") != std::string::npos
                    ? x - w
                    : x - w / 2;
  double top = anchor.find("top") != std::string::npos || anchor.find("Top") != std::string::npos ? y
               : anchor.find("bottom") != std::string::npos || anchor.find("Bottom") != std::string::npos
                   ? y - h
                   : y - h / 2;
  return Area{left, top, left + w, top + h};
}
}  // namespace

// By point: the top-most balloon node there, else the object there with the highest
// `isInsidePriority`, the top-most among equals.
ClickResult Input::clickAt(double x, double y) {
  std::uint32_t root = engine_.sceneRoot();
  const SceneGraph& g = engine_.graph();
  std::uint32_t balloon = kNoNode, object = kNoNode;
  // Starts below every finite priority, so an object with a negative one can still win when it is
  // alone.
  double best = -INFINITY;
  for (std::uint32_t n = root; n != kNoNode; n = g.nextInWalk(n, root)) {
    if (!shownInScene(n)) continue;
    script::Value taker = engine_.objectOf(n);
    if (!takesClicks(taker)) continue;
    auto area = areaOf(engine_, n, taker);
    // The edges belong to the area, so a point exactly on a border hits.
    if (!area || x < area->left || x > area->right || y < area->top || y > area->bottom) continue;
    if (inBalloon(n)) {
      balloon = n;
      continue;
    }
    double priority = taker.get<double>("isInsidePriority", 0);
    // Equal priorities go to the node later in the walk: with 0, 5, 5 and 3 in walk order, the
    // third node is chosen.
    if (priority >= best) {
      best = priority;
      object = n;
    }
  }
  return route(balloon != kNoNode ? balloon : object, "", true, x, y);
}

bool Input::skip() {
  bool skipped = routes_.skip && routes_.skip();
  record("skip", "", skipped ? "skipped" : "nothing");
  return skipped;
}

// The hook of the top-most open dialog that takes input and has it, else the scene's.
bool Input::mouseHook(const char* hook, const char* kind) {
  Scenes& scenes = Scenes::of(state_);
  // A copy of the ids, so the id recorded below stays valid even if the hook closes its dialog.
  std::vector<std::string> ids = scenes.openDialogIds();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    script::Value dialog = scenes.dialog(*it);
    if (!dialog.isTable()) continue;
    script::Value active = dialog.get("inputActive");
    // A dialog steps aside only for a boolean false; a missing field or another type leaves it
    // active.
    if (active.isBoolean() && !active.toBool()) continue;
    if (!dialog.get(hook).isFunction()) continue;
    state_.protectedCall(dialog.get(hook), {dialog});
    record(kind, *it, "dialog");
    return true;
  }
  script::Value scene = scenes.current();
  if (scene.isTable() && scene.get(hook).isFunction()) {
    state_.protectedCall(scene.get(hook), {scene});
    record(kind, scenes.currentId(), "scene");
    return true;
  }
  // Still true: the result tells that the button changed state, not that a hook took it.
  record(kind, "", "none");
  return true;
}

bool Input::pressButton() {
  if (buttonHeld_) {
    state_.print("Warning: press: the button is already held; a release must come first");
    record("mouseDown", "", "held");
    return false;
  }
  // Set before the hook runs, so a hook that asks sees the button as held.
  buttonHeld_ = true;
  return mouseHook("onMouseLeftDown", "mouseDown");
}

bool Input::releaseButton() {
  if (!buttonHeld_) {
    state_.print("Warning: release: the button is not held");
    record("mouseUp", "", "free");
    return false;
  }
  buttonHeld_ = false;
  return mouseHook("onMouseLeftUp", "mouseUp");
}

// The top-most shown key of that character.
ClickResult Input::typeKey(const std::string& key) {
  std::uint32_t root = engine_.sceneRoot();
  const SceneGraph& g = engine_.graph();
  std::uint32_t found = kNoNode;
  for (std::uint32_t n = root; n != kNoNode; n = g.nextInWalk(n, root)) {
    // Keys of a hidden keyboard drop out here, before their character is read.
    if (!takesClicks(n)) continue;
    script::Value k = engine_.objectOf(n).get("keyboardKey");
    if (k.isString() && k.toString() == key) found = n;
  }
  if (found == kNoNode) state_.print("Warning: key: no keyboard on the screen shows the key '" + key + "'");
  return route(found, "key " + key, false, 0, 0);
}

// The top-most shown balloon with both a "yes" and a "no" that take clicks.
std::uint32_t Input::openQuestion(std::uint32_t* yes, std::uint32_t* no) {
  std::uint32_t root = engine_.sceneRoot();
  const SceneGraph& g = engine_.graph();
  // A node keeps its class, so the scene's balloons stay the same until its tree changes.
  if (!balloonsKnown_ || root != balloonsRoot_ || g.shape() != balloonsShape_) {
    balloons_.clear();
    for (std::uint32_t n = root; n != kNoNode; n = g.nextInWalk(n, root))
      if (isBalloon(n)) balloons_.push_back(n);
    balloonsKnown_ = true, balloonsRoot_ = root, balloonsShape_ = g.shape();
  }
  std::uint32_t found = kNoNode;
  // Only the list of balloons is remembered. Whether their buttons take clicks is asked afresh on
  // each call, since visibility and handlers can change.
  for (std::uint32_t n : balloons_) {
    std::uint32_t y = kNoNode, o = kNoNode;
    for (std::uint32_t c = n; c != kNoNode; c = g.nextInWalk(c, n)) {
      const std::string& name = g.name(c);
      if (name == "yes" && takesClicks(c)) y = c;
      if (name == "no" && takesClicks(c)) o = c;
    }
    if (y != kNoNode && o != kNoNode) {
      found = n;
      *yes = y;
      *no = o;
    }
  }
  return found;
}

bool Input::answer(bool yes) {
  std::uint32_t y = kNoNode, n = kNoNode;
  std::uint32_t balloon = openQuestion(&y, &n);
  if (balloon == kNoNode) {
    record("answer", "", "none");
    return false;
  }
  // Copied before the press, because the handler may remove the balloon. The press goes straight
  // to the button, so neither the tasks nor the story lock can hold back an answer.
  std::string name = engine_.graph().name(balloon);
  press(yes ? y : n);
  record("answer", name, yes ? "yes" : "no");
  return true;
}

// Replaces the old timeline, dropping whatever was still pending. The actions must be in time
// order, since beforeFrame() stops at the first one not yet due.
void Input::schedule(std::vector<InputAction> actions) {
  timeline_ = std::move(actions);
  next_ = 0;
}

// The results are dropped here; the engine's record keeps what became of each action.
void Input::perform(const InputAction& a) {
  switch (a.kind) {
    case InputAction::kClick:
      click(a.name);
      break;
    case InputAction::kClickAt:
      clickAt(a.x, a.y);
      break;
    case InputAction::kSkip:
      skip();
      break;
    case InputAction::kAnswer:
      answer(a.yes);
      break;
    case InputAction::kPress:
      pressButton();
      break;
    case InputAction::kRelease:
      releaseButton();
      break;
    case InputAction::kKey:
      typeKey(a.name);
      break;
  }
}

// At time 1000, actions set for 990 and 1000 run now and one for 1010 waits. The automatic answer
// comes afterwards, so an answer on the timeline gets to an open question first.
void Input::beforeFrame() {
  while (next_ < timeline_.size() && timeline_[next_].time <= engine_.time()) perform(timeline_[next_++]);
  if (!autoAnswer_) return;
  std::uint32_t y = kNoNode, n = kNoNode;
  std::uint32_t balloon = openQuestion(&y, &n);
  if (balloon == kNoNode) return;
  double handle = engine_.graph().handleOf(balloon);
  if (std::find(answered_.begin(), answered_.end(), handle) != answered_.end()) return;
  // The handle is noted so that a balloon that stays open after its answer is not pressed again on
  // every frame.
  answered_.push_back(handle);
  answer(*autoAnswer_);
}

void Input::runFrame() {
  beforeFrame();
  engine_.runFrame();
}

// Runs whole frames, so it may pass the asked time: 40 ms in frames of 16 ms takes three and ends
// at 48.
void Input::runFor(double ms) {
  double until = engine_.time() + ms;
  while (engine_.time() < until) runFrame();
}

bool Input::runUntil(const std::function<bool()>& done, double maxMs) {
  double until = engine_.time() + maxMs;
  // Asked before the first frame too, so a condition already met costs no frame, even with maxMs
  // at 0.
  if (done()) return true;
  while (engine_.time() < until) {
    runFrame();
    if (done()) return true;
  }
  return false;
}

}  // namespace mivella::engine
