#include "engine/search/searcher.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/search/evaluate.h"
#include "engine/search/weights.h"

namespace corvantis::search {

using namespace rules;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kInfinity = kWin + 1;
constexpr int kCompact = kMaxBoardSize * kMaxBoardSize;

// The history's index of a move: each playing cell numbered on the largest board, row by row
// from 0, the origin's number times their count added to the target's.
struct HistoryIndex {
    std::array<std::uint16_t, kCells> from{}, to{};
};
constexpr HistoryIndex kHistoryIndex = [] {
    HistoryIndex index;
    for (int r = 1; r <= kMaxBoardSize; ++r) {
        for (int c = 1; c <= kMaxBoardSize; ++c) {
            const int compact = (r - 1) * kMaxBoardSize + c - 1;
            index.from[static_cast<std::size_t>(IndexOf(r, c))] =
                static_cast<std::uint16_t>(compact * kCompact);
            index.to[static_cast<std::size_t>(IndexOf(r, c))] = static_cast<std::uint16_t>(compact);
        }
    }
    return index;
}();

int HistorySlot(int side, Move m) {
    return side * kCompact * kCompact + kHistoryIndex.from[static_cast<std::size_t>(FromOf(m))] +
           kHistoryIndex.to[static_cast<std::size_t>(ToOf(m))];
}

// Wins and losses are stored relative to the position, not to the root.
int ToTable(int score, int ply) {
    if (score >= kWinBound) return score + ply;
    if (score <= -kWinBound) return score - ply;
    return score;
}
int FromTable(int score, int ply) {
    if (score >= kWinBound) return score - ply;
    if (score <= -kWinBound) return score + ply;
    return score;
}

// Order keys: the table's move, captures, killers, then the history of quiet moves.
constexpr int kTableMoveKey = 1 << 30;
constexpr int kCaptureKey = 1 << 28;
constexpr int kKillerKey = 1 << 27;

// A node's moves handed out best first, exactly as picking the first move of the highest key
// among those left and swapping it into place hands them out. Most keys are nothing (a quiet
// move without history): the places of the others are kept apart, lowest first, and only they
// are looked through; once none is left, the first move left is the one to hand out.
struct MoveOrder {
    MoveOrder(MoveList& list, std::array<int, kMaxMoves>& orderKeys)
        : moves(list), keys(orderKeys) {}

    MoveList& moves;
    std::array<int, kMaxMoves>& keys;
    std::array<int, kMaxMoves>
        special;  // the places of the moves keyed above nothing (not cleared)
    int specials = 0;

    void Pick(int i) {
        int best = i;
        if (specials > 0) {
            int at = 0;
            for (int s = 1; s < specials; ++s) {
                if (keys[static_cast<std::size_t>(special[static_cast<std::size_t>(s)])] >
                    keys[static_cast<std::size_t>(special[static_cast<std::size_t>(at)])])
                    at = s;
            }
            best = special[static_cast<std::size_t>(at)];
            std::copy(special.begin() + at + 1, special.begin() + specials, special.begin() + at);
            --specials;
            // The move in place i moves to the place picked; the places stay in order.
            if (best != i && specials > 0 && special[0] == i) {
                int s = 0;
                for (; s + 1 < specials && special[static_cast<std::size_t>(s) + 1] < best; ++s)
                    special[static_cast<std::size_t>(s)] = special[static_cast<std::size_t>(s) + 1];
                special[static_cast<std::size_t>(s)] = best;
            }
        }
        std::swap(moves.moves[static_cast<std::size_t>(i)],
                  moves.moves[static_cast<std::size_t>(best)]);
        std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(best)]);
    }
};

// Lazy SMP's depth staggering: helper n (from 1) leaves out the depths d with
// ((d + phase) / size) odd, so that the helpers spread over this depth and the next ones and the
// table holds the deeper results before the main thread needs them.
constexpr std::array<int, 20> kSkipSize = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                           3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr std::array<int, 20> kSkipPhase = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3,
                                            4, 5, 0, 1, 2, 3, 4, 5, 6, 7};

bool Skips(int helper, int depth) {
    if (helper == 0) return false;
    const auto n = static_cast<std::size_t>(helper - 1) % kSkipSize.size();
    return (depth + kSkipPhase[n]) / kSkipSize[n] % 2 != 0;
}

}  // namespace

