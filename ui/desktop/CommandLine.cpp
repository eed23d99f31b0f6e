// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ui {

namespace {

// Exit statuses: the usage asked for, what was asked for that could not be written, and a
// command line the game does not take.
constexpr int Done = 0;
constexpr int Unwritten = 1;
constexpr int Misused = 2;

void Print(const QString& text, std::FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Prints what was asked for on standard output: Done once it is written out, else a word on
// standard error why it was not (a full disk, a closed output) and Unwritten.
int Answer(const QString& text, const char* what) {
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written) return Done;
    const int error = errno;
    std::fprintf(stderr, "billiards: cannot write the %s to standard output: %s\n", what,
                 error ? std::strerror(error) : "write error");
    return Unwritten;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
    QStringList arguments{"billiards"};  // the usage names the command, not where it lies
    for (int k = 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A pool table seen from above: two players in turns, or one against the computer.");
    // Our own options rather than the parser's stock ones, which offer Qt's options too.
    const QCommandLineOption help({"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and exits.");
    parser.addOptions({help, version});
    // Without a QCoreApplication the parser names no executable: the usage's first line is ours.
    const QString usage = "Usage: billiards [options]\n" +
                          parser.helpText().section('\n', 1, -1, QString::SectionSkipEmpty) + "\n";

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem =
            parser.errorText().isEmpty()
                ? "Unexpected argument '" + parser.positionalArguments()[0] + "'."
                : parser.errorText();
        Print("billiards: " + problem + "\n" + usage, stderr);
        return Misused;
    }
    if (parser.isSet(help)) return Answer(usage, "usage");
    if (parser.isSet(version)) return Answer("billiards " BILLIARDS_VERSION "\n", "version");
    return std::nullopt;
}

}  // namespace ui
