/*
 * Brings the game up by running the component list that script/Application returns, in that list's
 * order. Each entry is matched by name to a set-up function, which reads the entry's settings,
 * adds to the shared Startup result and notes what it did in its own record. Later components use
 * what earlier ones left there: the window title and the save folder need the build settings that
 * ScriptRunner reads, and the save folder also needs Application's gameId. The first fault throws
 * a StartupError, so a caller gets a finished Startup or none.
 */
#include "engine/startup/Startup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/player/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scenes.h"
#include "engine/startup/SaveLocation.h"
#include "engine/text/Text.h"
#include "script/Files.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::State;
using script::Value;

// What one set-up function works with. These are references into startUp's loop: out lasts for the
// whole start-up, settings and record for this one component, so a set-up must not keep the
// context.
struct Context {
  State& state;
  Startup& out;
  const Value& settings;
  ComponentRecord& record;
};

using Setup = void (*)(Context&);

using script::numberText;

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A setting as one line for the start-up's printout; lists before keys, keys in natural order.
std::string oneLine(const Value& v, int depth) {
  // Texts are quoted so that "5" and 5 look different in the printout.
  if (v.isString()) return quoted(v.toString());
  if (v.isNumber()) return numberText(v.toNumber());
  if (v.isBoolean()) return v.toBool() ? "true" : "false";
  if (!v.isTable()) return v.typeName();
  // The limit also ends a table that contains itself, which would otherwise recurse without end.
  if (depth > 8) return "{...}";
  std::string out = "{";
  bool first = true;
  for (const Value& key : v.sortedKeys()) {
    if (!first) out += ", ";
    first = false;
    if (key.isNumber()) {
      // Numbered entries show their value without the key, so a list of 4 and 7 with the key a set
      // to 1 prints as {4, 7, a=1}.
      out += oneLine(v.get(key.toNumber()), depth + 1);
    } else {
      out += key.toString() + "=" + oneLine(v.rawget(key.toString()), depth + 1);
    }
  }
  return out + "}";
}

// The name is left out because the record holds it separately: an entry with name "GameWindow" and
// width 800 gives "width=800".
std::string settingsText(const Value& entry) {
  std::string out;
  for (const Value& key : entry.sortedKeys()) {
    if (key.isString() && key.toString() == "name") continue;
    if (!out.empty()) out += ", ";
    out += key.isString() ? key.toString() + "=" + oneLine(entry.rawget(key.toString()), 0)
                          : "[" + oneLine(key, 0) + "]=" + oneLine(entry.get(key.toNumber()), 0);
  }
  return out;
}

// Gives every fault found here the same opening words, including the ones passed on from script
// errors and the save folder's checks.
[[noreturn]] void fail(const std::string& message) { throw StartupError("Start-up failed: " + message); }

// The fallback stands in for an absent setting alone. A value of another kind, even false or a
// number written as text, ends the start-up with the component and key named.
double numberSetting(Context& c, std::string_view key, double fallback) {
  Value v = c.settings.rawget(key);
  if (v.isNil()) return fallback;
  if (!v.isNumber()) fail(c.record.name + "." + std::string(key) + " must be a number");
  return v.toNumber();
}

std::string textSetting(Context& c, std::string_view key, std::string fallback) {
  Value v = c.settings.rawget(key);
  if (v.isNil()) return fallback;
  if (!v.isString()) fail(c.record.name + "." + std::string(key) + " must be a text");
  return v.toString();
}

// A build setting the engine reads: absent keeps the value a build without branding starts
// with; a value of the wrong kind is a fault in the build, not something to guess around.
template <class T>
void buildSetting(State& state, const char* name, T& target) {
  Value v = state.global(name);
  if (v.isNil()) return;
  // The field's own type picks the check at compile time; a type other than double or bool is read
  // as a text.
  if constexpr (std::is_same_v<T, double>) {
    if (!v.isNumber()) fail(std::string("the build setting ") + name + " must be a number");
    target = v.toNumber();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!v.isBoolean()) fail(std::string("the build setting ") + name + " must be true or false");
    target = v.toBool();
  } else {
    if (!v.isString()) fail(std::string("the build setting ") + name + " must be a text");
    target = v.toString();
  }
}

