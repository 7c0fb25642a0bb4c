// The module "script/TaskSystem": the script half of the task system. It queues one or many
// task descriptors, answers the hooks the engine calls when a task or a sequence starts or
// ends, finds story-sequence descriptions by id and builds a running sequence tree from one.
#include <memory>
#include <set>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/State.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// True for an explicit false only. An absent setting is not false, so the checks built on this are
// opt-outs.
bool isFalse(const Value& v) { return v.isBoolean() && !v.toBool(); }

// Reads by number or text key; a key of any other type finds nil. setField likewise ignores such
// keys.
Value field(const Value& table, const Value& key) {
  if (key.isNumber()) return table.get(key.toNumber());
  if (key.isString()) return table.get(key.toString());
  return Value();
}

void setField(const Value& table, const Value& key, const Value& value) {
  if (key.isNumber())
    table.set(key.toNumber(), value);
  else if (key.isString())
    table.set(key.toString(), value);
}

std::string keyText(const Value& key) {
  return key.isNumber() || key.isString() ? key.toString() : key.typeName();
}

// The values themselves stay shared with the original; only adding or replacing keys in the copy
// leaves the original untouched.
Value shallowCopy(State& s, const Value& t) {
  Value copy = s.newTable();
  for (const Value& key : t.sortedKeys()) setField(copy, key, field(t, key));
  return copy;
}

// The items of a list in the order of their keys.
std::vector<Value> itemsOf(const Value& list) {
  // Gaps are closed and text keys left out: keys 1, 2 and 5 give three items. The result is a
  // separate vector, so changing the table during a loop over it does no harm.
  std::vector<Value> items;
  if (!list.isTable()) return items;
  for (const Value& key : list.sortedKeys())
    if (key.isNumber()) items.push_back(list.get(key.toNumber()));
  return items;
}

// --- queuing ------------------------------------------------------------------------------------

int wrapSingleTable(Call& c) {
  State& s = c.state();
  Value t = c.value(2);
  // A list is a table with only number keys and only tables as values. A descriptor such as {class
  // = "Task"} has a text key and is wrapped as its own single item, and so is a mixed table like
  // {descriptor, 5}. An empty table passes as a list and queues nothing.
  bool isList = t.isTable();
  if (isList)
    for (const Value& key : t.sortedKeys())
      if (!key.isNumber() || !field(t, key).isTable()) {
        isList = false;
        break;
      }
  if (isList) return c.push(t);
  Value list = s.newTable();
  list.set(1, t);
  return c.push(list);
}

// Calls wrapSingleTable and addTask through self, so a script that replaces either is respected.
// The answer is a list even for one descriptor, and a task that addTask did not make leaves no gap
// in it.
int addTasks(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value list = self.callMethod("wrapSingleTable", {c.value(2)}).value();
  Value made = s.newTable();
  double n = 0;
  for (const Value& item : itemsOf(list)) {
    if (!item.isTable()) continue;
    auto task = self.callMethod("addTask", {item});
    if (!task.value().isNil()) made.set(++n, task.value());
  }
  return c.push(made);
}

// --- finding and starting sequences ---------------------------------------------------------------

int getAnimationDesc(Call& c) {
  State& s = c.state();
  Value list = s.global("animationsList");
  if (!list.isTable()) return c.pushNil();
  Value id = c.value(2);
  // Descriptions are searched in key order, so the first wins when two share an id. The comparison
  // is raw: the text "7" does not match the number 7.
  for (const Value& key : list.sortedKeys()) {
    Value desc = field(list, key);
    if (desc.isTable() && s.rawEquals(desc.get("id"), id)) return c.push(desc);
  }
  return c.pushNil();
}

Value resolveActor(State& s, const Value& value, const Value& params, bool allowParse);

