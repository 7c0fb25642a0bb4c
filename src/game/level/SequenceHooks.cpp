// The module "script/level/SequenceHooks": what the level does when a story sequence starts
// and ends (music mood, selection, emotions), the end of a shift with the event's closing
// story and the post-shift story, table reservations by phone, and a falling water drop.
#include <string>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/shift/PlayerProgress.h"
#include "engine/shift/ShiftSystem.h"
#include "game/level/LevelWalk.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// A nil mood normally means no request and leaves the music alone. With evenWhenAbsent the call is
// made regardless, which the end of a sequence uses to put back a mood that may itself have been
// nil. The name "-" asks for the empty mood, something nil cannot express.
void setMood(State& s, const Value& level, const Value& moodName, bool evenWhenAbsent) {
  if (level.get("setMusicAndMood").isNil() || (moodName.isNil() && !evenWhenAbsent)) return;
  Value arg = s.newTable();
  if (moodName.isString() && moodName.toString() == "-")
    arg.set("mood", "");
  else
    arg.set("mood", moodName);
  arg.set("quickFade", true);
  level.callMethod("setMusicAndMood", {arg});
}

// --- sequence start and end ----------------------------------------------------------------------

// Overlapping sequences hold the selection together: the first to start keeps it, the last to
// end gives it back.
int onAnimationStarted(Call& c) {
  State& s = c.state();
  Value self = c.value(1), root = c.value(2);
  if (!root.isTable()) return 0;
  // The level's mood is noted before setMood can change it, and on the sequence's root, so
  // overlapping sequences each keep their own.
  root.set("musicMoodEnd_original", self.get("musicMood"));
  setMood(s, self, root.get("musicMoodStart"), false);
  Value selected = self.get("selectedObject");
  double holds = self.get<double>("selectionHolds", 0);
  if (selected.isTable()) {
    // Only the first holder notes the selection. A second one starting meanwhile would find the
    // object already deselected and would overwrite the true state with false.
    if (holds == 0) self.set("wasSelected", selected.get("selected"));
    selected.set("selected", false);
  }
  // The count rises even when nothing is selected, so that every end has a start to match.
  self.set("selectionHolds", holds + 1);
  return 0;
}

// A deleted sprite is left alone. The emotion is written only where a non-empty one is set, so
// objects without the field do not gain it and a neutral face is not set again.
void resetEmotion(const Value& who) {
  if (!who.isTable() || who.rawget("__deleted").toBool()) return;
  Value emotion = who.get("emotion");
  if (emotion.isString() && !emotion.toString().empty()) who.set("emotion", "");
}

int onAnimationFinished(Call& c) {
  State& s = c.state();
  Value self = c.value(1), root = c.value(2);
  if (!root.isTable()) return 0;
  Value end = root.get("musicMoodEnd");
  // The sequence's own end mood goes first, then the mood noted at its start. Passing true makes
  // the call go out even if both are nil.
  setMood(s, self, end.isNil() ? root.get("musicMoodEnd_original") : end, true);
  double holds = self.get<double>("selectionHolds", 0);
  // The count does not drop below zero if an end comes without a counted start.
  if (holds > 0) self.set("selectionHolds", holds - 1);
  Value selected = self.get("selectedObject");
  // holds is still the count from before the decrement, so 1 marks the last holder. With two
  // overlapping sequences the first end sees 2 and leaves the object deselected; the second sees 1
  // and gives the selection back.
  if (selected.isTable() && holds <= 1) selected.set("selected", self.get("wasSelected"));
  // The default is written back to the root, so later readers of the field find a value there.
  if (root.get("resetEmotionsOnFinish").isNil()) root.set("resetEmotionsOnFinish", "default");
  std::string reset = root.get("resetEmotionsOnFinish").toString();
  // Mood and selection are already restored here; the post-shift story and "none" skip only the
  // emotions.
  if (root.get("id").toString() == "postShift" || reset == "none") return 0;
  if (reset == "default") {
    for (const char* global : {"hero", "cleaner", "entertainer"}) resetEmotion(s.global(global));
  } else if (reset == "all") {
    Value actors = root.callMethod("getActors").value();
    // The actors table may be keyed by number or by string, and each key has to be read back in
    // its own kind.
    for (const Value& key : actors.sortedKeys())
      resetEmotion(key.isNumber() ? actors.get(key.toNumber()) : actors.get(key.toString()));
  } else {
    // Any other value is taken as the name of the one sprite to reset.
    resetEmotion(self.callMethod("resolveSprite", {reset}).value());
  }
  return 0;
}

