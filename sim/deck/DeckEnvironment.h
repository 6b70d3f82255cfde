#pragma once

// Steers the simulated decks from outside the process, which reads these variables once. All decks get the
// same settings; DeckControl.h explains them. A path that begins with "/" is a Linux path.
//
//   SIMDECK_COUNT         decks plugged in, 0 to 10                                   default 0
//   SIMDECK_TAPE          the tape file                                               none
//   SIMDECK_PASSES        a number, or "endless"                                      1
//   SIMDECK_PACED         1: tape speed, 0: as fast as possible                       0
//   SIMDECK_SILENT_AFTER  bytes after which each run stalls, or "endless"             endless
//   SIMDECK_POWER         "on", "standby" or "off"                                    on
//   SIMDECK_IN_RECORD     1: somebody has pressed the deck's own record button        0
//   SIMDECK_REFUSE        the calls that give E_FAIL, separated by commas: connect, run, halt,
//                         read-power, power, record-pause, record, stop, playback     none
//   SIMDECK_WRITTEN       the file that receives what the deck records                none
//   SIMDECK_LOG           the file that receives the command log                      none
//
// A value that cannot be understood ends the process with a message, so that no test passes by a typo.

#include <vector>

#include "sim/deck/DeckControl.h"

namespace vantrel::sim {

/// The settings of each deck that the environment plugs in.
std::vector<DeckSettings> DecksOfEnvironment();

}  // namespace vantrel::sim
