// The bench signature: for each shipped layout and both sides, the nodes of a search to a fixed
// depth and the number of move sequences of a fixed length. It changes only when the searcher's
// moves, their order, the evaluation or the pruning change, so a change meant to leave play alone
// shows at once when it does not.
#pragma once

#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/search/searcher.h"

namespace corvantis::search {

struct SignatureLayout {
    const char* file;  // in the program folder
    int depth;         // of the search
    int perftDepth;    // of the move sequences counted
};
// Depths chosen so that the whole signature takes a few seconds in a debug build.
inline constexpr SignatureLayout kSignatureLayouts[] = {
    {"patf.txt", 4, 3},        {"brandubh7.txt", 5, 4}, {"tablut9.txt", 4, 3},
    {"hnefatafl13.txt", 4, 3}, {"crowded14.txt", 3, 2}, {"lategame.txt", 3, 3},
};

struct SignatureLine {
    std::uint64_t nodes = 0;
    Move best = kNoMove;
    int score = 0;
    std::uint64_t perft = 0;
};

// The signature of one position with `side` to move. `searcher`, of kSignatureTableBytes, is
// cleared first, so the nodes never depend on what it searched before.
// The signature searches with a table of its own size: small, so that clearing it costs little.
inline constexpr std::size_t kSignatureTableBytes = std::size_t{2} << 20;

SignatureLine SignatureOf(const Board& board, Side side, const SignatureLayout& layout,
                          Searcher& searcher);

// "patf.txt defenders depth 6 nodes N best RRCC-RRCC score S perft 3 N".
std::string SignatureText(const SignatureLayout& layout, Side side, const SignatureLine& line);

}  // namespace corvantis::search