// Only existing sprites are looked at: resolving the actors as a sequence would creates the
// characters it names, which here would only stand about.
int removeSpecialEmotions(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value tasks = s.global("taskSystem");
  if (!tasks.isTable() || tasks.get("getAnimationDesc").isNil()) return 0;
  // The description lists the actors without the sequence being created, so this can run ahead of
  // it.
  Value desc = tasks.callMethod("getAnimationDesc", {c.value(2)}).value();
  Value actors = desc.isTable() ? desc.get("actors") : Value();
  Value cleaner = self.get("cleaner");
  if (!actors.isTable() || !cleaner.isTable()) return 0;
  for (const Value& key : actors.sortedKeys()) {
    Value actor = key.isNumber() ? actors.get(key.toNumber()) : actors.get(key.toString());
    if (actor.isString()) actor = self.callMethod("resolveSprite", {actor}).value();
    // The match is by name rather than by object, so an actor that is another object of the
    // cleaner's name counts too. Actors without a name are passed over.
    if (!actor.isTable() || actor.get("name").isNil() ||
        actor.get("name").toString() != cleaner.get("name").toString())
      continue;
    for (const char* appearance : {"helper", "cleaner"})
      if (!cleaner.get("removeAppearance").isNil()) cleaner.callMethod("removeAppearance", {appearance});
  }
  return 0;
}

int stopAllSoundLoops(Call& c) {
  // The walk takes in the layer itself and obsolete nodes, since either may still have a loop
  // running. Returning false each time carries it through to the end.
  walkNodes(c.state(), c.value(1).get("gameLayer"), {false, false}, [&](const Value& node) {
    if (!node.get("stopLoopSample").isNil()) node.callMethod("stopLoopSample");
    return false;
  });
  return 0;
}

// --- the end of the shift ----------------------------------------------------------------------

bool storyWanted(State& s, const Value& level) {
  // The player's wish to skip stories outranks everything else. A level that is not a gameplay
  // level has its story regardless of score; a gameplay level needs its first star. With
  // star1Score 500, a score of 499 means no story and 500 means one. Without a numeric star1Score
  // the story is wanted.
  if (engine::player(s).get("skipAllStory").toBool()) return false;
  if (!level.get("isGamePlayLevel").toBool()) return true;
  Value star1 = level.get("star1Score");
  return !star1.isNumber() || level.get<double>("score", 0) >= star1.toNumber();
}

// Answers false when the root cannot take a task, in which case fn will not run and the caller has
// to take the next step itself. Otherwise the shift would wait for an end that never comes.
bool queueCall(State& s, const Value& root, script::Binding fn) {
  if (!root.isTable() || root.get("atEnd").isNil()) return false;
  Value task = s.newTable();
  task.set("class", "CallTask");
  task.set("func", s.function(fn));
  root.callMethod("atEnd", {task});
  return true;
}

// After the post-shift story, the level that is current then ends its shift, unless a
// "nextLevel" of the story has put another level in its place.
int afterPostShift(Call& c) {
  Value level = currentLevel(c.state());
  // levelDeleted is the mark afterEndSequence put on the level that was finishing; a level put in
  // its place does not carry that mark, so its shift is not ended.
  if (level.isTable() && level.get("levelDeleted").toBool()) level.callMethod("onShiftFinishEnd");
  return 0;
}

