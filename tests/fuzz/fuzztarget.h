// A fuzz target: a function that takes any bytes, reads them the way the
// program reads what a person types or answers, and aborts on anything
// that must never happen (a sanitizer report does the same).
//
// Built with libFuzzer (KALMORA_LIBFUZZER), each target is a program of its
// own; otherwise every target is registered by name, and kalmora-fuzz-replay
// plays the inputs of a corpus folder through it.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

using Target = int (*)(const std::uint8_t *data, std::size_t size);

bool registerTarget(const char *name, Target target);
Target findTarget(const QString &name);

// The bytes as typed text: UTF-8, an invalid sequence read as U+FFFD.
QString textOf(const std::uint8_t *data, std::size_t size);

// Stops the run with what went wrong.
[[noreturn]] void finding(const char *file, int line, const char *what, const QString &detail = QString());

// True when a text the program would show holds no garbage: no "inf" or
// "nan", no exponent in an amount, no negative zero (runner/garbage.h).
bool showsClean(const QString &text);

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzz::finding(__FILE__, __LINE__, #condition, detail);                                                     \
    } while (false)

#ifdef KALMORA_LIBFUZZER
#define KALMORA_FUZZ_TARGET(name)                                                                                      \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size);                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)                                 \
    {                                                                                                                  \
        return fuzz_##name(data, size);                                                                                \
    }                                                                                                                  \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size)
#else
#define KALMORA_FUZZ_TARGET(name)                                                                                      \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size);                                               \
    [[maybe_unused]] static const bool registered_##name = fuzz::registerTarget(#name, fuzz_##name);                  \
    static int fuzz_##name(const std::uint8_t *data, std::size_t size)
#endif
