// The module "script/level/Level": the game's half of the engine's Level class. Triggers and
// their dispatch, actor and sprite names, characters made from character types, hint arrows,
// difficulty values, generic floaters, and the tray-return and work hooks.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/shift/PlayerProgress.h"
#include "game/level/LevelWalk.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// --- triggers ------------------------------------------------------------------------------------

// fireTrigger(name, data, ...): the event, the task system, then the level; the first true
// answer ends the dispatch. Further values reach every handler as they were given.
int fireTrigger(Call& c) {
  // A false or missing answer from the event or the task system is dropped and the next one is
  // asked. Only the level's own answer, asked last, is passed on even when it is false.
  State& s = c.state();
  Value self = c.value(1);
  Value name = c.value(2);
  // Handlers get an empty table instead of nil, so they can read fields of the data without
  // checking it.
  Value data = c.isNil(3) ? s.newTable() : c.value(3);
  Value a = c.value(4), b = c.value(5), d = c.value(6);
  Value event = self.get("event");
  // The event is asked only if it has a handler; the task system below is treated the same way.
  if (event.isTable() && !event.get("handleTrigger").isNil()) {
    script::Answer answer = event.callMethod("handleTrigger", {name, data, a, b, d});
    if (answer.truthy()) return c.push(answer.value());
  }
  Value tasks = s.global("taskSystem");
  if (tasks.isTable() && !tasks.get("handleTrigger").isNil()) {
    script::Answer answer = tasks.callMethod("handleTrigger", {name, data, a, b, d});
    if (answer.truthy()) return c.push(answer.value());
  }
  script::Answer answer = self.callMethod("handleTrigger", {name, data, a, b, d});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

// --- names -------------------------------------------------------------------------------------

int resolveSprite(Call& c) {
  // The three fixed names are tested first, so a node that is itself called "hero", "game" or
  // "level" cannot be reached by that name here. Anything but a text gives no value.
  Value self = c.value(1);
  Value name = c.value(2);
  if (!name.isString()) return 0;
  std::string text = name.toString();
  if (text == "hero") return c.push(c.state().global("hero"));
  if (text == "game") return c.push(self.get("gameLayer"));
  if (text == "level") return c.push(self);
  script::Answer found = self.callMethod("getSpriteExt", {text});
  return found.value().isNil() ? 0 : c.push(found.value());
}

// targetToWorldPos(target): a point as given, a node at its place, a name as the node it
// names; nothing for a name that names nothing, so a mover keeps its own place.
int targetToWorldPos(Call& c) {
  Value self = c.value(1);
  Value target = c.value(2);
  if (target.isString()) target = self.callMethod("resolveSprite", {target}).value();
  if (!target.isTable()) return 0;
  // A point may be written with x and y or as a plain pair; both coordinates must turn out to be
  // numbers.
  Value x = target.get("x").isNil() ? target.get(1.0) : target.get("x");
  Value y = target.get("y").isNil() ? target.get(2.0) : target.get("y");
  if (!x.isNumber() || !y.isNumber()) return 0;
  // The answer is a new table with the place as it is now, so a caller that changes it does not
  // move the node.
  Value p = c.state().newTable();
  p.set("x", x);
  p.set("y", y);
  return c.push(p);
}

// A character made for a sequence is marked so; while sequences are tested, one still at the
// character types' off-screen start is brought where it can be seen.
void markCreated(State& s, const Value& self, const Value& character) {
  // Making a character may yield no table; there is nothing to mark then.
  if (!character.isTable()) return;
  character.set("createdInAnimation", true);
  Value valid = self.get("validPosition");
  // A character without an x counts as standing at 0 and is left where it is.
  if (s.global("isTestingAnimation").toBool() && valid.isTable() && character.get<double>("x", 0) <= -9999) {
    character.set("x", valid.get("x"));
    character.set("y", valid.get("y"));
  }
}

// Asks through the level's method by name, like any script caller would; nil means that nothing
// has that name.
Value resolveSpriteOf(const Value& self, const Value& name) {
  return self.callMethod("resolveSprite", {name}).value();
}

// Turns whatever a sequence names into an actor. A text is tried as a parameter, an existing
// sprite, a character type and a table constructor, in that order, and stays a text if all fail. A
// plain table is a descriptor; anything else comes back unchanged.
Value resolve(State& s, const Value& self, Value value, const Value& params, bool allowParse) {
  if (params.isTable() && (value.isString() || value.isNumber())) {
    Value entry = value.isString() ? params.get(value.toString()) : params.get(value.toNumber());
    // A parameter that is a table is the answer itself. Any other value takes the place of the
    // name and goes through the steps below, without a second look into the parameters: "who"
    // standing for "hero" ends at the hero.
    if (entry.isTable()) return entry;
    if (!entry.isNil()) value = entry;
  }
  if (value.isString()) {
    Value sprite = resolveSpriteOf(self, value);
    if (!sprite.isNil()) return sprite;
    Value types = self.get("characterTypes");
    if (types.isTable() && types.get(value.toString()).isTable()) {
      // Named after its type, so that the next actor of that name finds this character.
      Value desc = s.newTable();
      desc.set("traits", value);
      desc.set("name", value);
      Value character = self.callMethod("createCharacter", {desc}).value();
      markCreated(s, self, character);
      return character;
    }
    // Only a table constructor is evaluated: any other text that names nothing stays a text,
    // rather than becoming whatever global it happens to spell.
    std::string text = value.toString();
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (allowParse && first != std::string::npos && text[first] == '{') {
      Value parsed = s.global("tryParse").call({value}).value();
      if (!parsed.isNil()) {
        // The result of parsing is resolved with parsing switched off, so a text inside a text is
        // not evaluated and the recursion ends after one level.
        Value again = resolve(s, self, parsed, params, false);
        return again.isNil() ? parsed : again;
      }
    }
    return value;
  }
  // Engine objects carry the marker and are returned as they are at the end; only plain tables are
  // read as descriptors.
  if (value.isTable() && value.rawget("__cpp").isNil()) {
    // The descriptor's name, or else its type, is looked up first, so using the same descriptor
    // twice finds the character made before instead of adding another. A table in that field is
    // taken as the actor itself.
    Value key = value.get("name");
    if (key.isNil()) key = value.get("traits");
    if (key.isTable()) return key;
    if (key.isString()) {
      Value sprite = resolveSpriteOf(self, key);
      if (!sprite.isNil()) return sprite;
    }
    Value character = self.callMethod("createCharacter", {value}).value();
    markCreated(s, self, character);
    return character;
  }
  return value;
}

int resolveActor(Call& c) {
  // Parsing is on unless the fourth value is exactly false; leaving it out keeps it on.
  bool allowParse = !(c.value(4).isBoolean() && !c.boolean(4));
  return c.push(resolve(c.state(), c.value(1), c.value(2), c.value(3), allowParse));
}

// The default type, overlaid by the named type, overlaid by the descriptor: the descriptor wins.
int createCharacter(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value desc = c.value(2);
  if (!desc.isTable()) script::raise("createCharacter needs a character descriptor");
  Value table = s.global("table");
  Value types = self.get("characterTypes");
  Value base = types.isTable() ? types.get("default") : Value();
  // The default type is copied before anything is laid over it, or each new character would change
  // the type for all later ones.
  Value merged = base.isTable() ? table.get("copy").call({base}).value() : s.newTable();
  Value traits = desc.get("traits");
  Value type = types.isTable() && traits.isString() ? types.get(traits.toString()) : Value();
  if (type.isTable()) table.get("copy_into").call({merged, type});
  table.get("copy_into").call({merged, desc});
  Value character = self.callMethod("add", {merged}).value();
  // Called after the character has been added, so its handler can already count on being part of
  // the level.
  if (character.isTable() && !character.get("onCreated").isNil()) character.callMethod("onCreated");
  return c.push(character);
}

int getSpritesByExactType(Call& c) {
  // Compares the class name itself, so nodes of a derived class are not included. The list is
  // numbered from 1 in the order of the walk.
  State& s = c.state();
  std::string className = c.string(2);
  Value out = s.newTable();
  int n = 0;
  walkNodes(s, c.value(1), {false, true}, [&](const Value& node) {
    if (node.get("className").toString() == className) out.set(++n, node);
    return false;
  });
  return c.push(out);
}

// --- hint arrows -------------------------------------------------------------------------------

int hintNeeded(Call& c) {
  // Runs as a method of the hinted object, so `self` is that object and not the level. The arrow
  // is wanted only while the object is both visible and clickable.
  Value self = c.value(1);
  return c.push(self.get("visible").toBool() && self.get("clickable").toBool());
}

// The first work task on the object ends its arrow for good; the class's handling returns.
int hintOnAddWorkTaskOn(Call& c) {
  Value self = c.value(1);
  Value task = c.value(2);
  // Tasks of any other class leave the arrow in place.
  if (task.isTable() && task.get("className").toString() == "WorkTask") {
    self.set("needsHintArrow", script::Nil{});
    self.set("onAddWorkTaskOn", script::Nil{});
  }
  return 0;
}

// Accepts a node or its name. Nil tells both callers to do nothing, so a name that no longer
// exists is no error.
Value hintTarget(Call& c) {
  Value target = c.value(2);
  if (target.isString()) target = resolveSpriteOf(c.value(1), target);
  return target.isTable() ? target : Value();
}

int placeHintArrow(Call& c) {
  Value object = hintTarget(c);
  if (object.isNil()) return 0;
  // Both functions are set on the object itself, where its own field hides the class's
  // onAddWorkTaskOn until it is cleared. An importance set earlier stays if none is given.
  object.set("needsHintArrow", c.state().function(hintNeeded));
  object.set("onAddWorkTaskOn", c.state().function(hintOnAddWorkTaskOn));
  if (c.value(3).isNumber()) object.set("hintArrowImportance", c.value(3));
  return 0;
}

int removeHintArrow(Call& c) {
  Value object = hintTarget(c);
  // Without an arrow there is nothing to take back, and an onAddWorkTaskOn that the object may
  // have for other reasons is not touched.
  if (object.isNil() || object.get("needsHintArrow").isNil()) return 0;
  object.set("needsHintArrow", script::Nil{});
  if (!object.get("class").isNil()) object.set("onAddWorkTaskOn", script::Nil{});
  return 0;
}

// --- difficulty ----------------------------------------------------------------------------------

double interpolate(const Value& value, const std::vector<double>& fractions, std::size_t at, int depth) {
  // A table is a line through its number keys: fraction 0 means the lowest key, 1 the highest.
  // With 10 at key 1, 20 at 2 and 50 at 5, a fraction of 0.5 gives the index 1 + 4 * 0.5 = 3, a
  // third of the way from 2 to 5, so the value is 30. An entry that is a table again is read with
  // the next fraction.
  if (value.isNumber()) return value.toNumber();
  if (!value.isTable())
    script::raise("A difficulty value must be a number or a table keyed by numbers (got " + value.typeName() +
                  ")");
  // Stops a table that contains itself, which would otherwise recurse without end.
  if (depth > 32) script::raise("A difficulty value nests too deeply");
  std::vector<double> keys;
  // Keys that are not finite numbers are ignored; an infinite one would spoil the range computed
  // below.
  for (const Value& key : value.sortedKeys())
    if (key.isNumber() && std::isfinite(key.toNumber())) keys.push_back(key.toNumber());
  if (keys.empty()) script::raise("A difficulty table needs at least one number key");
  std::sort(keys.begin(), keys.end());
  // A level of nesting without a usable fraction is read at its lowest key.
  double f = at < fractions.size() && std::isfinite(fractions[at]) ? fractions[at] : 0;
  double lowKey = keys.front(), highKey = keys.back();
  double index = lowKey + (highKey - lowKey) * f;
  auto v = [&](double key) { return interpolate(value.get(key), fractions, at + 1, depth + 1); };
  // Fractions outside 0 to 1 end at the outer keys, with no extrapolation. A table with one key is
  // also answered here, so from here on there is a key on each side of the index and the division
  // cannot be by zero.
  if (index <= lowKey) return v(lowKey);
  if (index >= highKey) return v(highKey);
  auto above = std::upper_bound(keys.begin(), keys.end(), index);
  double hi = *above, lo = *(above - 1);
  // On an exact hit only that entry is evaluated, so its neighbour is not asked for a value that
  // would not count.
  if (lo == index) return v(lo);
  double vlo = v(lo);
  return vlo + (v(hi) - vlo) * (index - lo) / (hi - lo);
}

int getInterpolatedEmbedValue(Call& c) {
  std::vector<double> fractions;
  // An argument that is not a number is kept as 0 instead of being skipped, so the ones after it
  // still belong to their own level of nesting.
  for (int i = 2; i <= c.count(); ++i) fractions.push_back(c.value(i).isNumber() ? c.number(i) : 0);
  return c.push(interpolate(c.value(1), fractions, 0, 0));
}

int getDifficultyValue(Call& c) {
  State& s = c.state();
  // The order matters: the outer keys of a difficulty table follow the difficulty, the keys of
  // tables nested in it the meta difficulty.
  std::vector<double> fractions = {engine::difficultyFrac(s), engine::metaDifficultyFrac(s)};
  return c.push(interpolate(c.value(2), fractions, 0, 0));
}

// --- floaters, trays and work ------------------------------------------------------------------

int createGenericFloater(Call& c) {
  Value desc = c.state().newTable();
  desc.set("id", "generic");
  desc.set("textId", c.value(2));
  desc.set("x", c.value(3));
  desc.set("y", c.value(4));
  desc.set("align", "center");
  return c.push(c.value(1).callMethod("createFloater", {desc}).value());
}

// The handlers answer two values, handled and halt; a script call keeps both.
struct TrayAsk final : script::Attachment {
  Value both;
};
// Only the address serves as the key of the attachment; the value is never read.
const char kTrayAskKey = 0;

std::pair<Value, bool> askTrayHandler(State& s, const Value& handler, const Value& tray,
                                      const Value& product) {
  auto* ask = static_cast<TrayAsk*>(s.attachment(&kTrayAskKey));
  // The wrapper is built at the first question and then belongs to the state, so each state has
  // one of its own and later calls reuse it.
  if (!ask) {
    auto made = std::make_unique<TrayAsk>();
    made->both =
        s.run("return function(o, t, p) local h, halt = o:onRemoveProductFromTray(t, p) return {h, halt} end",
              "=level")
            .value();

    ask = static_cast<TrayAsk*>(&s.attach(&kTrayAskKey, std::move(made)));
  }
  Value both = ask->both;
  Value answers = both.call({handler, tray, product}).value();
  return {answers.get(1), answers.get(2).toBool()};
}

// The product's source is asked before the event. The answer is that of the last handler asked, so
// the event's replaces the source's, even with nil, unless the source halts.
int onRemoveProductFromTray(Call& c) {
  State& s = c.state();
  Value self = c.value(1), tray = c.value(2), product = c.value(3);
  Value handled;
  Value source = product.isTable() ? product.get("source") : Value();
  for (const Value& handler : {source, self.get("event")}) {
    if (!handler.isTable() || handler.get("onRemoveProductFromTray").isNil()) continue;
    auto [answer, halt] = askTrayHandler(s, handler, tray, product);
    handled = answer;
    if (halt) break;
  }
  return c.push(handled);
}

// These two hooks do no work: the start of work is answered with false, the end with no value at
// all.
int onWorkStart(Call& c) { return c.push(false); }
int nothing(Call&) { return 0; }

// Several of these call one another through the level by these names, such as targetToWorldPos
// calling "resolveSprite", so a name here has to match its callers.
const script::Method kMethods[] = {{"fireTrigger", fireTrigger},
                                   {"resolveActor", resolveActor},
                                   {"resolveSprite", resolveSprite},
                                   {"targetToWorldPos", targetToWorldPos},
                                   {"createCharacter", createCharacter},
                                   {"getSpritesByExactType", getSpritesByExactType},
                                   {"placeHintArrow", placeHintArrow},
                                   {"removeHintArrow", removeHintArrow},
                                   {"getDifficultyValue", getDifficultyValue},
                                   {"createGenericFloater", createGenericFloater},
                                   {"onRemoveProductFromTray", onRemoveProductFromTray},
                                   {"onWorkStart", onWorkStart},
                                   {"onWorkFinish", nothing}};

// A plain function without a level in front, so its value is the first argument, while
// getDifficultyValue takes it from the second.
const script::Method kGlobals[] = {{"getInterpolatedEmbedValue", getInterpolatedEmbedValue}};

void install(State& s) {
  s.getClass("Level").methods(kMethods);
  script::addFunctions(s, s.global("_G"), kGlobals);
  // The global is set only if the class exists by now; otherwise whatever `Tray` already is stays.
  Value tray = s.classRecord("Tray");
  if (tray.isTable()) s.setGlobal("Tray", tray);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/level/Level", mivella::game::install);
