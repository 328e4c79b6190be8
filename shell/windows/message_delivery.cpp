#include "message_delivery.h"

#include "main_window.h"

void DeliverMessage(MSG& message) {
    if (OfferToWindowKeyboard(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