// What the threads of one search share besides the table: the deepest iteration any of them
// completed and its result. A thread still busy with a depth another has completed drops it
// for the next, so every thread works on what is not yet known.
struct Searcher::Shared {
    std::atomic<int> depth{0};
    std::mutex mutex;
    Result best;  // guarded by `mutex`

    void Publish(const Result& result) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (result.depth <= best.depth) return;
        best = result;
        depth.store(result.depth, std::memory_order_release);
    }
    Result Best() {
        const std::lock_guard<std::mutex> lock(mutex);
        return best;
    }
};

std::string ScoreText(int score) {
    if (score >= kWinBound) return "win " + std::to_string(kWin - score);
    if (score <= -kWinBound) return "loss " + std::to_string(kWin + score);
    return std::to_string(score);
}

struct Searcher::Worker {
    Worker(TranspositionTable& sharedTable, const Position& root,
           const std::vector<std::uint64_t>& game, const Limits& searchLimits,
           const std::atomic<bool>* stopRequest, std::atomic<bool>* helpersStopFlag,
           Clock::time_point searchStart, Shared& sharedResult, int helperNumber,
           const Weights& evaluationWeights)
        : table(sharedTable),
          weights(evaluationWeights),
          pos(root),
          rootSide(root.toMove()),
          gameHistory(game),
          limits(searchLimits),
          userStop(stopRequest),
          helpersStop(helpersStopFlag),
          start(searchStart),
          shared(sharedResult),
          helper(helperNumber),
          main(helperNumber == 0),
          history(static_cast<std::size_t>(2 * kCompact * kCompact), 0) {}

    TranspositionTable& table;
    const Weights& weights;
    Position pos;
    Side rootSide;
    const std::vector<std::uint64_t>& gameHistory;
    Limits limits;
    const std::atomic<bool>* userStop;
    std::atomic<bool>* helpersStop;
    Clock::time_point start;
    Shared& shared;
    int helper;  // 0 for the main thread
    bool main;
    int iterationDepth = 0;
    bool overtaken = false;  // another thread completed the iteration this one searches

    std::uint64_t nodes = 0;
    bool stopped = false;
    std::array<std::uint64_t, kMaxPly + 2> pathHash{};
    std::array<int, kMaxPly + 2> irreversible{};  // the ply of the last capture on the line
    // The King's region on the line, kept up to date move by move: regions[regionAt[ply]] is the
    // region at `ply`, shared with the plies above it whose moves left it alone.
    std::array<KingRegion, kMaxPly + 2> regions{};
    std::array<int, kMaxPly + 2> regionAt{};
    std::array<std::array<Move, 2>, kMaxPly + 2> killers{};
    std::vector<int> history;
    struct HistoryChange {
        std::ptrdiff_t slot;  // -1: every history halved, `before` the number of the copy
        int before;
    };
    std::vector<HistoryChange> historyLog;
    std::vector<std::vector<int>> halvedFrom;
    int historyKept = 0;  // the nodes waiting to key their moves
    std::array<std::array<Move, kMaxPly + 2>, kMaxPly + 2> pv{};
    std::array<int, kMaxPly + 2> pvLength{};

    int Elapsed() const {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }

    bool ShouldStop() {
        if (stopped) return true;
        if (limits.nodes > 0 && nodes >= limits.nodes) return stopped = true;
        if ((nodes & 1023) == 0) {
            if (userStop && userStop->load(std::memory_order_relaxed)) return stopped = true;
            if (!main && helpersStop->load(std::memory_order_relaxed)) return stopped = true;
            if (limits.milliseconds > 0 && Elapsed() >= limits.milliseconds) return stopped = true;
            if (shared.depth.load(std::memory_order_relaxed) >= iterationDepth)
                return overtaken = stopped = true;
        }
        return false;
    }

    int& HistoryOf(Move m) {
        return history[static_cast<std::size_t>(HistorySlot(static_cast<int>(pos.toMove()), m))];
    }

