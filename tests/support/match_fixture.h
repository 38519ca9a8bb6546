#pragma once

// The tests play matches with the sim library's runner, checker and player.

#include "sim/invariant_checker.h"
#include "sim/match_runner.h"
#include "sim/observer_list.h"
#include "sim/scripted_player.h"
#include "sim/transcript_writer.h"

namespace zandivar {

using MatchFixture = MatchRunner;

}  // namespace zandivar
