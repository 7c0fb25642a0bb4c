#include "engine/harness/Autoplayer.h"

#include <algorithm>
#include <memory>

#include "engine/feedback/Feedback.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
#include "engine/service/Service.h"
#include "engine/service/Tray.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::engine {
namespace {

using script::Value;

// How long a player takes, in ms of play: the good one looks again soon after a click; the
// careless one lets the screen change for seconds before it reacts.
constexpr double kGoodPause = 250;
constexpr double kGoodGlance = 200;
constexpr double kCarelessMin = 2500, kCarelessMax = 6000;
// A story line is read before it is clicked away.
constexpr double kGoodReading = 800, kCarelessReading = 2500;
// Groups the register was clicked for have paid and gone by then; one still there is clicked for again.
constexpr double kCheckoutPatience = 5000;
// The longest a walk and a work may take before the player stops waiting for them.
constexpr double kWorkPatience = 20000;
// Long enough for a raw part to fly from the heroine's hands onto its cooker.
constexpr double kCookLanding = 3000;
// A spot of the screen where nothing stands: a click there only moves a story on.
constexpr double kNowhere = -4096;
// From this many places on, a tray holds the orders of two groups or more.
constexpr double kWideTray = 5;

std::vector<std::string> listOf(const Value& list) {
  std::vector<std::string> out;
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    out.push_back(list.get(double(i)).toString());
  return out;
}

constexpr std::string_view kReady = ".ready";

bool cooked(const std::string& part) { return part.size() > kReady.size() && part.ends_with(kReady); }

const char kSightKey = 0;

}  // namespace

struct Autoplayer::Sight : script::Attachment {
  std::vector<std::pair<double, Value>> byNode;
  Value objects;                       // the objects of the scene in walk order, for the tree below
  std::vector<double> objectsHandles;  // by place in objects: the handle of its node, -1 for none
  std::uint32_t objectsRoot = kNoNode;
  std::uint64_t objectsShape = 0;
  const Value* glance = nullptr;  // the glance's function, as the state keeps it
  // The aim's keys, made on the first aim: the text "running", its address, and "state".
  Value running, stateKey;
  const void* runningAddress = nullptr;
};

Autoplayer::Sight& Autoplayer::sightOf(script::State& s) {
  script::Attachment* a = s.attachment(&kSightKey);
  if (!a) a = &s.attach(&kSightKey, std::make_unique<Sight>());
  return *static_cast<Sight*>(a);
}

std::optional<AutoplayPolicy> autoplayPolicy(std::string_view name) {
  if (name == "good") return AutoplayPolicy::kGood;
  if (name == "careless") return AutoplayPolicy::kCareless;
  return std::nullopt;
}

Autoplayer::Autoplayer(script::State& state, AutoplayPolicy policy)
    : state_(state),
      engine_(Engine::of(state)),
      input_(Input::of(state)),
      policy_(policy),
      sight_(sightOf(state)),
      known_(sight_.byNode) {}

void Autoplayer::runFrame() {
  look();
  input_.runFrame();
}

std::uint64_t Autoplayer::draw(std::uint64_t n) { return n == 0 ? 0 : state_.random()() % n; }

void Autoplayer::pause(double goodMs, double carelessMinMs, double carelessMaxMs) {
  double ms = policy_ == AutoplayPolicy::kGood
                  ? goodMs
                  : carelessMinMs + double(draw(std::uint64_t(carelessMaxMs - carelessMinMs) + 1));
  nextLook_ = engine_.time() + ms;
}

