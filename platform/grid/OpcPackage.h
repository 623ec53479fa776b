#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct zip;
struct zip_source;

/// A package of parts in the zip container of the Open Packaging Conventions (XPS, Office files), put
/// together in memory.
class OpcPackage {
public:
    OpcPackage();
    ~OpcPackage();
    OpcPackage(const OpcPackage&) = delete;
    OpcPackage& operator=(const OpcPackage&) = delete;

    /// A part under its name, without the leading '/'. The content types and relationships are parts like
    /// any other.
    void addPart(const QString& name, QByteArray content);

    /// The package, or nothing when a part could not be added or the container not be written. Call once.
    std::optional<QByteArray> finish();

private:
    zip_source* buffer_ = nullptr;
    zip* archive_ = nullptr;
    std::vector<QByteArray> contents_; ///< held until the archive is written
    bool failed_ = false;
};
