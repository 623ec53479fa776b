#pragma once

#include <QString>

/// The messages that several windows share.
enum StringId : unsigned {
    IDS_ERROR = 50006,
    IDS_QUESTION = 50023,
    IDS_SAVE_BEFORE_LOAD = 50024,
    IDS_SAVE_BEFORE_EXIT = 50026,
    IDS_FILE_IN_USE = 50116,
    IDS_INVALID_FILE_FORMAT = 50117,
    IDS_TOO_MANY_FILES = 50118,
    IDS_NO_ROWS_SELECTED = 50119,
    IDS_REPLACE_PHOTOS = 50120,
    IDS_NO_PHOTOS_IN_TRAIL = 50121,
    IDS_NO_PHOTOS_OR_NO_TRAIL = 50122,
    IDS_PROFILE_NEEDS_TRAIL = 50124,
    IDS_CANNOT_OPEN_DIALOG = 50125,
    IDS_CANNOT_RUN_EXCEL = 50126,
    IDS_KEEP_SEARCHING_EXCEL = 50127,
    IDS_NO_EXCEL_IN_FOLDER = 50128,
    IDS_VALUE_INVALID = 50129,
    IDS_SAVE_CHANGES = 50130,
    IDS_CANNOT_CREATE_DTM = 50131,
    IDS_FILE_ERROR = 50132,
};

/// The English text of an id; empty for an unknown one. Use LeeString() for a text to be shown.
QString loadString(unsigned id);
