#include "common/Preview.h"

namespace {
PreviewSink* current = nullptr;
}

PreviewSink* Preview() { return current; }

PreviewSink* SetPreview(PreviewSink* sink)
{
    PreviewSink* previous = current;
    current = sink;
    return previous;
}
