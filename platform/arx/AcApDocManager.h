#pragma once

#include <QtGlobal>

/// The host's one document, which is always current.
class AcApDocManager {
public:
    /// Locks for writing. Locks nest: the document is free again after as many unlocks.
    void lockDocument();
    void unlockDocument();
    int lockCount() const { return locks_; }

    /// A module brackets its dialogs with these. Qt finds resources by itself, so they only count.
    void pushResourceHandle() { ++resourceHandles_; }
    void popResourceHandle();
    int resourceHandleCount() const { return resourceHandles_; }

    /// True when the document is locked; otherwise a violation.
    bool requireLock();

    /// Changes tried without the lock, and unlocks and pops without their pair. Each is also reported as an
    /// error on the command line, which fails a script.
    int violationCount() const { return violations_; }

private:
    void reportViolation(const char* text);

    int locks_ = 0;
    int resourceHandles_ = 0;
    int violations_ = 0;
};

AcApDocManager& documentManager();

/// Holds the document's write lock while it lives.
class DocumentLock {
public:
    DocumentLock() { documentManager().lockDocument(); }
    ~DocumentLock() { documentManager().unlockDocument(); }
    Q_DISABLE_COPY_MOVE(DocumentLock)
};

/// Keeps the module's resource handle pushed while it lives.
class ResourceScope {
public:
    ResourceScope() { documentManager().pushResourceHandle(); }
    ~ResourceScope() { documentManager().popResourceHandle(); }
    Q_DISABLE_COPY_MOVE(ResourceScope)
};