    // A quiet move that ended a node: its history rises, and every history halves once one
    // grows too large. While a node that has tried only its first move waits to key the rest,
    // each change is logged, so that the node keys them by the history as it stood before.
    void Credit(Move m, int depth) {
        int& h = HistoryOf(m);
        if (historyKept > 0) historyLog.push_back({&h - history.data(), h});
        h += depth * depth;
        if (h > kKillerKey / 2) {
            if (historyKept > 0) {
                halvedFrom.push_back(history);
                historyLog.push_back({-1, static_cast<int>(halvedFrom.size()) - 1});
            }
            for (int& value : history) value /= 2;
        }
    }
    // The history as it stood when the log held `mark` changes, and back again.
    void RewindHistory(std::size_t mark) {
        for (std::size_t k = historyLog.size(); k-- > mark;) {
            HistoryChange& c = historyLog[k];
            if (c.slot < 0) {
                history.swap(halvedFrom[static_cast<std::size_t>(c.before)]);
            } else {
                std::swap(history[static_cast<std::size_t>(c.slot)], c.before);
            }
        }
    }
    void ReplayHistory(std::size_t mark) {
        for (std::size_t k = mark; k < historyLog.size(); ++k) {
            HistoryChange& c = historyLog[k];
            if (c.slot < 0) {
                history.swap(halvedFrom[static_cast<std::size_t>(c.before)]);
            } else {
                std::swap(history[static_cast<std::size_t>(c.slot)], c.before);
            }
        }
    }
    // A node no longer waits; with none waiting the log is empty.
    void ForgetHistory() {
        if (--historyKept > 0) return;
        historyLog.clear();
        halvedFrom.clear();
    }

    // A position met again on the line, from the side to move's view.
    int RepetitionScore() const {
        switch (pos.rules().repetition) {
            case Repetition::Draw:
                // Worth a little less to the side that searches.
                return pos.toMove() == rootSide ? -weights.drawContempt : weights.drawContempt;
            case Repetition::DefendersLose:
                // A heavy loss for the defenders, short of a proven one: the line has repeated a
                // position once, the rules end the game the third time.
                return pos.toMove() == Side::Defenders ? -weights.repetitionLoss
                                                       : weights.repetitionLoss;
            case Repetition::RepeaterLoses:
                // The side to move here did not repeat: the other did.
                return weights.repetitionLoss;
            case Repetition::RepeaterWins:
                return -weights.repetitionLoss;
            case Repetition::Ignored:
                // Going round ends nothing, and gains nothing either.
                return pos.toMove() == rootSide ? -weights.drawContempt : weights.drawContempt;
        }
        return 0;
    }

    // The side to move has no legal move.
    int NoMoveScore(int ply) const {
        switch (pos.rules().noMove) {
            case NoMove::Loses:
                return -kWin + ply;
        }
        return 0;
    }

    bool WinsNow() const {
        return pos.toMove() == Side::Defenders ? pos.DefendersCanWinNow()
                                               : pos.AttackersCanWinNow();
    }

    bool IsRepetition(int ply) const {
        const std::uint64_t h = pos.hash();
        // Only positions with the same side to move can be the same: every second one.
        for (int i = ply - 2; i >= irreversible[static_cast<std::size_t>(ply)]; i -= 2) {
            if (pathHash[static_cast<std::size_t>(i)] == h) return true;
        }
        if (irreversible[static_cast<std::size_t>(ply)] != 0) return false;
        return std::find(gameHistory.begin(), gameHistory.end(), h) != gameHistory.end();
    }

    void Played(int ply, const Undo& undo) {
        nodes++;
        pathHash[static_cast<std::size_t>(ply) + 1] = pos.hash();
        irreversible[static_cast<std::size_t>(ply) + 1] =
            undo.captured > 0 ? ply + 1 : irreversible[static_cast<std::size_t>(ply)];
        FollowRegion(ply, undo);
    }

    void FollowRegion(int ply, const Undo& undo) {
        const auto p = static_cast<std::size_t>(ply);
        if (MayChangeRegion(pos, undo) &&
            UpdateKingRegion(pos, undo, regions[static_cast<std::size_t>(regionAt[p])],
                             regions[p + 1])) {
            regionAt[p + 1] = ply + 1;
        } else {
            regionAt[p + 1] = regionAt[p];
        }
    }

    int Evaluated(int ply) const {
        return Evaluate(pos, weights,
                        regions[static_cast<std::size_t>(regionAt[static_cast<std::size_t>(ply)])]);
    }

    void UpdatePv(int ply, Move m) {
        auto& line = pv[static_cast<std::size_t>(ply)];
        const auto& child = pv[static_cast<std::size_t>(ply) + 1];
        line[static_cast<std::size_t>(ply)] = m;
        const int end = pvLength[static_cast<std::size_t>(ply) + 1];
        for (int i = ply + 1; i < end; ++i)
            line[static_cast<std::size_t>(i)] = child[static_cast<std::size_t>(i)];
        pvLength[static_cast<std::size_t>(ply)] = std::max(end, ply + 1);
    }

