// The main function of a window test: QTEST_MAIN's, with the game's own fonts, so that every
// test measures and draws text as the game does.
#pragma once

#include <QApplication>
#include <QTest>

#include "ui/controls/program_fonts.h"

#define CORVANTIS_UI_TEST_MAIN(TestObject)       \
    int main(int argc, char** argv) {            \
        QApplication app(argc, argv);            \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        corvantis::ui::UseProgramFonts();        \
        TestObject test;                         \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&test, argc, argv);  \
    }
