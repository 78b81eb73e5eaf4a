// `corvantis-cli engine` as a host meets it: a process on the other end of two pipes. Scripted
// conversations are checked line by line (the engine's moves for legality, since they come from
// a timed search), and every case that must not hang is given a deadline: a move asked for
// while the engine thinks, a malformed line, rules it cannot play, the end of input, goodbye.
// An unknown command whose answer is known stands for "nothing more was said before this".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/notation/played_moves.h"
#include "engine/notation/rule_set_records.h"

extern char** environ;

namespace corvantis::notation {
namespace {

using namespace std::chrono_literals;

const std::string kCopenhagen =
    "dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y "
    "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/";
const std::string kBrandub =
    "dim:7 name:Brandub surf:n atkf:y ks:w nj:n cj:n cenh: cenhe: "
    "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/";

class Engine {
public:
    explicit Engine(std::vector<std::string> args) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        args.insert(args.begin(), {CORVANTIS_CLI, "--app-path", CORVANTIS_TEST_DATA_DIR});
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, CORVANTIS_CLI, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toEngine_ = in[1];
        fromEngine_ = out[0];
    }
    ~Engine() {
        CloseInput();
        if (pid_ > 0 && Wait(5s) == -1) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fromEngine_ >= 0) close(fromEngine_);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool Started() const { return pid_ > 0; }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toEngine_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseInput() {
        if (toEngine_ >= 0) close(toEngine_);
        toEngine_ = -1;
    }

