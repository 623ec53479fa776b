/*
 * Formats a KML colour: opacity 5 with 0xFF gives "050000ff".
 */
#include "core/base/KmlColor.h"

#include "platform/base/NumberText.h"

std::string kmlColor(int opacity, std::uint32_t color)
{
    return formatUtf8("%02x%06x", opacity & 0xFF, color & 0xFFFFFF);
}
