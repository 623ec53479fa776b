#pragma once

#include <QString>

#include <functional>

/// Keeps OPEN, SAVE, LOAD, UNLOAD and QUIT registered while it lives.
class SessionCommands {
public:
    /// QUIT calls `quit`, once the user has agreed to lose any unsaved changes.
    explicit SessionCommands(std::function<void()> quit);
    ~SessionCommands();
    Q_DISABLE_COPY_MOVE(SessionCommands)

    // What the commands do once they have their answers. A failure is reported on the command line.
    bool open(const QString& path);
    bool save(const QString& path);
    /// Takes a path, or the name of a module in the folder "lib" next to the program's folder.
    static bool load(const QString& module);

private:
    bool mayDropDrawing() const;

    std::uint64_t savedRevision_;
};
