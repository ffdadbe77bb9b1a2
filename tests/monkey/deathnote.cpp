/*
 * Leaves a replayable note when the program dies or hangs during an action. arm() sets the path,
 * the death hooks and a watch thread; update() then stores the replay of the current action and
 * restarts its time. Whichever hook fires first goes through leaveNote(), which writes the reason
 * and the replay to the file and names the path on standard output. disarm() ends the watch and
 * silences the hooks.
 */
#include "deathnote.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KALMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALMORA_ASAN 1
#endif
#endif
#ifdef KALMORA_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

std::string g_path;
std::string g_replay;          // read by the handlers as it stands
std::mutex g_lock;             // between the action loop and the hang watch
std::atomic<std::int64_t> g_progress{0};
std::atomic<bool> g_armed{false};
std::atomic<bool> g_written{false};
std::thread g_watch;

void writeAll(int fd, const char *text, std::size_t size)
{
    // One write may take only part of the text, so the loop goes on from where it stopped; an
    // error gives up the rest.
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0)
            return;
        text += n;
        size -= std::size_t(n);
    }
}

// Only what a signal handler may do: open, write, close.
void leaveNote(const char *why)
{
    // Only the first cause is noted. The abort that ends onTerminate() raises SIGABRT, and its
    // handler finds the flag set and leaves the exception's note alone.
    if (!g_armed.load() || g_written.exchange(true))
        return;
    const int fd = ::open(g_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, "# ", 2);
        writeAll(fd, why, std::strlen(why));
        writeAll(fd, "\n", 1);
        writeAll(fd, g_replay.data(), g_replay.size());
        ::close(fd);
    }
    const char *intro = "\nkalmora-monkey: ";
    writeAll(1, intro, std::strlen(intro));
    writeAll(1, why, std::strlen(why));
    writeAll(1, "\nreplay: kalmora-scenarios --watch (the path below)\n", 52);
    writeAll(1, g_path.data(), g_path.size());
    writeAll(1, "\n", 1);
}

#ifndef KALMORA_ASAN
// The sanitizer catches these itself and calls its death callback instead.
void onSignal(int signal)
{
    leaveNote(signal == SIGABRT ? "The program aborted during the last action."
                                : "The program crashed during the last action.");
    // With the default action back, the signal raised again ends the process with its own status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

[[noreturn]] void onTerminate()
{
    leaveNote("An exception ended the program during the last action (std::terminate).");
    std::abort();
}

#ifdef KALMORA_ASAN
void onSanitizerDeath() { leaveNote("A sanitizer stopped the program during the last action (its report is above)."); }
#endif

std::int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

DeathNote &deathNote()
{
    static DeathNote note;
    return note;
}

void DeathNote::arm(const QString &path, int hangSeconds)
{
    g_path = path.toStdString();
    // Set before the watch starts, which would otherwise count from 0 and see a hang at once.
    g_progress = nowSeconds();
    g_armed = true;
    std::set_terminate(onTerminate);
#ifdef KALMORA_ASAN
    __sanitizer_set_death_callback(onSanitizerDeath);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, onSignal);
#endif
    // A finished or running watch must be joined by disarm() before another arm(): assigning over
    // a joinable thread ends the program.
    g_watch = std::thread([hangSeconds] {
        while (g_armed.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            // Whole seconds: with a limit of 10, a difference of 10 still waits and 11 is a hang.
            if (nowSeconds() - g_progress.load() <= hangSeconds)
                continue;
            // Held while the note is written, so that update() cannot change the replay under it.
            std::lock_guard<std::mutex> hold(g_lock);
            if (!g_armed.load())
                return;
            const std::string why = "The last action did not finish within " + std::to_string(hangSeconds) + " s: a hang.";
            leaveNote(why.c_str());
            std::_Exit(1);
        }
    });
}

void DeathNote::update(const QString &replay, std::int64_t)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_replay = replay.toStdString();
    g_progress = nowSeconds();
}

void DeathNote::disarm()
{
    {
        // Released before the join, since the watch may need this lock to see that it is disarmed.
        std::lock_guard<std::mutex> hold(g_lock);
        g_armed = false;
    }
    if (g_watch.joinable())
        g_watch.join();
}

} // namespace monkey
