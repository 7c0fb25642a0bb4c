#pragma once
// The service components: the gameplay core of a shift. Places (stations, tables with their
// chairs, counters with their queues), customer groups and their clocks (state timer, mood),
// orders, the carriers' trays and the payment of deliveries and checkouts. The rules of the
// money are written down in docs/payment.md.
//
// Groups, customers, orders, trays and places are engine objects (script tables with `__cpp`);
// the fields the game reads and changes (`state`, `mood`, `plateState` ...) are plain fields of
// those tables, so that a script changing `group.mood` is the mood. Each component keeps the
// clocks and lists of its own part, keyed by node index and dropped on removal.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

class Places;
class Groups;
class Trays;
class Payment;

struct Point {
  double x = 0, y = 0;
};

// What every part of the service shares: the engine, the current level, and the way bad input
// and anomalies are told. It holds no data of its own.
class ServicePart : public Component {
 public:
  explicit ServicePart(Engine& engine)
      : engine_(engine),
        levelKey_(engine.state().string("level")),
        deletedKey_(engine.state().string("__deleted")),
        globals_(engine.state().globals()) {}
  Engine& engine() { return engine_; }
  script::State& state() { return engine_.state(); }
  script::Value level();  // the current level, nil without one

  // Bad input: one message naming the level and the key (an error, printed; play goes on).
  void badInput(const std::string& key, const std::string& problem);
  // An anomaly of play: printed, play goes on.
  void warn(const std::string& message);
  void record(const std::string& kind, const script::Value& node, const std::string& ref);
  static std::string number(double x);

  // The level's node going ends the level as its `__deleted` would tell: every part that
  // overrides this calls it first.
  void nodeRemoved(std::uint32_t index) override;

  // The other parts, each the owner of its own data.
  Places& places();
  Groups& groups();
  Trays& trays();
  Payment& payment();

 protected:
  Engine& engine_;
  // What level() answers, held here (null without a level) until the next call: for the
  // frames, which ask every time and need no Value of their own. levelChanges() moves when
  // the level it holds is another table than before.
  const script::Value* currentLevel();
  std::uint64_t levelChanges() const { return levelChanges_; }

 private:
  script::Value levelKey_, deletedKey_;  // read every frame
  script::Value globals_;
  // The global `level` as last read: while the globals still hold this table (the same
  // address), it is not read again. Its `__deleted` is read with it; from then on only the
  // engine's removal of its node sets that field, and nodeRemoved hears of it.
  script::Value level_;
  const void* levelAddress_ = nullptr;  // level_'s while it is a table
  bool levelIsTable_ = false;
  bool levelAlive_ = false;
  std::uint32_t levelNodeIndex_ = kNoNode;
  std::uint64_t levelChanges_ = 0;
};

// The value calculation and the money: no state of its own beyond the level's fields.
class Payment final : public ServicePart {
 public:
  static constexpr ComponentId kId = ComponentId::kPayment;
  static Payment& of(script::State& state);
  using ServicePart::ServicePart;

  // The base (the character's own number, else the level's `values`, else the default of
  // script/Values), times the multipliers, plus the adders.
  double calcValue(std::string_view key, const script::Value& who, const script::Value& fallback);
  double calcValue(std::string_view key, const script::Value& who = {});
  // The factor the player's owned upgrades give key for who (1 when none applies): for a value
  // the engine keeps outside the tuning tables, such as a walker's speed.
  double upgradeFactor(std::string_view key, const script::Value& who);
  double placeMultiplier(std::string_view place, std::string_view what);  // "queue", "MoodDuration"

  // Products delivered: their money goes on the group's bill; full-order, quick and chain
  // bonuses are scored at once, each with its floater.
  void payDelivery(const script::Value& order, const script::Value& names, const script::Value& group);
  // One more served group (or event table) in the chain of its tray load, with its bonus.
  void extendChain(const script::Value& order, const script::Value& served, const script::Value& who,
                   const script::Value& at);
  void payCheckout(const script::Value& group);
  void payCombo(const script::Value& where, double combo, std::size_t groups);
  void score(double amount);
  void floater(const std::string& style, const script::Value& at, double amount, double bonus,
               double delay = 0);
};

// Places: stations, tables with their chairs, counters with their queues; the level's rooms,
// the tables' activation, and the memory of what bad input was told for the level.
class Places final : public ServicePart {
 public:
  static constexpr ComponentId kId = ComponentId::kPlaces;
  static Places& of(script::State& state);
  using ServicePart::ServicePart;

  void frame(double ms) override;
  void nodeRemoved(std::uint32_t index) override;

  // Told once per level: false when the same message was told before.
  bool firstReport(const std::string& message);