void Autoplayer::look() {
  if (engine_.time() < nextLook_ || engine_.sceneRoot() == kNoNode) return;
  // One look at the whole screen: what is there, and which of it are stations.
  const SceneGraph& g = engine_.graph();
  if (!looked_ || lookRoot_ != engine_.sceneRoot() || lookShape_ != g.shape()) {
    nodes_ = sceneNodes();
    remember();
    looked_ = true, lookRoot_ = engine_.sceneRoot(), lookShape_ = g.shape();
    buttonsKnown_ = false;
  }
  glance_ = Glance{};
  Stations& stations = Stations::of(state_);
  // Which nodes are stations changes only with the nodes or with the stations' buttons.
  if (!buttonsKnown_ || buttonsSeen_ != stations.buttonsChanged()) {
    buttons_.clear();
    isButton_.assign(nodes_.size(), false);
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      if (stations.findButton(nodes_[i])) buttons_.push_back(nodes_[i]), isButton_[i] = true;
    buttonsKnown_ = true, buttonsSeen_ = stations.buttonsChanged();
  }
  if (clickHintArrow() || clickToContinue()) return;
  aimAtChallenge();
  if (catchMouse()) return;
  Value level = state_.global("level");
  if (!level.isTable() || heroBusy()) return pause(kGoodGlance, kGoodGlance, kGoodGlance);
  if (tendSources()) return;
  std::vector<Value> all = groups();
  Value tray = Trays::of(state_).tray(state_.global("hero"));
  // A whole order goes in one walk (and earns its bonus); part of one only when the tray is
  // full or nothing more can be collected yet. Walks kept short fill the tray first. A compound
  // half built on the tray is finished before an urgent event's order: a station's part cannot
  // go on the tray beside it, so the event's fetching would click in vain.
  bool building = tray.isTable() && !tray.get("compoundName").toString().empty();
  bool urgent = !building && eventUrgent();
  // A wide tray is filled for several groups before a walk to them: one load serves them as a chain.
  bool fillFirst =
      aim_.shortWalks || (policy_ == AutoplayPolicy::kGood && tray.isTable() &&
                          Payment::of(state_).calcValue("maxTraySize", tray.get("owner")) >= kWideTray);
  if (fillFirst && !urgent && !tray.get("full").toBool() && collect(all, tray)) return;
  if (!urgent && tendStock(all, tray)) return;
  if (checkOut(all) || deliver(all, tray, true) || playRides() || (urgent && playEvent(tray)) ||
      cleanTable() || collect(all, tray) || (!aim_.wholeOnly && deliver(all, tray, false)) ||
      (!urgent && playEvent(tray)) || makeForChallenge(tray) ||
      (aim_.wholeOnly && tray.get("full").toBool() && deliver(all, tray, false)) || finishCompound(tray))
    return;
  // Nothing to do: a glance later, or, for the careless player, a while later.
  pause(kGoodGlance, kCarelessMin, kCarelessMax);
}

// --- what the player sees -------------------------------------------------------------------

std::vector<std::uint32_t> Autoplayer::sceneNodes() {
  std::vector<std::uint32_t> out;
  const SceneGraph& g = engine_.graph();
  std::uint32_t root = engine_.sceneRoot();
  for (std::uint32_t n = root; n != kNoNode; n = g.nextInWalk(n, root)) out.push_back(n);
  return out;
}

// The objects of the look's nodes, read once while each node lives; those of gone nodes let go.
void Autoplayer::remember() {
  const SceneGraph& g = engine_.graph();
  for (std::size_t n = 0; n < known_.size(); ++n)
    if (known_[n].first >= 0 &&
        !(g.alive(std::uint32_t(n)) && g.handleOf(std::uint32_t(n)) == known_[n].first))
      known_[n] = {-1, Value()};
  for (std::uint32_t n : nodes_) {
    if (n >= known_.size()) known_.resize(n + 1, {-1, Value()});
    if (known_[n].first == g.handleOf(n)) continue;
    Value object = engine_.objectOf(n);
    // A node whose object is not made yet is asked again next time.
    known_[n] =
        object.isNil() ? std::pair<double, Value>{-1, Value()} : std::pair{g.handleOf(n), std::move(object)};
  }
}

bool Autoplayer::running(const Value& manager) {
  Sight& sight = sight_;
  if (!sight.runningAddress) {
    sight.running = state_.string("running"), sight.stateKey = state_.string("state");
    sight.runningAddress = sight.running.pointer();
  }
  // A text is held once in the state: the same address is the same text.
  return script::rawField(manager, sight.stateKey).address == sight.runningAddress;
}

const Value& Autoplayer::seen(std::uint32_t node, Value& fallback) {
  const SceneGraph& g = engine_.graph();
  if (node < known_.size() && g.alive(node) && known_[node].first == g.handleOf(node))
    return known_[node].second;
  fallback = engine_.objectOf(node);
  return fallback;
}

