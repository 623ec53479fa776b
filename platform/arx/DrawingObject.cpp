/*
 * Defines the class's only virtual function, which anchors its virtual table here.
 */
#include "platform/arx/DrawingObject.h"

DrawingObject::~DrawingObject() = default;
