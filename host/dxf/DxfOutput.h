#pragma once

#include "platform/arx/GroupWriter.h"
#include "platform/base/ByteWriter.h"

#include <string>
#include <unordered_map>

/// The groups of an ASCII DXF file in code page 1252, and the handles of its objects.
class DxfOutput : public GroupWriter {
public:
    using Handle = std::uint32_t;

    explicit DxfOutput(const QString& path) : file_(path) {}

    bool isOpen() const { return file_.isOpen(); }
    [[nodiscard]] bool commit();

    /// Handles are numbered as they are asked for, so equal drawings give equal files whatever their history.
    Handle newHandle() { return ++lastHandle_; }
    /// The same for every call with one id; 0 for the null id.
    Handle handleOf(ObjectId id);

    /// Gives begin() the handle and the owner of the next object.
    void prepare(Handle own, Handle owner);
    void handle(int code, Handle value);

    void begin(std::string_view type) override;
    void word(int code, std::string_view value) override;
    void text(int code, const QString& value) override;
    void integer(int code, int value) override;
    void real(int code, double value) override;
    void point(int code, const CadPoint& value) override;
    void planPoint(int code, const CadPoint2& value) override;
    void reference(int code, ObjectId value) override;

private:
    ByteWriter file_;
    std::string encoded_;
    std::unordered_map<std::uint32_t, Handle> handles_;
    Handle lastHandle_ = 0;
    Handle own_ = 0;
    Handle owner_ = 0;
};