    int QSearch(int alpha, int beta, int ply, int qply) {
        const auto p = static_cast<std::size_t>(ply);
        pvLength[p] = ply;
        if (pos.outcome() != Outcome::None) return -kWin + ply;
        if (ShouldStop()) return 0;
        if (WinsNow()) return kWin - ply - 1;
        if (ply >= kMaxPly) return Evaluated(ply);

        CellSet threat{};
        bool anyCell = false;
        const bool threatened =
            pos.toMove() == Side::Attackers && pos.KingThreatCells(threat, anyCell);
        int best = 0;
        if (threatened) {
            best = -kWin + ply + 2;  // unless a move stops the King, it is Home next move
        } else {
            best = Evaluated(ply);
            if (best >= beta) return best;
            alpha = std::max(alpha, best);
        }
        return QSearchMoves(alpha, beta, ply, qply, best, threatened ? &threat : nullptr, anyCell);
    }

    // The quiescence step's moves, after the position has not stood: apart, so that a position
    // that stands needs no room for a list of moves. `threat`: the King's threat cells, if any.
    [[gnu::noinline]] int QSearchMoves(int alpha, int beta, int ply, int qply, int best,
                                       const CellSet* threat, bool anyCell) {
        const bool threatened = threat != nullptr;
        MoveList moves;
        moves.size = 0;
        if (threatened && anyCell) {
            pos.GenerateMoves(moves);
        } else {
            // Only moves onto the King's lines can answer a threat; otherwise the captures.
            CellSet targets{};
            if (threatened) {
                targets = *threat;
            } else {
                pos.CaptureCells(targets);
            }
            ForEachCell(targets, [&](int t) { pos.MovesTo(t, moves); });
        }
        // The moves onto those cells first, then the King's moves that threaten to reach Home.
        int kept = moves.size;
        if (!threatened && qply == 0 && pos.toMove() == Side::Defenders) {
            std::array<Move, kMaxPieceMoves> kingMoves;
            const int count = pos.PieceMoves(pos.king(), kingMoves);
            for (int n = 0; n < count; ++n) {
                const Move m = kingMoves[static_cast<std::size_t>(n)];
                if (!pos.KingMoveThreatens(m)) continue;
                if (std::find(moves.begin(), moves.end(), m) != moves.end()) continue;
                moves.moves[static_cast<std::size_t>(kept++)] = m;
            }
        }
        moves.size = kept;
        for (int i = 0; i < moves.size; ++i) {
            const Move m = moves.moves[static_cast<std::size_t>(i)];
            Undo undo;
            pos.Make(m, undo);
            nodes++;
            FollowRegion(ply, undo);
            const int score = -QSearch(-beta, -alpha, ply + 1, qply + 1);
            pos.Unmake(undo);
            if (stopped) return 0;
            if (score > best) {
                best = score;
                if (score > alpha) {
                    alpha = score;
                    UpdatePv(ply, m);
                    if (alpha >= beta) break;
                }
            }
        }
        return best;
    }

    // A node's child: one at the horizon goes to the quiescence step as Search would take it
    // there, without a node's room for its lists of moves.
    int Child(int depth, int alpha, int beta, int ply, bool pvNode, bool allowNull) {
        if (depth > 0) return Search(depth, alpha, beta, ply, pvNode, allowNull);
        pvLength[static_cast<std::size_t>(ply)] = ply;
        if (pos.outcome() != Outcome::None) return -kWin + ply;
        if (IsRepetition(ply)) return RepetitionScore();
        return QSearch(alpha, beta, ply, 0);
    }

