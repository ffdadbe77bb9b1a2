// What the monkey leaves behind when the program dies under it: before each
// action it hands over the replay of the round so far, which is written out
// if the action crashes, trips a sanitizer, ends in std::terminate or does
// not finish in time (a hang). The replay's path is then printed last.
#pragma once

#include <QString>
#include <cstdint>

namespace monkey {

class DeathNote {
public:
    // Installs the handlers and starts the hang watch.
    void arm(const QString &path, int hangSeconds);
    // The replay to write if the next action never ends well.
    void update(const QString &replay, std::int64_t actionsDone);
    // Stops the hang watch; nothing is written any more.
    void disarm();
};

DeathNote &deathNote();

} // namespace monkey
