// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "ui/widgets/ErrorBox.h"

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
// Qt's X event reader writes from its own thread while the main one is still opening the window
// system (its "[heap]" debug lines, with that category on and events arriving faster than they
// are taken), and may still be in the handler when the held messages are passed on.
std::mutex HeldMessagesLock;
bool MessagesPassedOn = false;

// What the libraries under Qt write to standard error themselves meanwhile (an X server's
// reason for refusing the connection, written by libxcb), held in a file of memory; and Qt's
// held messages as its own handler would print them, for a crash to show.
int HeldOutput = -1;
int HeldText = -1;
int SavedStandardError = -1;
constexpr std::size_t HeldOutputLimit = 1 << 20;

// Writes what a held file holds to `to`; safe in a signal handler.
void CopyHeld(int from, int to) {
    if (from < 0) return;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t read = pread(from, buffer, sizeof buffer, at);
        if (read <= 0) return;
        for (ssize_t done = 0; done < read;) {
            const ssize_t wrote = write(to, buffer + done, static_cast<std::size_t>(read - done));
            if (wrote <= 0) return;
            done += wrote;
        }
        at += read;
    }
}

// Shown once: a sanitizer that reports a fault calls back after the signal's handler has shown it.
std::atomic<bool> HeldShown = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");

// The program dies while the window system opens (a fatal warning's abort, a crash, a
// sanitizer's report, a signal that ends it): what was held goes to standard error as it was,
// the report after it, instead of vanishing with the file of memory.
void ShowHeld() {
    if (SavedStandardError < 0 || HeldShown.exchange(true)) return;
    dup2(SavedStandardError, STDERR_FILENO);
    CopyHeld(HeldText, STDERR_FILENO);
    CopyHeld(HeldOutput, STDERR_FILENO);
}

// The faults, and the signals that end a program by default when it is told to stop.
constexpr std::array DeathSignals = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE,
                                     SIGTRAP, SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, DeathSignals.size()> PreviousActions;
std::array<bool, DeathSignals.size()> Caught;

bool RaisedByTheFault(int signal, const siginfo_t* info) {
    return info->si_code > 0 &&
           (signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE);
}

void DieShowingHeld(int signal, siginfo_t* info, void*) {
    ShowHeld();
    // Then as it would have died: by the handler before ours (a sanitizer's report) or the
    // default action. A fault comes again when this handler returns, with what it carried (the
    // address); a signal that was sent is sent again with its own information, not raise()'s.
    for (std::size_t i = 0; i < DeathSignals.size(); ++i)
        if (DeathSignals[i] == signal) sigaction(signal, &PreviousActions[i], nullptr);
    if (RaisedByTheFault(signal, info)) return;
    if (syscall(SYS_rt_tgsigqueueinfo, getpid(), gettid(), signal, info) != 0) raise(signal);
}

// A stack overflow's fault can only be handled on a stack of its own.
alignas(16) char SignalStack[64 * 1024];
bool OwnSignalStack = false;

void UseSignalStack(bool on) {
    if (on) {
        // A sanitizer has one already.
        stack_t current;
        if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
        stack_t own = {};
        own.ss_sp = SignalStack;
        own.ss_size = sizeof SignalStack;
        OwnSignalStack = sigaltstack(&own, nullptr) == 0;
    } else if (OwnSignalStack) {
        stack_t off = {};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        OwnSignalStack = false;
    }
}

// A sanitizer writes its report to standard error and ends the program without a signal.
extern "C" void __sanitizer_set_death_callback(void (*)()) __attribute__((weak));

void CatchDeath(bool on) {
    if (on) UseSignalStack(true);
    for (std::size_t i = 0; i < DeathSignals.size(); ++i) {
        if (on) {
            struct sigaction action = {};
            action.sa_sigaction = DieShowingHeld;
            action.sa_flags = SA_SIGINFO | SA_ONSTACK;
            sigemptyset(&action.sa_mask);
            // A signal the program was started to ignore (nohup's hangup) ends nothing.
            Caught[i] = sigaction(DeathSignals[i], nullptr, &PreviousActions[i]) == 0 &&
                        PreviousActions[i].sa_handler != SIG_IGN &&
                        sigaction(DeathSignals[i], &action, nullptr) == 0;
        } else if (Caught[i]) {
            sigaction(DeathSignals[i], &PreviousActions[i], nullptr);
            Caught[i] = false;
        }
    }
    if (!on) UseSignalStack(false);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(on ? ShowHeld : nullptr);
}

void HoldStandardError() {
    std::fflush(stderr);
    HeldOutput = memfd_create("billiards-held-stderr", MFD_CLOEXEC);
    if (HeldOutput < 0) return;
    HeldText = memfd_create("billiards-held-messages", MFD_CLOEXEC);
    SavedStandardError = dup(STDERR_FILENO);
    if (SavedStandardError < 0 || dup2(HeldOutput, STDERR_FILENO) < 0) {
        if (SavedStandardError >= 0) close(SavedStandardError);
        close(HeldOutput);
        if (HeldText >= 0) close(HeldText);
        HeldOutput = HeldText = SavedStandardError = -1;
        return;
    }
    CatchDeath(true);
}

