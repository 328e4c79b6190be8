#include "control_layout.h"

#include "display_dpi.h"
#include "label_control.h"

namespace {

ControlRow RowOf(const ControlDesign& design) {
    ControlRow row{
        WideText(design.name), design.kind, design.id, design.left, design.top, design.width, design.height,
        WideText(design.text), 0,           0};
    switch (design.kind) {
        case ControlKind::Label:
            row.style = design.labelText == LabelText::Wrapped ? LABEL_WRAPS_WORDS : 0;
            break;
        case ControlKind::EditBox:
            row.style = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
            row.exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PictureBox:
            row.style = WS_BORDER;
            break;
        case ControlKind::HyperlinkBox:
            break;
    }
    return row;
}

std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> RowsOfDesign() {
    std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = RowOf(MAIN_WINDOW_DESIGN[i]);
    return rows;
}

}  // namespace

const std::array<ControlRow, MAIN_WINDOW_CONTROL_COUNT> MAIN_WINDOW_CONTROLS = RowsOfDesign();

RECT ControlPlaceAt(const ControlRow& row, UINT dpi) {
    return {ScaledForDpi(row.left, dpi), ScaledForDpi(row.top, dpi), ScaledForDpi(row.left + row.width, dpi),
            ScaledForDpi(row.top + row.height, dpi)};
}