int afterEndSequence(Call& c) {
  State& s = c.state();
  // The level is looked up anew and the decision read from its postShiftWanted field, because this
  // runs either as a queued task or straight from createPostShiftAnimation. The call's own
  // arguments are not used.
  Value level = currentLevel(s);
  if (!level.isTable()) return 0;
  Value tasks = s.global("taskSystem");
  Value root;
  if (level.get("postShiftWanted").toBool() && tasks.isTable() && !tasks.get("createAnimation").isNil())
    root = tasks.callMethod("createAnimation", {"postShift"}).value();
  // With no story wanted, or none that could be made, the shift goes on through
  // shiftPendingFinish, and levelDeleted is not set here.
  if (!root.isTable()) {
    level.callMethod("shiftPendingFinish");
    return 0;
  }
  Value liesl = s.global("liesl");
  if (liesl.isTable() && !liesl.rawget("__deleted").toBool() && !liesl.get("removeAppearance").isNil())
    liesl.callMethod("removeAppearance", {"mood"});
  level.callMethod("removeSpecialEmotions", {"postShift"});
  // The mark must be set before the callback is queued, as afterPostShift does nothing without it.
  level.set("levelDeleted", true);
  // If the story's root takes no task, the shift is ended at once instead of after the story.
  if (!queueCall(s, root, afterPostShift)) level.callMethod("onShiftFinishEnd");
  return 0;
}

int createPostShiftAnimation(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value loops = self.get("stopAllSoundLoopsOnLevelEnd");
  // Loops are stopped unless the field is an explicit false; a missing field counts as yes.
  if (!(loops.isBoolean() && !loops.toBool())) self.callMethod("stopAllSoundLoops");
  // Decided before the event's hook runs, so a score the hook might change no longer affects
  // whether the post-shift story plays.
  self.set("postShiftWanted", storyWanted(s, self));
  Value event = s.global("event");
  Value root;
  if (event.isTable() && !event.get("onShiftFinish").isNil())
    root = event.callMethod("onShiftFinish").value();
  // An event that returns no usable root is replaced by an empty sequence, so that
  // afterEndSequence still has something to be queued on.
  if (!root.isTable() || root.get("atEnd").isNil()) {
    Value anim = s.global("KQ").get("anim");
    Value make = anim.isTable() ? anim.get("animation") : Value();
    root = make.isNil() ? Value() : make.call().value();
  }
  // Without a task system no root ever ends: the decision is taken now.
  if (s.global("taskSystem").isTable() && queueCall(s, root, afterEndSequence)) return c.push(root);
  // Nothing is pushed on this path, so the caller gets a root only when the end step is waiting on
  // it.
  afterEndSequence(c);
  return 0;
}

// --- reservations --------------------------------------------------------------------------------

int isReservationProduct(Call& c) {
  // Takes a product table or a bare name. An unknown product, a missing name or missing settings
  // all answer false.
  Value settings = c.value(1).get("productSettings");
  Value product = c.value(2);
  Value name = product.isTable() ? product.get("name") : product;
  Value entry = settings.isTable() && name.isString() ? settings.get(name.toString()) : Value();
  return c.push(entry.isTable() && entry.get("reservation").toBool());
}

// The event is optional, and so is each of its hooks; whatever the hook answers is dropped.
void askEvent(State& s, const char* hook, std::initializer_list<script::Arg> args) {
  Value event = s.global("event");
  if (event.isTable() && !event.get(hook).isNil()) event.callMethod(hook, args);
}

// Where a floater over an object goes; the origin when the object or its position is missing.
std::pair<double, double> floaterPosition(const Value& where) {
  if (!where.isTable()) return {0, 0};
  Value at = where.get("floaterPosition");
  return {at.get<double>("x", 0), at.get<double>("y", 0)};
}

void floaterAt(const Value& level, const char* textId, const Value& where) {
  auto [x, y] = floaterPosition(where);
  level.callMethod("createGenericFloater", {textId, x, y});
}

