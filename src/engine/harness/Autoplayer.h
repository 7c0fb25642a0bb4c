#pragma once
// A player at the controls of a headless run. Before each frame it looks at the level the way
// a player looks at the screen: a hint arrow, a story waiting for a click, the groups with
// their orders and moods, the heroine's tray, the stations that are ready, the dirty tables,
// the queue at the register. When it has something to do it makes one click, through the
// input component, exactly as a player would; it never calls into the game. Its few choices
// draw on the state's seeded random source, so one seed plays the same run twice.
//
// "good" reacts quickly, serves the order that has waited longest, collects its products in
// the order their parts go together and delivers, checks out and cleans as soon as it can;
// "careless" reacts late and serves the waiting orders in a random order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

class Engine;
class Input;

enum class AutoplayPolicy { kGood, kCareless };

// "good" or "careless"; nothing for any other word.
std::optional<AutoplayPolicy> autoplayPolicy(std::string_view name);

class Autoplayer {
 public:
  Autoplayer(script::State& state, AutoplayPolicy policy);

  // One look before the frame, at most one click; then the input's frame.
  void runFrame();
  void look();

  // What the last click was for ("arrow table-b:2", "deliver CustomerGroup 1" ...), for the
  // record's readers and the tests.
  const std::string& lastIntent() const { return lastIntent_; }
  int clicks() const { return clicks_; }

 private:
  struct Need {
    script::Value group;
    std::string product;
  };
  bool heroBusy();
  bool clickHintArrow();
  bool clickToContinue();
  bool checkOut(const std::vector<script::Value>& groups);
  bool deliver(const std::vector<script::Value>& groups, const script::Value& tray, bool wholeOnly);
  bool cleanTable();
  bool playRides();  // RidePlay.cpp: starts a loaded ride at its control
  bool playParkEvent();
  bool collect(const std::vector<script::Value>& groups, const script::Value& tray);
  bool collectPart(const std::string& product, const script::Value& tray);
  bool finishCompound(const script::Value& tray);
  std::optional<script::Value> readyButton(const std::string& ingredient);
  bool cooking(const std::string& ingredient);
  script::Value chooseGroup(const std::vector<script::Value>& waiting);

  // The good player plays for the level's challenge as the level-start dialog told it
  // (ChallengePlay.cpp): what the challenge asks of it, read once per look.
  struct ChallengeAim {
    std::string kind;
    bool wholeOnly = false;   // never a part of an order
    bool shortWalks = false;  // a full tray per walk
    bool catchMice = false;
    double cheerWithin = 0;           // orders served within this many ms cheer their group up
    std::vector<std::string> toMake;  // products of the menu still to make
  };
  void aimAtChallenge();
  bool running(const script::Value& manager);  // its state, read raw, is "running"
  bool catchMouse();
  bool makeForChallenge(const script::Value& tray);
  // When the group has waited, as the player ranks orders: a guest of note comes first.
  double waitedSince(const script::Value& group) const;
  ChallengeAim aim_;

  // The later venues' restocked stacks (QueuePlay.cpp): refilled when an order waits on an
  // empty one, or topped up when nobody waits.
  bool tendStock(const std::vector<script::Value>& groups, const script::Value& tray);
  // Sources that must be tended, such as the lake's kettle (LakePlay.cpp).
  bool tendSources();

  std::vector<script::Value> groups();
  std::vector<std::string> stillNeeded(const script::Value& group, const script::Value& tray);

  // The shift's special event (EventPlay.cpp): its tables, targets and objects as the screen
  // shows them, worked between the orders by the event's remaining steps against the time left.
  bool eventUrgent();
  bool playEvent(const script::Value& tray);
  bool eventThing(std::uint32_t node, const script::Value& event);
  bool noticed(std::uint32_t node);
  std::vector<std::pair<double, double>> seenAt_;  // event things and when they were noticed
  std::vector<std::uint32_t> sceneNodes();
  bool shown(std::uint32_t node);
  bool shown(std::uint32_t node, const script::Value& object);
  // The script object of a node, kept from look to look while the node lives; fallback holds
  // it for a node the looks have not seen.
  const script::Value& seen(std::uint32_t node, script::Value& fallback);
  // The positions in nodes_ worth a closer look, found by one pass in script code over the
  // look's objects rather than a read per object from here: a hint mark, a dirty plate, ride
  // carts, a restocked stack, a tended source. The hint marks, which every look asks for, and
  // the service's things, which a look with the heroine busy never reaches, are each taken
  // once per look when first asked for.
  struct Glance {
    enum Kind { kMarks, kService };
    bool taken[2] = {false, false};
    std::vector<std::size_t> marked, dirty, rides, restocks, sources;
  };
  const Glance& glance(Glance::Kind kind);
  void remember();
  void clicked(const script::Value& object, const std::string& intent);
  void pause(double goodMs, double carelessMinMs, double carelessMaxMs);
  std::uint64_t draw(std::uint64_t n);

  script::State& state_;
  Engine& engine_;
  Input& input_;
  AutoplayPolicy policy_;
  std::vector<std::uint32_t> nodes_, buttons_;  // what the last look saw
  std::vector<bool> isButton_;                  // by position in nodes_: in buttons_
  bool buttonsKnown_ = false;                   // buttons_ found for nodes_ as they are
  std::uint64_t buttonsSeen_ = 0;               // the stations' buttonsChanged() then
  // What the looks have read, kept by the state so that it goes before the state does: each
  // node's object by index with the node's handle, and the scene's objects as the glance reads them.
  struct Sight;
  static Sight& sightOf(script::State& state);
  Sight& sight_;
  std::vector<std::pair<double, script::Value>>& known_;
  // The scene's tree as the last look walked it: while it stands still, nodes_ holds.
  bool looked_ = false;
  std::uint32_t lookRoot_ = 0;
  std::uint64_t lookShape_ = 0;
  Glance glance_;
  double nextLook_ = 0;
  double lastContinue_ = -1e18;
  std::vector<std::pair<std::string, double>> sentToCook_;  // cooked part, time its raw part was clicked
  std::vector<std::pair<double, double>> checkedOut_;       // group handle, time the register was clicked
  std::uint32_t target_ = UINT32_MAX;                       // the group a careless player is serving
  std::uint32_t working_ = UINT32_MAX;                      // what the heroine was sent to last
  double workingSince_ = 0;
  std::string lastIntent_;
  int clicks_ = 0;
};

}  // namespace mivella::engine
