/*
 * Living sources are listed in order of construction, and the last one answers.
 */
#include "platform/arx/InputSource.h"

#include "platform/arx/CommandLine.h"

#include <vector>

namespace {
std::vector<InputSource*> sources;
}

InputSource::InputSource()
{
    sources.push_back(this);
}

InputSource::~InputSource()
{
    // Removes by value, so sources may end in any order.
    std::erase(sources, this);
}

InputSource* InputSource::current()
{
    return sources.empty() ? nullptr : sources.back();
}

void reportError(const QString& text)
{
    // Printed first, so the text appears even without a source.
    acutPrintf("\n%s", qUtf8Printable(text));
    if (InputSource* source = InputSource::current())
        source->errorReported(text);
}
