// The class registry and the class builder. Class records are the metatables of their
// objects; their __index and __newindex run the read and write steps of the class chain.
#include "script/core/Classes.h"

#include <cstdint>
#include <new>
#include <string>

#include "script/Lua.h"

namespace mivella::script::core {
namespace {

int classChainStep(lua_State* L);
int getterStep(lua_State* L);
int setterStep(lua_State* L);

// Keys looked up on every read are kept as upvalues, so a read interns no string.
enum ObjectUpvalue { kRecord = 1, kIndexFuncsKey, kGettersKey };
enum WriteUpvalue { kWRecord = 1, kNewindexFuncsKey, kSettersKey };

// Pushes t[name] without metamethods.
void rawField(lua_State* L, int t, const char* name) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  lua_pushstring(L, name);
  lua_rawget(L, t);
}

bool isClassRecord(lua_State* L, int i) {
  if (i < 0 && i > LUA_REGISTRYINDEX) i = lua_gettop(L) + i + 1;
  if (!lua_istable(L, i)) return false;
  lua_getfield(L, i, "className");
  bool named = lua_isstring(L, -1);
  lua_pop(L, 1);
  if (!named) return false;
  lua_pushliteral(L, "class");
  lua_rawget(L, i);
  bool self = lua_rawequal(L, -1, i);
  lua_pop(L, 1);
  return self;
}

// --- read steps -----------------------------------------------------------------------------
// A step is a C closure (record, base's step). The fast form walks those closures directly
// instead of calling them.

// Pushes the value of the class-chain walk starting at the step at index step; key at index key.
void runClassChain(lua_State* L, int step, int key) {
  lua_pushvalue(L, step);
  for (;;) {
    if (lua_tocfunction(L, -1) != classChainStep) {
      if (lua_isnil(L, -1)) return;  // end of chain: nil on top
      // A foreign first step below us: the engine's or a script's own.
      lua_pushvalue(L, 1);
      lua_pushvalue(L, key);
      lua_call(L, 2, 1);
      lua_remove(L, -2);
      return;
    }
    lua_getupvalue(L, -1, 1);
    lua_pushvalue(L, key);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
      lua_replace(L, -3);
      lua_pop(L, 1);
      return;
    }
    lua_pop(L, 2);
    lua_getupvalue(L, -1, 2);
    lua_remove(L, -2);
  }
}

// Pushes the getter result (or nil) starting at the step at index step.
void runGetters(lua_State* L, int step, int object, int key) {
  lua_pushvalue(L, step);
  for (;;) {
    if (lua_tocfunction(L, -1) != getterStep) {
      if (lua_isnil(L, -1)) return;
      lua_pushvalue(L, object);
      lua_pushvalue(L, key);
      lua_call(L, 2, 1);
      lua_remove(L, -2);
      return;
    }
    lua_getupvalue(L, -1, 1);
    rawField(L, -1, "__getters");
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, key);
      lua_rawget(L, -2);
      if (!lua_isnil(L, -1)) {
        lua_pushvalue(L, object);
        lua_call(L, 1, 1);
        lua_replace(L, -4);
        lua_pop(L, 2);
        return;
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 2);
    lua_getupvalue(L, -1, 2);
    lua_remove(L, -2);
  }
}

int classChainStep(lua_State* L) {  // (object, key)
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(1));
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  runClassChain(L, lua_gettop(L), 2);
  return 1;
}

int getterStep(lua_State* L) {  // (object, key)
  lua_settop(L, 2);
  rawField(L, lua_upvalueindex(1), "__getters");
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
      lua_pushvalue(L, 1);
      lua_call(L, 1, 1);
      return 1;
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  runGetters(L, lua_gettop(L), 1, 2);
  return 1;
}

int setterStep(lua_State* L) {  // (object, key, value) -> handled
  lua_settop(L, 3);
  lua_pushvalue(L, lua_upvalueindex(2));  // start with the base step only if ours has no setter
  rawField(L, lua_upvalueindex(1), "__setters");
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
      lua_pushvalue(L, 1);
      lua_pushvalue(L, 3);
      lua_call(L, 2, 0);
      lua_pushboolean(L, 1);
      return 1;
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  if (lua_isnil(L, -1)) {
    lua_pushboolean(L, 0);
    return 1;
  }
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_pushvalue(L, 3);
  lua_call(L, 3, 1);
  return 1;
}

