// Every question, notice and file choice of the main window goes through a Prompter, so tests can
// answer them without a modal window.
#pragma once

#include <QString>
#include <optional>

#include "files/play_choices.h"

namespace corvantis::ui {

class Prompter {
public:
    virtual ~Prompter() = default;
    // The styled message box: the code of the chosen button.
    virtual int MsgboxA(const QString& prompt, const QString& style) = 0;
    // The plain message box of the diagnostic buttons.
    virtual void PlainMessage(const QString& text) = 0;
    // A file from the standard open or save dialog; "" when cancelled. `fileTypes` is a pattern
    // list such as "*.txt" or "*.ico;*.bmp".
    virtual QString GetFileName(const QString& title, const QString& fileTypes,
                                const QString& fileTypesName, const QString& defaultDir,
                                const QString& mode) = 0;
    // File > New game...: the choices the player starts with, from `current`; nothing when
    // cancelled. `layoutFolder` is where a layout file is looked for first.
    virtual std::optional<files::NewGameChoice> ChooseNewGame(const files::NewGameChoice& current,
                                                              const QString& layoutFolder) = 0;
};

}  // namespace corvantis::ui
