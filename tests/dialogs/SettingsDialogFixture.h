#pragma once

#include "core/settings/StoredSettings.h"
#include "tests/support/ScriptedUiServices.h"

#include <functional>
#include <memory>
#include <span>

/// The settings as the file holds them, so that two compare whole: a dialog that stores a value in the
/// wrong field, or in one more, shows up.
QByteArray storedBytes(const StoredSettings& settings);

using MakeDialog = std::function<std::unique_ptr<Dialog>(StoredSettings&)>;

template <class Dlg>
std::unique_ptr<Dialog> makeDialog(StoredSettings& settings)
{
    return std::make_unique<Dlg>(&settings);
}

/// Opens a dialog on `settings` and lets `user` work it; returns what DoModal() returns.
int runDialog(const MakeDialog& make, StoredSettings& settings, ScriptedUiServices& ui,
              const std::function<void(Dialog&)>& user);

/// What the user does to one control: types `value` into an edit box, selects the item at index `value`
/// of a list, or clicks a check box.
struct Input {
    int id;
    QString value{};
};

void enter(Dialog& dialog, const Input& input);

/// Inputs followed by OK.
struct RangeCase {
    std::vector<Input> inputs;
    /// The edit box that "Value invalid..." sends the focus to, or 0 when OK closes the dialog.
    int refused;
    /// What the dialog is expected to have done to the default settings, Cancel after a refusal included.
    std::function<void(StoredSettings&)> stored = [](StoredSettings&) {};
};

void checkRanges(const MakeDialog& make, std::span<const RangeCase> cases);
