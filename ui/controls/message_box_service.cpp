/*
 * Passes each question to the single MsgForm and returns the chosen button's code.
 */
#include "ui/controls/message_box_service.h"

#include "ui/controls/msg_form.h"

namespace corvantis::ui {

int MsgFormService::MsgboxA(const QString& prompt, const QString& style) {
    return MsgForm::Instance().MsgboxA(prompt, style);
}

}  // namespace corvantis::ui
