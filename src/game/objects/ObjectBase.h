#pragma once
// The object base: descriptor defaults of every object, linked clicks, the chain from a click
// to a work task, the standard work start, the wrong-action feedback, the worker's own work
// sounds and the task operations through which objects and characters queue tasks.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/objects/Stations.h"
#include "script/State.h"

namespace mivella::game {

// Gives the Object class record its base operations and SpriteExt its empty level walks.
void installObjectBase(script::State& s, const script::Value& objectClass);

// Helpers the object modules share.
namespace objects {
// className's own implementation of a method, called on self (a class's half that a
// subclass or an object has replaced).
script::Answer callClass(script::State& s, std::string_view className, std::string_view method,
                         std::initializer_list<script::Arg> args);
// self:method(args) when self has that method; absent otherwise.
script::Answer callIf(const script::Value& self, std::string_view method,
                      std::initializer_list<script::Arg> args = {});
bool nonEmptyText(const script::Value& v);

script::Value flag(script::State& s, bool b);  // true or false as a script value
// Appends to list the level's objects named under the keys prefix1 .. prefix<count> of self;
// each name the level lacks is reported as a bad setting of its key.
void appendNamedObjects(script::State& s, const script::Value& self, const script::Value& list,
                        std::string_view prefix, int count);
// The engine's station behind a station object, as its state and timer properties read it
// (made on first use as they make it); null for an object whose node is gone. A frame hook
// reads it here rather than through the timer property, which builds a table each time.
engine::Stations::Button* stationButton(script::State& s, const script::Value& self);
// The same for the object's node as the engine found it (kNoNode: null).
engine::Stations::Button* stationButton(script::State& s, std::uint32_t node);
}  // namespace objects

}  // namespace mivella::game
