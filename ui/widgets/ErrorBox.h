// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace ui {

// The application's default error handler: a failure from a picture or a dialog text stops the
// handler that met it, is shown in an error box, and the program goes on. No exception ever
// crosses Qt's event loop.
using TErrorReporter = std::function<void(const std::string& message)>;

// A text longer than `limit` characters keeps its first and its last limit / 2 with "…" between
// them, so that a box quoting it fits the screen. A character is never cut in two.
QString ShortenInMiddle(const QString& text, qsizetype limit);

// The longest text a dialog's error quotes whole.
inline constexpr qsizetype QuotedTextLimit = 200;

// Shows a modal error box with the message as plain text. Tests replace it.
void SetErrorReporter(TErrorReporter reporter);
void ShowError(const std::string& message);

// Runs an event handler; a failure in it goes to the error box.
template <typename F>
void Guard(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
}

}  // namespace ui
