// The monkey: random but plausible actions of a person on the real windows,
// written as scenario lines and played by the scenario runner's driver, each
// followed by the watch over every open window.
//
// It works in rounds of at most 40 actions, each round on a freshly started
// main window, as a scenario case starts: the lines of the round in which a
// failure happens are thus a case that replays it.
#pragma once

#include <QString>
#include <cstdint>

namespace monkey {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t actions = 1000;
    QString replayPath;          // where the failing round is written
    int roundLength = 40;
    int hangSeconds = 60;        // an action that takes longer is a hang
    // The windows built ahead in idle time, as for the program's users. A
    // failing round then replays with its windows built by their commands.
    bool ahead = false;
};

// Plays the actions; 0 when nothing failed, 1 after writing the replay.
int run(const Options &options);

} // namespace monkey