// --- the metamethods of objects ---------------------------------------------------------------
// Reads and writes are cached per class: for each key, the record whose own fields (or getter
// or setter map) answered it, or false when none did. The value itself is always read afresh
// from that record, so replacing a method is seen at once. Anything that could change which
// record answers (a new key on a record, a new accessor, a new step, setting a class up again)
// moves the generation on and every cache starts over.

std::uint64_t generation = 1;
constexpr int kCacheLimit = 4096;

struct ClassCache {
  std::uint64_t generation = 0;
  bool fast = false;
  int entries = 0;
};

enum ReadUpvalue { kRRecord = 1, kRFuncsKey, kRMeta, kRChainCache, kRGetterCache };
enum WriteUpvalueIx { kWRec = 1, kWFuncsKey, kWMeta, kWSetterCache };

int bumpAndRawset(lua_State* L) {  // __newindex of records and of their step lists and maps
  ++generation;
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

// Gives a table (at index t) the metatable that reports new keys, keeping an existing one.
void watchNewKeys(lua_State* L, int t) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  if (!lua_getmetatable(L, t)) {
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setmetatable(L, t);
  }
  lua_pushcfunction(L, bumpAndRawset);
  lua_setfield(L, -2, "__newindex");
  lua_pop(L, 1);
}

// A step appended with a raw write (table.insert) adds no key through __newindex, so the
// generation misses it; a fast form holds only while its list keeps the length it was judged on.
bool listKeepsLength(lua_State* L, int record, int funcsKey, int steps) {
  lua_pushvalue(L, funcsKey);
  lua_rawget(L, record);
  bool same = lua_istable(L, -1) && static_cast<int>(lua_objlen(L, -1)) == steps;
  lua_pop(L, 1);
  return same;
}

