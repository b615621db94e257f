/*
 * Creates the QApplication before the tests run, since widgets cannot exist without it.
 */
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Lanyx"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
