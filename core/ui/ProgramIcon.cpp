/*
 * Decodes the PNG bytes built into the module into an icon, and registers that icon or an empty
 * one under the resource id.
 */
#include "core/ui/ProgramIcon.h"

#include "platform/win/ResourceIcons.h"

#include <QPixmap>

#include <cstddef>

extern const unsigned char programIconPng[];
extern const std::size_t programIconPng_size;

QIcon programIcon()
{
    QPixmap picture;
    picture.loadFromData(programIconPng, static_cast<unsigned>(programIconPng_size), "PNG");
    return QIcon(picture);
}

void registerProgramIcon(bool known)
{
    setResourceIcon(IDI_PROGRAM_ICON, known ? programIcon() : QIcon());
}
