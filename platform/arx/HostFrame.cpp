/*
 * The living frame registers itself here, so that library code can reach the window without being
 * handed it.
 */
#include "platform/arx/HostFrame.h"

namespace {
HostFrame* currentFrame = nullptr;
}

HostFrame::HostFrame()
{
    currentFrame = this;
}

HostFrame::~HostFrame()
{
    currentFrame = nullptr;
}

HostFrame* HostFrame::current()
{
    return currentFrame;
}

QWidget* acedGetAcadFrame()
{
    return currentFrame ? currentFrame->frameWidget() : nullptr;
}