// Revalidates a closure's cache; answers whether the fast form applies.
bool cacheIsFast(lua_State* L, int meta, int record, int funcsKey, int firstCache, int caches, int steps,
                 lua_CFunction step1, lua_CFunction step2) {
  auto* cache = static_cast<ClassCache*>(lua_touserdata(L, meta));
  if (cache->generation == generation && cache->entries < kCacheLimit &&
      (!cache->fast || listKeepsLength(L, record, funcsKey, steps)))
    return cache->fast;
  for (int i = 0; i < caches; ++i) {
    lua_newtable(L);
    lua_replace(L, firstCache - i);  // upvalue pseudo-indices count downwards
  }
  lua_pushvalue(L, funcsKey);
  lua_rawget(L, record);
  bool fast = false;
  if (lua_istable(L, -1) && static_cast<int>(lua_objlen(L, -1)) == steps) {
    lua_rawgeti(L, -1, 1);
    fast = lua_tocfunction(L, -1) == step1;
    lua_pop(L, 1);
    if (fast && step2) {
      lua_rawgeti(L, -1, 2);
      fast = lua_tocfunction(L, -1) == step2;
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  cache->generation = generation;
  cache->fast = fast;
  cache->entries = 0;
  return fast;
}

void remember(lua_State* L, int meta, int cache, int key, int holder /* 0: false */) {
  // nil and NaN cannot be table keys; a read of them simply finds nothing each time.
  if (lua_isnil(L, key) || (lua_type(L, key) == LUA_TNUMBER && lua_tonumber(L, key) != lua_tonumber(L, key))) return;
  lua_pushvalue(L, key);
  if (holder)
    lua_pushvalue(L, holder);
  else
    lua_pushboolean(L, 0);
  lua_rawset(L, cache);
  ++static_cast<ClassCache*>(lua_touserdata(L, meta))->entries;
}

// Walks standard steps from the step at index step, for the record whose own table (map == null)
// or named map holds the key. Pushes the holder record, false when the walk ended without one,
// or nil when a foreign step stood in the way.
void findHolder(lua_State* L, int step, int key, lua_CFunction kind, const char* map) {
  lua_pushvalue(L, step);
  for (;;) {
    if (lua_tocfunction(L, -1) != kind) {
      bool end = lua_isnil(L, -1);
      lua_pop(L, 1);
      if (end)
        lua_pushboolean(L, 0);
      else
        lua_pushnil(L);
      return;
    }
    lua_getupvalue(L, -1, 1);
    if (map)
      rawField(L, -1, map);
    else
      lua_pushvalue(L, -1);
    bool found = false;
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, key);
      lua_rawget(L, -2);
      found = !lua_isnil(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (found) {
      lua_remove(L, -2);
      return;
    }
    lua_pop(L, 1);
    lua_getupvalue(L, -1, 2);
    lua_remove(L, -2);
  }
}

// Pushes the holder of the key at index 2 for the step at stepIndex of the record's list, as
// the cache knows it or as the walk finds it: a record, false when none answers, or nil when a
// foreign step decides (the general path then runs).
void cachedHolder(lua_State* L, int cache, int meta, int funcsKey, int record, int stepIndex, lua_CFunction kind,
                  const char* map) {
  lua_pushvalue(L, 2);
  lua_rawget(L, cache);
  if (!lua_isnil(L, -1)) return;
  lua_pop(L, 1);
  lua_pushvalue(L, funcsKey);
  lua_rawget(L, record);
  lua_rawgeti(L, -1, stepIndex);
  lua_remove(L, -2);
  int step = lua_gettop(L);
  findHolder(L, step, 2, kind, map);
  lua_remove(L, step);
  if (!lua_isnil(L, -1)) remember(L, meta, cache, 2, lua_istable(L, -1) ? lua_gettop(L) : 0);
}

// Pushes holder's map[key] (or holder[key] when map is null).
void holderValue(lua_State* L, int holder, int key, const char* map) {
  if (map) {
    rawField(L, holder, map);
    if (!lua_istable(L, -1)) return;  // leaves the non-table; callers test for a function
    lua_pushvalue(L, key);
    lua_rawget(L, -2);
    lua_remove(L, -2);
  } else {
    lua_pushvalue(L, key);
    lua_rawget(L, holder);
  }
}

// Runs the steps of the list at index funcs in turn, each with the call's first nargs values,
// until one answers: a read step (two values) with anything but nil, a write step (three) with
// true. Answers whether one did; a read step's answer is then left on top.
bool runSteps(lua_State* L, int funcs, int nargs) {
  if (!lua_istable(L, funcs)) return false;
  int n = static_cast<int>(lua_objlen(L, funcs));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, funcs, i);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      continue;
    }
    for (int a = 1; a <= nargs; ++a) lua_pushvalue(L, a);
    lua_call(L, nargs, 1);
    bool answered = nargs == 2 ? !lua_isnil(L, -1) : lua_toboolean(L, -1);
    if (answered && nargs == 2) return true;
    lua_pop(L, 1);
    if (answered) return true;
  }
  return false;
}

int generalIndex(lua_State* L) {  // (object, key) through every read step in turn
  lua_pushvalue(L, lua_upvalueindex(kRFuncsKey));
  lua_rawget(L, lua_upvalueindex(kRRecord));
  return runSteps(L, lua_gettop(L), 2) ? 1 : 0;
}

int objectIndex(lua_State* L) {  // (object, key): the runtime always passes exactly two
  // The hot path: a known holder of the class chain that still holds the key. Steps appended
  // to the list since (which no notice reports) cannot change this answer, because the chain
  // step comes first; every other answer goes through the full check below.
  auto* meta = static_cast<ClassCache*>(lua_touserdata(L, lua_upvalueindex(kRMeta)));
  if (meta->generation == generation && meta->fast && meta->entries < kCacheLimit) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(kRChainCache));
    if (lua_type(L, 3) == LUA_TTABLE) {
      lua_pushvalue(L, 2);
      lua_rawget(L, 3);
      if (lua_type(L, 4) != LUA_TNIL) return 1;
    }
  }
  lua_settop(L, 2);
  if (!cacheIsFast(L, lua_upvalueindex(kRMeta), lua_upvalueindex(kRRecord), lua_upvalueindex(kRFuncsKey),
                   lua_upvalueindex(kRChainCache), 2, 2, classChainStep, getterStep))
    return generalIndex(L);
  const int chainCache = lua_upvalueindex(kRChainCache), getterCache = lua_upvalueindex(kRGetterCache);
  // The class chain's own fields.
  cachedHolder(L, chainCache, lua_upvalueindex(kRMeta), lua_upvalueindex(kRFuncsKey), lua_upvalueindex(kRRecord), 1,
               classChainStep, nullptr);  // 3
  if (lua_isnil(L, 3)) return generalIndex(L);
  if (lua_istable(L, 3)) {
    holderValue(L, 3, 2, nullptr);
    if (!lua_isnil(L, -1)) return 1;
    // The holder lost the key since: start over.
    ++generation;
    lua_settop(L, 2);
    return objectIndex(L);
  }
  // Then the getters.
  lua_settop(L, 2);
  cachedHolder(L, getterCache, lua_upvalueindex(kRMeta), lua_upvalueindex(kRFuncsKey), lua_upvalueindex(kRRecord), 2,
               getterStep, "__getters");  // 3
  if (lua_isnil(L, 3)) return generalIndex(L);
  if (!lua_istable(L, 3)) return 0;
  holderValue(L, 3, 2, "__getters");
  if (lua_isnil(L, -1)) {
    ++generation;
    lua_settop(L, 2);
    return objectIndex(L);
  }
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

