// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraceSession.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <sstream>

#include "Json.h"
#include "game/Layout.h"

namespace trace {

namespace {

// Turns the text commands of the trace protocol into calls on the game and writes its answers as
// JSON lines. ExecuteNext reads a line through ReadLine and passes it to Execute, which strips it
// and hands verb and rest to Command. The commands `wait` and `run` let the timer driver call Fire
// for timer events, and Fire prints what each one did. Fire depends on state filled while the game
// runs: Draws, and the End that OnGameEvent sets, so both are cleared before the driver fires and
// read after it.
template <typename T>
bool Parse(const std::string& text, T& value) {
    // The whole text must be the number: "12x" stops short of the end, and an overflowing value
    // sets an error, so both are refused. Blanks and a leading plus are refused too.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// For a double this overload wins over the template, so these arguments follow ReadNumber's rules,
// where a value beyond the range is accepted.
bool Parse(const std::string& text, double& value) {
    return ReadNumber(text, value);
}

// Splits "verb rest of line" at the first blank.
std::pair<std::string, std::string> Split(const std::string& line) {
    // Only the first blank is taken out; further ones stay in the second part, which lets the
    // `name` command keep a name's own spacing.
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return {line, ""};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// Runs of whitespace count as one separator, so empty or blank text gives no words and a trailing
// blank adds none.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The protocol's key codes, as decimal numbers or by name: Escape 27, Space 32, Left 37, Up 38,
// Right 39, Down 40, Home 36, End 35, Return 13; any other code is a key the game does not use.
bool KeyCommand(const std::string& name, game::TCommand& command) {
    using game::TCommand;
    static const std::map<std::string, TCommand> names{
        {"space", TCommand::Strike},    {"left", TCommand::TurnLeft},
        {"right", TCommand::TurnRight}, {"up", TCommand::TurnAround},
        {"down", TCommand::TurnAround}, {"escape", TCommand::Quit},
        {"home", TCommand::NextPot},    {"end", TCommand::PreviousPot},
        {"return", TCommand::Where}};
    static const std::map<std::uint16_t, TCommand> codes{
        {32, TCommand::Strike},     {37, TCommand::TurnLeft},    {39, TCommand::TurnRight},
        {38, TCommand::TurnAround}, {40, TCommand::TurnAround},  {27, TCommand::Quit},
        {36, TCommand::NextPot},    {35, TCommand::PreviousPot}, {13, TCommand::Where}};
    // Names are matched exactly, in lower case; anything else must be a number that fits 16 bits,
    // so "Space", "-1" and "65536" are all refused.
    if (const auto it = names.find(name); it != names.end()) {
        command = it->second;
        return true;
    }
    std::uint16_t code;
    if (!Parse(name, code)) return false;
    const auto it = codes.find(code);
    // An unlisted code such as 65 is still a valid key: it becomes None and reaches the game,
    // where a false return would have been answered as a bad command.
    command = it != codes.end() ? it->second : TCommand::None;
    return true;
}

const char* PhaseName(game::TGamePhase phase) {
    switch (phase) {
        case game::phAiming:
            return "aiming";
        case game::phRolling:
            return "rolling";
        case game::phGameOver:
            return "gameover";
    }
    return "unknown";
}

// A stream writes a bool as 1 or 0 by default, and JSON needs the words.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

// The start of a refused line, as much as an answer needs to tell which it was, cut before a
// character's continuation bytes.
std::string Beginning(const std::string& line) {
    constexpr std::size_t length = 64;
    if (line.size() <= length) return line;
    // line[cut] is the first byte dropped. If a three-byte character fills bytes 63 to 65, byte 64
    // is a continuation byte, so cut steps back to 63 and the whole character goes.
    std::size_t cut = length;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return line.substr(0, cut) + "…";
}

std::string Point(double x, double y) {
    std::string point = "[";
    point += JsonNumber(x);
    point += ',';
    point += JsonNumber(y);
    point += ']';
    return point;
}

}  // namespace

TLineRead ReadLine(std::istream& in, std::string& line) {
    using traits = std::istream::traits_type;
    line.clear();
    // One sentry for the line, not one for each byte: each flushes the tied answers' stream.
    const std::istream::sentry ready(in, true);
    // The sentry fails once the stream has hit its end, so the call after an unterminated last
    // line gives End.
    if (!ready) return TLineRead::End;
    std::streambuf& buffer = *in.rdbuf();
    // `any` tells a last line without a newline, which still counts as Read, from an input that
    // has nothing left.
    for (bool any = false;; any = true) {
        const auto c = buffer.sbumpc();
        if (traits::eq_int_type(c, traits::eof())) {
            // Reading straight from the buffer leaves the stream's state alone, so the end has to
            // be recorded by hand.
            in.setstate(std::ios::eofbit);
            return any ? TLineRead::Read : TLineRead::End;
        }
        if (c == '\n') return TLineRead::Read;
        // The newline is tested first, so a line of exactly MaxLineBytes is accepted. One more
        // byte makes it too long, and the rest is skipped through its newline, so the next call
        // starts on a fresh line.
        if (line.size() == MaxLineBytes) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return TLineRead::TooLong;
        }
        line.push_back(traits::to_char_type(c));
    }
}

TTraceSession::TTraceSession(std::ostream& out, std::int64_t eventLimit)
    : Out(out), Limit(eventLimit) {
    Game.JournalDraws(&Draws);
    Game.AddListener(*this);
}

void TTraceSession::OnGameEvent(const game::TGameEvent& event) {
    // A game over is held here until the end of the shot arrives, so it has to be reported before
    // that end to be joined to it.
    if (const auto* over = std::get_if<game::TGameOver>(&event)) Over = *over;
    if (const auto* shot = std::get_if<game::TShotEnded>(&event)) {
        End = TShotEnd{*shot, Over};
        // Without this the next shot's end would carry the same game over again.
        Over.reset();
    }
}

void TTraceSession::Start() {
    try {
        Game.Open();
    } catch (const game::TPictureError& error) {
        PrintError(error.what());
    }
}

bool TTraceSession::Execute(const std::string& raw) {
    std::string line = raw;
    // Input with CRLF line ends leaves a carriage return that would otherwise stick to the last
    // argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // Blank lines and comments get no answer at all.
    if (first == std::string::npos || line[first] == '#') return !Ended;
    const auto [verb, rest] = Split(line.substr(first));
    try {
        Command(verb, rest);
    } catch (const game::TPictureError& error) {
        PrintError(error.what());
    }
    return !Ended;
}

bool TTraceSession::ExecuteNext(std::istream& in) {
    switch (ReadLine(in, Line)) {
        case TLineRead::Read:
            return Execute(Line);
        case TLineRead::TooLong:
            // The kept part of the line is only quoted, never run, and the session goes on.
            PrintError("line longer than " + std::to_string(MaxLineBytes) +
                       " bytes: " + Beginning(Line));
            return !Ended;
        case TLineRead::End:
            break;
    }
    return false;
}

void TTraceSession::Command(const std::string& verb, const std::string& rest) {
    const auto args = Words(rest);
    const auto bad = [&] { PrintError("bad command: " + verb + (rest.empty() ? "" : " " + rest)); };
    if (verb == "restart" && args.empty()) {
        Game.NewGame();
    } else if (verb == "force" && args.size() == 1) {
        int position;
        if (!Parse(args[0], position)) return bad();
        // A position out of range is pulled to the nearest limit and not refused; one equal to the
        // current force never reaches SetForce.
        position = std::clamp(position, game::MinForce, game::MaxForce);
        if (position == Game.GameState().Force) return;
        Game.SetForce(position);
    } else if (verb == "key" && args.size() == 1) {
        game::TCommand command;
        if (!KeyCommand(args[0], command)) return bad();
        Game.Command(command);
        // The exit is told by the window having closed, not by which key was sent.
        if (Window.Closed) {
            Out << "{\"event\":\"exit\"}\n";
            Ended = true;
        }
    } else if (verb == "press" && args.size() == 2) {
        int x, y;
        if (!Parse(args[0], x) || !Parse(args[1], y)) return bad();
        Game.AimAt({x, y});
    } else if ((verb == "friction" || verb == "restitution") && args.size() == 1) {
        double value;
        if (!Parse(args[0], value)) return bad();
        if (verb == "friction")
            Game.SetFriction(value);
        else
            Game.SetRestitution(value);
    } else if (verb == "computer" && args.size() == 1 && (args[0] == "on" || args[0] == "off")) {
        if (args[0] == "on")
            Game.SetComputerOpponent(true);
        else
            Game.SetComputerOpponent(false);
    } else if (verb == "name" && (rest.starts_with("1") || rest.starts_with("2")) &&
               (rest.size() == 1 || rest[1] == ' ')) {
        // The setter takes both names, so one is replaced in a copy. For "1 Ann" the index is '1'
        // - '1' = 0 and the name starts at character 2; "1" alone clears the name, and "12" is no
        // match because no blank follows the digit.
        auto names = Game.GameState().Names;
        names[rest[0] - '1'] = rest.size() > 2 ? rest.substr(2) : "";
        Game.SetNames(std::move(names));
    } else if (verb == "ball" && args.size() == 5) {
        int i;
        double x, y, vx, vy;
        // The index is checked before any ball is looked up, and all the numbers are parsed before
        // the ball changes, so a refused command leaves it as it was.
        if (!Parse(args[0], i) || i < 1 || i > game::BallCount || !Parse(args[1], x) ||
            !Parse(args[2], y) || !Parse(args[3], vx) || !Parse(args[4], vy))
            return bad();
        game::TBall& ball = Game.FixtureState().Ball(i);
        ball.SetPos({x, y});
        ball.SetSpeed(vx, vy);
    } else if (verb == "wait" && args.size() == 1) {
        std::int64_t ms;
        if (!Parse(args[0], ms) || ms < 0) return bad();
        const auto fire = [this](game::TTimerId timer) { Fire(timer); };
        // Reaching the time adds no line of its own; the other two outcomes each add one after the
        // events already printed.
        switch (Driver.Wait(ms, fire, Limit)) {
            case headless::TTimerDriver::TWaitEnd::Reached:
                break;
            case headless::TTimerDriver::TWaitEnd::PastClockLimit:
                PrintError("wait past the clock's limit: " + rest);
                break;
            case headless::TTimerDriver::TWaitEnd::EventLimit:
                PrintLimit();
                break;
        }
    } else if (verb == "run" && args.empty()) {
        if (!Driver.Run(Limit, [this](game::TTimerId timer) { Fire(timer); })) PrintLimit();
    } else if (verb == "state" && args.empty()) {
        PrintState();
    } else {
        bad();
    }
}

void TTraceSession::Fire(game::TTimerId timer) {
    try {
        if (timer == game::TTimerId::Timer1) {
            // Cleared first, so that an End found after firing belongs to this tick.
            End.reset();
            Driver.Fire(timer);
            PrintTick();
            if (End) PrintEnd(*End);
        } else {
            // Read before firing, since the event itself may move the step on.
            const unsigned step = Game.GameState().AiStep;
            // Drops draws journalled since the last such event, so the line lists only this one's.
            Draws.clear();
            Driver.Fire(timer);
            Out << "{\"event\":\"ai\",\"t\":" << Window.Clock << ",\"step\":" << step
                << ",\"draws\":[";
            for (std::size_t k = 0; k < Draws.size(); ++k) Out << (k ? "," : "") << Draws[k];
            Out << "]}\n";
        }
    } catch (const game::TPictureError& error) {
        // Caught here and not in Execute, so the driver's loop is not unwound and goes on to later
        // events. The failed event gets this line in place of its own.
        PrintError(error.what());
    }
}

std::string TTraceSession::Balls() const {
    std::string out = "[";
    for (int i = 1; i <= game::BallCount; ++i) {
        const game::TBall& b = Game.GameState().Ball(i);
        out += (i > 1 ? ",[" : "[") + JsonNumber(b.X()) + "," + JsonNumber(b.Y()) + "," +
               JsonNumber(b.VX()) + "," + JsonNumber(b.VY()) + "]";
    }
    return out + "]";
}

void TTraceSession::PrintTick() {
    Out << "{\"event\":\"tick\",\"t\":" << Window.Clock << ",\"balls\":" << Balls() << "}\n";
}

void TTraceSession::PrintEnd(const TShotEnd& end) {
    const auto& s = Game.GameState();
    // The phase comes from the recorded outcome, not from the game's current Phase. unsigned{}
    // makes the stream write a number even where a field has a character-sized type.
    Out << "{\"event\":\"end\",\"t\":" << Window.Clock << ",\"phase\":\""
        << PhaseName(end.Over ? game::phGameOver : game::phAiming)
        << "\",\"player\":" << unsigned{end.Shot.NextPlayer} << ",\"score\":["
        << unsigned{s.Score[0]} << "," << unsigned{s.Score[1]} << "],\"winner\":";
    // The winner is null while the game goes on, an object with `draw` for a draw, and otherwise
    // the winner's name.
    if (end.Over && end.Over->Draw)
        Out << "{\"draw\":true}";
    else if (end.Over)
        Out << "{\"text\":" << JsonString(s.Names[end.Over->Winner]) << ",\"headings\":true}";
    else
        Out << "null";
    Out << "}\n";
}

void TTraceSession::PrintState() {
    const auto& s = Game.GameState();
    Out << "{\"event\":\"state\",\"phase\":\"" << PhaseName(s.Phase)
        << "\",\"player\":" << unsigned{s.CurrentPlayer} << ",\"score\":[" << unsigned{s.Score[0]}
        << "," << unsigned{s.Score[1]} << "],\"scoreAtShot\":" << unsigned{s.ScoreAtShot}
        << ",\"cueBallLost\":[" << Bool(s.CueBallLost[0]) << "," << Bool(s.CueBallLost[1])
        << "],\"shotForce\":" << s.ShotForce << ",\"prevForce\":" << s.PrevForce
        << ",\"forcePosition\":" << s.Force << ",\"friction\":" << JsonNumber(s.Friction)
        << ",\"restitution\":" << JsonNumber(s.Restitution) << ",\"aiStep\":" << unsigned{s.AiStep}
        << ",\"vsComputer\":" << Bool(s.VsComputer)
        << ",\"timer1\":" << Bool(Window.Timers[0].Enabled)
        << ",\"timer2\":" << Bool(Window.Timers[1].Enabled) << ",\"ballRadius\":" << s.BallRadius
        << ",\"balls\":" << Balls() << ",\"contact\":[";
    bool first = true;
    // Starting j above i lists each touching pair once, lower number first: balls 2 and 5 give
    // [2,5] and never [5,2].
    for (int i = 1; i <= game::BallCount; ++i)
        for (int j = i + 1; j <= game::BallCount; ++j)
            if (s.Contact(i, j)) {
                Out << (first ? "" : ",") << "[" << i << "," << j << "]";
                first = false;
            }
    Out << "],\"cue\":{\"points\":[";
    for (std::size_t k = 0; k < s.Cue.Points.size(); ++k)
        Out << (k ? "," : "") << Point(s.Cue.Points[k].X, s.Cue.Points[k].Y);
    Out << "],\"dir\":" << Point(s.Cue.DirX(), s.Cue.DirY()) << "},\"names\":["
        << JsonString(s.Names[0]) << "," << JsonString(s.Names[1]) << "],\"strips\":[";
    for (int p = 0; p < 2; ++p) {
        Out << (p ? ",[" : "[");
        const auto& placements = Window.Strips[p].Placements;
        for (std::size_t k = 0; k < placements.size(); ++k)
            Out << (k ? "," : "") << placements[k].X;
        Out << "]";
    }
    Out << "]}\n";
}

void TTraceSession::PrintLimit() {
    Out << "{\"event\":\"limit\"}\n";
}

void TTraceSession::PrintError(const std::string& message) {
    // The message may quote raw bytes of a refused line, so it must pass through JsonString to
    // stay valid JSON.
    Out << "{\"event\":\"error\",\"message\":" << JsonString(message) << "}\n";
}

}  // namespace trace
