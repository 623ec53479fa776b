#pragma once

#include "platform/win/Dialog.h"

#include <cstdint>

class SortedListBox;

/// Lets the user choose layers of the current drawing in a sorted list, where several may be selected.
class CSeleccionarCapa : public Dialog {
public:
    /// Dialog 20328.
    static constexpr int IDD = 20328;

    /// `nombres` holds layer names separated by ",": those that are layers come preselected, whatever their
    /// letter case. On OK it is replaced by the chosen names in list order, at most 100, stopping before a
    /// name that would make the text reach `tamano` units; on Cancel it stays.
    CSeleccionarCapa(QString& nombres, std::int32_t tamano, QWidget* pParent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SortedListBox& lista() const;
    void placeControls();

    QString& capas;
    std::int32_t tamCapas;
};
