#pragma once

// Answers of message boxes and dialogs. The first two are also the control ids of those buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

/// The id of a control that nothing needs to find.
inline constexpr int IDC_STATIC = -1;

// The style of a message box: one set of buttons, or-ed with at most one icon.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;

/// The system command of a window's close box.
inline constexpr unsigned SC_CLOSE = 0xF060;

/// How a window's size changed.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

/// Where an application's private messages begin.
inline constexpr unsigned WM_USER = 0x400;

/// The host's question to a modeless window: do you want to keep the keyboard focus?
inline constexpr unsigned WM_ACAD_KEEPFOCUS = 0x7101;