    int Search(int depth, int alpha, int beta, int ply, bool pvNode, bool allowNull) {
        const auto p = static_cast<std::size_t>(ply);
        pvLength[p] = ply;
        if (pos.outcome() != Outcome::None) return -kWin + ply;
        if (ply > 0 && IsRepetition(ply)) return RepetitionScore();
        if (depth <= 0) return QSearch(alpha, beta, ply, 0);
        if (ShouldStop()) return 0;
        if (ply >= kMaxPly) return Evaluated(ply);
        if (ply > 0 && WinsNow()) return kWin - ply - 1;

        const std::uint64_t key = pos.hash();
        Move tableMove = kNoMove;
        TableEntry entry;
        if (table.Probe(key, entry)) {
            tableMove = entry.move;
            const int score = FromTable(entry.score, ply);
            if (!pvNode && entry.depth >= depth &&
                (entry.bound == Bound::Exact || (entry.bound == Bound::Lower && score >= beta) ||
                 (entry.bound == Bound::Upper && score <= alpha))) {
                return score;
            }
        }

        CellSet threat{};
        bool anyCell = false;
        const bool threatened =
            pos.toMove() == Side::Attackers && pos.KingThreatCells(threat, anyCell);
        // Forced replies cost little: look one ply further.
        if (threatened && ply < 2 * depth + 8) ++depth;

        if (allowNull && !pvNode && !threatened && depth >= 3 && pos.pieces(pos.toMove()) > 2 &&
            Evaluated(ply) >= beta) {
            Undo undo;
            pos.MakeNull(undo);
            pathHash[p + 1] = pos.hash();
            irreversible[p + 1] = ply + 1;  // a pass repeats nothing
            regionAt[p + 1] = regionAt[p];
            const int reduction = depth >= 6 ? 3 : 2;
            const int score =
                -Child(depth - 1 - reduction, -beta, -beta + 1, ply + 1, false, false);
            pos.UnmakeNull(undo);
            if (stopped) return 0;
            if (score >= beta) return score >= kWinBound ? beta : score;
        }

        CellSet captures{};
        pos.CaptureCells(captures);
        const bool onThreat = threatened && !anyCell;  // only moves onto the King's lines count
        // The move every order puts first, when it is one keyed above the quiet moves: the table's
        // move, else the first capture, else a killer. It is tried before the others are listed;
        // most nodes end with it.
        Move first = kNoMove;
        auto playable = [&](Move m) {
            return m != kNoMove && pos.IsLegal(m) &&
                   (pos.at(FromOf(m)) == kAttacker) == (pos.toMove() == Side::Attackers) &&
                   (!onThreat || Has(threat, ToOf(m)));
        };
        if (playable(tableMove)) {
            first = tableMove;
        } else {
            CellSet onto = captures;
            if (onThreat) {
                for (std::size_t w = 0; w < onto.size(); ++w) onto[w] &= threat[w];
            }
            first = pos.FirstMoveOnto(onto);
            if (first == kNoMove && playable(killers[p][0])) first = killers[p][0];
            if (first == kNoMove && playable(killers[p][1])) first = killers[p][1];
        }

        const int alphaAtStart = alpha;
        int best = -kInfinity;
        Move bestMove = kNoMove;
        // Searches the move in place i; true when the node is done (a cut, or the stop).
        const int king = pos.king();
        const bool closingIn = pos.toMove() == Side::Attackers && ply < 2 * iterationDepth;
        auto tryMove = [&](int i, Move m, bool quiet) {
            // An attacker moving next to the King closes on him: look one ply further, as at
            // his threats, since what the net catches shows only at the end of a line.
            const int to = ToOf(m);
            const int next = depth - 1 +
                             (closingIn && (to == king - 1 || to == king + 1 ||
                                            to == king - kStride || to == king + kStride));
            Undo undo;
            pos.Make(m, undo);
            Played(ply, undo);
            int score = 0;
            if (i == 0) {
                score = -Child(next, -beta, -alpha, ply + 1, pvNode, true);
            } else {
                int reduction = 0;
                if (quiet && !threatened && depth >= 3 && i >= 3 && next < depth) {
                    reduction = 1 + (depth >= 6 && i >= 12);
                }
                score = -Child(next - reduction, -alpha - 1, -alpha, ply + 1, false, true);
                if (score > alpha && reduction > 0 && !stopped) {
                    score = -Child(next, -alpha - 1, -alpha, ply + 1, false, true);
                }
                if (score > alpha && score < beta && pvNode && !stopped) {
                    score = -Child(next, -beta, -alpha, ply + 1, true, true);
                }
            }
            pos.Unmake(undo);
            if (stopped) return true;
            if (score > best) {
                best = score;
                bestMove = m;
                if (score > alpha) {
                    alpha = score;
                    UpdatePv(ply, m);
                    if (alpha >= beta) {
                        if (quiet) {
                            if (killers[p][0] != m) {
                                killers[p][1] = killers[p][0];
                                killers[p][0] = m;
                            }
                            Credit(m, depth);
                        }
                        return true;
                    }
                }
            }
            return false;
        };

        bool done = false;
        std::size_t mark = 0;
        if (first != kNoMove) {
            // The history may change below: what it was here is kept for the keys of the rest.
            mark = historyLog.size();
            ++historyKept;
            done = tryMove(0, first, false);
            if (done || stopped) ForgetHistory();
            if (stopped) return 0;
        }
        if (!done) {
            MoveList moves;
            pos.GenerateMoves(moves);
            if (moves.size == 0) return NoMoveScore(ply);
            std::array<int, kMaxMoves> keys;
            MoveOrder order(moves, keys);
            if (first != kNoMove) RewindHistory(mark);
            const int side = static_cast<int>(pos.toMove());
            const Move killer0 = killers[p][0], killer1 = killers[p][1];
            int kept = 0;
            for (const Move m : moves) {
                const int to = ToOf(m);
                if (onThreat && !Has(threat, to)) continue;
                int k = 0;
                if (m == tableMove) {
                    k = kTableMoveKey;
                } else if (Has(captures, to)) {
                    k = kCaptureKey;
                } else if (m == killer0) {
                    k = kKillerKey + 1;
                } else if (m == killer1) {
                    k = kKillerKey;
                } else {
                    k = history[static_cast<std::size_t>(HistorySlot(side, m))];
                }
                if (k > 0) order.special[static_cast<std::size_t>(order.specials++)] = kept;
                moves.moves[static_cast<std::size_t>(kept)] = m;
                keys[static_cast<std::size_t>(kept++)] = k;
            }
            moves.size = kept;
            if (kept == 0) return -kWin + ply + 2;  // nothing stops the King
            int i = 0;
            if (first != kNoMove) {
                ReplayHistory(mark);
                ForgetHistory();
                // The first move in the order is the one tried already.
                order.Pick(0);
#ifdef CORVANTIS_CHECKS
                if (moves.moves[0] != first) std::abort();
#endif
                i = 1;
            }
            for (; i < moves.size; ++i) {
                order.Pick(i);
                if (tryMove(i, moves.moves[static_cast<std::size_t>(i)],
                            keys[static_cast<std::size_t>(i)] < kKillerKey)) {
                    break;
                }
            }
            if (stopped) return 0;
        }
        const Bound bound = best >= beta          ? Bound::Lower
                            : best > alphaAtStart ? Bound::Exact
                                                  : Bound::Upper;
        table.Store(key, {bestMove, ToTable(best, ply), depth, bound});
        return best;
    }