// A character for a sequence, until the level makes its own: the default type, overlaid by the
// named type, overlaid by the descriptor, added to the level (or the scene).
Value createCharacter(State& s, const Value& descriptor) {
  // The overlay goes into the fresh table d, so neither the level's types nor the descriptor are
  // changed.
  Value types = s.global("levelDesc").isTable() ? s.global("levelDesc").get("characterTypes") : Value();
  Value copyInto = s.global("table").get("copy_into");
  Value d = s.newTable();
  if (types.isTable()) {
    if (types.get("default").isTable()) copyInto.call({d, types.get("default"), true});
    Value traits = descriptor.get("traits");
    if (traits.isString() && types.get(traits.toString()).isTable())
      copyInto.call({d, types.get(traits.toString()), true});
  }
  copyInto.call({d, descriptor, true});
  Value cls = d.get("class");
  // A class that is absent or unknown to the object model falls back to SpriteExt.
  if (!cls.isString() || !s.classRecord(cls.toString()).isTable()) d.set("class", "SpriteExt");
  // The type name stands in as the name, so spriteNamed can look the character up by it when it is
  // mentioned again, instead of a second one being made.
  if (d.get("name").isNil() && d.get("traits").isString()) d.set("name", d.get("traits"));
  Value level = s.global("level");
  Value character = level.isTable() && level.get("add").isFunction()
                        ? level.callMethod("add", {d}).value()
                        : s.global("scene").callMethod("addChild", {d}).value();
  if (!character.isTable()) return Value();
  // Marked before onCreated is called, so the hook can already tell where the character comes
  // from.
  character.set("createdInAnimation", true);
  if (character.get("onCreated").isFunction()) character.callMethod("onCreated");
  return character;
}

Value spriteNamed(State& s, const Value& name) {
  Value level = s.global("level");
  if (level.isTable() && level.get("resolveSprite").isFunction())
    return level.callMethod("resolveSprite", {name}).value();
  Value scene = s.global("scene");
  return scene.isTable() ? scene.callMethod("getSpriteExt", {name}).value() : Value();
}

// The level's actor resolution stands in here while no level offers its own: a parameter, the
// words hero / game / level, a sprite's name, a character type, then the text as an expression.
Value resolveActor(State& s, const Value& given, const Value& params, bool allowParse) {
  Value level = s.global("level");
  if (level.isTable() && level.get("resolveActor").isFunction())
    return level.callMethod("resolveActor", {given, params, allowParse}).value();
  Value value = given;
  // A parameter that is a table is the actor itself. Any other one replaces the value and goes
  // through the steps below: with params {"hero"}, the value 1 becomes "hero" and then the hero
  // object.
  if (params.isTable()) {
    Value p = field(params, value);
    if (!p.isNil()) {
      if (p.isTable()) return p;
      value = p;
    }
  }
  if (value.isString()) {
    std::string text = value.toString();
    if (text == "hero") return s.global("hero");
    if (text == "level") return level;
    if (text == "game") return level.isTable() ? level.get("gameLayer") : Value();
    // An existing sprite comes before a character type of the same name, otherwise each mention
    // would create another character.
    Value sprite = spriteNamed(s, value);
    if (sprite.isTable()) return sprite;
    Value types = s.global("levelDesc").isTable() ? s.global("levelDesc").get("characterTypes") : Value();
    if (types.isTable() && types.get(text).isTable()) {
      Value d = s.newTable();
      d.set("traits", value);
      return createCharacter(s, d);
    }
    // The parsed value is resolved once more, with no parameters and with parsing off, which
    // limits the recursion to one level. If that finds nothing, the parsed value itself is the
    // answer.
    if (allowParse && !text.empty()) {
      auto parsed = s.global("tryParse").call({value});
      if (!parsed.value().isNil()) {
        Value again = resolveActor(s, parsed.value(), Value(), false);
        return again.isNil() ? parsed.value() : again;
      }
    }
    // An unresolved text comes back unchanged. createAnimation compares it with what it passed in
    // to report a bad actor.
    return value;
  }
  // A table without a numeric "__cpp" is taken as a description: it is matched to a sprite by
  // name, then by type name, and a character is made when neither finds one. A table with it is
  // answered as it is.
  if (value.isTable() && !value.rawget("__cpp").isNumber()) {
    Value key = value.get("name");
    if (key.isNil()) key = value.get("traits");
    if (key.isString()) {
      Value sprite = spriteNamed(s, key);
      if (sprite.isTable()) return sprite;
    } else if (key.isTable()) {
      return key;
    }
    return createCharacter(s, value);
  }
  return value;
}

