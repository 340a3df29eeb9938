#pragma once
#include <QString>

// What a common function gives back: its value and, when it failed, the
// message the calling screen shows. The common functions never show a
// window themselves.
template <typename T>
struct Outcome {
    T value{};
    QString message; // empty on success

    bool ok() const { return message.isEmpty(); }
};
