#pragma once
// `mivella start --autoplay` and `mivella play --episode E`: the campaign played headless from
// the splash through the map, slot after slot, as a player would, until the episode's (or the
// campaign's) end or --for MS; the player's progress is saved after every slot, so a second
// run goes on where the first stopped.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/Host.h"

namespace mivella::app {

// --episode and --until: the options only the campaign's play takes.
bool isCampaignOption(std::string_view option);

// Answers the exit status as play does: 0 played (or the time ran out under --for), 1 failed,
// 2 bad input.
int campaign(const engine::HostOptions& options,
             const std::vector<std::pair<std::string, std::string>>& playOptions);

}  // namespace mivella::app
