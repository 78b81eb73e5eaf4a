// Who answers the program's questions: the real message box for the player, a scripted answer
// for tests. The main window asks through this interface only.
#pragma once

#include <QString>

namespace corvantis::ui {

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Returns the code of the chosen button: Ok 1, Cancel 2, Yes 6, No 7 and so on.
    virtual int MsgboxA(const QString& prompt, const QString& style) = 0;
};

// Shows the program's one MsgForm.
class MsgFormService : public MessageBoxService {
public:
    int MsgboxA(const QString& prompt, const QString& style) override;
};

}  // namespace corvantis::ui