bool generalNewindex(lua_State* L) {  // (object, key, value) through every write step in turn
  lua_pushvalue(L, lua_upvalueindex(kWFuncsKey));
  lua_rawget(L, lua_upvalueindex(kWRec));
  bool handled = runSteps(L, lua_gettop(L), 3);
  lua_settop(L, 3);
  return handled;
}

int objectNewindex(lua_State* L) {  // (object, key, value); only for keys the object does not hold
  lua_settop(L, 3);
  bool handled = false;
  if (!cacheIsFast(L, lua_upvalueindex(kWMeta), lua_upvalueindex(kWRec), lua_upvalueindex(kWFuncsKey),
                   lua_upvalueindex(kWSetterCache), 1, 1, setterStep, nullptr)) {
    handled = generalNewindex(L);
  } else {
    const int setterCache = lua_upvalueindex(kWSetterCache);
    cachedHolder(L, setterCache, lua_upvalueindex(kWMeta), lua_upvalueindex(kWFuncsKey), lua_upvalueindex(kWRec), 1,
                 setterStep, "__setters");  // 4
    if (lua_isnil(L, 4)) {
      lua_settop(L, 3);
      handled = generalNewindex(L);
    } else if (lua_istable(L, 4)) {
      holderValue(L, 4, 2, "__setters");
      if (lua_isnil(L, -1)) {
        ++generation;
        lua_settop(L, 3);
        return objectNewindex(L);
      }
      lua_pushvalue(L, 1);
      lua_pushvalue(L, 3);
      lua_call(L, 2, 0);
      handled = true;
    }
  }
  if (!handled) {
    lua_settop(L, 3);
    lua_rawset(L, 1);
  }
  return 0;
}

// --- record functions -----------------------------------------------------------------------

int superInit(lua_State* L) {  // (object, ...) ; upvalue: base record
  lua_getfield(L, lua_upvalueindex(1), "init");
  if (!isCallable(L, -1)) return 0;
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 0);
  return 0;
}

int classInit(lua_State* L) {  // (object, ...)
  lua_getfield(L, 1, "class");
  if (!lua_istable(L, -1)) return 0;
  lua_getfield(L, -1, "init");
  lua_remove(L, -2);
  if (!isCallable(L, -1)) return 0;
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 0);
  return 0;
}

int newObject(lua_State* L) {  // (...) ; upvalue: record
  int nargs = lua_gettop(L);
  lua_newtable(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_setfield(L, -2, "class");
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_setmetatable(L, -2);
  int object = lua_gettop(L);
  lua_getfield(L, object, "init");
  if (isCallable(L, -1)) {
    lua_pushvalue(L, object);
    for (int i = 1; i <= nargs; ++i) lua_pushvalue(L, i);
    lua_call(L, nargs + 1, 0);
  } else {
    lua_pop(L, 1);
  }
  lua_pushvalue(L, object);
  return 1;
}

int inheritedTostring(lua_State* L) {  // (object) ; upvalue: base record
  lua_getfield(L, lua_upvalueindex(1), "__tostring");
  if (lua_isfunction(L, -1)) {
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
  }
  lua_pushstring(L, luaL_typename(L, 1));
  return 1;
}

void setAccessorSide(lua_State* L, const char* map, const char* name, int fn) {
  lua_getfield(L, lua_upvalueindex(1), map);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, lua_upvalueindex(1), map);
  }
  lua_pushstring(L, name);
  if (fn > 0 && !lua_isnoneornil(L, fn))
    lua_pushvalue(L, fn);
  else
    lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