// Standard error as it was, and what was written to it meanwhile (past the limit, a line that
// says how much more there was).
std::string ReleaseStandardError() {
    if (HeldOutput < 0) return {};
    std::fflush(stderr);
    CatchDeath(false);
    dup2(SavedStandardError, STDERR_FILENO);
    close(SavedStandardError);
    {
        const std::lock_guard lock(HeldMessagesLock);
        if (HeldText >= 0) close(HeldText);
        HeldText = -1;
    }
    const off_t written = lseek(HeldOutput, 0, SEEK_END);
    std::string output(std::min<std::size_t>(written > 0 ? written : 0, HeldOutputLimit), '\0');
    std::size_t size = 0;
    while (size < output.size()) {
        const ssize_t read =
            pread(HeldOutput, output.data() + size, output.size() - size, static_cast<off_t>(size));
        if (read <= 0) break;
        size += static_cast<std::size_t>(read);
    }
    close(HeldOutput);
    HeldOutput = HeldText = SavedStandardError = -1;
    output.resize(size);
    if (written > 0 && static_cast<std::size_t>(written) > size) {
        if (!output.empty() && output.back() != '\n') output += '\n';
        output += "billiards: " + std::to_string(written - static_cast<off_t>(size)) +
                  " more bytes written to standard error while the window system opened were "
                  "left out\n";
    }
    return output;
}

bool QtTriedX() {
    const std::lock_guard lock(HeldMessagesLock);
    for (const THeldMessage& m : HeldMessages)
        if (m.Text.contains("could not connect to display")) return true;
    return false;
}

// The first line an X server gave as its reason, made safe to print: the server is a peer.
QString RefusalReason(const std::string& output) {
    QString reason = QString::fromUtf8(output).trimmed();
    if (const qsizetype end = reason.indexOf(u'\n'); end >= 0) reason.truncate(end);
    for (QChar& c : reason)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar(0xFFFD);
    return ShortenInMiddle(reason.trimmed(), QuotedTextLimit);
}

// What kept the window from opening, from what the environment asked Qt to open and what the
// libraries said meanwhile.
QString DisplayProblem(const std::string& output, bool noScreen = false) {
    const QString platform = Environment("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        QString problem = "cannot open the game window with the Qt platform \"" + platform + "\"";
        if (platform.contains("wayland") && !WaylandPluginInstalled())
            problem += " (the Qt Wayland plugin, package qt6-wayland, is not installed)";
        else if (noScreen)
            problem += " (it finds no screen)";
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
    // Only a server that answered gives a reason; one that is not there says nothing.
    const QString refusal = QtTriedX() ? RefusalReason(output) : QString();
    if (x.isEmpty())
        missing << "DISPLAY is not set";
    else if (!refusal.isEmpty())
        missing << "the X server at DISPLAY \"" + x + "\" refused the connection (" + refusal + ")";
    else
        missing << "no X server answers at DISPLAY \"" + x + "\"";
    return "cannot open the game window: " + missing.join(", and ");
}

[[noreturn]] void CannotOpen(bool noScreen) {
    const QString problem = DisplayProblem(ReleaseStandardError(), noScreen);
    std::fprintf(stderr, "billiards: %s\n", problem.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(NoDisplay);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt found no platform that opens: it would abort next.
    if (type == QtFatalMsg) CannotOpen(false);
    const std::lock_guard lock(HeldMessagesLock);
    if (MessagesPassedOn) return PreviousHandler(type, context, text);
    const auto copy = [](const char* s) { return std::string(s ? s : ""); };
    HeldMessages.push_back({type, copy(context.category), copy(context.file),
                            copy(context.function), context.line, text});
    if (HeldText >= 0) {
        const QByteArray line = (qFormatLogMessage(type, context, text) + '\n').toLocal8Bit();
        [[maybe_unused]] const ssize_t wrote = write(HeldText, line.constData(), line.size());
    }
}

void PassOnHeldMessages() {
    const std::lock_guard lock(HeldMessagesLock);
    MessagesPassedOn = true;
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
    HoldStandardError();
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform that opens with no screen (linuxfb without a frame buffer) would abort at the
    // first window.
    if (!QGuiApplication::primaryScreen()) CannotOpen(true);
    const std::string output = ReleaseStandardError();
    std::fwrite(output.data(), 1, output.size(), stderr);
    PassOnHeldMessages();

    QApplication::setApplicationName("billiards");
    QApplication::setApplicationVersion(BILLIARDS_VERSION);
    // The desktop entry's id: Wayland's app id, so the desktop finds the entry and its icon.
    QGuiApplication::setDesktopFileName(BILLIARDS_APP_ID);
    return application;
}

}  // namespace ui
