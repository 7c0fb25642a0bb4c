// The module "script/ScreenTasks": full-screen fades and scene cards, the video, the music.
#include <cstdio>

#include "engine/feedback/Feedback.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

constexpr double kGuiWidth = 300;  // the cover reaches this far left of the view
// 2048 + 300 = 2348. The added width balances the shift to the left in fadeStart, so a cover that
// starts at -300 still ends at 2048, the right edge of the view.
constexpr double kCoverWidth = 2048 + kGuiWidth;
constexpr double kCoverHeight = 1536;
constexpr double kVideoFadeMs = 600;

// --- FadeScreenTask ----------------------------------------------------------------------------

Value black(script::State& s) {
  // No "a" is set, so fadeInit reads the opacity of the default colour as 1.
  Value color = s.newTable();
  color.set("r", 0);
  color.set("g", 0);
  color.set("b", 0);
  return color;
}

// The base init runs first, so the defaults below fill only what is still nil after it. The rest
// settles how the cover is painted: "color" ends as a table or nil, and "alpha" and "draw" follow
// from that.
int fadeInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  s.superInit("FadeScreenTask", self, c.value(2));
  for (const char* key : {"fadeIn", "fadeDelay", "fadeOut"}) setDefault(self, key, 0);
  setDefault(self, "width", kCoverWidth);
  setDefault(self, "height", kCoverHeight);
  setDefault(self, "section", "");
  self.set("guiWidth", kGuiWidth);
  // Absent becomes true here, so fadeStart and fadeSkip can read the field as a plain boolean.
  self.set("removeAtEnd", unlessFalse(self.get("removeAtEnd")));
  Value color = self.get("color");
  // Only an absent colour turns into black. Any other value that does not end up as a table, such
  // as false or a text that does not parse to one, becomes nil, and the cover is then drawn as an
  // image.
  if (color.isNil()) color = black(s);
  if (color.isString()) {
    auto parsed = s.global("tryParseAsTable").call({color});
    color = parsed.value().isTable() ? parsed.value() : Value();
  }
  if (!color.isTable()) color = Value();
  self.set("color", color);
  // This overwrites an "alpha" given with the task. The opacity comes from the colour's "a", and
  // is 1 for an image.
  self.set("alpha", color.isTable() ? color.get<double>("a", 1) : 1);
  setDefault(self, "draw", color.isTable() ? "color" : "image");
  return 0;
}

// One entry for a node's animate list. With a null key the entry holds only a duration, which
// makes it a pause.
Value step(script::State& s, const char* key, double value, double duration) {
  Value st = s.newTable();
  if (key) st.set(key, value);
  st.set("duration", duration);
  return st;
}

// The cover: a named child of the scene, else a scene card from the blueprints, else a plain
// sprite, on the level's floater layer.
Value coverOf(script::State& s, const Value& self, const Value& layer) {
  Value name = self.get("spriteName");
  Value scene = s.global("scene");
  // A cover kept by an earlier fade stands on the floater layer, below the scene's own children.
  for (const char* lookup : {"getChild", "getSpriteExt"}) {
    if (name.isNil() || !hasHook(scene, lookup)) break;
    auto found = scene.callMethod(lookup, {name});
    if (found.value().isTable()) return found.value();
  }
  // An unknown blueprint is reported, and the fade still goes on with the plain sprite below.
  Value desc;
  Value blueprint = self.get("blueprint");
  if (!blueprint.isNil()) {
    Value blueprints = s.global("blueprints");
    desc = blueprints.isTable() ? blueprints.get(blueprint.toString()) : Value();
    if (!desc.isTable()) anomaly(s, self, "no blueprint named '" + blueprint.toString() + "'");
  }
  if (!desc.isTable()) {
    desc = s.newTable();
    desc.set("class", "Sprite");
  }
  auto cover = layer.callMethod("newChild", {desc});
  return cover.value();
}