int setAccessors(lua_State* L) {  // (name, getter, setter)
  ++generation;
  const char* name = luaL_checkstring(L, 1);
  setAccessorSide(L, "__getters", name, 2);
  setAccessorSide(L, "__setters", name, 3);
  return 0;
}

int setGetter(lua_State* L) {
  ++generation;
  setAccessorSide(L, "__getters", luaL_checkstring(L, 1), 2);
  return 0;
}

int setSetter(lua_State* L) {
  ++generation;
  setAccessorSide(L, "__setters", luaL_checkstring(L, 1), 2);
  return 0;
}

// Ensures record[field] is a table (kept when present) and leaves it on the stack.
int ownTable(lua_State* L, int record, const char* field) {
  lua_pushstring(L, field);
  lua_rawget(L, record);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushstring(L, field);
    lua_pushvalue(L, -2);
    lua_rawset(L, record);
  }
  watchNewKeys(L, -1);
  return lua_gettop(L);
}

void setRecordFunction(lua_State* L, int record, const char* name, lua_CFunction fn, int upvalue) {
  lua_pushstring(L, name);
  if (upvalue) {
    lua_pushvalue(L, upvalue);
    lua_pushcclosure(L, fn, 1);
  } else {
    lua_pushcfunction(L, fn);
  }
  lua_rawset(L, record);
}

// Fills record[listName] from the base's list of the same name, then sets entries 1..count to
// the given steps, each a closure of (record, the base's step at that place).
void linkSteps(lua_State* L, int record, int base, const char* listName, const lua_CFunction* steps, int count) {
  int top = lua_gettop(L);
  int list = ownTable(L, record, listName);
  int baseList = 0;
  if (base) {
    lua_getfield(L, base, listName);
    if (lua_istable(L, -1)) {
      baseList = lua_gettop(L);
      int n = static_cast<int>(lua_objlen(L, baseList));
      for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, baseList, i);
        lua_rawseti(L, list, i);
      }
    }
  }
  for (int i = 1; i <= count; ++i) {
    lua_pushvalue(L, record);
    if (baseList)
      lua_rawgeti(L, baseList, i);
    else
      lua_pushnil(L);
    lua_pushcclosure(L, steps[i - 1], 2);
    lua_rawseti(L, list, i);
  }
  lua_settop(L, top);
}

}  // namespace

