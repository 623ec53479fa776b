/*
 * Hands the text to the UI services' message box, with OK as the only button.
 */
#include "core/ui/Messages.h"

#include "core/language/LeeString.h"
#include "platform/win/UiServices.h"

void showError(const QString& text)
{
    uiServices().messageBox(text, LeeString(IDS_ERROR), MB_OK | MB_ICONERROR);
}