    // One iteration at the root; the root's moves stay ordered best first between iterations.
    int SearchRoot(int depth, MoveList& moves, Move& bestMove, bool& completedOne) {
        int alpha = -kInfinity;
        const int beta = kInfinity;
        completedOne = false;
        for (int i = 0; i < moves.size; ++i) {
            const Move m = moves.moves[static_cast<std::size_t>(i)];
            Undo undo;
            pos.Make(m, undo);
            Played(0, undo);
            int score = 0;
            if (i == 0) {
                score = -Child(depth - 1, -beta, -alpha, 1, true, true);
            } else {
                score = -Child(depth - 1, -alpha - 1, -alpha, 1, false, true);
                if (score > alpha && !stopped)
                    score = -Child(depth - 1, -beta, -alpha, 1, true, true);
            }
            pos.Unmake(undo);
            if (stopped) break;
            completedOne = true;
            if (score > alpha) {
                alpha = score;
                bestMove = m;
                UpdatePv(0, m);
                // The best so far goes to the front for the next iteration.
                std::rotate(moves.moves.begin(), moves.moves.begin() + i,
                            moves.moves.begin() + i + 1);
            }
        }
        if (completedOne) table.Store(pos.hash(), {bestMove, alpha, depth, Bound::Exact});
        return alpha;
    }

