#pragma once
// Level ids name a level's script, room set-up and story sequences, so the engine builds
// file paths from them. An id read from saved progress is outside input: it may name a
// file only after it has passed this check.

#include <string_view>

namespace mivella::engine {

// True when the id has one of the campaign's level-id forms, with every number in range:
//   room<E>_<K>                     regular shift K (1-10) of episode E (1-6)
//   room<E>_challenge<C>            challenge C (1-5)
//   <place>_story_<E>_<K>_<N>       story level, N 1-4; place room1, odessaroom or
//                                   room6_<house room with stories>
//   room6_livingroom_intro, room6_livingroom_story_<N> (N 1-3)
//   room6_<house room>              a house room without gameplay
//   room6_house_<house stage>       the whole house at a stage (livingroom_1 ... wrenna_4)
// Numbers have no leading zeros and no sign; nothing else (no path separators, dots,
// upper case, spaces or NUL bytes) passes.
bool isValidLevelId(std::string_view id);

}  // namespace mivella::engine
