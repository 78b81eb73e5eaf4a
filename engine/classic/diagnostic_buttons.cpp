// The attacker's diagnostic buttons of the analysis area: each works out one part of its
// reasoning and shows it in the plain message box.
#include "engine/classic/attacker.h"
#include "engine/classic/king_routes.h"

namespace corvantis::classic {

void Attacker::CheckKingCaptureButton() {
    CheckKingCapture();
    game_.host().AnalysisChanged();
    // The five values of this read-out are never filled in.
    game_.host().PlainMessage("Compx= 0\nUserX= 0\n 0 0 0");
}

void Attacker::PathAroundKingButton() {
    const Board& b = game_.board();
    game_.host().PlainMessage(PathAroundKing(CellDefender, b.KingRow, b.KingCol));
}

void Attacker::ShowAttackerMovesRankLine(int index) {
    const auto& reasons = analysis_.reasons;
    if (index < 0 || static_cast<std::size_t>(index) >= reasons.size()) return;
    game_.host().PlainMessage(Text(reasons[static_cast<std::size_t>(index)]));
}

// The button shows nothing: the run is worked out and dropped.
void Attacker::RouteFromKingButton() {
    int status = routes::kNoRoute;
    routes::KingEdgeRun(game_.board(), status);
}

}  // namespace corvantis::classic
