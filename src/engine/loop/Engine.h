#pragma once
// The engine of one script state: the owner of its components (the object store and scene
// tree, the value-animation runtime, the sprites' frame animations, the record of what would
// have been drawn or heard, and any component added later) and of the fixed-step frame loop.
//
// The engine keeps no script reference of its own apart from one store table inside the
// state; everything else it holds is plain C++ data and slots in that table. A state can go
// away without telling its engine, and nothing here may then touch it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/loop/Components.h"
#include "engine/loop/Record.h"
#include "engine/scene/SceneGraph.h"
#include "engine/sprite/FrameAnimations.h"
#include "script/State.h"

namespace mivella::engine {

// A part of the engine with state of its own. The engine owns it, calls frame() once per
// frame (after the sequences moved on, before the scene's nodes tick, in the order of the
// table in Components.h) and nodeRemoved() for every node that goes, so that side tables keyed
// by node index never outlive their node. Each component class names its place in the table
// as `static constexpr ComponentId kId`; one without (a test's probe) runs after those.
class Component {
 public:
  virtual ~Component() = default;
  virtual void frame(double /*ms*/) {}
  virtual void nodeRemoved(std::uint32_t /*index*/) {}
};

class Engine final : public AnimationHost, public script::Attachment {
 public:
  // The engine of a state; raises when the state was made without one.
  static Engine& of(script::State& state);
  // Made once at state creation: the engine, its classes' native surface and the first scene.
  static Engine& install(script::State& state);

  explicit Engine(script::State& state);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  script::State& state() { return state_; }
  SceneGraph& graph() override { return graph_; }
  Animator& animator() { return animator_; }
  FrameAnimations& frames() { return frames_; }

  // The components: each declared one in its slot, found by its id.
  template <class C>
  C& add(std::unique_ptr<C> component) {
    C& c = *component;
    if constexpr (requires { C::kId; }) {
      auto& slot = slots_[static_cast<std::size_t>(C::kId)];
      if (slot)
        script::raise("The engine's component " + std::string(kComponents[std::size_t(C::kId)].name) +
                      " is made twice");
      slot = std::move(component);
    } else {
      extras_.push_back(std::move(component));
    }
    return c;
  }
  template <class C>
  C* find() {
    if constexpr (requires { C::kId; }) {
      return static_cast<C*>(slots_[static_cast<std::size_t>(C::kId)].get());
    } else {
      for (auto& c : extras_)
        if (auto* found = dynamic_cast<C*>(c.get())) return found;
      return nullptr;
    }
  }

  // Frame loop: a fixed step, 16 ms unless set.
  void setStep(double ms) { step_ = ms; }
  double step() const { return step_; }
  void runFrame();
  void runFrames(int count);
  void runFor(double ms);  // whole frames until at least ms have passed
  // Frames do not nest: a hook, timer or animation call that ran one would free what the
  // running frame holds. Raises a script error naming the caller while a frame runs.
  void refuseInFrame(std::string_view caller) const;
  std::uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  double now() const { return now_; }

  const std::vector<RecordEntry>& record() const { return recorder_.entries(); }
  // The nodes of the current scene that would be drawn, in drawing order: shown, with every
  // parent shown, and not fully transparent.
  std::vector<DrawnNode> drawList() const { return recorder_.drawList(graph_, sceneRoot_); }
  void clearRecord() { recorder_.clear(); }
  // Appends what would be shown or heard now, stamped with the frame and the time.
  void record(std::string kind, std::uint32_t node, std::string ref);
  // Appends an entry stamped with the current frame and time.
  void addRecord(RecordEntry entry);

  // Objects. Every engine object is a script table with `__cpp` (its handle) and `__deleted`.
  std::uint32_t indexOf(const script::Value& object) const;   // kNoNode for anything else or a gone object
  std::uint32_t indexOf(const script::Call& c, int i) const;  // the same for a binding's argument i
  script::Value objectOf(std::uint32_t index);
  // A fresh engine object of a native class, its script table without a class yet.
  std::uint32_t createObject(const std::string& nativeClass, script::Value& object);
  bool isNodeClass(const std::string& nativeClass);
  void removeNode(std::uint32_t index) override;

  // The current scene: the root whose nodes tick every frame, and the global `scene`.
  std::uint32_t sceneRoot() const { return sceneRoot_; }
  void setScene(const script::Value& sceneObject);

  // doEvery: a pause of interval ms, then a call of fn, on the node's sequences.
  void startTimer(std::uint32_t node, double interval, const script::Value& fn);

  // Script values the runtime keeps: slots in the store table.
  int keep(const script::Value& value);
  script::Value kept(int slot);
  void releaseSlot(int slot) override;