namespace {
const char kGlanceKey = 0;
constexpr std::string_view kGlanceCode = R"(
local rawget, getmetatable, setmetatable, type, ipairs = rawget, getmetatable, setmetatable, type, ipairs

-- An object that lacks a key reads it from the nearest record of its class chain that holds
-- it, or else through a getter of that name. So for an object of a class whose chain is made
-- the standard way, the key's holder is known from the class alone: that record (its value
-- read afresh on every look), or none when no getter answers the key either. The answer
-- stands until a record, a getter map or a read-step list gains a key, which moves the object
-- model's version. false: no holder; true: not known, read through the object.
local function holderOf(record, k)
  if type(rawget(record, "__index")) ~= "function" then return true end
  local steps = rawget(record, "__index_funcs")
  if type(steps) ~= "table" or rawget(steps, 3) ~= nil then return true end
  local r = record
  for _ = 1, 64 do
    if rawget(r, k) ~= nil then return r end
    local getters = rawget(r, "__getters")
    if getters ~= nil and (type(getters) ~= "table" or rawget(getters, k) ~= nil) then return true end
    local meta = getmetatable(r)
    local base = type(meta) == "table" and rawget(meta, "__index") or nil
    if base == nil then return false end
    if type(base) ~= "table" then return true end
    r = base
  end
  return true
end

-- Per key: the holder by class, and by position in the scene's objects the class last seen
-- there and its holder, so that a look over objects whose classes stand still reads only
-- their own fields and their holders'.
local version
local function sight(key)
  return { key = key, classes = {}, class = {}, holder = {} }
end
local marks, plates, carts, items, restock, names = sight("needsHintArrow"), sight("plateState"), sight("carts"),
  sight("items"), sight("getLevelsToRestock"), sight("className")
local all = { marks, plates, carts, items, restock, names }

-- o[key] for the object at position i, its class there learnt afresh.
local function classRead(o, i, s)
  local record = getmetatable(o)
  local h = true
  if type(record) == "table" then
    h = s.classes[record]
    if h == nil then
      h = holderOf(record, s.key)
      s.classes[record] = h
    end
  end
  s.class[i], s.holder[i] = record, h
  if h == false then return nil end
  if h ~= true then
    local v = rawget(h, s.key)
    if v ~= nil then return v end
  end
  return o[s.key]
end