// setupClass(name, base): the class builder. Leaves the record on the stack.
int setupClass(lua_State* L) {
  if (!lua_isstring(L, 1) || lua_type(L, 1) != LUA_TSTRING) return luaL_error(L, "You need to provide a class name");
  bool hasBase = !lua_isnoneornil(L, 2);
  if (hasBase && lua_type(L, 2) != LUA_TSTRING) return luaL_error(L, "You need to provide a super class via a string");
  lua_settop(L, 2);
  lua_getglobal(L, "classes");
  int classes = 3;
  if (!lua_istable(L, classes)) return luaL_error(L, "This class does not exist yet: %s", lua_tostring(L, 1));
  lua_pushvalue(L, 1);
  lua_rawget(L, classes);
  int record = 4;
  if (lua_isnil(L, record)) return luaL_error(L, "This class does not exist yet: %s", lua_tostring(L, 1));
  if (!lua_istable(L, record)) return luaL_error(L, "A non-table was stored... WTF?: %s", lua_tostring(L, 1));
  int base = 0;
  if (hasBase) {
    lua_pushvalue(L, 2);
    lua_rawget(L, classes);
    if (!lua_istable(L, -1))
      return luaL_error(L, "Could not find the 'super' table: %s (base: %s)", lua_tostring(L, 2), lua_tostring(L, 1));
    base = lua_gettop(L);
  }

  const int keep = lua_gettop(L);  // the record and the base stay below everything else
  ++generation;
  lua_pushvalue(L, 1);
  lua_setfield(L, record, "className");  // the record's own fields: rawset semantics via no __newindex
  lua_pushvalue(L, record);
  lua_setfield(L, record, "class");
  if (base) {
    lua_pushvalue(L, base);
  } else {
    lua_pushnil(L);
  }
  lua_setfield(L, record, "super");

  // Class-level fallback: the record's own metatable reads missing fields from the base.
  // Every record has one, so a record never counts as an object of some class.
  if (!lua_getmetatable(L, record)) {
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setmetatable(L, record);
  }
  if (base) {
    lua_pushvalue(L, base);
  } else {
    lua_pushnil(L);
  }
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, bumpAndRawset);
  lua_setfield(L, -2, "__newindex");
  lua_pop(L, 1);

  if (base) {
    setRecordFunction(L, record, "superInit", superInit, base);
    setRecordFunction(L, record, "classInit", classInit, 0);
    lua_pushliteral(L, "__tostring");
    lua_rawget(L, record);
    bool ownTostring = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!ownTostring) setRecordFunction(L, record, "__tostring", inheritedTostring, base);
  } else {
    lua_pushcfunction(L, [](lua_State*) -> int { return 0; });
    lua_setfield(L, record, "superInit");
    lua_pushcfunction(L, [](lua_State*) -> int { return 0; });
    lua_setfield(L, record, "classInit");
  }
  setRecordFunction(L, record, "new", newObject, record);

  ownTable(L, record, "__getters");
  ownTable(L, record, "__setters");
  lua_pop(L, 2);

  // Read steps: inherit the base's list, then put our own class-chain and getter steps first;
  // the write list likewise with the setter step.
  const lua_CFunction readSteps[] = {classChainStep, getterStep};
  const lua_CFunction writeSteps[] = {setterStep};
  linkSteps(L, record, base, "__index_funcs", readSteps, 2);
  linkSteps(L, record, base, "__newindex_funcs", writeSteps, 1);
  lua_settop(L, keep);

  setRecordFunction(L, record, "setAccessors", setAccessors, record);
  setRecordFunction(L, record, "setGetter", setGetter, record);
  setRecordFunction(L, record, "setSetter", setSetter, record);

  // The metamethods of the record's objects.
  lua_pushvalue(L, record);
  lua_pushliteral(L, "__index_funcs");
  new (lua_newuserdata(L, sizeof(ClassCache))) ClassCache();
  lua_newtable(L);
  lua_newtable(L);
  lua_pushcclosure(L, objectIndex, 5);
  lua_setfield(L, record, "__index");
  lua_pushvalue(L, record);
  lua_pushliteral(L, "__newindex_funcs");
  new (lua_newuserdata(L, sizeof(ClassCache))) ClassCache();
  lua_newtable(L);
  lua_pushcclosure(L, objectNewindex, 4);
  lua_setfield(L, record, "__newindex");

  lua_settop(L, record);
  return 1;
}

int deriveScriptClass(lua_State* L) {
  lua_settop(L, 2);
  if (lua_type(L, 1) == LUA_TSTRING) {
    lua_getglobal(L, "classes");
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, 1);
      lua_rawget(L, -2);
      if (lua_isnil(L, -1)) {
        lua_pushvalue(L, 1);
        lua_newtable(L);
        lua_rawset(L, -4);
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  lua_pushcfunction(L, setupClass);
  lua_insert(L, 1);
  lua_call(L, 2, 1);
  return 1;
}

int getClass(lua_State* L) {
  lua_getglobal(L, "classes");
  if (!lua_istable(L, -1)) return 0;
  lua_pushvalue(L, 1);
  lua_rawget(L, -2);
  return 1;
}

// Pushes the starting value of a class walk for the value at index v.
static void classStart(lua_State* L, int v) {
  if (lua_getmetatable(L, v)) return;
  if (lua_istable(L, v)) {
    lua_pushliteral(L, "class");
    lua_rawget(L, v);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_pushliteral(L, "super");
    lua_rawget(L, v);
    return;
  }
  lua_pushnil(L);
}

// Walks the class chain of the value at index 1, nearest class first, each record once; visit
// sees the record on top of the stack and answers true to stop, leaving its result above it.
template <class Visit>
bool walkClasses(lua_State* L, Visit visit) {
  lua_newtable(L);
  int visited = lua_gettop(L);
  classStart(L, 1);
  while (isClassRecord(L, -1)) {
    lua_pushvalue(L, -1);
    lua_rawget(L, visited);
    bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) break;
    lua_pushvalue(L, -1);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    if (visit()) return true;
    lua_getfield(L, -1, "super");
    lua_remove(L, -2);
  }
  return false;
}

