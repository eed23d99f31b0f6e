// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui {

namespace {

constexpr int NoDisplay = 1;

QString Environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}).isEmpty();
}

// What kept the window from opening, from what the environment asked Qt to open.
QString DisplayProblem() {
    const QString platform = Environment("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        QString problem = "cannot open the game window with the Qt platform \"" + platform + "\"";
        if (platform.contains("wayland") && !WaylandPluginInstalled())
            problem += " (the Qt Wayland plugin, package qt6-wayland, is not installed)";
        return problem;
    }
    QStringList missing;
    const QString wayland = Environment("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() || Environment("XDG_SESSION_TYPE") == "wayland") {
        if (!WaylandPluginInstalled())
            missing << "the Qt Wayland plugin (package qt6-wayland) is not installed";
        else
            missing << "no Wayland compositor answers at \"" +
                           (wayland.isEmpty() ? QString("wayland-0") : wayland) + "\"";
    }
    const QString x = Environment("DISPLAY");
    missing << (x.isEmpty() ? QString("DISPLAY is not set")
                            : "no X server answers at DISPLAY \"" + x + "\"");
    return "cannot open the game window: " + missing.join(", and ");
}

// Qt's messages while it opens the window system: held back, so that a failure shows one line
// of ours instead of Qt's several and its abort, and passed on once the window system is open.
struct THeldMessage {
    QtMsgType Type;
    std::string Category, File, Function;
    int Line;
    QString Text;
};
std::vector<THeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {  // Qt found no platform that opens: it would abort next
        std::fprintf(stderr, "billiards: %s\n", DisplayProblem().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(NoDisplay);
    }
    const auto copy = [](const char* s) { return std::string(s ? s : ""); };
    HeldMessages.push_back({type, copy(context.category), copy(context.file),
                            copy(context.function), context.line, text});
}

void PassOnHeldMessages() {
    qInstallMessageHandler(PreviousHandler);
    for (const THeldMessage& m : HeldMessages) {
        const QMessageLogContext context(m.File.c_str(), m.Line, m.Function.c_str(),
                                         m.Category.c_str());
        PreviousHandler(m.Type, context, m.Text);
    }
    HeldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("billiards: no display to open the game window on (DISPLAY is not set).\n",
                   stderr);
        return nullptr;
    }
    PreviousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    PassOnHeldMessages();

    QApplication::setApplicationName("billiards");
    QApplication::setApplicationVersion(BILLIARDS_VERSION);
    // The desktop entry's id: Wayland's app id, so the desktop finds the entry and its icon.
    QGuiApplication::setDesktopFileName(BILLIARDS_APP_ID);
    return application;
}

}  // namespace ui