// The ring's hooks run on the phone or on the ring itself; both carry the clock and the phone.
int ringWorkStart(Call& c) {
  Value clock = c.value(1).get("clockSprite");
  // The flag is set as soon as work on the call starts, not when it finishes, and it is what lets
  // the spawn trigger with this clock bring the group.
  if (clock.isTable()) clock.set("reservationSuccess", true);
  return 0;
}
int ringWorkFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value clock = self.get("clockSprite");
  // The clock is brought to full alpha in one short step. The level is told below whether or not
  // there is a clock to animate.
  if (clock.isTable() && !clock.get("animate").isNil()) {
    Value step = s.newTable();
    step.set("alpha", 1);
    step.set("duration", 100);
    Value steps = s.newTable();
    steps.set(1, step);
    clock.callMethod("animate", {steps});
  }
  // The level is fetched when the hook runs, not when the ring was made, so the notice goes to the
  // level current at that moment.
  Value level = currentLevel(s);
  if (level.isTable()) level.callMethod("onReservationCallFinished", {self.get("phone")});
  return 0;
}
int ringMissed(Call& c) {
  Value level = currentLevel(c.state());
  if (level.isTable()) level.callMethod("onReservationCallMissed", {c.value(1).get("phone")});
  return 0;
}

int onReservationCreated(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value phone = self.get("reservationPhone");
  // The field starts as a name and is replaced by the sprite found, so later reservations skip the
  // lookup. When nothing is found the error is reported, no ring is made and the name stays, so
  // the next reservation looks again.
  if (phone.isString()) {
    Value node = self.callMethod("getSpriteExt", {phone}).value();
    if (!node.isTable()) {
      engine::Engine::of(s).reportError("Level '" + engine::ShiftSystem::of(s).levelId() +
                                        "': no phone named '" + phone.toString() + "' takes the reservation");
      return 0;
    }
    self.set("reservationPhone", node);
    phone = node;
  }
  if (!phone.isTable() || phone.get("doRing").isNil()) return 0;
  // A call without a size counts as a party of one.
  int size = c.integer(2, 1);
  Value ring = s.newTable();
  ring.set("reservationSize", size);
  // The clock travels with the ring so that ringWorkStart can mark it and ringWorkFinish can
  // animate it; the phone is what the level's finished and missed hooks receive.
  ring.set("clockSprite", c.value(3));
  ring.set("ringDuration", c.value(4));
  ring.set("ringingOverhead", "exclamation:gamescene");
  ring.set("ringingOverheadNeedsBalloon", false);
  ring.set("phone", phone);
  Value balloons = s.newTable();
  const char* speakers[] = {"phone", "actor"};
  for (int i = 0; i < 2; ++i) {
    Value pair = s.newTable();
    pair.set(1, "reservation" + std::to_string(size));
    pair.set(2, speakers[i]);
    // Script tables count from 1, hence i + 1. For a party of 4 the slots are {"reservation4",
    // "phone"} and {"reservation4", "actor"}.
    balloons.set(i + 1, pair);
  }
  ring.set("chatBalloons", balloons);
  ring.set("onWorkStart", s.function(ringWorkStart));
  ring.set("onWorkFinish", s.function(ringWorkFinish));
  ring.set("onCallMissed", s.function(ringMissed));
  phone.callMethod("doRing", {ring});
  // The event hears of the call after the phone has been told to ring, and gets the same ring
  // table the phone was given.
  askEvent(s, "onReservationCallCreated", {phone, ring});
  return 0;
}

int onReservationCallMissed(Call& c) {
  askEvent(c.state(), "onReservationCallMissed", {c.value(2)});
  // The floater appears over the phone, after the event has been told.
  floaterAt(c.value(1), "RESERVATION_CALL_MISSED", c.value(2));
  return 0;
}

int onReservationCallFinished(Call& c) {
  askEvent(c.state(), "onReservationCallFinished", {c.value(2)});
  return 0;
}

int onReservationFailed(Call& c) {
  Value group = c.value(2);
  askEvent(c.state(), "onReservationFailed", {group});
  // The floater goes over the group's main member; without a group it falls back to the origin.
  floaterAt(c.value(1), "RESERVATION_FAILED", group.isTable() ? group.get("main") : Value());
  return 0;
}