-- The loops below read o[key] as rawget(o, key), then as the key's holder for the class at
-- that position: written out in each, the common case calls nothing.
return function(objects, count, kind, now)
  if now ~= version then
    version = now
    for _, s in ipairs(all) do
      s.classes, s.class, s.holder = setmetatable({}, { __mode = "k" }), {}, {}
    end
  end
  if kind == "marks" then
    local marked
    local class, holder = marks.class, marks.holder
    for i = 1, count do
      local o = objects[i]
      if type(o) == "table" then
        local v = rawget(o, "needsHintArrow")
        if v == nil and not (holder[i] == false and getmetatable(o) == class[i]) then v = classRead(o, i, marks) end
        if v ~= nil then
          marked = marked or {}
          marked[#marked + 1] = i
        end
      end
    end
    return marked and { marked }
  end
  local dirty, rides, restocks, sources, any = {}, {}, {}, {}, false
  local plateClass, plateHolder = plates.class, plates.holder
  local nameClass, nameHolder = names.class, names.holder
  local cartClass, cartHolder = carts.class, carts.holder
  local itemClass, itemHolder = items.class, items.holder
  for i = 1, count do
    local o = objects[i]
    if type(o) == "table" then
      local meta = getmetatable(o)
      local v = rawget(o, "plateState")
      if v == nil and not (plateHolder[i] == false and meta == plateClass[i]) then v = classRead(o, i, plates) end
      if v == "dirty" then dirty[#dirty + 1], any = i, true end
      v = rawget(o, "carts")
      if v == nil and not (cartHolder[i] == false and meta == cartClass[i]) then v = classRead(o, i, carts) end
      if type(v) == "table" then rides[#rides + 1], any = i, true end
      v = rawget(o, "items")
      if v == nil and not (itemHolder[i] == false and meta == itemClass[i]) then v = classRead(o, i, items) end
      if type(v) == "table" then
        v = rawget(o, "getLevelsToRestock")
        if v == nil then v = classRead(o, i, restock) end
        if type(v) == "function" then restocks[#restocks + 1], any = i, true end
      end
      v = rawget(o, "className")
      if v == nil then
        local h = nameHolder[i]
        if type(h) == "table" and meta == nameClass[i] then v = rawget(h, "className") end
        if v == nil then v = classRead(o, i, names) end
      end
      if v == "AttendIngredient" then sources[#sources + 1], any = i, true end
    end
  end
  return any and { dirty, rides, restocks, sources }
end
)";
}  // namespace

const Autoplayer::Glance& Autoplayer::glance(Glance::Kind kind) {
  bool& taken = glance_.taken[kind];
  if (taken) return glance_;
  taken = true;
  if (!sight_.objects.isTable()) sight_.objects = state_.newTable(), sight_.objectsHandles.clear();
  if (sight_.objectsRoot != lookRoot_ || sight_.objectsShape != lookShape_) {
    sight_.objectsRoot = lookRoot_, sight_.objectsShape = lookShape_;
    // Only the places whose node changed are written: a tree that grew or shrank keeps most.
    const SceneGraph& g = engine_.graph();
    std::vector<double>& handles = sight_.objectsHandles;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      double handle = g.handleOf(nodes_[i]);
      if (i < handles.size() && handles[i] == handle) continue;
      Value spare;
      const Value& object = seen(nodes_[i], spare);
      if (object.isTable())
        sight_.objects.set(double(i + 1), object);
      else
        sight_.objects.set(double(i + 1), script::Nil{});
      if (i >= handles.size()) handles.resize(i + 1, -1);
      handles[i] = object.isTable() ? handle : -1;
      // A node without its object yet is read again by the next look.
      if (object.isNil()) sight_.objectsRoot = kNoNode;
    }
    for (std::size_t i = nodes_.size(); i < handles.size(); ++i)
      if (handles[i] >= 0) sight_.objects.set(double(i + 1), script::Nil{});
    handles.resize(nodes_.size());
  }
  static constexpr const char* kKinds[] = {"marks", "service"};
  if (!sight_.glance) sight_.glance = &state_.runOnce(&kGlanceKey, kGlanceCode, "=autoplayer glance");
  Value found =
      sight_.glance->call({sight_.objects, double(nodes_.size()), kKinds[kind], state_.objectModelVersion()})
          .value();
  std::vector<std::vector<std::size_t>*> lists = {&glance_.marked};
  if (kind == Glance::kService) lists = {&glance_.dirty, &glance_.rides, &glance_.restocks, &glance_.sources};
  for (std::size_t k = 0; k < lists.size(); ++k) {
    Value list = found.isTable() ? found.get(double(k + 1)) : Value();
    for (std::size_t j = 1; list.isTable() && j <= list.length(); ++j)
      lists[k]->push_back(std::size_t(list.get(double(j)).toNumber()) - 1);
  }
  return glance_;
}

// On the screen and taking clicks, as the input component decides it.
bool Autoplayer::shown(std::uint32_t node) {
  Value spare;
  return shown(node, seen(node, spare));
}

bool Autoplayer::shown(std::uint32_t node, const Value& object) {
  const SceneGraph& g = engine_.graph();
  if (!g.alive(node) || !g.at(node).isNode) return false;
  for (std::uint32_t n = node; n != kNoNode; n = g.at(n).parent)
    if (!g.at(n).visible) return false;
  if (!object.isTable() || !object.get("onClick").isFunction()) return false;
  Value clickable = object.get("clickable");
  return !(clickable.isBoolean() && !clickable.toBool());
}

// The heroine walks to or works at what was clicked last, or has more work lined up: a
// player waits for her before the next click (and gives up waiting after a while).
bool Autoplayer::heroBusy() {
  Value hero = state_.global("hero");
  auto* tasks = engine_.find<TaskRuntime>();
  if (hero.isTable() && tasks && tasks->hasTaskFor(hero)) return true;
  if (working_ == kNoNode || !engine_.graph().alive(working_)) return false;
  if (engine_.time() - workingSince_ > kWorkPatience) return false;
  return Stations::of(state_).workTaskCount(working_) > 0;
}

std::vector<Value> Autoplayer::groups() {
  std::vector<Value> out;
  Value list = state_.global("level").get("customerGroups");
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i) {
    Value g = list.get(double(i));
    if (g.isTable() && !g.rawget("__deleted").toBool()) out.push_back(g);
  }
  return out;
}

// The products of the group's current step that are not on the tray yet.
std::vector<std::string> Autoplayer::stillNeeded(const Value& group, const Value& tray) {
  std::vector<std::string> wanted = listOf(group.get("order").get("currentStep").get("productNames"));
  Value products = tray.isTable() ? tray.get("products") : Value();
  for (std::size_t i = 1; products.isTable() && i <= products.length(); ++i) {
    auto it = std::find(wanted.begin(), wanted.end(), products.get(double(i)).get("name").toString());
    if (it != wanted.end()) wanted.erase(it);
  }
  return wanted;
}

// --- what the player does -------------------------------------------------------------------

void Autoplayer::clicked(const Value& object, const std::string& intent) {
  working_ = engine_.indexOf(object);
  workingSince_ = engine_.time();
  lastIntent_ = intent;
  ++clicks_;
  input_.click(object);
  pause(kGoodPause, kCarelessMin, kCarelessMax);
}

// While an arrow points at something, that is the one thing to click, once the heroine is free.
bool Autoplayer::clickHintArrow() {
  std::uint32_t best = kNoNode;
  double importance = 0;
  for (std::size_t at : glance(Glance::kMarks).marked) {
    std::uint32_t n = nodes_[at];
    Value spare;
    const Value& object = seen(n, spare);
    Value mark = object.isTable() ? object.get("needsHintArrow") : Value();
    if (mark.isNil() || !shown(n, object)) continue;
    // A mark that is a question (a clover's, until the first is plucked) is asked.
    if (mark.isFunction() && !mark.call({object}).truthy()) continue;
    double i = object.get<double>("hintArrowImportance", 0);
    if (best == kNoNode || i > importance) best = n, importance = i;
  }
  if (best == kNoNode) return false;
  if (heroBusy())
    pause(kGoodGlance, kGoodGlance, kGoodGlance);
  else
    clicked(engine_.objectOf(best), "arrow " + engine_.graph().name(best));
  return true;
}

// A story on the screen, or the prompt to click, waits for a click anywhere.
bool Autoplayer::clickToContinue() {
  Feedback& feedback = Feedback::of(state_);
  auto* tasks = engine_.find<TaskRuntime>();
  bool story = feedback.inStory() && tasks && tasks->runningSequences() > 0;
  if (!story && !feedback.clickPromptShown()) return false;
  double reading = policy_ == AutoplayPolicy::kGood ? kGoodReading : kCarelessReading;
  // A story that lets the player work on (the guided first service) is clicked on now and
  // then, and played meanwhile.
  bool playable = state_.global("level").get("inputAlwaysEnabled").toBool();
  if (engine_.time() - lastContinue_ < reading) {
    if (playable) return false;
    nextLook_ = lastContinue_ + reading;
    return true;
  }
  lastContinue_ = engine_.time();
  if (!playable) nextLook_ = lastContinue_ + reading;
  lastIntent_ = "continue";
  ++clicks_;
  input_.clickAt(kNowhere, kNowhere);
  return true;
}

bool Autoplayer::checkOut(const std::vector<Value>& all) {
  std::erase_if(checkedOut_, [&](const auto& c) { return engine_.time() - c.second >= kCheckoutPatience; });
  std::vector<double> paying;
  for (const Value& g : all) {
    double handle = engine_.graph().handleOf(engine_.indexOf(g));
    bool recent =
        std::any_of(checkedOut_.begin(), checkedOut_.end(), [&](const auto& c) { return c.first == handle; });
    if (g.get("state").toString() == "Paying" && !recent) paying.push_back(handle);
  }
  if (paying.empty()) return false;
  Value level = state_.global("level");
  Value reg = level.get("register");
  if (!reg.isTable()) reg = level.callMethod("getObject", {"register"}).value();
  std::uint32_t node = engine_.indexOf(reg);
  if (node == kNoNode || !shown(node)) return false;
  clicked(reg, "check out");
  // The register takes everyone in the queue who pays; they leave on their own from there.
  for (double handle : paying) checkedOut_.emplace_back(handle, engine_.time());
  return true;
}

// Products on the tray that a waiting group needs go to it, the longest-waiting first.
bool Autoplayer::deliver(const std::vector<Value>& all, const Value& tray, bool wholeOnly) {
  if (!tray.isTable()) return false;
  std::vector<std::string> carried;
  Value products = tray.get("products");
  for (std::size_t i = 1; products.isTable() && i <= products.length(); ++i)
    carried.push_back(products.get(double(i)).get("name").toString());
  if (carried.empty()) return false;
  bool full = tray.get("full").toBool();
  if (full) wholeOnly = false;
  std::vector<Value> waiting;
  for (const Value& g : all)
    if (g.get("state").toString() == "Waiting") waiting.push_back(g);
  std::stable_sort(waiting.begin(), waiting.end(),
                   [this](const Value& a, const Value& b) { return waitedSince(a) < waitedSince(b); });
  for (const Value& g : waiting) {
    std::vector<std::string> wanted = listOf(g.get("order").get("currentStep").get("productNames"));
    bool takes = std::any_of(carried.begin(), carried.end(), [&](const std::string& c) {
      return std::find(wanted.begin(), wanted.end(), c) != wanted.end();
    });
    // A guest of note served in parts is not cheered up: it gets its order whole while the
    // challenge runs, unless the tray can take nothing more.
    bool vip = !full && !aim_.kind.empty() && g.rawget("isVIP").toBool();
    if ((wholeOnly || vip) && !stillNeeded(g, tray).empty()) continue;
    Value main = g.get("main");
    std::uint32_t node = engine_.indexOf(main);
    if (!takes || node == kNoNode || !shown(node)) continue;
    clicked(main, "deliver " + g.get("name").toString());
    return true;
  }
  return false;
}

bool Autoplayer::cleanTable() {
  for (std::size_t at : glance(Glance::kService).dirty) {
    std::uint32_t n = nodes_[at];
    Value spare;
    const Value& object = seen(n, spare);
    if (!object.isTable() || object.get("plateState").toString() != "dirty" || !shown(n, object)) continue;
    clicked(object, "clean " + engine_.graph().name(n));
    return true;
  }
  return false;
}

// The good player serves by waiting time; the careless one keeps to a group picked at random.
Value Autoplayer::chooseGroup(const std::vector<Value>& waiting) {
  if (policy_ == AutoplayPolicy::kGood) {
    return *std::min_element(waiting.begin(), waiting.end(), [this](const Value& a, const Value& b) {
      return waitedSince(a) < waitedSince(b);
    });
  }
  for (const Value& g : waiting)
    if (engine_.indexOf(g) == target_) return g;
  Value pick = waiting[draw(waiting.size())];
  target_ = engine_.indexOf(pick);
  return pick;
}

bool Autoplayer::collect(const std::vector<Value>& all, const Value& tray) {
  if (!tray.isTable() || tray.get("full").toBool()) return false;
  std::vector<Value> waiting;
  for (const Value& g : all)
    if (g.get("state").toString() == "Waiting" && !stillNeeded(g, tray).empty()) waiting.push_back(g);
  if (waiting.empty()) return false;
  // A product half put together is finished first: starting another would throw its parts away.
  std::string compound = tray.get("compoundName").toString();
  if (!compound.empty()) {
    for (const Value& g : waiting)
      for (const std::string& p : stillNeeded(g, tray))
        if (p.size() > compound.size() && p.starts_with(compound)) return collectPart(p, tray);
  }
  Value first = chooseGroup(waiting);
  for (const std::string& p : stillNeeded(first, tray))
    if (collectPart(p, tray)) return true;
  // Whole orders only: the tray holds what the first order needs and nothing else.
  if (policy_ == AutoplayPolicy::kCareless || aim_.wholeOnly) return false;
  // What the first order needs is still cooking or growing: the next orders meanwhile.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [this](const Value& a, const Value& b) { return waitedSince(a) < waitedSince(b); });
  for (const Value& g : waiting)
    for (const std::string& p : stillNeeded(g, tray))
      if (collectPart(p, tray)) return true;
  return false;
}

// The next part of the product, in the order its parts go together; a cooked part is taken
// from the cooker when it is done, and put on when nothing of it cooks yet.
bool Autoplayer::collectPart(const std::string& product, const Value& tray) {
  std::vector<std::string> parts = productParts(product);
  std::string compound = tray.get("compoundName").toString();
  std::size_t next = 0;
  if (!compound.empty() && product.size() > compound.size() && product.starts_with(compound))
    next = productParts(compound).size();
  if (next >= parts.size()) return false;
  // Beside a product half built the tray takes only its next part, or the first part of a
  // product that starts afresh and throws the half-built one away: any other click does nothing.
  bool aside = !compound.empty() && next == 0;
  auto takes = [aside](const Value& button) {
    return !aside || button.get("mustBeStartOfCompound").toBool();
  };
  const std::string& part = parts[next];
  if (auto button = readyButton(part)) {
    if (!takes(*button)) return false;
    clicked(*button, "collect " + part + " for " + product);
    return true;
  }
  if (!cooked(part) || cooking(part)) return false;
  std::string raw = part.substr(0, part.size() - kReady.size());
  if (auto button = readyButton(raw)) {
    if (!takes(*button)) return false;
    clicked(*button, "cook " + raw + " for " + product);
    sentToCook_.emplace_back(part, engine_.time());
    return true;
  }
  return false;
}

// A product half built that nothing waiting goes on with holds the tray against every other
// part: the player finishes it with a part the tray takes, and a later order may want it.
bool Autoplayer::finishCompound(const Value& tray) {
  std::string compound = tray.isTable() ? tray.get("compoundName").toString() : "";
  if (compound.empty() || tray.get("full").toBool()) return false;
  Value hero = state_.global("hero");
  Stations& stations = Stations::of(state_);
  for (const char* test : {"makesValidProduct", "makesValidProductOrStart"}) {
    for (std::uint32_t n : buttons_) {
      const Stations::Button* b = stations.findButton(n);
      if (!b || b->state != "available" || (b->usesStock && b->stock <= 0)) continue;
      Value spare;
      const Value& object = seen(n, spare);
      Value part = object.get("ingredientName");
      if (!part.isString() || !shown(n, object) || !tray.callMethod(test, {hero, part}).truthy()) continue;
      clicked(object, "finish " + compound + " with " + part.toString());
      return true;
    }
  }
  return false;
}

// A shown station of that ingredient that can be worked now.
std::optional<Value> Autoplayer::readyButton(const std::string& ingredient) {
  Stations& stations = Stations::of(state_);
  for (std::uint32_t n : buttons_) {
    const Stations::Button* b = stations.findButton(n);
    if (!b || b->state != "available" || (b->usesStock && b->stock <= 0)) continue;
    Value spare;
    const Value& object = seen(n, spare);
    if (object.get("ingredientName").toString() != ingredient || !shown(n, object)) continue;
    return object;
  }
  return std::nullopt;
}

bool Autoplayer::cooking(const std::string& ingredient) {
  // What was just sent to the cooker is on its way there: it shows as cooking only once it lands.
  std::erase_if(sentToCook_, [&](const auto& sent) { return engine_.time() - sent.second >= kCookLanding; });
  for (const auto& sent : sentToCook_)
    if (sent.first == ingredient) return true;
  Stations& stations = Stations::of(state_);
  for (std::uint32_t n : buttons_) {
    const Stations::Button* b = stations.findButton(n);
    // A cooked part going off still holds its place on the cooker until it is gone.
    bool holding = b && (b->state == "prepare" || b->state == "decay");
    Value spare;
    if (holding && seen(n, spare).get("ingredientName").toString() == ingredient) return true;
  }
  return false;
}

}  // namespace mivella::engine
