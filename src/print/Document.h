#pragma once

namespace print {
// A finished document: pages of positioned items in millimetres.
class Document {
public:
    virtual ~Document() = default;
};
} // namespace print