// These are script globals, so the start-up files that may set them have to run before this is
// called.
void readBuildSettings(State& state, BuildSettings& build) {
  buildSetting(state, "SPLASH_FADE_TIME", build.splashFadeTime);
  buildSetting(state, "SPLASH_DISPLAY_TIME", build.splashDisplayTime);
  buildSetting(state, "BUILD_IDENTIFIER", build.buildIdentifier);
  buildSetting(state, "firstAvailableEpisodeInThisBuild", build.firstAvailableEpisodeInThisBuild);
  buildSetting(state, "saveDataAppend", build.saveDataAppend);
  buildSetting(state, "saveDataLocalOnly", build.saveDataLocalOnly);
}

// ---------------------------------------------------------------------------------------------
// Components with something to do headless

void application(Context& c) {
  // Becomes the value of the "<game name>" hook when PlayerManager works out the save folder.
  c.out.gameId = textSetting(c, "gameId", "");
  c.out.gameVersion = textSetting(c, "gameVersion", "");
  // The texts come from the language folder the command line chose, whatever `language` says.
  c.record.done = "texts from " + c.state.options().language + ".lproj";
}

// Loads and runs one file and notes it in startFiles. Being optional excuses absence alone: a file
// that is there but does not load, or fails while running, ends the start-up either way.
void runStartFile(State& state, Startup& out, const std::string& file, bool optional) {
  Value loadfile = state.global("KQ").get("loadfile");
  Value chunk;
  try {
    chunk = loadfile.call({file, false}).value();
  } catch (const script::ScriptError& e) {
    fail("the start-up file '" + file + "' does not load: " + e.what());
  }
  // No chunk and no error means the file was not found.
  if (chunk.isNil()) {
    if (optional) {
      out.startFiles.push_back({file, true, false});
      return;
    }
    std::string looked;
    try {
      // Asked again, this time with true, for the sake of the error text, which is added to the
      // message. If this call does not throw, the message stands without it.
      loadfile.call({file, true});
    } catch (const script::ScriptError& e) {
      looked = std::string(" (") + e.what() + ")";
    }
    fail("the start-up file '" + file + "' is missing; the configuration requires it" + looked);
  }
  try {
    chunk.call();
  } catch (const script::ScriptError& e) {
    fail("the start-up file '" + file + "' failed: " + e.what());
  }
  out.startFiles.push_back({file, optional, true});
}

void scriptRunner(Context& c) {
  // The text component is in place already: the state's creation installs it.
  Value files = c.settings.rawget("files");
  if (!files.isNil() && !files.isTable()) fail("ScriptRunner.files must be a list");
  std::size_t n = files.isTable() ? files.length() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    Value entry = files.get(static_cast<double>(i));
    // An entry that is no table gives nil here and so meets the same failure as one without a
    // file.
    Value file = entry.isTable() ? entry.rawget("file") : Value();
    if (!file.isString() || file.toString().empty())
      fail("ScriptRunner.files entry " + std::to_string(i) + " has no file");
    runStartFile(c.state, c.out, file.toString(), entry.rawget("optional").toBool());
  }
  // Read after the last file, so a later file can still change what an earlier one set.
  readBuildSettings(c.state, c.out.build);
  std::size_t ran = 0;
  // startFiles holds ran and skipped files alike: three files with one absent give "ran 2, skipped
  // 1".
  for (const auto& f : c.out.startFiles) ran += f.ran;
  c.record.settings = "files={" + std::to_string(n) + " start-up files}";
  c.record.done = "ran " + std::to_string(ran) + ", skipped " + std::to_string(c.out.startFiles.size() - ran);
}

void randomSource(Context& c) { c.record.done = "seed " + std::to_string(c.state.options().seed); }

void gameWindow(Context& c) {
  WindowSettings& w = c.out.window;
  // The present value of each field is its fallback, so an absent key leaves the field as it was.
  w.width = numberSetting(c, "width", w.width);
  w.height = numberSetting(c, "height", w.height);
  w.unitWidth = numberSetting(c, "unitWidth", w.unitWidth);
  w.unitHeight = numberSetting(c, "unitHeight", w.unitHeight);
  w.builtForWidth = numberSetting(c, "builtForWidth", w.builtForWidth);
  w.builtForHeight = numberSetting(c, "builtForHeight", w.builtForHeight);
  w.minAspectRatio = numberSetting(c, "minAspectRatio", w.minAspectRatio);
  w.maxAspectRatio = numberSetting(c, "maxAspectRatio", w.maxAspectRatio);
  // Without a real window, the configured size stands in for the window's size.
  c.out.units = unitSpace(w, w.width, w.height);
  Scenes::of(c.state).setUnits({c.out.units.width, c.out.units.height});  // what KQ.getUnitWidth answers
  c.out.windowTitle = getText(c.state, "GAME_TITLE");
  // Filled in by ScriptRunner; if that component has not run yet, the title goes without the
  // identifier.
  if (!c.out.build.buildIdentifier.empty()) c.out.windowTitle += " - " + c.out.build.buildIdentifier;
  c.record.done = "no window; unit space " + numberText(c.out.units.width) + " x " +
                  numberText(c.out.units.height) + ", title \"" + c.out.windowTitle + "\"";
}

