#pragma once

#include "platform/win/WinConstants.h"

/// The one way in which the hosted controls and the tool windows report to the main window.
///
/// Every report is a plain synchronous call: the sender waits until the receiver has finished, so the receiver
/// may read and change the sender's public fields, and reports that the receiver's own work causes (a row
/// activated while the grid is refilled) arrive re-entrantly before that work goes on. Nothing is queued.
class ControlEventReceiver {
public:
    /// `message` names the sender, `code` the event; `record` is the `_RUTA*`, `_WAYPOINT*` or `_TRACKPOINT*`
    /// that the event is about, or null.
    virtual void onControlEvent(unsigned message, int code, void* record) = 0;

protected:
    ~ControlEventReceiver() = default;
};

// The senders.
inline constexpr unsigned WM_TABLESENDARO = WM_USER + 1;      ///< the trail grid
inline constexpr unsigned WM_GMAPSENDARO = WM_USER + 2;       ///< the map
inline constexpr unsigned WM_LONGITUDINAL = WM_USER + 3;      ///< the longitudinal-profile window
inline constexpr unsigned WM_TOOLBAREDITTRAILS = WM_USER + 4; ///< the edition tool strip and its window
inline constexpr unsigned WM_TOOLBARSENDARO = WM_USER + 5;    ///< the main tool strip
inline constexpr unsigned WM_DIVISIONBAR = WM_USER + 100;     ///< the division bar, when it is released

// Grid events (WM_TABLESENDARO). The record is the trail for 41 and 45, the way point for 42, else null.
inline constexpr int TABLE_DELETE_ROWS = 1;
inline constexpr int TABLE_COLLAPSE_ROW = 2;
inline constexpr int TABLE_INSERT_ROW = 3;
inline constexpr int TABLE_ROW_ACTIVATED = 30;
inline constexpr int TABLE_TRAIL_PHOTO_NEXT = 41;
inline constexpr int TABLE_WAYPOINT_PHOTO_NEXT = 42;
inline constexpr int TABLE_PHOTO_DOUBLECLICK = 43;
inline constexpr int TABLE_SELECTION_CHANGED = 44;
inline constexpr int TABLE_EXPORTING_TRAIL = 45;
inline constexpr int TABLE_SELECTION_NO_DATA = 46;
inline constexpr int TABLE_ELEVATION_EDITED = 47;
inline constexpr int TABLE_ROW_DOUBLECLICK = 50;
/// The sender has written a text into the main window's status string, which the receiver shows.
inline constexpr int TABLE_STATUS_TEXT = 100;

// Map events (WM_GMAPSENDARO). The record is the clicked way point (or null) for 1, else null.
inline constexpr int MAP_MOUSE_MOVE = 0;
inline constexpr int MAP_WAYPOINT_CLICK = 1;
inline constexpr int MAP_CLICK = 2;
inline constexpr int MAP_WAYPOINT_RIGHT_CLICK = 4;
inline constexpr int MAP_STATUS_TEXT = 100;

// Profile-window events (WM_LONGITUDINAL). The record is the way point for 0, the track point for 1.
inline constexpr int PROFILE_WAYPOINT_PICKED = 0;
inline constexpr int PROFILE_TRACKPOINT_PICKED = 1;
inline constexpr int PROFILE_CLOSED = 2;

// Main tool-strip events (WM_TOOLBARSENDARO), one per button.
inline constexpr int TOOLBAR_SAVE = 1;
inline constexpr int TOOLBAR_IMPORT = 2;
inline constexpr int TOOLBAR_EXPORT = 3;
inline constexpr int TOOLBAR_CHANGE_DATA = 4;
inline constexpr int TOOLBAR_TRAILS = 5;
inline constexpr int TOOLBAR_TRACKPOINTS = 6;
inline constexpr int TOOLBAR_WAYPOINTS = 7;
inline constexpr int TOOLBAR_CAPTURE = 8;
inline constexpr int TOOLBAR_VIEWER = 9;
inline constexpr int TOOLBAR_PROFILE = 10;
inline constexpr int TOOLBAR_MAP_EDITION = 11;

// Edition tool-strip events (WM_TOOLBAREDITTRAILS), one per button; 0 when its window was closed.
inline constexpr int EDIT_TOOLBAR_CLOSED = 0;
inline constexpr int EDIT_CREATE = 1;
inline constexpr int EDIT_SELECT = 2;
inline constexpr int EDIT_MOVE_VERTEX = 3;
inline constexpr int EDIT_WAYPOINT = 4;
inline constexpr int EDIT_DELETE_WAYPOINT = 5;
inline constexpr int EDIT_DELETE = 6;
inline constexpr int EDIT_PREVIOUS = 7;
inline constexpr int EDIT_NEXT = 8;
inline constexpr int EDIT_MOVE = 9;
inline constexpr int EDIT_INVERT = 10;
inline constexpr int EDIT_BREAK = 11;
inline constexpr int EDIT_JOIN = 12;
inline constexpr int EDIT_EXIT = 13;
