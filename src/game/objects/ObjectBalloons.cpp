/*
 * Gives the Object class its message balloons: building them, keeping them in a registry on the
 * owner, routing their clicks, and hiding or removing them. The show functions fill a copy of the
 * descriptor and end in showMessage, which creates the balloon as a child of the owner and passes
 * it to setupBalloonDialog. That registers it in the owner's messageDialogs by dialogId and puts
 * one click operation on all its nodes. A click then climbs from the node to its balloon and is
 * offered to several handlers in turn. Hiding leaves the registry entry in place, while removing
 * clears it.
 */
#include "game/objects/ObjectBalloons.h"

#include <string>

#include "script/Binding.h"

namespace mivella::game {
namespace {

using script::Arg;
using script::Call;
using script::Value;

// On phones, text and label width grow by the first factor, and the built-in buttons by the
// second.
constexpr double kPhoneFactor = 1.5;
constexpr double kPhoneButtonScale = 1.7;

// --- small helpers ---------------------------------------------------------------------------

Value entryAt(const Value& t, const Value& key) {
  // Number keys stay numbers and are not turned into text. setAt makes the same choice, and the
  // two must agree, or an entry stored by one would not be found by the other.
  if (key.isNumber()) return t.get(key.toNumber());
  // A text key is read as it is, with no copy of its text made and pushed again.
  if (key.isString()) return t.get(key);
  return t.get(key.toString());
}

void setAt(const Value& t, const Value& key, const Arg& v) {
  if (key.isNumber())
    t.set(key.toNumber(), v);
  else
    t.set(key.toString(), v);
}

// A node is known by a number in its own __cpp field. The raw read keeps a value inherited from a
// class from counting, and sameObject compares these numbers and not the tables.
bool isNodeObject(const Value& v) { return v.isTable() && v.rawget("__cpp").isNumber(); }
bool sameObject(const Value& a, const Value& b) {
  return isNodeObject(a) && isNodeObject(b) && a.rawget("__cpp").toNumber() == b.rawget("__cpp").toNumber();
}
// Anything that is not a table counts as deleted, so hide and removeNow can be given the empty
// result of a failed lookup.
bool deleted(const Value& v) { return !v.isTable() || v.rawget("__deleted").toBool(); }
bool hasHook(const Value& object, std::string_view name) {
  return object.isTable() && object.get(name).isFunction();
}
// Ids that are neither text nor numbers do not match, nil included, so two balloons without an id
// are not taken for the same one.
bool sameId(const Value& a, const Value& b) {
  if (a.isString() && b.isString()) return a.toString() == b.toString();
  return a.isNumber() && b.isNumber() && a.toNumber() == b.toNumber();
}
bool isPhone(script::State& s) { return s.global("isPhone").toBool(); }

// The descriptor copied one level deep, so that defaults never reach the caller's table.
Value shallowCopy(script::State& s, const Value& desc) {
  Value copy = s.newTable();
  if (!desc.isTable()) return copy;
  for (const Value& key : desc.sortedKeys()) setAt(copy, key, entryAt(desc, key));
  return copy;
}

void setDefault(const Value& t, std::string_view key, const Arg& v) {
  if (t.get(key).isNil()) t.set(key, v);
}

Value registryOf(const Value& owner) { return owner.isTable() ? owner.get("messageDialogs") : Value(); }

// --- toPoint ---------------------------------------------------------------------------------

Value point(script::State& s, double x, double y) {
  Value p = s.newTable();
  p.set("x", x);
  p.set("y", y);
  return p;
}

Value toPointOf(script::State& s, const Value& v, const Value& w) {
  // Named fields win over list entries, each coordinate by itself: a table with x = 5 and the
  // entries 7 and 9 gives 5, 9. Without a table the two arguments are the coordinates, and what is
  // missing becomes 0.
  if (v.isTable()) {
    Value x = v.get("x"), y = v.get("y");
    if (x.isNil()) x = v.get(1.0);
    if (y.isNil()) y = v.get(2.0);
    return point(s, x.toNumber(0), y.toNumber(0));
  }
  return point(s, v.toNumber(0), w.toNumber(0));
}

int toPoint(Call& c) { return c.push(toPointOf(c.state(), c.value(1), c.value(2))); }

// --- building ---------------------------------------------------------------------------------

Value labelOf(script::State& s, const Value& d, double width, double scale) {
  Value label = s.newTable();
  label.set("class", "TypeLabel");
  label.set("name", "message");
  label.set("text", d.get("text"));
  label.set("maxWidth", width);
  label.set("wrapStyle", "word");
  Value font = d.get("font");
  if (font.isNil())
    label.set("font", "vag_rounded_kq_small:default");
  else
    label.set("font", font);
  label.set("color0", 0);
  label.set("alpha1", 0);
  label.set("alpha2", 0);
  label.set("alpha3", 0);
  Value anchor = d.get("anchor");
  if (anchor.isNil())
    label.set("anchor", "top");
  else
    label.set("anchor", anchor);
  label.set("x", d.get("labelX"));
  label.set("textScale", scale);
  label.set("lineHeight", 25);
  return label;
}

// Translates the message descriptor into the fields of a BalloonDialog. Some names change on the
// way, such as restrict to restrictScreenPosition, so a new descriptor field has no effect on the
// balloon until it is passed on here.
Value balloonSettings(script::State& s, const Value& owner, const Value& d, const Value& label) {
  Value b = s.newTable();
  b.set("class", "BalloonDialog");
  b.set("owner", owner);
  b.set("dialogId", d.get("dialogId"));
  b.set("anchor", "top");
  b.set("topPadding", 20);
  b.set("sidePadding", 20);
  b.set("bottomPadding", 0);
  for (const char* key : {"textId", "choiceId", "tipType", "customTip", "tipSide", "maxLineCount"})
    b.set(key, d.get(key));
  setDefault(b, "maxLineCount", 4);
  b.set("restrictScreenPosition", d.get("restrict"));
  b.set("doPopIn", d.get("doPopIn"));
  b.set("doPopOut", d.get("doPopOut"));
  Value children = s.newTable();
  children.set(1, label);
  b.set("children", children);
  b.set("content", d.get("content"));
  b.set("offset", toPointOf(s, d.get("offset"), Value()));
  b.set("onTaskSkip", d.get("onTaskSkip"));
  return b;
}

Value showMessage(script::State& s, const Value& owner, const Value& desc) {
  Value d = shallowCopy(s, desc);
  if (d.get("text").isNil()) setDefault(d, "textId", "");
  // A message with a textId uses it as its id, so showing the same text again on this owner
  // replaces the earlier balloon. Literal text without a textId gets a random number instead.
  if (d.get("dialogId").isNil()) {
    Value id = d.get("textId");
    if (id.isNil())
      d.set("dialogId", s.randomBetween(1, 999999));
    else
      d.set("dialogId", id);
  }
  setDefault(d, "tipType", "point");
  setDefault(d, "tipSide", "center");
  setDefault(d, "maxLineCount", 4);
  // The phone factor also applies to sizes given by the caller. The defaults of 550 and 40 become
  // 825 and 60 on a phone.
  double factor = isPhone(s) ? kPhoneFactor : 1;
  double width = d.get<double>("labelWidth", s.global("defaultMessageBalloonWidth").toNumber(550)) * factor;
  double scale = d.get<double>("textScale", 40) * factor;
  Value content = d.get("content");
  if (content.isTable()) {
    setDefault(content, "y", 10);
    setDefault(content, "class", "Sprite");
  }
  Value dlg =
      owner.callMethod("newChild", {balloonSettings(s, owner, d, labelOf(s, d, width, scale))}).value();
  // If no child was created, nothing is registered and the caller gets nil. Otherwise
  // setupBalloonDialog is called as a method of the owner, and a non-nil answer from it takes the
  // place of the balloon.
  if (dlg.isNil()) return Value();
  Value answer = owner.callMethod("setupBalloonDialog", {dlg, d}).value();
  return answer.isNil() ? dlg : answer;
}

Value button(script::State& s, const char* name, const Value& image, double x, const char* anchor,
             const char* preset, double scale) {
  Value b = s.newTable();
  b.set("class", "Button");
  b.set("name", name);
  b.set("image", image);
  if (x != 0) b.set("x", x);
  b.set("anchor", anchor);
  b.set("setup", preset);
  b.set("scale", scale);
  return b;
}

// The y of 30 set here stays, because showMessage fills in its own 10 only where y is missing.
Value buttonContent(script::State& s, std::initializer_list<Value> buttons) {
  Value content = s.newTable();
  content.set("class", "Sprite");
  content.set("y", 30);
  Value children = s.newTable();
  double i = 0;
  for (const Value& b : buttons) children.set(++i, b);
  content.set("children", children);
  return content;
}

// A skip runs the click of the balloon's button of that name, as the player's click would.
int clickButtonOnSkip(Call& c, const char* name) {
  // The button's onClick is the one setupBalloonDialog put on the balloon's nodes, so a skip takes
  // the same route as a click. If the button or its onClick is missing, the skip returns nothing.
  Value balloon = c.value(1);
  if (!balloon.isTable()) return 0;
  Value found = balloon.callMethod("getSpriteExt", {name}).value();
  if (!hasHook(found, "onClick")) return 0;
  script::Answer answer = found.callMethod("onClick");
  return answer.value().isNil() ? 0 : c.push(answer.value());
}
int skipByOk(Call& c) { return clickButtonOnSkip(c, "ok"); }
int skipByNo(Call& c) { return clickButtonOnSkip(c, "no"); }

int showMessageDialog(Call& c) { return c.push(showMessage(c.state(), c.value(1), c.value(2))); }

int showOkMessage(Call& c) {
  script::State& s = c.state();
  Value d = shallowCopy(s, c.value(2));
  setDefault(d, "image", "balloon_ok:gamescene");
  // Content given by the caller replaces the built-in button, and image then has no effect.
  // onTaskSkip is set in either case and overwrites the caller's; it looks for a button named ok.
  if (d.get("content").isNil()) {
    double scale = isPhone(s) ? kPhoneButtonScale : 1;
    d.set("content", buttonContent(s, {button(s, "ok", d.get("image"), 0, "top", "btn", scale)}));
  }
  d.set("onTaskSkip", s.function(skipByOk));
  return c.push(showMessage(s, c.value(1), d));
}

int showYesNoMessage(Call& c) {
  script::State& s = c.state();
  Value d = shallowCopy(s, c.value(2));
  setDefault(d, "yesImage", "balloon_yes:gamescene");
  setDefault(d, "noImage", "balloon_no:gamescene");
  setDefault(d, "spacing", 20);
  if (d.get("content").isNil()) {
    double scale = isPhone(s) ? kPhoneButtonScale : 1;
    // The buttons stand on both sides of the middle: spacing 20 puts the right edge of yes at -10
    // and the left edge of no at 10.
    double half = d.get<double>("spacing", 20) / 2;
    d.set("content",
          buttonContent(s, {button(s, "yes", d.get("yesImage"), -half, "topRight", "silent_btn", scale),
                            button(s, "no", d.get("noImage"), half, "topLeft", "silent_btn", scale)}));
  }
  d.set("onTaskSkip", s.function(skipByNo));
  return c.push(showMessage(s, c.value(1), d));
}

// --- the click routing ------------------------------------------------------------------------

// The balloon a clicked node belongs to: the node itself or its nearest balloon ancestor.
Value balloonOf(Value node) {
  // The raw read makes sure the description belongs to this very node. The limit of 64 steps ends
  // the climb even if the parent links form a ring.
  for (int depth = 0; node.isTable() && depth < 64; ++depth) {
    if (!node.rawget("messageDesc").isNil()) return node;
    node = node.get("parent");
  }
  return Value();
}

bool asks(const Value& object, const char* hook, std::initializer_list<Arg> args) {
  if (!hasHook(object, hook)) return false;
  auto answer = object.callMethod(hook, args);
  return answer.truthy();
}

int routeClick(Call& c) {
  script::State& s = c.state();
  Value sender = c.value(1);
  Value balloon = balloonOf(sender);
  if (!balloon.isTable()) return c.push(true);
  Value desc = balloon.rawget("messageDesc");
  Value owner = balloon.rawget("owner");
  Value dialogId = balloon.get("dialogId");
  Value name = sender.get("name");
  std::string command = name.isNil() ? std::string() : name.toString();
  // The handlers are asked in a fixed order: the descriptor's task, the owner, the level, the
  // event. The first truthy answer stops the round.
  bool handled = asks(desc.get("task"), "onMessageClick", {command, dialogId, owner});
  if (!handled && owner.isTable()) {
    // The owner is called without a test for the hook, and without the extra owner argument, since
    // it is the receiver itself.
    auto answer = owner.callMethod("onMessageClick", {command, dialogId});
    handled = answer.truthy();
  }
  if (!handled) handled = asks(s.global("level"), "onMessageClick", {command, dialogId, owner});
  if (!handled) handled = asks(s.global("event"), "onMessageClick", {command, dialogId, owner});
  // Only an unhandled click reaches the scene and closes the balloon. A handler that answers
  // truthy therefore has to hide the balloon itself if it should go. The false limits the hiding
  // to this balloon and spares others with the same id.
  if (!handled) {
    Value scene = s.global("scene");
    if (hasHook(scene, "cpp_handleCommand")) scene.callMethod("cpp_handleCommand", {command, owner});
    if (owner.isTable())
      owner.callMethod("hideMessageDialog", {balloon, false, desc.get<double>("delayBeforeHide", 0)});
  }
  return c.push(true);
}

// traverse's visit: every node of the balloon runs the balloon's click operation.
int takeBalloonClick(Call& c) {
  // This replaces whatever onClick a node had, so a button with a special action should act
  // through its name and onMessageClick, or the descriptor should bring its own onClick.
  c.value(2).set("onClick", c.value(1).rawget("messageDesc").get("onClick"));
  return 0;
}

// --- registry ---------------------------------------------------------------------------------

int setupBalloonDialog(Call& c) {
  script::State& s = c.state();
  Value owner = c.value(1), dlg = c.value(2), desc = c.value(3);
  if (!desc.isTable()) desc = s.newTable();
  if (desc.get("onClick").isNil()) desc.set("onClick", s.function(routeClick));
  Value registry = registryOf(owner);
  if (!registry.isTable()) {
    registry = s.newTable();
    owner.set("messageDialogs", registry);
  }
  Value id = dlg.get("dialogId");
  if (!id.isNil()) {
    // The old balloon must be removed before the new one is stored, because removal also clears
    // the registry entry under that id.
    if (!entryAt(registry, id).isNil()) owner.callMethod("removeMessageDialog", {id, true});
    setAt(registry, id, dlg);
  }
  // The description has to be on the balloon before traverse runs, since takeBalloonClick reads it
  // from there for each node.
  dlg.set("messageDesc", desc);
  dlg.callMethod("traverse", {s.function(takeBalloonClick)});
  dlg.callMethod("onShow");
  Value name = dlg.get("name");
  if (name.isNil() || name.toString().empty())
    dlg.set("name", id.isNil() ? "Unnamed Message Dialog" : id.toString());
  if (hasHook(owner, "calcMessagePosition")) owner.callMethod("calcMessagePosition");
  return c.push(dlg);
}

struct Resolved {
  Value balloon, id;
};

// Finds a balloon and its registry key from either a node or a text. A registered node yields the
// key it is stored under, an unregistered one its own dialogId. A text is tried as a key first and
// then against the dialogId of each entry; if both fail, the id is still returned, with no
// balloon.
Resolved resolve(const Value& owner, const Value& dlg) {
  Value registry = registryOf(owner);
  if (isNodeObject(dlg)) {
    if (registry.isTable())
      for (const Value& key : registry.sortedKeys())
        if (sameObject(entryAt(registry, key), dlg)) return {dlg, key};
    return {dlg, dlg.get("dialogId")};
  }
  if (!dlg.isString()) return {};
  if (!registry.isTable()) return {Value(), dlg};
  Value found = entryAt(registry, dlg);
  if (found.isNil())
    for (const Value& key : registry.sortedKeys()) {
      Value entry = entryAt(registry, key);
      if (entry.isTable() && sameId(entry.get("dialogId"), dlg)) {
        found = entry;
        break;
      }
    }
  return {found, dlg};
}

int getMessageDialogAndId(Call& c) {
  Resolved r = resolve(c.value(1), c.value(2));
  return c.push(r.balloon) + c.push(r.id);
}

int findMessageDialog(Call& c) {
  Value dlg = c.value(2);
  Value id = dlg;
  // A table may be a balloon or a message descriptor: its dialogId is used, or its textId if there
  // is none. Unlike resolve, this looks only at the registry keys and does not search the entries'
  // own ids.
  if (dlg.isTable()) {
    id = dlg.get("dialogId");
    if (id.isNil()) id = dlg.get("textId");
  }
  Value registry = registryOf(c.value(1));
  if (!registry.isTable() || !(id.isString() || id.isNumber())) return c.pushNil();
  return c.push(entryAt(registry, id));
}

// Every other registered balloon whose own id is that id.
template <class Fn>
void forOthersWithId(const Value& registry, const Resolved& r, Fn fn) {
  if (!registry.isTable() || r.id.isNil()) return;
  // The key list is gathered before the loop, so fn may clear entries on the way. Each entry is
  // read only when its turn comes, and one cleared by then is skipped.
  for (const Value& key : registry.sortedKeys()) {
    Value entry = entryAt(registry, key);
    if (entry.isTable() && !sameObject(entry, r.balloon) && sameId(entry.get("dialogId"), r.id))
      fn(key, entry);
  }
}

void hide(const Value& balloon, double ms) {
  if (!deleted(balloon) && hasHook(balloon, "onHide")) balloon.callMethod("onHide", {ms});
}

int hideMessageDialog(Call& c) {
  Value owner = c.value(1);
  // Leaving out the third argument means all balloons with that id; only an explicit false limits
  // the call to one.
  bool all = c.isNil(3) || c.boolean(3);
  double ms = c.number(4, 0);
  Resolved r = resolve(owner, c.value(2));
  hide(r.balloon, ms);
  if (all) forOthersWithId(registryOf(owner), r, [&](const Value&, const Value& entry) { hide(entry, ms); });
  return 0;
}

void removeNow(const Value& balloon) {
  if (!deleted(balloon) && hasHook(balloon, "removeFromParent")) balloon.callMethod("removeFromParent");
}

int removeMessageDialog(Call& c) {
  Value owner = c.value(1);
  bool all = c.isNil(3) || c.boolean(3);
  // The balloon and its id are resolved before anything is taken out, as the lookup depends on the
  // registry entry that is cleared below.
  Resolved r = resolve(owner, c.value(2));
  removeNow(r.balloon);
  Value registry = registryOf(owner);
  if (r.id.isNil() || !registry.isTable()) return 0;
  if (r.id.isString() || r.id.isNumber()) setAt(registry, r.id, script::Nil{});
  if (all)
    forOthersWithId(registry, r, [&](const Value& key, const Value& entry) {
      // The entry is cleared before the balloon leaves its parent, so code run by that removal no
      // longer finds it in the registry.
      setAt(registry, key, script::Nil{});
      removeNow(entry);
    });
  return 0;
}

const script::Method kMethods[] = {
    {"showMessageDialog", showMessageDialog},    {"showOkMessage", showOkMessage},
    {"showYesNoMessage", showYesNoMessage},      {"showInputMessage", showMessageDialog},
    {"setupBalloonDialog", setupBalloonDialog},  {"getMessageDialogAndId", getMessageDialogAndId},
    {"findMessageDialog", findMessageDialog},    {"hideMessageDialog", hideMessageDialog},
    {"removeMessageDialog", removeMessageDialog}};
const script::Method kGlobals[] = {{"toPoint", toPoint}};

}  // namespace

// The methods go into the class table that is passed in, while toPoint becomes a global function.
void installObjectBalloons(script::State& s, const script::Value& objectClass) {
  script::addFunctions(s, objectClass, kMethods);
  script::addFunctions(s, s.global("_G"), kGlobals);
}

}  // namespace mivella::game
