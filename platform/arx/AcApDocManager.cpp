/*
 * Counts document locks and resource handles for the one manager. An unpaired unlock or pop, or a
 * change tried without the lock, goes to reportViolation() and leaves both counts as they were.
 */
#include "platform/arx/AcApDocManager.h"

#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/HostFrame.h"
#include "platform/arx/InputSource.h"

AcApDocManager& documentManager()
{
    static AcApDocManager manager;
    return manager;
}

void AcApDocManager::lockDocument()
{
    ++locks_;
}

void AcApDocManager::unlockDocument()
{
    // Tested before the decrement, so the count cannot go below zero. After two locks the first
    // unlock gives 1 and does nothing more; the second gives 0 and frees the erased objects.
    if (locks_ == 0) {
        reportViolation("The document was unlocked more often than it was locked.");
    } else if (--locks_ == 0) {
        // Pointers to erased entities end here, before the redraw.
        workingDatabase().freeErased();
        if (HostFrame* frame = HostFrame::current())
            frame->refreshDrawing();
    }
}

void AcApDocManager::popResourceHandle()
{
    if (resourceHandles_ == 0)
        reportViolation("A resource handle was popped that had not been pushed.");
    else
        --resourceHandles_;
}

bool AcApDocManager::requireLock()
{
    if (locks_ == 0)
        reportViolation("The drawing cannot be changed while the document is not locked.");
    return locks_ > 0;
}

void AcApDocManager::reportViolation(const char* text)
{
    ++violations_;
    reportError(text);
}