// Turns the three times into animation steps, finds or makes the cover, sets it up and starts it.
// With alpha 0.8, fadeIn 500, fadeDelay 1000 and fadeOut 500, the steps are alpha 0.8 in 500, a
// pause of 1000, alpha 0 in 500, then the removal. The cover starts at alpha 0 and the task's
// duration is 2000.
int fadeStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  bool removeAtEnd = self.get("removeAtEnd").toBool();
  // A cover that would be removed at the end is not made at all while skipping. One that stays is
  // still built, since later scenes may count on it being there.
  if (removeAtEnd && skipping(s)) return c.push(false);
  double in = self.get<double>("fadeIn", 0), hold = self.get<double>("fadeDelay", 0),
         out = self.get<double>("fadeOut", 0), alpha = self.get<double>("alpha", 1);
  Value steps = s.newTable();
  // Without a fade in, no step raises the opacity, so the cover has to start at its full alpha.
  double n = 0, startAlpha = alpha;
  if (in > 0) {
    steps.set(++n, step(s, "alpha", alpha, in));
    startAlpha = 0;
  }
  if (hold > 0) steps.set(++n, step(s, nullptr, 0, hold));
  if (out > 0) steps.set(++n, step(s, "alpha", 0, out));
  // The removal must be the last step. When all three times are 0 it is the only one.
  if (removeAtEnd) {
    Value gone = s.newTable();
    gone.set("remove", true);
    steps.set(++n, gone);
  }
  std::string ref = self.get<std::string>("image", "");
  std::string section = self.get<std::string>("section", "");
  // The section qualifies an image, as in "image:section", so it is dropped when there is no
  // image.
  if (!ref.empty() && !section.empty()) ref += ":" + section;

  Value l = level(s);
  Value layer = l.isTable() ? l.get("floaterLayer") : Value();
  if (!layer.isTable()) layer = s.global("scene");
  Value cover = coverOf(s, self, layer);
  if (!cover.isTable()) return c.push(false);
  Value settings = s.newTable();
  Value name = self.get("spriteName");
  // A given spriteName is kept on the cover, which lets a later fade with the same name find it
  // again in coverOf.
  if (name.isNil())
    settings.set("name", "COVER_" + ref);
  else
    settings.set("name", name);
  // Subtracting the layer's position cancels its scroll. With the layer at x -500 the cover gets
  // 500 - 300 = 200, which lands at -300 in the view.
  settings.set("x", -layer.get<double>("x", 0) - kGuiWidth);
  settings.set("y", -layer.get<double>("y", 0));
  settings.set("width", self.get("width"));
  settings.set("height", self.get("height"));
  settings.set("alpha", startAlpha);
  if (!ref.empty()) settings.set("image", ref);
  settings.set("color", self.get("color"));
  settings.set("draw", self.get("draw"));
  cover.callMethod(hasHook(cover, "setup") ? "setup" : "copySetupTable", {settings});
  if (n > 0) cover.callMethod("animate", {steps});
  // Kept for fadeSkip, which has no other way to reach the cover.
  self.set("cover", cover);

  // %g writes at most 13 characters for a finite number, so three of them, the 14 characters of
  // text and the end mark take 54 of the 64 bytes.
  char times[64];
  std::snprintf(times, sizeof times, "in %g hold %g out %g", in, hold, out);
  engine::Engine& e = engine::Engine::of(s);
  engine::Feedback::of(s).record("fade", e.indexOf(cover), times);

  // The sum covers the timed steps only, as the removal step has no duration.
  self.set("duration", in + hold + out);
  return c.push(self.get("wait"));
}

// Takes the cover away early. It may be absent, when fadeStart ended before making one, or already
// gone through its own removal step, so both are checked before the call.
int fadeSkip(Call& c) {
  Value self = c.value(1);
  Value cover = self.get("cover");
  if (self.get("removeAtEnd").toBool() && cover.isTable() && !cover.rawget("__deleted").toBool())
    cover.callMethod("remove");
  return 0;
}

// --- PlayMovieTask -----------------------------------------------------------------------------

double unitSize(script::State& s, const char* fn, double fallback) {
  // Asks a function of the script table KQ for a size, and answers the fallback when the function
  // is absent or gives no number.
  Value f = s.global("KQ").get(fn);
  if (!f.isFunction()) return fallback;
  auto v = f.call();
  return v.number(fallback);
}

// Fills the unit width and stands centred.
int videoLayout(Call& c) {
  script::State& s = c.state();
  Value video = c.value(1);
  // With the fallback sizes the scale is 2048 / 2048 = 1, the height is 1152 and y is (1536 -
  // 1152) / 2 = 192. The scale is set before scaleY is read, and a width of 0 leaves it alone
  // instead of dividing by it.
  double width = video.get<double>("width", 2048);
  if (width > 0) video.set("scale", unitSize(s, "getUnitWidth", 2048) / width);
  double height = video.get<double>("height", 1152) * video.get<double>("scaleY", 1);
  video.set("y", (unitSize(s, "getUnitHeight", 1536) - height) / 2);
  return 0;
}

