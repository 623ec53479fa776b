#pragma once

class Dialog;

/// Translates an open dialog: its caption, OK and Cancel, the items of the lists 41131 to 41141 and the texts
/// of the controls 41150 to 41159, 41180 to 41184, 41201 to 41215 and 41306 to 41335. Call it before filling
/// in values, and number edit boxes outside these ranges.
void TraducirVentana(Dialog& dialogo);

/// The same for the progress window, whose lists are 51220 to 51229 and whose texts are 51100 to 51109, 51140
/// to 51149, 51160 to 51189 and 51200 to 51209.
void LibTraducirVentana(Dialog& dialogo);
