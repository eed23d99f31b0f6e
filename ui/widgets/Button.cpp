// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include <QKeyEvent>

namespace ui {

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QPushButton::keyPressEvent(event);
    event->accept();
    if (!event->isAutoRepeat()) click();  // one press for a held key, as Space gives
}

}  // namespace ui