engine::TaskRuntime& runtime(State& s) { return engine::TaskRuntime::of(s); }

// The copy of a list entry that becomes a task: shallow (positions stay shared with the
// description), disabled entries left out, every text that names a parameter replaced by its
// value (numbers never are, so a duration of 1 stays 1 with actor 1 in the table), marked as
// scripted. A script function, made once per state: the copy is the hot part of a tree build.
class EntryCopy : public script::Attachment {
 public:
  explicit EntryCopy(State& s)
      : fn(s.run("return function(entry, values)\n"
                 "  if entry.taskEnabled == false then return nil end\n"
                 "  local copy = {}\n"
                 "  for k, v in pairs(entry) do\n"
                 "    if type(v) ~= 'number' and type(values) == 'table' and values[v] ~= nil then v = "
                 "values[v] end\n"
                 "    copy[k] = v\n"
                 "  end\n"
                 "  copy.isScripted = true\n"
                 "  return copy\n"
                 "end",
                 "=sequence entries")
               .value()) {}
  Value fn;
};

// Only the address matters, as the key of the attachment.
const char kEntryCopyKey = 0;

const Value& entryCopy(State& s) {
  auto* copy = static_cast<EntryCopy*>(s.attachment(&kEntryCopyKey));
  if (!copy) copy = &static_cast<EntryCopy&>(s.attach(&kEntryCopyKey, std::make_unique<EntryCopy>(s)));
  return copy->fn;
}

// Which list entries a tree has already named, while one sequence is being built.
struct TreeBuild {
  // Keys are held as text, so the number 1 and the text "1" count as the same entry.
  std::set<std::string> named;
};

// Nested lists switch between one after another and side by side at each level. With sideBySide
// false, the tree {1, 2, {3, 4}, 5} gives add(1) on the node, atEnd(2) on task 1 and atEndGroup on
// task 2. Inside that group come add(3) and, on task 3, also(4); then atEnd(5) is called on the
// group.
void buildTree(State& s, TreeBuild& build, const Value& self, const Value& id, const Value& node,
               const Value& tree, const Value& list, const Value& values, bool sideBySide) {
  engine::TaskRuntime& tasks = runtime(s);
  std::string sequenceId = keyText(id);
  Value current = node;
  // The first item made goes inside the node; later ones attach to the item before them. The flag
  // drops only when something was really added, so a skipped first entry leaves its place to the
  // next.
  bool atNode = true;
  bool debug = s.global("debug").toBool();
  for (const Value& item : itemsOf(tree)) {
    if (item.isTable()) {
      const char* how = atNode ? "addGroup" : (sideBySide ? "alsoGroup" : "atEndGroup");
      Value group = current.callMethod(how).value();
      if (!group.isTable()) continue;
      buildTree(s, build, self, id, group, item, list, values, !sideBySide);
      // The next item attaches to the group as a whole, not to the last task inside it.
      current = group;
      atNode = false;
      continue;
    }
    Value entry = list.isTable() ? field(list, item) : Value();
    if (!entry.isTable()) continue;
    std::string key = keyText(item);
    // The key is noted before the disabled and class checks below, so a second mention is reported
    // even if the first one made no task.
    if (!build.named.insert(key).second) {
      tasks.reportBadEntry(sequenceId, key, "the tree names this entry twice; it plays once");
      continue;
    }
    Value copy = entryCopy(s).call({entry, values}).value();
    // A disabled entry gives nil and the chain closes over it: with 2 disabled in {1, 2, 3}, task
    // 3 follows task 1.
    if (!copy.isTable()) continue;
    Value cls = copy.get("class");
    std::string className = cls.isString() ? cls.toString() : "Task";
    // An entry without a class is a plain "Task". An unknown class is reported and skipped, and
    // the rest of the sequence is still built.
    if (!tasks.isTaskClass(className)) {
      tasks.reportBadEntry(sequenceId, key, "unknown task class '" + className + "'");
      continue;
    }
    const char* how = atNode ? "add" : (sideBySide ? "also" : "atEnd");
    Value task = current.callMethod(how, {copy}).value();
    if (!task.isTable()) continue;
    // Ties the task to its sequence and list entry, the same pair the reports above use.
    tasks.noteOrigin(task, sequenceId, key);
    if (debug) {
      std::string info;
      Value player = s.global("player");
      if (player.isTable())
        info = "episode: " + player.get("episode").toString() + " shift: " + player.get("shift").toString() +
               " ";
      task.set("debugInformation", info + "animation: '" + sequenceId + "' task: " + key);
    }
    current = task;
    atNode = false;
  }
}

