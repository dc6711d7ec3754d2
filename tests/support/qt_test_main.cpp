// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: a QApplication on the offscreen platform with
// a 1024 × 768 screen, unless the environment names another platform.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LEVORA_OFFSCREEN_CONFIG);
    }
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