  // Reports an error the way the frame loop reports script errors (printed; fatal under strict).
  void reportError(const std::string& message);

  // hook(object, arg) for the object of node index, the hook looked up through it under key (a
  // kept text) and called as the frame loop calls hooks; absent for a gone node.
  script::State::Hook callNodeHook(std::uint32_t index, const script::Value& key, double arg,
                                   script::State::HookSite& site, bool* answer = nullptr);

  // The engine's own per-frame update of a node: its named frame animation.
  void tickNode(std::uint32_t index, double ms);
  // object:tick(ms) for a hook that ticks its node first: the engine's own tick run straight
  // when that is what object answers for "tick" (kept per node, as the frame's hooks are).
  // Answers the object's node as indexOf answers after the tick.
  std::uint32_t callTick(const script::Value& object, const script::Arg& ms);
  // The same for a binding's arguments 1 and 2 (object, ms), read in place.
  std::uint32_t callTick(const script::Call& c);

  // AnimationHost
  void setNow(double ms) override { now_ = ms; }
  void recordSound(std::uint32_t node, const std::string& ref, double pan) override;
  void recordParticle(std::uint32_t node, const std::string& ref, const std::string& emitter, double ex,
                      double ey) override;
  void runCall(int slot) override;
  void runTimer(Sequence& sequence, int slot, double interval) override;

 private:
  script::Value& store();
  void tickScene(double ms);
  // What the frame loop knows of a node's tick hook. Known absences are forgotten whenever
  // the object model's version moves (see refreshHooks); nodes with a hook are looked up
  // through their object every frame, so a hook replaced in place is called from the next one.
  enum class TickHook : std::uint8_t { kUnknown, kAbsent, kPresent };
  void refreshHooks();
  // The frame's call of a node's tick hook; true when it was called (it ticked the node itself).
  [[gnu::noinline]] bool callTickHook(std::uint32_t index, double ms);
  // A frame animation that has finished: its whenFinished function (kept in slot) is called.
  [[gnu::noinline]] void finishFrameRun(std::uint32_t index, int slot);
  RecordEntry stamped(std::string kind, std::uint32_t node, std::string ref) const;

  script::State& state_;
  script::Value store_;  // the engine's references into the state, by slot
  std::vector<int> freeSlots_;
  int nextSlot_ = 1;

  SceneGraph graph_;
  Animator animator_{*this};
  FrameAnimations frames_{graph_};
  std::array<std::unique_ptr<Component>, kComponents.size()> slots_;
  std::vector<std::unique_ptr<Component>> extras_;
  // Every component, once: declared ones first, in frame order.
  template <class F>
  void eachComponent(F f) {
    for (const auto& entry : kComponents)
      if (auto& c = slots_[static_cast<std::size_t>(entry.id)]) f(*c);
    // By index: a component may be added while another one works.
    for (std::size_t i = 0; i < extras_.size(); ++i) f(*extras_[i]);
  }
  Recorder recorder_;
  std::unordered_map<std::string, bool> nodeClasses_;
  std::vector<TickHook> tickHooks_;  // by node index
  std::vector<script::State::HookSite> hookSites_;
  // By node index: the onTick hook and the tick method as last found through the node's object.
  std::vector<script::State::KeptFunction> keptHooks_, keptTicks_;
  // By node index: the address of the node's script object, which the store keeps alive (and
  // so at that address) while the node lives.
  std::vector<const void*> objectAddresses_;
  // The node whose tick hook the frame is calling, kNoNode between calls or once it is gone:
  // bindings called on its object (the hook's own tick, first of all) know their node by the
  // object's address, without reading its handle.
  std::uint32_t hookNode_ = kNoNode;
  // The scene's nodes the frame visits, in walk order: those that may have a tick hook and
  // those with a frame animation (the others do nothing). Made again whenever the tree, the
  // hooks' version or the set of animated nodes has moved, or some node turned out to have no
  // hook.
  std::vector<std::uint32_t> ticking_;
  std::uint32_t tickingRoot_ = kNoNode;
  std::uint64_t tickingShape_ = 0, tickingRuns_ = 0;
  double tickingVersion_ = -1;
  bool tickingStale_ = true;
  double hookVersion_ = -1;
  script::Value tickKey_, tickMethodKey_;
  script::Value handleKey_;  // "__cpp", the key of every object's handle
  std::uint32_t sceneRoot_ = kNoNode;
  double step_ = 16;
  std::uint64_t frame_ = 0;
  bool inFrame_ = false;
  double time_ = 0;
  double now_ = 0;
};

}  // namespace mivella::engine
