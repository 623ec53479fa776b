#pragma once

#include "platform/arx/DrawingObject.h"

/// The link from an image definition back to one image that shows it.
class AcDbRasterImageDefReactor : public DrawingObject {
public:
    explicit AcDbRasterImageDefReactor(ObjectId image) : image_(image) {}
    ~AcDbRasterImageDefReactor() override;

    ObjectId imageId() const { return image_; }

private:
    ObjectId image_;
};
