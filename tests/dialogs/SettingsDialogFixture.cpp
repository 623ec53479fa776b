/*
 * Runs a settings dialog under a scripted user and compares the outcome as bytes. checkRanges()
 * builds on the rest: enter() plays each input, runDialog() opens the dialog, and storedBytes()
 * turns actual and expected settings into comparable buffers.
 */
#include "tests/dialogs/SettingsDialogFixture.h"

#include "core/settings/SettingsLayout.h"

#include <QCheckBox>
#include <QComboBox>

QByteArray storedBytes(const StoredSettings& settings)
{
    // The buffer starts as zeros, so a byte that storeBytes() might leave alone could not differ
    // between two results.
    QByteArray bytes(storedSize<StoredSettings>, '\0');
    storeBytes(settings, reinterpret_cast<std::byte*>(bytes.data()));
    return bytes;
}

int runDialog(const MakeDialog& make, StoredSettings& settings, ScriptedUiServices& ui,
              const std::function<void(Dialog&)>& user)
{
    const std::unique_ptr<Dialog> dialog = make(settings);
    // The script has to be registered before DoModal(), which returns after the dialog is closed.
    ui.expectDialog(dialog->templateId(), user);
    return dialog->DoModal();
}

void enter(Dialog& dialog, const Input& input)
{
    QWidget& control = dialog.control(input.id);
    // The control's type decides what the input means. A check box ignores the value: it is
    // clicked, so the result depends on its state before.
    if (auto* list = qobject_cast<QComboBox*>(&control))
        list->setCurrentIndex(input.value.toInt());
    else if (qobject_cast<QCheckBox*>(&control))
        click(dialog, input.id);
    else
        typeInto(dialog, input.id, input.value);
}

void checkRanges(const MakeDialog& make, std::span<const RangeCase> cases)
{
    for (const RangeCase& c : cases) {
        testing::Message inputs;
        // Values are cut to 20 characters to keep the trace readable for very long inputs.
        for (const Input& input : c.inputs)
            inputs << input.id << " \"" << qPrintable(input.value.left(20)) << "\" ";
        SCOPED_TRACE(inputs);

        ScriptedUiServices ui;
        if (c.refused)
            ui.expectError("Value invalid...");
        StoredSettings settings, expected;
        c.stored(expected);
        const int answer = runDialog(make, settings, ui, [&](Dialog& dialog) {
            for (const Input& input : c.inputs)
                enter(dialog, input);
            click(dialog, IDOK);
            // If the dialog wrongly closes on a value it should refuse, this block is skipped and
            // the check of the answer below fails instead.
            if (c.refused && dialog.isVisible()) {
                EXPECT_TRUE(dialog.control(c.refused).hasFocus());
                click(dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(answer, c.refused ? IDCANCEL : IDOK);
        EXPECT_TRUE(sameBytes(storedBytes(settings), storedBytes(expected)));
    }
}