int createTaskTree(Call& c) {
  // Each call has its own record of used entries, so the check for repeats does not reach across
  // two calls.
  TreeBuild build;
  buildTree(c.state(), build, c.value(1), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6),
            c.boolean(7));
  return 0;
}

// Finds the description, resolves its actors, makes or sets up the root and builds the tree under
// it. The answer is nil for an id that is not a non-empty text, for an unknown sequence, or when
// no root could be made.
int createAnimation(Call& c) {
  State& s = c.state();
  Value self = c.value(1), id = c.value(2), params = c.value(3), root = c.value(4);
  if (!id.isString() || id.toString().empty()) return c.pushNil();
  Value desc = self.callMethod("getAnimationDesc", {id}).value();
  if (!desc.isTable()) return c.pushNil();
  // The record names every sequence played, under the level that plays it.
  engine::Engine& engine = engine::Engine::of(s);
  engine.record("sequence", engine.indexOf(s.global("level")), id.toString());
  // The name is written into the description itself, so it stays there for later plays.
  Value name = desc.get("name");
  if (name.isNil() || (name.isString() && name.toString().empty())) desc.set("name", id);
  // Copied because the resolved actors are written into this table, and the caller's params must
  // not change.
  Value values = params.isTable() ? shallowCopy(s, params) : s.newTable();
  Value actors = desc.get("actors");
  double place = 0;
  for (const Value& actor : itemsOf(actors)) {
    ++place;
    std::string where = "actors[" + std::to_string(static_cast<long long>(place)) + "]";
    // Actors are resolved against the caller's params, not against values, so one actor's result
    // does not influence the next.
    Value resolved = resolveActor(s, actor, params, true);
    if (resolved.isString() && actor.isString() && resolved.toString() == actor.toString())
      runtime(s).reportBadEntry(
          id.toString(), where,
          "actor '" + actor.toString() + "' names no parameter, sprite or character type");
    // The actor takes its number in the list as key, replacing a parameter with the same number;
    // one that resolves to nil leaves that parameter in place. An unresolved text is stored too,
    // after the report.
    if (!resolved.isNil()) values.set(place, resolved);
  }
  // A root passed in is reused and set up from the description; otherwise the system makes a new
  // one.
  if (root.isTable())
    root.callMethod("setup", {desc});
  else
    root = self.callMethod("newAnimation", {desc, values}).value();
  if (!root.isTable()) return c.pushNil();
  root.set("musicMoodStart", desc.get("musicMoodStart"));
  root.set("musicMoodEnd", desc.get("musicMoodEnd"));
  TreeBuild build;
  // The outermost list plays in sequence, hence false for sideBySide.
  buildTree(s, build, self, id, root, desc.get("tree"), desc.get("list"), values, false);
  return c.push(root);
}

int createSequentialAnimation(Call& c) {
  State& s = c.state();
  Value self = c.value(1), taskList = c.value(2), name = c.value(3), actors = c.value(4);
  Value tree = s.newTable();
  // The tree is just the numbers 1 to n: three tasks give {1, 2, 3}, each starting at the end of
  // the one before. The task list must therefore be numbered from 1 without gaps.
  double n = static_cast<double>(itemsOf(taskList).size());
  for (double i = 1; i <= n; ++i) tree.set(i, i);
  Value desc = s.newTable();
  desc.set("name", name);
  desc.set("exclusive", c.value(5));
  desc.set("allowAutoSkip", c.value(6));
  // buildTree uses the same table for parameter values, so entries that name an actor by a text
  // key get that actor.
  if (!actors.isTable()) actors = s.newTable();
  Value root = self.callMethod("newAnimation", {desc, actors}).value();
  TreeBuild build;
  if (root.isTable()) buildTree(s, build, self, name, root, tree, taskList, actors, false);
  return 0;
}

