/*
 * Turns a numeric message id into its fixed English text through a single switch, so that windows
 * which ask the same thing share the wording. Each call builds a new QString from a literal and
 * keeps no state. A new message needs both its number in StringId and a case here, since an id
 * without a case ends in the empty result.
 */
#include "core/language/StringTable.h"

// Takes a plain unsigned rather than a StringId, so a number outside the enum can be passed; the
// default branch answers it.
QString loadString(unsigned id)
{
    switch (id) {
    case IDS_ERROR:
        return "Error!";
    case IDS_QUESTION:
        return "Question";
    case IDS_SAVE_BEFORE_LOAD:
        return "The current file has been modified.\nDo you want to save it before to load the new file?";
    case IDS_SAVE_BEFORE_EXIT:
        return "The current file has been modified.\nDo you want to save it before to exit?";
    case IDS_FILE_IN_USE:
        return "There have been a error trying open the file because it's been used.";
    case IDS_INVALID_FILE_FORMAT:
        return "The format of the file read is not valid.";
    case IDS_TOO_MANY_FILES:
        return "Too many files selected.";
    case IDS_NO_ROWS_SELECTED:
        return "There aren't rows selected.";
    case IDS_REPLACE_PHOTOS:
        // Adjacent literals are joined with nothing between them, so the space after "and" is
        // needed to part the words.
        return "The photos in the trails selected will be deleted and\nthe new photos will be converted and "
               "loaded.\n                Do you want continue?";
    case IDS_NO_PHOTOS_IN_TRAIL:
        return "There aren't photos in this trail.";
    case IDS_NO_PHOTOS_OR_NO_TRAIL:
        return "There aren't photos in the selected trail or There isn't selected trail";
    case IDS_PROFILE_NEEDS_TRAIL:
        return "Need one trail active to open the longitudinal profile.";
    case IDS_CANNOT_OPEN_DIALOG:
        return "There is a problem to open the dialog box.";
    case IDS_CANNOT_RUN_EXCEL:
        return "There have been a error trying to run Excel program";
    case IDS_KEEP_SEARCHING_EXCEL:
        return "Do you want still searching other Excel version? If select \"NO\", this folder will be taken "
               "to execute the Excel program.";
    case IDS_NO_EXCEL_IN_FOLDER:
        return "Doesn't exist the \"EXCEL.EXE\" file in that folder.";
    case IDS_VALUE_INVALID:
        return "Value invalid...";
    case IDS_SAVE_CHANGES:
        return "Do you want to save changes?";
    case IDS_CANNOT_CREATE_DTM:
        return "There have been a error trying create the DTM.";
    case IDS_FILE_ERROR:
        return "There have been a error trying read/write in a file";
    default:
        // A null QString, for which isEmpty() is true as well.
        return {};
    }
}
