// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/errorbox.h"

#include <QString>

#include <exception>
#include <utility>

// The boundary of every action of the window: a failure anywhere inside ends the action where
// it happened, so nothing after it runs, and is shown in the error box; then the program goes
// on. Errors are caught here, in our own code, and never travel through Qt's event delivery.
template <typename Action> void runAction(Action &&action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}

// A handler for a signal: `action` run inside the boundary.
template <typename Action> auto guarded(Action action) {
    return [action = std::move(action)] { runAction(action); };
}