int onReservationSuccess(Call& c) {
  State& s = c.state();
  Value self = c.value(1), group = c.value(2), table = c.value(3);
  askEvent(s, "onReservationSuccess", {group, table});
  auto [x, y] = floaterPosition(table);
  Value desc = s.newTable();
  desc.set("id", "reservationSuccess");
  desc.set("textId", "RESERVATION_SUCCESS");
  desc.set("x", x);
  desc.set("y", y);
  // The bonus is the level's counterKeyScore, or 0 when it has none, and is shown by a floater
  // over the table.
  desc.set("bonusScore", self.get<double>("counterKeyScore", 0));
  Value bonus = s.newTable();
  bonus.set("textId", "RESERVATION_SUCCESS_FMT");
  desc.set("bonus", bonus);
  self.callMethod("createFloater", {desc});
  return 0;
}

// --- the water drop ----------------------------------------------------------------------------

Value step(State& s, std::initializer_list<std::pair<const char*, script::Arg>> keys) {
  Value t = s.newTable();
  for (const auto& [key, value] : keys) t.set(key, value);
  return t;
}

int createWaterDrip(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!currentLevel(s).isTable()) return 0;
  double startX = c.number(2), startY = c.number(3), endY = c.number(4);
  double floor = c.number(5, 2000);
  bool splash = c.boolean(6);
  double speed = c.number(7, 0.8);
  double suspendedFrameTime = c.number(8, 100);
  double suspendedLoops = c.number(9, 1);
  double splashFrameTime = c.number(10, 200);
  // A drop that would fall upwards or never arrive lands at once.
  double fall = speed > 0 && endY > startY ? (endY - startY) / speed : 0;
  Value drop = self.callMethod("add", {step(s, {{"class", "SpriteExt"},
                                                {"baseAnimation", "waterdrip"},
                                                {"defaultSection", "room4_icons"},
                                                {"anchor", "center"},
                                                {"fixedFloor", true},
                                                {"x", startX},
                                                {"y", startY},
                                                {"defaultCycles", 1}})})
                   .value();
  if (!drop.isTable()) return 0;
  // The base animation is started here so that the frameCount read further down belongs to it; the
  // steps do not run until animate is called.
  drop.callMethod("playAnimation", {"", 0});
  drop.set("floor", floor);
  Value steps = s.newTable();
  int n = 0;
  if (suspendedLoops > 0) {
    steps.set(++n, step(s, {{"play", "suspended"}}));
    steps.set(++n, step(s, {{"startFrame", 0},
                            {"frameTime", suspendedFrameTime},
                            {"type", "pingpong"},
                            {"loops", 2 * suspendedLoops - 1}}));
  }
  steps.set(++n, step(s, {{"play", ""}}));
  double frames = drop.get<double>("frameCount", 1);
  steps.set(++n, step(s, {{"y", endY},
                          {"duration", fall},
                          {"style", "easeIn"},
                          {"startFrame", 0},
                          {"frameTime", fall / (frames > 0 ? frames : 1)}}));
  if (splash) {
    steps.set(++n, step(s, {{"play", "splash"}}));
    steps.set(++n, step(s, {{"startFrame", 0}, {"frameTime", splashFrameTime}}));
  }
  // Removal has to be the last step; the drop takes itself away, and nothing here keeps a
  // reference to it.
  steps.set(++n, step(s, {{"remove", true}}));
  drop.callMethod("animate", {steps});
  return 0;
}

const script::Method kLevelMethods[] = {{"onAnimationStarted", onAnimationStarted},
                                        {"onAnimationFinished", onAnimationFinished},
                                        {"removeSpecialEmotions", removeSpecialEmotions},
                                        {"stopAllSoundLoops", stopAllSoundLoops},
                                        {"createPostShiftAnimation", createPostShiftAnimation},
                                        {"isReservationProduct", isReservationProduct},
                                        {"onReservationCreated", onReservationCreated},
                                        {"onReservationCallMissed", onReservationCallMissed},
                                        {"onReservationCallFinished", onReservationCallFinished},
                                        {"onReservationFailed", onReservationFailed},
                                        {"onReservationSuccess", onReservationSuccess},
                                        {"createWaterDrip", createWaterDrip}};

// These go on the Level class, not on MivLevel, whose own methods are added by MivLevel.cpp.
void install(State& s) { s.getClass("Level").methods(kLevelMethods); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/level/SequenceHooks", mivella::game::install);
