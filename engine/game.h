// The one owner of the game state: the position, the reach tables, the history, the event log,
// the computer players' tables and lists, and every operation that changes them.
// The game talks to its window (or console, or test) only through GameHost.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/event_log.h"
#include "engine/game_host.h"
#include "engine/reach.h"
#include "engine/text_list.h"

namespace corvantis {

// Receives one layout line per recorded position while the moves log is being recorded.
class MovesRecorder {
public:
    virtual ~MovesRecorder() = default;
    // false when the line could not be written
    virtual bool AppendLine(const std::string& layoutLine) = 0;
    virtual std::string FileName() const = 0;
};

// A table of one 32-bit value per cell, indexed like the board.
using CellTable = std::array<std::int32_t, Board::kSpan * Board::kSpan>;

// The move line `Line1` and the move marker `Shape1`, drawn over the board.
struct MoveOverlay {
    bool lineVisible = false;
    int lineFromRow = 0, lineFromCol = 0, lineToRow = 0, lineToCol = 0;
    bool markerVisible = false;
    int markerRow = 0, markerCol = 0;
};

enum class MouseButton { Left, Right, Middle };

// What the hover read-outs show for one cell.
struct CellInfo {
    std::string label5;  // index, row, column, code
    std::string label1;  // who can move here, or where this piece can move
    std::string label2;  // capture spots
    std::string label6;  // the computer players' weights
};

enum class AutoGameResult { Defenders, Attackers, NoMove, Limit, Stopped };

class Game {
public:
    explicit Game(GameHost* host = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void SetHost(GameHost* host);
    GameHost& host() { return *host_; }

    const Board& board() const { return board_; }
    Board& board() { return board_; }
    const Reach& reach() const { return reach_; }

    // ---- Board model -------------------------------------------------------------------
    // A new, empty board of that size: history and event log cleared, board taking moves.
    void SetupBoard(int rows, int cols);
    void SetCorners(CellCode code) { board_.SetCorners(code); }
    std::string EncodeBoardState() const { return board_.EncodeBoardState(); }
    // Restores a position of the current size, redraws and refreshes the analysis.
    void DecodeBoardState(std::string_view text);
    // Rows and columns (two digits each) followed by the `BoardState`: a layout line.
    std::string LayoutLine() const;
    void CountPieces();
    const PieceCounts& pieceCounts() const { return pieceCounts_; }

    // ---- Move reach --------------------------------------------------------------------
    void RefreshAnalysis();

    // ---- Moves, captures, game end -----------------------------------------------------
    void CompleteUserMove(int row, int col);
    void PlayAttackerMove(int fromRow, int fromCol, int toRow, int toCol);
    void PlayDefenderMove(int fromRow, int fromCol, int toRow, int toCol);
    // The King's entry into the Home cell at the end of its line, as a computer move: shown and
    // saved like any other, then the game ends with the King at Home.
    void PlayKingHomeMove(int fromRow, int fromCol, int toRow, int toCol);
    void MakeMove(int fromRow, int fromCol, int toRow, int toCol);
    void ResolveCaptures(int row, int col);
    int IsKingCaptured();
    void ShowMoveArrow(int fromRow, int fromCol, int toRow, int toCol);
    void MarkCaptured(int row, int col);
    // The King stands on an edge cell next to a corner.
    bool KingNextToHome() const;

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
    const TextList& Undo() const { return undo_; }

    // ---- Moves log ---------------------------------------------------------------------
    // Recording is on while a recorder is set; the game does not own it.
    void SetRecorder(MovesRecorder* recorder) { recorder_ = recorder; }
    bool Recording() const { return recorder_ != nullptr; }

    // ---- Event log ---------------------------------------------------------------------
    void AddEventLine(std::string text, int textColour, int markerColour, bool atEnd = false);
    void ClearEventLog();
    const EventLog& eventLog() const { return eventLog_; }

    // ---- Layouts -----------------------------------------------------------------------
    // The game's part of a successful layout load: a fresh game on the position just decoded.
    void LayoutLoaded(const std::string& path);
    // `RA0` = 10 on every cell around and on the board; done when a layout file is read.
    void ResetBaseWeights();

    // ---- Game state --------------------------------------------------------------------
    // Whether the board surface takes the person's moves (false while the computer plays
    // and after the game has ended).
    bool BoardEnabled() const { return boardEnabled_; }
    void SetBoardEnabled(bool enabled);
    // The King was captured or reached Home: no move is made until a layout is loaded or a
    // position from before the end is brought back (undo, a history click).
    bool GameOver() const { return gameOver_; }
    // How the game that is over ended: true when the attackers won.
    bool KingWasCaptured() const { return kingCaptured_; }
    // A computer move, a capture or a question is on its way: board commands must wait.
    bool Busy() const { return busyDepth_ > 0; }
    // "Computer Moves Auto after User Move".
    bool autoReply = true;
    // The layout editor covers the board.
    bool editorShowing = false;
    const MoveOverlay& overlay() const { return overlay_; }
    void HideMoveOverlay();

    // ---- The person's drag --------------------------------------------------------------
    // Cells may lie off the board (any row and column); presses there start nothing.
    void PressOnBoard(MouseButton button, int row, int col);
    // The pointer moved over the cell (row, col), which may lie off the board.
    void PointerOverBoard(int row, int col);
    void ReleaseOnBoard(MouseButton button);
    // Escape: the drag under way is dropped, nothing moves.
    void CancelDrag();
    // Whether the piece on `from` may be dropped on `target`.
    bool IsAcceptableTarget(int fromRow, int fromCol, int targetRow, int targetCol) const;
    CellInfo ShowCellInfo(int row, int col) const;
    const std::vector<int>& litTargets() const { return litTargets_; }
    void LightTargets(int row, int col);
    int DragFromRow = -1, DragFromCol = -1;
    int DragOverRow = -1, DragOverCol = -1;

    // ---- Computer attacker -------------------------------------------------------------
    void GetAttackerRank();
    void MakeRedAutoMove();
    int AttackerDangerPenalty();
    int WouldBeCaptured(int row, int col);
    void AddAttackerCandidate(std::string_view cells, int rank, std::string_view label);
    void RankAttackerTactics();
    void CheckKingCapture();
    std::string PathAroundKing(CellCode code, int row, int col);
    // King escape routes.
    std::string KingEdgeRun(int& status) const;
    std::string EdgeRun(int row, int col, char direction) const;
    std::string StraightSpan(int r1, int c1, int r2, int c2) const;
    std::string KingTwoMoveRoute() const;
    std::string KingIndirectRoute() const;
    std::string KingRouteStatus(int& status) const;
    void SetBaseWeights(int weight);
    void KingRouteTactic();
    // How many candidate moves the last attacker ranking tried.
    int lastAttackerTrials() const { return lastAttackerTrials_; }
    // The diagnostic buttons "CheckKingCapture", "PathAroundKing" and "RouteFromKing", and a
    // click on a line of `AttackerMovesRank`: each shows its answer in the plain message box.
    void CheckKingCaptureButton();
    void PathAroundKingButton();
    void RouteFromKingButton();
    void ShowAttackerMovesRankLine(int index);

    CellTable RA{};
    CellTable RA0{};
    TextList AttackerMovesRank{TextList::Order::Sorted};
    TextList List2A{TextList::Order::Insertion};
    TextList List1A{TextList::Order::Sorted};
    TextList List3{TextList::Order::Sorted};

    // ---- Computer defender, random movers, automatic game ------------------------------
    void GetDefenderRank();
    // "MakeGreenAutoMove": ranks and plays the best defender move.
    void MakeGreenAutoMove();
    // "RankOfGreen": the text that `Label3` shows.
    std::string RankOfGreen();
    void AddDefenderCandidate(std::string_view cells, int score, std::string_view reason);
    struct RedCapture {
        int row = 0, col = 0, score = 0;
    };
    RedCapture FindRedCapture();
    bool DefenderWouldBeCaptured(int row, int col);
    void RandomMove(CellCode code);
    // "Red/GreenRandom": ten rounds of an attacker then a defender random move.
    void RedGreenRandom();
    // The automatic game: a defender move, then an attacker move, until the game ends, a side
    // has no move, `maxPlies` plies are played (0: no limit) or StopAutoGame is called.
    AutoGameResult AutoGame(int maxPlies = 0);
    void StopAutoGame() { autoGameStop_ = true; }
    bool AutoGameRunning() const { return autoGameRunning_; }
    int autoGamePlies() const { return autoGamePlies_; }

    CellTable RD{};
    TextList DefenderMovesRank{TextList::Order::Sorted};
    TextList List2D{TextList::Order::Insertion};
    TextList List1D{TextList::Order::Sorted};
    TextList List1{TextList::Order::Sorted};
    std::string Label3 = "Rank of Green";

    // ---- Random choices ----------------------------------------------------------------
    void Seed(std::uint64_t seed) { rng_.seed(seed); }
    // Uniform in [0, 1).
    double NextRandom();

private:
    class BusyScope {
    public:
        explicit BusyScope(Game& game) : game_(game) { ++game_.busyDepth_; }
        ~BusyScope() { --game_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Game& game_;
    };

    // Whether the game was over at a position, and how it had ended.
    struct GameEnd {
        bool over = false;
        bool kingCaptured = false;
    };
    // What an undo or a history click changed, so that Redo can put it back.
    struct RedoStep {
        std::string position;                    // the position before the undo or click
        std::optional<std::string> historyLine;  // the line an undo took off the history
        GameEnd historyEnd;                      // and the state of the game it stood for
        GameEnd end;
        bool boardEnabled = true;
    };

    void EndGame(const std::string& prompt, const std::string& style, bool kingCaptured = false);
    void SetGameOver(bool over, bool kingCaptured);
    RedoStep RedoStepHere() const;
    // Back on a position of the history: play goes on, unless the game was over there (the
    // final position that stopping a recording saves).
    void ResumeAt(GameEnd end);
    void AppendToMovesLog();
    int PieceNumber(CellCode code) const { return code + 1; }
    // A side's legal moves for the random fallback of the computer defender.
    bool PlayRandomDefenderMove();
    // The computer defender's ranking after the King-at-Home test.
    void ScoreDefenderTargets();
    void ClearKingEdgePath();
    void RankDefenderMoves();
    AutoGameResult PlayAutoGame(int maxPlies);

    GameHost defaultHost_;
    GameHost* host_;
    Board board_;
    Reach reach_;
    PieceCounts pieceCounts_;
    TextList undo_{TextList::Order::Insertion};
    std::vector<GameEnd> undoEnds_;  // beside each history line, newest first
    std::vector<RedoStep> redo_;     // the last undo or history click at the back
    EventLog eventLog_;
    MovesRecorder* recorder_ = nullptr;
    MoveOverlay overlay_;
    std::vector<int> litTargets_;
    bool boardEnabled_ = true;
    bool gameOver_ = false;
    bool kingCaptured_ = false;  // how the game that is over ended
    int busyDepth_ = 0;
    bool autoGameStop_ = false;
    bool autoGameRunning_ = false;
    int autoGamePlies_ = 0;
    int lastAttackerTrials_ = 0;
    bool lastAutoMoveMade_ = false;  // the last computer move was played
    bool defenderRankDone_ = false;  // the last defender ranking built its lists
    std::mt19937_64 rng_;
};

// Row letters "A" to "P" of the move texts.
char RowLetter(int row);
// A cell as the person reads it: row letter and column number ("D6").
std::string CellName(int row, int col);

}  // namespace corvantis
