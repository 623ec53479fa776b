#include "platform/arx/AcDbRasterImageDefReactor.h"

AcDbRasterImageDefReactor::~AcDbRasterImageDefReactor() = default;