int forEachClass(lua_State* L) {  // (object, fn)
  lua_settop(L, 2);
  bool found = walkClasses(L, [L] {
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_call(L, 1, 1);
    if (!lua_isnil(L, -1)) return true;
    lua_pop(L, 1);
    return false;
  });
  return found ? 1 : 0;
}

int derivesFrom(lua_State* L) {  // (object, name)
  lua_settop(L, 2);
  bool found = walkClasses(L, [L] {
    lua_getfield(L, -1, "className");
    bool match = lua_rawequal(L, -1, 2);
    lua_pop(L, 1);
    if (match) lua_pushboolean(L, 1);
    return match;
  });
  return found ? 1 : 0;
}

int getTopMostCppClassName(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) {
    lua_pushliteral(L, "");
    return 1;
  }
  lua_settop(L, 1);
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "getCppClassNames");
  lua_call(L, 0, 1);
  int natives = lua_gettop(L);
  lua_getglobal(L, "classes");
  int classes = lua_gettop(L);
  // Raw lookups below need tables; anything else knows no classes.
  for (int t : {natives, classes})
    if (!lua_istable(L, t)) {
      lua_newtable(L);
      lua_replace(L, t);
    }
  lua_pushvalue(L, 1);  // current name
  for (int guard = 0; guard < 10000; ++guard) {
    lua_pushvalue(L, -1);
    lua_rawget(L, natives);
    bool native = !lua_isnil(L, -1) && lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (native) return 1;
    lua_pushvalue(L, -1);
    lua_rawget(L, classes);
    if (!isClassRecord(L, -1))
      return luaL_error(L, "Could not find parent class of %s (for %s)", lua_tostring(L, -2), lua_tostring(L, 1));
    lua_getfield(L, -1, "super");
    if (!lua_istable(L, -1)) return luaL_error(L, "The class %s has no base class", lua_tostring(L, -3));
    lua_getfield(L, -1, "className");
    lua_replace(L, -4);
    lua_pop(L, 2);
  }
  return luaL_error(L, "Could not find parent class of %s (for %s)", lua_tostring(L, -1), lua_tostring(L, 1));
}

}  // namespace mivella::script::core

namespace mivella::script::core {
namespace {

// Pushes the setter (or getter) of the first class on the object's chain whose own map holds key.
void findAccessor(lua_State* L, int object, int key, const char* map) {
  int top = lua_gettop(L);
  int result = top + 1, visited = top + 2, current = top + 3;
  lua_pushnil(L);
  lua_newtable(L);
  if (!lua_getmetatable(L, object)) lua_pushnil(L);
  while (isClassRecord(L, current)) {
    lua_pushvalue(L, current);
    lua_rawget(L, visited);
    bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) break;
    lua_pushvalue(L, current);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    rawField(L, current, map);
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, key);
      lua_rawget(L, -2);
      if (!lua_isnil(L, -1)) {
        lua_replace(L, result);
        lua_settop(L, result);
        return;
      }
    }
    lua_settop(L, current);
    rawField(L, current, "super");
    lua_replace(L, current);
  }
  lua_settop(L, result);
}

std::string textForm(lua_State* L, int i) {
  lua_getglobal(L, "tostring");
  lua_pushvalue(L, i);
  lua_call(L, 1, 1);
  std::string s(toView(L, -1));
  lua_pop(L, 1);
  return s;
}

void copySkipEntries(lua_State* L, int from, int into) {
  if (!lua_istable(L, from)) return;
  lua_pushnil(L);
  while (lua_next(L, from)) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, into);
  }
}

}  // namespace

