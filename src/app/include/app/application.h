// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The application object. It catches nothing: Qt's event delivery is built without exception
// support, so an error must never travel through it. Each of the window's actions catches at
// its own boundary and shows the error box from there (ana/action.h).
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
};
