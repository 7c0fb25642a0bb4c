#pragma once
// The engine's scenes and dialogs: each built from its descriptor in `scenes` or `dialogs`
// (its children from `components` and `children`, presets through `setup`), one scene shown
// at a time, changed at once or through a transition, dialogs opened over it by id.
//
// Descriptors are data anyone can edit: a child with an unknown class or preset is left out
// with one message naming the descriptor and the key, and the rest of the scene builds.
//
// What is shown goes to the engine's record: the scene or dialog, then each of its buttons
// (with its picture) and labels (with the text they show).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

struct UnitSize {
  double width = 2048, height = 1536;
};

class Scenes final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kScenes;
  // Made on first use: the engine's scene and dialog classes, the descriptor tables and the
  // engine's own presets exist from then on.
  static Scenes& of(script::State& state);
  explicit Scenes(Engine& engine);

  void frame(double ms) override;
  void nodeRemoved(std::uint32_t index) override;

  // Runs the scene and dialog modules (each once per state, again when asked).
  void loadModules();

  // Builds a node tree from a descriptor below parent; `where` names it in messages
  // ("scenes.map"). Answers nil when the descriptor itself cannot be built.
  script::Value build(const script::Value& descriptor, std::uint32_t parent, const std::string& where,
                      const std::string& defaultClass);

  // Shows the scene of that id now, in place of the current one (which goes, with its
  // dialogs). Answers the scene, or nil (with a message) when it cannot be built.
  script::Value show(const std::string& id);
  // Shows it after the transition of that id has run its time.
  void change(const std::string& id, const std::string& transitionId);
  // Hides the current scene while a level plays; show() brings a scene back.
  void leaveForLevel();
  script::Value current() const;
  const std::string& currentId() const { return currentId_; }
  bool inTransition() const { return !pendingScene_.empty(); }
  // How often the scene of that id has been shown in this run, the showing under way included.
  int timesShown(const std::string& id) const;

  // Dialogs of `dialogs`, by id: made anew at each createDialog, opened over the current scene
  // (or the level while one plays), closed by id. source: the node it pops up at, or nil.
  script::Value createDialog(const std::string& id);
  script::Value openDialog(const std::string& id, const script::Value& source);
  bool closeDialog(const std::string& id);
  bool isOpen(const std::string& id) const;
  script::Value dialog(const std::string& id) const;  // the open dialog of that id, or nil
  std::vector<std::string> openDialogIds() const;

  // A click on the named button of the topmost open dialog that has one, else of the scene:
  // its own onClick hook when it has one, then the listener. False when no shown button has it.
  bool press(const std::string& button);
  // Told of every button pressed: the id of the scene or dialog it belongs to, and its name.
  void setPressListener(std::function<void(const std::string&, const std::string&)> listener) {
    onPress_ = std::move(listener);
  }

  // The unit size; a change lays out the scene and its open dialogs again.
  UnitSize units() const { return units_; }
  void setUnits(UnitSize units);
  // Runs the `layout` hook of the current scene and of every open dialog.
  void layout();

  // A node's position on the screen in units: its place through its parents' transforms.
  static void screenPosition(Engine& engine, std::uint32_t node, double& x, double& y);

 private:
  struct Shown {
    std::string id;
    std::uint32_t node = kNoNode;
  };
  void recordShown(const char* kind, const std::string& id, std::uint32_t node);
  void runLayout(std::uint32_t node);
  void dropScene();
  std::uint32_t dialogParent();

  Engine& engine_;
  std::string currentId_;
  std::map<std::string, int> timesShown_;
  std::uint32_t currentNode_ = kNoNode;
  std::vector<Shown> dialogs_;
  std::string pendingScene_;
  double pendingMs_ = 0;
  bool modulesLoaded_ = false;
  UnitSize units_;
  std::function<void(const std::string&, const std::string&)> onPress_;
};

}  // namespace mivella::engine
