// The game itself: the position and its reach tables, the moves, the history and Redo, the moves
// log, the event log, layouts, the end of the game, turns and the person's drag, and every
// operation that changes them. Every question of the rules goes to the rules core
// (engine/rules/); the game shows its answers: the pauses, the messages, the event log, the
// history. The computer's players live apart (engine/classic/, engine/search/) and play through
// the game's operations. The game talks to its window (or console, or test) only through GameHost.
//
// A person's move from the window runs through game_drag.cpp (press, pointer, release),
// game_moves.cpp (the move judged, recorded, shown and made), game_history.cpp (the history
// line and the moves log), game_end.cpp (an end it brings) and game_turns.cpp (the computer's
// answer); game.cpp holds the position and what is shown with it, game_layout.cpp a new game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/event_log.h"
#include "engine/game_host.h"
#include "engine/newest_first.h"
#include "engine/ranked_list.h"
#include "engine/reach.h"
#include "engine/rules/position.h"
#include "engine/rules/referee.h"

namespace corvantis {

// Receives one layout line per recorded position while the moves log is being recorded.
class MovesRecorder {
public:
    virtual ~MovesRecorder() = default;
    // false when the line could not be written
    virtual bool AppendLine(const std::string& layoutLine) = 0;
    virtual std::string FileName() const = 0;
};

// The computer's rule-based players, the Classic level (engine/classic/), as the game knows them:
// they attach themselves to a game, start afresh with each layout and make the computer's move.
class RuleBasedPlayers {
public:
    // A fresh game has started on a layout, its position drawn and analysed.
    virtual void NewGame() = 0;
    // The computer's move for `side` (an attacker's or a defender's).
    virtual void PlayMove(CellCode side) = 0;

protected:
    ~RuleBasedPlayers() = default;
};

// The move line `Line1` and the move marker `Shape1`, drawn over the board.
struct MoveOverlay {
    bool lineVisible = false;
    int lineFromRow = 0, lineFromCol = 0, lineToRow = 0, lineToCol = 0;
    bool markerVisible = false;
    int markerRow = 0, markerCol = 0;
    // The searcher's suggestion for the person: drawn apart from the drag's line, so that it
    // never stands in for a drag under way.
    bool hintVisible = false;
    int hintFromRow = 0, hintFromCol = 0, hintToRow = 0, hintToCol = 0;
};

// Who the computer plays for: the attackers (the person plays the defenders, as the game always
// has), the defenders (the person plays the attackers), or nobody (two people share the board).
enum class ComputerSide { Attackers, Defenders, Nobody };

// How strictly the game keeps its turns and how it may end.
enum class PlayMode {
    // As the console's steps, the automatic game and matches play, where the computer moves both
    // sides: a drag may move any piece the person's side allows, a computer defender's move that
    // leaves the King beside a corner wins, and no position ever draws.
    Steps,
    // A person at the board (the window): a drag moves only a piece of the side to move, the King
    // wins only by standing on a corner (from the cell beside one it may step in), and the game
    // is drawn the third time a position stands with the same side to move.
    PersonAtBoard,
};

// How a game that is over ended.
enum class GameEnding : std::uint8_t {
    None,
    KingCaptured,
    KingHome,
    Repetition,  // drawn
    DefendersResigned,
    AttackersResigned,
    // The ends the standard rule sets add.
    EdgeFort,
    Encircled,
    AttackersWithoutMove,  // the attackers had no legal move: the defenders won
    DefendersWithoutMove,
    RepetitionLost,  // the defenders lose a perpetual repetition
    // The attackers lose by repeating, under a rule that the side which repeats loses.
    RepetitionLostByAttackers,
};
// Who won and why, in the rules core's terms, and the other way round.
rules::GameResult ResultOf(GameEnding ending);
GameEnding EndingOf(const rules::GameResult& result);

enum class MouseButton { Left, Right, Middle };

// What the hover read-outs show for one cell (the Classic players' weights apart).
struct CellInfo {
    std::string label5;  // index, row, column, code
    std::string label1;  // who can move here, or where this piece can move
    std::string label2;  // capture spots
};

class Game {
public:
    explicit Game(GameHost* host = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void SetHost(GameHost* host);
    GameHost& host() { return *host_; }

    const Board& board() const { return board_; }
    // The rules the game is played by (as a person at the board plays them, when one does).
    const rules::RuleSet& rules() const { return rules_; }
    // The rule set of the games started from now on: the next `StartLayout`, which every
    // caller makes next, plays by it.
    void SetRules(const rules::RuleSet& rules);
    const rules::RuleSet& ruleSet() const { return ruleSet_; }
    // The board in the rules core's form, with `toMove` to play.
    rules::Position RulesPosition(rules::Side toMove) const;
    // The same at the last refresh of the analysis, with the side to move then: what the reach
    // tables, the drag's target test and the computer players' lists of moves read.
    const rules::Position& position() const { return position_; }
    const Reach& reach() const { return reach_; }

    // ---- Board model -------------------------------------------------------------------
    std::string EncodeBoardState() const { return board_.EncodeBoardState(); }
    // Restores a position of the current size, redraws and refreshes the analysis.
    void DecodeBoardState(std::string_view text);
    // Rows and columns (two digits each) followed by the `BoardState`: a layout line.
    std::string LayoutLine() const;
    const PieceCounts& pieceCounts() const { return pieceCounts_; }

    // ---- Moves, captures, game end -----------------------------------------------------
    void PlayAttackerMove(int fromRow, int fromCol, int toRow, int toCol);
    // A defender's move; the King's entry into the Home cell at the end of its line is one too,
    // shown and saved like any other before the game ends with the King at Home.
    void PlayDefenderMove(int fromRow, int fromCol, int toRow, int toCol);
    // The board update of every move, with its redraw and event-log line.
    void MakeMove(int fromRow, int fromCol, int toRow, int toCol);
    void ShowMoveArrow(int fromRow, int fromCol, int toRow, int toCol);
    void MarkCaptured(int row, int col);

    // ---- History -----------------------------------------------------------------------
    void SaveUndoState();
    void SaveUndoStateOnly();
    // Each takes the game back to a position of the history, and play goes on from there even
    // when the game had ended (unless it was over there too: the final position that stopping
    // a recording saves); each can be redone.
    void UndoLastMove();
    // Restores line `index` of the history (0 the newest); an index outside the list does nothing.
    void RestoreHistoryLine(int index);
    // The exact inverse of the last undo or history click not yet redone: the board, the
    // history and the end of the game as they were. A new move forgets what could be redone.
    void Redo();
    bool CanRedo() const { return !redo_.empty(); }
    // Undo and Redo as the window offers them: against the computer each goes back (or forward)
    // to the nearest position in which it is the person's move, the computer's answer and the
    // person's move together; with two people at the board, one move.
    void UndoTurn();
    void RedoTurn();
    // Whether the game was over at a position, and how it had ended.
    struct GameEnd {
        GameEnding ending = GameEnding::None;
        bool over() const { return ending != GameEnding::None; }
        friend bool operator==(const GameEnd&, const GameEnd&) = default;
    };
    // A saved position (a `BoardState` text) and whether the game was over there.
    struct HistoryLine {
        std::string position;
        GameEnd end;
        // The side to move there.
        CellCode toMove = CellDefender;
        friend bool operator==(const HistoryLine&, const HistoryLine&) = default;
    };
    // The saved positions, newest first.
    using History = NewestFirstList<HistoryLine>;
    const History& Undo() const { return undo_; }

    // ---- Game records ------------------------------------------------------------------
    // The moves that led to the board through the history, from the latest position where the
    // rules' first mover was to move and from which every step was one legal move (an edit, a
    // random shift or a loaded layout starts it again), with that position as a layout line.
    struct PlayedLine {
        std::string layout;
        std::vector<rules::Move> moves;
    };
    PlayedLine LineToHere() const;
    // Plays a recorded game's moves on from the board, each in the history so that Undo, Redo
    // and a history click walk through them, without the pauses, arrows and messages of a move
    // at the board; `resigned`: the side to move after them resigns. False, with the moves
    // before it played, at a move that is not legal where it stands.
    bool PlayRecordedMoves(const std::vector<rules::Move>& moves, bool resigned);

    // ---- Moves log ---------------------------------------------------------------------
    // Recording is on while a recorder is set; the game does not own it.
    void SetRecorder(MovesRecorder* recorder) { recorder_ = recorder; }
    bool Recording() const { return recorder_ != nullptr; }
    // Switching recording off: the final position goes to the log and on top of the history,
    // and what could be redone still can be.
    void StopRecording();

    // ---- Event log ---------------------------------------------------------------------
    // A line on top of the log.
    void AddEventLine(std::string text, int textColour, int markerColour);
    const EventLog& eventLog() const { return eventLog_; }

    // ---- Layouts -----------------------------------------------------------------------
    // Starts a fresh game on a layout line (two-digit rows and columns, then the `BoardState`):
    // the position drawn and analysed, the attacker's base weights set anew, the history cleared,
    // the event log holding only the line that names the layout, the board taking moves and any
    // edit dropped. False, with nothing changed, when the line is empty, the size lies outside
    // 1..14 or the King off the playing cells; `problem`, when given, then says why in words
    // for the player ("the board size 15 x 11 is outside 1..14"). A layout the rules cannot be
    // played on (a throne on a board of even size) is refused the same way.
    bool StartLayout(std::string_view line, const std::string& name,
                     std::string* problem = nullptr);

    // ---- Game state --------------------------------------------------------------------
    // Whether the board surface takes the person's moves (false while the computer plays
    // and after the game has ended).
    bool BoardEnabled() const { return boardEnabled_; }
    // The game has ended (the King captured or at Home, a draw, a side resigned): no move is
    // made until a layout is loaded or a position from before the end is brought back (undo, a
    // history click).
    bool GameOver() const { return ending_ != GameEnding::None; }
    GameEnding Ending() const { return ending_; }
    bool KingWasCaptured() const { return ending_ == GameEnding::KingCaptured; }
    // Who won and why; nothing while the game goes on.
    rules::GameResult Result() const { return ResultOf(ending_); }
    // The side to move there resigns with two people at the board, the person's side against
    // the computer: the other side wins. Nothing while the game is over.
    void Resign();
    // A computer move, a capture or a question is on its way: board commands must wait.
    bool Busy() const { return busyDepth_ > 0; }
    // "Computer Moves Auto after User Move": a person's move is answered by the computer.
    bool AutoReply() const { return autoReply_; }
    void SetAutoReply(bool on) { autoReply_ = on; }
    // The layout editor covers the board.
    bool editorShowing = false;
    const MoveOverlay& overlay() const { return overlay_; }
    void HideMoveOverlay();
    // Shows a suggested move until the person presses on the board or a piece moves.
    void ShowHint(int fromRow, int fromCol, int toRow, int toCol);
    void HideHint();

    // ---- Turns and sides ---------------------------------------------------------------
    PlayMode playMode() const { return playMode_; }
    // Also chooses the rules: the game's own, or those with a person at the board.
    void SetPlayMode(PlayMode mode);
    // How many times the position on the board has stood with the same side to move, this time
    // included (a recording's final line, which repeats the board, counts once).
    int TimesPositionStood() const;
    // With a person at the board, the King's move into a corner along a clear line (or from the
    // cell beside it) while the defenders are to move; nothing otherwise.
    std::optional<Move> KingCornerEntry() const;
    // The King's move into a corner at the end of a clear line, or from the cell beside it,
    // whoever is to move.
    std::optional<Move> KingCornerLine() const;
    // The side to move: the defenders on a new layout, then the other side after every move;
    // an undo or a history click brings back the side of its position.
    CellCode SideToMove() const { return toMove_; }
    ComputerSide computerSide() const { return computerSide_; }
    // With the computer on the attackers the person drags defenders as the game always has;
    // on the defenders the person drags attackers; with nobody, only the side to move.
    void SetComputerSide(ComputerSide side);
    // The side the person plays: the other one than the computer's, or the side to move when
    // two people play.
    CellCode PersonSide() const;
    // A fresh layout or a new choice of sides leaves the computer to move: it should move
    // without waiting for the person (when it answers moves at all).
    bool ComputerIsDue() const;
    // The computer's move for `side`: the host's player when it has one (a searching level),
    // else the rule-based players'.
    void AnswerMove(CellCode side);

    // ---- The person's drag --------------------------------------------------------------
    // Cells may lie off the board (any row and column); presses there start nothing.
    void PressOnBoard(MouseButton button, int row, int col);
    // The pointer moved over the cell (row, col), which may lie off the board.
    void PointerOverBoard(int row, int col);
    void ReleaseOnBoard(MouseButton button);
    // Escape: the drag under way is dropped, nothing moves.
    void CancelDrag();
    // Whether the piece on `from` may be dropped on `target`, as the rules core answers it.
    bool IsAcceptableTarget(int fromRow, int fromCol, int targetRow, int targetCol) const;
    // Whether moving the piece on `from` to `to` is a legal move of `side` (a piece of that side
    // stands there; the reach, the centre cell and Home as the person's drag allows them).
    bool IsLegalMove(CellCode side, int fromRow, int fromCol, int toRow, int toCol) const;
    CellInfo ShowCellInfo(int row, int col) const;
    const std::vector<int>& litTargets() const { return litTargets_; }

    // ---- The computer's rule-based players ----------------------------------------------
    // The players attached, or nullptr: without them nobody answers at the Classic level.
    void AttachRuleBasedPlayers(RuleBasedPlayers* players) { ruleBased_ = players; }
    const RuleBasedPlayers* ruleBasedPlayers() const { return ruleBased_; }
    // The rule-based players' move for `side`, when they are attached.
    void PlayRuleBasedMove(CellCode side);

    // ---- A computer player at work -------------------------------------------------------
    // While one lives, the game is `Busy`: board commands wait.
    class BusyScope {
    public:
        explicit BusyScope(Game& game) : game_(game) { ++game_.busyDepth_; }
        ~BusyScope() { --game_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Game& game_;
    };
    // A computer move starts: none while the game is over (false); otherwise the busy pointer
    // shows and the board takes no move of the person's until `EndComputerMove`.
    bool StartComputerMove();
    void EndComputerMove();
    // The King has reached a corner, or nothing can stop it now: "King at Home !".
    void EndGameKingAtHome();
    // The piece on `from` moved to `to` and nothing more: no capture, no end of the game, no
    // event-log line, the turn unchanged (the random movers). The position is redrawn and
    // analysed.
    void ShiftPiece(int fromRow, int fromCol, int toRow, int toCol);

private:
    // The reach tables, the rules core's copy of the position and the piece counts made anew
    // from the board.
    void RefreshAnalysis();
    void CountPieces();
    void SetBoardEnabled(bool enabled);
    // The person's drop on (row, col) of the piece the drag started on.
    void CompleteUserMove(int row, int col);
    // The right button shows the reach of the piece on (row, col).
    void LightTargets(int row, int col);
    // What an undo or a history click changed, so that Redo can put it back.
    struct RedoStep {
        std::string position;                    // the position before the undo or click
        std::optional<HistoryLine> historyLine;  // the line an undo took off the history
        GameEnd end;
        bool boardEnabled = true;
        CellCode toMove = CellDefender;
        // Taken back by the same press as the step under it: redone together with it.
        bool withPrevious = false;
    };

    void EndGame(const std::string& prompt, const std::string& style, GameEnding ending);
    // The end a computer's move brought, with its message.
    void EndGameBy(rules::End end);
    // Every end under a standard rule set, with the message that names it.
    void EndGameWith(GameEnding ending);
    // What the rules make of a move of `side`'s piece on the board as it stands.
    struct Judgement {
        rules::End end = rules::End::None;
        int captured = 0;
        std::array<std::uint16_t, rules::kMaxCaptures> capturedAt{};  // in the order taken
    };
    Judgement Judge(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                    const rules::RuleSet& rules) const;
    // Each captured piece marked, shown for a second, taken off and logged, in turn.
    void ShowCaptures(CellCode mover, const Judgement& judged);
    // A move made on the board: its captures shown, the analysis refreshed, the end it brings.
    void SettleMove(CellCode side, const Judgement& judged);
    // A side's move: the position saved in the history (and the moves log), the move's arrow
    // shown, the move made.
    void MakeRecordedMove(int fromRow, int fromCol, int toRow, int toCol, bool showArrow = true);
    // An attacker's or a defender's move, recorded and made, and the end it may bring. The
    // person's own move shows no arrow (the drag has just shown it), and a person's defender
    // move never wins beside a corner.
    void PlaySideMove(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                      bool byPerson = false);
    // After a move that ended nothing: the third time a position stands with the same side to
    // move draws with a person at the board, and under a standard rule set ends as its
    // repetition rule says whoever plays; there, a side without a legal move loses.
    void EndIfRepeated();
    // Whether the person may start a drag on a piece of this code.
    bool PersonMayDrag(CellCode code) const;
    void SetToMove(CellCode side);
    void SetEnding(GameEnding ending);
    // Takes back the newest history line, remembering it for Redo.
    void UndoOneMove(bool withPrevious);
    void RedoOneStep();
    RedoStep RedoStepHere() const;
    // Back on a position of the history: play goes on, unless the game was over there (the
    // final position that stopping a recording saves).
    void ResumeAt(GameEnd end);
    // The cells and the King of a `BoardState`, on the board as it is sized.
    void PlaceBoardState(std::string_view text);
    void AppendToMovesLog();
    int PieceNumber(CellCode code) const { return code + 1; }

    GameHost defaultHost_;
    GameHost* host_;
    rules::RuleSet ruleSet_ = rules::kCorvantisRules;
    rules::RuleSet rules_ = rules::kCorvantisRules;  // the set as the play mode plays it
    Board board_;
    rules::Position position_;
    Reach reach_;
    PieceCounts pieceCounts_;
    History undo_;
    std::vector<RedoStep> redo_;  // the last undo or history click at the back
    EventLog eventLog_;
    MovesRecorder* recorder_ = nullptr;
    MoveOverlay overlay_;
    std::vector<int> litTargets_;
    // The person's drag: the cell it started on and the cell last under the pointer.
    int DragFromRow = -1, DragFromCol = -1;
    int DragOverRow = -1, DragOverCol = -1;
    bool autoReply_ = true;
    CellCode toMove_ = CellDefender;
    ComputerSide computerSide_ = ComputerSide::Attackers;
    PlayMode playMode_ = PlayMode::Steps;
    bool boardEnabled_ = true;
    GameEnding ending_ = GameEnding::None;
    int busyDepth_ = 0;
    // A recorded game is being played onto the board: no pauses and no messages.
    bool quiet_ = false;
    RuleBasedPlayers* ruleBased_ = nullptr;
};

}  // namespace corvantis
