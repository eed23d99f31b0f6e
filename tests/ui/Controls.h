// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

namespace testing_support {

// A window's control, found by the name the window gives it (Edit1, Force, N4 ...). A control
// that is missing, or of another kind, fails the test that asks for it.
template <typename T>
T* Control(const QObject* window, const char* name) {
    for (QObject* child : window->findChildren<QObject*>(name))
        if (auto* control = dynamic_cast<T*>(child)) return control;
    throw std::logic_error("no control " + std::string(name) + " of that kind in window " +
                           window->metaObject()->className());
}

}  // namespace testing_support
