/*
 * Writes Lua source with one getter and one setter per field, compiles it, and hands back the
 * functions as Values. The generated code casts the host's page table to a record type through
 * ffi, and each access first finds the node by its handle. Sizes, offsets and addresses go in as
 * arguments of the chunk, whose prelude compares them with ffi's own layout and raises an error
 * before an accessor exists if they disagree.
 */
#include "script/NodeView.h"

#include "script/Lua.h"

namespace mivella::script {
namespace {

// The handle check every accessor inlines. Handles are below 2^52, so the remainder is
// exact; anything else (NaN, negative, huge, a text) fails a comparison before memory is read.
constexpr const char* kPrelude = R"(
local ffi, pagesAddress, slow, stride, pageSize, pageCount, offsets = ...
ffi.cdef("typedef struct { " .. DECLARATION .. " } " .. TYPE .. ";")
if ffi.sizeof(TYPE) ~= stride then error("node view: record size differs") end
for field, offset in pairs(offsets) do
  if ffi.offsetof(TYPE, field) ~= offset then error("node view: field " .. field .. " moved") end
end
local pages = ffi.cast(TYPE .. "**", pagesAddress)
local rawget, type, floor = rawget, type, math.floor
local limit = pageSize * pageCount
local function node(self)
  if type(self) ~= "table" then return nil end
  local h = rawget(self, "__cpp")
  if type(h) ~= "number" or not (h >= 0 and h < 4503599627370496) then return nil end
  local i = h % 16777216
  if not (i >= 0 and i < limit) then return nil end
  local page = pages[floor(i / pageSize)]
  if page == nil then return nil end
  local n = page[i % pageSize]
  if n.handle == h then return n end
  return nil
end
local get, set = {}, {}
)";

// The field names are pasted into the source, so they must be plain identifiers that the record
// declares. A boolean setter stores the truthiness of what it gets and does nothing for a gone
// node. A number setter writes in place when the node is found and the value is a number, and
// hands any other case to slow[index].
std::string accessorSource(const ViewField& f, int index) {
  std::string i = std::to_string(index);
  std::string field = f.field;
  std::string out =
      "get[" + i + "] = function(self) local n = node(self) if n then return n." + field + " end end\n";
  if (f.boolean) {
    out += "set[" + i + "] = function(self, v) local n = node(self) if n then n." + field +
           " = v ~= nil and v ~= false";
    if (f.alsoSets) out += " n." + std::string(f.alsoSets) + " = n." + field;
    out += " end end\n";
    return out;
  }
  out += "set[" + i + "] = function(self, v) local n = node(self) if n and type(v) == 'number' then n." +
         field + " = v";
  if (f.alsoSets) out += " n." + std::string(f.alsoSets) + " = v";
  out += " else return slow[" + i + "](self, v) end end\n";
  return out;
}

// The address of this constant is the registry key, not its value, so it cannot meet a text or
// number key there.
const char kViewLibraryKey = 0;

}  // namespace

// Opened once per state: opening it again would start its type registry over under the views
// already made.
void pushViewLibrary(lua_State* L) {
  lua_pushlightuserdata(L, const_cast<char*>(&kViewLibraryKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  // Either way exactly one value, the library, is left on the stack for the caller.
  if (!lua_isnil(L, -1)) return;
  lua_pop(L, 1);
  lua_pushcfunction(L, luaopen_ffi);
  lua_call(L, 0, 1);
  lua_pushlightuserdata(L, const_cast<char*>(&kViewLibraryKey));
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

void** pointerTable(State& state, std::size_t count) {
  lua_State* L = state.L();
  // Lua does not move a userdata block, so the plain pointer stays good as long as the registry
  // reference holds it.
  auto** table = static_cast<void**>(lua_newuserdata(L, count * sizeof(void*)));
  for (std::size_t i = 0; i < count; ++i) table[i] = nullptr;
  state.reference(L);  // held until the state closes
  return table;
}

std::vector<Accessor> makeNodeView(State& state, const NodeLayout& layout,
                                   const std::vector<ViewField>& fields) {
  std::string code =
      "local DECLARATION, TYPE = [==[" + layout.declaration + "]==], '" + layout.typeName + "'\n" + kPrelude;
  // Lua counts from 1: fields[0] becomes get[1], set[1] and slow[1].
  for (std::size_t k = 0; k < fields.size(); ++k) code += accessorSource(fields[k], static_cast<int>(k + 1));
  code += "return get, set\n";

  lua_State* L = state.L();
  int top = lua_gettop(L);
  if (state.loadText(code, "=node view") != 0) {
    // The message is copied before lua_settop drops the Lua string it comes from.
    std::string message = lua_tostring(L, -1);
    lua_settop(L, top);
    throw ScriptError(message);
  }
  // The view library stays with the host: it is an argument of this chunk only, so it lives
  // on as an upvalue of the accessors and in no table a script can reach.
  pushViewLibrary(L);
  // The seven arguments must follow the order of the prelude's first local line: library, pages,
  // slow setters, stride, page size, page count, offsets.
  lua_pushlightuserdata(L, const_cast<void**>(layout.pages));
  lua_createtable(L, static_cast<int>(fields.size()), 0);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // A false keeps the place of a field without a slow setter, so that the indexes still match; a
    // boolean field's setter never reads its entry.
    if (fields[k].slowSet)
      state.function(fields[k].slowSet).pushOnto(L);
    else
      lua_pushboolean(L, 0);
    lua_rawseti(L, -2, static_cast<int>(k + 1));
  }
  lua_pushnumber(L, static_cast<double>(layout.stride));
  // The generated code divides by the page size instead of shifting: pageBits 8 becomes 256.
  lua_pushnumber(L, static_cast<double>(1u << layout.pageBits));
  lua_pushnumber(L, layout.pageCount);
  lua_createtable(L, 0, static_cast<int>(layout.offsets.size()));
  for (const auto& [field, offset] : layout.offsets) {
    lua_pushnumber(L, static_cast<double>(offset));
    lua_setfield(L, -2, field.c_str());
  }
  if (lua_pcall(L, 7, 2, 0) != 0) {
    std::string message = lua_tostring(L, -1);
    lua_settop(L, top);
    throw ScriptError(message);
  }
  std::vector<Accessor> out;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    Accessor a;
    // The two results stand right above the old top: get at top + 1, set at top + 2.
    lua_rawgeti(L, top + 1, static_cast<int>(k + 1));
    a.get = state.pop();
    lua_rawgeti(L, top + 2, static_cast<int>(k + 1));
    a.set = state.pop();
    out.push_back(std::move(a));
  }
  lua_settop(L, top);
  return out;
}

}  // namespace mivella::script