// copySetupTable(object, descriptor). The skip set is built afresh for every call: a
// descriptor's own skipKeys must not leak into a set its class shares with later objects.
int copySetupTable(lua_State* L) {
  lua_settop(L, 2);
  if (!lua_istable(L, 2)) return 0;
  lua_newtable(L);
  int skip = 3;
  lua_getfield(L, 1, "skipKeys");
  copySkipEntries(L, lua_gettop(L), skip);
  lua_pop(L, 1);
  for (const char* k : {"skipKeys", "class", "className", "super"}) {
    lua_pushboolean(L, 1);
    lua_setfield(L, skip, k);
  }
  lua_pushliteral(L, "skipKeys");
  lua_rawget(L, 2);
  copySkipEntries(L, lua_gettop(L), skip);
  lua_pop(L, 1);

  lua_getglobal(L, "isBeta");
  bool beta = lua_toboolean(L, -1);
  lua_pop(L, 1);
  int errorFunction = 0;
  if (beta) {
    lua_getglobal(L, "KQ");
    lua_getfield(L, -1, "errorFunction");
    lua_remove(L, -2);
    errorFunction = lua_gettop(L);
  }

  // Keys in natural order, so setters with side effects run the same way in every process.
  sortKeys(L, 2);
  int keys = lua_gettop(L);
  int n = static_cast<int>(lua_objlen(L, keys));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, keys, i);
    int key = lua_gettop(L);
    lua_pushvalue(L, key);
    lua_rawget(L, skip);
    bool skipped = lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (skipped) {
      lua_pop(L, 1);
      continue;
    }
    lua_pushvalue(L, key);
    lua_rawget(L, 2);
    int value = lua_gettop(L);
    if (beta) {
      findAccessor(L, 1, key, "__setters");
      findAccessor(L, 1, key, "__getters");
      bool hasSetter = !lua_isnil(L, -2), hasGetter = !lua_isnil(L, -1);
      bool forbidden = hasSetter && lua_rawequal(L, -2, errorFunction);
      lua_pop(L, 2);
      if (forbidden) {
        std::string msg = "Forbidden to assign to the key '" + std::string(toView(L, key)) +
                          "' (self = " + textForm(L, 1) + " value = '" + textForm(L, value) + "'";
        lua_pushlstring(L, msg.data(), msg.size());
        return lua_error(L);
      }
      if (!hasSetter && hasGetter) {
        std::string msg = "Assigning the key '" + std::string(toView(L, key)) +
                          "' to an object that has a getter but not a setter with that name. This is not "
                          "allowed because it leads to unpredictable behavior.\nself = " +
                          textForm(L, 1) + "\nvalue = " + textForm(L, value);
        lua_getglobal(L, "print");
        lua_pushlstring(L, msg.data(), msg.size());
        lua_call(L, 1, 0);
      }
    }
    lua_pushvalue(L, key);
    lua_pushvalue(L, value);
    lua_settable(L, 1);
    lua_settop(L, keys);
  }
  return 0;
}

namespace {

int kqAssert(lua_State* L) {
  if (!lua_toboolean(L, 1)) {
    if (lua_gettop(L) >= 2) {
      lua_pushvalue(L, 2);
      return lua_error(L);
    }
    return luaL_error(L, "assertion failed!");
  }
  return lua_gettop(L);
}

}  // namespace

void installClassSystem(lua_State* L) {
  lua_getglobal(L, "classes");
  if (!lua_istable(L, -1)) {
    lua_newtable(L);
    lua_setglobal(L, "classes");
  }
  lua_pop(L, 1);
  lua_getglobal(L, "KQ");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "KQ");
  }
  lua_pushcfunction(L, kqAssert);
  lua_setfield(L, -2, "assert");
  double bit = 1;
  for (int i = 1; i <= 32; ++i, bit *= 2) {
    lua_pushnumber(L, bit);
    lua_setfield(L, -2, ("bit" + std::to_string(i)).c_str());
  }
  lua_pop(L, 1);
  const std::pair<const char*, lua_CFunction> globals[] = {
      {"getClass", getClass},         {"deriveScriptClass", deriveScriptClass},
      {"setupClass", setupClass},     {"derivesFrom", derivesFrom},
      {"forEachClass", forEachClass}, {"getTopMostCppClassName", getTopMostCppClassName}};
  for (const auto& [name, fn] : globals) {
    lua_pushcfunction(L, fn);
    lua_setglobal(L, name);
  }
}

}  // namespace mivella::script::core

#include "script/State.h"

namespace mivella::script::core {

Value defineClass(State& state, std::string_view name, std::string_view base) {
  lua_State* L = state.L();
  lua_getglobal(L, "classes");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "classes");
  }
  lua_pop(L, 1);
  lua_pushcfunction(L, deriveScriptClass);
  lua_pushlstring(L, name.data(), name.size());
  if (base.empty())
    lua_pushnil(L);
  else
    lua_pushlstring(L, base.data(), base.size());
  if (lua_pcall(L, 2, 1, 0) != 0) {
    std::string message(toView(L, -1));
    lua_pop(L, 1);
    throw ScriptError(message);
  }
  return state.pop();
}

}  // namespace mivella::script::core
