#include "ui/main/application_identity.h"

#include <QApplication>

namespace corvantis::ui {

void SetApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("corvantis"));
}

}  // namespace corvantis::ui