    // The next line, the status lines passed over; nothing when none comes in time.
    std::optional<std::string> Next(std::chrono::milliseconds timeout = 10s) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (line.rfind("status ", 0) == 0) continue;
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left <= 0ms) return std::nullopt;
            pollfd ready{fromEngine_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = read(fromEngine_, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // Nothing said but the answer to an unknown command sent now: it said nothing before.
    void ExpectSilence() {
        Send("ping");
        EXPECT_EQ(Next(), "error 0 unknown command 'ping'");
    }
    // The exit status once the process has ended in time; -1 when it has not.
    int Wait(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int toEngine_ = -1;
    int fromEngine_ = -1;
    std::string buffer_;
};

// The host's side of the game: the rules core judges the engine's moves and gives the positions.
class Host {
public:
    explicit Host(const std::string& rules) {
        const RulesRecord record = ReadRulesRecord(rules).value();
        set_ = RuleSetOf(record).value().AtBoard();
        position_ = PositionOfGrid(SettingsOf(record).start, rules::Side::Attackers, set_).value();
    }
    const rules::Position& position() const { return position_; }
    BoardSize size() const { return {position_.rows(), position_.cols()}; }
    std::string Record() const { return WritePositionRecord(GridOf(position_)); }

    // The engine's "move ..." line: a legal move, played.
    ::testing::AssertionResult Take(const std::optional<std::string>& line) {
        if (!line || line->rfind("move ", 0) != 0)
            return ::testing::AssertionFailure() << "no move: " << line.value_or("(nothing)");
        const Result<MoveRecord> move = ReadMoveRecord(line->substr(5), size());
        if (!move) return ::testing::AssertionFailure() << *line << ": " << move.error();
        const Result<rules::Move> legal = MoveOfRecord(position_, move.value());
        if (!legal) return ::testing::AssertionFailure() << *line << ": " << legal.error();
        Play(legal.value());
        return ::testing::AssertionSuccess();
    }
    // The first legal move of the side to move, played; "e5-e8".
    std::string PlayAny() {
        rules::MoveList moves;
        position_.GenerateMoves(moves);
        const rules::Move m = moves.moves[0];
        const std::string text =
            WriteMoveRecord(RecordOfMove(position_, m), size(), MoveForm::Simple);
        Play(m);
        return text;
    }

private:
    void Play(rules::Move m) {
        rules::Undo undo;
        position_.Make(m, undo);
    }
    rules::RuleSet set_;
    rules::Position position_;
};

TEST(EngineCliTest, PlaysAGameAsTheHostAsksTurnByTurn) {
    Engine engine({"--level", "good", "engine", "--threads", "1"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(), "hello");
    Host host(kCopenhagen);
    engine.Send("rules " + kCopenhagen);
    engine.Send("side attackers");
    engine.ExpectSilence();
    engine.Send("play attackers");
    engine.Send("clock 300000 300000 0 0 0");
    ASSERT_TRUE(host.Take(engine.Next()));
    engine.Send("move " + host.Record());
    for (int turn = 0; turn < 3; ++turn) {
        const std::string reply = host.PlayAny();
        engine.Send("opponent-move " + reply + " " + host.Record());
        engine.Send("play attackers");
        engine.Send("clock 290000 295000 0 0 0");
        ASSERT_TRUE(host.Take(engine.Next())) << "turn " << turn;
        engine.Send("move " + host.Record());
    }
    engine.ExpectSilence();
    engine.Send("finish 0");
    engine.Send("goodbye");
    EXPECT_EQ(engine.Wait(5s), 0);
}

// The host plays the defenders by the engine; it is their move first after the attackers'.
TEST(EngineCliTest, PlaysTheDefendersAndAnalyses) {
    Engine engine({"--level", "good", "engine"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(), "hello");
    Host host(kCopenhagen);
    engine.Send("rules " + kCopenhagen);
    engine.Send("side defenders");
    const std::string first = host.PlayAny();
    engine.Send("opponent-move " + first + " " + host.Record());
    engine.Send("play defenders");
    ASSERT_TRUE(host.Take(engine.Next()));
    engine.Send("move " + host.Record());
    // An analysis is of the side to move, which the host names.
    engine.Send("side attackers");
    engine.Send("analyze 2 1");
    const std::optional<std::string> analysis = engine.Next();
    ASSERT_TRUE(analysis);
    // One line: its moves joined by '|', then the score.
    EXPECT_EQ(analysis->rfind("analysis 1 ", 0), 0u) << *analysis;
    EXPECT_EQ(std::count(analysis->begin(), analysis->end(), ' '), 3) << *analysis;
}

TEST(EngineCliTest, EveryFaultGetsItsAnswerAndNothingHangs) {
    Engine engine({"--level", "good", "engine"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(), "hello");
    const struct {
        std::string line;
        std::vector<std::string> answer;  // none: nothing at all
    } cases[] = {
        {"xyzzy", {"error 0 unknown command 'xyzzy'"}},
        {"play attackers", {"error -1 the engine cannot play: no rules have been given"}},
        {"position /11/", {"error 0 a position before rules: no rules have been given"}},
        {"rules dim:11",
         {"error 0 the rules cannot be read: a rules record needs the starting position, start"}},
        {"rules " + kBrandub,
         {"error 0 rules the engine cannot play: no rule set of the game plays these rules; the "
          "nearest is Brandubh: ks:w where Brandubh has ks:c, cenh: where Brandubh leaves cenh "
          "out, cenhe: where Brandubh leaves cenhe out"}},
        {"rules " + kCopenhagen, {}},
        {"play sideways", {"error 0 play is for the attackers or the defenders"}},
        {"clock soon",
         {"error 0 a clock is the attackers' and the defenders' milliseconds, then the "
          "overtime's seconds and each side's overtimes"}},
        // With no position to go by, the engine asks for one.
        {"opponent-move a1-a2",
         {"error 0 the move a1-a2 cannot be played: it is not a legal move of the attackers",
          "position"}},
        {"move /11/", {"error 0 move: no move of the engine's is waiting for an answer"}},
        {"finish 9", {"error 0 finish takes a code from 0 to 3"}},
    };
    for (const auto& c : cases) {
        engine.Send(c.line);
        for (const std::string& answer : c.answer) EXPECT_EQ(engine.Next(), answer) << c.line;
        engine.ExpectSilence();
    }
}

TEST(EngineCliTest, AMoveWhileThinkingIsRefusedAndTheSearchStillAnswers) {
    Engine engine({"--level", "good", "engine"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(), "hello");
    Host host(kCopenhagen);
    engine.Send("rules " + kCopenhagen);
    engine.Send("play attackers\nmove " + host.Record());
    EXPECT_EQ(engine.Next(), "error 0 move: the engine is still thinking and has sent no move");
    EXPECT_TRUE(host.Take(engine.Next()));
}

TEST(EngineCliTest, FinishDropsTheSearchUnderWay) {
    // Without a level the engine thinks a second a move: time enough to stop it.
    Engine engine({"engine"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(), "hello");
    engine.Send("rules " + kCopenhagen);
    engine.Send("play attackers\nfinish 0");
    EXPECT_EQ(engine.Next(1500ms), std::nullopt);
    engine.ExpectSilence();
}

TEST(EngineCliTest, EndsCleanlyAtTheEndOfInputOrAtGoodbyeWhileThinking) {
    for (const bool goodbye : {false, true}) {
        Engine engine({"engine"});
        ASSERT_TRUE(engine.Started());
        EXPECT_EQ(engine.Next(), "hello");
        engine.Send("rules " + kCopenhagen);
        engine.Send("play attackers");
        // Goodbye leaves the input open: the engine must not wait for it.
        if (goodbye) {
            engine.Send("goodbye");
        } else {
            engine.CloseInput();
        }
        EXPECT_EQ(engine.Wait(3s), 0) << (goodbye ? "goodbye" : "end of input");
    }
}

TEST(EngineCliTest, ALevelTheEngineCannotPlayIsAnError) {
    Engine engine({"--level", "classic", "engine"});
    ASSERT_TRUE(engine.Started());
    EXPECT_EQ(engine.Next(2s), std::nullopt);
    EXPECT_EQ(engine.Wait(3s), 2);
}

}  // namespace
}  // namespace corvantis::notation
