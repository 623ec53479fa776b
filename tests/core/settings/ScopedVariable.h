#pragma once

#include <QFile>

/// Sets an environment variable while it lives; an empty value unsets it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : name_(name), previous_(qgetenv(name))
    {
        set(QFile::encodeName(value));
    }

    ~ScopedVariable() { set(previous_); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    void set(const QByteArray& value) { value.isEmpty() ? qunsetenv(name_) : qputenv(name_, value); }

    const char* name_;
    QByteArray previous_;
};
