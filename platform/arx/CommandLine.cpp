#include "platform/arx/CommandLine.h"

#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"

#include <cstdio>
#include <vector>

namespace {
std::vector<const CommandLineSink::Receiver*> receivers;
}

void acutPrintf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatUtf8List(format, arguments);
    va_end(arguments);

    if (receivers.empty())
        std::fputs(text.c_str(), stdout);
    else
        (*receivers.back())(fromUtf8(text));
}

CommandLineSink::CommandLineSink(Receiver receiver) : receiver_(std::move(receiver))
{
    receivers.push_back(&receiver_);
}

CommandLineSink::~CommandLineSink()
{
    std::erase(receivers, &receiver_);
}