    Result Iterate(const std::function<void(const Progress&)>& progress) {
        Result result;
        MoveList moves;
        pos.GenerateMoves(moves);
        pathHash[0] = pos.hash();
        irreversible[0] = 0;
        regions[0] = FindKingRegion(pos);
        regionAt[0] = 0;
        if (moves.size == 0) {
            result.score = NoMoveScore(0);
            return result;
        }
        TableEntry entry;
        if (table.Probe(pos.hash(), entry)) {
            for (int i = 0; i < moves.size; ++i) {
                if (moves.moves[static_cast<std::size_t>(i)] != entry.move) continue;
                std::rotate(moves.moves.begin(), moves.moves.begin() + i,
                            moves.moves.begin() + i + 1);
                break;
            }
        }
        result.best = moves.moves[0];
        const int maxDepth = limits.depth > 0 ? std::min(limits.depth, kMaxPly / 2) : kMaxPly / 2;
        for (int depth = 1; depth <= maxDepth; ++depth) {
            if (userStop && userStop->load()) break;
            // What another thread completed meanwhile is this one's too.
            if (shared.depth.load(std::memory_order_acquire) > result.depth) {
                Adopt(moves, result, progress);
                depth = std::max(depth, result.depth + 1);
                if (depth > maxDepth || Proven(result)) break;
            }
            if (Skips(helper, depth)) continue;
            iterationDepth = depth;
            Move best = kNoMove;
            bool completedOne = false;
            const int score = SearchRoot(depth, moves, best, completedOne);
            if (overtaken) {
                // Another thread completed this depth first: on to the next.
                overtaken = stopped = false;
                --depth;
                continue;
            }
            if (completedOne && best != kNoMove) {
                result.best = best;
                result.score = score;
                result.pv.assign(pv[0].begin(), pv[0].begin() + std::max(1, pvLength[0]));
                if (result.pv.front() != best) result.pv = {best};
            }
            if (stopped) break;
            result.depth = depth;
            shared.Publish(result);
            if (progress) progress({depth, result.best, result.score, nodes, Elapsed()});
            if (Proven(result)) break;
            // The next iteration would not end in time.
            if (limits.milliseconds > 0 && Elapsed() * 2 > limits.milliseconds) break;
        }
        return result;
    }

    // A proven end needs no deeper look.
    static bool Proven(const Result& result) {
        return std::abs(result.score) >= kWinBound && kWin - std::abs(result.score) < result.depth;
    }

    // Takes the deepest result of all the threads, its move first at the root.
    void Adopt(MoveList& moves, Result& result,
               const std::function<void(const Progress&)>& progress) {
        const Result best = shared.Best();
        if (best.depth <= result.depth) return;
        result = best;
        for (int i = 0; i < moves.size; ++i) {
            if (moves.moves[static_cast<std::size_t>(i)] != best.best) continue;
            std::rotate(moves.moves.begin(), moves.moves.begin() + i, moves.moves.begin() + i + 1);
            break;
        }
        if (progress) progress({result.depth, result.best, result.score, nodes, Elapsed()});
    }
};

Searcher::Searcher(std::size_t tableBytes) : table_(tableBytes) {}
Searcher::~Searcher() = default;

void Searcher::Clear() {
    table_.Clear();
}

Result Searcher::Search(const Position& root, const std::vector<std::uint64_t>& history,
                        const Limits& limits, const std::atomic<bool>* stop,
                        const std::function<void(const Progress&)>& progress) {
    const auto start = Clock::now();
    table_.Reserve();
    table_.NextGeneration();
    helpersStop_ = false;
    // Only a search bounded by time alone may use helpers: bounded otherwise it must repeat.
    const int threads =
        limits.depth > 0 || limits.nodes > 0 ? 1 : std::clamp(limits.threads, 1, 64);
    Shared shared;
    std::vector<std::unique_ptr<Worker>> helpers;
    std::vector<std::thread> running;
    helpers.reserve(static_cast<std::size_t>(threads));
    running.reserve(static_cast<std::size_t>(threads));
    for (int i = 1; i < threads; ++i) {
        helpers.push_back(std::make_unique<Worker>(table_, root, history, limits, stop,
                                                   &helpersStop_, start, shared, i, weights_));
    }
    for (const auto& helper : helpers) {
        running.emplace_back([worker = helper.get()] { worker->Iterate({}); });
    }
    auto main = std::make_unique<Worker>(table_, root, history, limits, stop, &helpersStop_, start,
                                         shared, 0, weights_);
    Result result = main->Iterate(progress);
    helpersStop_ = true;
    for (std::thread& t : running) t.join();
    // A helper may have completed a deeper iteration while the main thread finished its own.
    Result deepest = shared.Best();
    if (deepest.depth > result.depth) result = std::move(deepest);
    result.nodes = main->nodes;
    for (const auto& h : helpers) result.nodes += h->nodes;
    result.milliseconds = main->Elapsed();
    return result;
}

}  // namespace corvantis::search
