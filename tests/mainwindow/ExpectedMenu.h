#pragma once

#include "mainwindow/CSendaroDlg.h"

#include <span>

/// One entry of the main window's menu as its users know it: the popups down to it and its text, with the
/// command's id and the handler it runs. A separator has the text "-" and no id.
struct ExpectedMenuEntry {
    const char* path;
    int id = 0;
    void (CSendaroDlg::*handler)() = nullptr;
};

/// Every entry of the menu bar, popup by popup, in order.
std::span<const ExpectedMenuEntry> expectedMenu();
