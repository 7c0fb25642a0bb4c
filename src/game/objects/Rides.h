#pragma once
// What the ride places share: the task descriptors they queue on their riders and the linked
// objects they look up by a key.

#include <string>

#include "script/State.h"

namespace mivella::game::rides {

script::Value task(script::State& s, const char* taskClass);
script::Value point(script::State& s, double x, double y);  // {x, y}
// A CallTask that calls fn (or the object's method of that name) with the object.
script::Value callOn(script::State& s, const script::Value& object, script::Binding fn);
script::Value callOn(script::State& s, const script::Value& object, const char* method);
script::Value animationTask(script::State& s, const script::Value& animation, double cycles,
                            const script::Arg& duration, const script::Arg& direction);
script::Value pause(script::State& s, double ms);  // a Task of ms that the queue waits for
// The level's object named by self's key; a name the level lacks is reported as a bad setting
// and takes the ride out of play.
script::Value namedObject(script::State& s, const script::Value& self, const char* key);
// A link of the ride that the room lacks: named once with the room and the key, and the ride
// seats no group for the rest of the level.
void missingLink(script::State& s, const script::Value& self, const std::string& key,
                 const std::string& name);

// fn(member, position from 1) for each member of the group in order.
template <class Fn>
void eachMember(const script::Value& group, Fn fn) {
  script::Value members = group.isTable() ? group.get("customers") : script::Value();
  for (double i = 1; members.isTable(); ++i) {
    script::Value member = members.get(i);
    if (member.isNil()) break;
    fn(member, i);
  }
}

}  // namespace mivella::game::rides
