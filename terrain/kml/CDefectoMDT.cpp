/*
 * Defines the defaulted constructor and virtual destructor in one place.
 */
#include "terrain/kml/CDefectoMDT.h"

CDefectoMDT::CDefectoMDT() = default;
CDefectoMDT::~CDefectoMDT() = default;
