/*
 * Keeps a catalogue of resources inside the script state as nested tables, first by section and
 * then by id, and answers lookups by "id:section" reference. loadCatalogueFile runs a catalogue
 * script and hands the list it leaves in a global to addResourceList, which files each entry under
 * its section. The lookups split a reference, walk the same tables and turn an entry into a plain
 * struct only when it is asked for. Catalogue files have to be loaded before the lookups can find
 * anything, and a later entry replaces an earlier one with the same section and id.
 */
#include "engine/resources/Resources.h"

namespace mivella::engine {
namespace {

using script::State;
using script::Value;

// The catalogue lives in the state it belongs to, section by section, so it ends with it.
constexpr const char* kCatalogueKey = "__resourceCatalogue";

// The first call makes the table and hangs it on KQ, even when that call is only a lookup, so
// callers get a table in an empty state too.
Value catalogue(State& state) {
  Value kq = state.global("KQ");
  Value sections = kq.rawget(kCatalogueKey);
  if (!sections.isTable()) {
    sections = state.newTable();
    kq.set(kCatalogueKey, sections);
  }
  return sections;
}

std::string describe(std::string_view reference) {
  return "resource reference '" + std::string(reference) + "'";
}

// A missing or non-number field counts as 0, so an entry may leave out sizes and offsets.
double field(const Value& table, std::string_view key) {
  Value v = table.rawget(key);
  return v.isNumber() ? v.toNumber() : 0;
}

// Builds a new struct, frames included, on every lookup; nothing is cached between calls.
ResourceEntry entryFrom(const Value& e, const ResourceRef& ref) {
  ResourceEntry entry;
  entry.id = ref.id;
  entry.section = ref.section;
  entry.kind = e.rawget("class").toString();
  entry.file = e.rawget("file").toString();
  entry.w = field(e, "w");
  entry.h = field(e, "h");
  // An absent allowPvr means true, so only an explicit false value turns it off.
  Value allowPvr = e.rawget("allowPvr");
  entry.allowPvr = allowPvr.isNil() || allowPvr.toBool();
  entry.buffer = e.rawget("buffer").toString();
  entry.multiResolution = e.rawget("multiResolution").toBool();
  entry.targetGameResolutionId = e.rawget("targetGameResolutionId").toString();
  Value frames = e.rawget("f");
  if (frames.isTable()) {
    // Script lists count from 1, hence the start at 1 and the inclusive end.
    for (std::size_t i = 1; i <= frames.length(); ++i) {
      Value f = frames.get(static_cast<double>(i));
      if (!f.isTable()) continue;
      entry.frames.push_back({field(f, "x"), field(f, "y"), field(f, "w"), field(f, "h"), field(f, "sw"),
                              field(f, "sh"), field(f, "rx"), field(f, "ry")});
    }
  }
  return entry;
}

}  // namespace

// Splits at the first colon: "boat:harbour" gives id "boat" and section "harbour", while a bare
// "boat" takes defaultSection.
ResourceRef parseResourceRef(std::string_view reference, std::string_view defaultSection) {
  if (reference.empty()) script::raise("Empty resource reference");
  std::size_t colon = reference.find(':');
  if (colon == std::string_view::npos) {
    if (defaultSection.empty())
      script::raise(describe(reference) + " names no section and there is no default section");
    return {std::string(reference), std::string(defaultSection)};
  }
  std::string_view id = reference.substr(0, colon), section = reference.substr(colon + 1);
  if (id.empty()) script::raise(describe(reference) + " has no id before the colon");
  if (section.empty()) script::raise(describe(reference) + " has no section after the colon");
  // The section is everything after the first colon, so "a:b:c" arrives here as section "b:c" and
  // is refused.
  if (section.find(':') != std::string_view::npos)
    script::raise(describe(reference) + " has more than one colon");
  return {std::string(id), std::string(section)};
}

ResourceRef sampleRef(std::string_view reference) { return parseResourceRef(reference, "sound"); }

ResourceRef nodeResourceRef(const Value& node, std::string_view reference) {
  return parseResourceRef(reference, node.get<std::string>("defaultSection", ""));
}

// Raises at the first faulty entry; the entries before it are already in the catalogue by then and
// stay there.
std::size_t addResourceList(State& state, const Value& list, std::string_view file) {
  if (!list.isTable()) script::raise(std::string(file) + ": resourceList is not a list");
  Value sections = catalogue(state);
  std::size_t n = list.length();
  // The entry's name is only made for a message: a catalogue holds thousands of entries.
  auto where = [&](std::size_t i) { return std::string(file) + ": resource entry " + std::to_string(i); };
  Value inSection;
  std::string sectionName;
  for (std::size_t i = 1; i <= n; ++i) {
    Value e = list.get(static_cast<double>(i));
    if (!e.isTable()) script::raise(where(i) + " is not a table");
    Value id = e.rawget("id"), section = e.rawget("sections");
    std::string idText = id.isString() ? id.toString() : std::string();
    if (idText.empty()) script::raise(where(i) + " has no id");
    std::string sectionText = section.isString() ? section.toString() : std::string();
    if (sectionText.empty()) script::raise(where(i) + " ('" + idText + "') has no section");
    // Entries come in runs of one section.
    if (sectionText != sectionName || !inSection.isTable()) {
      sectionName = sectionText;
      inSection = sections.rawget(sectionName);
      if (!inSection.isTable()) {
        inSection = state.newTable();
        sections.set(sectionName, inSection);
      }
    }
    // The script's own entry table is stored as it is; its fields are read later, in entryFrom.
    inSection.set(idText, e);
  }
  return n;
}

bool loadCatalogueFile(State& state, std::string_view module) {
  std::string name(module);
  Value chunk = state.global("KQ").get("loadfile").call({name, false}).value();
  // No chunk means no such file, and returning here leaves the resourceList global as it was.
  if (chunk.isNil()) return false;
  // Each file sets the global anew; clearing it first keeps one file's list from being taken
  // again for the next.
  state.setGlobal("resourceList", script::Nil{});
  chunk.call();

  Value list = state.global("resourceList");
  if (!list.isTable()) script::raise(name + " sets no resourceList");
  addResourceList(state, list, name);
  return true;
}

// The fallback recurses at most once, because the second call asks for "gamescene". An entry found
// that way reports "gamescene" as its section, not "default".
std::optional<ResourceEntry> findResource(State& state, const ResourceRef& ref) {
  Value inSection = catalogue(state).rawget(ref.section);
  Value e = inSection.isTable() ? inSection.rawget(ref.id) : Value();
  // The language's lettered images stand in "gamescene"; a reference in "default" finds them there.
  if (!e.isTable() && ref.section == "default") return findResource(state, ResourceRef{ref.id, "gamescene"});
  if (!e.isTable()) return std::nullopt;
  return entryFrom(e, ref);
}

std::optional<ResourceEntry> findResource(State& state, std::string_view reference,
                                          std::string_view defaultSection) {
  return findResource(state, parseResourceRef(reference, defaultSection));
}

// Takes the name apart itself instead of calling parseResourceRef, since a name that is no
// reference must give nothing here rather than raise. It also reads just the length of the frame
// list, without building a ResourceEntry.
std::optional<int> catalogueFrameCount(State& state, const Value& node, std::string_view name) {
  std::size_t colon = name.find(':');
  std::string_view id = name.substr(0, colon), section;
  // Declared outside the branch because section is a view into it and is still used after the
  // branch ends.
  std::string fallback;
  if (colon == std::string_view::npos) {
    fallback = node.get<std::string>("defaultSection", "");
    section = fallback;
  } else {
    section = name.substr(colon + 1);
  }
  if (id.empty() || section.empty() || section.find(':') != std::string_view::npos) return std::nullopt;
  Value inSection = catalogue(state).rawget(section);
  Value entry = inSection.isTable() ? inSection.rawget(id) : Value();
  Value frames = entry.isTable() ? entry.rawget("f") : Value();
  if (!frames.isTable() || frames.length() == 0) return std::nullopt;
  return static_cast<int>(frames.length());
}

namespace {
// Only the address matters: it is the key that identifies the script chunk given to runOnce.
const char kAnyKey = 0;
}  // namespace

// The script stops at the first section that holds an entry, so the cost does not grow with the
// size of that section.
bool hasResources(State& state) {
  static constexpr std::string_view kAny = R"(
return function(sections)
  for _, section in pairs(sections) do
    if type(section) == "table" and next(section) ~= nil then return true end
  end
  return false
end
)";
  Value sections = catalogue(state);
  if (!sections.isTable()) return false;
  return state.runOnce(&kAnyKey, kAny, "=resources any").call({sections}).truthy();
}

// Adds up the entries of each section, so sections of 3 and 4 entries give 7. An id present in two
// sections counts twice.
std::size_t resourceCount(State& state) {
  std::size_t n = 0;
  Value sections = catalogue(state);
  for (const Value& section : sections.sortedKeys()) n += sections.rawget(section.toString()).entryCount();
  return n;
}

}  // namespace mivella::engine