void resourceManager(Context& c) {
  // Either key may be absent or empty, which skips it. A catalogue that is missing is noted and
  // passed over, while one that raises a script error ends the start-up.
  for (const char* key : {"compiledFile", "localizedCompiledFile"}) {
    std::string file = textSetting(c, key, "");
    if (file.empty()) continue;
    bool found = false;
    try {
      found = loadCatalogueFile(c.state, file);
    } catch (const script::ScriptError& e) {
      fail(e.what());
    }
    // Resources load on demand, so the game starts without a catalogue; it then has no images.
    if (!found) c.out.missingCatalogues.push_back(file);
  }
  c.out.resourceCount = resourceCount(c.state);
  c.record.done = std::to_string(c.out.resourceCount) + " resources in the catalogue";
  for (const auto& missing : c.out.missingCatalogues) c.record.done += "; " + missing + " not found";
}

// Saved files are outside input, data files are code: a save folder inside the data folder
// would let a saved file run later as a data module, and the data folder inside the save
// folder would let saving replace the game's own files.
void refuseSaveFolderInData(const std::filesystem::path& save, const std::filesystem::path& data) {
  if (data.empty()) return;
  std::error_code ec;
  auto full = [&](const std::filesystem::path& p) {
    // The save folder may not exist yet. weakly_canonical resolves links in the part that does
    // exist, so a link cannot hide that one folder lies in the other; if that fails, the plain
    // absolute path is compared.
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(p, ec), ec);
    return (ec ? std::filesystem::absolute(p, ec) : canonical).lexically_normal();
  };
  auto within = [](const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Compares whole folder names, not characters: "/g/data/save" lies within "/g/data", but
    // "/g/data2" does not. Two equal paths count as within each other, so sharing one folder is
    // refused too.
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    // A trailing separator gives one empty last part, which says nothing.
    return o == outer.end() || (std::next(o) == outer.end() && o->empty());
  };
  auto s = full(save), d = full(data);
  if (within(s, d))
    fail("the save folder " + s.string() + " lies inside the data folder " + d.string() +
         "; saved files could run as data files there");
  if (within(d, s))
    fail("the data folder " + d.string() + " lies inside the save folder " + s.string() +
         "; saving could replace the game's files");
}

void playerManager(Context& c) {
  // An absent isBeta counts as false. The version key that was not chosen is not looked at.
  bool beta = c.state.global("isBeta").toBool();
  c.out.playerDataVersion = beta ? textSetting(c, "betaVersion", "") : textSetting(c, "version", "");
  const auto& options = c.state.options();
  // The folder above the data root is what "<app dir>" stands for.
  SaveLocationHooks hooks = platformSaveHooks(c.out.gameId, options.language, options.dataRoot.parent_path());
  try {
    c.out.saveFolder = resolveSaveFolder(c.out.build.saveDataAppend, c.out.build.saveDataLocalOnly, hooks);
  } catch (const StartupError& e) {
    fail(e.what());
  }
  // Has to come before the folder is opened for the state, so that a refused folder is not put to
  // use.
  refuseSaveFolderInData(c.out.saveFolder, options.dataRoot);
  script::SaveFolderStatus status;
  try {
    status = script::openSaveFolder(c.state, c.out.saveFolder);
  } catch (const script::ScriptError& e) {
    fail(e.what());
  }
  c.out.saving = status.saving;
  c.record.done =
      "player data version " + c.out.playerDataVersion + ", saved data in " + c.out.saveFolder.string();
  // Saving being off is no failure: the reason is printed and recorded, and the player is still
  // published below.
  if (!status.saving) {
    c.state.print(status.message);
    c.record.done += "; saving off: " + status.offReason;
  }
  // The player is read once its folder is known, and is the global `player` from then on.
  PlayerData::of(c.state).publish();
}

// Known components without headless work. Their name and settings still reach the printout; done
// stays empty.
void recordOnly(Context&) {}