// The task ends at once while the picture still fades for 600 ms and then removes itself. Clearing
// the task's "video" hands the node over: a skip after this point finds nothing to discard and
// does not cut the fade short.
int videoEndReached(Call& c) {
  script::State& s = c.state();
  Value video = c.value(1);
  Value task = video.get("movieTask");
  if (task.isTable()) {
    task.set("videoEnded", true);
    task.set("video", Value());
  }
  Value steps = s.newTable();
  steps.set(1, step(s, "alpha", 0, kVideoFadeMs));
  Value gone = s.newTable();
  gone.set("remove", true);
  steps.set(2, gone);
  video.callMethod("animate", {steps});
  return 0;
}

int movieInit(Call& c) {
  Value self = c.value(1);
  c.state().superInit("PlayMovieTask", self, c.value(2));
  setDefault(self, "clickTimes", 0);
  setDefault(self, "maxClickTimes", 10);
  setDefault(self, "videoEnded", false);
  return 0;
}

// Builds the video node and links both ways: the node holds "movieTask" for videoEndReached, and
// the task holds "video" for movieSkip.
int movieStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  Value desc = s.newTable();
  desc.set("class", "TheoraVideo");
  desc.set("name", "video");
  desc.set("file", self.get("movie"));
  desc.set("autoSize", false);
  desc.set("width", 2048);
  // 2048 / 16 * 9 = 1152, the same height videoLayout falls back to.
  desc.set("height", 2048.0 / 16 * 9);
  desc.set("movieTask", self);
  auto video = s.global("scene").callMethod("newChild", {desc});
  if (!video.value().isTable()) return c.push(false);
  // The end callback and the layout are in place before play is called, so the video never runs
  // without them.
  video.value().set("customStream", "MUSIC_intro:music");
  video.value().set("onEndReached", s.function(videoEndReached));
  video.value().set("layout", s.function(videoLayout));
  video.value().callMethod("layout");
  self.set("video", video.value());
  video.value().callMethod("play");
  return c.push(true);
}

int movieClick(Call& c) {
  Value self = c.value(1);
  self.set("clickTimes", self.get<double>("clickTimes", 0) + 1);
  return c.push(true);
}

// With the default limit, the tenth click calls skip, which sets videoEnded, so this same update
// already answers true. A maxClickTimes that is not a number switches the click limit off.
bool movieUpdate(script::State&, const Value& self, double) {
  Value most = self.get("maxClickTimes");
  if (most.isNumber() && self.get<double>("clickTimes", 0) >= most.toNumber()) self.callMethod("skip");
  return self.get("videoEnded").toBool();
}

// Also works without a video, since discard ignores anything but a table.
int movieSkip(Call& c) {
  Value self = c.value(1);
  discard(self.get("video"));
  self.set("video", Value());
  self.set("videoEnded", true);
  return 0;
}

// --- music -------------------------------------------------------------------------------------

int playMusicStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), l = level(s);
  if (!hasHook(l, "setMusicAndMood")) return c.push(false);
  Value music = self.get("music"), mood = self.get("mood");
  // Only nil falls back to the level's own music and mood; a false given with the task is passed
  // on as it is.
  if (music.isNil()) music = l.get("music");
  if (mood.isNil()) mood = l.get("musicMood");
  l.callMethod("setMusicAndMood", {music, mood, unlessFalse(self.get("quickFade"))});
  return c.push(false);
}

int fadeMusicStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), l = level(s);
  if (hasHook(l, "fadeMusic"))
    l.callMethod("fadeMusic", {self.get("volume"), self.get<double>("duration", 0)});
  // Waiting is the default here, whereas fadeStart answers its "wait" field unchanged.
  return c.push(unlessFalse(self.get("wait")));
}

const script::Method kFade[] = {{"init", fadeInit}, {"start", fadeStart}, {"skip", fadeSkip}};
// The update entry must stay the same binding that install registers through untimedNativeUpdate,
// because the runtime uses the binding to find the C++ function.
const script::Method kMovie[] = {{"init", movieInit},
                                 {"start", movieStart},
                                 {"click", movieClick},
                                 {"update", engine::untimedUpdateBinding<movieUpdate>},
                                 {"skip", movieSkip}};
const script::Method kPlayMusic[] = {{"start", playMusicStart}};
const script::Method kFadeMusic[] = {{"start", fadeMusicStart}};

void install(script::State& s) {
  untimedNativeUpdate<movieUpdate>(s);
  s.deriveClass("FadeScreenTask", "ScriptTask").methods(kFade);
  s.deriveClass("PlayMovieTask", "ScriptTask").methods(kMovie);
  s.deriveClass("PlayMusicTask", "ScriptTask").methods(kPlayMusic);
  s.deriveClass("FadeMusicTask", "ScriptTask").methods(kFadeMusic);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/ScreenTasks", mivella::game::tasks::install);
