#pragma once
// The resource catalogue: what the catalogue files' `resourceList`s hold, by section and id,
// and the references "id:section" by which everything else names a resource.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

struct ResourceRef {
  std::string id;
  std::string section;
  bool operator==(const ResourceRef&) const = default;
};

// "id:section", or a bare id in defaultSection. Raises a ScriptError naming the reference when
// it is empty, has an empty id or section ("a:", ":b"), more than one colon, or is a bare id
// while defaultSection is empty: such a reference is a fault in the data, not a missing image.
ResourceRef parseResourceRef(std::string_view reference, std::string_view defaultSection);

// A sound sample's reference: a bare sample id is in "sound".
ResourceRef sampleRef(std::string_view reference);

// A reference made by a node: a bare id is in the node's `defaultSection`.
ResourceRef nodeResourceRef(const script::Value& node, std::string_view reference);

// One frame of an image: where its pixels are in the stored file (x, y, w, h), its size in
// units (sw, sh) and its place inside the whole image in units (rx, ry).
struct ResourceFrame {
  double x = 0, y = 0, w = 0, h = 0, sw = 0, sh = 0, rx = 0, ry = 0;
};

struct ResourceEntry {
  std::string id;
  std::string section;
  std::string kind;  // the entry's `class` ("Image")
  std::string file;
  double w = 0;  // size of the whole image in units
  double h = 0;
  std::vector<ResourceFrame> frames;
  bool allowPvr = true;
  std::string buffer;
  bool multiResolution = false;
  std::string targetGameResolutionId;
};

// Takes the entries of one catalogue file's resourceList into the state's catalogue. An entry
// with the id and section of one taken before replaces it, so the language's catalogue, taken
// last, wins over the shared one. Raises a ScriptError naming the file and the entry for an
// entry without a text `id` or `sections`. Answers the number of entries taken.
std::size_t addResourceList(script::State& state, const script::Value& resourceList, std::string_view file);

// Runs a catalogue file and takes the resourceList it sets. Answers false, taking nothing,
// when the file does not exist; raises when it exists but sets no resourceList.
bool loadCatalogueFile(script::State& state, std::string_view module);

std::optional<ResourceEntry> findResource(script::State& state, const ResourceRef& ref);
std::optional<ResourceEntry> findResource(script::State& state, std::string_view reference,
                                          std::string_view defaultSection);

// How many frames the catalogue gives the image a node names (a bare id in the node's
// `defaultSection`); nothing when it has no such entry or the name is no resource reference.
// A named animation of a sprite is such an image: its frames are the animation's.
std::optional<int> catalogueFrameCount(script::State& state, const script::Value& node,
                                       std::string_view name);

// Entries in the state's catalogue, counting each id and section once.
std::size_t resourceCount(script::State& state);
// Whether the catalogue lists any resource at all: resourceCount(state) > 0 without counting.
bool hasResources(script::State& state);

}  // namespace mivella::engine