// A lookup table, not the running order, which comes from script/Application. A name must be here
// to be accepted there.
const std::vector<std::pair<std::string, Setup>>& components() {
  static const std::vector<std::pair<std::string, Setup>> list = {{"Log", recordOnly},
                                                                  {"ArchiveManager", recordOnly},
                                                                  {"Application", application},
                                                                  {"CheckInstance", recordOnly},
                                                                  {"ScriptRunner", scriptRunner},
                                                                  {"DownloadManager", recordOnly},
                                                                  {"HardwareCheck", recordOnly},
                                                                  {"AnimTree", recordOnly},
                                                                  {"GameTree", recordOnly},
                                                                  {"Random", randomSource},
                                                                  {"SettingsManager", recordOnly},
                                                                  {"GameWindow", gameWindow},
                                                                  {"Renderer", recordOnly},
                                                                  {"InputHandler", recordOnly},
                                                                  {"SoundManager", recordOnly},
                                                                  {"SceneManager", recordOnly},
                                                                  {"ResourceManager", resourceManager},
                                                                  {"ParticleManager", recordOnly},
                                                                  {"TaskManager", recordOnly},
                                                                  {"RunScripts", recordOnly},
                                                                  {"PlayerManager", playerManager},
                                                                  {"DataGatherer", recordOnly},
                                                                  {"iCloud", recordOnly}};
  return list;
}

// Names must match exactly, upper and lower case included; nullptr means the name is unknown.
Setup findComponent(const std::string& name) {
  for (const auto& [n, setup] : components())
    if (n == name) return setup;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& componentNames() {
  // Built on the first call and kept, so the returned reference stays good.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, setup] : components()) out.push_back(name);
    return out;
  }();
  return names;
}

// Gives the size of the unit space for a window. A unitWidth above 0 is taken as it is; 0 derives
// the width from the window's shape.
UnitSpace unitSpace(const WindowSettings& w, double windowWidth, double windowHeight) {
  // Written as "not above 0" so that NaN, which fails every comparison, is refused as well.
  if (!(windowWidth > 0) || !(windowHeight > 0) || !std::isfinite(windowWidth) ||
      !std::isfinite(windowHeight))
    fail("GameWindow: the window size must be positive");
  if (!(w.unitHeight > 0) || !std::isfinite(w.unitHeight)) fail("GameWindow.unitHeight must be positive");
  if (w.unitWidth < 0 || !std::isfinite(w.unitWidth)) fail("GameWindow.unitWidth must be 0 or positive");
  if (w.unitWidth > 0) return {w.unitWidth, w.unitHeight};
  // std::clamp needs its lower limit not to exceed its upper one. A fixed unitWidth returns before
  // this, so the limits are not checked then.
  if (!(w.minAspectRatio > 0) || !(w.minAspectRatio <= w.maxAspectRatio) || !std::isfinite(w.maxAspectRatio))
    fail("GameWindow: minAspectRatio and maxAspectRatio must be positive and in order");
  // With unitHeight 600 and limits 1.25 to 1.8, a 1920 x 1080 window has aspect 1.78 and gets a
  // width of 1067; a 2400 x 1000 one is held at 1.8 and gets 1080.
  double aspect = std::clamp(windowWidth / windowHeight, w.minAspectRatio, w.maxAspectRatio);
  return {std::round(w.unitHeight * aspect), w.unitHeight};
}

Startup startUp(State& state) {
  Startup out;
  Value list;
  try {
    list = state.dofile("script/Application").value();
  } catch (const script::ScriptError& e) {
    fail(std::string("script/Application: ") + e.what());
  }
  if (!list.isTable()) fail("script/Application returns no list of components");

  std::size_t n = list.length();
  // Script lists count from 1.
  for (std::size_t i = 1; i <= n; ++i) {
    Value entry = list.get(static_cast<double>(i));

    Value name = entry.isTable() ? entry.rawget("name") : Value();
    if (!name.isString()) fail("component " + std::to_string(i) + " of script/Application has no name");
    Setup setup = findComponent(name.toString());
    // Components earlier in the list have already run by then, and nothing here undoes their
    // effects on the state.
    if (!setup) fail("script/Application names the unknown component '" + name.toString() + "'");
    // The settings text is made before the set-up runs, so a set-up may replace it with something
    // shorter, as ScriptRunner does with its file list.
    ComponentRecord record{name.toString(), settingsText(entry), {}};
    Context context{state, out, entry, record};
    try {
      setup(context);
    } catch (const script::ScriptError& e) {
      // Script errors that a set-up did not catch itself get the component's name here.
      fail(record.name + ": " + e.what());
    }
    // Added once the set-up has succeeded, and moved last because the context refers to the record
    // until then.
    out.components.push_back(std::move(record));
  }
  return out;
}

}  // namespace mivella::engine
