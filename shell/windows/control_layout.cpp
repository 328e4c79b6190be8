#include "control_layout.h"

#include "display_dpi.h"
#include "label_control.h"

ControlStyles StylesOf(const ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::Label:
            return {design.labelText == LabelText::Wrapped ? LABEL_WRAPS_WORDS : 0, 0};
        case ControlKind::EditBox:
            return {WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::PictureBox:
            return {WS_BORDER, 0};
        case ControlKind::HyperlinkBox:
            break;
    }
    return {0, 0};
}

RECT ControlPlaceAt(const ControlDesign& design, UINT dpi) {
    return {ScaledForDpi(design.left, dpi), ScaledForDpi(design.top, dpi),
            ScaledForDpi(design.left + design.width, dpi), ScaledForDpi(design.top + design.height, dpi)};
}