// --- hooks ----------------------------------------------------------------------------------------

// A task that affects gameplay first lets the actor's tray complete what it holds.
int onTaskStart(Call& c) {
  State& s = c.state();
  Value task = c.value(2);
  if (!task.isTable()) return 0;
  Value actor = task.get("actor");
  // Both settings switch the check off only when explicitly false; a task that leaves them out is
  // checked.
  if (!actor.isTable() || isFalse(task.get("affectsGameplay")) || isFalse(task.get("shouldCheckForCompound")))
    return 0;
  Value level = s.global("level");
  if (!level.isTable() || !level.get("getTray").isFunction()) return 0;
  Value tray = level.callMethod("getTray", {actor}).value();
  if (tray.isTable()) tray.callMethod("checkCompoundIngredients", {actor});
  return 0;
}

// Gives onTaskFinish and onTaskCancel a function to call although there is nothing to do.
int nothing(Call&) { return 0; }

// Passes the hook's one argument on to the level. Without a level, or when it has no such
// function, the event is dropped silently.
int forwardToLevel(Call& c, const char* hook) {
  Value level = c.state().global("level");
  if (level.isTable() && level.get(hook).isFunction()) level.callMethod(hook, {c.value(2)});
  return 0;
}
int onAnimationStarted(Call& c) { return forwardToLevel(c, "onAnimationStarted"); }
int onAnimationFinished(Call& c) { return forwardToLevel(c, "onAnimationFinished"); }

// A setting of the task for an actor check: absent is true; a text is an expression of actor
// and task, compiled under protection and then run as the game's own code.
int evaluateActorSetting(Call& c) {
  State& s = c.state();
  // A method of Task, so the first argument is the task itself and the second the name of the
  // setting.
  Value task = c.value(1);
  Value setting = c.isNil(2) ? Value() : task.get(c.string(2));
  if (setting.isNil()) return c.push(true);
  // The text "actor.x > 5" becomes "function(actor, task) return actor.x > 5 end". If that does
  // not compile to a function the answer is nil, which differs from the true given for an absent
  // setting.
  if (setting.isString()) {
    Value fn =
        s.global("tryParse").call({"function(actor, task) return " + setting.toString() + " end"}).value();
    if (!fn.isFunction()) return c.pushNil();
    setting = fn;
  }
  // A plain value such as a number or boolean is answered unchanged, while a function's result is
  // reduced to true or false.
  if (!setting.isFunction()) return c.push(setting);
  return c.push(!setting.call({task.get("actor"), task}).isFalse());
}

const script::Method kSystemMethods[] = {{"addTasks", addTasks},
                                         {"wrapSingleTable", wrapSingleTable},
                                         {"getAnimationDesc", getAnimationDesc},
                                         {"createAnimation", createAnimation},
                                         {"createTaskTree", createTaskTree},
                                         {"createSequentialAnimation", createSequentialAnimation},
                                         {"onTaskStart", onTaskStart},
                                         {"onTaskFinish", nothing},
                                         {"onTaskCancel", nothing},
                                         {"onAnimationStarted", onAnimationStarted},
                                         {"onAnimationFinished", onAnimationFinished}};
const script::Method kTaskMethods[] = {{"evaluateActorSetting", evaluateActorSetting}};

// Adds the methods to the TaskSystem and Task classes through getClass; no class is derived here,
// unlike in the modules that define task kinds.
void install(State& s) {
  s.getClass("TaskSystem").methods(kSystemMethods);
  s.getClass("Task").methods(kTaskMethods);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/TaskSystem", mivella::game::install);
