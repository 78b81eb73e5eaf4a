/*
 * Measures one position twice, by a search to the layout's depth and by a count of move sequences,
 * and writes the results as one line of text.
 */
#include "engine/search/signature.h"

namespace corvantis::search {

using namespace rules;

SignatureLine SignatureOf(const Board& board, Side side, const SignatureLayout& layout,
                          Searcher& searcher) {
    const Position root = Position::FromBoard(board, side);
    searcher.Clear();
    // The depth is the one limit named here; the node count can be compared between runs only for
    // equal depths.
    const Result result = searcher.Search(root, {}, {.depth = layout.depth});
    SignatureLine line;
    line.nodes = result.nodes;
    line.best = result.best;
    line.score = result.score;
    // The count gets a copy, so root stays as the search saw it.
    Position p = root;
    line.perft = Perft(p, layout.perftDepth);
    return line;
}

std::string SignatureText(const SignatureLayout& layout, Side side, const SignatureLine& line) {
    return std::string(layout.file) + (side == Side::Defenders ? " defenders" : " attackers") +
           " depth " + std::to_string(layout.depth) + " nodes " + std::to_string(line.nodes) +
           " best " + MoveText(line.best) + " score " + std::to_string(line.score) + " perft " +
           std::to_string(layout.perftDepth) + " " + std::to_string(line.perft);
}

}  // namespace corvantis::search