  // The level's rooms by id; checked once per level when first asked.
  script::Value room(double id);
  // How many customers the place can take now: the largest free station of that place, or the
  // most free rows of a counter's queue. 0 when none.
  int maxGroupSize(std::string_view place);
  bool knownPlace(std::string_view place);
  std::vector<script::Value> stations(std::string_view place);  // in the room's order
  // Seats or queues the group; false when no place can take it.
  bool placeGroup(const script::Value& group);
  // A queue row at a counter with room for n more, for a group that comes to pay.
  bool queueToPay(const script::Value& group);
  void leavePlace(const script::Value& group, bool dirty);
  Point queuePoint(const script::Value& counter, std::size_t row);
  // A table's activation follows its `usedInGameplay`; each change reaches its onActivate or
  // onDeactivate once, in the frame that sees it.
  void watchActivation(const script::Value& table);
  // A straight walk for now, replacing whatever the walker was doing.
  void walkTo(const script::Value& who, Point to);
  bool arrived(const script::Value& group);

 private:
  void checkRooms();
  void checkActivations();
  struct Activation;
  // version is read when needed; read, when given, is the table's own field as just read;
  // readAhead, when given, is cleared when the class had to be asked.
  bool activationChanged(Activation& w, std::optional<double>& version,
                         const script::RawField* read = nullptr, bool* readAhead = nullptr);
  void tellActivation(Activation& w);

  struct Activation {
    std::uint32_t node = kNoNode;
    script::Value table;  // the node's object, which stays its object while the node lives
    bool active = true;   // what its hooks were last told
    // The version of the object model under which the table's class was last seen to give it
    // no `usedInGameplay`: while the table holds none of its own and the version stands, it
    // still gives none.
    double noneFromClass = -1;
  };
  std::vector<Activation> activations_;
  std::vector<const script::Value*> tables_;  // the frame's, kept so that a frame allocates nothing
  std::vector<script::RawField> fields_;
  std::set<std::string> reported_;  // bad input is told once per level
  std::uint32_t levelNode_ = kNoNode;
  std::uint64_t levelSeen_ = 0;  // levelChanges() when levelNode_ was found
  // Read of every table, every frame.
  script::Value usedKey_ = state().string("usedInGameplay");
};

// Customer groups and their clocks: the states of a visit, mood over time, delivery, eating,
// paying and leaving.
class Groups final : public ServicePart {
 public:
  static constexpr ComponentId kId = ComponentId::kGroups;
  static Groups& of(script::State& state);
  using ServicePart::ServicePart;

  void frame(double ms) override;
  void nodeRemoved(std::uint32_t index) override;

  void addGroup(const script::Value& group);
  void setState(const script::Value& group, const std::string& state, double duration);
  // Delivery from the worker's tray; answers how many products the group took.
  int deliver(const script::Value& group, const script::Value& worker);
  void orderCompleted(const script::Value& group);
  void doneEating(const script::Value& group);
  void leave(const script::Value& group, bool paid);
  void schedulePay(const script::Value& group, double delay);
  std::size_t groupCount() const { return groups_.size(); }

 private:
  struct GroupClock {
    std::uint32_t node = kNoNode;
    double stateTime = 0, stateDuration = -1;
    double moodTime = 0;
    bool firstMoodStep = true;
    double payIn = -1;      // ms until a scheduled checkout
    double dropTime = -1;   // the current mood step's length; -1: to be worked out
    bool dropping = false;  // whether the mood falls in the current state
    std::string state;      // the state the clock was started for
    // The same as a script text, kept to check the group's field against every frame.
    script::Value stateText;
    const void* stateAddress = nullptr;  // stateText's, while it holds it
    enum class Phase : std::uint8_t {
      kOther,
      kUnplaced,
      kWalkingIn,
      kThinking,
      kWaiting,
      kEating,
      kToPay,
      kWalkingToPay,
      kPaying,
      kLeaving
    };
    Phase phase = Phase::kOther;
    script::Value object;  // the group, the node's object while the node and the clock live
  };
  void startClock(GroupClock& g, const std::string& state);
  void tickGroup(GroupClock& g, double ms);
  void tickMood(GroupClock& g, double ms);
  void enterThinking(const script::Value& group);
  void startOrdering(const script::Value& group);
  bool walkedOut(const script::Value& group);
  void setMood(const script::Value& group, int mood);
  GroupClock* clockOf(const script::Value& group);

  // Held by pointer: a hook run during a group's tick may add groups.
  std::vector<std::unique_ptr<GroupClock>> groups_;
  std::vector<std::uint32_t> walk_;  // the frame's groups, by node
  script::Value stateKey_ = state().string("state");
};

// The carriers' trays, one per carrier, made on the first ask.
class Trays final : public ServicePart {
 public:
  static constexpr ComponentId kId = ComponentId::kTrays;
  static Trays& of(script::State& state);
  using ServicePart::ServicePart;

  void nodeRemoved(std::uint32_t index) override;

  script::Value tray(const script::Value& actor);
  // A product added to a tray ends its chain of served groups.
  void trayLoaded(const script::Value& tray);

 private:
  std::map<std::uint32_t, std::uint32_t> trays_;  // carrier node -> tray node
};

// The engine classes of places, groups, orders and trays; the level's service operations.
void installPlaces(script::State& state);
void installGroups(script::State& state);
void installOrders(script::State& state);
void installTrays(script::State& state);
void installPayment(script::State& state);

// What the level can make: the description's own list, else its product settings' names.
void fillPossibleProducts(script::State& state, const script::Value& level);

}  // namespace mivella::engine
